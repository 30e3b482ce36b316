#include <algorithm>

#include "platform/base/log.h"
#include "platform/math/random.h"
#include "state/controller_script.h"
#include "state/game_mode_manager.h"

namespace dunmarra {
namespace {

struct Round {
  std::string_view title;
  int lowestSkillPercent;
};

constexpr std::array<Round, GameModeManager::tournamentTotalMatches> kRounds{
    {{"Qualifying", 60}, {"First Round", 70}, {"Semi Final", 80}, {"Final", 90}}};
constexpr int kSkillSpreadPercent = 9;
constexpr int kTeamsInTheDraw = 9;

const Round& roundOf(int matchNumber) {
  return kRounds[std::clamp(matchNumber, 0, GameModeManager::tournamentTotalMatches - 1)];
}

}  // namespace

std::string_view GameModeManager::tournamentMatchTitle(int matchNumber) {
  return roundOf(matchNumber).title;
}

std::string GameModeManager::tournamentTeamsSkillLevelPercentage(int matchNumber) {
  return fmt::format("{}%", roundOf(matchNumber).lowestSkillPercent + rng::looks().range(0, kSkillSpreadPercent));
}

void GameModeManager::tournamentRandomTeamSelection() {
  while (tornamentPlayingTeams.size() < tournamentTotalMatches) {
    const std::string_view code = kTeamCodes[rng::rules().range(0, kTeamsInTheDraw)];
    if (code == ControllerScript::team1Name || std::ranges::count(tornamentPlayingTeams, code) > 0) continue;
    tornamentPlayingTeams.emplace_back(code);
    log::debug("{} VS {}", ControllerScript::team1, code);
  }
}

void GameModeManager::tournamentQuitAndResetStaticVariables() {
  tornamentPlayingTeams.clear();
  tournamentMatchNumber = 0;
}

}  // namespace dunmarra
