/*
 * Holds the parts that the screens around a match have in common: the card, the result with its
 * reward, the offers and the key hints. resultPage builds a MatchResult and its widgets together;
 * onCreate fills in the score and the headline from the match's shared state, and the owning
 * screen adds the reward later with showReward. matchCard also serves screens that have no
 * MatchResult.
 */
#include "match/ui/screens/result_page.h"

#include "ads/ads.h"
#include "frontend/widgets/menu_widgets.h"
#include "match/play/director/game_stats_script.h"
#include "match/ui/graphics/effects.h"
#include "state/game_constants.h"

namespace dunmarra {

using namespace theme;

// Uses score, headline and effects, which resultPage sets only after it has added the component,
// so this must not run before the page is complete.
void MatchResult::onCreate() {
  using enum GameConstants::Winner;
  const GameConstants::Winner winner = GameConstants::winner;
  score->showScore(GameStatsScript::ownTeamGoals, GameStatsScript::otherTeamGoals);
  headline->setKey(winner == PLAYER ? "Victory!" : winner == AI ? "Defeat" : "All square");
  headline->style.color = winner == PLAYER ? kGold : winner == AI ? kRed : kWhite;
  effects->setActive(winner == PLAYER);
}

void MatchResult::showReward(std::string_view verdict, int coins) {
  bonusLabel->setKey(verdict);
  coinLabel->setNumber(coins);
  // The label's object must carry the counting script that resultPage adds, since the result is
  // used unchecked.
  auto& counter = *coinLabel->object().get<NGUICountingLabelScript>();
  counter.endingValue = coins;
  // With 0 coins there is nothing to count, so the number stands still.
  counter.endingAnimation = coins > 0;
}

ResultPage resultPage(Object& root) {
  auto& result = root.add<MatchResult>();
  const Page screen = page(root, {.backdrop = Backdrop::Clear});
  result.effects = confetti(screen.body).object();
  const MatchCard card = matchCard(screen);
  result.headline = card.headline;
  // Larger than the 56 that matchCard gives the headline on other screens.
  card.headline.style.size = 76;
  result.score = scoreboard(card.surface);

  auto& prize = well(
      card.surface,
      {.width = kFill, .flow = ui::Flow::Row, .gap = kSpaceXL, .padding = {kSpaceXL, 12}, .justify = Align::Center});
  // Empty until showReward names the verdict.
  result.bonusLabel = text(prize, "", tinted(sized(kHeading, 36), kPale));
  result.coinLabel = coinAmount(prize, 0, 60);
  // Keeps a minimum width for the number, whatever its digits.
  result.coinLabel->layout.minWidth = 100;
  result.coinLabel->object().add<NGUICountingLabelScript>();
  slideIn(prize, {0, -kSpaceL}, 0.2F);
  return {result, card.surface, screen.footer};
}

MatchCard matchCard(const Page& page) {
  page.title.setKey(competitionTitle());
  auto& column = ui::column(page.body, {.width = kMatchCardWidth, .gap = kSpaceS});
  auto& banner = panel(column, {.width = kFill, .flow = ui::Flow::Row, .padding = {kSpaceXL, kSpaceXS}});
  decoration(banner, "sheen", kWhite.withAlpha(0.4F));
  const ui::Layout stripes{.width = 33, .height = 44};
  ui::add<ui::Sprite>(banner, "title_mark", stripes, kLime);
  auto& headline = text(banner, "", sized(kHero, 56), {.width = kFill});
  // The same mark turned by half a circle, so that the pair frames the headline.
  ui::add<ui::Sprite>(banner, "title_mark", stripes, kLime).object().setEulerAngles({0, 0, 180});
  slideIn(banner, {0, kSpaceXL});
  auto& surface = panel(column, {.width = kFill, .gap = 12, .padding = {kSpaceL, kSpaceM, kSpaceL, kSpaceL}});
  popIn(surface);
  return {headline, surface};
}

// Call it before adding other buttons: the spacer comes last and separates the offers from
// whatever follows.
void addOffers(ui::Widget& footer, ui::Handler watchVideo, ui::Handler moreGames) {
  if (ads::offersMoreGames()) iconButton(footer, "games", std::move(moreGames));
  secondaryButton(footer, "Watch video", std::move(watchVideo), {.icon = "video"});
  ui::spacer(footer);
}

// The key is read from the button itself, so the hint cannot differ from the key that works.
void showKey(const TextButton& button) {
  keyHint(button.face, button.button.key(), {.anchor = Anchor::TopRight, .offset = {6, -16}, .floating = true});
}

}  // namespace dunmarra
