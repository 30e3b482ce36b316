#pragma once

#include <optional>

#include "match/play/actors/goal_keeper.h"

namespace dunmarra {

/// On a trigger that is a child of a keeper: makes him dive at a fast, free ball that enters it.
class GoalKeeperJumper : public Component {
 public:
  void onTriggerEnter(Collider& other) override;
};

/// The dive for a ball that will pass that point of the keeper's own space. None for a ball straight at him.
std::optional<GoalKeeper::GoalKeeper_State> diveTowards(Vec3 localPoint);

}  // namespace dunmarra
