/*
 * Builds theme pages, buttons and dialogs and drives them with keys and changes of screen size,
 * and paints the sprites one by one. A listener records which handlers ran, so a test can tell
 * both what a key did and what it left alone. Two tests run with the time scale at 0, as the
 * interface must keep working while the game is paused.
 */
#include "art/theme/theme.h"

#include <gtest/gtest.h>

#include "art/catalog.h"
#include "platform/input/feed.h"
#include "platform/render/display.h"
#include "platform/render/flat/sprites.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"
#include "platform/ui/screen.h"
#include "state/controller_script.h"
#include "support/harness.h"

namespace dunmarra {
namespace {

struct Listener : Component {
  void back() { heard += "back "; }
  void play() { heard += "play "; }
  void close() { heard += "close "; }

  std::string heard;
};

void press(input::Key key) {
  input::feed::keyDown(key);
  input::feed::keyUp(key);
  test::wait(0.5F);
}

// The outer rectangle is grown by half a pixel on each side, so rounding does not count as
// sticking out.
bool encloses(const Rect& outer, const Rect& inner) {
  const Rect roomy = outer.inset(-0.5F);
  return roomy.contains(inner.origin()) && roomy.contains({inner.right(), inner.bottom()});
}

TEST(Theme, ADialogOpensWhileTheGameIsPausedAndTakesTheKeysFromItsPage) {
  Object& root = scene::createObject("Screen");
  auto& listener = root.add<Listener>();
  const auto page = theme::page(root, {.title = "Store", .back = HANDLER(listener, back)});
  theme::mainButton(page.footer, "Play", HANDLER(listener, play));
  clock::setTimeScale(0);
  const auto dialog = theme::dialog(root, {.title = "Alert", .close = HANDLER(listener, close)});
  test::wait(0.5F);
  // The dialog must have reached its full size although the time scale is 0.
  EXPECT_EQ(dialog.box.object().localScale(), Vec3{1});

  press(input::Key::Enter);
  press(input::Key::Escape);
  // Two keys leave a single entry, and neither the page's play nor its back is among them.
  EXPECT_EQ(listener.heard, "close ");

  // The listener only records, so the dialog is still there after its close and is hidden by hand.
  dialog.layer.object().setActive(false);
  press(input::Key::Enter);
  press(input::Key::Escape);
  EXPECT_EQ(listener.heard, "close play back ");
}

TEST(Theme, LongTranslationsStayInTheirPlacesOnEveryShapeOfScreen) {
  Object& root = scene::createObject("Screen");
  auto& listener = root.add<Listener>();
  const auto page = theme::page(root, {.title = "Настройка игрока и команды", .back = HANDLER(listener, back)});
  const auto narrow = theme::secondaryButton(page.body, "Mannschaftsaufstellung", {}, {.icon = "team", .width = 260});
  const auto main = theme::mainButton(page.footer, "Продолжить чемпионат мира", {});

  for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2520, 1080}}) {
    SCOPED_TRACE(width);
    display::setSize(width, height);
    test::wait(0.5F);
    ui::layOut();
    const float scale = ui::pixelScale();
    // Theme sizes are in layout units and screen rectangles in pixels, hence the scale.
    const Vec2 corner = display::size() - theme::kSpaceL * scale;
    EXPECT_LE(page.title.screenRect().right(), corner.x - theme::kHeaderWidth * scale + 0.5F);
    EXPECT_NEAR(main.face.screenRect().right(), corner.x, 0.5F);
    EXPECT_NEAR(main.face.screenRect().bottom(), corner.y, 0.5F);
    EXPECT_TRUE(encloses(main.face.screenRect(), main.label.screenRect()));
    EXPECT_TRUE(encloses(narrow.face.screenRect(), narrow.label.screenRect()));
  }
}

TEST(Theme, TheCoinBurstTakesNoTapsAndRemovesItselfEvenWhilePaused) {
  clock::setTimeScale(0);
  const Handle<Object> burst = scene::instantiate(templates::kCashExplode);
  test::wait(0.2F);
  // Stops here if the burst is already gone, as the tap check below would then prove nothing.
  ASSERT_TRUE(burst);
  EXPECT_EQ(ui::widgetAt(display::size() / 2.0F), nullptr);
  test::wait(2);
  EXPECT_FALSE(burst);
}

TEST(Sprites, EveryOneDrawsSomethingAndEveryTeamHasACrest) {
  constexpr int kSize = 32;
  for (const std::string& name : sprites::names()) {
    const Image image = sprites::paint(name, kSize, kSize);
    int inked = 0;
    for (int i = 0; i < kSize * kSize; ++i) inked += image.pixel(i % kSize, i / kSize).a > 0;
    // More than 32 of the 1024 pixels must have some opacity.
    EXPECT_GT(inked, kSize) << name;
  }
  for (const auto& code : kTeamCodes) EXPECT_TRUE(sprites::exists(code)) << code;
}

}  // namespace
}  // namespace dunmarra
