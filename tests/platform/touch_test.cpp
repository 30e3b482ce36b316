/*
 * Feeds made-up fingers, keys, wheel turns and controller moves to the interface and checks which
 * widget reacts, and how. Raw events from the feed wait until test::tick() hands them on, while
 * tapAt, drag and pressKey need no tick from the caller. Buttons report to a Probe, whose letters
 * are compared as one string, so order and repeats count as much as presence. The last test checks
 * the pacer by itself, without any input.
 */
#include <gmock/gmock.h>

#include "platform/engine.h"
#include "platform/input/feed.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen.h"
#include "platform/window/pacer.h"
#include "playtest/driver.h"
#include "playtest/view.h"
#include "support/allocations.h"
#include "support/harness.h"

namespace dunmarra::ui {
namespace {

using input::Key;
using playtest::drag;
using playtest::pressKey;
using playtest::tapAt;
using namespace input::feed;

const Vec2 kMiddle{640, 360};
const Vec2 kLeft{50, 360};

/// Writes down what happens to its button: d for down, u for up, t for a tap.
struct Probe : Component {
  void down() { heard += 'd'; }
  void up() { heard += 'u'; }
  void tap() {
    heard += 't';
    if (action) action();
  }
  std::string take() { return std::exchange(heard, {}); }

