#pragma once

#include "match/ui/graphics/scoreboard.h"

// What the screens around a match share, above all the end screens of every mode.
namespace dunmarra {

/// The look of a match's result. When it is created it shows the teams, the goals of `GameStatsScript`, and a headline
/// for `GameConstants::winner`, with confetti for a win. It pays nothing.
class MatchResult : public Component {
 public:
  /// `verdict` is English, such as "reward" or "match loss". The coins count up from 0, so call it from `onStart`.
  void showReward(std::string_view verdict, int coins);

  void onCreate() override;

  Handle<Scoreboard> score;
  Handle<ui::Label> headline;
  Handle<ui::Label> bonusLabel;
  Handle<ui::Label> coinLabel;
  /// The confetti.
  Handle<Object> effects;
};

struct ResultPage {
  MatchResult& result;
  /// A column in the card, under the coins.
  ui::Widget& extra;
  /// As a page's. Add the `mainButton` last.
  ui::Widget& footer;
};

/// A whole end screen but for its buttons, on a new child of `root`.
ResultPage resultPage(Object& root);

inline constexpr float kMatchCardWidth = 900;

struct MatchCard {
  ui::Label& headline;
  /// A column.
  ui::Panel& surface;
};

/// A card under a large headline, in the middle of a page whose title becomes the competition's.
MatchCard matchCard(const theme::Page& page);

/// The video, and the other games where there are any, at the left end of a footer.
void addOffers(ui::Widget& footer, ui::Handler watchVideo, ui::Handler moreGames);

/// Puts the button's key on its corner, while a keyboard is in use.
void showKey(const theme::TextButton& button);

}  // namespace dunmarra
