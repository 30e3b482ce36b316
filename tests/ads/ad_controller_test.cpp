/*
 * Exercises the ads, the rewards, the analytics and the old ad screens on test networks, and
 * checks what a player would see or be paid. A test passes its ad lists to startWith as JSON, uses
 * settings::overlay to make networks fill, fail or load slowly, and then raises moments as the
 * game would. The results are read from outside: codes from the debug log, the open TestAd from
 * the scene, and events, coins and links from where they were stored. Waits matter, since ads load
 * and report over time.
 */
#include "ads/ad_support.h"
#include "ads/ads.h"
#include "ads/analytics/analytics_manager.h"
#include "ads/legacy/network_a_variant.h"
#include "ads/legacy/scene_hooks.h"
#include "ads/rewards/no_video_dialog.h"
#include "ads/rewards/watch_video.h"
#include "platform/engine.h"
#include "platform/render/display.h"
#include "platform/services/ads/test_ad.h"
#include "platform/services/analytics.h"
#include "platform/services/calendar.h"
#include "platform/services/device.h"
#include "platform/services/links.h"
#include "platform/storage/prefs.h"
#include "platform/ui/overlay.h"
#include "platform/ui/screen.h"
#include "playtest/driver.h"
#include "state/game_constants.h"
#include "state/map_progress.h"
#include "state/names.h"

