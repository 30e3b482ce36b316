// Start-up and the cross-promotion, against a real web server on the loopback address.

#include <atomic>
#include <thread>
#include <vector>

#include <httplib.h>
#include <sys/resource.h>
#include <unistd.h>

#include "ads/ad_support.h"
#include "ads/ads.h"
#include "ads/promotion/promo_image.h"
#include "ads/promotion/promo_video.h"
#include "ads/startup/plugin_call_back_manager.h"
#include "platform/base/workers.h"
#include "platform/net/http.h"
#include "platform/services/ads/test_ad.h"
#include "platform/services/links.h"
#include "platform/storage/prefs.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "state/names.h"

namespace dunmarra {
namespace {

using namespace test;
using httplib::Request;
using httplib::Response;
using playtest::tap;
using testing::ElementsAre;
using testing::IsEmpty;

// The value of appLink ends up in AdConstants::packageName, so "online" there against "local"
// tells which configuration won.
constexpr const char* kOnlineConfig = R"({"appLink": "online"})";
constexpr float kPatienceSeconds = 60;

// The call to value() throws when the fixture cannot be read, so a missing file cannot pass for an
// empty one.
std::string promoFile(const std::string& name) {
  return files::read(fixture("promo/" + name)).value();
}

/// A grey progressive JPEG, `side` pixels square, whose one real scan is followed by `emptyScans` more. Each of
/// those passes over every block, and asks for no more than 10 bytes.
std::string progressiveJpeg(int side, int emptyScans) {
  const auto twoBytes = [](int value) { return std::string{static_cast<char>(value >> 8), static_cast<char>(value)}; };
  // Lengths are given explicitly because most of these pieces contain zero bytes, at which a plain
  // literal would end.
  std::string bytes("\xFF\xD8", 2);
  bytes += std::string("\xFF\xDB\x00\x43\x00", 5) + std::string(64, '\x01');
  bytes +=
      std::string("\xFF\xC2\x00\x0B\x08", 5) + twoBytes(side) + twoBytes(side) + std::string("\x01\x01\x11\x00", 4);
  bytes += std::string("\xFF\xC4\x00\x14\x00\x01", 6) + std::string(16, '\0');
  const std::string dcScan("\xFF\xDA\x00\x08\x01\x01\x00\x00\x00\x00", 10);
  // Sides are rounded up to whole blocks of 8 pixels: 64 gives 8 * 8 = 64 blocks, 17 gives 3 * 3 =
  // 9. The scan then takes one zero bit for each block, rounded up to whole bytes: 8 and 2.
  const int blocks = (side + 7) / 8 * ((side + 7) / 8);
  bytes += dcScan + std::string((blocks + 7) / 8, '\0');
  const std::string refinement("\xFF\xDA\x00\x08\x01\x01\x00\x00\x00\x10", 10);
  // At 10 bytes each, 10000 scans make about 100 kB, while each one costs the decoder a pass over
  // the whole picture.
  for (int scan = 0; scan < emptyScans; ++scan) bytes += refinement;
  return bytes + "\xFF\xD9";
}

// Answers on threads of its own, so the game's thread can go on ticking while a request is held.
// The path alone selects the answer, and a path that nothing matches, such as "empty", gets a
// success with no body.
class Server {
 public:
  Server() {
    // Clients that honour this variable then connect directly, even where the environment names a
    // proxy.
    setenv("no_proxy", "*", 1);
    server_.Get("/(.*)", [this](const Request& request, Response& response) {
      // Counted before the answer is made up, so a request that is still held counts too.
      ++requests;
      answer(request.matches[1], response);
    });
    // Binding happens before the thread starts, so url() has its port as soon as the constructor
    // returns. Letting the system choose the port keeps tests that run side by side from
    // colliding.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~Server() {
    // Held handlers have to be let go first. The listening thread ends only when its handlers
    // have, so the join below would otherwise hang.
    releaseSlowAnswers();
    server_.stop();
    thread_.join();
  }

