#pragma once

#include <string>

#include <sigc++/signal.h>

#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "state/names.h"

// A dialog takes no arguments: it reads its class's statics when it is created. Screens open them through
// `dialogs.h`, which fills in all of those.
namespace dunmarra {

/// What the dialogs have in common. Each `Dialog` has statics of its own.
template <class Dialog>
class ConfirmDialog : public Component {
 public:
  using OnClickEvent = sigc::signal<void()>;

  /// Either button ends all subscriptions, so that a handler runs once at most.
  static inline OnClickEvent AlertDialogConfirmButtonClicked;
  static inline std::string descriptionText;

  void okButtonClicked() {
    log::debug("ok button taped on alertbox");
    // Out of the way first: a handler may open the next dialog of this kind.
    closeScreen();
    std::exchange(AlertDialogConfirmButtonClicked, {}).emit();
  }

  void closeButtonClicked() {
    AlertDialogConfirmButtonClicked.clear();
    closeScreen();
  }

  Handle<ui::Label> descriptionLabel;
};

/// A message or a question, with an amount of coins if need be.
class AlertDialogManager : public ConfirmDialog<AlertDialogManager> {
 public:
  static constexpr std::string_view kTemplate = templates::kAlertDialog;

  static inline std::string coinText;
  static inline bool enableCloseButton = false;
  static inline bool shouldShowCoinWidget = false;

  void onCreate() override;

  Handle<ui::Label> coinLabel;
  Handle<Object> closeButton;
  Handle<Object> coinWidget;
};

/// Shows `GameConstants::neededCoins` and the ways to come by them.
class InsufficientAmountDialogListener : public ConfirmDialog<InsufficientAmountDialogListener> {
 public:
  static constexpr std::string_view kTemplate = templates::kInsufficientAmoutDialog;

  void onCreate() override;

  void storeMenuButtonClicked();
  void QuickBuyButtonClicked();
  void WatchVideo();
  /// Also makes the menu scene forget the screen that it was on.
  void WatchVideoAdsClicked();

  Handle<ui::Label> neededCoinsLabel;
};

/// The entry fee of a competition, which is its `descriptionText`, beside what there is to win.
class MatchFeeDialogListener : public ConfirmDialog<MatchFeeDialogListener> {
 public:
  static constexpr std::string_view kTemplate = templates::kEntryFeeDialog;

  static inline std::string winningPrizeValue;
  static inline std::string rewardValue;
  static inline bool enableCloseButton = false;

  void onCreate() override;

  Handle<ui::Label> winningPrize;
  Handle<ui::Label> rewardLabel;
  Handle<Object> closeButton;
};

void buildAlertDialog(Object& root);
void buildInsufficientAmountDialog(Object& root);
void buildEntryFeeDialog(Object& root);

}  // namespace dunmarra
