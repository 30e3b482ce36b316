/*
 * Plays through the menus by tapping controls by name, as a user would, and checks the screens,
 * modes, coins and stored values that result. Most tests put values into the stored settings,
 * enter through openMainMenu and then follow a road of button names, each of which has to be on
 * the screen that the tap before it left. Tests of a single screen, such as the store, the
 * statistics or the language menu, instantiate it alone, without the header. Stored values are set
 * before the screen that shows them is opened.
 */
#include <map>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "frontend/achievements/statistics_menu.h"
#include "frontend/header/header_menu.h"
#include "frontend/main_menu/main_menu.h"
#include "frontend/menu_manager.h"
#include "frontend/settings/language_menu.h"
#include "frontend/settings/settings_menu.h"
#include "frontend/store/store_menu.h"
#include "platform/engine.h"
#include "platform/services/links.h"
#include "platform/storage/settings.h"
#include "platform/ui/localisation.h"
#include "playtest/audit.h"
#include "playtest/driver.h"
#include "playtest/view.h"
#include "state/controller_script.h"
#include "state/game_mode_manager.h"
#include "state/names.h"
#include "state/stored.h"
#include "support/allocations.h"
#include "support/harness.h"
#include "support/power_cuts.h"

namespace dunmarra {
namespace {

using namespace std::chrono_literals;
using playtest::tap;
using testing::ElementsAre;
using testing::IsEmpty;

// The link buttons show only while these settings are overlaid. The installed app decides whether
// the Facebook button opens the app link or the page link.
constexpr std::string_view kAllLinks = R"({"installedApps": "com.facebook.katana", "links": {
  "socialApp": "https://example.com/app", "socialPage": "https://example.com/page",
  "videoChannel": "https://example.com/videos", "shareFacebook": "https://example.com/share",
  "ratepopubUrl": "https://example.com/rate"}})";

void openMainMenu() {
  // Without this the scene would open the team building screen in place of the main menu.
  ControllerScript::playedFirstTime();
  stored::kTeamName.set("RMD");
  // The scene picks its screen from this state while it loads, so the state has to be set first.
  MenuManager::state = MenuState::MAIN_MENU;
  test::loadScene(scenes::kMainMenuScene);
}

void expectWholeOnEveryShape(std::string_view what) {
  // Gives opening animations and counting labels a second to settle before the layout is judged.
  playtest::wait(1);
  EXPECT_THAT(playtest::auditAll(), IsEmpty()) << what;
}

TEST(Menus, EveryScreenIsWholeOnEveryShape) {
  settings::overlay(kAllLinks);
  test::loadScene(scenes::kMainMenuScene);
  // A first start, since openMainMenu has not run: two hints and then the team building. The audit
  // comes before the tap, so each button's name stands for the screen on which it is pressed.
  for (const char* button : {"hidemanager", "hidemanager", "buildTeamButtonCLicked"}) {
    expectWholeOnEveryShape(button);
    tap(button);
  }
  expectWholeOnEveryShape("the build");

  // Values that strain the layout: long numbers and a very wide name. Having no coins also matters
  // to the roads, because the championship fee then leads to the shortfall dialog with its quick
  // buy button.
  stored::kCoins.set(0);
  stored::kMatchesPlayed.set(1234);
  stored::kMatchesWon.set(1234);
  stored::kChallengesWon.set(365);
  stored::kChallengesPlayed.set(365);
  stored::kPlayerName.set(std::string(300, 'W'));
  const std::vector<std::vector<std::string_view>> roads{
      {"storeButtonClicked", "disableAdsButtonClicked", "confirmPurchase", "restorePurchasesButtonClicked"},
      {"ChampionShipButtonClicked", "okButtonClicked", "QuickBuyButtonClicked"},
      {"settingsButtonClicked", "showTutorialButton"},
      {"OpenPlayerAchievementMenu", "progressBarHelpButton"},
      {"languageButtonClicked"},
      {"updateProfileButtonClicked"},
      {"EarnCoinsMenu", "backButtonClicked"}};
  for (const auto& road : roads) {
    // The first road buys the removal of the ads, so they are turned on again for each road to
    // give every main menu the same content.
    stored::kAdsOn.set(1);
    openMainMenu();
    for (const std::string_view button : road) {
      tap(button);
      expectWholeOnEveryShape(button);
    }
  }
}

