/*
 * Runs the group stage screen. `onStart` books a waiting result, loads the cup, fills the tables
 * and ends with a prize that may still be open. After that the next button leads to a match, the
 * loss dialog or the knock-outs, chosen afresh from the cup's state at each click.
 */
#include "competitions/world_cup/group_stage_menu.h"

#include "competitions/results_left.h"
#include "competitions/shared/teams.h"
#include "competitions/shared/widgets.h"
#include "competitions/world_cup/cup_progress.h"
#include "frontend/dialogs/dialogs.h"
#include "frontend/menu_manager.h"
#include "platform/scene/scene.h"
#include "state/names.h"

namespace dunmarra {
namespace {

using Game = GameConstants;

// Counted in frames, not in time: an empty bar needs about 67 frames to reach one match of three.
constexpr float kProgressPerFrame = 0.005F;

std::string nextOpponent() {
  return standings::nextOpponent(cup::ranked(Game::wcPlayingTeams, cup::Group::A), ownTeam());
}

// `super4Selection` puts the user's team in front if it stands first or second in group A. From
// third place the group's leader is in front, and this gives false.
bool qualified() {
  const std::string own = ownTeam();
  return cup::super4Selection(Game::wcPlayingTeams, own).front() == own;
}

}  // namespace

void wcGroupStage::onStart() {
  // A match that waited for the file is on the table before the table is shown or its next match offered.
  if (!bookWhatWaitsFor(GameConstants::GameMode::WORLDCUP) || !cup::loadtournamentTeams()) {
    openMainMenu();
    return dialogs::tell(cup::kUnreadable, {});
  }
  standings::markPlaying(Game::wcPlayingTeams, Game::wcMatchNumber);

  groupA();
  groupB();
  matchTitleLabel->setKey("Match # {}", {std::to_string(Game::wcMatchNumber)});
  progressPercentage->setText(fmt::format("{}/{}", Game::wcMatchNumber, Game::wcTotalMatches));
  showWhatComesNext();
  cup::claimOpenPrize();
}

void wcGroupStage::groupA() {
  wcGroupA->show(cup::ranked(Game::wcPlayingTeams, cup::Group::A), ownTeam());
}

void wcGroupStage::groupB() {
  wcGroupB->show(cup::ranked(Game::wcPlayingTeams, cup::Group::B), ownTeam());
}

void wcGroupStage::showWhatComesNext() {
  const bool over = cup::groupStageOver();
  nextLabel->setKey(over ? "Continue" : "Next match");
  nextMatch->object().setActive(!over);
  nextMatch->show({ownTeam(), nextOpponent()});
  outcomeLabel->object().setActive(over);
  // Set during the group matches too, when it is only the standing so far; the label is inactive
  // then.
  outcomeLabel->setKey(qualified() ? "Qualified!" : "Knocked out");
}

void wcGroupStage::onLateFrame() {
  const float played = static_cast<float>(Game::wcMatchNumber) / Game::wcTotalMatches;
  // The minimum stops the bar at the share really played, however long the screen stays open.
  matchProgressBar->setValue(std::min(matchProgressBar->value() + kProgressPerFrame, played));
}

void wcGroupStage::nextButtonClicked() {
  Game::wcSavetournamentStaticVariablesValue();
  if (!cup::groupStageOver()) {
    // `recordMatch` builds its fixture from this name, so it has to be set before the match is
    // played.
    Game::tournamentOppenentTeam = nextOpponent();
    chooseOpponent(Game::tournamentOppenentTeam);
    replaceWith(templates::kVersusMenu3d);
  } else if (!qualified()) {
    scene::instantiate(templates::kWcLossMenu);
  } else if (Game::wcknockoutMatch > 0) {
    // Once a knock-out match has been counted the congratulation is skipped.
    openKnockOuts();
  } else {
    dialogs::alert("good job. you have qualified for worldcup knockouts !!!",
                   sigc::mem_fun(*this, &wcGroupStage::openKnockOuts));
  }
}

void wcGroupStage::backButtonClicked() {
  // After the final the way back goes through a question, and accepting it resets the cup before
  // the main menu opens.
  if (!cup::finalPlayed()) return openMainMenu();
  dialogs::alert("reset the tournament? all changes will be lost.",
                 sigc::mem_fun(*this, &wcGroupStage::resetWorldCupAllSettings));
}

void wcGroupStage::resetWorldCup() {
  // The first tap makes the count 1 and only changes the label; the second makes it 2 and resets.
  // No time limit runs between them.
  if (++resetCount_ > 1) return resetWorldCupAllSettings();
  resetCounter->setKey("Tap Again");
}

void wcGroupStage::openKnockOuts() {
  replaceWith(templates::kWcKnockOuts);
}

void wcGroupStage::openMainMenu() {
  MenuManager::state = MenuState::MAIN_MENU;
  replaceWith(templates::kMainMenu);
}

void wcGroupStage::resetWorldCupAllSettings() {
  Game::wcQuitAndResetStaticVariables();
  openMainMenu();
}

}  // namespace dunmarra
