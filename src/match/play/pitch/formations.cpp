#include "match/play/pitch/formations.h"

#include "art/stadium/pitch.h"
#include "platform/scene/scene.h"
#include "state/names.h"

namespace dunmarra {
namespace {

using enum Player::TypePlayer;

/// As a team sees the pitch: x runs from -1 on its left touch line to 1 on its right, and y from -1 on its own goal
/// line to 1 on the other.
struct Place {
  int shirtNumber;
  Player::TypePlayer type;
  Vec2 openPlay;
  Vec2 kickOff;
};

// Nobody strays more than a few units from his place, so in open play each team covers the whole pitch. The balance
// of the game hangs on the two strikers, who stand between the backs and a pass away from a shot. They also take the
// kick-offs. After a change here, measure with `playtest matches`.
const Place kPlaces[kOutfieldPlayers]{
    {9, ATTACKER, {0.19F, 0.6F}, {-0.36F, -0.08F}},  {10, ATTACKER, {-0.35F, 0.46F}, {0.36F, -0.08F}},
    {7, MIDDLER, {0.88F, 0.5F}, {0.72F, -0.1F}},     {11, MIDDLER, {-0.88F, 0.3F}, {-0.72F, -0.1F}},
    {8, MIDDLER, {0.36F, 0.08F}, {0.23F, -0.36F}},   {6, MIDDLER, {-0.2F, -0.12F}, {-0.23F, -0.36F}},
    {2, DEFENDER, {0.84F, -0.36F}, {0.7F, -0.52F}},  {5, DEFENDER, {0.25F, -0.56F}, {0.16F, -0.6F}},
    {4, DEFENDER, {-0.2F, -0.54F}, {-0.16F, -0.6F}}, {3, DEFENDER, {-0.84F, -0.44F}, {-0.7F, -0.5F}},
};

struct MarkerSet {
  Formation formation;
  /// Who uses it in the first half, when the user attacks towards -z.
  Side side;
  std::string_view sceneTag;
  std::string_view templatePath;
};

constexpr MarkerSet kMarkerSets[]{
    {Formation::OpenPlay, Side::User, "InitialPlayersPositions", templates::kSet1PlayerTeamPositions},
    {Formation::OpenPlay, Side::Computer, "InitialOpponentsPositions", templates::kSet1OppnentTeamPositions},
    {Formation::KickOff, Side::User, "KickOffPlayersPositions", templates::kKickOffPlayerTeamPositions},
    {Formation::KickOff, Side::Computer, "KickOffOpponentsPositions", templates::kKickOffOppnentTeamPositions},
};

const MarkerSet& markerSet(Formation formation, Side side) {
  return *std::ranges::find_if(kMarkerSets,
                               [=](const MarkerSet& set) { return set.formation == formation && set.side == side; });
}

void buildMarkers(Object& root, const MarkerSet& set) {
  const float facing = set.side == Side::User ? -1 : 1;
  for (const Place& place : kPlaces) {
    const Vec2 share = facing * (set.formation == Formation::OpenPlay ? place.openPlay : place.kickOff);
    Object& marker = root.addChild();
    marker.setPosition({share.x * pitch::kHalfWidth, 0, share.y * pitch::kHalfLength});
    marker.add<PositionMarker>(place.type);
  }
}

}  // namespace

Object& takeMarkers(Formation formation, Side side, bool secondHalf) {
  if (Object* inScene = scene::findWithTag(markerSet(formation, side).sceneTag)) return *inScene;
  return scene::instantiate(markerSet(formation, secondHalf ? rivalOf(side) : side).templatePath);
}

int shirtNumberAt(int index) {
  return kPlaces[index].shirtNumber;
}

void registerFormations() {
  for (const MarkerSet& set : kMarkerSets) {
    scene::registerTemplate(std::string(set.templatePath), [&set](Object& root) { buildMarkers(root, set); });
  }
}

}  // namespace dunmarra
