#pragma once

#include "platform/ui/controls.h"

namespace dunmarra {

class FixtureView;
class StandingsTable;

/// The league table, and the way to the next match.
class LeaguaeLevelsMenuManager : public Component {
 public:
  /// Loads the saved league, and draws one where there is none yet, or none that is sound. After it the table is
  /// whole and the counter in range. False, with nothing drawn, while the saved league cannot be read: nothing may be
  /// played or paid on it then.
  [[nodiscard]] static bool loadleaguaeTeams();
  /// What the player is told then.
  static constexpr std::string_view kUnreadable = "The saved league cannot be read just now. Nothing is lost.";

  void onStart() override;
  void nextButtonClicked();
  void backButtonClicked();

  Handle<StandingsTable> leaguaeTeamsRankingArray;
  /// The number of matches played, alone.
  Handle<ui::Label> matchTitleLabel;
  Handle<ui::Slider> progressBar;
  Handle<FixtureView> nextMatch;
};

void buildLeagueMenu(Object& root);

}  // namespace dunmarra
