/*
 * Builds the language screen as two rows of four buttons, each with a flag and the language's own
 * name.
 */
#include "art/theme/theme.h"
#include "frontend/settings/language_menu.h"
#include "frontend/settings/languages.h"

namespace dunmarra {
namespace {

using namespace theme;

void addChoice(ui::Widget& row, LanguageMenuListeners& menu, ui::Handler tap) {
  // The number of buttons so far is this one's language index, so the order of the calls decides
  // flag and name. The fourth handler, `arabicBtn`, gets index 3, the same index that it passes to
  // `select`, and its button shows `Español`.
  const auto index = static_cast<int>(menu.choices.size());
  auto& choice = slot(row, {.tap = std::move(tap)});
  choice.layout = {.width = 256, .height = 216, .flow = ui::Flow::Column, .gap = kSpaceM, .justify = Align::Center};
  menu.choices.emplace_back(choice);

  const BoxStyle border{.fill = kWhite, .radius = 6, .shadow = kTextShadow, .shadowBlur = 10, .shadowOffset = {0, 4}};
  ui::add<ui::Sprite>(box(choice, border, {.padding = 4}), languages::flagSprite(index),
                      ui::Layout{.width = 150, .height = 100});
  text(choice, "", sized(kFigure, 34)).setText(languages::ownName(index));
}

}  // namespace

void buildLanguageMenu(Object& root) {
  auto& menu = root.add<LanguageMenuListeners>();
  const Page screen = page(root, {.title = "Language", .back = HANDLER(menu, BackBtn)});
  auto& grid = panel(screen.body, {.padding = kSpaceL});

  // Each list must carry on where the last one ended, since `addChoice` counts across both rows.
  const auto addRow = [&](std::initializer_list<ui::Handler> taps) {
    auto& row = ui::row(grid, {.gap = kSpaceM});
    for (const ui::Handler& tap : taps) addChoice(row, menu, tap);
  };
  addRow({HANDLER(menu, englishBtn), HANDLER(menu, frenchBtn), HANDLER(menu, chineseBtn), HANDLER(menu, arabicBtn)});
  addRow({HANDLER(menu, spanishBtn), HANDLER(menu, germanBtn), HANDLER(menu, japaneseBtn), HANDLER(menu, russianBtn)});
}

}  // namespace dunmarra
