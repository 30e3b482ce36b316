/*
 * Holds the rules of the squad over `GameConstants::teamPlayerList`, where the starters come first
 * and the substitutes after them. The list is loaded or drawn once by `loadPlayerList`, which must
 * succeed before the other functions use an index. Functions that change players save the whole
 * list before they return.
 */
#include "frontend/squad/squad.h"

#include <algorithm>

#include "platform/math/random.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/saves/game_storage.h"

namespace dunmarra::squad {
namespace {

// Pointers to the members let every rule below loop over the same four skills.
constexpr std::array kSkills{&TeamManagement::Aggression, &TeamManagement::Dribling, &TeamManagement::Physical,
                             &TeamManagement::BallControl};
constexpr float kFullSkill = 100;
constexpr float kPackPoints = 10;
constexpr float kTiringPoints = 5;
constexpr float kLeastSkillThatTires = 30;

/// `to` is never drawn.
struct Range {
  // Is included, so {40, 60} gives 40 to 59.
  int from;
  int to;
};

// In the order of `kSkills`.
using SkillRanges = std::array<Range, kSkills.size()>;
constexpr SkillRanges kStarterSkills{{{40, 60}, {50, 70}, {50, 80}, {50, 60}}};
constexpr SkillRanges kSubstituteSkills{{{60, 70}, {60, 80}, {70, 80}, {65, 70}}};

TeamManagement drawPlayer(int index) {
  TeamManagement drawn;
  drawn.PlayerName = ControllerScript::getArrayOfPlayers.at(index);
  drawn.ShirtNumber = ControllerScript::getNumberOfPlayers.at(index);
  const SkillRanges& ranges = index < kStarters ? kStarterSkills : kSubstituteSkills;
  for (size_t i = 0; i < kSkills.size(); ++i) {
    drawn.*kSkills[i] = static_cast<float>(rng::rules().range(ranges[i].from, ranges[i].to));
  }
  return drawn;
}

}  // namespace

bool loadPlayerList() {
  // Leaves before anything is drawn or saved, so a new squad does not overwrite a file that could
  // not be read.
  if (PlayerListStorage::plistLoad() == Loaded::Unreadable) return false;
  std::vector<TeamManagement>& players = GameConstants::teamPlayerList;
  if (std::ssize(players) >= GameConstants::kSquadSize) return true;
  for (int index = 0; index < GameConstants::kSquadSize; ++index) players.push_back(drawPlayer(index));
  save();
  return true;
}

void save() {
  PlayerListStorage::plistSave(GameConstants::teamPlayerList);
}

const TeamManagement& player(int index) {
  return GameConstants::teamPlayerList.at(index);
}

float fitness(const TeamManagement& player) {
  float sum = 0;
  for (const auto skill : kSkills) sum += player.*skill;
  // The share of all points that could be had: skills of 50, 60, 65 and 55 make 230 / 400 = 0.575.
  return sum / (kFullSkill * kSkills.size());
}

bool isTired(const TeamManagement& player) {
  return fitness(player) < kTiredUnder;
}

float averageFitness() {
  double sum = 0;
  for (int index = 0; index < kStarters; ++index) sum += fitness(player(index));
  return static_cast<float>(sum / kStarters);
}

void DowngradeTiredPack() {
  for (int index = 0; index < kStarters; ++index) {
    for (const auto skill : kSkills) {
      float& points = GameConstants::teamPlayerList.at(index).*skill;
      // A skill of 30 drops to 25 and one of 29 stays, so tiring alone cannot push a skill below
      // 25.
      if (points >= kLeastSkillThatTires) points -= kTiringPoints;
    }
  }
  save();
}

void SwapPlayers(int i, int j) {
  // A player's place in the list is his role, so exchanging two entries is the whole substitution.
  // `at` throws if an index is outside the list.
  std::swap(GameConstants::teamPlayerList.at(i), GameConstants::teamPlayerList.at(j));
  save();
}

bool hasRoomToImprove(const TeamManagement& player) {
  return std::ranges::any_of(kSkills, [&player](auto skill) { return player.*skill < kFullSkill - kPackPoints; });
}

bool canTakeSkillPack(const TeamManagement& player) {
  // One skill at 90 or less is enough. The limit equals the one in `applySkillPack`, so an
  // accepted pack raises at least one skill.
  return std::ranges::any_of(kSkills, [&player](auto skill) { return player.*skill <= kFullSkill - kPackPoints; });
}

void applySkillPack(int index) {
  for (const auto skill : kSkills) {
    float& points = GameConstants::teamPlayerList.at(index).*skill;
    // A skill is raised in full or not at all: 90 becomes 100, while 91 stays 91. This keeps it
    // from passing `kFullSkill`.
    if (points <= kFullSkill - kPackPoints) points += kPackPoints;
  }
  save();
}

}  // namespace dunmarra::squad
