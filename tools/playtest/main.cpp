/*
 * Turns the command line into one of four jobs: play a script, let a bot play matches, measure
 * drawing, or list the names a script may use. The subcommands bind their options to one shared
 * Options object, which is complete only after parsing; the display size is set from it before the
 * chosen handler runs. The handler's result becomes the exit code, and an exception on the way
 * ends in main as a failure.
 */
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "platform/render/display.h"
#include "playtest/driver.h"
#include "playtest/match/matches.h"
#include "playtest/names.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "playtest/trace.h"

namespace dunmarra::playtest {
namespace {

struct Options {
  engine::Options engine;
  glm::ivec2 size = display::size();
  std::string script;
  std::string trace;
  MatchOptions match;
  int matchCount = 1;
};

int run(const Options& options) {
  std::ifstream file;
  // For - the file stays closed, and runScript reads std::cin instead.
  if (options.script != "-") file.open(options.script);
  const Session session(options.engine);
  if (!options.trace.empty()) trace::to(options.trace);
  return runScript(options.script == "-" ? std::cin : file) ? EXIT_SUCCESS : EXIT_FAILURE;
}

CLI::App& addRun(CLI::App& app, Options& options) {
  CLI::App& command = *app.add_subcommand("run", "Plays a script");
  addEngineOptions(command, options.engine);
  addSizeOption(command, options.size);
  command.add_option("SCRIPT", options.script, "One command a line; - reads standard input")
      ->required()
      ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
  command.add_option("--trace", options.trace,
                     "Adds a JSON line to this file for each control reached: its line, name and screen");
  command.footer("Commands:\n" + commandList());
  return command;
}

// Opens no Session here: playMatches forks, and each child opens its own.
int matches(const Options& options) {
  return playMatches(options.match, options.engine.seed, options.matchCount) ? EXIT_SUCCESS : EXIT_FAILURE;
}

CLI::App& addMatches(CLI::App& app, Options& options) {
  CLI::App& command = *app.add_subcommand("matches", "Lets a bot play whole matches, and prints a line on each");
  command.add_option("--count", options.matchCount, "How many")->required()->check(CLI::PositiveNumber);
  command.add_option("--bot", options.match.bot, "Who plays for the user")
      ->required()
      ->check(CLI::IsMember({"idle", "novice", "skilled"}));
  command.add_option("--opponent", options.match.opponent, "The computer's team")->required()->check(CLI::Range(0, 12));
  command.add_option("--seed", options.engine.seed, "Of the first match; each further one has the next");
  // At the default pace of 6 a match lasts 540 / 6 = 90 s.
  command.add_option("--length", options.match.length, "The clock's pace: a match lasts 540 s divided by this")
      ->check(CLI::Range(1, 6));
  return command;
}

int frames(const Options& options) {
  const Session session(options.engine);
  measureFrames();
  return EXIT_SUCCESS;
}

CLI::App& addFrames(CLI::App& app, Options& options) {
  CLI::App& command = *app.add_subcommand(
      "frames", "Draws five seconds of the main menu and ten of a match, and prints what that cost");
  addSizeOption(command, options.size);
  return command;
}

int names(const Options& options) {
  const Session session(options.engine);
  std::puts(gameNames().c_str());
  return EXIT_SUCCESS;
}

int runCommandLine(int argc, char** argv) {
  Options options;
  CLI::App app("Drives Dunmarra without a window.", "playtest");
  // Set before the subcommands are added, because they inherit fallthrough when created. It lets
  // --verbose stand after the subcommand's name too.
  app.require_subcommand(1)->fallthrough()->failure_message(CLI::FailureMessage::help);
  app.add_flag_callback(
      "--verbose", [] { log::setVerbose(true); }, "Log what the game is doing");
  addRun(app, options);
  const CLI::App& matchesCommand = addMatches(app, options);
  const CLI::App& framesCommand = addFrames(app, options);
  const CLI::App& namesCommand =
      *app.add_subcommand("names", "Prints the templates, scenes and controls that a script may name, as JSON");
  // Returns from this function on a parse error or a request for help, so the lines below see only
  // options that passed their checks.
  CLI11_PARSE(app, argc, argv);

  display::setSize(options.size.x, options.size.y);
  if (matchesCommand.parsed()) return matches(options);
  if (namesCommand.parsed()) return names(options);
  // Exactly one subcommand is required, so if the other three were not parsed, it was run.
  return framesCommand.parsed() ? frames(options) : run(options);
}

}  // namespace
}  // namespace dunmarra::playtest

int main(int argc, char** argv) {
  using namespace dunmarra;
  // Failure derives from std::exception, so its handler has to come first. A child forked by
  // playMatches also ends up here when its match throws something other than a Failure, and its
  // EXIT_FAILURE then reaches the parent.
  try {
    return playtest::runCommandLine(argc, argv);
  } catch (const playtest::Failure& failure) {
    log::error("{}", failure.what());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "error: playtest has stopped: %s\n", error.what());
  } catch (...) {
    std::fputs("error: playtest has stopped\n", stderr);
  }
  return EXIT_FAILURE;
}
