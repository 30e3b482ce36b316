/*
 * Appends a JSON line for each reached control, stamped with the script line last set; until a
 * path has been opened, reports are dropped silently.
 */
#include "playtest/trace.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace dunmarra::playtest::trace {
namespace {

std::ofstream file;
int line = 0;

}  // namespace

void to(const std::string& path) {
  file.open(path, std::ios::app);
}

void atLine(int number) {
  line = number;
}

void reached(std::string_view name, std::string_view screen) {
  if (file.is_open()) file << nlohmann::json{{"line", line}, {"name", name}, {"screen", screen}}.dump() << '\n';
}

}  // namespace dunmarra::playtest::trace
