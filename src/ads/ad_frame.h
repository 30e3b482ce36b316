#pragma once

#include <string_view>

#include "art/theme/theme.h"

// What the layouts of all full-screen ads share.
namespace dunmarra {

struct AdFrame {
  ui::Layer& layer;
  /// The row at the top. What is added goes to its right end, where the close button belongs.
  ui::Widget& top;
  /// A row with its children in the middle.
  ui::Widget& body;
};

/// Hides the game and takes all its input. `mark` says at the top left that this is an ad.
AdFrame adFrame(Object& root, std::string_view mark);
/// Every ad's close button has the same name and the same key.
Object& adCloseButton(ui::Widget& parent, ui::Handler close);

}  // namespace dunmarra