TEST(MainMenu, EachTileOpensItsScreenInItsMode) {
  using Mode = GameConstants::GameMode;
  using Fine = GameModeManager::GameMode;
  struct Case {
    const char* button;
    std::string_view screen;
    Mode mode;
    Fine fineMode;
    /// As the screen leaves it.
    MenuState state;
  };
  // The tiles run in one process, one after the other, so a row may depend on those before it. The
  // gym, for one, is expected with the same mode as the championship above it, and differs from it
  // in the finer mode and the state.
  for (const Case& tile : {
           Case{"dailyChallenge", templates::kVersusMenu3d, Mode::DAILY_CHALLENGE, Fine::DAILY_CHALLENGE,
                MenuState::VERSUS_MENU},
           Case{"quickStartButtonClicked", templates::kVersusMenu3d, Mode::QUICK_MATCH, Fine::QUICK_MATCH,
                MenuState::VERSUS_MENU},
           Case{"careerButtonClicked", templates::kCareerMenu, Mode::SUDDEN_DEATH, Fine::TOURNAMENT,
                MenuState::CAREER_MENU},
           Case{"LeagueButtonClicked", templates::kLeaguaeLevelsMenu, Mode::LEAGUE, Fine::LEAGUE, MenuState::MAIN_MENU},
           // Free after the league, whose paid flag it shares.
           Case{"ChampionShipButtonClicked", templates::kWcGroupStage, Mode::WORLDCUP, Fine::WORLDCUP,
                MenuState::WORLDCUP_MENU},
           Case{"PlayerGymButtonClicked", templates::kPlayerGymMenu, Mode::WORLDCUP, Fine::NONE,
                MenuState::PLAYER_GYM_MENU},
       }) {
    SCOPED_TRACE(tile.button);
    openMainMenu();
    tap(tile.button);
    EXPECT_THAT(scene::openTemplates(), ElementsAre(templates::kHeader, tile.screen));
    EXPECT_EQ(GameConstants::mode, tile.mode);
    EXPECT_EQ(GameModeManager::mode, tile.fineMode);
    EXPECT_EQ(MenuManager::state, tile.state);
  }
  // None of the tiles may have charged anything: the balance is still the 200 coins of the start.
  EXPECT_EQ(GameConstants::getCoins(), 200);

  for (const auto& [button, next] :
       {std::pair{"mapButtonClicked", scenes::kMapScene}, {"tutorialButtonClicked", scenes::kTrainingMatch}}) {
    openMainMenu();
    tap(button);
    // These two load another scene instead of opening a screen, which takes some time to finish.
    playtest::wait(1);
    EXPECT_EQ(scene::name(), next);
  }
}

// The main menu is the screen that is left open longest, with the stadium and the own player moving behind it.
TEST(MainMenu, ASteadyTickAllocatesNothing) {
  openMainMenu();
  // Lets everything that is set up once, such as opening animations, finish, so that only steady
  // frames are counted in the ten seconds that follow.
  test::wait(3);
  const int64_t before = test::allocationCount();
  test::wait(10);
  EXPECT_EQ(test::allocationCount(), before);
}

