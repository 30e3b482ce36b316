#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/controls.h"

namespace dunmarra {

/// A row of five stars that can be tapped, named "0" to "4".
std::vector<Handle<ui::Sprite>> ratingStars(ui::Widget& parent, std::string_view sprite, const ui::Handler& tap);

void buildRateDialog(Object& root);

}  // namespace dunmarra