  /// A path on this server, unless it is a whole address.
  std::string url(const std::string& path) const {
    return path.find("://") == std::string::npos ? fmt::format("http://127.0.0.1:{}/{}", port_, path) : path;
  }
  // The flag is never reset: later slow requests are answered at once, and the destructor may call
  // this again.
  void releaseSlowAnswers() {
    released_ = true;
    released_.notify_all();
  }

  // Atomic because the server's threads add to it while the test's thread reads and resets it.
  std::atomic<int> requests = 0;

 private:
  // The conditions are independent and several may apply to one path: "error" gets a body from one
  // line and its status from another.
  void answer(const std::string& path, Response& response) {
    // The prefix covers both "slow" and "slowVideo"; the lines below then fill in the body as for
    // any other path.
    if (path.starts_with("slow")) released_.wait(false);
    // "error" carries a perfectly good configuration, so only its status can be the reason for not
    // using it.
    if (path == "good" || path == "slow" || path == "error") response.body = kOnlineConfig;
    if (path.starts_with("promo/")) response.body = promoFile(path.substr(path.find('/') + 1));
    // A valid picture under a 404, for the same reason: a client that ignored the status would
    // cache it.
    if (path == "missing") response.body = promoFile("image.png");
    if (path == "error" || path == "missing") response.status = path == "error" ? 500 : 404;
    if (path == "garbage") response.body = "<html>\xFF\xFE{";
    if (path == "endlessScans") response.body = progressiveJpeg(64, 10000);
    if (path == "slowVideo") response.body = promoFile("video.mp4");
    // Valid JSON, but an array where the configuration is an object.
    if (path == "list") response.body = "[1, 2]";
    if (path == "moved") response.set_redirect("/good");
    if (path == "loop") response.set_redirect("/loop");
    // The target exists and holds a usable configuration, so following the redirect would show as
    // a connection.
    if (path == "toFile") response.set_redirect("file://" + dataFile("local.json"));
    if (path == "endless") {
      // The provider never declares itself done, so the body ends only when writing fails because
      // the client has hung up. Blanks may lead any JSON text, so the content gives no early
      // reason to stop.
      response.set_chunked_content_provider("application/json", [](size_t, httplib::DataSink& sink) {
        const std::string blanks(4096, ' ');
        return sink.write(blanks.data(), blanks.size());
      });
    }
  }

  httplib::Server server_;
  std::thread thread_;
  std::atomic<bool> released_ = false;
  int port_ = 0;
};

/// Keeps every thread of the workers' pool busy while it lives, so that work handed to the pool waits: work done on
/// the game's thread would then show at once.
class BusyPool {
 public:
  // One job for each thread, each blocked on the same flag. Anything queued afterwards has no
  // thread to run on until the destructor.
  BusyPool() {
    for (int i = 0; i < workers::capacity(); ++i) holds_.emplace_back([this] { released_.wait(false); });
  }
  // The jobs hold a pointer to this object, so it must stay where it is.
  BusyPool(const BusyPool&) = delete;
  BusyPool& operator=(const BusyPool&) = delete;
  // The flag is set before any result is asked for; a job that was still held could never give
  // one.
  ~BusyPool() {
    released_ = true;
    released_.notify_all();
    for (const workers::Job<void>& hold : holds_) hold.result();
  }

