#pragma once

// The look of every screen. A layout includes this header; a behaviour only the one that declares what it holds.
// Each function adds its widget to the end of `parent` and returns the pieces that a screen may want to change.
// Texts are English keys. Sprites are named after their files in `assets/sprites/`.
#include "art/theme/buttons.h"
#include "art/theme/choices.h"
#include "art/theme/displays.h"
#include "art/theme/frames.h"
#include "art/theme/style.h"
#include "art/theme/table.h"
