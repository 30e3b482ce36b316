/*
 * Splits a setting at white space and looks for a word equal to the whole package id, case
 * included.
 */
#include "platform/services/installed_apps.h"

#include <sstream>

#include "platform/storage/settings.h"

namespace dunmarra::installed_apps {

bool contains(std::string_view packageId) {
  std::istringstream installed(settings::text("installedApps"));
  for (std::string each; installed >> each;) {
    if (each == packageId) return true;
  }
  return false;
}

}  // namespace dunmarra::installed_apps
