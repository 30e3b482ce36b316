#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace dunmarra::log {

enum class Level { Debug, Info, Warning, Error };

/// Debug lines are written only when verbose.
void setVerbose(bool verbose);
/// Also hands every line, of any level, to `listener`. An empty function ends that.
void setListener(std::function<void(Level, std::string_view)> listener);

void write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Debug, format, fmt::make_format_args(args...));
}
template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Error, format, fmt::make_format_args(args...));
}

/// Ends the program on a fault in its own code.
[[noreturn]] void fatal(std::string_view reason);

}  // namespace dunmarra::log
