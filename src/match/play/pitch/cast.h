#pragma once

#include "art/footballer/footballer.h"
#include "match/play/actors/ball.h"
#include "match/play/director/director.h"
#include "match/play/pitch/ground.h"

// The builders of all that moves on a pitch, for the match and for the training. Frame calls come in the order of
// creation, and the last order that a player gets before his own call is the one that he follows. So build the
// director first, then the ball, then the keepers, then the players.
namespace dunmarra {

/// The main camera, where the match camera starts. The caller adds the director to it.
Object& buildMainCamera();
/// With its shadow and the selection marker. Gives the director the ball and the centre spot.
Ball& buildBall(Director& director);
/// How the player at that place in a squad looks.
art::Figure figureOf(Side side, int index);
/// The player at that place in a squad, named "MyPlayer_0" or "Opponent_0" and so on.
Player& buildPlayer(Side side, int index);
/// At home in the goal of that end.
GoalKeeper& buildKeeper(Side side, Towards end);

}  // namespace dunmarra
