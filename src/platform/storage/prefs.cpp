#include "platform/storage/prefs.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/storage/files.h"

namespace dunmarra::prefs {
namespace {

using Json = nlohmann::json;
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// A real file is a few kilobytes.
constexpr size_t kMaxFileBytes = size_t{1} << 20U;

Values values;
bool changed = false;

std::string mainFile() {
  return paths::dataFolder() + "/prefs.json";
}

std::string lastGoodCopy() {
  return mainFile() + ".bak";
}

template <class T>
const T* find(std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void set(std::string_view key, Value value) {
  const auto found = values.find(key);
  if (found == values.end()) {
    values.emplace(key, std::move(value));
  } else if (found->second != value) {
    found->second = std::move(value);
  } else {
    return;
  }
  changed = true;
}

template <class T>
std::optional<Value> numberIfItFits(double number) {
  if (number < std::numeric_limits<T>::lowest() || number > std::numeric_limits<T>::max()) return std::nullopt;
  return static_cast<T>(number);
}

std::optional<Value> toValue(const Json& json) {
  if (json.is_string()) return json.get<std::string>();
  if (json.is_number_integer()) return numberIfItFits<int>(json.get<double>());
  if (json.is_number_float()) return numberIfItFits<float>(json.get<double>());
  return std::nullopt;
}

std::optional<Values> parse(const std::string& text) {
  const Json json = Json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  Values parsed;
  for (const auto& [key, entry] : json.items()) {
    std::optional<Value> value = toValue(entry);
    if (!value) return std::nullopt;
    parsed.emplace(key, std::move(*value));
  }
  return parsed;
}

std::string serialise() {
  Json json = Json::object();
  for (const auto& entry : values) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  return json.dump(1, ' ', false, Json::error_handler_t::replace) + '\n';
}

/// A file that is there but cannot be read counts as damaged, whatever the reason: the last good copy stands in.
bool loadFrom(const std::string& path) {
  files::Fault fault{};
  const std::optional<std::string> text = files::read(path, kMaxFileBytes, &fault);
  std::optional<Values> parsed = text ? parse(*text) : std::nullopt;
  if (!parsed) {
    files::setAside(path, text                                ? "not a flat JSON object of numbers and texts"
                          : fault == files::Fault::Unreadable ? "unreadable"
                                                              : "too long, or not a plain file");
    return false;
  }
  values = std::move(*parsed);
  return true;
}

}  // namespace

int getInt(std::string_view key, int fallback) {
  const int* value = find<int>(key);
  return value ? *value : fallback;
}

float getFloat(std::string_view key, float fallback) {
  const float* value = find<float>(key);
  return value ? *value : fallback;
}

std::string getString(std::string_view key, std::string_view fallback) {
  const std::string* value = find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool has(std::string_view key) {
  return values.contains(key);
}

void setInt(std::string_view key, int value) {
  set(key, value);
}

void setFloat(std::string_view key, float value) {
  if (std::isfinite(value)) {
    set(key, value);
  } else {
    log::warning("The preference \"{}\" cannot hold {}", key, value);
  }
}

void setString(std::string_view key, std::string_view value) {
  set(key, std::string(value));
}

void remove(std::string_view key) {
  if (values.erase(std::string(key)) > 0) changed = true;
}

void removeAll() {
  if (!values.empty()) changed = true;
  values.clear();
}

void save() {
  if (!changed) return;
  const std::string text = serialise();
  if (!files::writeSafely(mainFile(), text)) return;
  changed = false;
  // The copy is the one thing that a damaged file falls back on, so it is replaced only by what is known to be whole.
  if (files::read(mainFile(), kMaxFileBytes) == text) files::writeSafely(lastGoodCopy(), text);
}

void load() {
  values.clear();
  changed = false;
  // The copy stands in for a damaged file only: deleting the file is how a player starts afresh.
  if (!files::exists(mainFile()) || loadFrom(mainFile())) return;
  if (!files::exists(lastGoodCopy()) || !loadFrom(lastGoodCopy())) return;
  // A rename works on a full disk too, where the next start would otherwise find no file and begin afresh.
  std::rename(lastGoodCopy().c_str(), mainFile().c_str());
  changed = true;
  save();
}

}  // namespace dunmarra::prefs
