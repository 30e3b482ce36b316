#include "ads/promotion/promo_image.h"

#include "ads/ad_controller.h"
#include "ads/ads.h"
#include "ads/networks/ad_wrapper.h"
#include "platform/net/http.h"
#include "platform/services/links.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"

namespace dunmarra {
namespace {

constexpr http::Limits kPictureLimits{.bytes = size_t{8} << 20U};
constexpr int kMaxPictureSide = 2048;
constexpr float kSecondsAfterProbe = 0.2F;

/// Null when the file is missing or holds no picture.
TextureRef readCached(const std::string& path) {
  const std::optional<std::string> bytes = files::read(path, kPictureLimits.bytes);
  std::optional<Image> image = bytes ? Image::decode(*bytes, kMaxPictureSide) : std::nullopt;
  if (!image) return nullptr;
  return std::make_shared<Texture>([picture = std::move(*image)] { return picture; });
}

bool cache(const PromoMedium& medium, const http::Download& download) {
  return Image::decode(download.body(), kMaxPictureSide) && files::writeCopy(medium.cachePath, download.body());
}

}  // namespace

void UILoadTexture::onCreate() {
  instance = this;
  crossAdWidget->setActive(false);
}

void UILoadTexture::StarterPack() {
  promo_ = configuredPromoImage();
  if (!promo_) return;
  loadPictures();
  // The picture will do without its icon, or an icon that never arrives would cost a download at every start.
  isAdLoaded_ = crossPromoTexture->texture != nullptr;
  if (isAdLoaded_) {
    showCrossPromoStaticAd();
  } else if (settings::text("probeUrl").empty()) {
    // With no address to probe, the download itself will tell.
    startRoutine(LoadandSetTexture(kSecondsAfterProbe));
  } else {
    startRoutine(AdController::checkInternetFile([this](bool connected) { probeAnswered(connected); }));
  }
}

void UILoadTexture::probeAnswered(bool connected) {
  log::debug("{}", connected ? "coonected" : "not coonected");
  reportPromotion(connected ? "INTERNET-AVAILABLE" : "NO-INTERNET");
  if (connected) startRoutine(LoadandSetTexture(kSecondsAfterProbe));
}

Routine UILoadTexture::LoadandSetTexture(float wait) {
  co_await waitRealSeconds(wait);
  log::debug("{}", promo_->image.url);
  if (promo_->image.url.empty()) {
    log::debug("no url found");
    reportPromotion("NO-URL");
    co_return;
  }

  const http::Download image(promo_->image.url, kPictureLimits);
  while (!image.done()) co_await nextFrame();
  if (!cache(promo_->image, image)) co_return;
  reportPromotion("TEXTURE-LOADED");

  const http::Download icon(promo_->icon.url, kPictureLimits);
  while (!icon.done()) co_await nextFrame();
  isAdLoaded_ = cache(promo_->icon, icon);
  if (isAdLoaded_) {
    loadPictures();
    showCrossPromoStaticAd();
    reportPromotion("ICON-LOADED");
  }
  log::debug("isAdLoaded: {}", trueOrFalse(isAdLoaded_));
}

void UILoadTexture::loadPictures() {
  LoadSprite(promo_->image.cachePath);
  LoadIcon(promo_->icon.cachePath);
}

void UILoadTexture::LoadSprite(const std::string& path) {
  crossPromoTexture->texture = readCached(path);
}

void UILoadTexture::LoadIcon(const std::string& path) {
  crossIconTexture->texture = readCached(path);
  crossIconTexture->object().setActive(crossIconTexture->texture != nullptr);
}

void UILoadTexture::showCrossPromoStaticAd() {
  if (!isAdLoaded_ || AdConstants::checkPackageAppIsPresent(promo_->package)) return;
  crossAdWidget->setActive(true);
  gameNameTitle->setText(promo_->title);
  ads::hideBanner();
  reportPromotion("SHOWN");
  AdConstants::showAd = false;
}

void UILoadTexture::openUrl() {
  links::open(links::storePage(promo_->package));
  reportPromotion("CLICKED");
}

void UILoadTexture::exitCrossPromotion() {
  reportPromotion("EXIT");
  crossAdWidget->setActive(false);
}

}  // namespace dunmarra
