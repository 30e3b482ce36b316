/*
 * Answers from the real machine once the live flag is set, and until then from fixed or simulated
 * values. The flag starts off, so `setLive` has to come before whatever is meant to reach the
 * system. The frame rate is only kept here and handed back.
 */
#include "platform/services/device.h"

#include <array>
#include <memory>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace dunmarra::device {
namespace {

struct Language {
  std::string_view code;
  std::string_view name;
};

constexpr auto kLanguages = std::to_array<Language>({{"en", "English"},
                                                     {"fr", "French"},
                                                     {"zh", "Chinese"},
                                                     {"es", "Spanish"},
                                                     {"de", "German"},
                                                     {"ja", "Japanese"},
                                                     {"ru", "Russian"},
                                                     {"it", "Italian"}});

bool isLive = false;
bool simulatedReachable = true;
int frameRate = 0;

bool hasNetworkAddress(const ifaddrs& entry) {
  // An entry may have no address, so that is checked before the family is read. Loopback is left
  // out because it works without a network.
  if (!entry.ifa_addr || (entry.ifa_flags & IFF_LOOPBACK) || !(entry.ifa_flags & IFF_RUNNING)) return false;
  return entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6;
}

}  // namespace

void setLive(bool live) {
  isLive = live;
}

bool live() {
  return isLive;
}

std::string_view appVersion() {
  return DUNMARRA_VERSION;
}

std::string systemLanguage() {
  if (!isLive) return "English";
  // SDL leaves the list for the caller to free, which the pointer does on every return. Only the
  // first choice is looked at.
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
  if (!preferred || !preferred->language) return "Unknown";
  for (const Language& language : kLanguages) {
    // SDL keeps the country in a separate field, so "de" matches for Austria as well as for
    // Germany.
    if (language.code == preferred->language) return std::string(language.name);
  }
  return "Unknown";
}

bool reachable() {
  if (!isLive) return simulatedReachable;
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  bool found = false;
  for (const ifaddrs* entry = first; entry && !found; entry = entry->ifa_next) found = hasNetworkAddress(*entry);
  // The loop walks with `entry`, so `first` still holds the head from which the whole list is
  // freed.
  freeifaddrs(first);
  return found;
}

void simulateReachable(bool reachable) {
  simulatedReachable = reachable;
}

float dotsPerInch() {
  constexpr float kUsualDensity = 160;
  float density = 0;
  // SDL is not asked at all unless the device is live. A failed call or a density of 0 falls back
  // to 160.
  const bool known = isLive && SDL_GetDisplayDPI(0, &density, nullptr, nullptr) == 0 && density > 0;
  return known ? density : kUsualDensity;
}

void keepAwake() {
  if (isLive) SDL_DisableScreenSaver();
}

void setTargetFrameRate(int framesPerSecond) {
  frameRate = framesPerSecond;
}

int targetFrameRate() {
  return frameRate;
}

}  // namespace dunmarra::device
