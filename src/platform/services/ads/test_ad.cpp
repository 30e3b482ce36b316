/*
 * Opens an ad from the template for its kind and ties it to its slot, through which its taps,
 * rewards and closing are reported. A banner is only laid out and takes room from its layer. The
 * other kinds get a GameHold, and a rewarded one also runs a countdown that ends in the reward.
 * Closing takes the screen down before it is reported.
 */
#include "platform/services/ads/test_ad.h"

#include <array>
#include <cmath>

#include "platform/scene/game_hold.h"
#include "platform/scene/scene.h"

namespace dunmarra {
namespace {

constexpr float kWatchSeconds = 4;

struct BannerPlace {
  ui::Anchor strip;
  ui::Anchor card;
};

BannerPlace placeOf(BannerPosition position) {
  using enum ui::Anchor;
  // Rows are found by the enum's value, so they must keep its order: value 2 gives a strip at the
  // top with its card on the left. A value past the last row makes `at` throw.
  constexpr auto kPlaces = std::to_array<BannerPlace>(
      {{Top, Center}, {Bottom, Center}, {Top, Left}, {Top, Right}, {Bottom, Left}, {Bottom, Right}, {Center, Center}});
  return kPlaces.at(static_cast<size_t>(position));
}

}  // namespace

std::string_view TestAd::templatePath(AdKind kind) {
  constexpr auto kPaths = std::to_array(
      {templates::kBannerAd, templates::kInterstitialAd, templates::kRewardedAd, templates::kOfferWallAd});
  return kPaths.at(static_cast<size_t>(kind));
}

Object& TestAd::open(AdSlot& slot) {
  const AdRequest& request = slot.request();
  Object& root = scene::instantiate(templatePath(request.kind));
  root.keepAcrossScenes();
  TestAd& ad = *root.get<TestAd>();
  ad.slot_ = slot;
  ad.networkLetter->setText(std::string(1, static_cast<char>('A' + static_cast<int>(request.network))));

  if (request.kind == AdKind::Banner) {
    ad.placeBanner(request);
    return root;
  }
  root.add<GameHold>();
  if (request.kind == AdKind::Rewarded) ad.startRoutine(ad.countDown(slot.settingSeconds("seconds", kWatchSeconds)));
  return root;
}

void TestAd::placeBanner(const AdRequest& request) {
  const BannerPlace place = placeOf(request.position);
  strip->layout.anchor = place.strip;
  card->layout.anchor = place.card;
  card->layout.width = request.size.x;
  card->layout.height = request.size.y;
  ui::Layer& layer = *strip->object().getInParents<ui::Layer>();
  // A strip in the centre changes neither reserve.
  if (place.strip == ui::Anchor::Top) layer.reservedTop = request.size.y;
  if (place.strip == ui::Anchor::Bottom) layer.reservedBottom = request.size.y;
}

Routine TestAd::countDown(float seconds) {
  showWatched(false);
  const double end = clock::realSeconds() + seconds;
  // Measuring against a fixed end keeps slow frames from stretching the wait. With 4 seconds set
  // and 1.5 gone, 2.5 are left: the label shows 3 and the dial 0.625.
  for (double left = seconds; left > 0; left = end - clock::realSeconds()) {
    secondsLeft->setNumber(static_cast<int>(std::ceil(left)));
    dial->setFillAmount(static_cast<float>(left / seconds));
    co_await nextFrame();
  }
  // Never within `show`: its caller marks the reward as owed only afterwards.
  co_await nextFrame();
  showWatched(true);
  report(AdEvent::Rewarded);
}

void TestAd::showWatched(bool watched) {
  whileWatching->setActive(!watched);
  for (const Handle<Object>& piece : whenWatched) piece->setActive(watched);
}

void TestAd::closeAd() {
  closeScreen();
  report(AdEvent::Closed);
}

void TestAd::report(AdEvent event) {
  if (slot_) slot_->events(event);
}

}  // namespace dunmarra
