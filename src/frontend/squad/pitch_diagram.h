#pragma once

#include "frontend/squad/line_up_menu.h"

namespace dunmarra {

/// A pitch seen from above with the starters on it, attacking to the right. It takes the room there is.
void addPitchDiagram(ui::Widget& parent, PlayerLineUpManager& lineUp);

}  // namespace dunmarra
