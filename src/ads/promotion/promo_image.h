#pragma once

#include "ads/promotion/promo_media.h"
#include "platform/ui/label.h"
#include "platform/ui/pictures.h"

namespace dunmarra {

/// The full-screen picture of another of the maker's games. It is downloaded once, and shown as soon as it is
/// there and at ad code 25, unless that game is installed.
class UILoadTexture : public Component {
 public:
  static inline Handle<UILoadTexture> instance;

  bool isAdLoaded() const { return isAdLoaded_; }
  void showCrossPromoStaticAd();

  void openUrl();
  void exitCrossPromotion();

  Handle<Object> crossAdWidget;
  Handle<ui::Picture> crossPromoTexture;
  Handle<ui::Picture> crossIconTexture;
  Handle<ui::Label> gameNameTitle;

  void onCreate() override;
  void onStart() override { StarterPack(); }

 private:
  void StarterPack();
  Routine loadCachedPictures();
  void probeAnswered(bool connected);
  Routine LoadandSetTexture(float wait);
  void LoadSprite(TextureRef texture);
  void LoadIcon(TextureRef texture);

  std::optional<PromoImage> promo_;
  bool isAdLoaded_ = false;
};

void buildPromoImage(Object& root);

}  // namespace dunmarra
