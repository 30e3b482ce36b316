/*
 * Formats each line once, hands it to the listener if there is one, and writes it to standard
 * error. A debug line that nobody wants is dropped before the cost of formatting.
 */
#include "platform/base/log.h"

#include <array>
#include <cstdlib>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace dunmarra::log {
namespace {

bool writesDebugLines = false;
std::function<void(Level, std::string_view)> lineListener;

// Standard output is left to the tools, whose results go there.
spdlog::logger& logger() {
  static spdlog::logger instance = [] {
    spdlog::logger made("dunmarra", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    made.set_pattern("%l: %v");
    // Lets everything through, since `write` has already decided; spdlog's default would hold back
    // debug lines.
    made.set_level(spdlog::level::debug);
    return made;
  }();
  return instance;
}

}  // namespace

void setVerbose(bool verbose) {
  writesDebugLines = verbose;
}

void setListener(std::function<void(Level, std::string_view)> listener) {
  lineListener = std::move(listener);
}

void write(Level level, fmt::string_view format, fmt::format_args args) {
  // In the order of `Level`, whose value is the index.
  constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  const bool written = level != Level::Debug || writesDebugLines;
  if (!written && !lineListener) return;

  const std::string line = fmt::vformat(format, args);
  if (lineListener) lineListener(level, line);
  if (written) logger().log(kLevels.at(static_cast<size_t>(level)), spdlog::string_view_t(line));
}

void fatal(std::string_view reason) {
  // Passed as an argument, so that braces in the reason are not read as a format.
  error("{}", reason);
  std::abort();
}

}  // namespace dunmarra::log
