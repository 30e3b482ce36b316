/*
 * Adds the shared options to a CLI11 parser. Values are written into the caller's variables during
 * the parse, so those must outlive it.
 */
#pragma once

#include <CLI/CLI.hpp>

#include "platform/engine.h"
#include "platform/window/window.h"

// What the game and its tools take alike on their command lines.
namespace dunmarra {

inline void addSizeOption(CLI::App& app, glm::ivec2& size) {
  const auto parse = [&size](const std::string& text) {
    const auto parsed = Window::parseSize(text);
    // CLI11 treats this as a failed parse, just as for its own checks, and size keeps the value it
    // had before.
    if (!parsed) throw CLI::ValidationError("--size", "expected a size such as 1280x720, not " + text);
    size = *parsed;
  };
  app.add_option_function<std::string>("--size", parse, "The size of the picture")->type_name("WxH");
}

inline void addEngineOptions(CLI::App& app, engine::Options& options) {
  app.add_option("--data-dir", options.dataFolder, "Where progress is kept")->type_name("DIR");
  app.add_option("--settings", options.settingsFile, "JSON to lay over the shipped settings")->type_name("FILE");
  app.add_option("--seed", options.seed, "The same seed and input give the same game")->type_name("N");
}

}  // namespace dunmarra
