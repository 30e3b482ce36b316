#pragma once

#include "frontend/main_menu/competition_gate.h"
#include "platform/ui/controls.h"

namespace dunmarra {

/// The career hub: the three paid competitions, each with its fee or with how far the user has come.
class CareerMenuListener : public CompetitionGate {
 public:
  struct Entry {
    Handle<ui::Slider> progress;
    /// Such as "3/8".
    Handle<ui::Label> count;
    /// One of these two shows, by whether the entry is paid.
    Handle<Object> progressWidget;
    Handle<Object> feeWidget;
  };

  void onStart() override;

  void LeaguaeButtonClicked();
  void BackButtonClicked();

  Entry ladder;
  Entry worldCup;
  Entry league;

 private:
  void LeaguaeOUnlockMethodCalled() { enterLeague(); }
};

void buildCareerMenu(Object& root);

}  // namespace dunmarra
