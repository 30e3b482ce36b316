#pragma once

#include <string>
#include <string_view>

#include "platform/ui/controls.h"

// What several screens show in the same way.
namespace dunmarra {

/// The sprite of the own team. While none is chosen it is the first team's, like the club's name.
std::string_view ownCrest();

/// A single-precision value in the general number format: at most seven significant digits, so that 0.53 with two
/// steps of ten reads 20.53 and not the 20.529999 that the float holds.
std::string generalNumber(float value);

/// Sets the bar, which holds 0 to 1, and writes what it then holds as a whole percentage.
void showPercentage(ui::Slider& bar, ui::Label& label, float fraction);

/// Draws the eye to a figure that has changed: it bounces in from nothing, and once more after the delay.
void bounce(Object& object, float seconds, float secondDelay);

/// A hand that keeps tapping at the button's lower right corner.
ui::Sprite& addPointingHand(ui::Widget& button);

}  // namespace dunmarra
