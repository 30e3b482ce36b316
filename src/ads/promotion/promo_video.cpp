#include "ads/promotion/promo_video.h"

#include "ads/ad_constants.h"
#include "platform/net/http.h"
#include "platform/services/links.h"
#include "platform/storage/files.h"
#include "state/stored.h"

namespace dunmarra {
namespace {

constexpr http::Limits kVideoLimits{.bytes = VideoPlayer::kMaxFileBytes, .seconds = 120};
// Someone who has gone to the store this often in one run knows the game, and is spared its video for good.
constexpr int kClicksToRetire = 3;
constexpr stored::Int kRetired{"VideoClicked"};

bool isVideo(std::string bytes) {
  return VideoDecoder(std::move(bytes)).next().has_value();
}

}  // namespace

void VideoDownloader::onCreate() {
  instance = this;
  disableAd();
}

void VideoDownloader::onStart() {
  promo_ = configuredPromoVideo();
  if (!promo_) return;
  const std::optional<std::string> cached = files::read(promo_->video.cachePath, kVideoLimits.bytes);
  isAdLoaded_ = cached && isVideo(*cached);
  if (isAdLoaded_) {
    playVideo();
  } else if (!promo_->video.url.empty()) {
    startRoutine(testVideoDownload());
    startRoutine(timer());
  }
}

Routine VideoDownloader::testVideoDownload() {
  const http::Download download(promo_->video.url, kVideoLimits);
  while (!download.done()) co_await nextFrame();
  if (!isVideo(download.body())) co_return;
  if (!files::writeCopy(promo_->video.cachePath, download.body())) {
    log::debug("Exception in Native Ad: {} could not be written", promo_->video.cachePath);
    co_return;
  }
  isAdLoaded_ = true;
  playVideo();
}

Routine VideoDownloader::timer() {
  for (int loadTimer = 1;; ++loadTimer) {
    co_await waitSeconds(1);
    loadingTimeText->setNumber(loadTimer);
  }
}

bool VideoDownloader::playVideo() {
  if (!isAdLoaded_ || AdConstants::checkPackageAppIsPresent(promo_->package)) return false;
  videoAdWidget->setActive(true);
  PlayVideo();
  reportPromotion("VIDEO-PLAYED");
  return true;
}

void VideoDownloader::PlayVideo() {
  if (kRetired.get() == 0) videoPlayer->play(promo_->video.cachePath);
}

void VideoDownloader::downloadGame() {
  links::open(links::storePage(promo_->package));
  reportPromotion("VIDEO-CLICKED");
  if (++clickCount_ == kClicksToRetire) kRetired.set(1);
}

}  // namespace dunmarra
