#pragma once

#include <cstdint>
#include <string>

/// The life of the platform: start, ticks, pauses, stop. It needs no window; whoever owns one draws between ticks.
namespace dunmarra::engine {

struct Options {
  /// Empty for the user's own data folder.
  std::string dataFolder;
  /// Laid over `assets/settings.json`.
  std::string settingsFile;
  uint64_t seed = 1;
  /// True in the real program only: links really open, and the date, the language and the network are the machine's.
  bool live = false;
};

/// False, with a log line, when the settings file cannot be used.
bool start(const Options& options);

/// One 60th of a second of the game. Does nothing while suspended.
void tick();

/// The application lost the focus or went to the background, and came back.
void suspend();
void resume();
bool suspended();
/// Since start, as a wall clock counts them: the ticks, and the time away, which has none.
double secondsSinceStart();

/// Asks whoever runs the ticks to stop.
void requestQuit();
bool quitRequested();

/// Makes the quit calls, destroys every object and saves the preferences.
void stop();

}  // namespace dunmarra::engine
