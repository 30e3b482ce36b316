#pragma once

#include <string_view>

#include "match/legacy/follow_cameras.h"

// What lies over the legacy scenes. They are for developers, so their words are not translated.
namespace dunmarra {

void addBenchTitle(std::string_view title, std::string_view keys);
/// The frame rate, and the HUD's older buttons.
void addTestingBar();
/// The older stick with a read-out of it, and the older pass and shoot buttons.
void addPixelControls(Ball& ball);
void addCrowdButtons(CameraSwitch& cameras);

}  // namespace dunmarra