 private:
  // Declared before the jobs that wait on it, and so destroyed after them.
  std::atomic<bool> released_ = false;
  std::vector<workers::Job<void>> holds_;
};

/// Ticks with every answer arriving at once.
void waitWithFastNetwork(float seconds) {
  // The network is brought to rest before each tick, so a request made in one tick has its answer
  // by the next. A chain of requests, such as probe, picture and icon, then takes ticks and not
  // real waiting.
  for (int i = 0; i < seconds * clock::kTicksPerSecond; ++i) {
    http::waitUntilIdle(kPatienceSeconds);
    tick();
  }
}

/// Checks that the controller is created that long after the first scene's start, and the menu is asked for 1 s on.
void expectTimeline(float secondsToController, bool serverAnswers = true) {
  // The tick lets the load take effect, so that the time is counted from the scene's start.
  scene::load(0);
  tick();
  const double start = clock::realSeconds();
  // An answer that is held until the test ends would use up the whole patience here, hence the
  // switch.
  if (serverAnswers) http::waitUntilIdle(kPatienceSeconds);
  // Gives up 20 s after the start, so a condition that never comes true fails the comparison and
  // does not hang the test. Both calls count from the same start, which is why the second
  // expectation adds 1 s to the first.
  const auto secondsUntil = [start](const auto& condition) {
    while (!condition() && clock::realSeconds() < start + 20) tick();
    return clock::realSeconds() - start;
  };
  EXPECT_NEAR(secondsUntil([] { return !!AdController::instance; }), secondsToController, 0.02);
  EXPECT_NEAR(secondsUntil(scene::loading), secondsToController + 1, 0.02);
  // Loading has only been asked for at this point; the menu needs a few more ticks to be there.
  wait(0.1F);
  EXPECT_EQ(scene::name(), scenes::kMainMenuScene);
  EXPECT_THAT(scene::openTemplates(), ElementsAre(templates::kAdController));
}

struct ConfigCase {
  // Becomes part of the test's name, for which googletest accepts only letters, digits and
  // underscores.
  std::string name;
  std::string json;
  /// The switch, the delay, the main menu's count, the more-games preference and the pause list.
  std::string expected;
};

class LocalConfiguration : public testing::TestWithParam<ConfigCase> {};

TEST_P(LocalConfiguration, ReachesTheMenuOnTime) {
  using C = AdConstants;
  useLocalConfig(GetParam().json);
  // Three earlier launches, so this start has to make it four.
  prefs::setInt("UserCount", 3);
  expectTimeline(2.5F);
  EXPECT_EQ(fmt::format("{} {:g} {} {} {}", C::adSwitch, C::timeToDelayAds, C::mainmenucount,
                        C::moreGamesPreferenceItem, C::onPauseValues),
            GetParam().expected);
  EXPECT_THAT(eventValues("AdsLoadStatus"), ElementsAre("LOCAL"));
  EXPECT_THAT(events("GameStart"), ElementsAre(R"("State":"Started")"));
  EXPECT_EQ(ads::launchCount(), 4);
}

// In the order of ConfigCase::expected: switch 1, delay 10, count 1, preference 1, pause list
// 1+2+3+21.
const std::string kDefaults = "1 10 1 1 1+2+3+21";
// Each unusable value falls back by itself, whereas text that does not parse loses everything:
// "Truncated" lacks only its closing brace, yet its switch is not taken. In "NoNumbers" the delay
// is too large for an int and stays 10, while the count of -2 becomes 0. The 100000 brackets must
// not exhaust the stack.
const ConfigCase kConfigCases[] = {
    {"Values",
     R"({"adsSwitch": "0", "TimetoDelayAdinSeconds": " +7", "mainmenucount": "3", "onMoreGames": "31",
         "onPauseMenu": "4", "unknown": 1})",
     "0 7 3 3 4"},
    {"Truncated", R"({"adsSwitch": "0")", kDefaults},
    {"DeeplyNested", std::string(100000, '[') + std::string(100000, ']'), kDefaults},
    {"WrongTypes",
     R"({"adsSwitch": 0, "mainmenucount": null, "onPauseMenu": ["4"], "crossPromoArray": [1, 2, 3, 4, 5, 6],
         "crossPromoVideoAd": "x"})",
     kDefaults},
    {"NoNumbers",
     R"({"adsSwitch": "off", "TimetoDelayAdinSeconds": "99999999999", "mainmenucount": "-2", "onMoreGames": "",
         "crossPromoArray": ["a"], "crossPromoVideoAd": []})",
     "1 10 0 1 1+2+3+21"},
};
INSTANTIATE_TEST_SUITE_P(StartUp, LocalConfiguration, testing::ValuesIn(kConfigCases),
                         [](const auto& info) { return info.param.name; });

// `online` says that the server's configuration is the one used, `connected` that the server
// counted as reached. A row that gives only a path expects neither.
struct ServerCase {
  std::string path;
  bool online = false;
  bool connected = false;
};

