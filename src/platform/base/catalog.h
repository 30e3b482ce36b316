#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dunmarra {

/// Logs that the game asked for something it does not have. Tests and `playtest` fail on it.
void reportMissingAsset(std::string_view kind, std::string_view name);
int missingAssetCount();

/// Things of one kind (templates, textures, sounds) that the game asks for by name.
template <class T>
class Catalog {
 public:
  explicit Catalog(std::string_view kind) : kind_(kind) {}

  void add(std::string name, T entry) { entries_.insert_or_assign(std::move(name), std::move(entry)); }
  bool contains(std::string_view name) const { return entries_.contains(name); }

  /// Null, and reported as missing, for an unknown name.
  T* find(std::string_view name) {
    const auto found = entries_.find(name);
    if (found != entries_.end()) return &found->second;
    reportMissingAsset(kind_, name);
    return nullptr;
  }

  template <class Visit>
  void forEach(Visit visit) {
    for (auto& [name, entry] : entries_) visit(entry);
  }

  std::vector<std::string> names() const {
    std::vector<std::string> all;
    all.reserve(entries_.size());
    for (const auto& entry : entries_) all.push_back(entry.first);
    return all;
  }

 private:
  std::string_view kind_;
  std::map<std::string, T, std::less<>> entries_;
};

}  // namespace dunmarra
