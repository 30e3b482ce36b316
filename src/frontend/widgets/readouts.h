#pragma once

#include <string_view>

#include "platform/ui/controls.h"

// What several screens show in the same way.
namespace dunmarra {

/// The sprite of the own team. While none is chosen it is the first team's, like the club's name.
std::string_view ownCrest();

/// Sets the bar, which holds 0 to 1, and writes what it then holds as a whole percentage.
void showPercentage(ui::Slider& bar, ui::Label& label, float fraction);

/// Draws the eye to a figure that has changed: it bounces in from nothing, and once more after the delay.
void bounce(Object& object, float seconds, float secondDelay);

/// A hand that keeps tapping at the button's lower right corner.
ui::Sprite& addPointingHand(ui::Widget& button);

}  // namespace dunmarra
