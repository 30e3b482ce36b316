#pragma once

#include "platform/ui/widget.h"

namespace dunmarra {

/// A pitch seen from above, with a goal at each side. Returns the area within its lines, for the players.
ui::Widget& pitchBoard(ui::Widget& parent, float width, float height);

}  // namespace dunmarra
