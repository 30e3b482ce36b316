/*
 * Builds the scrolling map from the islands' places and the player's progress. The seascape goes
 * in first, then a scroll view with one wide band that holds the scenery of every island and,
 * after it, the level buttons. Levels are numbered as they are added, and `LevelMap` finds a
 * tapped level by that same order. Stars, locks and the newest level are read once, while
 * building.
 */
#include "art/theme/theme.h"
#include "competitions/map/level_map.h"
#include "competitions/map/seascape.h"
#include "competitions/shared/teams.h"
#include "platform/math/random.h"
#include "platform/render/flat/sprites.h"
#include "platform/scene/tween.h"
#include "state/map_progress.h"

namespace dunmarra {
namespace {

using namespace theme;

const Vec2 kLevelSize{84, 76};

// Turns a middle point on the band into an offset from the left edge and from half the height,
// which keeps the band centred on a taller screen. A level at {100, 360} with size {84, 76} gets
// the offset {58, 0}.
ui::Layout placedAt(Vec2 middle, Vec2 size) {
  return {.width = size.x,
          .height = size.y,
          .anchor = Anchor::Left,
          .offset = {middle.x - size.x / 2, middle.y - kMapBandHeight / 2},
          .floating = true};
}

ui::Sprite& addOver(ui::Widget& parent, std::string_view sprite, Vec2 size, Vec2 offset) {
  return ui::add<ui::Sprite>(parent, sprite,
                             ui::Layout{.width = size.x, .height = size.y, .offset = offset, .floating = true});
}

tween::Options backAndForth(float seconds) {
  return {.seconds = seconds, .ease = tween::Ease::InOutSine, .loop = tween::Loop::PingPong};
}

void setInMotion(Object& object, Prop::Motion motion) {
  // No two keep time with each other.
  const float slowness = rng::looks().range(0.8F, 1.25F);
  switch (motion) {
    case Prop::Motion::Spin:
      // A full turn ends where it began, so starting over shows no jump. One turn takes from 11.2
      // to 17.5 seconds.
      return tween::rotateBy(object, {0, 0, -360},
                             {.seconds = 14 * slowness, .ease = tween::Ease::Linear, .loop = tween::Loop::Restart});
    case Prop::Motion::Bob: return tween::rotateBy(object, {0, 0, 4}, backAndForth(1.6F * slowness));
    case Prop::Motion::Float: return tween::moveLocalTo(object, {10, 16, 0}, backAndForth(3.5F * slowness));
    case Prop::Motion::Twinkle: return tween::scaleTo(object, Vec3{0.75F}, backAndForth(0.9F * slowness));
    case Prop::Motion::None: return;
  }
}

void addScenery(ui::Widget& band, const Island& island) {
  for (const Prop& prop : island.props) {
    const Vec2 size = sprites::naturalSize(prop.sprite) * prop.scale;
    auto& picture = ui::add<ui::Sprite>(band, prop.sprite, placedAt(prop.middle, size));
    if (prop.motion != Prop::Motion::None) setInMotion(picture.object(), prop.motion);
  }
  // Added after the props, so that none of this island's scenery covers it.
  auto& ribbon = ui::add<ui::Sprite>(band, "map_ribbon", placedAt(island.namePlace, {330, 60}));
  text(ribbon, island.name, sized(kHeading, 26), {.width = 224, .offset = {0, -5}});
}

/// In an arch over the level.
void addStars(ui::Widget& face, int earned) {
  // The middle star comes last, to lie over the two beside it. They still fill from the left: with
  // 2 earned, stars 0 and 1 are lit and the right one is missing.
  for (const int star : {0, 2, 1}) {
    const auto side = static_cast<float>(star - 1);
    const bool middle = star == 1;
    addOver(face, star < earned ? "star" : "map_star_missing", Vec2(middle ? 36 : 30), {side * 28, middle ? -45 : -36});
  }
}

/// The own crest, which hops over the level that comes next.
void addPin(ui::Widget& face, float height) {
  auto& pin = addOver(face, "map_pin", {72, 92}, {0, -height});
  // A child of the pin, so the crest hops along with it.
  addOver(pin, ownTeam(), Vec2(50), {0, -10});
  tween::moveLocalTo(pin.object(), {0, 10, 0}, backAndForth(0.55F));
}

ui::Widget& addLevel(ui::Widget& band, LevelMap& map, int level, Vec2 place) {
  const int stars = map_progress::stars(level);
  const bool locked = map_progress::isLocked(level);
  const bool newest = level == LevelMap::newestLevel();
  // The halo goes in before the face, to lie behind it.
  if (newest) {
    auto& halo = ui::add<ui::Sprite>(band, "map_halo", placedAt(place + Vec2(0, 4), {140, 116}));
    setInMotion(halo.object(), Prop::Motion::Twinkle);
  }

  const char* look = locked ? "map_level_locked" : stars > 0 ? "map_level_done" : "map_level_next";
  auto& face = ui::add<ui::Sprite>(band, look, placedAt(place, kLevelSize));
  // Only the newest level listens to Enter, so the key never stands for two buttons.
  face.object().add<ui::Button>(ui::ButtonOptions{.tap = HANDLER(map, levelClicked),
                                                  .key = newest ? input::Key::Enter : input::Key::None,
                                                  .name = fmt::format("level{}", level)});
  // One entry for each level, in rising order: `levelClicked` reads the level from the index.
  map.buttons.emplace_back(face.object());

  const Color ink = locked ? rgb(0xD5DEF0) : stars > 0 ? kWhite : rgb(0x16300A);
  text(face, "", tinted(sized(kFigure, 32), ink), {.offset = {0, -6}}).setNumber(level);
  if (locked) addOver(face, "padlock", Vec2(30), {28, 18});
  if (stars > 0) addStars(face, stars);
  // With stars, the pin moves up by 32 to make room for their arch.
  if (newest) addPin(face, stars > 0 ? 104 : 72);
  return face;
}

}  // namespace

LevelMap& addLevelMap(ui::Layer& layer) {
  auto& seascape = ui::add<Seascape>(layer);
  auto& view = ui::add<ui::ScrollView>(layer, ui::Axis::Horizontal, ui::Layout{.width = kFill, .height = kFill});
  // The seascape reads the scroll offset through this whenever it paints, so it must be set before
  // the first frame.
  seascape.map = view;
  auto& map = view.object().add<LevelMap>();

  // The last island's right edge, as each one begins where the one before it ends.
  auto& band = ui::group(view, {.width = islands().back().left + islands().back().width, .height = kFill});
  for (const Island& island : islands()) addScenery(band, island);
  // Runs on from island to island: after a first island with 7 levels, the second begins at level
  // 8.
  int level = 0;
  for (const Island& island : islands()) {
    for (const Vec2 place : island.levels) {
      const ui::Widget& face = addLevel(band, map, ++level, place);
      if (level == LevelMap::newestLevel()) view.scrollTo(face);
    }
  }
  return map;
}

}  // namespace dunmarra
