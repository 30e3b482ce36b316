/*
 * Lays out the formation screen: a pitch with markers beside a card that picks the formation and
 * starts the match. Seven markers have fixed places; the other four are handed to the menu
 * component, which moves them whenever the formation changes. The component is added first because
 * the buttons' handlers refer to it, and its marker and label handles have to be filled before its
 * onStart uses them.
 */
#include "art/footballer/kits.h"
#include "art/theme/theme.h"
#include "frontend/legacy/match_setup/formation_menu.h"
#include "frontend/widgets/pitch_board.h"
#include "frontend/widgets/readouts.h"
#include "state/game_constants.h"

namespace dunmarra {
namespace {

using namespace theme;
using Menu = PlayerConfigurationManager;

// The markers' places are in a small space of their own, y upwards, which is enlarged onto the pitch.
constexpr float kEnlargement = 2.05F;
// The point of the markers' space that falls on the origin of the team's group.
const Vec2 kMiddle{286, -134};
// In the markers' own space, so the enlargement makes it 36 * 2.05 = 73.8 on the pitch.
constexpr float kMarkerSize = 36;

const Vec2 kKeeperPlace{286, -248};
/// Three defenders and three attackers stand where they do in every formation.
const std::array<Vec2, 6> kFixedPlaces{{{165, -188}, {278, -200}, {415, -188}, {142, -62}, {304, -26}, {424, -56}}};

ui::Widget& addMarker(ui::Widget& team, Vec2 place) {
  auto& marker = ui::group(team, {.width = kMarkerSize, .height = kMarkerSize});
  marker.object().setLocalPosition(Vec3(place, 0));
  decoration(marker, "glow", kNight.withAlpha(0.7F), {.width = kMarkerSize * 1.4F, .height = kMarkerSize * 1.4F});
  return marker;
}

Object& addPlayer(ui::Widget& team, Vec2 place) {
  auto& marker = addMarker(team, place);
  ui::add<ui::Picture>(marker, art::shirtPicture(GameConstants::loadPlayerShirt()), kOverParent);
  return marker.object();
}

void addTeam(ui::Widget& pitch, Menu& menu) {
  auto& team = ui::group(pitch, {.width = 0, .height = 0});
  team.object().setLocalScale(Vec3{kEnlargement});
  // The shift is enlarged too, so a place p lands at (p - kMiddle) * kEnlargement. The keeper at
  // {286, -248} is 114 below the middle and lands at {0, -233.7}.
  team.object().setLocalPosition(Vec3(-kMiddle * kEnlargement, 0));
  icon(addMarker(team, kKeeperPlace), "shirt", kMarkerSize * 0.9F, kGold);
  for (const Vec2 place : kFixedPlaces) addPlayer(team, place);
  // The loop variable is a reference, so each new marker is stored in the menu. They all start in
  // the middle and spread out when the menu's onStart applies the first formation.
  for (Handle<Object>& marker : menu.movingPlayer) marker = addPlayer(team, kMiddle);
}

void addChoice(ui::Widget& parent, Menu& menu) {
  auto& column = ui::column(parent, {.width = 420, .height = 600, .gap = kSpaceM});
  auto& card = panel(column, {.width = kFill, .height = kFill, .justify = Align::Center});
  showpiece(card, ownCrest(), 200);
  text(card, "Choose your formation", kCaption, {.width = kFill, .padding = {0, kSpaceXL, 0, 0}});
  const Picker formations = picker(card, HANDLER(menu, downButton), HANDLER(menu, upButton), kFill);
  menu.state = text(formations.content, "", tinted(kHero, kLime));
  mainButton(column, "Start match", HANDLER(menu, startMatchButtonClicked), {.icon = "play", .width = kFill});
}

}  // namespace

void buildFormationMenu(Object& root) {
  auto& menu = root.add<Menu>();
  const Page screen = page(root, {.title = "Formation", .back = HANDLER(menu, backButtonClicked)});
  addTeam(halfPitchBoard(screen.body, {.width = kFill, .height = 600, .maxWidth = 860}), menu);
  addChoice(screen.body, menu);
}

}  // namespace dunmarra
