#pragma once

#include "match/ui/graphics/scoreboard.h"

namespace dunmarra {

/// An older summary of a match, which shows the score alone and leads straight to the end screen.
class SummaryMenuManager : public Component {
 public:
  void continueButtonClicked();

  void onStart() override;

  // Set by the layout
  bool isHalfTime = false;
  Handle<ui::Label> title;
  Handle<Scoreboard> score;
  Handle<Object> background;
  Handle<Object> content;

 private:
  void Awakes();
  void updateData();
  void showContent();
  void displayRateUsDialog() const;
};

void buildSummaryPanel(Object& root);

}  // namespace dunmarra
