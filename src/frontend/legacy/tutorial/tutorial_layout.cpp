/*
 * Lays out the tutorial screen: a coach with a speech bubble, two round pads in the lower corners,
 * and a footer with two buttons. Each pad carries a tap hint and a swipe hint, and its SwipeButton
 * reports both moves to TutorialMenuManager. Everything is built visible; the manager's onCreate
 * hides what has to wait, so all its handles must be filled before that runs.
 */
#include "art/theme/theme.h"
#include "frontend/legacy/tutorial/swipe_button.h"
#include "frontend/legacy/tutorial/tutorial_menu.h"
#include "platform/scene/tween.h"

namespace dunmarra {
namespace {

using namespace theme;

constexpr float kPadSize = 200;
constexpr float kHandSize = 110;

// The two handlers are moved into the button, so a set of options serves one pad.
struct PadOptions {
  std::string name;
  Anchor corner;
  Color color;
  ui::Handler tap;
  ui::Handler swipe;
};

ui::Widget& addPad(ui::Widget& parent, PadOptions options) {
  const BoxStyle disc{.fill = mix(kNavyLight, options.color, 0.35F),
                      .fillEnd = kNavy,
                      .radius = kPadSize / 2,
                      .border = options.color,
                      .borderWidth = 6,
                      .shadow = options.color.withAlpha(0.5F),
                      .shadowBlur = 30};
  // Moves the pad in from its corner: to the right for BottomLeft, to the left for any other
  // anchor, and up in both cases.
  const Vec2 inset{options.corner == Anchor::BottomLeft ? kSpaceXL : -kSpaceXL, -kSpaceXL};
  auto& pad = box(parent, disc, {.width = kPadSize, .height = kPadSize, .anchor = options.corner, .offset = inset});
  pad.object().add<SwipeButton>(ui::ButtonOptions{.tap = std::move(options.tap), .name = std::move(options.name)},
                                std::move(options.swipe));
  icon(pad, "strength", kPadSize / 2);
  popIn(pad);
  return pad;
}

ui::Sprite& addHand(ui::Widget& parent) {
  return decoration(parent, "hand", kWhite, {.width = kHandSize, .height = kHandSize, .offset = {40, 60}});
}

Object& addTapHint(ui::Widget& pad) {
  auto& hand = addHand(pad);
  pulse(hand);
  return hand.object();
}

Object& addSwipeHint(ui::Widget& pad) {
  // A group of its own lets the manager show or hide the arrows and the hand through one handle.
  auto& hint = ui::group(pad, kOverParent);
  for (int arrow = 0; arrow < 3; ++arrow) {
    const auto step = static_cast<float>(arrow);
    // The arrows fade as they rise: opacity 1, 0.7 and 0.4 at offsets -130, -166 and -202.
    auto& chevron = icon(hint, "next", 72, kWhite.withAlpha(1 - step * 0.3F));
    chevron.layout.offset.y = -130 - step * 36;
    chevron.object().setLocalRotation(fromEuler({0, 0, 90}));
  }
  // The tween moves in local space, where y points up, while a negative layout offset also means
  // up. Restarting, instead of swinging back, keeps the hand showing an upward move only.
  tween::moveLocalTo(addHand(hint).object(), {0, 190, 0},
                     {.seconds = 1.1F, .ease = tween::Ease::InOutSine, .loop = tween::Loop::Restart});
  return hint.object();
}

}  // namespace

void buildTutorialMenu(Object& root) {
  auto& menu = root.add<TutorialMenuManager>();
  const Page screen = page(root, {.title = "Tutorial"});

  const Manager coach = manager(screen.layer, "Welcome! Let's go through the moves, one at a time.", 400, 440);
  coach.row.layout.offset.y = -30;
  // TutorialMenuManager::show restarts this typewriter for each new instruction, so the label
  // cannot do without it.
  coach.speech.object().add<ui::Typewriter>();
  menu.instructionLabel = coach.speech;

  // The left pad takes the jab as its tap and the left upper cut as its swipe; the right pad pairs
  // the cross and the right upper cut in the same way.
  auto& left = addPad(screen.layer, {"leftActionButton", Anchor::BottomLeft, kSky, HANDLER(menu, jabPerformed),
                                     HANDLER(menu, upperCutLeftPerformed)});
  menu.leftActionButton = left.object();
  menu.leftJabButton = addTapHint(left);
  menu.upperCutLeftWidget = addSwipeHint(left);

  auto& right = addPad(screen.layer, {"rightActionButton", Anchor::BottomRight, kRed, HANDLER(menu, crossPerformed),
                                      HANDLER(menu, upperCutRightPerformed)});
  menu.rightActionButton = right.object();
  menu.crossButton = addTapHint(right);
  menu.upperCutRightWidget = addSwipeHint(right);

  screen.footer.layout.justify = Align::Center;
  secondaryButton(screen.footer, "Settings", HANDLER(menu, settingButtonCliced), {.icon = "settings"});
  // Stays hidden until the manager reaches the practice message.
  menu.closeButton = mainButton(screen.footer, "Done", HANDLER(menu, closeButtonCliced), {.icon = "check"}).object;
}

}  // namespace dunmarra