namespace dunmarra {
namespace {

using namespace test;
using ads::Moment;
using playtest::tap;
using testing::ElementsAre;
using testing::IsEmpty;

// The fallback of the stored coins, for a player who has neither earned nor spent any.
constexpr int kStartCoins = 200;

/// Every moment has a code of its own that shows nothing, 100 above the moment's number.
constexpr std::string_view kTelltaleLists = R"("onGameover": "100", "onPlaying": "101", "onBecomeActive": "102",
  "onPauseMenu": "103", "onMainMenu": "104", "onHalfSummaryMenu": "106", "onRewarded": "108")";

// The extra settings go into the same JSON object after a comma, so they must hold at least one
// pair.
void startWithTelltales(std::string_view more = R"("adsSwitch": "1")") {
  startWith(fmt::format("{{{}, {}}}", kTelltaleLists, more));
}

// Finds the codes in the log, in the order they were tried, so the lines have to be captured at
// Debug level and keep this prefix with a number after it.
std::vector<int> codesTriedBy(const std::function<void()>& action) {
  constexpr std::string_view kPrefix = "AD CASE : ";
  LogCapture log(log::Level::Debug);
  action();
  std::vector<int> codes;
  for (const std::string& line : log.lines) {
    if (line.starts_with(kPrefix)) codes.push_back(std::stoi(line.substr(kPrefix.size())));
  }
  return codes;
}

std::vector<int> codesTriedAt(std::initializer_list<Moment> moments) {
  return codesTriedBy([moments] { std::ranges::for_each(moments, ads::raise); });
}

// OnMoreGames and Default have no telltale, so they add nothing; the codes otherwise come in the
// order of this list.
std::vector<int> codesTriedAtEveryMoment() {
  using enum Moment;
  return codesTriedAt({OnPlaying, OnBecomeActive, OnPause, OnMainMenu, OnMoreGames, Default, OnRewarded,
                       OnHalfSummaryMenu, OnGameOver});
}

/// Such as "Ads/Rewarded B"; empty when there is none.
std::string shownAd() {
  const TestAd* ad = scene::find<TestAd>();
  return ad ? ad->object().templatePath() + " " + ad->networkLetter->text() : "";
}

TEST(AdGate, TheSwitchSilencesAllAndRemovingAdsAllButRewardedVideos) {
  startWithTelltales();
  EXPECT_THAT(codesTriedAtEveryMoment(), ElementsAre(101, 102, 103, 104, 108, 106, 100));
  AdConstants::disableAds();
  EXPECT_THAT(codesTriedAtEveryMoment(), ElementsAre(108));
  // Brings ads back after disableAds, so that the silence below is the work of adSwitch alone.
  prefs::setInt("ADS_KEY", 1);
  AdConstants::adSwitch = 0;
  EXPECT_THAT(codesTriedAtEveryMoment(), IsEmpty());
}

TEST(AdGate, AdAfterPlayWaitsForTheFirstBreakInAMatch) {
  // The playing, pause and main menu moments come before the half summary here and stay silent.
  // Raised again afterwards, the main menu gets its 104.
  startWithTelltales(R"("adAfterPlay": "1")");
  EXPECT_THAT(codesTriedAtEveryMoment(), ElementsAre(102, 108, 106, 100));
  EXPECT_THAT(codesTriedAt({Moment::OnMainMenu}), ElementsAre(104));
}

TEST(AdGate, TheQuietAfterAResumeDoesNotAdvanceACounter) {
  startWithTelltales(R"("pausemenucount": "3", "mainmenucount": "abc")");
  engine::suspend();
  engine::resume();
  // Nine seconds after the resume it is still quiet, and one second more ends it.
  calendar::moveBy(std::chrono::seconds(9));
  EXPECT_THAT(codesTriedAtEveryMoment(), ElementsAre(102, 108));

  calendar::moveBy(std::chrono::seconds(1));
  // With a count of 3, two pauses pass and the third shows. Had the pause during the quiet
  // counted, 103 would have come at the second.
  for (int round = 0; round < 2; ++round) {
    EXPECT_THAT(codesTriedAt({Moment::OnPause, Moment::OnPause, Moment::OnMainMenu}), IsEmpty());
    EXPECT_THAT(codesTriedAt({Moment::OnPause}), ElementsAre(103));
  }
}

TEST(AdGate, MoreGamesFollowsThePreference) {
  startWithTelltales(R"("onMoreGames": "31", "accountLink": "https://maker", "promotedAppLink": "https://game")");
  EXPECT_THAT(codesTriedAt({Moment::OnMoreGames}), ElementsAre(100));
  AdConstants::disableAds();
  // Three links open over these four preferences, and 4 is the one that is not offered.
  for (const int preference : {3, 2, 1, 4}) {
    AdConstants::moreGamesPreferenceItem = preference;
    EXPECT_THAT(codesTriedAt({Moment::OnMoreGames}), IsEmpty());
    EXPECT_EQ(ads::offersMoreGames(), preference != 4);
  }
  EXPECT_THAT(links::opened(), ElementsAre("https://maker", "https://game", "https://maker"));
}

TEST(AdGate, OnlyTheFirstMenuVisitOfARunBecomesActive) {
  ads::raiseMainMenuVisit();  // With no controller yet it does not count.
  startWithTelltales();
  // Built inactive, so that it raises its moment only once codesTriedBy is listening.
  Object& hook = scene::build("Hook", [](Object& root) {
    root.setActive(false);
    root.add<AdsCallingManager>().currentState = Moment::OnBecomeActive;
  });
  EXPECT_THAT(codesTriedBy([&hook] { hook.setActive(true); }), ElementsAre(102));
  EXPECT_THAT(codesTriedBy(ads::raiseMainMenuVisit), ElementsAre(104));
}

TEST(AdCodes, AListSkipsRubbishAndEmptyNetworksAndStopsAtTheFirstAd) {
  settings::overlay(R"({"testAds": {"fills": false, "c": {"interstitial": {"fills": true}}}})");
  // The x, the empty entries and the number too big for an int are skipped, and the blanks around
  // 3 do no harm. Network C alone has an ad, so 3 ends the list and the 4 and 21 after it are not
  // tried. In the main menu's list 26 is the last one tried, though 21 follows.
  startWith(R"({"onPauseMenu": "+x+0++99999999999+1+2+21+ 3 +4+21+", "onMainMenu": "25+26+21"})");
  forgetEvents();
  EXPECT_THAT(codesTriedAt({Moment::OnMainMenu}), ElementsAre(25, 26));
  EXPECT_THAT(codesTriedAt({Moment::OnPause}), ElementsAre(0, 1, 2, 21, 3));
  EXPECT_EQ(shownAd(), "Ads/Interstitial C");
  EXPECT_THAT(eventValues("Ads-Analysis"), ElementsAre("OFF", "NO-ADS-False", "VIDEO"));
  EXPECT_THAT(events("Ads-Analysis")[0], fmt::format(R"("Version | v_{} |":"OFF")", device::appVersion()));
}

TEST(AdCodes, AFewDozenCodesAreTriedAsWrittenAndAListLongerThanAnySensibleOneIsNotConfigured) {
  const auto joined = [](std::string_view code, int count) {
    std::string list(code);
    for (int i = 1; i < count; ++i) list += fmt::format("+{}", code);
    return list;
  };
  LogCapture log(log::Level::Info);
  // One hundred codes are accepted and 101 are not. The list for onPlaying has a single code, but
  // the 1100 blanks before it make its text too long, so three lists are refused.
  startWith(fmt::format(
      R"({{"onGameover": "{}", "onHalfSummaryMenu": "{}", "onPauseMenu": "{}", "onMainMenu": "{}", "onPlaying": "{}"}})",
      joined("0", 16) + "+21", joined("0", 100), joined("2", 100000), joined("0", 101), std::string(1100, ' ') + "1"));
  EXPECT_EQ(std::ranges::count_if(log.lines,
                                  [](const std::string& line) { return line.find("too many") != std::string::npos; }),
            3);
  forgetEvents();
  EXPECT_THAT(codesTriedAt({Moment::OnPause, Moment::OnMainMenu, Moment::OnPlaying}), IsEmpty());
  std::vector<int> codes(16, 0);
  codes.push_back(21);
  EXPECT_EQ(codesTriedAt({Moment::OnGameOver}), codes);
  EXPECT_EQ(eventValues("Ads-Analysis").size(), 17);
  EXPECT_EQ(codesTriedAt({Moment::OnHalfSummaryMenu}), std::vector<int>(100, 0));

  AdConstants::showAd = true;
  // Handed over directly, the list has not been refused beforehand, and the trying itself stops at
  // 100. The events add up to 17 + 100 + 100 = 217.
  EXPECT_EQ(codesTriedBy([&] { AdController::instance->DecideAd(joined("0", 100000)); }).size(), 100);
  EXPECT_EQ(eventValues("Ads-Analysis").size(), 217);
}

TEST(AdCodes, EachShowsItsNetworksAdAndLoadsTheNext) {
  const std::tuple<int, const char*, const char*> cases[] = {
      {1, "Ads/Interstitial A", "STATIC"},    {2, "Ads/Interstitial B", "INTERSTITIAL"},
      {3, "Ads/Interstitial C", "VIDEO"},     {4, "Ads/Interstitial D", "VIDEO"},
      {5, "Ads/Interstitial A", "VIDEO"},     {6, "Ads/Interstitial E", "VIDEO"},
      {7, "Ads/OfferWall C", "INTERSTITIAL"},
  };
  startWith("{}");
  // The second round shows that each network has loaded another ad after its first.
  for (int round = 0; round < 2; ++round) {
    for (const auto& [code, ad, served] : cases) {
      forgetEvents();
      // Were the network empty, 21 would be tried next and add an event of its own.
      AdConstants::onPauseValues = fmt::format("{}+21", code);
      ads::raise(Moment::OnPause);
      EXPECT_EQ(shownAd(), ad) << code;
      tap("closeAd");
      EXPECT_THAT(eventValues("Ads-Analysis"), ElementsAre(served)) << code;
    }
  }
  EXPECT_EQ(GameConstants::getCoins(), kStartCoins);
}

struct RewardCase {
  int code;
  std::string network;
  /// The coins earned by the end of the video, on closing it, and a little later.
  std::vector<int> earned;
  // The coins added a little after skipping the video, and after watching it all at a moment other
  // than OnRewarded.
  int whenSkipped;
  int atAnotherMoment;
};

class RewardedVideo : public testing::TestWithParam<RewardCase> {
 protected:
  // Returns coins relative to those before the video, so that several videos can follow each other
  // in one test.
  static std::vector<int> watchAt(Moment moment, bool toTheEnd) {
    const int before = GameConstants::getCoins();
    std::vector<int> earned;
    const auto note = [&] { earned.push_back(GameConstants::getCoins() - before); };
    ads::raise(moment);
    EXPECT_EQ(shownAd(), "Ads/Rewarded " + GetParam().network);
    wait(toTheEnd ? 5 : 1);
    note();
    tap(toTheEnd ? "closeAd" : "skipAd");
    note();
    wait(6);
    note();
    return earned;
  }
};

TEST_P(RewardedVideo, PaysTwentyCoinsOnceAtItsNetworksTime) {
  startWith(fmt::format(R"({{"onRewarded": "{0}+20", "onPauseMenu": "{0}"}})", GetParam().code));
  clock::setTimeScale(0);  // As on the pause screen.
  EXPECT_EQ(watchAt(Moment::OnRewarded, true), GetParam().earned);
  // A second video in the same test shows that the next one was loaded and pays the same.
  EXPECT_EQ(watchAt(Moment::OnRewarded, true), GetParam().earned);
  EXPECT_EQ(watchAt(Moment::OnPause, true).back(), GetParam().atAnotherMoment);
  EXPECT_EQ(watchAt(Moment::OnRewarded, false).back(), GetParam().whenSkipped);
}

// Network D, for one, pays only in the wait after the video is closed, hence 0, 0, 20. It pays for
// a skipped video too, while E pays nothing for a skipped one or at another moment.
INSTANTIATE_TEST_SUITE_P(Networks, RewardedVideo,
                         testing::Values(RewardCase{10, "A", {20, 20, 20}, 0, 20},
                                         RewardCase{11, "B", {0, 20, 20}, 20, 20},
                                         RewardCase{12, "C", {20, 20, 20}, 0, 20},
                                         RewardCase{8, "D", {0, 0, 20}, 20, 20}, RewardCase{9, "E", {0, 20, 20}, 0, 0}),
                         [](const auto& info) { return info.param.network; });

TEST(Rewards, OfTwoNetworksThatReportOnlyTheFirstPays) {
  settings::overlay(R"({"testAds": {"d": {"rewarded": {"loadSeconds": 3}}}})");
  startWith(R"({"onRewarded": "10"})");
  ads::raise(Moment::OnRewarded);
  // Two seconds in, network A has paid already; closing its video must not add to that.
  wait(2);
  EXPECT_EQ(GameConstants::getCoins(), kStartCoins + 20);
  tap("closeAd");
  EXPECT_EQ(GameConstants::getCoins(), kStartCoins + 20);
}

TEST(Rewards, AVideoThatFailsToShowPaysNothingAndItsNetworkRecovers) {
  settings::overlay(R"({"testAds": {"shows": false}})");
  startWith(R"({"onRewarded": "11"})");
  // This video fails to show. The second raise follows without a wait and has paid nothing five
  // seconds later; the third puts a video on the screen again.
  ads::raise(Moment::OnRewarded);
  settings::overlay(R"({"testAds": {"shows": true}})");
  ads::raise(Moment::OnRewarded);
  wait(5);
  EXPECT_EQ(GameConstants::getCoins(), kStartCoins);
  ads::raise(Moment::OnRewarded);
  EXPECT_EQ(shownAd(), "Ads/Rewarded B");
}

TEST(Rewards, NetworkEWarnsOfAVideoThatFailsIsSkippedOrIsNotReady) {
  startWith(R"({"onRewarded": "9", "onPauseMenu": "6"})");
  // Returns what was logged from raising the moment up to an optional tap; with no name given it
  // taps nothing.
  const auto warnedAt = [](Moment moment, std::string_view tapping = {}) {
    LogCapture log;
    ads::raise(moment);
    if (!tapping.empty()) tap(tapping);
    return log.lines;
  };
  settings::overlay(R"({"testAds": {"shows": false}})");
  EXPECT_THAT(warnedAt(Moment::OnRewarded), ElementsAre("The ad was failed to load."));
  // The next ones take their time to load.
  settings::overlay(R"({"testAds": {"shows": true, "loadSeconds": 100}})");
  // Once the two ads below are used up, their successors need 100 seconds, so the last two raises
  // find nothing ready.
  wait(1);
  EXPECT_THAT(warnedAt(Moment::OnRewarded, "skipAd"), ElementsAre("The ad was skipped before reaching the end."));
  EXPECT_THAT(warnedAt(Moment::OnPause, "closeAd"), IsEmpty());

  // The {0} is expected as it stands, with nothing filled in.
  const std::string notReady = "Unable to show ad. The ad placement zone {0} is not ready.";
  EXPECT_THAT(warnedAt(Moment::OnPause), ElementsAre(notReady));
  EXPECT_THAT(warnedAt(Moment::OnRewarded), ElementsAre("unity " + notReady));
}

TEST(Rewards, WithNoVideoTheDialogOpensAndTheNetworksAreAskedAgain) {
  settings::overlay(R"({"testAds": {"fills": false}})");
  startWith(R"({"onRewarded": "9+20+11"})");
  // Filling is possible again, but nothing has been loaded yet, so the first raise tries no code
  // and only opens the dialog.
  settings::overlay(R"({"testAds": {"fills": true}})");
  EXPECT_THAT(codesTriedAt({Moment::OnRewarded}), IsEmpty());
  tap("okButtonClicked");
  EXPECT_THAT(eventValues("Ads-Analysis"), testing::Contains("NO-REWARDED"));

  // Now others have one, but not the network that the list names.
  wait(1);
  forgetEvents();
  // The list ends at 20, so 11 is not tried.
  EXPECT_THAT(codesTriedAt({Moment::OnRewarded}), ElementsAre(9, 20));
  EXPECT_TRUE(scene::isOpen(templates::kNoVideoDialog));
  EXPECT_THAT(eventValues("Ads-Analysis"), ElementsAre("NO REWARD AVAILABLE", "NO-REWARDED"));
  EXPECT_FALSE(AdConstants::isRewardedAd);
  EXPECT_EQ(GameConstants::getCoins(), kStartCoins);
}

TEST(Rewards, TheMapsVideoButtonPaysCoinsAndCouldOpenTheNextLevel) {
  for (const int level : {1, 2, 3, 4}) map_progress::completeLevel(level, 1);
  startWith("{}");
  loadScene(scenes::kMapScene);
  tap("WatchVideo");
  wait(5);
  tap("closeAd");
  EXPECT_EQ(GameConstants::getCoins(), kStartCoins + 20);
  EXPECT_TRUE(WatchVideo::IsLevelLocked(6));

  // The button's video paid coins and left level 6 locked. Called directly, this gives level 5
  // three stars, which unlocks 6.
  scene::find<WatchVideo>()->OnVideoComplete();
  EXPECT_EQ(map_progress::stars(5), 3);
  EXPECT_FALSE(WatchVideo::IsLevelLocked(6));
}

struct Screen : Component {
  void tapped() { ++taps; }
  int taps = 0;
};

// Fills the screen with one button that answers to Space as well, so a tap anywhere or the key
// adds to taps unless something holds it back.
Screen& openScreenThatIsOneButton() {
  Object& root = scene::createObject("Screen");
  auto& screen = root.add<Screen>();
  ui::group(root.add<ui::Layer>(), {.width = ui::kFill, .height = ui::kFill})
      .object()
      .add<ui::Button>(ui::ButtonOptions{.tap = HANDLER(screen, tapped), .key = input::Key::Space});
  return screen;
}

TEST(TestAds, AFullScreenAdHoldsTheGameAndItsInputEvenAcrossASceneLoad) {
  startWith(R"({"onPlaying": "1"})");
  ads::raise(Moment::OnPlaying);
  // With the time scale back at 1, it must be the ad itself that keeps gameSeconds from moving.
  clock::setTimeScale(1);
  loadScene(scenes::kMainMenuScene);
  Screen& screen = openScreenThatIsOneButton();
  const double heldAt = clock::gameSeconds();
  wait(1);
  playtest::tapAt({100, 600});
  playtest::pressKey(input::Key::Space);
  EXPECT_EQ(clock::gameSeconds(), heldAt);
  EXPECT_EQ(screen.taps, 0);

  tap("closeAd");
  tap("tapped");
  EXPECT_GT(clock::gameSeconds(), heldAt);
  EXPECT_EQ(screen.taps, 1);
}

TEST(TestAds, TheTestScenesOwnButtonsStayDrawnUnderAnAdWhichKeepsTheirTaps) {
  startWith(R"({"onGameover": "1", "onMainMenu": "104"})");
  loadScene(scenes::kAdTestScene);
  tap("switchButtons");
  test::tick();
  // The same count is expected with the ad open, to show that the buttons are drawn all the while.
  EXPECT_EQ(overlay::buttons().size(), 11);
  tap("GameOver");
  ASSERT_EQ(shownAd(), "Ads/Interstitial A");
  test::tick();
  EXPECT_EQ(overlay::buttons().size(), 11);
  EXPECT_THAT(codesTriedBy([] { tap("MainMenu"); }), IsEmpty());
  tap("closeAd");
  EXPECT_THAT(codesTriedBy([] { tap("MainMenu"); }), ElementsAre(104));
}

TEST(TestAds, ABannerTakesItsStripFromTheScreensAndGivesItBack) {
  startWith("{}");
  EXPECT_EQ(shownAd(), "") << "Network C's banner loads hidden.";
  const ui::Widget& screen = *openScreenThatIsOneButton().object().get<ui::Layer>();
  ads::showBanner();
  // Hidden before it has loaded, the banner must not turn up when the loading is done.
  ads::hideBanner();
  wait(1);
  EXPECT_EQ(shownAd(), "") << "Hidden while it was still loading.";

  for (const int network : {1, 3}) {
    AdController::instance->ShowBannerAd(network);
    AdController::instance->ShowBannerAd(network);
    wait(1);
    ASSERT_EQ(scene::findAll<TestAd>().size(), 1U);
    ui::layOut();
    EXPECT_NEAR(screen.screenRect().bottom(), scene::find<TestAd>()->card->screenRect().y, 0.01F);
    EXPECT_GE(screen.size().y, 719.9F);
    AdController::instance->HideBannerAd(network);
    ui::layOut();
    EXPECT_EQ(screen.screenRect().size(), display::size());
  }
}

TEST(TestAds, BannersObeyTheirSwitchAndGoWhenAdsAreRemoved) {
  startWith(R"({"shouldbanneradshowinmatch": "2"})");
  const auto showsBanner = [] {
    ads::showBanner();
    wait(1);
    return !shownAd().empty();
  };
  EXPECT_FALSE(showsBanner());
  AdConstants::shouldBannerShowInMatch = 1;
  EXPECT_TRUE(showsBanner());
  // The banner from the check before is still open here, so this has to take it down as well as
  // keep a new one from showing.
  AdConstants::disableAds();
  EXPECT_FALSE(showsBanner());
}

TEST(TestAds, ATapOnOneTellsItsNetworkAndLeadsNowhere) {
  startWith("{}");
  AdController::instance->ShowAd(2);
  const LogCapture log(log::Level::Debug);
  tap("clickAd");
  EXPECT_THAT(log.lines, testing::Contains("Fb Interstitial ad clicked."));
  EXPECT_EQ(shownAd(), "Ads/Interstitial B");
  EXPECT_THAT(links::opened(), IsEmpty());
}

TEST(Analytics, ALevelsStartAndEndAreEachSentOnce) {
  using enum AnalyticsManager::levelState;
  // The two kinds of start count as one, and so do the two kinds of end: whichever comes first is
  // sent. OTHER_MODES is sent as ended with 7 and as started with 0.
  for (const auto state : {LEVEL_STARTED, HIGH_LEVEL_STARTED, HIGH_LEVEL_ENDED, LEVEL_ENDED, OTHER_MODES}) {
    AnalyticsManager::Instance().LevelStatus(state, 7);
  }
  AnalyticsManager::Instance().LevelStatus(OTHER_MODES, 0);
  EXPECT_THAT(events("Levels"), ElementsAre(R"("LEVEL_STARTED":7)", R"("HIGH_LEVEL_ENDED":7)",
                                            R"("OTHER_MODES":"Ended")", R"("OTHER_MODES":"Started")"));
  EXPECT_EQ(prefs::getInt("StageStarted_7") + prefs::getInt("StageEnded_7"), 2);
}

// The time in the background counts as the time played does; a clock set back while away takes nothing off.
TEST(Analytics, EachResumeAddsTheWholeTimeSinceTheStartAndAPauseNothing) {
  prefs::setInt("TimeSpend", 1000);
  AnalyticsManager::Instance();
  ASSERT_LT(clock::realSeconds(), 1);
  // The first resume adds 10 + 100 = 110, the second 110 + 60 = 170 and the third 170 + 5 = 175,
  // which takes 1000 to 1110, 1280 and 1455.
  const struct {
    int played, away, before, after;
  } resumes[]{{10, 100, 1000, 1110}, {60, 0, 1110, 1280}, {5, -3600, 1280, 1455}};
  for (const auto& [played, away, before, after] : resumes) {
    wait(static_cast<float>(played));
    engine::suspend();
    calendar::moveBy(std::chrono::seconds(away));
    EXPECT_EQ(prefs::getInt("TimeSpend"), before);
    engine::resume();
    EXPECT_EQ(prefs::getInt("TimeSpend"), after);
  }
}

TEST(Analytics, TheFilesStayBoundedAndKeepTheNewestEvents) {
  // More than 800,000 bytes of text, while the two files may hold 262,144 each, so old events have
  // to go.
  for (int i = 0; i < 800; ++i) analytics::send("Filler", {{"text", std::string(1000, 'x')}});
  // The newline and the invalid byte must not spoil the stored line: one comes back escaped, the
  // other replaced.
  analytics::send("Last", {{"odd", "a\n\xFF"}});
  for (const char* name : {"analytics.jsonl", "analytics.old.jsonl"}) {
    EXPECT_TRUE(files::read(dataFile(name), size_t{256} << 10U)) << name;
  }
  EXPECT_THAT(eventValues("Last"), ElementsAre("a\\n\uFFFD"));
}

TEST(RateDialog, OnlyFourStarsOrMoreLeadToTheStoreAndEndThePrompts) {
  settings::overlay(R"({"links": {"storePrefix": "market://details?id="}})");
  startWith(R"({"appLink": "our.game"})");
  ads::promptRateMenu();
  tap("4");
  // The last star tapped counts: 4 and then 2 leads nowhere, while 3 alone leads to the store.
  tap("2");
  EXPECT_EQ(clock::timeScale(), 0);
  tap("submitBtnClicked");
  EXPECT_THAT(scene::openTemplates(), ElementsAre(templates::kAdController));
  EXPECT_EQ(clock::timeScale(), 1);

  ads::promptRateMenu();
  tap("3");
  tap("submitBtnClicked");
  tap("rateInStoreClicked");
  EXPECT_THAT(links::opened(), ElementsAre("market://details?id=our.game"));
  EXPECT_THAT(events("Rate"), ElementsAre(R"("status":"Visited Store")"));
  EXPECT_EQ(clock::timeScale(), 1);
  ads::promptRateMenu();
  EXPECT_THAT(scene::openTemplates(), ElementsAre(templates::kAdController));
}

/// A stand-in for the match, with one object of that tag.
Object& loadMatchWith(const char* tag) {
  scene::registerScene(scenes::kFootballMatch, [tag] { scene::createObject("Piece").setTag(tag); });
  loadScene(scenes::kFootballMatch);
  return *scene::findWithTag(tag);
}

TEST(LegacyAdScreens, TheOldRateDialogGivesTheMatchBack) {
  const Object& hud = loadMatchWith("HUD");
  for (const auto& [star, rated] : {std::pair{"2", 0}, {"3", 1}}) {
    scene::instantiate(templates::kRateUsMenu);
    tick();
    EXPECT_FALSE(hud.active());
    EXPECT_EQ(clock::timeScale(), 0);
    tap(star);
    // Long enough for the dialog to close by itself, which it must do although the time scale is
    // 0.
    wait(2.1F);
    EXPECT_EQ(prefs::getInt("isAppRate"), rated);
    EXPECT_TRUE(hud.active());
    EXPECT_EQ(clock::timeScale(), 1);
  }
}

TEST(LegacyAdScreens, TheSlidingPanelPausesTheMatchWhileItIsOpen) {
  const Object& stick = loadMatchWith("MobileJoystick");
  scene::instantiate(templates::kMoreGamesSlidingMenu);
  // The same knob opens the panel and closes it again.
  for (const bool open : {true, false}) {
    wait(1);
    tap("knobArrowButtonClicked");
    wait(1.5F);
    EXPECT_EQ(stick.active(), !open);
    EXPECT_EQ(clock::timeScale(), open ? 0 : 1);
    EXPECT_EQ(scene::findByName("rateusButtonClicked") != nullptr, open);
  }
}

TEST(LegacyAdScreens, SceneHooksFollowTheBannersPlaceAndTheNetwork) {
  startWith("{}");
  // TopRight comes first and sets bannerType; Center then has to leave it set.
  for (const BannerPosition position : {BannerPosition::TopRight, BannerPosition::Center}) {
    AdController::instance->object().get<AdmobAdListener>()->adposition = position;
    scene::createObject("Picker").add<BannerAdsManager>().topRight = AdController::instance->object();
    tick();
    EXPECT_TRUE(AdController::instance->bannerType) << "The centre has no placeholder, and changes nothing.";
  }

  for (const bool online : {true, false}) {
    device::simulateReachable(online);
    EXPECT_EQ(scene::build("Offer", [](Object& root) { root.add<CheckIfInternet>(); }).active(), online);
  }
}

TEST(LegacyAdScreens, TheOtherSystemsWrapperKeepsOneBanner) {
  int loads = 0;
  IosAdmobAdListener::OnLoadedBannerTrue.connect([&loads] { ++loads; });
  auto& wrapper = scene::createObject("Wrapper").add<IosAdmobAdListener>();
  wrapper.ShowBannerAd();
  wait(1);
  // Hidden and shown again, the wrapper keeps to its banner: two shows give one load and one
  // event.
  wrapper.HideBannerAd();
  wrapper.ShowBannerAd();
  EXPECT_EQ(shownAd(), "Ads/Banner A");
  wait(1);
  EXPECT_EQ(loads, 1);
  EXPECT_THAT(eventValues("Ads-Analysis"), ElementsAre("BANNER"));
}

}  // namespace
}  // namespace dunmarra
