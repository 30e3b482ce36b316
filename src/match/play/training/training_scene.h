#pragma once

#include "match/play/director/core_training.h"
#include "match/play/training/player_training_manager.h"
#include "state/names.h"

namespace dunmarra {

/// scenes::kTrainingMatch: five of the user's players, an empty goal and the tutorial.
void buildTrainingScene();

/// The same pitch with no HUD and no tutorial.
CoreTraining& buildTrainingGround();

/// The controls, the manager's messages, the list of steps and the pointers.
void buildTrainingHud(CoreTraining& director, PlayerTrainingManager& tutorial);

}  // namespace dunmarra
