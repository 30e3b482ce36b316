/*
 * Collects the pictures and buttons asked for during a tick and paints them later, along with the
 * lasting overlay textures. Requests pile up in shared lists until clear empties them, so clear
 * must run before each new round. A button is tested against the touches as it is asked for, while
 * its look waits for paint.
 */
#include "platform/ui/overlay.h"

#include <limits>
#include <vector>

#include "platform/input/input.h"
#include "platform/render/flat/canvas.h"
#include "platform/ui/screen.h"
#include "platform/ui/text.h"

namespace dunmarra::overlay {
namespace {

struct Picture {
  Rect pixelRect;
  TextureRef texture;
  Rect uv;
};

std::vector<Picture> pictures;
// Those past `buttonCount` are kept for their texts' storage, so that a steady tick allocates nothing.
std::vector<Button> buttonSlots;
// Marks the slots in use; whatever reads buttonSlots must stop here, as buttons() does, or old
// buttons would show again.
size_t buttonCount = 0;

void paintButton(Canvas& canvas, const Button& button) {
  constexpr Font kFont = Font::BodyBold;
  const Rect& rect = button.pixelRect;
  canvas.box(rect, {.fill = button.held ? rgb(0x2C4C85) : rgb(0x14284B, 0.92F),
                    .radius = std::min(rect.width, rect.height) / 6,
                    .border = kWhite.withAlpha(0.3F),
                    .borderWidth = 1});

  // With no limit on the width, lines break only where the text itself does.
  const auto lines = ui::text::breakLines(button.text, kFont, 1, std::numeric_limits<float>::max());
  const float heightAtOne = fonts::lineHeight(kFont, 1) * static_cast<float>(lines.size());
  // Measured at size 1, the text's height divides straight into the button's: 60 pixels for three
  // lines of 1.2 allow 60 / 3.6, about 16.7.
  float size = std::min(button.textPixels, rect.height / heightAtOne);
  for (const std::string& line : lines) size = std::min(size, rect.width * 0.9F / fonts::textWidth(line, kFont, 1));

  float top = rect.center().y - heightAtOne * size / 2;
  for (const std::string& line : lines) {
    canvas.text({rect.center().x - fonts::textWidth(line, kFont, size) / 2, top}, line, kFont, size, kWhite);
    top += fonts::lineHeight(kFont, size);
  }
}

}  // namespace

void drawTexture(const Rect& pixelRect, const TextureRef& texture, const Rect& uv) {
  // Empty textures are dropped here because paint dereferences each one.
  if (texture) pictures.push_back({pixelRect, texture, uv});
}

bool button(const Rect& pixelRect, std::string_view text, float textPixels) {
  if (buttonCount == buttonSlots.size()) buttonSlots.emplace_back();
  Button& shown = buttonSlots[buttonCount++];
  shown.pixelRect = pixelRect;
  shown.text = text;
  shown.textPixels = textPixels;
  // A reused slot still has its last state.
  shown.held = false;

  bool tapped = false;
  for (const input::Touch& touch : input::touches()) {
    // The finger must both start and be on the button, so sliding onto it does nothing, and
    // sliding off before lifting cancels the tap.
    const bool onButton = pixelRect.contains(touch.startPosition) && pixelRect.contains(touch.position);
    // The widgets lie over the overlay, and have the first claim on a finger.
    if (!onButton || touch.phase == input::TouchPhase::Cancelled || ui::widgetAt(touch.position)) continue;
    (touch.phase == input::TouchPhase::Ended ? tapped : shown.held) = true;
  }
  return tapped;
}

std::span<const Button> buttons() {
  return {buttonSlots.data(), buttonCount};
}

void clear() {
  pictures.clear();
  buttonCount = 0;
}

void paint(Canvas& canvas) {
  // The lasting textures go first, then the pictures, then the buttons, so that buttons are never
  // hidden by either.
  for (const OverlayTexture* shown : OverlayTexture::all()) {
    if (shown->running() && shown->texture) canvas.texture(shown->pixelRect, *shown->texture, shown->color);
  }
  for (const Picture& picture : pictures) canvas.texture(picture.pixelRect, *picture.texture, kWhite, picture.uv);
  for (const Button& shown : buttons()) paintButton(canvas, shown);
}

}  // namespace dunmarra::overlay
