#include "art/theme/theme.h"
#include "frontend/dialogs/dialog_listeners.h"

namespace dunmarra {
namespace {

using namespace theme;

/// A caption at the left and an amount of coins at the right.
ui::Label& coinLine(ui::Widget& parent, std::string_view caption, float textSize) {
  auto& line = well(parent, {.width = kFill, .flow = ui::Flow::Row, .padding = {kSpaceL, 12}});
  text(line, caption, aligned(sized(kCaption, 24), Align::Start), {.width = kFill});
  return coinAmount(line, 0, textSize);
}

}  // namespace

void buildAlertDialog(Object& root) {
  auto& alert = root.add<AlertDialogManager>();
  const Dialog sheet = dialog(root, {.title = "Notice", .close = HANDLER(alert, closeButtonClicked)});
  alert.closeButton = sheet.close;

  auto& message = ui::group(sheet.body, {.width = kFill, .padding = {0, kSpaceS}});
  alert.descriptionLabel = paragraph(message, "", sized(kBody, 28));
  alert.coinLabel = coinAmount(sheet.body, 0, 48);
  alert.coinWidget = alert.coinLabel->object().parent();
  mainButton(sheet.buttons, "OK", HANDLER(alert, okButtonClicked));
}

void buildInsufficientAmountDialog(Object& root) {
  auto& alert = root.add<InsufficientAmountDialogListener>();
  const Dialog sheet = dialog(root, {.close = HANDLER(alert, closeButtonClicked), .width = 680, .bounces = true});
  alert.descriptionLabel = sheet.title;

  showpiece(sheet.body, "300 coins", 150);
  alert.neededCoinsLabel = coinLine(sheet.body, "Coins needed", 44);
  auto& ways = ui::row(sheet.body, {.width = kFill, .gap = kSpaceM});
  secondaryButton(ways, "Watch video", HANDLER(alert, WatchVideo), {.icon = "video", .width = kFill});
  secondaryButton(ways, "Store", HANDLER(alert, storeMenuButtonClicked), {.icon = "store", .width = kFill});

  secondaryButton(sheet.buttons, "Not now", HANDLER(alert, okButtonClicked), {.width = kFill});
  mainButton(sheet.buttons, "Quick buy", HANDLER(alert, QuickBuyButtonClicked), {.icon = "cart", .width = kFill});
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
  divider(lines);
  fee.descriptionLabel = coinLine(lines, "Entry fee", 48);

  mainButton(sheet.buttons, "Pay and play", HANDLER(fee, okButtonClicked));
}

}  // namespace dunmarra
