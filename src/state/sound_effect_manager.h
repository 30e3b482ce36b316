#pragma once

#include <string_view>

#include "state/generic_singleton.h"

namespace dunmarra {

class AudioSource;

/// Plays the game's music and effects, and outlives every scene. Nothing starts while the sound is switched off.
class SoundEffectManager : public GenericSingletonClass<SoundEffectManager> {
 public:
  /// For whatever has a source of its own.
  static void playIfSoundOn(AudioSource& source);

  static SoundEffectManager& instance() { return Instance(); }

  void onAttach() override;
  /// As the first thing that lasts the whole run, it also loads the own team's strengths.
  void onStart() override;

  // Music and jingles. None starts while the menu music plays.

  void playMenuBackgroundSound();
  void stopMenuBackgroundSound();
  void playMatchBackgroundSound();
  void stopMatchBackgroundSound();
  void playRoundUpSound();
  void playGoalSound();
  void stopGoalSound();
  void playFinalTimeSound();
  void stopFinalTimeSound();

  // Effects that sound over any other

  void playWhislteSound();
  void goodSaveSound();

  // Effects that are dropped while another still sounds

  void playKickSound();
  void playPowerKickSound();
  void playSkitSound();
  void playMetalSound();
  void playEventSound();
  void playPassSound();
  void playDeathSound();

 private:
  void playMusic(AudioSource& source);
  void playEffect(std::string_view clip);
  void playEffectIfIdle(std::string_view clip);

  Handle<AudioSource> menuSound_;
  Handle<AudioSource> roundUpSound_;
  Handle<AudioSource> matchBgSound_;
  Handle<AudioSource> goalCelebrationSound_;
  Handle<AudioSource> finalTimeSound_;
  Handle<AudioSource> effects_;
};

}  // namespace dunmarra
