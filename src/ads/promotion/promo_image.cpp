#include "ads/promotion/promo_image.h"

#include "ads/ad_controller.h"
#include "ads/ads.h"
#include "ads/networks/ad_wrapper.h"
#include "platform/base/workers.h"
#include "platform/net/http.h"
#include "platform/services/links.h"
#include "platform/storage/files.h"

namespace dunmarra {
namespace {

constexpr http::Limits kPictureLimits{.bytes = size_t{8} << 20U};
constexpr int kMaxPictureSide = 2048;
constexpr float kSecondsAfterProbe = 0.2F;

/// What a worker made of a picture's bytes.
struct Decoded {
  std::optional<Image> picture;
  /// Why there is none, where there should have been one.
  std::string problem;
};

/// A missing file is no problem: nothing was cached yet.
Decoded readCached(const std::string& path) {
  Decoded decoded;
  const std::optional<std::string> bytes = files::readAlone(path, kPictureLimits.bytes);
  if (bytes) decoded.picture = Image::decode(*bytes, kMaxPictureSide, &decoded.problem);
  return decoded;
}

/// The bytes go into the cache only when they hold a picture. A failed download has none, and has said so.
Decoded cache(const std::string& path, const std::string& bytes) {
  Decoded decoded;
  if (bytes.empty()) return decoded;
  decoded.picture = Image::decode(bytes, kMaxPictureSide, &decoded.problem);
  if (!decoded.picture) return decoded;
  if (const std::error_code error = files::writeAlone(path, bytes)) {
    decoded.picture.reset();
    decoded.problem = fmt::format("it cannot be written ({})", error.message());
  }
  return decoded;
}

/// A picture is decoded, and a download cached, where no frame waits for it.
using PictureJob = workers::Job<Decoded>;

/// Null when there is no picture.
TextureRef textureOf(const PictureJob& job, std::string_view source) {
  Decoded& decoded = job.result();
  if (!decoded.problem.empty()) log::info("The promoted picture {} is left out: {}", source, decoded.problem);
  if (!decoded.picture) return nullptr;
  return std::make_shared<Texture>([picture = std::move(*decoded.picture)]() mutable { return std::move(picture); });
}

}  // namespace

void UILoadTexture::onCreate() {
  instance = this;
  crossAdWidget->setActive(false);
}

void UILoadTexture::StarterPack() {
  promo_ = configuredPromoImage();
  if (promo_) startRoutine(loadCachedPictures());
}

Routine UILoadTexture::loadCachedPictures() {
  const PictureJob picture([path = promo_->image.cachePath] { return readCached(path); });
  const PictureJob icon([path = promo_->icon.cachePath] { return readCached(path); });
  while (!picture.done() || !icon.done()) co_await nextFrame();
  LoadSprite(textureOf(picture, promo_->image.cachePath));
  LoadIcon(textureOf(icon, promo_->icon.cachePath));
  // The picture will do without its icon, or an icon that never arrives would cost a download at every start.
  isAdLoaded_ = crossPromoTexture->texture != nullptr;
  if (isAdLoaded_) {
    showCrossPromoStaticAd();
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

  http::Download image(promo_->image.url, kPictureLimits);
  while (!image.done()) co_await nextFrame();
  const PictureJob picture([path = promo_->image.cachePath, bytes = image.takeBody()] { return cache(path, bytes); });
  while (!picture.done()) co_await nextFrame();
  TextureRef pictureTexture = textureOf(picture, promo_->image.url);
  if (!pictureTexture) co_return;
  reportPromotion("TEXTURE-LOADED");

  http::Download icon(promo_->icon.url, kPictureLimits);
  while (!icon.done()) co_await nextFrame();
  const PictureJob iconPicture([path = promo_->icon.cachePath, bytes = icon.takeBody()] { return cache(path, bytes); });
  while (!iconPicture.done()) co_await nextFrame();
  TextureRef iconTexture = textureOf(iconPicture, promo_->icon.url);
  isAdLoaded_ = iconTexture != nullptr;
  if (isAdLoaded_) {
    // What the cache now holds, in the bytes that were written to it.
    LoadSprite(std::move(pictureTexture));
    LoadIcon(std::move(iconTexture));
    showCrossPromoStaticAd();
    reportPromotion("ICON-LOADED");
  }
  log::debug("isAdLoaded: {}", trueOrFalse(isAdLoaded_));
}

void UILoadTexture::LoadSprite(TextureRef texture) {
  crossPromoTexture->texture = std::move(texture);
}

void UILoadTexture::LoadIcon(TextureRef texture) {
  crossIconTexture->texture = std::move(texture);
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
