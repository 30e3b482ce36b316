/*
 * Puts the map's page together: the scrolling map, and over it a bar with the way back, the
 * progress, the video button and the world cup. `BridgeMapListener` sits on the root and gets the
 * taps, among them the map's `levelReached`. The texts that depend on progress are either written
 * here or left empty for a component to fill.
 */
#include "ads/rewards/watch_video.h"
#include "art/theme/theme.h"
#include "competitions/map/level_map.h"
#include "competitions/map/map_menu.h"
#include "platform/scene/scene.h"
#include "state/map_progress.h"

namespace dunmarra {
namespace {

using namespace theme;

// Counts just the levels on the map, the same ones that make up the total shown after the slash.
int starsEarned() {
  int total = 0;
  for (int level = 1; level <= LevelMap::levelCount(); ++level) total += map_progress::stars(level);
  return total;
}

void addProgress(ui::Widget& bar) {
  auto& chip = box(bar, rounded(kPanelBox, 16),
                   {.height = kTouchSize, .flow = ui::Flow::Row, .gap = kSpaceS, .padding = {kSpaceM + kSpaceXS, 0}});
  text(chip, "Level", kHeading);
  // `CurrentLevelManager` writes into the label on its own object, so the label has to be there
  // first.
  text(chip, "", tinted(sized(kFigure, 34), kLime)).object().add<CurrentLevelManager>();
  ui::group(chip, {.width = kSpaceS});
  icon(chip, "star", 34);
  text(chip, "", tinted(sized(kFigure, 28), kGold))
      .setText(fmt::format("{}/{}", starsEarned(), LevelMap::levelCount() * map_progress::kMostStars));
}

void addWorldCupButton(ui::Widget& bar, BridgeMapListener& menu) {
  auto& face = box(bar, hueBox(Hue::Purple),
                   {.height = 80, .flow = ui::Flow::Row, .gap = kSpaceXS, .padding = {kSpaceXS, 0, kSpaceL, 0}});
  face.object().add<ui::Button>(ui::ButtonOptions{.tap = HANDLER(menu, worldCupButtonClicked)});
  auto& cup = ui::add<ui::Sprite>(face, "tile_world_cup", ui::Layout{.width = 100, .height = 75});
  // The menu's `onStart` uses this handle and `wclabel`, so both must be set while the page is
  // built.
  menu.worldCupLock =
      ui::add<ui::Sprite>(cup, "padlock",
                          ui::Layout{.width = 36, .height = 36, .anchor = Anchor::BottomRight, .offset = {-6, -4}})
          .object();

  auto& lines = ui::column(face, {.align = Align::Start});
  text(lines, "World cup", kHeading);
  menu.wclabel = text(lines, "", tinted(kCaption, rgb(0xFFE27A)));
}

void buildMap(Object& root) {
  auto& menu = root.add<BridgeMapListener>();
  auto& layer = root.addChild("Page").add<ui::Layer>();
  addLevelMap(layer).levelReached.connect(sigc::mem_fun(menu, &BridgeMapListener::OnLevelReached));

  auto& bar = ui::row(
      layer,
      {.width = kFill, .anchor = Anchor::Top, .gap = kSpaceM, .padding = {kSpaceL, kSpaceM}, .align = Align::Start});
  iconButton(bar, "back", HANDLER(menu, Back), {.key = input::Key::Escape});
  addProgress(bar);
  ui::spacer(bar);
  // No tap handler is given here; the button is left to the `WatchVideo` on its object.
  iconButton(bar, "video", {}, {.name = "WatchVideo"}).object.add<WatchVideo>();
  addWorldCupButton(bar, menu);
}

}  // namespace

void buildMapScene() {
  scene::build("Map", buildMap);
}

}  // namespace dunmarra
