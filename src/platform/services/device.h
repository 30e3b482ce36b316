#pragma once

#include <string>
#include <string_view>

namespace dunmarra::device {

/// Whether the services speak to the real machine. Set by `engine::start`, and for the platform's use only.
void setLive(bool live);
bool live();

std::string_view appVersion();

/// The English name of the user's language, such as "German"; "Unknown" for one that the game does not have.
std::string systemLanguage();

/// Whether the machine is on a network. Outside the real program it is what `simulateReachable` said, at first true.
bool reachable();
void simulateReachable(bool reachable);

/// Of the first screen; 160 when that is not known.
float dotsPerInch();

/// Keeps the screen from going to sleep.
void keepAwake();

/// The most pictures a second that the window draws; 0 for as many as the display takes.
void setTargetFrameRate(int framesPerSecond);
int targetFrameRate();

}  // namespace dunmarra::device
