/*
 * Writes rows as the record stream that readList reads back: a header, the list, its array of
 * references, then the rows themselves. The ids of the list, the array and the rows are settled
 * beforehand, so the array can refer to rows that come after it, while nextId_ serves the library
 * and the texts. The first row carries the class and later ones only its id. The put functions
 * append to bytes_, so the order of the calls is the layout of the stream.
 */
#include <algorithm>

#include "state/saves/nrbf.h"
#include "state/saves/nrbf_format.h"

namespace dunmarra::nrbf {
namespace {

constexpr int32_t kListId = 1;
constexpr int32_t kArrayId = 2;
constexpr int32_t kFirstRowId = 3;
constexpr int32_t kNoHeaders = -1;

/// That of a list which has grown one row at a time.
int32_t capacityFor(int32_t rows) {
  // Doubles from 4: 3 rows give 4, 5 give 8, and 8 stay at 8.
  constexpr unsigned kFirstCapacity = 4;
  return rows == 0 ? 0 : static_cast<int32_t>(std::max(kFirstCapacity, std::bit_ceil(static_cast<unsigned>(rows))));
}

class Writer {
 public:
  std::string write(const std::vector<Row>& rows, const RowClass& rowClass) {
    const auto size = static_cast<int32_t>(rows.size());
    // Two rows get the ids 3 and 4, so the library gets 5 and the first text 6.
    nextId_ = kFirstRowId + size;
    put(RecordType::Header, kListId, kNoHeaders, kMajorVersion, kMinorVersion);
    putList(size);
    putArray(size);
    for (int32_t i = 0; i < size; ++i) {
      if (i == 0) {
        putClass(rowClass);
      } else {
        put(RecordType::ClassWithId, kFirstRowId + i, kFirstRowId);
      }
      // The values go out with neither name nor type, so a row must hold them in the order and
      // types of rowClass.members.
      for (const Value& value : rows[i]) std::visit([this](const auto& held) { putValue(held); }, value);
    }
    put(RecordType::End);
    return std::move(bytes_);
  }

 private:
  // The type of each argument decides how many bytes go out, hence the casts at the calls.
  template <class... Plain>
  void put(Plain... values) {
    (bytes_.append(reinterpret_cast<const char*>(&values), sizeof(values)), ...);
  }

  void putText(std::string_view text) {
    size_t length = text.size();
    for (; length >= kMoreLength; length >>= kLengthBits) put(static_cast<uint8_t>(length | kMoreLength));
    put(static_cast<uint8_t>(length));
    bytes_ += text;
  }

  void putList(int32_t size) {
    const auto members = {"_items", "_size", "_version"};
    put(RecordType::SystemClassWithMembersAndTypes, kListId);
    putText(kListClass);
    put(static_cast<int32_t>(members.size()));
    for (const char* member : members) putText(member);
    put(BinaryType::ObjectArray, BinaryType::Primitive, BinaryType::Primitive);
    put(PrimitiveType::Int32, PrimitiveType::Int32);
    // The version counts the list's changes: one for each row added.
    put(RecordType::Reference, kArrayId, size, size);
  }

  void putArray(int32_t size) {
    const int32_t capacity = capacityFor(size);
    put(RecordType::ObjectArray, kArrayId, capacity);
    for (int32_t i = 0; i < size; ++i) put(RecordType::Reference, kFirstRowId + i);

    const int32_t nulls = capacity - size;
    // Five rows leave three places of eight, one short run; 600 leave 424 of 1024, too many for a
    // byte.
    if (nulls > UINT8_MAX) {
      put(RecordType::NullRun, nulls);
    } else if (nulls > 1) {
      put(RecordType::NullRun256, static_cast<uint8_t>(nulls));
    } else if (nulls == 1) {
      put(RecordType::Null);
    }
  }

  void putClass(const RowClass& rowClass) {
    const int32_t libraryId = nextId_++;
    // Must precede the class, whose last field is looked up among the libraries already read.
    put(RecordType::Library, libraryId);
    putText(rowClass.library);

    put(RecordType::ClassWithMembersAndTypes, kFirstRowId);
    putText(rowClass.name);
    put(static_cast<int32_t>(rowClass.members.size()));
    for (const auto& member : rowClass.members) putText(member.name);
    for (const auto& member : rowClass.members) {
      put(std::holds_alternative<std::string>(member.example) ? BinaryType::String : BinaryType::Primitive);
    }
    for (const auto& member : rowClass.members) {
      if (std::holds_alternative<int32_t>(member.example)) put(PrimitiveType::Int32);
      if (std::holds_alternative<float>(member.example)) put(PrimitiveType::Single);
      if (std::holds_alternative<bool>(member.example)) put(PrimitiveType::Boolean);
    }
    put(libraryId);
  }

  template <class Primitive>
  void putValue(Primitive value) {
    put(value);
  }

  void putValue(const std::string& text) {
    // valueLike reads a null back as an empty text.
    if (text.empty()) return put(RecordType::Null);
    put(RecordType::String, nextId_++);
    putText(text);
  }

  std::string bytes_;
  int32_t nextId_ = 0;
};

}  // namespace

std::string writeList(const std::vector<Row>& rows, const RowClass& rowClass) {
  return Writer().write(rows, rowClass);
}

}  // namespace dunmarra::nrbf