class ConfigurationServer : public testing::TestWithParam<ServerCase> {};

// The slow server answers only when it is told to, so a frame that waited for it would never end.
TEST_P(ConfigurationServer, ReachesTheMenuOnTime) {
  Server server;
  const std::string& path = GetParam().path;
  useLocalConfig(R"({"appLink": "local"})");
  // The "file" address names the existing local configuration, so it fails for its scheme and not
  // for want of a file. "refused" goes to a port on which no server is expected to listen.
  const std::string address = path == "file"      ? "file://" + dataFile("local.json")
                              : path == "refused" ? "http://127.0.0.1:1/"
                                                  : server.url(path);
  settings::overlay(fmt::format(R"({{"adConfigUrl": "{}"}})", address));
  // Start-up waits 11 s longer for the slow server, 12.5 s against 1.5 s, before it goes on with
  // the local configuration.
  expectTimeline(path == "slow" ? 12.5F : 1.5F, path != "slow");
  EXPECT_EQ(AdConstants::packageName, GetParam().online ? "online" : "local");
  EXPECT_EQ(AdConstants::isInternetConnected, GetParam().connected);
  EXPECT_THAT(eventValues("AdsLoadStatus"), ElementsAre(GetParam().online ? "ONLINE" : "LOCAL"));
}

// Any successful answer counts as a connection, even when its body is no use: "empty", "garbage"
// and "list" are connected but stay local. An error status, a body without end or a redirect that
// leads nowhere is no connection.
const ServerCase kServerCases[] = {
    {"good", true, true},
    {"moved", true, true},
    {"empty", false, true},
    {"garbage", false, true},
    {"list", false, true},
    {"error"},
    {"slow"},
    {"endless"},
    {"loop"},
    {"toFile"},
    {"file"},
    {"refused"},
};
INSTANTIATE_TEST_SUITE_P(StartUp, ConfigurationServer, testing::ValuesIn(kServerCases),
                         [](const auto& info) { return info.param.path; });

// The store's own save at the end of the scene's load writes it, with whatever else the start has changed.
TEST(StartUp, TheLaunchIsCountedWithoutASaveOfItsOwn) {
  prefs::setInt("UserCount", 3);
  // Puts the 3 on disk, so that a save during the start would change the file.
  prefs::save();
  const std::string before = files::read(dataFile("prefs.json")).value();
  // Only the component is created and no scene is loaded, so the save that belongs to a scene's
  // load does not come into play.
  scene::registerTemplate(
      "StartUp", [](Object& root) { root.add<PluginCallBackManager>().loadingMenu = root.addChild("Loading"); });
  scene::instantiate("StartUp");
  EXPECT_EQ(ads::launchCount(), 4);
  EXPECT_EQ(files::read(dataFile("prefs.json")), before);
}

TEST(StartUp, AnAnswerAfterTheTimeOutChangesNothing) {
  Server server;
  useLocalConfig(R"({"appLink": "local"})");
  settings::overlay(fmt::format(R"({{"adConfigUrl": "{}"}})", server.url("slow")));
  loadScene(scenes::kStartScene);
  // Past the time-out, but still before the controller is due at about 12.5 s, when a late answer
  // could do the most harm.
  wait(11.2F);
  server.releaseSlowAnswers();
  waitWithFastNetwork(5);
  EXPECT_EQ(AdConstants::packageName, "local");
  EXPECT_THAT(eventValues("AdsLoadStatus"), ElementsAre("LOCAL"));
}

class Promotion : public testing::Test {
 protected:
  /// The picture is downloaded only once a probe has found the device online.
  Promotion() { settings::overlay(fmt::format(R"({{"probeUrl": "{}"}})", server.url("good"))); }

