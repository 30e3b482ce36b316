/*
 * Builds the customization screen: the player on one side and, on the other, two panels in the
 * same place. The main panel holds the team, the worn kit and the performance gauge; the item grid
 * holds tabs, slots and the pack button. The two are never meant to show together, so the grid
 * starts switched off and the menu swaps them. Texts, pictures and prices are left blank here, and
 * the menu fills them through the handles stored in it.
 */
#include "art/theme/theme.h"
#include "frontend/player/customization_menu.h"
#include "frontend/player/player_view.h"

namespace dunmarra {
namespace {

using namespace theme;
using Menu = playerCustomizationSelectionmenu;

constexpr float kControlsWidth = 740;
constexpr float kControlsHeight = 600;
constexpr int kSlotsInRow = 3;

void addTeamPicker(ui::Widget& parent, Menu& menu) {
  auto& surface = panel(parent, {.width = kFill, .flow = ui::Flow::Row, .padding = {kSpaceL, 12, 20, 12}});
  auto& words = ui::column(surface, {.width = kFill, .align = Align::Start});
  text(words, "Your team", kCaption);
  // Empty until showTeam writes the code of the team, as is the crest below.
  menu.clubName = text(words, "", sized(kFigure, 48));
  paragraph(words, "A change of team restarts your competitions", aligned(sized(kNote, 18), Align::Start));

  const Picker teams = picker(surface, HANDLER(menu, upTeamClicked), HANDLER(menu, downTeamClicked), 136);
  decoration(teams.content, "glow", kSky.withAlpha(0.5F));
  menu.team1Logo = icon(teams.content, "", 128);
}

// Returns the picture that covers the tile's stage. It has no texture yet: showWornKit sets one
// from the stored item number, and sets it anew after each change.
ui::Picture& addKitTile(ui::Widget& parent, std::string_view title, Hue hue, ui::Handler tap) {
  const Tile item = tile(parent, {.title = title, .hue = hue}, {.tap = std::move(tap)});
  return ui::add<ui::Picture>(item.stage, nullptr, ui::Layout{.width = kFill, .height = kFill, .padding = kSpaceXS});
}

void addMainPanel(ui::Widget& parent, Menu& menu) {
  auto& column = ui::column(parent, {.width = kFill, .height = kFill, .gap = kSpaceM});
  menu.mainWidget = column.object();
  addTeamPicker(column, menu);

  auto& kit = ui::row(column, {.width = kFill, .height = kFill, .gap = kSpaceM});
  menu.wornSkin = addKitTile(kit, "Skin", Hue::Teal, HANDLER(menu, skinButtonClicked));
  menu.wornShirt = addKitTile(kit, "Shirt", Hue::Blue, HANDLER(menu, uniformButtonClicked));
  menu.wornShoes = addKitTile(kit, "Shoes", Hue::Orange, HANDLER(menu, shoesButtonClicked));

  // The gauge is put into the menu's own member, through which the menu later shows the value and
  // sells the next step.
  addStepGauge(column, menu.performance, {"power", "Performance", kLime}, HANDLER(menu, increasePerformanceButton));
  mainButton(ui::row(column, {.width = kFill, .justify = Align::End}), "Done", HANDLER(menu, backButtonClicked),
             {.icon = "check"});
}

// Fills one entry of the menu's locks, which must already exist at this index. The button's name
// is part of the contract: it is the index plus 1, and ItemButtonClicked turns it back, so index 0
// is named "1" and read as 0 again.
void addSlot(ui::Widget& row, Menu& menu, int index) {
  Menu::LockProperities& lock = menu.locks[index];
  auto& face = slot(row, {.tap = HANDLER(menu, ItemButtonClicked), .name = std::to_string(index + 1)}, kFill);
  lock.button = face;
  decoration(face, "glow", kPale.withAlpha(0.4F));
  lock.picture = ui::add<ui::Picture>(face, nullptr, ui::Layout{.width = kFill, .height = kFill, .padding = 12});
  // The cover and its price are drawn over the item. RefreshLocks shows the cover while the item
  // is locked.
  const ItemLock cover = itemLock(face);
  lock.lockObj = cover.cover;
  lock.priceText = cover.price;
}

// Makes the one tick and the one unlock button that all the slots share. They start on the first
// slot, and showOn later moves them to another parent with their local place kept, so the anchors
// and offsets set here hold for whichever slot they land on.
void addSlotMarkers(ui::Widget& firstSlot, Menu& menu) {
  auto& tick = box(firstSlot, {.fill = kLime, .radius = 20},
                   {.width = 40, .height = 40, .anchor = Anchor::TopRight, .offset = {-kSpaceS, kSpaceS}});
  icon(tick, "check", 26, kNavy);
  menu.selectedbtn = tick.object();

  // The price of 0 is a filler that ItemButtonClicked replaces with the slot's own before the
  // button is shown.
  const TextButton unlock = priceButton(firstSlot, 0, HANDLER(menu, UnlockButton), {.width = 176});
  icon(unlock.face, "unlock", 30, unlock.label.style.color);
  unlock.face.layout.anchor = Anchor::Bottom;
  unlock.face.layout.offset.y = -12;
  menu.unlockBtn = unlock.object;
  menu.unlockPrice = unlock.label;
}

void addItemGrid(ui::Widget& parent, Menu& menu) {
  auto& column = ui::column(parent, {.width = kFill, .height = kFill, .gap = kSpaceM});
  menu.editWidget = column.object();
  // The main panel is the one to be seen first. backButtonClicked also takes this flag as its sign
  // that the grid is open.
  column.object().setActive(false);

  auto& surface = panel(column, {.width = kFill, .height = kFill, .gap = 12});
  menu.gridTabs = tabs(surface);
  // The order of the tabs has to match the wardrobes and their states, because openGrid selects a
  // tab by index.
  menu.gridTabs->add("Skin", {.tap = HANDLER(menu, skinButtonClicked)});
  menu.gridTabs->add("Shirt", {.tap = HANDLER(menu, uniformButtonClicked)});
  menu.gridTabs->add("Shoes", {.tap = HANDLER(menu, shoesButtonClicked)});
  // Each pass makes a full row, so the number of slots must be a multiple of three or the last row
  // would index past the locks. Six slots give the rows 0 to 2 and 3 to 5.
  for (int first = 0; first < Menu::kSlots; first += kSlotsInRow) {
    auto& row = ui::row(surface, {.width = kFill, .height = kFill, .gap = 12});
    for (int index = first; index < first + kSlotsInRow; ++index) addSlot(row, menu, index);
  }
  // Needs the slots made above, as the first one's button is the markers' parent.
  addSlotMarkers(*menu.locks.front().button, menu);

  auto& buttons = ui::row(column, {.width = kFill, .gap = kSpaceM});
  const TextButton pack = secondaryButton(buttons, "", HANDLER(menu, uniformPackButton), {.icon = "shirt"});
  icon(pack.face, "next", 28);
  menu.packButton = pack.object;
  menu.packLabel = pack.label;
  ui::spacer(buttons);
  mainButton(buttons, "OK", HANDLER(menu, okButtonClicked));
}

}  // namespace

void buildCustomizationMenu(Object& root) {
  root.setTag("playerCustomMenu");
  auto& menu = root.add<Menu>();
  const Page screen = page(root, {.title = "Edit player", .back = HANDLER(menu, backButtonClicked)});
  ownPlayerView(screen.body, {.width = kFill, .height = kFill, .maxWidth = 620});

  // One group of fixed size holds both panels, so the controls keep their place when one is
  // swapped for the other.
  auto& controls = ui::group(screen.body, {.width = kControlsWidth, .height = kControlsHeight});
  addMainPanel(controls, menu);
  addItemGrid(controls, menu);
}

}  // namespace dunmarra
