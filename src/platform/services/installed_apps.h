#pragma once

#include <string_view>

/// The other apps on the device. The local service has those in the setting "installedApps", with blanks between.
namespace dunmarra::installed_apps {

bool contains(std::string_view packageId);

}  // namespace dunmarra::installed_apps