TEST(Header, EveryShortcutWorksFromEveryScreen) {
  // With both entries paid for, the ladder and the championship open at once, with no fee dialog
  // in the way of the roads.
  GameConstants::koUnlock(1);
  GameConstants::wcUnlock(1);
  const std::vector<std::vector<std::string_view>> roads{{"quickStartButtonClicked"},
                                                         {"dailyChallenge", "openPlayerSubstitutionMenu"},
                                                         {"ChampionShipButtonClicked"},
                                                         {"LeagueButtonClicked"},
                                                         {"KnockOutButtonClicked"},
                                                         {"careerButtonClicked"},
                                                         {"EditPlayerButtonClicked", "skinButtonClicked"},
                                                         {"PlayerGymButtonClicked"},
                                                         {"OpenPlayerAchievementMenu"},
                                                         {"languageButtonClicked"},
                                                         {"EarnCoinsMenu"}};
  // Called once before the loop, so each round has to end on the main menu, where the next road
  // begins.
  openMainMenu();
  for (const auto& road : roads) {
    SCOPED_TRACE(road.front());
    for (const std::string_view button : road) tap(button);
    // The screens as they stand before the header is used; after the detour through store and
    // settings the same list in the same order must be back.
    const std::vector<std::string> screens = scene::openTemplates();

    // The store is asked for twice and left once, so the second tap must not open another copy.
    // The purchase in between changes the balance, which the header's label has to follow.
    for (const char* button : {"addCoinsButtonClicked", "addCoinsButtonClicked", "pileOfCoinsButtonClicked",
                               "confirmPurchase", "backButtonClicked", "settingsButtonClicked", "closeButtonClicked"}) {
      tap(button);
    }
    // The coin label counts up to its new value, so it is given time to arrive before it is
    // compared.
    playtest::wait(3);
    EXPECT_EQ(scene::openTemplates(), screens);
    EXPECT_EQ(HeaderMenuListener::find()->coinsLabel->text(), std::to_string(GameConstants::getCoins()));

    // Home is there wherever it leads somewhere: the league and the ladder leave the menu state as they found it.
    if (MenuManager::state == MenuState::MAIN_MENU) {
      openMainMenu();
      continue;
    }
    tap("homeButtonClicked");
    playtest::wait(1);
    EXPECT_THAT(scene::openTemplates(), ElementsAre(templates::kHeader, templates::kMainMenu));
  }
}

TEST(Header, TheProfileOpensOverAnyScreenAtEveryTapAndEarnCoinsInPlaceOfEveryOne) {
  openMainMenu();
  tap("EditPlayerButtonClicked");
  tap("updateProfileButtonClicked");
  // The profile is not limited to one copy: the second tap puts another over the first.
  tap("updateProfileButtonClicked");
  EXPECT_THAT(scene::openTemplates(), ElementsAre(templates::kHeader, templates::kPlayerCustomizationMenu,
                                                  templates::kPlayerProfileMenu, templates::kPlayerProfileMenu));
  // The upper copy's way on takes the one under it along.
  tap("backButtonClicked");
  EXPECT_THAT(scene::openTemplates(), ElementsAre(templates::kHeader, templates::kPlayerCustomizationMenu));
  tap("updateProfileButtonClicked");
  // Unlike the profile, this screen replaces what was open, both the profile and the customization
  // screen under it.
  tap("EarnCoinsMenu");
  EXPECT_THAT(scene::openTemplates(), ElementsAre(templates::kHeader, templates::kEarnCoinsMenu));
  EXPECT_EQ(MenuManager::state, MenuState::EARN_COINS_MENU);
}

TEST(MainMenu, TheLadderIsPaidForOnce) {
  // Just enough for the fee, so paying a second time would be impossible.
  stored::kCoins.set(100);
  openMainMenu();
  tap("KnockOutButtonClicked");
  tap("okButtonClicked");
  EXPECT_TRUE(scene::isOpen(templates::kSuddenDeathTournament));
  EXPECT_EQ(GameConstants::getCoins(), 0);

  openMainMenu();
  EXPECT_FALSE(scene::find<MainMenuListener>()->ladderFee->active());
  tap("KnockOutButtonClicked");
  // The ladder opens straight away with a balance of zero, so neither a fee dialog nor the
  // shortfall dialog may come up.
  EXPECT_THAT(scene::openTemplates(), ElementsAre(templates::kHeader, templates::kSuddenDeathTournament));
}

