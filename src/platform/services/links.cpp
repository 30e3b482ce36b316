/*
 * Checks an address against a few schemes, passes it to SDL when the device is live, and then
 * records it. Refused and failed addresses stay out of the record; when not live, passing the
 * check is enough to get in.
 */
#include "platform/services/links.h"

#include <algorithm>
#include <array>

#include <SDL.h>

#include "platform/base/log.h"
#include "platform/services/device.h"
#include "platform/storage/settings.h"

namespace dunmarra::links {
namespace {

constexpr auto kSchemes = std::to_array<std::string_view>({"https://", "http://", "market://", "itms-apps://"});

std::vector<std::string> record;

bool isAllowed(std::string_view address) {
  const auto isSchemeOfIt = [address](std::string_view scheme) {
    return address.size() > scheme.size() && SDL_strncasecmp(address.data(), scheme.data(), scheme.size()) == 0;
  };
  // Taken as unsigned, so that bytes above 127 do not turn negative and count as blanks.
  const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == '\x7F'; };
  return std::ranges::any_of(kSchemes, isSchemeOfIt) && std::ranges::none_of(address, isBlankOrControl);
}

}  // namespace

bool open(std::string_view address) {
  if (address.empty()) return false;
  if (!isAllowed(address)) {
    log::warning("Not opening {:?}: it is not a web or store address", address);
    return false;
  }
  // SDL passes the address on as one argument, with no shell in between.
  if (device::live() && SDL_OpenURL(std::string(address).c_str()) != 0) {
    log::warning("Cannot open {}: {}", address, SDL_GetError());
    return false;
  }
  record.emplace_back(address);
  return true;
}

std::string storePage(std::string_view packageId) {
  const std::string prefix = settings::text("links.storePrefix");
  return prefix.empty() || packageId.empty() ? std::string() : prefix + std::string(packageId);
}

const std::vector<std::string>& opened() {
  return record;
}

}  // namespace dunmarra::links
