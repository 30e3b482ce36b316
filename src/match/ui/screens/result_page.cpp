#include "match/ui/screens/result_page.h"

#include "frontend/widgets/menu_widgets.h"
#include "match/play/director/game_stats_script.h"
#include "match/ui/graphics/effects.h"
#include "ads/ads.h"
#include "state/game_constants.h"

namespace dunmarra {

using namespace theme;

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
  auto& counter = *coinLabel->object().get<NGUICountingLabelScript>();
  counter.endingValue = coins;
  counter.endingAnimation = coins > 0;
}

ResultPage resultPage(Object& root) {
  auto& result = root.add<MatchResult>();
  const Page screen = page(root, {.backdrop = Backdrop::Clear});
  result.effects = confetti(screen.body).object();
  const MatchCard card = matchCard(screen);
  result.headline = card.headline;
  card.headline.style.size = 96;
  result.score = scoreboard(card.surface);

  auto& prize = well(
      card.surface,
      {.width = kFill, .flow = ui::Flow::Row, .gap = kSpaceXL, .padding = {kSpaceXL, 12}, .justify = Align::Center});
  result.bonusLabel = text(prize, "", tinted(sized(kHeading, 36), kPale));
  result.coinLabel = coinAmount(prize, 0, 60);
  result.coinLabel->layout.minWidth = 100;
  result.coinLabel->object().add<NGUICountingLabelScript>();
  slideIn(prize, {0, -kSpaceL}, 0.2F);
  return {result, card.surface, screen.footer};
}

MatchCard matchCard(const Page& page) {
  page.title.setKey(competitionTitle());
  auto& column = ui::column(page.body, {.width = kMatchCardWidth, .gap = kSpaceXS});
  auto& banner = ui::group(column, {.width = kFill});
  decoration(banner, "glow", kNight, {.width = kMatchCardWidth, .height = 260});
  auto& headline = text(banner, "", sized(kHero, 64), {.width = kFill});
  slideIn(banner, {0, kSpaceXL});
  auto& surface = panel(column, {.width = kFill, .gap = 12, .padding = {kSpaceL, kSpaceM, kSpaceL, kSpaceL}});
  popIn(surface);
  return {headline, surface};
}

void addOffers(ui::Widget& footer, ui::Handler watchVideo, ui::Handler moreGames) {
  if (ads::offersMoreGames()) iconButton(footer, "games", std::move(moreGames));
  secondaryButton(footer, "Watch video", std::move(watchVideo), {.icon = "video"});
  ui::spacer(footer);
}

void showKey(const TextButton& button) {
  keyHint(button.face, button.button.key(), {.anchor = Anchor::TopRight, .offset = {6, -16}, .floating = true});
}

}  // namespace dunmarra
