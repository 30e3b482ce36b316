/*
 * Builds the sheets of the alert, the insufficient-coins dialog and the entry-fee dialog. Each
 * builder adds its listener to the root, wires the buttons to it and hands over the labels, still
 * empty or at zero. The listener's `onCreate` fills them from the class's statics, so each handle
 * that it uses must be set here.
 */
#include "art/theme/theme.h"
#include "frontend/dialogs/dialog_listeners.h"

namespace dunmarra {
namespace {

using namespace theme;

/// A caption at the left and an amount of coins at the right.
ui::Label& coinLine(ui::Widget& parent, std::string_view caption, float textSize) {
  // The caption fills the line and so pushes the amount to the right edge. The amount starts at 0
  // and is returned for the caller to keep.
  auto& line = well(parent, {.width = kFill, .flow = ui::Flow::Row, .padding = {kSpaceL, 12}});
  text(line, caption, aligned(sized(kCaption, 24), Align::Start), {.width = kFill});
  return coinAmount(line, 0, textSize);
}

}  // namespace

void buildAlertDialog(Object& root) {
  auto& alert = root.add<AlertDialogManager>();
  const Dialog sheet = dialog(root, {.title = "Notice", .close = HANDLER(alert, closeButtonClicked), .width = 720});
  // Kept because the listener removes this button when the message has to be answered with OK.
  alert.closeButton = sheet.close;

  auto& message = ui::row(sheet.body, {.width = kFill, .gap = kSpaceL, .padding = kSpaceS});
  icon(message, "manager", 140);
  alert.descriptionLabel = paragraph(message, "", aligned(sized(kBody, 28), Align::Start));

  // A column of its own lets the listener show or hide the whole cost line through one handle.
  auto& cost = ui::column(sheet.body, {.width = kFill});
  alert.coinWidget = cost.object();
  alert.coinLabel = coinLine(cost, "Cost", 44);
  mainButton(sheet.buttons, "OK", HANDLER(alert, okButtonClicked));
}

void buildInsufficientAmountDialog(Object& root) {
  auto& alert = root.add<InsufficientAmountDialogListener>();
  const Dialog sheet = dialog(root, {.close = HANDLER(alert, closeButtonClicked), .width = 680, .bounces = true});
  // The sheet gets no title here: its title label serves as the description and receives the short
  // title given to `charge`.
  alert.descriptionLabel = sheet.title;

  showpiece(sheet.body, "300 coins", 150);
  alert.neededCoinsLabel = coinLine(sheet.body, "Coins needed", 44);
  auto& ways = ui::row(sheet.body, {.width = kFill, .gap = kSpaceM});
  secondaryButton(ways, "Watch video", HANDLER(alert, WatchVideo), {.icon = "video", .width = kFill});
  secondaryButton(ways, "Store", HANDLER(alert, storeMenuButtonClicked), {.icon = "store", .width = kFill});

  // Runs the confirm handler, but `charge` opens this dialog without one, so the button just
  // closes it.
  secondaryButton(sheet.buttons, "Not now", HANDLER(alert, okButtonClicked), {.icon = "clock", .width = kFill});
  primaryButton(sheet.buttons, "Quick buy", HANDLER(alert, QuickBuyButtonClicked),
                {.icon = "cart", .width = kFill, .key = input::Key::Enter});
}

void buildEntryFeeDialog(Object& root) {
  auto& fee = root.add<MatchFeeDialogListener>();
  const Dialog sheet = dialog(
      root,
      {.title = "Enter the competition", .close = HANDLER(fee, closeButtonClicked), .width = 760, .bounces = true});
  fee.closeButton = sheet.close;

  auto& offer = ui::row(sheet.body, {.width = kFill, .gap = kSpaceL});
  showpiece(offer, "trophy", 220);
  auto& lines = ui::column(offer, {.width = kFill, .gap = kSpaceS});
  fee.winningPrize = coinLine(lines, "Winning prize", 34);
  fee.rewardLabel = coinLine(lines, "Reward", 34);
  // The fee is the dialog's description text, hence this handle for an amount.
  fee.descriptionLabel = coinLine(lines, "Entry fee", 48);

  mainButton(sheet.buttons, "Pay and play", HANDLER(fee, okButtonClicked));
}

}  // namespace dunmarra
