/*
 * Parses a saved list of class instances and turns it into rows of plain values, throwing
 * BadStream for whatever does not fit. Graph's constructor reads the whole stream in one pass:
 * each take function cuts bytes off the front of rest_, and what they yield is filed by id in
 * three maps. readList then starts at the root id and follows references through the finished
 * maps. Texts stay views into the caller's bytes until valueLike copies them into a row.
 */
#include <cmath>
#include <cstring>
#include <map>
#include <optional>

#include "state/saves/nrbf.h"
#include "state/saves/nrbf_format.h"

// Records may refer to later ones, so the reader first collects the stream's objects and then picks the list out of
// them. That second step goes list, array, row, string and no deeper, which is why a cycle cannot hold it.
namespace dunmarra::nrbf {
namespace {

// Far above any name that a player types.
constexpr size_t kMaxTextBytes = size_t{64} << 10U;
// Rows may all refer to one long string, and each row gets a copy of it.
constexpr size_t kMaxTextBytesInAllRows = size_t{4} << 20U;
// A length is an Int32, so it never needs more than five bytes.
constexpr int kMostLengthBytes = 5;
constexpr int32_t kMaxRows = 4096;
constexpr int32_t kMaxMembers = 32;
constexpr int kMaxNesting = 4;

struct Null {};
// An object's id, resolved by Graph::follow once the stream has been read, since the object may
// still be to come. A string member is held this way too, never as text in the Slot.
struct Reference {
  int32_t id;
};
using Slot = std::variant<Null, Reference, int32_t, float, bool>;

// The entries at one index of memberNames and primitives describe the same member, and
// Instance::members has its value at that index.
struct Class {
  std::string_view library;
  std::string_view name;
  std::vector<std::string_view> memberNames;
  /// Nothing for a member whose value is a record.
  std::vector<std::optional<PrimitiveType>> primitives;
};

struct Instance {
  // Points into Graph::classes_. A std::map does not move its entries, so later classes leave it
  // valid.
  const Class* type;
  std::vector<Slot> members;
};

/// Without the nulls at its end.
using Array = std::vector<Reference>;
using Object = std::variant<std::string_view, Instance, Array>;

void require(bool condition, const char* fault) {
  if (!condition) throw BadStream(fault);
}

template <class T, class Variant>
const T& as(const Variant& variant) {
  require(std::holds_alternative<T>(variant), "a value of the wrong type");
  return std::get<T>(variant);
}

template <class T>
const T& lookUp(const std::map<int32_t, T>& byId, int32_t id) {
  const auto found = byId.find(id);
  require(found != byId.end(), "a reference to nothing");
  return found->second;
}

// An id can be entered once: emplace keeps the first entry and reports the second. The result
// refers to the stored entry, which takeContent needs for a new class.
template <class T>
const T& enter(std::map<int32_t, T>& byId, int32_t id, T entry) {
  const auto [place, isNew] = byId.emplace(id, std::move(entry));
  require(isNew, "an id that is used twice");
  return place->second;
}

/// All the objects of a stream, which must outlive it.
class Graph {
 public:
  explicit Graph(std::string_view bytes) : rest_(bytes) {
    require(take<RecordType>() == RecordType::Header, "no header");
    root_.id = take<int32_t>();
    take<int32_t>();
    require(take<int32_t>() == kMajorVersion && take<int32_t>() == kMinorVersion, "an unknown version");
    for (RecordType type = nextRecord(); type != RecordType::End; type = nextRecord()) takeObject(type, 0);
  }

  Reference root() const { return root_; }

  template <class T>
  const T& follow(const Slot& slot) const {
    return as<T>(lookUp(objects_, as<Reference>(slot).id));
  }

