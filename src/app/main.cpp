#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>

#include <malloc.h>

#include "app/catalog.h"
#include "app/command_line.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"
#include "platform/services/device.h"
#include "platform/window/main_loop.h"

namespace dunmarra {
namespace {

int play(const engine::Options& engineOptions, const Window::Options& windowOptions) {
  // The folder first: a game that may not start must not open a window, which would take the keys from the one that
  // is playing and, without a window manager, leave them to nobody as it closes.
  if (!engine::start(engineOptions)) return EXIT_FAILURE;
  const auto window = Window::open(windowOptions);
  if (!window) return EXIT_FAILURE;
  log::debug("seed {}", engineOptions.seed);

  registerGame();
  window->setIcon("app_icon");
  audio::openDevice();
  scene::load(0);
  runMainLoop(*window);

  engine::stop();
  audio::closeDevice();
  return EXIT_SUCCESS;
}

int runCommandLine(int argc, char** argv) {
  engine::Options engineOptions{.seed = std::random_device()(), .live = true};
  Window::Options windowOptions{.title = "Dunmarra"};
  bool verbose = false;

  CLI::App app("Dunmarra, a football game.", "dunmarra");
  addEngineOptions(app, engineOptions);
  addSizeOption(app, windowOptions.size);
  app.add_flag("--fullscreen", windowOptions.fullscreen, "Fill the screen; F11 switches while playing");
  app.add_flag("--verbose", verbose, "Log what the game is doing");
  app.set_version_flag("--version", "Dunmarra " + std::string(device::appVersion()));
  app.failure_message(CLI::FailureMessage::help);
  CLI11_PARSE(app, argc, argv);

  log::setVerbose(verbose);
  return play(engineOptions, windowOptions);
}

}  // namespace
}  // namespace dunmarra

int main(int argc, char** argv) {
  // Sprites are painted on short-lived threads, each of which would otherwise get a heap of its own that
  // keeps what it has freed.
  mallopt(M_ARENA_MAX, 2);
  // Unwinds, so that the window and the sound device are closed, and says why.
  try {
    return dunmarra::runCommandLine(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "error: the game has stopped: %s\n", error.what());
  } catch (...) {
    std::fputs("error: the game has stopped\n", stderr);
  }
  return EXIT_FAILURE;
}