  std::string heard;
  std::function<void()> action;
};

Layer& newLayer(LayerOptions options = {}) {
  return scene::createObject("Screen").add<Layer>(options);
}

// The probe lives on an object of its own, not under the parent, so it can still write down the
// release when the layer is switched off in the middle of a press.
Probe& addButton(Widget& parent, Anchor anchor = Anchor::Center, Key key = Key::None) {
  auto& probe = scene::createObject("Probe").add<Probe>();
  group(parent, {.width = 100, .height = 100, .anchor = anchor})
      .object()
      .add<Button>(ButtonOptions{HANDLER(probe, tap), HANDLER(probe, down), HANDLER(probe, up), key});
  return probe;
}

TEST(Button, TapsOnlyWhenTheFingerLiftsOnItWhileItIsWithinReach) {
  auto& layer = newLayer();
  auto& probe = addButton(layer);
  auto& button = *layer.object().getInTree<Button>();
  const auto pressThen = [&](const std::function<void()>& meanwhile) {
    fingerDown(1, kMiddle);
    test::tick();
    meanwhile();
    fingerUp(1);
    test::tick(2);
    return probe.take();
  };

  EXPECT_EQ(pressThen([] {}), "dut");
  // The button ends at x = 690 and the finger lifts at 700, which still counts as a tap. In the
  // next case it lifts 540 away from the other edge, which does not.
  EXPECT_EQ(pressThen([] { fingerMove(1, kMiddle + Vec2{60, 0}); }), "dut") << "a thumb rolls a little";
  EXPECT_EQ(pressThen([] { fingerMove(1, kLeft); }), "du");
  EXPECT_EQ(pressThen([&] { button.setAvailable(false); }), "du");
  // The case before left the button unavailable, so this press begins on a dead button. Making it
  // available halfway must not hand it a finger that is already down.
  EXPECT_EQ(pressThen([&] { button.setAvailable(true); }), "");
  EXPECT_EQ(pressThen([&] { layer.object().setActive(false); }), "du");
  layer.object().setActive(true);
  // This case has to come last, because the modal layer stays and would shield the button from
  // further presses.
  EXPECT_EQ(pressThen([] { newLayer({.modal = true}); }), "du");
}

TEST(Button, TheTopmostGetsFingersAndKeysAndAModalLayerShieldsTheRest) {
  auto& header = addButton(newLayer({.depth = Depth::Header}), Anchor::Center, Key::Escape);
  auto& oldPage = addButton(newLayer(), Anchor::Left, Key::Enter);
  auto& newPage = addButton(newLayer(), Anchor::Left, Key::Enter);
  auto& underHeader = addButton(newLayer(), Anchor::Center, Key::Escape);
  const auto tryEverything = [&] {
    tapAt(kMiddle);
    tapAt(kLeft);
    pressKey(Key::Escape);
    pressKey(Key::Enter);
    return header.take() + "|" + newPage.take() + "|" + oldPage.take() + underHeader.take();
  };
  // Each winner hears two taps, one from the finger and one from its key. The last field joins the
  // two buttons that must stay silent.
  EXPECT_EQ(tryEverything(), "dutdut|dutdut|");
  newLayer({.depth = Depth::Page, .modal = true});
  EXPECT_EQ(tryEverything(), "dutdut||");
  newLayer({.depth = Depth::Dialog, .modal = true});
  EXPECT_EQ(tryEverything(), "||");
}

TEST(Button, ADoubleTapOrTwoFingersChangeTheScreenOnce) {
  scene::registerScene("Next", [] {});
  int changes = 0;
  const std::function<void(Layer&)> ways[] = {[](Layer&) { newLayer(); }, [](Layer& own) { own.object().destroy(); },
                                              [](Layer&) { scene::loadAsync("Next"); }};
  for (const auto& way : ways) {
    // This button lies under the layer, so a late tap that falls through once the layer is gone
    // would count as a second change.
    addButton(newLayer()).action = [&] { ++changes; };
    auto& layer = newLayer();
    for (const Anchor anchor : {Anchor::Center, Anchor::Left}) {
      addButton(layer, anchor).action = [&] {
        ++changes;
        way(layer);
      };
    }
    fingerDown(1, kMiddle);
    fingerDown(2, kLeft);
    fingerUp(1);
    fingerUp(2);
    tapAt(kMiddle);
    test::tick(8);
    tapAt(kMiddle);
    test::wait(1);
    EXPECT_EQ(std::exchange(changes, 0), 1);
  }
}

TEST(Button, QuickTapsThatChangeNoScreenAllCount) {
  auto& probe = addButton(newLayer());
  for (int i = 0; i < 3; ++i) {
    fingerDown(1, kMiddle);
    fingerUp(1);
  }
  test::tick(6);
  EXPECT_EQ(probe.take(), "dutdutdut");
}

TEST(Hud, StickButtonAndKeysWorkAtOnceAndAPauseLetsGoOfAll) {
  auto& layer = newLayer();
  auto& stick = add<VirtualStick>(layer, Layout{.width = 400, .height = 400, .anchor = Anchor::Left}, 50.0F);
  stick.base = group(stick, {.width = 100, .height = 100});
  auto& kick = addButton(layer, Anchor::Center, Key::X);

  fingerDown(1, kLeft);
  fingerDown(2, kMiddle);
  keyDown(Key::X);
  keyDown(Key::Down);
  // The finger travels (300, -400), 500 long, which is cut to length 1 and flipped in y to (0.6,
  // 0.8). From the middle of the stick's area, at x = 200, it would be (150, -400), another
  // direction, so the result shows where the base is.
  fingerMove(1, kLeft + Vec2{300, -400});
  fingerUp(2);
  test::tick(2);
  EXPECT_LT(glm::distance(input::axes(), Vec2{0.6F, 0.8F}), 0.001F) << "the base came to the finger";
  EXPECT_EQ(kick.take(), "d") << "the key still holds it";

  fingerUp(1);
  // The Down key is still held. It gave way to the finger's stick before, and now it wins over the
  // controller.
  controllerStick({1, 0});
  test::tick();
  EXPECT_EQ(input::axes(), Vec2(0, -1));

  fingerDown(1, {240, 360});
  test::tick();
  // Suspending releases everything at once, without a tick: the button gets its u but no t, and
  // the axes drop to zero although the Down key was not lifted.
  engine::suspend();
  EXPECT_EQ(kick.take(), "u");
  EXPECT_EQ(input::axes(), Vec2{0});
  engine::resume();
  keyUp(Key::X);
  test::tick();
  EXPECT_EQ(input::touches().front().phase, input::TouchPhase::Cancelled);
  EXPECT_EQ(kick.take(), "");
}

TEST(Hud, ASteadyTickAllocatesNothingEvenUnderAMovingFinger) {
  auto& layer = newLayer();
  add<VirtualStick>(layer, Layout{.width = 400, .height = 400, .anchor = Anchor::Left}, 50.0F);
  auto& minute = add<Label>(layer, "", TextStyle{});
  addButton(layer, Anchor::Right, Key::X);
  fingerDown(1, kLeft);
  const auto play = [&](int ticks) {
    for (int tick = 0; tick < ticks; ++tick) {
      fingerMove(1, kLeft + Vec2(tick % 40, 0));
      tick % 40 < 20 ? keyDown(Key::X) : keyUp(Key::X);
      minute.setNumber(tick / 10);
      test::tick();
    }
  };
  // Finger and key repeat every 40 ticks, so this call goes through one full cycle before the
  // counting starts. The counted 120 ticks take the label from 0 to 11, so it also reaches two
  // digits for the first time.
  play(40);
  const int64_t before = test::allocationCount();
  play(120);
  EXPECT_EQ(test::allocationCount(), before);
}

// The match clock changes several times a second, and every frame is drawn.
TEST(Hud, IsPaintedWithoutAllocatingWhileItsTextsChange) {
  auto& layer = newLayer();
  auto& clock = add<Label>(layer, "", TextStyle{}, Layout{.anchor = Anchor::Top});
  auto& caption = add<Label>(layer, "", TextStyle{.wrap = true}, Layout{.width = 160, .height = 90});
  const auto play = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      clock.setNumber(frame % 100);
      caption.setText(frame % 2 == 0 ? "The second half is under way" : "The first half is over now");
      test::tick();
      playtest::drawPicture();
    }
  };
  play(100);
  const int64_t before = test::allocationCount();
  play(100);
  EXPECT_EQ(test::allocationCount(), before);
}

