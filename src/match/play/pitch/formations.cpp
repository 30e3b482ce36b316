#include "match/play/pitch/formations.h"

#include "art/stadium/pitch.h"
#include "platform/scene/scene.h"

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

// Nobody strays more than a few units from his place, so in open play each team covers the whole pitch. The first two
// take the kick-offs.
const Place kPlaces[kOutfieldPlayers]{
    {9, ATTACKER, {-0.12F, 0.55F}, {-0.15F, -0.2F}}, {10, ATTACKER, {0.12F, 0.2F}, {0.15F, -0.2F}},
    {7, ATTACKER, {0.6F, 0.48F}, {0.58F, -0.08F}},   {11, ATTACKER, {-0.62F, 0.36F}, {-0.58F, -0.08F}},
    {8, MIDDLER, {0.45F, -0.05F}, {0.3F, -0.34F}},   {6, MIDDLER, {-0.3F, -0.12F}, {-0.3F, -0.34F}},
    {2, DEFENDER, {0.7F, -0.48F}, {0.66F, -0.52F}},  {5, DEFENDER, {0.26F, -0.6F}, {0.22F, -0.6F}},
    {4, DEFENDER, {-0.26F, -0.6F}, {-0.22F, -0.6F}}, {3, DEFENDER, {-0.72F, -0.36F}, {-0.66F, -0.52F}},
};

struct MarkerSet {
  Formation formation;
  /// Who uses it in the first half, when the user attacks towards -z.
  Side side;
  std::string_view sceneTag;
  std::string_view templatePath;
};

constexpr MarkerSet kMarkerSets[]{
    {Formation::OpenPlay, Side::User, "InitialPlayersPositions", "GroundPositions/Set1PlayerTeamPositions"},
    {Formation::OpenPlay, Side::Computer, "InitialOpponentsPositions", "GroundPositions/Set1OppnentTeamPositions"},
    {Formation::KickOff, Side::User, "KickOffPlayersPositions", "GroundPositions/KickOffPlayerTeamPositions"},
    {Formation::KickOff, Side::Computer, "KickOffOpponentsPositions", "GroundPositions/KickOffOppnentTeamPositions"},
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
