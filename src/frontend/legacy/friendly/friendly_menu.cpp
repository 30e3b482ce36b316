/*
 * Lets the player choose two national teams and keeps the choice in the preferences, through which
 * it reaches the next scene. A picker holds an index into the fixed list of teams; each change
 * wraps it, redraws shield and name, stores the team and tints the figure. The fixture screen
 * reads the same preferences back.
 */
#include "frontend/legacy/friendly/friendly_menu.h"

#include <algorithm>

#include "frontend/menu_manager.h"
#include "platform/base/paths.h"
#include "platform/scene/scene.h"
#include "state/names.h"

namespace dunmarra {
namespace {

constexpr std::string_view kFriendly = "Friendly";
constexpr std::string_view kFirstHomeTeam = "Italy";
constexpr std::string_view kFirstVisitingTeam = "EEUU";
constexpr auto& kTeams = SelectTeamManager::shieldSprites;
constexpr int kTeamCount = kTeams.size();

/// `kTeamCount` for an unknown name.
int indexOf(std::string_view team) {
  // Without a match, `find` gives the end of the list, hence a result of 8 for the eight teams.
  return static_cast<int>(std::ranges::find(kTeams, team) - kTeams.begin());
}

void showTeam(std::string_view team, ui::Sprite& shield, ui::Label& name) {
  shield.setSpriteName(team);
  // The one stored name that is not English.
  name.setKey(team == "EEUU" ? "United States" : team);
}

}  // namespace

void FriendlyMatch::onTap() {
  // The pickers read this to decide whether both sides may hold the same team.
  stored::kKindOfCompetition.set(kFriendly);
  startRoutine(LoadScene(std::string(scenes::kSelectTeams)));
}

Routine FriendlyMatch::LoadScene(std::string name) {
  constexpr float kPressSeconds = 0.1F;
  co_await waitSeconds(kPressSeconds);
  scene::load(name);
}

void SelectTeamManager::onStart() {
  escudo_ = object().get<ui::Sprite>();
  // Each picker resets both sides on starting, so earlier choices do not survive a return to this
  // scene. The index is looked up afterwards: 5 for Italy, 6 for EEUU.
  stored::kHomeNation.set(kFirstHomeTeam);
  stored::kVisitingNation.set(kFirstVisitingTeam);
  stored::kCupNation.set(kFirstHomeTeam);
  index_ = indexOf(localOrVisiting_PlayerSetting.get());
  IndexChanged();
}

void SelectTeamManager::step(int direction) {
  index_ += direction;
  IndexChanged();
  // Compares stored names, so `IndexChanged` must have run. With Italy at home against EEUU, a
  // step up lands on 6, matches the visitors and goes on to 7, Germany. One extra step is enough,
  // as no name occurs twice.
  if (stored::kKindOfCompetition.get() == kFriendly &&
      localOrVisiting_PlayerSetting.get() == otherManager->localOrVisiting_PlayerSetting.get()) {
    index_ += direction;
    IndexChanged();
  }
}

void SelectTeamManager::IndexChanged() {
  // The count is added first because `%` keeps a negative sign: -1 becomes 7, and 8 becomes 0.
  index_ = (index_ + kTeamCount) % kTeamCount;
  const std::string_view team = kTeams[index_];
  showTeam(team, *escudo_, *teamName);
  // It bursts each time that it is enabled.
  ps->setEnabled(false);
  ps->setEnabled(true);
  localOrVisiting_PlayerSetting.set(team);
  SetTeamColors(team);
}

void SelectTeamManager::SetTeamColors(std::string_view team) {
  const std::optional<TeamFile> file = readTeamFile(paths::asset(fmt::format("Teams/{}.xml", team)));
  if (!file) return;
  // `colorsTeam_` has `kMostColors` places, and the file's list must not exceed them.
  std::ranges::copy(file->colors, colorsTeam_.begin());
  // The colours are kept even so, but the figure is not tinted.
  if (!file->hasPlayers) return;

  const std::vector<MaterialRef>& materials = meshPlayer->materials;
  // Colour number i goes to material slot i; the shorter of the two lists ends the loop.
  for (size_t i = 0; i < std::min(materials.size(), colorsTeam_.size()); ++i) materials[i]->color = colorsTeam_[i];
}

void AskShield::onStart() {
  const std::string team = side_.get();
  // An unknown name gives `kTeamCount` and leaves the card as it was built.
  if (indexOf(team) < kTeamCount) showTeam(team, *object().get<ui::Sprite>(), *teamName);
}

void FriendlyMenu::backButtonClicked() {
  MenuManager::loadOn(MenuState::MAIN_MENU);
}

void FriendlyMenu::doneButtonClicked() {
  scene::load(scenes::kTeamSelectionScene);
}

}  // namespace dunmarra