struct List {
  // Twenty rows of 100 make 2000 of content in a view 300 high, so the offset runs from 0 to 1700.
  // The view covers y from 210 to 510, which puts kMiddle 150 below its top: at offset 0 that is
  // row 1.
  List() : view(add<ScrollView>(newLayer(), Axis::Vertical, Layout{.width = 200, .height = 300})) {
    auto& content = column(view);
    for (int i = 0; i < 20; ++i) rows.push_back(&addButton(content));
  }

  ScrollView& view;
  std::vector<Probe*> rows;
};

TEST(ScrollView, ADragIsNoTapAndAFlickCoastsUntilAFingerStopsIt) {
  const List list;
  tapAt(kMiddle + Vec2{0, 200});
  EXPECT_EQ(list.rows[3]->take(), "") << "it is clipped away";

  drag(kMiddle, kMiddle - Vec2{0, 200});
  EXPECT_EQ(list.rows[1]->take(), "du");
  test::tick(5);
  EXPECT_GT(list.view.offset(), 230);

  tapAt(kMiddle);
  const float stoppedAt = list.view.offset();
  test::wait(1);
  EXPECT_EQ(list.view.offset(), stoppedAt);
  for (Probe* row : list.rows) EXPECT_EQ(row->take(), "");

  tapAt(kMiddle);
  // At an offset of 260, for example, the finger is 410 into the content, which is row 4.
  EXPECT_EQ(list.rows[static_cast<size_t>(stoppedAt + 150) / 100]->take(), "dut");
}

TEST(ScrollView, TheWheelAndScrollToStayWithinTheContent) {
  const List list;
  const auto offsetAfterWheel = [&](float notches) {
    wheel(notches, kMiddle);
    test::tick();
    return list.view.offset();
  };
  EXPECT_NEAR(offsetAfterWheel(-100), 1700, 0.05F);
  EXPECT_EQ(offsetAfterWheel(100), 0);

  const auto& rows = list.view.object().children().front()->children();
  // A row is centred where that is possible: row 10 has its middle at 1050, and less half the
  // view, 150, that gives 900. Row 19 would give 1800 and row 0 -100, so both are held to the
  // ends.
  for (const auto& [row, offset] : {std::pair{10, 900}, {19, 1700}, {0, 0}}) {
    list.view.scrollTo(*rows[row]->get<Widget>());
    layOut();
    EXPECT_NEAR(list.view.offset(), offset, 0.05F);
  }
}

