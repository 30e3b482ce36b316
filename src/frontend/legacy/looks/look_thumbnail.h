#pragma once

#include "frontend/legacy/looks/look_kinds.h"
#include "platform/ui/widget.h"

namespace dunmarra {

/// Fills `parent` with a close-up of a figure who wears that item.
void addLookThumbnail(ui::Widget& parent, const LookKind& kind, int item);

}  // namespace dunmarra
