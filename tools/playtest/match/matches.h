#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dunmarra::playtest {

struct MatchOptions {
  std::string bot = "skilled";
  int opponent = 3;
  /// The pace of the match clock, 1 to 6.
  int length = 6;
};

struct MatchReport {
  int own = 0;
  int other = 0;
  int ownFirstHalf = 0;
  int otherFirstHalf = 0;
  int shotsOwn = 0;
  int shotsOther = 0;
  int corners = 0;
  int goalKicks = 0;
  int throwIns = 0;
  int saves = 0;
  double gameSeconds = 0;
  double cpuSeconds = 0;
  std::vector<std::string> stalls;
  uint64_t hash = 0;
};

/// A quick match from its kick-off to the final whistle, on the engine that is running.
MatchReport playMatch(const MatchOptions& options);
/// Prints a line of JSON for each. False if any of them stalled or crashed.
bool playMatches(const MatchOptions& options, uint64_t firstSeed, int count);
/// Prints a line of JSON on what it costs to draw the main menu and a match, in that order.
void measureFrames();

/// Whether a match is past its opening, and neither paused nor in a break.
bool matchIsRunning();
/// Ends the running match at full time with that score.
void finishMatch(int own, int other);

}  // namespace dunmarra::playtest
