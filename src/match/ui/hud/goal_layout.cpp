#include <algorithm>

#include "art/theme/theme.h"
#include "match/ui/graphics/effects.h"
#include "match/ui/hud/goal_hud.h"
#include "platform/ui/screen.h"

namespace dunmarra {
namespace {

using namespace theme;

constexpr float kSlabHeight = 108;

/// A goal hides the gameplay HUD, and with it the pause button that has the key. The key pauses all the same, on the
/// terms of a button's key: while the banner is within reach, so that a dialog or an ad over it keeps the keys, and not
/// in the moment after a tap has opened or closed a screen.
class PauseKey : public Component {
 public:
  explicit PauseKey(ui::Handler pause) : pause_(std::move(pause)) {}

  void onFrame() override {
    if (!input::keyPressed(input::Key::Escape) || !ui::acceptsTaps()) return;
    ui::layOut();
    const auto reach = ui::widgetsWithinReach();
    if (std::ranges::find(reach, object().get<ui::Widget>()) != reach.end()) pause_.call(object());
  }

 private:
  ui::Handler pause_;
};

void addSlab(ui::Widget& parent) {
  BoxStyle lime = rounded(kPanelBox, kSmallRadius);
  lime.fill = rgb(0xD2FF52);
  lime.fillEnd = rgb(0x86CC10);
  lime.border = kWhite.withAlpha(0.5F);
  auto& slab = box(parent, lime, {.width = kFill, .height = kSlabHeight, .flow = ui::Flow::Row});
  slab.layout.padding = {kSpaceL, 0};
  decoration(slab, "sheen", kWhite);
  const ui::Layout stripe{.width = 48, .height = 64};
  ui::add<ui::Sprite>(slab, "title_mark", stripe, kNavy);
  auto& word =
      text(slab, "Goal!", {.font = Font::Title, .size = 92, .color = kNavy, .capitals = true}, {.width = kFill});
  ui::add<ui::Sprite>(slab, "title_mark", stripe, kNavy).object().setEulerAngles({0, 0, 180});
  pulse(word);
  slideIn(slab, {-420, 0});
}

void addScorers(ui::Widget& parent, GoalHud& goal) {
  auto& strip = box(parent, rounded(kPanelBox, kSmallRadius),
                    {.width = kFill, .height = 60, .flow = ui::Flow::Row, .gap = 12, .padding = {kSpaceL, 0}});
  goal.countryNameLabel = text(strip, "", aligned(sized(kTitle, 34), Align::Start), {.width = kFill});
  auto& dial = icon(strip, "ball", 42, kWhite.withAlpha(0.2F));
  goal.ball = icon(dial, "ball", 42, kLime);
  goal.ball->fillWay = Fill::Way::Clockwise;
  goal.ball->setFillAmount(0);
  goal.totalGoalsLabel = text(strip, "", sized(kFigure, 42));
  slideIn(strip, {420, 0}, 0.12F);
}

}  // namespace

ui::Widget& addGoalBanner(ui::Widget& parent, ui::Handler skip, ui::Handler pause) {
  auto& screen = ui::group(parent, {.width = kFill, .height = kFill});
  screen.object().setActive(false);
  auto& goal = screen.object().add<GoalHud>();
  screen.object().add<PauseKey>(std::move(pause));
  box(screen, {.fill = kNight.withAlpha(0), .fillEnd = kNight.withAlpha(0.7F)},
      {.width = kFill, .height = 300, .anchor = Anchor::Bottom});

  auto& banner = ui::row(screen, {.anchor = Anchor::Bottom, .offset = {0, -kSpaceXL}, .gap = kSpaceL});
  goal.countryFlag = showpiece(banner, "", 176);
  slideIn(*goal.countryFlag->object().parent()->get<ui::Widget>(), {0, -160});
  auto& lines = ui::column(banner, {.width = 520, .gap = kSpaceS});
  addSlab(lines);
  addScorers(lines, goal);

  hudButton(screen, {"skip", "Skip", kWhite, 104, Anchor::BottomRight, {-kSpaceXL, -kSpaceXL}},
            {.tap = std::move(skip), .key = input::Key::Space});
  return screen;
}

}  // namespace dunmarra
