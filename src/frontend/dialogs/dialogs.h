#pragma once

#include <string>
#include <string_view>

#include <sigc++/functors/mem_fun.h>
#include <sigc++/functors/slot.h>

/// How screens ask and charge. A new dialog takes the place of an open one of its kind, so that a double tap never
/// asks or charges twice. Messages are English keys.
namespace dunmarra::dialogs {

/// `sigc::mem_fun(*this, &Screen::method)`. It runs once at most, and never after its screen has gone.
using Action = sigc::slot<void()>;

/// A message with an OK and a close button.
void alert(std::string_view message, Action onOk = {});
/// The same, for a message that only informs: the coin widget shows, or not, as the last alert left it.
void alertKeepingCoinWidget(std::string_view message);
/// A message with only an OK button, for a screen that cannot go on: `onOk` leads the player somewhere else.
void tell(std::string_view message, Action onOk);

/// Takes the price and refreshes the header. Where the balance is short it takes nothing, opens the
/// insufficient-coins dialog under that title and gives false.
bool charge(int price, std::string_view shortTitle = "InSufficient Coins");

/// Shows the question with the price, and charges that on OK. The charge is saved together with what `onPaid` stores.
void askToPay(std::string_view question, int price, Action onPaid);

struct EntryOffer {
  int fee;
  int prize;
  /// Shown as it is.
  std::string rewardLine;
};

/// Shows a competition's terms, and charges the fee on OK in the same way.
void askEntryFee(const EntryOffer& offer, Action onPaid);

}  // namespace dunmarra::dialogs
