#pragma once

#include "platform/scene/object.h"

namespace dunmarra::theme {

/// A fountain of coins over the middle of the screen, to celebrate a purchase. It takes no taps and removes itself.
void buildCoinBurst(Object& root);

}  // namespace dunmarra::theme
