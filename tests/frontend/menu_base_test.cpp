/*
 * Checks what the menus are built on: dialogs, the choice of the screen to open, the header, small
 * animated widgets and achievements. The dialog tests hand an Opener's action to a question, press
 * the dialog's buttons and then look at how often the action ran and what the balance is. The
 * balance starts at 200 coins, from which the expected sums are worked out. Time moves only
 * through test::tick and test::wait, so a test decides itself whether two presses fall into the
 * same frame.
 */
#include <gmock/gmock.h>

#include "frontend/achievements/achievement_manager.h"
#include "frontend/dialogs/dialog_listeners.h"
#include "frontend/dialogs/dialogs.h"
#include "frontend/header/header_menu.h"
#include "frontend/menu_manager.h"
#include "frontend/store/store_entry.h"
#include "frontend/widgets/menu_widgets.h"
#include "platform/scene/clock.h"
#include "platform/storage/prefs.h"
#include "playtest/driver.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/map_progress.h"
#include "state/names.h"
#include "support/harness.h"

namespace dunmarra {
namespace {

using testing::ElementsAre;

struct Opener : Component {
  void act() { ++acted; }
  dialogs::Action action() { return sigc::mem_fun(*this, &Opener::act); }

  // Static, so that it can still be read after the Opener is destroyed. The tests do not set it
  // back, and their expected counts take a start from zero.
  static inline int acted = 0;
};

Opener& addOpener() {
  return scene::createObject("Opener").add<Opener>();
}

/// Keeps a screen's own doings out of a test of what leads to it.
void blank(std::string_view path, const std::string& tag = "") {
  // The tag is captured by value because the lambda runs later, when the template is instantiated
  // and the caller's string may be gone.
  scene::registerTemplate(path, [tag](Object& root) { root.setTag(tag); });
}

TEST(Dialogs, ADoubleTapAsksAndChargesOnce) {
  Opener& opener = addOpener();
  dialogs::askToPay("restart?", 100, opener.action());
  // The second question comes while the first is still open and must not stack another dialog on
  // it.
  dialogs::askToPay("restart?", 100, opener.action());
  EXPECT_THAT(scene::openTemplates(), ElementsAre(templates::kAlertDialog));

  auto* alert = scene::find<AlertDialogManager>();
  EXPECT_TRUE(alert->coinWidget->active());
  alert->okButtonClicked();
  // No tick runs between the two presses, so the second reaches the same dialog object. It must
  // neither act nor charge again: 200 - 100 leaves 100.
  alert->okButtonClicked();
  EXPECT_EQ(Opener::acted, 1);
  EXPECT_EQ(GameConstants::getCoins(), 100);
  EXPECT_THAT(scene::openTemplates(), ElementsAre());
}

TEST(Dialogs, NothingHappensAfterCloseOrForAScreenThatHasGone) {
  Opener& opener = addOpener();
  dialogs::alert("sure?", opener.action());
  scene::find<AlertDialogManager>()->closeButtonClicked();
  // A fresh alert without an action of its own shows whether closing the first one dropped its
  // action; if that had been kept, this OK would run it.
  scene::instantiate(templates::kAlertDialog).get<AlertDialogManager>()->okButtonClicked();

  dialogs::askEntryFee({.fee = 150}, opener.action());
  // The asking screen goes while its question is open. The fee of 150 could be paid from 200, so
  // an unchanged balance shows that nothing is charged when there is no one left to act.
  opener.object().destroy();
  test::tick();
  scene::find<MatchFeeDialogListener>()->okButtonClicked();
  EXPECT_EQ(Opener::acted, 0);
  EXPECT_EQ(GameConstants::getCoins(), 200);
}

TEST(Dialogs, AHandlerMayAskTheNextQuestion) {
  Opener& opener = addOpener();
  // The second alert is asked while the first one's OK is still being handled, so the first must
  // clear itself away without taking the new question or its action along.
  dialogs::alert("first", [&opener] { dialogs::alert("second", opener.action()); });
  scene::find<AlertDialogManager>()->okButtonClicked();
  EXPECT_EQ(Opener::acted, 0);
  scene::find<AlertDialogManager>()->okButtonClicked();
  EXPECT_EQ(Opener::acted, 1);
}

TEST(Dialogs, AnAlertThatOnlyInformsShowsTheCoinWidgetAsTheLastOneLeftIt) {
  const auto coinWidgetShows = [] {
    const bool shown = scene::find<AlertDialogManager>()->coinWidget->active();
    // Closes the alert and lets a frame pass, so that the next question finds no dialog open.
    scene::find<AlertDialogManager>()->closeButtonClicked();
    test::tick();
    return shown;
  };
  dialogs::askToPay("restart?", 100, addOpener().action());
  EXPECT_TRUE(coinWidgetShows());
  // This call leaves the widget as it was, so the same text shows it after askToPay and hides it
  // after a plain alert.
  dialogs::alertKeepingCoinWidget("unlock at level 8");
  EXPECT_TRUE(coinWidgetShows());
  dialogs::alert("sure?");
  EXPECT_FALSE(coinWidgetShows());
  dialogs::alertKeepingCoinWidget("unlock at level 8");
  EXPECT_FALSE(coinWidgetShows());
}

TEST(Dialogs, AFeeBeyondTheBalanceLeadsToTheStoreInstead) {
  blank(templates::kStoreMenu, "StoreMenu");
  GameConstants::updateCoins(120);
  // With game time stopped, the way to the shortfall dialog must still work.
  clock::setTimeScale(0);
  dialogs::askEntryFee({.fee = 150}, addOpener().action());
  scene::find<MatchFeeDialogListener>()->okButtonClicked();
  test::tick();
  EXPECT_EQ(Opener::acted, 0);
  EXPECT_EQ(GameConstants::getCoins(), 120);

  auto* shortfall = scene::find<InsufficientAmountDialogListener>();
  EXPECT_EQ(shortfall->descriptionLabel->text(), "Insufficient Coins");
  // The fee of 150 less the balance of 120.
  EXPECT_EQ(shortfall->neededCoinsLabel->text(), "30");
  shortfall->QuickBuyButtonClicked();
  // A second opening, with no state named, must neither add another store nor lose the quick buy
  // state.
  StoreEntry::open();
  EXPECT_THAT(scene::openTemplates(), ElementsAre(templates::kStoreMenu));
  EXPECT_EQ(StoreEntry::state, StoreEntry::StoreMenuState::QUICK_BUY);
}

TEST(MenuScene, OpensTheOneScreenThatItsStateCallsFor) {
  const auto expectOpens = [](MenuState state, std::string_view path) {
    // The template has to be replaced before the load, since the scene instantiates it on its own
    // while it starts.
    blank(path);
    MenuManager::loadOn(state);
    test::wait(0.2F);
    EXPECT_THAT(scene::openTemplates(), testing::UnorderedElementsAre(templates::kHeader, path));
  };
  expectOpens(MenuState::MAIN_MENU, templates::kBuildTeamMenu);
  expectOpens(MenuState::FIGHT_MENU, templates::kPlayerCustomizationMenu);
  // The steps build on one another: the same MAIN_MENU state led to the team building screen
  // before this call and leads to the main menu after it. The empty player name and the knock-out
  // match below change the outcome in the same way.
  ControllerScript::playedFirstTime();
  expectOpens(MenuState::MAIN_MENU, templates::kMainMenu);
  expectOpens(MenuState::ACHIEVEMENT_MENU, templates::kMainMenu);
  prefs::setString("playerName", "");
  expectOpens(MenuState::SELECTION_MENU, templates::kPlayerProfileMenu);
  expectOpens(MenuState::WORLDCUP_MENU, templates::kWcGroupStage);
  GameConstants::wcknockoutMatch = 1;
  expectOpens(MenuState::WORLDCUP_MENU, templates::kWcKnockOuts);

  scene::registerScene(scenes::kMapScene, [] {});
  MenuManager::loadOn(MenuState::MAP_MENU);
  test::wait(0.4F);
  EXPECT_EQ(scene::name(), scenes::kMapScene);
}

TEST(Header, FollowsAPurchaseAndOffersNoWayOutOfAMatch) {
  scene::registerScene(scenes::kFootballMatch, [] { scene::instantiate(templates::kHeader); });
  test::loadScene(scenes::kFootballMatch);
  HeaderMenuListener& header = *HeaderMenuListener::find();
  // Inside a match all three ways out have to be off, hence the negated "or".
  EXPECT_FALSE(header.homeButton->active() || header.navigation->active() || header.profileButton->running());
  EXPECT_EQ(header.levelNumber->text(), " 0");

  map_progress::completeLevel(1, 1);
  prefs::setString("myteamName", "BAR");
  // The second charge follows 0.2 seconds after the first, and the label must still settle at 200
  // - 30 - 30 = 140 and at its normal size. The level and the team were stored beforehand, and
  // nothing but the charges prompts the header to show them.
  for (int purchases = 0; purchases < 2; ++purchases) {
    EXPECT_TRUE(dialogs::charge(30));
    test::wait(0.2F);
  }
  test::wait(1);
  EXPECT_EQ(header.coinsLabel->text(), "140");
  EXPECT_EQ(header.coinsLabel->object().localScale(), Vec3{1});
  EXPECT_EQ(header.flag->spriteName(), "BAR");
  EXPECT_EQ(header.levelNumber->text(), " 1");
}

TEST(Header, GoesHomeExceptFromTheMainMenuAndTheLookEditor) {
  auto& header = *scene::instantiate(templates::kHeader).get<HeaderMenuListener>();
  // VERSUS_MENU has to come last: it is the one that starts a load, and with no tick in between
  // that load would still be pending for a state tested after it.
  for (const MenuState state : {MenuState::MAIN_MENU, MenuState::PLAYER_POSTCUSTOM_MENU, MenuState::VERSUS_MENU}) {
    MenuManager::state = state;
    header.homeButtonClicked();
    EXPECT_EQ(scene::loading(), state == MenuState::VERSUS_MENU);
  }
  EXPECT_EQ(MenuManager::state, MenuState::MAIN_MENU);
}

TEST(MenuWidgets, ACountingLabelAddsOneAFrameAndBouncesAtItsTarget) {
  Object& object = scene::createObject("Coins");
  auto& label = object.add<ui::Label>("", ui::TextStyle{});
  auto& counter = object.add<NGUICountingLabelScript>();
  counter.endingValue = 100;
  counter.endingAnimation = true;
  // One step a frame gives 99 after 99 frames. Two more frames reach 100 and start the bounce,
  // which enlarges the object before it returns to scale 1.
  test::tick(99);
  EXPECT_EQ(label.text(), "99");
  test::tick(2);
  EXPECT_GT(object.localScale().x, 1.5F);
  test::wait(2);
  EXPECT_EQ(label.text(), "100");
  EXPECT_EQ(object.localScale(), Vec3{1});
}

TEST(MenuWidgets, TheWaitingBoardsGrassRunsInGameTimeAndItsDialFollowsTheBarInGreen) {
  Object& board = scene::instantiate(templates::kWaitingBoard);
  test::tick();
  const auto& dial = *board.get<CircularProgressBar>();
  EXPECT_EQ(dial.child->color, rgb(0x00FF00));
  EXPECT_FLOAT_EQ(dial.child->fillAmount(), dial.parent->fillAmount());
  dial.parent->setFillAmount(0.3F);
  // The dial copies the bar's fill in a frame update, so a changed value shows only after a tick.
  test::tick();
  EXPECT_FLOAT_EQ(dial.child->fillAmount(), 0.3F);

  const auto& grass = *scene::find<Scroll>();
  const float start = grass._mat->textureOffset.x;
  test::wait(1);
  // One second moves the offset by the speed, towards smaller x. The tolerance leaves room for the
  // length of a frame.
  EXPECT_NEAR(grass._mat->textureOffset.x, start - grass.speed, 0.02F);
  EXPECT_EQ(grass._mat->textureOffset.y, 0);
  clock::setTimeScale(0);
  const float paused = grass._mat->textureOffset.x;
  test::wait(1);
  EXPECT_NEAR(grass._mat->textureOffset.x, paused, 0.01F);

  // Time is still stopped here, so this also shows that the board can be closed during a pause.
  playtest::tap("closeScreen");
  test::tick();
  EXPECT_FALSE(scene::isOpen(templates::kWaitingBoard));
}

TEST(Achievements, AnUnlockRaisesTheLevelAndTheCountAndIsSaved) {
  AchievementManager::UnlockAchievement(AchievementManager::AchievementNames::WINLEAGUAE);
  // Reads the preferences back from storage, so that values held only in memory would not pass.
  prefs::load();
  EXPECT_EQ(prefs::getInt("WINLEAGUAE"), 1);
  EXPECT_EQ(prefs::getInt("playerLevel"), 2);
  EXPECT_EQ(prefs::getInt("NumberOfUnlockedAchievements"), 1);
}

}  // namespace
}  // namespace dunmarra
