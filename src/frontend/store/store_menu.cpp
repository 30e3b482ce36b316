/*
 * Runs the store from the first showing to the payout. A button starts a purchase by its product
 * id, and only the purchase service's answer adds coins or ends the ads. A quick buy takes the
 * same path, but starts by itself as the store opens, with a pack chosen to cover
 * `GameConstants::neededCoins`.
 */
#include "frontend/store/store_menu.h"

#include <algorithm>
#include <array>

#include <sigc++/functors/mem_fun.h>

#include "ads/ads.h"
#include "art/catalog.h"
#include "frontend/header/header_menu.h"
#include "frontend/legacy/efficiency_menu.h"
#include "platform/scene/tween.h"

namespace dunmarra {
namespace {

using Store = StoreMenuListener;

// Must stay in rising order of coins, because smallestPackCovering() searches it by halves.
constexpr std::array kPacksBySize{Store::pileOfCoins, Store::bagOfCoins, Store::sackOfCoins, Store::pitcherOfCoins,
                                  Store::trunkOfCoins};

// Null for an id that belongs to no pack, which includes the id for removing the ads.
const CoinPack* packWithId(std::string_view id) {
  const auto* found = std::ranges::find(kPacksBySize, id, [](const CoinPack& pack) { return pack.product.id; });
  return found == kPacksBySize.end() ? nullptr : found;
}

/// The largest where none does.
const CoinPack& smallestPackCovering(int coins) {
  // The last pack is left out of the search, so a failed search ends on it and the result can
  // always be read. A need of 300 gives the pack of 300, 301 gives 500, and 5000 gives the
  // largest, 2000.
  return *std::ranges::lower_bound(kPacksBySize.begin(), kPacksBySize.end() - 1, coins, {}, &CoinPack::coins);
}

}  // namespace

void StoreMenuListener::onCreate() {
  tempCoinsWidget->setActive(HeaderMenuListener::find() == nullptr);
  tempCoinLabel->setNumber(GameConstants::getCoins());
  showAdsOffer();

  const bool quickBuy = state == StoreMenuState::QUICK_BUY;
  quickBuyDialog->setActive(quickBuy);
  // Comes after the dialog is switched on, since the purchase's answer switches it off again.
  if (quickBuy) initiateQuickBuyCoins();
}

void StoreMenuListener::initiateQuickBuyCoins() {
  const CoinPack& pack = smallestPackCovering(GameConstants::neededCoins);
  quickBuyBundleNameLabel->setKey(pack.product.title);
  quickBuyBundleSprite->setSpriteName(pack.product.picture);
  quickBuyCoinsLabel->setNumber(pack.coins);
  initiateInappPurcahse(pack.product.id);
}

void StoreMenuListener::initiateInappPurcahse(std::string_view inAppKey) {
  const CoinPack* pack = packWithId(inAppKey);
  // Whatever is no pack is bought as the removal of ads.
  purchases::buy(pack ? pack->product : kRemoveAds, sigc::mem_fun(*this, &StoreMenuListener::inappPurcahseComplete));
}

void StoreMenuListener::inappPurcahseComplete(std::string_view inappKey) {
  if (const CoinPack* pack = packWithId(inappKey)) {
    GameConstants::addCoins(pack->coins);
    updateCoinsMethod();
    scene::instantiate(templates::kCashExplode);
  } else if (inappKey == kRemoveAds.id) {
    removeAds();
  }
  // Done for every answer, so a cancelled quick buy leaves the player in the ordinary store.
  quickBuyDialog->setActive(false);
}

void StoreMenuListener::restorePurchasesButtonClicked() {
  purchases::restore(sigc::mem_fun(*this, &StoreMenuListener::restoreSuccessfull));
}

void StoreMenuListener::restoreSuccessfull(std::string_view itemsID) {
  // Looks for the id anywhere in the text, so it may stand among others. Coin packs are not paid
  // out again.
  const bool bought = itemsID.find(kRemoveAds.id) != std::string_view::npos;
  if (bought) removeAds();
  restoreStatus->setKey(bought ? "Your purchases have been restored." : "There is nothing to restore.");
}

void StoreMenuListener::updateCoinsMethod() {
  if (HeaderMenuListener* header = HeaderMenuListener::find()) {
    header->updateCoins();
  } else {
    tempCoinLabel->setNumber(GameConstants::getCoins());
    tween::scaleFrom(tempCoinLabel->object(), Vec3{0},
                     {.seconds = 0.6F, .ease = tween::Ease::OutBounce, .ignoreTimeScale = true});
  }
  if (auto* efficiency = scene::find<PlayerEfficiencyMenuListener>()) efficiency->updateCoins();
}

void StoreMenuListener::removeAds() {
  GameConstants::turnOffAds();
  ads::hideBanner();
  // Last, because it reads the setting that was just turned off.
  showAdsOffer();
}

void StoreMenuListener::showAdsOffer() {
  removeAdsButton->setActive(GameConstants::shouldDisplayAds());
  adsRemovedMark->setActive(!GameConstants::shouldDisplayAds());
}

}  // namespace dunmarra
