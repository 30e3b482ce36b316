#include "platform/base/catalog.h"

#include "platform/base/log.h"

namespace dunmarra {
namespace {

int missingAssets = 0;

}  // namespace

void reportMissingAsset(std::string_view kind, std::string_view name) {
  ++missingAssets;
  log::error("there is no {} named \"{}\"", kind, name);
}

int missingAssetCount() {
  return missingAssets;
}

}  // namespace dunmarra
