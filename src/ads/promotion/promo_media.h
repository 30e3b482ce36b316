#pragma once

#include <optional>
#include <string>
#include <string_view>

// The two cross-promotion lists of the configuration, checked and given names.
namespace dunmarra {

struct PromoMedium {
  std::string url;
  /// Its file in the data folder.
  std::string cachePath;
};

struct PromoImage {
  std::string package;
  std::string title;
  PromoMedium image;
  PromoMedium icon;
};

struct PromoVideo {
  std::string package;
  PromoMedium video;
};

/// Nothing when the list is too short, or gives a cache name that is not the plain name of a picture or a video.
std::optional<PromoImage> configuredPromoImage();
std::optional<PromoVideo> configuredPromoVideo();

void reportPromotion(std::string_view status);

}  // namespace dunmarra
