#pragma once

#include <istream>
#include <span>
#include <string>
#include <string_view>

namespace dunmarra::playtest {

/// The words of a line that follow the command's name.
using Arguments = std::span<const std::string>;

struct Command {
  /// Its name, then its arguments; those in brackets may be left out: "until scene NAME [SECONDS]".
  std::string_view usage;
  void (*run)(Arguments arguments);
  /// It sets the stage. At the top of a script it runs before the first scene loads.
  bool isSetUp = false;
};

/// Both fail on anything but a number.
float toNumber(const std::string& word);
int toInteger(const std::string& word);

/// Runs one line on the game as it stands. Throws a `Failure`.
void runLine(std::string_view line);
/// Loads the game's first scene and runs every line. False after the first that fails, which is logged with what was
/// on the screen.
bool runScript(std::istream& script);

/// The usage of every command, one a line.
std::string commandList();

}  // namespace dunmarra::playtest