  /// Starts the game, or starts it again on the same data folder.
  void launch(const std::string& list) {
    begin(list);
    // With no configuration address set, the controller comes at 2.5 s and the menu is asked for
    // at 3.5 s, within these 4 s.
    waitWithFastNetwork(4);
    EXPECT_EQ(scene::name(), scenes::kMainMenuScene);
  }
  /// Only starts the first scene.
  void begin(const std::string& list) {
    // The list repeats one or both of the keys emptied before it, and the later value counts. A
    // launch with a picture thus has no video, and the other way round. Codes 25 and 26 bring up
    // the promoted picture and video, with 1 following for an interstitial.
    useLocalConfig(fmt::format(R"({{"crossPromoArray": [], "crossPromoVideoAd": [], "onPauseMenu": "25+1",
                                    "onMainMenu": "26+1", {}}})",
                               list));
    // Events and requests start from nothing before the scene loads, so what a test reads belongs
    // to its latest launch.
    forgetEvents();
    server.requests = 0;
    loadScene(scenes::kStartScene);
  }
  void launchWithImage(const std::string& image = "promo/image.png", const std::string& name = "image.png") {
    launch(imageList(image, name));
  }
  void launchWithVideo(const std::string& video = "promo/video.mp4", const std::string& name = "clip.mp4") {
    launch(videoList(video, name));
  }
  std::string imageList(const std::string& image = "promo/image.png", const std::string& name = "image.png") const {
    // In order: the picture's address, the promoted game's id, the cache's file name, the title,
    // the icon's address and the icon's file name. The id is what the store link and installedApps
    // are matched with.
    return fmt::format(R"("crossPromoArray": ["{}", "other.game", "{}", "{}", "{}", "icon.png"])", server.url(image),
                       name, title, server.url(icon));
  }
  std::string videoList(const std::string& video = "promo/video.mp4", const std::string& name = "clip.mp4") const {
    return fmt::format(R"("crossPromoVideoAd": ["{}", "other.game", "{}"])", server.url(video), name);
  }
  static Texts statuses() { return eventValues("CrossPromotion"); }

  // A member, so it is already listening when the constructor's body asks for its address.
  Server server;
  // Goes into the JSON as it stands, so a special character has to be escaped for JSON here.
  std::string title = "Harbour";
  std::string icon = "promo/icon.png";
};

