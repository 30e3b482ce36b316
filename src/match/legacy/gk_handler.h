#pragma once

#include "match/play/actors/goal_keeper.h"
#include "platform/input/input.h"

namespace dunmarra {

/// A bench for the keeper's animator on the same object: key A makes him throw, and key S kick.
class GKHandler : public Component {
 public:
  void onFrame() override {
    constexpr float kMoveOver = 0.9F;
    Animator& animator = *object().get<Animator>();
    if (animator.state().normalizedTime > kMoveOver) {
      // The idle state is long past this when a move is asked for, so the keys come last.
      animator.setBool(keeper_move::kThrow, false);
      animator.setBool(keeper_move::kKick, false);
    }
    if (input::keyReleased(input::Key::A)) {
      log::debug("throw");
      animator.setBool(keeper_move::kThrow, true);
    }
    if (input::keyReleased(input::Key::S)) animator.setBool(keeper_move::kKick, true);
  }
};

}  // namespace dunmarra
