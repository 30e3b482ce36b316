/*
 * Turns a themed page into the frame of a full-screen ad by hiding its title and refilling its top
 * row.
 */
#include "ads/ad_frame.h"

namespace dunmarra {

using namespace theme;

AdFrame adFrame(Object& root, std::string_view mark) {
  const Page screen = page(root, {.backdrop = Backdrop::Covered, .layer = {.depth = ui::Depth::Ad, .modal = true}});
  screen.title.object().setActive(false);
  screen.top.layout.padding = 0;
  badge(screen.top, mark, kGold);
  // Takes up the free width, which pushes whatever is added later to the right end.
  ui::spacer(screen.top);
  return {screen.layer, screen.top, screen.body};
}

Object& adCloseButton(ui::Widget& parent, ui::Handler close) {
  return iconButton(parent, "close", std::move(close), {.key = input::Key::Escape, .name = "closeAd"}).object;
}

}  // namespace dunmarra
