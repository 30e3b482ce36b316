#pragma once

#include "platform/ui/controls.h"

namespace dunmarra {

/// The first screen of a fresh installation: the manager says hello, a team is built, and customization follows.
class BuildTeamScript : public Component {
 public:
  void onStart() override;

  /// A tap on the manager's speech.
  void hidemanager();
  void buildTeamButtonCLicked();

  Handle<Object> TeamManager;
  /// Holds `dialogBox`.
  Handle<Object> bg;
  Handle<Object> dialogBox;
  Handle<ui::Label> advice;
  Handle<Object> buildButton;
  /// Holds the bar and the status.
  Handle<Object> progressPanel;
  Handle<ui::Slider> buildProgressBar;
  Handle<ui::Label> status;

 private:
  void say(std::string_view speech, float delaySeconds);
  void managerAdvices();
  Routine loadingProgress();
  void onSuccessfulTeamBuild();

  Handle<Object> header_;
  bool proposedToBuild_ = false;
};

void buildBuildTeamMenu(Object& root);

}  // namespace dunmarra
