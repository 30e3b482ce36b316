#pragma once

#include "platform/scene/component.h"

namespace dunmarra {

/// The base of a screen from which the competitions are entered. One that is not paid for asks its fee first; the
/// competition's screen then takes this one's place.
class CompetitionGate : public Component {
 public:
  void KnockOutButtonClicked();
  void ChampionShipButtonClicked();

 protected:
  /// Marks the league as paid, and charges nothing.
  void enterLeague();

 private:
  void KOUnlockMethodCalled();
  void wcUnlockMethodCalled();
};

}  // namespace dunmarra
