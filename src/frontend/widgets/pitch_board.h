#pragma once

#include "platform/ui/widget.h"

namespace dunmarra {

/// A pitch seen from above, with a goal at each side. Returns the area within its lines, for the players.
ui::Widget& pitchBoard(ui::Widget& parent, float width, float height);
/// The same for one half, with its goal at the bottom.
ui::Widget& halfPitchBoard(ui::Widget& parent, const ui::Layout& layout);

}  // namespace dunmarra
