#include "ads/promotion/promo_video.h"

#include "ads/ad_constants.h"
#include "platform/base/workers.h"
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

// The video is looked at, and a download cached, where no frame waits for it: 32 MB take a while to reach the disk.

/// Whether the cached file holds a video.
bool isCachedVideo(const std::string& path) {
  std::optional<std::string> cached = files::readAlone(path, kVideoLimits.bytes);
  return cached && isVideo(std::move(*cached));
}

}  // namespace

void VideoDownloader::onCreate() {
  instance = this;
  disableAd();
}

void VideoDownloader::onStart() {
  promo_ = configuredPromoVideo();
  if (!promo_) return;
  startRoutine(lookInCache());
}

Routine VideoDownloader::lookInCache() {
  const workers::Job<bool> cached([path = promo_->video.cachePath] { return isCachedVideo(path); });
  while (!cached.done()) co_await nextFrame();
  isAdLoaded_ = cached.result();
  if (isAdLoaded_) {
    playVideo();
  } else if (!promo_->video.url.empty()) {
    startRoutine(testVideoDownload());
    startRoutine(timer());
  }
}

Routine VideoDownloader::testVideoDownload() {
  http::Download download(promo_->video.url, kVideoLimits);
  while (!download.done()) co_await nextFrame();
  // An answer that is no video is left alone, as one that never came.
  const workers::Job<std::optional<std::error_code>> cached(
      [path = promo_->video.cachePath, bytes = download.takeBody()]() -> std::optional<std::error_code> {
        if (!isVideo(bytes)) return std::nullopt;
        return files::writeAlone(path, bytes);
      });
  while (!cached.done()) co_await nextFrame();
  if (!cached.result()) co_return;
  if (const std::error_code error = *cached.result()) {
    log::debug("Exception in Native Ad: {} could not be written ({})", promo_->video.cachePath, error.message());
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
