#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "platform/render/display.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "playtest/session.h"

namespace dunmarra::playtest {
namespace {

struct Options {
  engine::Options engine;
  glm::ivec2 size = display::size();
  std::string script;
};

int run(const Options& options) {
  std::ifstream file;
  if (options.script != "-") file.open(options.script);
  const Session session(options.engine);
  return runScript(options.script == "-" ? std::cin : file) ? EXIT_SUCCESS : EXIT_FAILURE;
}

CLI::App& addRun(CLI::App& app, Options& options) {
  CLI::App& command = *app.add_subcommand("run", "Plays a script");
  addEngineOptions(command, options.engine);
  addSizeOption(command, options.size);
  command.add_option("SCRIPT", options.script, "One command a line; - reads standard input")
      ->required()
      ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
  command.footer("Commands:\n" + commandList());
  return command;
}

}  // namespace
}  // namespace dunmarra::playtest

int main(int argc, char** argv) {
  using namespace dunmarra;
  playtest::Options options;
  CLI::App app("Drives Dunmarra without a window.", "playtest");
  app.require_subcommand(1)->fallthrough()->failure_message(CLI::FailureMessage::help);
  app.add_flag_callback(
      "--verbose", [] { log::setVerbose(true); }, "Log what the game is doing");
  playtest::addRun(app, options);
  CLI11_PARSE(app, argc, argv);

  display::setSize(options.size.x, options.size.y);
  try {
    return playtest::run(options);
  } catch (const playtest::Failure& failure) {
    log::error("{}", failure.what());
    return EXIT_FAILURE;
  }
}
