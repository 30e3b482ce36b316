#pragma once

#include "ads/promotion/promo_media.h"
#include "platform/ui/label.h"
#include "platform/video/video_player.h"

namespace dunmarra {

/// The video of another of the maker's games. It is downloaded once, and played as soon as it is there and at ad
/// code 26, unless that game is installed.
class VideoDownloader : public Component {
 public:
  static inline Handle<VideoDownloader> instance;

  bool isAdLoaded() const { return isAdLoaded_; }
  /// Returns whether the video was put on screen: not while it is missing or that game is installed.
  bool playVideo();

  void downloadGame();
  void disableAd() { videoAdWidget->setActive(false); }

  Handle<Object> videoAdWidget;
  Handle<VideoPlayer> videoPlayer;
  /// The seconds since the download began; empty for a video from the cache.
  Handle<ui::Label> loadingTimeText;

  void onCreate() override;
  void onStart() override;

 private:
  Routine lookInCache();
  Routine testVideoDownload();
  Routine timer();
  void PlayVideo();

  std::optional<PromoVideo> promo_;
  int clickCount_ = 0;
  bool isAdLoaded_ = false;
};

void buildPromoVideo(Object& root);

}  // namespace dunmarra
