/*
 * Leads a new player through one screen by a single tap handler on the speech, whose effect
 * depends on how far things are. The first tap makes the manager propose a build, the next swaps
 * the speech for the build button, and once the bar is full a tap opens customization. The bar's
 * value and `proposedToBuild_` decide between these. The header is hidden on entry and comes back
 * just before the screen is replaced.
 */
#include "frontend/first_run/build_team_menu.h"

#include "platform/base/log.h"
#include "platform/math/random.h"
#include "platform/scene/scene.h"
#include "platform/scene/tween.h"
#include "state/map_progress.h"
#include "state/names.h"
#include "state/sound_effect_manager.h"

namespace dunmarra {
namespace {

constexpr float kGreetingDelay = 0.3F;
constexpr float kSpeechDelay = 0.2F;

// Together they make a build of about ten seconds.
constexpr float kStepSeconds = 0.2F;
constexpr float kLeastStep = 0.001F;
constexpr float kMostStep = 0.04F;

std::string_view statusAt(float progress) {
  if (progress < 0.4F) return "Hiring team manager";
  return progress <= 0.75F ? "Building a team" : "Finalizing team";
}

}  // namespace

void BuildTeamScript::onStart() {
  SoundEffectManager::instance().playMenuBackgroundSound();
  map_progress::completeLevel(1, 1);

  if (Object* header = scene::findWithTag("Header")) {
    // Kept because a search by tag does not find a header that is hidden.
    header_ = header->root();
    header_->setActive(false);
  }
  buildButton->setActive(false);
  progressPanel->setActive(false);
  status->setKey("hiring team manager");
  say("Hi, Welcome to Dunmarra. I am your new team manager and I hope you have a good time with our team.",
      kGreetingDelay);
}

void BuildTeamScript::hidemanager() {
  // Tested first: `proposedToBuild_` stays true after the build, so the last branch would offer
  // the button again.
  if (buildProgressBar->value() >= 1) {
    log::debug("destroy");
    // First, so that the next screen finds it.
    if (header_) header_->setActive(true);
    replaceWith(templates::kPlayerCustomizationMenu);
  } else if (!proposedToBuild_) {
    managerAdvices();
  } else {
    bg->setActive(false);
    buildButton->setActive(true);
  }
}

void BuildTeamScript::buildTeamButtonCLicked() {
  progressPanel->setActive(true);
  // Hidden before the routine starts, so that a second tap can't set a second loop on the same
  // bar.
  buildButton->setActive(false);
  TeamManager->setActive(false);
  startRoutine(loadingProgress());
}

void BuildTeamScript::say(std::string_view speech, float delaySeconds) {
  advice->setKey(speech);
  // A tween still running from the last speech would fight over the scale that is reset here.
  tween::stop(*dialogBox);
  dialogBox->setLocalScale(Vec3{0});
  tween::scaleTo(*dialogBox, Vec3{1},
                 {.seconds = 0.5F, .delay = delaySeconds, .ease = tween::Ease::OutBounce, .ignoreTimeScale = true});
}

void BuildTeamScript::managerAdvices() {
  proposedToBuild_ = true;
  say("Let's build our team first.", kSpeechDelay);
}

Routine BuildTeamScript::loadingProgress() {
  co_await waitSeconds(kStepSeconds);
  while (buildProgressBar->value() < 1) {
    // Chosen before the bar moves, so the text trails by one step: a bar going from 0.39 to 0.42
    // still says "Hiring team manager".
    status->setKey(statusAt(buildProgressBar->value()));
    buildProgressBar->setValue(buildProgressBar->value() + rng::rules().range(kLeastStep, kMostStep));
    co_await waitSeconds(kStepSeconds);
  }
  onSuccessfulTeamBuild();
}

void BuildTeamScript::onSuccessfulTeamBuild() {
  TeamManager->setActive(true);
  // `bg` holds the dialog box, so without this the congratulation and its tap would stay hidden.
  bg->setActive(true);
  progressPanel->setActive(false);
  say("Congratulations,we have built team successfully.Let's start your soccer journey.", kSpeechDelay);
}

}  // namespace dunmarra
