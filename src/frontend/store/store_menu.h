#pragma once

#include <string_view>

#include "frontend/store/store_entry.h"
#include "platform/services/purchases.h"
#include "state/game_constants.h"

namespace dunmarra {

struct CoinPack {
  int coins;
  purchases::Product product;
};

/// The store, which opens over another screen: five packs of coins, and an end to the ads.
class StoreMenuListener : public Component, public StoreEntry {
 public:
  // The pictures are numbered by size, not by the coins in the pack.
  static constexpr CoinPack pileOfCoins{100, {GameConstants::INAPPKEY_PILE_OF_COINS, "Pile of Coins", "100 coins"}};
  static constexpr CoinPack bagOfCoins{300, {GameConstants::INAPPKEY_BAG_OF_COINS, "Bag of Coins", "200 coins"}};
  static constexpr CoinPack sackOfCoins{500, {GameConstants::INAPPKEY_SACK_OF_COINS, "Sack of Coins", "300 coins"}};
  static constexpr CoinPack pitcherOfCoins{1000,
                                           {GameConstants::INAPPKEY_PITCHER_OF_COINS, "Pitcher of Coins", "400 coins"}};
  static constexpr CoinPack trunkOfCoins{2000, {GameConstants::INAPPKEY_TRUNK_OF_COINS, "Trunk of Coins", "500 coins"}};
  static constexpr purchases::Product kRemoveAds{GameConstants::INAPPKEY_REMOVEADS, "Remove ads", "remove_ads", true};

  void onCreate() override;

  void pileOfCoinsButtonClicked() { initiateInappPurcahse(pileOfCoins.product.id); }
  void bagOfCoinsButtonClicked() { initiateInappPurcahse(bagOfCoins.product.id); }
  void sackOfCoinsButtonClicked() { initiateInappPurcahse(sackOfCoins.product.id); }
  void pitcherOfCoinsButtonClicked() { initiateInappPurcahse(pitcherOfCoins.product.id); }
  void trunkOfCoinsButtonClicked() { initiateInappPurcahse(trunkOfCoins.product.id); }
  void disableAdsButtonClicked() { initiateInappPurcahse(kRemoveAds.id); }
  void restorePurchasesButtonClicked();
  void backButtonClicked() { closeScreen(); }

  /// The purchase service's answers. An id of no product, as after a cancelled purchase, gives nothing.
  void inappPurcahseComplete(std::string_view inappKey);
  void restoreSuccessfull(std::string_view itemsID);

  /// The balance, for where there is no header.
  Handle<Object> tempCoinsWidget;
  Handle<ui::Label> tempCoinLabel;
  Handle<Object> quickBuyDialog;
  Handle<ui::Label> quickBuyBundleNameLabel;
  Handle<ui::Sprite> quickBuyBundleSprite;
  Handle<ui::Label> quickBuyCoinsLabel;
  /// One of the two is shown.
  Handle<Object> removeAdsButton;
  Handle<Object> adsRemovedMark;
  Handle<ui::Label> restoreStatus;

 private:
  void initiateInappPurcahse(std::string_view inAppKey);
  void initiateQuickBuyCoins();
  void updateCoinsMethod();
  void removeAds();
  void showAdsOffer();
};

void buildStoreMenu(Object& root);
void buildPurchaseSheet(Object& root);

}  // namespace dunmarra
