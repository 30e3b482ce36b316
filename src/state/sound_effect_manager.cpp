/*
 * Gives each piece of music a child object with its own AudioSource, and the short effects one
 * source together, then starts and stops them on request. onAttach fills the handles, so it has to
 * run before the methods that play or stop something on them. Starting goes through
 * ControllerScript::isSoundOn, while stopping does not, so music can be stopped with the sound
 * switched off.
 */
#include "state/sound_effect_manager.h"

#include "platform/audio/audio.h"
#include "state/controller_script.h"
#include "state/game_constants.h"

namespace dunmarra {

void SoundEffectManager::onAttach() {
  const auto addSource = [this](const char* clip, bool loop) -> AudioSource& {
    return object().addChild(clip).add<AudioSource>(clip, loop);
  };
  menuSound_ = addSource("menuSound", true);
  matchBgSound_ = addSource("matchBgSound", true);
  roundUpSound_ = addSource("roundUpSound", false);
  goalCelebrationSound_ = addSource("goalCelebrationSound", false);
  finalTimeSound_ = addSource("finalTimeSound", true);
  // Has no clip of its own: playEffect names one for each sound.
  effects_ = object().addChild("effects").add<AudioSource>();
}

void SoundEffectManager::onStart() {
  GameConstants::loadAllPlayerGymValues();
}

// Looks at the switch only when starting; a source that already plays is not stopped from here.
void SoundEffectManager::playIfSoundOn(AudioSource& source) {
  if (ControllerScript::isSoundOn()) source.play();
}

void SoundEffectManager::playMenuBackgroundSound() {
  playMusic(*menuSound_);
}

void SoundEffectManager::stopMenuBackgroundSound() {
  menuSound_->stop();
}

void SoundEffectManager::playMatchBackgroundSound() {
  playMusic(*matchBgSound_);
}

void SoundEffectManager::stopMatchBackgroundSound() {
  matchBgSound_->stop();
}

void SoundEffectManager::playRoundUpSound() {
  playMusic(*roundUpSound_);
}

void SoundEffectManager::playGoalSound() {
  playMusic(*goalCelebrationSound_);
}

void SoundEffectManager::stopGoalSound() {
  goalCelebrationSound_->stop();
}

void SoundEffectManager::playFinalTimeSound() {
  playMusic(*finalTimeSound_);
}

void SoundEffectManager::stopFinalTimeSound() {
  finalTimeSound_->stop();
}

void SoundEffectManager::playWhislteSound() {
  playEffect("whislteSound");
}

void SoundEffectManager::goodSaveSound() {
  playEffect("goodSave");
}

void SoundEffectManager::playKickSound() {
  playEffectIfIdle("kickSound");
}

void SoundEffectManager::playPowerKickSound() {
  playEffectIfIdle("kick2");
}

void SoundEffectManager::playSkitSound() {
  playEffectIfIdle("skitSound");
}

void SoundEffectManager::playMetalSound() {
  playEffectIfIdle("metalSound");
}

void SoundEffectManager::playEventSound() {
  playEffectIfIdle("eventSound");
}

void SoundEffectManager::playPassSound() {
  playEffectIfIdle("passSound");
}

void SoundEffectManager::playDeathSound() {
  playEffectIfIdle("deathSound");
}

// Tests the menu music alone, so match music and a jingle may overlap. It also keeps a second call
// from restarting the menu music.
void SoundEffectManager::playMusic(AudioSource& source) {
  if (!menuSound_->isPlaying()) playIfSoundOn(source);
}

void SoundEffectManager::playEffect(std::string_view clip) {
  if (ControllerScript::isSoundOn()) effects_->playOneShot(clip);
}

// A whistle that still sounds drops a kick as well, since both use effects_.
void SoundEffectManager::playEffectIfIdle(std::string_view clip) {
  if (!effects_->isPlaying()) playEffect(clip);
}

}  // namespace dunmarra