TEST(TextInput, TakesTheKeysWhileFocusedAndKeepsToItsLimits) {
  auto& layer = newLayer();
  const Layout field{.width = 200, .height = 64};
  auto& name = add<TextInput>(layer, TextInput::Options{.maxLetters = 4}, TextStyle{}, field);
  auto& age = add<TextInput>(layer, TextInput::Options{.digitsOnly = true}, TextStyle{}, field);
  age.layout.anchor = Anchor::Left;
  auto& ok = addButton(layer, Anchor::Right, Key::Enter);

  input::feed::text("lost");
  tapAt(kMiddle);
  // The newline and the emoji are dropped and take up no place, so four letters fit and the last
  // one does not. Backspace then removes the fourth.
  input::feed::text("Ж\n\U0001F600оëяя");
  pressKey(Key::Backspace);
  EXPECT_EQ(name.text(), "Жоë");

  tapAt(kLeft);
  input::feed::text("2x1");
  pressKey(Key::Enter);
  EXPECT_EQ(name.text() + age.text(), "Жоë21");
  EXPECT_EQ(ok.take(), "") << "the first Enter only ends the editing";
  pressKey(Key::Enter);
  EXPECT_EQ(ok.take(), "dut");

  tapAt(kLeft);
  auto& close = addButton(newLayer({.modal = true}), Anchor::Right, Key::Escape);
  input::feed::text("9");
  pressKey(Key::Escape);
  EXPECT_EQ(age.text() + close.take(), "21dut") << "a dialog takes the keys from a field under it";
}

TEST(Slider, FollowsAFingerOnlyIfSomeoneListens) {
  auto& slider = add<Slider>(newLayer(), BoxStyle{}, BoxStyle{}, Layout{.width = 200, .height = 64});
  tapAt(kMiddle);
  EXPECT_EQ(slider.value(), 0);

  auto& probe = slider.object().add<Probe>();
  slider.onChange = HANDLER(probe, tap);
  // The slider spans x from 540 to 740, so this is (690 - 540) / 200 = 0.75.
  tapAt(kMiddle + Vec2{50, 0});
  EXPECT_EQ(slider.value(), 0.75F);
  EXPECT_EQ(probe.take(), "t");
  drag(kMiddle, kLeft);
  EXPECT_EQ(slider.value(), 0);
}

TEST(Pointer, PressesAColliderUnlessAWidgetIsInTheWay) {
  struct Target : Component {
    void onPointerPress() override { ++presses; }
    int presses = 0;
  };
  scene::createObject("Camera").add<Camera>();
  Object& crate = scene::createObject("Crate");
  crate.setPosition({0, 0, 10});
  crate.add<SphereCollider>(1.0F);
  const auto& target = crate.add<Target>();
  test::tick();

  tapAt(kLeft);
  tapAt(kMiddle);
  EXPECT_EQ(target.presses, 1);
  addButton(newLayer());
  tapAt(kMiddle);
  EXPECT_EQ(target.presses, 1);
}

TEST(Pacer, KeepsSixtyTicksASecondOnAnyDisplay) {
  for (const int rate : {5, 24, 60, 144}) {
    Pacer pacer;
    int ticks = 0;
    for (int frame = 0; frame < 10 * rate; ++frame) {
      // Frames are by turns 15 % too long and too short but average 1 / rate, so ten seconds still
      // make 600 ticks. At 5 a second a long frame is 0.23 s, or 13.8 ticks, while at 144 many
      // frames get none.
      const int now = pacer.ticksFor((frame % 2 == 0 ? 1.15 : 0.85) / rate);
      ticks += now;
      EXPECT_TRUE(rate != 60 || now == 1) << "an uneven 60 Hz display must not stutter";
    }
    EXPECT_NEAR(ticks, 600, 1) << rate;
  }
  EXPECT_EQ(Pacer().ticksFor(30), Pacer::kMostTicks);
}

}  // namespace
}  // namespace dunmarra::ui