TEST(MainMenu, LinkButtonsShowOnlyWithTheirLinks) {
  openMainMenu();
  // Checked before any link is overlaid, when neither button may be among the controls.
  EXPECT_THAT(playtest::controlNames(),
              testing::Each(testing::Not(testing::AnyOf("FacebookButtonClicked", "youtubeChannelButtonClicked"))));

  settings::overlay(kAllLinks);
  // The menu decides on its link buttons while it is built, so it is opened again after the
  // overlay.
  openMainMenu();
  tap("FacebookButtonClicked");
  // Only the installed apps are replaced; the links overlaid before stay in force. The same
  // Facebook button now has to open the page, not the app.
  settings::overlay(R"({"installedApps": ""})");
  for (const char* button : {"FacebookButtonClicked", "youtubeChannelButtonClicked", "settingsButtonClicked",
                             "FacebookButton", "RateUsButton"}) {
    tap(button);
  }
  // In the order of the taps: the first two come from the same button, with and without the app,
  // and the last two from the settings.
  EXPECT_THAT(links::opened(),
              ElementsAre("https://example.com/app", "https://example.com/page", "https://example.com/videos",
                          "https://example.com/share", "https://example.com/rate"));
}

TEST(DailyChallenge, CountsDownToOneWholeDay) {
  // A leap year, so 24 hours on from this evening is the 29th of February, not the 1st of March.
  const calendar::DateTime accepted = *calendar::fromText("02/28/2028 23:30:00");
  DailyChallenge::accept(accepted);
  // Right after acceptance there is no wait yet: the countdown applies only once the offered flag
  // is cleared, as below.
  EXPECT_EQ(DailyChallenge().timeLeft(accepted), std::nullopt);

  stored::kChallengeOffered.set(0);
  // Month 13 and day 45 cannot be read as a date. The countdown must work from the acceptance date
  // alone.
  stored::kNextChallengeDate.set("13/45/2028");
  EXPECT_EQ(DailyChallenge().timeLeft(accepted + 24h - 1s), 1s);
  EXPECT_EQ(DailyChallenge().timeLeft(accepted + 24h), std::nullopt);
  // Two days before the acceptance, the wait is those 48 hours plus the usual 24.
  EXPECT_EQ(DailyChallenge().timeLeft(accepted - 48h), 72h) << "Setting the clock back must not open it";

  // Accepted 24 hours less 5:07:09 ago, so that much is left. The label pads nothing with zeros
  // and shows 5:7:9.
  stored::kChallengeDate.set(calendar::toText(calendar::now() - 24h + 5h + 7min + 9s));
  openMainMenu();
  EXPECT_EQ(scene::find<MainMenuListener>()->remainingTime->text(), "Time Left: 5:7:9");

  // A clock set back by days leaves a wait of more than a day, of which the hours part shows.
  stored::kChallengeDate.set(calendar::toText(calendar::now() + 48h + 5h + 7min + 9s));
  openMainMenu();
  EXPECT_EQ(scene::find<MainMenuListener>()->remainingTime->text(), "Time Left: 5:7:9");
}

// The group stage keeps the main menu's rule for the back key, over its own back button.
TEST(MainMenu, TheBackKeyQuitsFromTheGroupStageToo) {
  // Paid for beforehand, so that the tap opens the group stage and not the fee dialog.
  GameConstants::wcUnlock(1);
  openMainMenu();
  tap("ChampionShipButtonClicked");
  ASSERT_TRUE(scene::isOpen(templates::kWcGroupStage));
  // Makes sure that the key press below is what asks to quit, not the way here.
  EXPECT_FALSE(engine::quitRequested());
  playtest::pressKey(input::Key::Escape);
  EXPECT_TRUE(engine::quitRequested());
}

std::string opponentPool() {
  return fmt::format("{}", fmt::join(ControllerScript::getArrayOfTopInternationalTeams, " "));
}

/// OK takes the club that the profile opens with, the customization screen's.
void okInTheProfileWith(std::string_view club) {
  // Stored before the tap, because the profile reads the club when it opens.
  stored::kClubName.set(club);
  tap("updateProfileButtonClicked");
  tap("okBtnClicked");
}

