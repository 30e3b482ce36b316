#include "platform/base/catalog.h"

#include <atomic>

#include "platform/base/log.h"

namespace dunmarra {
namespace {

// Textures may be painted on other threads.
std::atomic<int> missingAssets = 0;

}  // namespace

void reportMissingAsset(std::string_view kind, std::string_view name) {
  ++missingAssets;
  log::error("there is no {} named \"{}\"", kind, name);
}

int missingAssetCount() {
  return missingAssets;
}

}  // namespace dunmarra
