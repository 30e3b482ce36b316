#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "match/play/director/core_game.h"

namespace dunmarra::playtest {

/// Watches a match tick by tick: counts what the game itself does not, and notices when it is stuck.
class Observer {
 public:
  explicit Observer(CoreGame& game) : game_(game) {}

  /// After every tick.
  void look();

  int goalKicks = 0;
  int throwIns = 0;
  /// Shots whose next touch was a keeper's, and that did not go in off him.
  int saves = 0;
  /// Over every tick's positions.
  uint64_t hash = 0xCBF29CE484222325;
  /// What went wrong, and when.
  std::vector<std::string> stalls;

 private:
  /// Counts the ticks for which something has been so without a break.
  struct Streak {
    int ticks = 0;
  };

  void countRestarts();
  void countSaves();
  void checkProgress();
  void checkPlace(const Object& object);
  void limit(Streak& streak, bool holds, int seconds, std::string_view what);
  void report(std::string_view what);

  Handle<CoreGame> game_;
  Director::InGameState state_ = Director::InGameState::PREPARE_TO_KICK_OFF;
  int shots_ = 0;
  Handle<Athlete> shooter_;
  bool parried_ = false;
  bool lostPlace_ = false;
  Streak stopped_;
  Streak ballOut_;
  Streak ballForgotten_;
  Streak keeperHolds_;
};

std::string_view nameOf(Director::InGameState state);
std::string_view nameOf(GoalKeeper::GoalKeeper_State state);

}  // namespace dunmarra::playtest
