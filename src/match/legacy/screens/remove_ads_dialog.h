#pragma once

#include <string_view>

#include "platform/scene/object.h"

namespace dunmarra {

/// Offers to do away with the ad at half time. Either answer leads on to the round-up.
class RemoveBreakTimeVideoDialogListener : public Component {
 public:
  void closeDialogButtonClicked();
  void confirmPurchaseButtonClicked();
  /// The purchase service's answer.
  void InappPurchaseSuccessfull(std::string_view itemKey);

  void onCreate() override;
  void onDestroy() override;

 private:
  void pauseGame();
};

void buildRemoveAdsDialog(Object& root);

}  // namespace dunmarra