 private:
  std::string_view takeBytes(size_t count) {
    require(count <= rest_.size(), "cut short");
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

  template <class Plain>
  Plain take() {
    Plain value;
    std::memcpy(&value, takeBytes(sizeof(value)).data(), sizeof(value));
    return value;
  }

  // Seven bits of length a byte, the lowest first. The bytes 172 and 2 give 44 + (2 << 7) = 300.
  std::string_view takeText() {
    size_t length = 0;
    for (int place = 0;; ++place) {
      require(place < kMostLengthBytes, "a length that does not end");
      const auto part = take<uint8_t>();
      length |= size_t{part & (kMoreLength - 1U)} << (kLengthBits * static_cast<unsigned>(place));
      if ((part & kMoreLength) == 0) break;
    }
    require(length <= kMaxTextBytes, "a text that is too long");
    return takeBytes(length);
  }

  /// A library may be declared ahead of any record.
  RecordType nextRecord() {
    auto type = take<RecordType>();
    for (; type == RecordType::Library; type = take<RecordType>()) {
      const auto id = take<int32_t>();
      // The id is read in a statement of its own, as the order in which arguments are evaluated is
      // not fixed and the id comes first in the stream.
      enter(libraries_, id, takeText());
    }
    return type;
  }

  Reference takeObject(RecordType type, int nesting) {
    require(nesting <= kMaxNesting, "records nested too deeply");
    const auto id = take<int32_t>();
    // Nested objects are entered before the one that holds them; if one repeats its id, the outer
    // one fails here.
    enter(objects_, id, takeContent(type, id, nesting));
    return {id};
  }

  Object takeContent(RecordType type, int32_t id, int nesting) {
    switch (type) {
      case RecordType::String: return takeText();
      case RecordType::ObjectArray: return takeArray(nesting);
      // Names an earlier instance, under whose id the class was filed: the second row of a saved
      // list points to the first.
      case RecordType::ClassWithId: return takeInstance(lookUp(classes_, take<int32_t>()), nesting);
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes: return takeInstance(enter(classes_, id, takeClass(type)), nesting);
      default: throw BadStream("an unexpected record");
    }
  }

  Reference takeReferenceOrObject(RecordType type, int nesting) {
    return type == RecordType::Reference ? Reference{take<int32_t>()} : takeObject(type, nesting + 1);
  }

  Class takeClass(RecordType type) {
    Class read{.name = takeText()};
    const auto count = take<int32_t>();
    // A negative count would turn into a huge size in takeBytes.
    require(count >= 0 && count <= kMaxMembers, "too many members");
    for (int32_t i = 0; i < count; ++i) read.memberNames.push_back(takeText());
    // The range is taken once, before the first pass, so all the kinds are already behind when the
    // body reads a primitive's type from the bytes that follow them.
    for (const char code : takeBytes(count)) {
      const auto kind = static_cast<BinaryType>(code);
      require(kind == BinaryType::Primitive || kind == BinaryType::String || kind == BinaryType::ObjectArray,
              "a member of an unknown type");
      read.primitives.push_back(kind == BinaryType::Primitive ? std::optional(take<PrimitiveType>()) : std::nullopt);
    }
    if (type == RecordType::ClassWithMembersAndTypes) read.library = lookUp(libraries_, take<int32_t>());
    return read;
  }

  Instance takeInstance(const Class& type, int nesting) {
    Instance instance{&type};
    for (const std::optional<PrimitiveType>& primitive : type.primitives) {
      instance.members.push_back(primitive ? takePrimitive(*primitive) : takeMemberRecord(nesting));
    }
    return instance;
  }

  Slot takeMemberRecord(int nesting) {
    const RecordType type = nextRecord();
    if (type == RecordType::Null) return Null{};
    return takeReferenceOrObject(type, nesting);
  }

  Slot takePrimitive(PrimitiveType type) {
    if (type == PrimitiveType::Int32) return take<int32_t>();
    if (type == PrimitiveType::Boolean) return take<uint8_t>() != 0;
    require(type == PrimitiveType::Single, "a member of an unknown type");
    const auto number = take<float>();
    require(std::isfinite(number), "a number that is not finite");
    return number;
  }

  /// How many nulls the record stands for; nothing for a record of another kind.
  std::optional<int32_t> takeNulls(RecordType type) {
    if (type == RecordType::Null) return 1;
    if (type == RecordType::NullRun256) return take<uint8_t>();
    if (type == RecordType::NullRun) return take<int32_t>();
    return std::nullopt;
  }

  Array takeArray(int nesting) {
    const auto length = take<int32_t>();
    require(length >= 0 && length <= kMaxRows, "an array that is too long");
    Array items;
    for (int32_t filled = 0; filled < length;) {
      const RecordType type = nextRecord();
      if (const std::optional<int32_t> nulls = takeNulls(type)) {
        // A negative run would set filled back. Comparing with the places left avoids a sum that
        // could overflow.
        require(*nulls > 0 && *nulls <= length - filled, "more nulls than places");
        filled += *nulls;
      } else {
        // Holds until the first null: after one item and one null, filled is 2 and items has 1, so
        // another item is refused.
        require(std::ssize(items) == filled, "a gap in the list");
        items.push_back(takeReferenceOrObject(type, nesting));
        ++filled;
      }
    }
    return items;
  }

  std::string_view rest_;
  Reference root_{};
  std::map<int32_t, std::string_view> libraries_;
  // Kept apart from objects_ because a class has the same id as the instance that brought it.
  std::map<int32_t, Class> classes_;
  std::map<int32_t, Object> objects_;
};

const Slot& member(const Instance& instance, std::string_view name) {
  for (size_t i = 0; i < instance.members.size(); ++i) {
    if (instance.type->memberNames[i] == name) return instance.members[i];
  }
  throw BadStream("a member is missing");
}

// The example decides the type, not the stream: an Int32 where a float is wanted throws. A null
// text becomes empty, the reverse of what the writer does.
Value valueLike(const Value& example, const Slot& slot, const Graph& graph) {
  if (std::holds_alternative<int32_t>(example)) return as<int32_t>(slot);
  if (std::holds_alternative<float>(example)) return as<float>(slot);
  if (std::holds_alternative<bool>(example)) return as<bool>(slot);
  return std::holds_alternative<Null>(slot) ? std::string() : std::string(graph.follow<std::string_view>(slot));
}

}  // namespace

std::vector<Row> readList(std::string_view bytes, const RowClass& rowClass) {
  const Graph graph(bytes);
  const auto& list = graph.follow<Instance>(graph.root());
  require(list.type->name == kListClass && list.type->library.empty(), "not a list");
  const auto& items = graph.follow<Array>(member(list, "_items"));
  // Compares with the items before the nulls; the array's full length may be greater.
  require(as<int32_t>(member(list, "_size")) == std::ssize(items), "a size that does not fit its rows");

  std::vector<Row> rows;
  size_t textBytes = 0;
  for (const Reference item : items) {
    const auto& instance = graph.follow<Instance>(item);
    require(instance.type->name == rowClass.name && instance.type->library == rowClass.library,
            "a record of another class");
    Row& row = rows.emplace_back();
    // Members are found by name, so the stream may have them in another order or have more; the
    // row keeps the order of rowClass.
    for (const auto& wanted : rowClass.members) {
      row.push_back(valueLike(wanted.example, member(instance, wanted.name), graph));
      if (const auto* text = std::get_if<std::string>(&row.back())) textBytes += text->size();
    }
    require(textBytes <= kMaxTextBytesInAllRows, "texts that are too long in all");
  }
  return rows;
}

}  // namespace dunmarra::nrbf