TEST(Profile, OkTakesTheOwnTeamOutOfTheOpponentPoolOnce) {
  openMainMenu();
  okInTheProfileWith("LCS");
  // LCS is gone and the pool still has twelve places, so a team taken out is replaced, not
  // dropped.
  EXPECT_EQ(opponentPool(), "RMD DTN BYN BAR MNO JVS ATL NPL ARS PRS MNC NPL");
  okInTheProfileWith("LCS");
  // A second OK with the same club finds nothing more to replace and must leave the pool alone.
  EXPECT_EQ(opponentPool(), "RMD DTN BYN BAR MNO JVS ATL NPL ARS PRS MNC NPL");

  // The world cup is drawn from the pool, so the user's group meets the pool's last team first.
  GameConstants::wcUnlock(1);
  // The state and the scene are set by hand because openMainMenu would also put the team name back
  // to RMD.
  MenuManager::state = MenuState::MAIN_MENU;
  test::loadScene(scenes::kMainMenuScene);
  tap("ChampionShipButtonClicked");
  tap("nextButtonClicked");
  EXPECT_EQ(GameConstants::tournamentOppenentTeam, "NPL");
  EXPECT_EQ(ControllerScript::getTeamNameInt(ControllerScript::team2), "NPL");

  okInTheProfileWith("DTN");
  // NPL takes the place of DTN, and nothing else moves. LCS does not come back when the user
  // changes to another club.
  EXPECT_EQ(opponentPool(), "RMD NPL BYN BAR MNO JVS ATL NPL ARS PRS MNC NPL");
}

TEST(Store, AQuickBuyOffersTheSmallestPackThatCovers) {
  // The pairs lie on the edges of the packs: 100 is still covered by the pack of 100, while 101
  // needs the one of 300. A need of 9999 is beyond every pack and gets the largest, 2000.
  for (const auto& [needed, coins] :
       {std::pair{1, 100}, {100, 100}, {101, 300}, {500, 500}, {1000, 1000}, {1001, 2000}, {9999, 2000}}) {
    // From a balance of zero, the coins at the end are exactly the size of the pack bought.
    GameConstants::updateCoins(0);
    GameConstants::neededCoins = needed;
    StoreEntry::open(StoreEntry::StoreMenuState::QUICK_BUY);
    auto* sheet = scene::find<purchases::TestSheet>();
    sheet->confirmPurchase();
    // Confirming twice must pay out once; otherwise the balance would be double the pack.
    sheet->confirmPurchase();

    auto* store = scene::find<StoreMenuListener>();
    EXPECT_EQ(GameConstants::getCoins(), coins) << needed << " needed";
    EXPECT_FALSE(store->quickBuyDialog->active());
    EXPECT_TRUE(store->tempCoinsWidget->active()) << "There is no header here";
    EXPECT_EQ(store->tempCoinLabel->text(), std::to_string(coins));
    // Closes the store, so that the finds of the next round meet only the new one.
    store->backButtonClicked();
  }
}

TEST(Store, OnlyExactIdsPayAndARestoreBringsBackNoCoins) {
  auto* store = scene::instantiate(templates::kStoreMenu).get<StoreMenuListener>();
  // One id differs only in upper case and the other only by a character at its end. Neither may
  // count as the product it resembles.
  store->inappPurcahseComplete("com.kelda.sports.PileOfCoins");
  store->inappPurcahseComplete("com.kelda.sports.disableads2");
  EXPECT_TRUE(GameConstants::shouldDisplayAds());
  // A restored list is split at the commas. The ads go, the coins already used up are not paid out
  // again, and an unknown id does no harm.
  store->restoreSuccessfull("com.kelda.sports.pileofcoins,com.kelda.sports.disableads,other");
  EXPECT_FALSE(GameConstants::shouldDisplayAds());
  EXPECT_EQ(GameConstants::getCoins(), 200);
}

TEST(Store, AReceiptIsNeverKeptWithoutWhatItBought) {
  openMainMenu();
  tap("storeButtonClicked");
  tap("disableAdsButtonClicked");
  const auto describe = [] {
    std::string found = GameConstants::shouldDisplayAds() ? "ads" : "no ads";
    // The callback writes into a local string by reference, so restore has to call it before
    // describe returns.
    purchases::restore([&found](std::string_view receipts) { found += receipts.empty() ? "" : ", paid"; });
    return found;
  };
  // Whichever moment the power fails, only two states may be found: nothing bought, or both the
  // ads gone and the receipt kept. A mixture such as "ads, paid" would show up as an extra entry.
  EXPECT_THAT(test::foundAfterPowerCuts([] { tap("confirmPurchase"); }, describe), ElementsAre("ads", "no ads, paid"));
}