TEST_F(Promotion, TheImageIsDownloadedOnceAndShownUnlessTheGameIsInstalled) {
  settings::overlay(R"({"links": {"storePrefix": "market://"}})");
  // A cached file that does not decode has to be downloaded again and replaced.
  files::writeSafely(dataFile("image.png"), "damaged");
  launchWithImage();
  EXPECT_EQ(files::read(dataFile("image.png")), promoFile("image.png"));
  EXPECT_TRUE(clock::held());
  playtest::runLine("audit all");
  tap("openUrl");
  tap("closeAd");
  EXPECT_THAT(statuses(),
              ElementsAre("INTERNET-AVAILABLE", "TEXTURE-LOADED", "SHOWN", "ICON-LOADED", "CLICKED", "EXIT"));
  EXPECT_THAT(links::opened(), ElementsAre("market://other.game"));

  launchWithImage();
  // Not even the probe is sent when the picture is already in the cache.
  EXPECT_EQ(server.requests, 0);
  EXPECT_EQ(UILoadTexture::instance->crossIconTexture->texture->image().width, 96);
  tap("closeAd");
  ads::raise(ads::Moment::OnPause);
  tap("closeAd");
  EXPECT_FALSE(clock::held()) << "It ends the list.";

  // Raising the moment again adds no third SHOWN: the picture is passed over for an installed
  // game, and the next code in "25+1" opens the interstitial.
  settings::overlay(R"({"installedApps": "some.app other.game"})");
  ads::raise(ads::Moment::OnPause);
  EXPECT_THAT(statuses(), ElementsAre("SHOWN", "EXIT", "SHOWN", "EXIT"));
  EXPECT_TRUE(scene::isOpen(templates::kInterstitialAd));
}

TEST_F(Promotion, NothingIsCachedThatFailsOrDoesNotDecode) {
  // In turn: an error status, bytes that are no picture, no bytes, a body without end, and a
  // picture in a format that is not decoded.
  for (const char* path : {"missing", "garbage", "empty", "endless", "promo/harbour.svg"}) {
    launchWithImage(path);
    EXPECT_THAT(statuses(), ElementsAre("INTERNET-AVAILABLE")) << path;
    launchWithVideo(path);
    EXPECT_THAT(statuses(), IsEmpty()) << path;
    EXPECT_FALSE(files::exists(dataFile("image.png")) || files::exists(dataFile("clip.mp4"))) << path;
  }
  // A probe that fails, or none at all: the device is offline, and nothing more is asked for.
  for (const std::string& probe : {server.url("error"), std::string()}) {
    settings::overlay(fmt::format(R"({{"probeUrl": "{}"}})", probe));
    const LogCapture log(log::Level::Debug);
    launchWithImage();
    EXPECT_THAT(statuses(), ElementsAre("NO-INTERNET")) << probe;
    EXPECT_THAT(log.lines, testing::Contains("not coonected")) << probe;
    // The one request is the probe itself.
    EXPECT_EQ(server.requests, probe.empty() ? 0 : 1) << probe;
  }
}

TEST_F(Promotion, ACachedImageShowsWithoutItsIconAndUnderAOneLineTitle) {
  icon = "missing";
  // The doubled backslash leaves \n for the JSON parser to turn into a line break. The label has
  // to show that as a blank and cut the 200000 letters to at most 100.
  title = "Two\\nlines" + std::string(200000, 'W');
  launchWithImage();
  // Without its icon the picture is cached but not shown in this launch. The next one shows it
  // from the cache and does not ask for the icon again.
  EXPECT_THAT(statuses(), ElementsAre("INTERNET-AVAILABLE", "TEXTURE-LOADED"));
  launchWithImage();
  EXPECT_EQ(server.requests, 0);
  EXPECT_THAT(statuses(), ElementsAre("SHOWN"));
  EXPECT_THAT(UILoadTexture::instance->gameNameTitle->text(), testing::MatchesRegex("Two linesW{1,100}"));
}

TEST_F(Promotion, CachedMediaAreCheckedWhereNoFrameWaitsForThem) {
  const std::string both = imageList() + ", " + videoList();
  launch(both);
  ASSERT_TRUE(files::exists(dataFile("image.png")) && files::exists(dataFile("clip.mp4")));
  // Either would hold the next start.
  UILoadTexture::instance->exitCrossPromotion();
  VideoDownloader::instance->disableAd();

  // Cleared so that the loop below stops at the new scene's object and not at the one left from
  // the first launch.
  UILoadTexture::instance = nullptr;
  {
    // Taken before the scene starts, so the checks of both cached files can only queue up. If
    // either ran on the game's thread, its ad would be loaded after the extra tick below.
    const BusyPool busy;
    begin(both);
    for (int i = 0; i < 5 * clock::kTicksPerSecond && !UILoadTexture::instance; ++i) tick();
    ASSERT_TRUE(UILoadTexture::instance);
    tick();
    EXPECT_FALSE(UILoadTexture::instance->isAdLoaded());
    EXPECT_FALSE(VideoDownloader::instance->isAdLoaded());
  }
  // The pool was let go at the end of the block, and a tenth of a second is now enough for both.
  waitWithFastNetwork(0.1F);
  EXPECT_TRUE(UILoadTexture::instance->crossAdWidget->active());
  EXPECT_TRUE(VideoDownloader::instance->videoPlayer->playing());
  EXPECT_EQ(server.requests, 0);
}

TEST_F(Promotion, ADownloadedVideoIsCheckedAndCachedWhereNoFrameWaitsForIt) {
  // Not launch(), which waits for the network to come to rest and would wait for the held video.
  begin(videoList("slowVideo"));
  wait(4);
  server.releaseSlowAnswers();
  http::waitUntilIdle(kPatienceSeconds);
  tick();
  EXPECT_FALSE(VideoDownloader::instance->isAdLoaded()) << "The download is there, the check and the copy are not.";
  waitWithFastNetwork(0.1F);
  EXPECT_TRUE(VideoDownloader::instance->videoPlayer->playing());
  EXPECT_EQ(files::read(dataFile("clip.mp4")), promoFile("video.mp4"));
}

TEST_F(Promotion, APictureOfEndlessScansIsLeftOutWithOneLineEachTime) {
  const std::string endless = progressiveJpeg(64, 10000);
  // The cache holds the same kind of picture as the server, so one launch refuses two: first the
  // file, then the download.
  files::writeSafely(dataFile("image.png"), endless);
  LogCapture log(log::Level::Info);
  launchWithImage("endlessScans");
  EXPECT_EQ(std::ranges::count_if(log.lines, [](const std::string& line) { return line.ends_with("64 scans"); }), 2)
      << "One for the cached file, one for the download.";
  EXPECT_THAT(statuses(), ElementsAre("INTERNET-AVAILABLE"));
  EXPECT_FALSE(UILoadTexture::instance->isAdLoaded());
  EXPECT_EQ(files::read(dataFile("image.png")), endless);
}

TEST_F(Promotion, ACacheNameCannotLeaveTheFolderOrReplaceAFileOfTheGame) {
  for (const std::string name :
       {"../x.EXT", "/tmp/x.EXT", R"(a\\x.EXT)", R"(prefs.json\u0000.EXT)", "prefs.json", ""}) {
    // EXT gives way to an extension that suits the medium: "../x.EXT" becomes "../x.png" and then
    // "../x.mp4", so the extension is no reason to refuse it. Names without EXT are used
    // unchanged.
    const std::string stem = name.substr(0, name.find("EXT"));
    launchWithImage("promo/image.png", stem == name ? name : stem + "png");
    // No request at all: the name is turned down before the probe goes out.
    EXPECT_EQ(server.requests, 0) << name;
    launchWithVideo("promo/video.mp4", stem == name ? name : stem + "mp4");
    EXPECT_EQ(server.requests, 0) << name;
  }
}

TEST_F(Promotion, TheVideoPlaysRoundAndRoundUntilItsThirdClick) {
  launchWithVideo();
  const Handle<VideoPlayer> player = VideoDownloader::instance->videoPlayer;
  const Image first = player->texture()->image();
  ASSERT_EQ(first.width, 480);
  EXPECT_GT(first.pixel(2, 2).r, 0.9F) << "The sky is orange.";
  EXPECT_LT(first.pixel(2, 2).b, 0.5F);

  // The clip has 24 pictures and lasts 2 s.
  int changes = 0;
  std::vector<uint8_t> last = first.rgba;
  for (int i = 0; i < 4 * clock::kTicksPerSecond; ++i) {
    tick();
    // Stores the present picture and compares it with the one before, adding 1 when they differ.
    changes += std::exchange(last, player->texture()->image().rgba) != player->texture()->image().rgba;
  }
  // Four seconds are two rounds of 24 pictures, which makes 48 changes; the margin allows for the
  // ends of the interval.
  EXPECT_NEAR(changes, 48, 2);
  playtest::runLine("audit all");

  // Each round clicks once. After the first and second click the next main menu plays the video
  // again, after the third it does not.
  for (const bool playsAgain : {true, true, false}) {
    tap("downloadGame");
    tap("closeAd");
    EXPECT_FALSE(player->playing());
    ads::raise(ads::Moment::OnMainMenu);
    EXPECT_EQ(player->playing(), playsAgain);
  }
  EXPECT_EQ(prefs::getInt("VideoClicked"), 1);
}

TEST_F(Promotion, TheVideosAdCodeEndsTheListAndCountsOnlyAVideoThatPlays) {
  launchWithVideo();
  tap("closeAd");
  // Forgets first, so each call returns only what its own raise has recorded.
  const auto served = [] {
    forgetEvents();
    ads::raise(ads::Moment::OnMainMenu);
    return eventValues("Ads-Analysis");
  };
  EXPECT_THAT(served(), ElementsAre("CP-VIDEO"));
  tap("closeAd");
  settings::overlay(R"({"installedApps": "other.game"})");
  // Unlike the picture, a video left out does not pass its turn to the next code in "26+1", so no
  // interstitial opens either.
  EXPECT_THAT(served(), IsEmpty());
  EXPECT_FALSE(scene::isOpen(templates::kInterstitialAd));
}

TEST(VideoDecoder, OpensNothingThatTheBytesNameAndSurvivesDamage) {
  // Makes the relative name in the script below point to a real video, so a decoder that followed
  // it would produce a picture.
  ASSERT_EQ(chdir(fixture("promo").c_str()), 0);
  EXPECT_FALSE(VideoDecoder("ffconcat version 1.0\nfile video.mp4\n").next());
  EXPECT_FALSE(VideoDecoder(promoFile("image.png")).next());

  const std::string whole = promoFile("video.mp4");
  // Overwrites four bytes at every 499th place, each time in a fresh copy. Losing pictures is
  // fine, but decoding has to end and may not yield more than the clip's 24.
  for (size_t place = 0; place < whole.size(); place += 499) {
    std::string damaged = whole;
    damaged.replace(place, 4, "\xFF\xFF\xFF\xFF");
    VideoDecoder decoder(damaged);
    int frames = 0;
    while (decoder.next()) ++frames;
    EXPECT_LE(frames, 24);
  }
}

TEST(PromotedMedia, AJpegIsRefusedThatWouldTakeLongerToDecodeThanAnyPicture) {
  const struct {
    int side;
    int emptyScans;
    std::string refusal;
  } cases[] = {{16, 0, ""},
               {16, 63, ""},
               {16, 64, "more than 64 scans"},
               {16, 10000, "more than 64 scans"},
               {17, 0, "17x17 is larger than 16 a side"}};
  for (const auto& [side, emptyScans, expected] : cases) {
    std::string refusal;
    const std::optional<Image> picture = Image::decode(progressiveJpeg(side, emptyScans), 16, &refusal);
    EXPECT_EQ(refusal, expected) << emptyScans;
    if (!picture) continue;
    EXPECT_EQ(picture->width, side);
    EXPECT_NEAR(picture->pixel(3, 3).r, 0.5F, 0.01F) << "A grey of nothing but zeros.";
  }
}

// Linux gives ru_maxrss in kilobytes, hence the shift. It is a peak and never falls, so a
// difference shows only growth beyond what the process had used before.
long peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss >> 10;
}

