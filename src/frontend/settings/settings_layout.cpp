/*
 * Builds the settings dialog row by row and wires each control to the `SettingsMenuListener` that
 * is added to the root first. Widgets whose content or visibility changes are stored in that
 * component's handles as they are made. They are left without a state here, because `onCreate`
 * fills them, so the whole build has to come before it.
 */
#include "art/theme/theme.h"
#include "frontend/settings/settings_menu.h"

namespace dunmarra {
namespace {

using namespace theme;

constexpr float kButtonWidth = 220;
constexpr float kLanguageWidth = 220;

void addLanguage(ui::Widget& parent, SettingsMenuListener& menu) {
  // The picker's arrows step the language by -1 and +1. Flag and label start empty and are filled
  // by `showLanguage`.
  const Picker choice = picker(settingRow(parent, "language", "Language"), HANDLER(menu, langDown),
                               HANDLER(menu, langUp), kLanguageWidth);
  auto& shown = box(choice.content, kWellBox,
                    {.width = kFill, .height = kTouchSize, .flow = ui::Flow::Row, .gap = 12, .justify = Align::Center});
  menu.languageFlag = ui::add<ui::Sprite>(shown, "", ui::Layout{.width = 45, .height = 30});
  menu.languageLabel = text(shown, "", sized(kFigure, 28));
}

// No handler is passed. The `SettingsButton` on the button's object finds its link by the object's
// name, so `name` must be one that `SettingsButton::link` compares with.
void addLink(ui::Widget& parent, std::string_view key, std::string_view icon, std::string name) {
  secondaryButton(parent, key, {}, {.icon = icon, .width = kFill, .name = std::move(name)})
      .object.add<SettingsButton>();
}

}  // namespace

void buildSettingsMenu(Object& root) {
  root.setTag("settingMenu");
  auto& menu = root.add<SettingsMenuListener>();
  const Dialog sheet = dialog(root, {.title = "Settings",
                                     .close = HANDLER(menu, closeButtonClicked),
                                     .width = 820,
                                     .depth = ui::Depth::Popup,
                                     .bounces = true});
  sheet.body.layout.gap = 12;
  sheet.body.layout.padding.bottom = kSpaceXS;

  menu.soundButton = toggle(settingRow(sheet.body, "sound", "Sound"), {.tap = HANDLER(menu, gameSoundOnOff)});
  addLanguage(sheet.body, menu);
  secondaryButton(settingRow(sheet.body, "whistle", "Practice match"), "Play", HANDLER(menu, showTutorialButton),
                  {.icon = "play", .width = kButtonWidth});
  auto& purchases = settingRow(sheet.body, "no_ads", "Remove ads");
  secondaryButton(purchases, "Restore purchases", HANDLER(menu, restorePurchases), {.width = 330});
  secondaryButton(purchases, "Buy", HANDLER(menu, removeAds), {.icon = "cart", .width = 150});
  // The handle is to the parent of both buttons, so one `setActive` shows or hides them together.
  menu.iapWidget = purchases.object();

  addLink(sheet.buttons, "Share", "share", "FacebookButton");
  addLink(sheet.buttons, "Rate us", "like", "RateUsButton");
  menu.moreGamesButton = secondaryButton(sheet.buttons, "More games", HANDLER(menu, moreGamesButtonClicked),
                                         {.icon = "games", .width = kFill})
                             .object;
}

}  // namespace dunmarra
