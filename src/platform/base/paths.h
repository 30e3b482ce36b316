#pragma once

#include <string>
#include <string_view>

namespace dunmarra::paths {

/// The folder that holds the running program.
const std::string& programFolder();

/// Where a shipped file is, whatever the working directory: `asset("shaders/lit.frag")`.
std::string asset(std::string_view name);

/// Where the desktop wants this game's data.
std::string userDataFolder();

/// The folder for everything that the game keeps between runs. Set once, by `engine::start`.
const std::string& dataFolder();
void setDataFolder(std::string folder);

}  // namespace dunmarra::paths