TEST(PromotedMedia, AFewBytesCannotClaimGigabytes) {
  std::string video = promoFile("video.mp4");
  // Big-endian, as MP4 stores numbers, and without a zero byte, so the literal needs no length.
  const std::string eightyMillion = "\x04\xC4\xB4\x01";
  // The offsets count from the box's name. Here the common sample size becomes 1 byte and the
  // count eighty million; the next two lines make the chunk and time tables claim as many, so that
  // the tables agree with each other.
  video.replace(video.find("stsz") + 8, 8, std::string("\0\0\0\1", 4) + eightyMillion);
  video.replace(video.find("stsc") + 16, 4, eightyMillion);
  video.replace(video.find("stts") + 12, 4, eightyMillion);
  const long before = peakMegabytes();
  EXPECT_FALSE(VideoDecoder(video).next());
  EXPECT_LT(peakMegabytes() - before, 200);

  // A marker without a length hides the real picture from whatever skips it by the two bytes that follow.
  const std::string picture = promoFile("icon.jpg");
  ASSERT_TRUE(Image::decode(picture, 96));
  std::string disguised = "\xFF\xD8\xFF\xD0\x7E\x7E" + picture.substr(2);
  // Whoever takes 7E 7E for a length jumps from offset 4 to exactly this end, where the header
  // appended below claims a picture of 1x1.
  disguised.resize(4 + 0x7E7E);
  disguised += std::string("\xFF\xC0\0\x11\x08\0\1\0\1", 9);
  // The limit is one less than the 96 that the real picture was decoded with, so passing would
  // mean that the false header had been believed.
  EXPECT_FALSE(Image::decode(disguised, 95));
}

}  // namespace
}  // namespace dunmarra
