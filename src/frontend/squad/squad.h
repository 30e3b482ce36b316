#pragma once

#include <string_view>

#include "state/records.h"

/// The rules of the squad in `GameConstants::teamPlayerList`. Whatever changes it also saves it.
namespace dunmarra::squad {

inline constexpr int kStarters = 10;
inline constexpr int kSubstitutes = 5;
inline constexpr int kSkillPackPrice = 20;
inline constexpr float kTiredUnder = 0.5F;

/// From its file. A squad of fewer than fifteen, as on a first run, gets a new squad of fifteen drawn behind it.
/// False, with nothing drawn or saved, while the file cannot be read: nothing may be shown, paid or changed on the
/// squad then.
[[nodiscard]] bool loadPlayerList();
/// What the player is told then.
inline constexpr std::string_view kUnreadable = "The saved squad cannot be read just now. Nothing is lost.";
const TeamManagement& player(int index);
void save();

/// The mean of his four skills, from 0 to 1.
float fitness(const TeamManagement& player);
bool isTired(const TeamManagement& player);
/// The mean fitness of the starters.
float averageFitness();

/// What a decided match costs the starters.
void DowngradeTiredPack();
void SwapPlayers(int i, int j);

/// True while some skill is under 90.
bool hasRoomToImprove(const TeamManagement& player);
/// True unless every skill is above 90. A skill of exactly 90 still takes a pack.
bool canTakeSkillPack(const TeamManagement& player);
/// Adds 10 to each skill that has room for it.
void applySkillPack(int index);

}  // namespace dunmarra::squad
