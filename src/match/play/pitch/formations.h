#pragma once

#include "match/play/actors/player.h"

namespace dunmarra {

inline constexpr int kOutfieldPlayers = 10;

/// One place in a formation. A formation is an object with one such child for each player of a squad, in order.
class PositionMarker : public Component {
 public:
  explicit PositionMarker(Player::TypePlayer type) : type(type) {}

  Player::TypePlayer type;
};

enum class Formation { OpenPlay, KickOff };

/// The scene's own markers while it has them, and otherwise a new set for that half. The caller destroys them.
Object& takeMarkers(Formation formation, Side side, bool secondHalf);

/// The number on the back of the player at that place in a squad.
int shirtNumberAt(int index);

/// The "GroundPositions/" templates.
void registerFormations();

}  // namespace dunmarra
