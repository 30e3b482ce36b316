/*
 * Merges JSON texts into one object held in memory, and answers lookups by walking it along a
 * dotted key. A key reads as its fallback until an overlay has brought it, and of two overlays the
 * later wins. Nested objects are merged key by key, and a null removes the key it stands under.
 */
#include "platform/storage/settings.h"

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/storage/files.h"

namespace dunmarra::settings {
namespace {

using Json = nlohmann::json;

// Merging recurses, so a file may not nest at will.
constexpr int kMaxDepth = 16;

Json present = Json::object();

/// JSON's null for a key that leads nowhere.
const Json& find(std::string_view key) {
  static const Json nothing;
  const Json* node = &present;
  while (true) {
    const size_t dot = key.find('.');
    // For "a.b" the first round looks up "a", the second "b". Looking inside a number or a text
    // finds nothing, which ends the walk.
    const auto found = node->find(key.substr(0, dot));
    if (found == node->end()) return nothing;
    if (dot == std::string_view::npos) return *found;
    node = &*found;
    key.remove_prefix(dot + 1);
  }
}

bool merge(std::string_view json) {
  bool tooDeep = false;
  // The flag stays set, since the parser goes on after a refusal and may still yield an object
  // that lacks the refused parts.
  const auto watchDepth = [&tooDeep](int depth, Json::parse_event_t /*event*/, Json& /*value*/) {
    tooDeep = tooDeep || depth > kMaxDepth;
    return !tooDeep;
  };
  const Json parsed = Json::parse(json, watchDepth, false);
  if (tooDeep || !parsed.is_object()) return false;
  present.merge_patch(parsed);
  return true;
}

}  // namespace

std::string text(std::string_view key, std::string_view fallback) {
  const Json& value = find(key);
  return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

double number(std::string_view key, double fallback) {
  const Json& value = find(key);
  return value.is_number() ? value.get<double>() : fallback;
}

bool flag(std::string_view key, bool fallback) {
  const Json& value = find(key);
  return value.is_boolean() ? value.get<bool>() : fallback;
}

bool overlay(std::string_view json) {
  if (merge(json)) return true;
  log::error("Settings must be a JSON object");
  return false;
}

bool overlayFile(const std::string& path) {
  const std::optional<std::string> json = files::read(path);
  if (json && merge(*json)) return true;
  log::error("The settings file {} {}", path, json ? "is not a JSON object" : "cannot be read");
  return false;
}

}  // namespace dunmarra::settings