TEST(Statistics, TheBarStopsAtTheWinRateAndTheStarsFollowIt) {
  struct Case {
    int won;
    int played;
    int frames;
    const char* rate;
    const char* stars;
  };
  // The frames are two for each percent: 29% takes 58 and 90% takes 180. The stars change at 30,
  // 75 and 90 in these rows, with 29 just below the first step. No matches played gives 0% without
  // a division by zero, and 5 wins in 2 matches stop at 100% but earn no star.
  for (const Case& record :
       {Case{3, 0, 0, "0%", "0_star"}, Case{29, 100, 58, "29%", "0_star"}, Case{3, 10, 60, "30%", "1_star"},
        Case{3, 4, 150, "75%", "2_star"}, Case{9, 10, 180, "90%", "3_star"}, Case{5, 2, 200, "100%", "0_star"}}) {
    SCOPED_TRACE(record.rate);
    stored::kMatchesWon.set(record.won);
    stored::kMatchesWonByDirector.set(record.won);
    stored::kMatchesPlayed.set(record.played);
    Object& screen = scene::instantiate(templates::kPlayerAchievementsMenu);
    auto* menu = screen.get<PlayerAchievementsMenu>();
    // At least one frame runs even for a rate of zero, so that the screen can fill its labels.
    test::tick(std::max(record.frames, 1));
    EXPECT_EQ(menu->winRateLabel->text(), record.rate);
    // Ten frames past the target, the bar must not have run on and its sound must have stopped.
    test::tick(10);
    EXPECT_EQ(menu->percentageSliderLabel->text(), record.rate);
    EXPECT_FALSE(menu->progressIncreaseSound->isPlaying());
    EXPECT_EQ(screen.getInTree<PlayerProgressSubmenuManager>()->starsSprite->spriteName(), record.stars);
    // Without this the next round would have two statistics screens open.
    screen.destroy();
  }
}

TEST(Language, EachButtonGivesTheLanguageOnItsLabel) {
  auto* menu = scene::instantiate(templates::kLanguageSettings).get<LanguageMenuListeners>();
  const std::map<std::string, std::string> languageByLabel{
      {"English", "ENGLISH"}, {"Français", "FRENCH"}, {"中文", "CHINESE"},    {"Español", "SPANISH"},
      {"Deutsch", "GERMAN"},  {"日本語", "JAPANESE"}, {"Русский", "RUSSIAN"}, {"Italiano", "ITALIAN"}};
  // With equal sizes a new button needs a new entry here. A label that is not in the map makes
  // at() throw.
  ASSERT_EQ(menu->choices.size(), languageByLabel.size());
  for (const auto& choice : menu->choices) {
    // The tap goes by the object's name, while the expected language comes from the label that the
    // user reads, so a button wired to the wrong language is caught.
    tap(choice->object().name());
    EXPECT_EQ(localisation::language(), languageByLabel.at(choice->object().getInTree<ui::Label>()->text()));
    EXPECT_TRUE(choice->selected());
  }
  menu->italianBtn();
  EXPECT_EQ(localisation::language(), "ITALIAN");
}

TEST(Settings, ASingleButtonActsByItsName) {
  // The toggles are built on a bare layer, without the settings menu, so whatever happens comes
  // from SettingsButton and the name of its object.
  auto& layer = scene::createObject("Buttons").add<ui::Layer>();
  auto& row = ui::row(layer);
  for (const char* name : {"MusicButton", "FacebookShareButton", "RemoveAds"}) {
    auto& toggle = theme::toggle(row, {.name = name});
    toggle.setOn(true);
    toggle.object().add<SettingsButton>();
  }
  // The ads are off by the time the frames run, and the RemoveAds button, left with nothing to do,
  // has to be gone at the end.
  GameConstants::turnOffAds();
  // Both toggles were set on above, so one tap turns each off, and the setting has to follow.
  tap("MusicButton");
  tap("FacebookShareButton");
  EXPECT_FALSE(ControllerScript::isSoundOn());
  EXPECT_FALSE(ControllerScript::isFacebookSharingEnabled());
  EXPECT_EQ(scene::findByName("RemoveAds"), nullptr);
}

}  // namespace
}  // namespace dunmarra
