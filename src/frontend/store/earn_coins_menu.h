#pragma once

#include "ads/ads.h"
#include "platform/scene/component.h"
#include "state/names.h"

namespace dunmarra {

/// Offers a video that pays coins.
class EarnCoinsMenuListener : public Component {
 public:
  void ShowRewardVideo() { ads::raise(ads::Moment::OnRewarded); }
  void backButtonClicked() { replaceWith(templates::kMainMenu); }
};

void buildEarnCoinsMenu(Object& root);

}  // namespace dunmarra
