/*
 * Builds the look editor's screen and the packs of items that it opens. The screen has a preview
 * beside two areas that share one place, the categories and the controls of an open category, and
 * the editor is given a handle to each part that it later shows, hides or fills. Taps on a pack's
 * items go through the LookPack to the editor above it. Buttons carry a category's key or an
 * item's number as their name, and the handlers depend on that to tell them apart.
 */
#include "art/theme/theme.h"
#include "frontend/legacy/looks/color_picker.h"
#include "frontend/legacy/looks/look_editor_menu.h"
#include "frontend/legacy/looks/look_thumbnail.h"
#include "frontend/legacy/props/menu_cameras.h"
#include "frontend/player/player_view.h"

namespace dunmarra {
namespace {

using namespace theme;
using Editor = editPlayerMenuListener;

constexpr Vec2 kControlsSize{740, 600};
constexpr int kItemsInRow = 3;
constexpr float kGap = 12;

struct CategoryTile {
  std::string_view title;
  Hue hue;
  int sampleItem;
};

/// In the order of `lookKinds`.
constexpr CategoryTile kCategoryTiles[] = {
    {"Gloves", Hue::Blue, 3}, {"Moustache", Hue::Purple, 4}, {"Beard", Hue::Teal, 6},  {"Skin", Hue::Green, 2},
    {"Hair", Hue::Orange, 1}, {"Shorts", Hue::Navy, 3},      {"Tattoos", Hue::Red, 2},
};

void addPreview(ui::Widget& parent, Editor& editor) {
  // The camera's close-ups all lie on one line from the model, so this one direction keeps him in their middle.
  constexpr float kCameraYaw = 191.5F;
  constexpr float kPodiumScale = 1.5F;
  auto& frame = box(parent, kPanelBox, {.width = kFill, .height = kControlsSize.y, .padding = 6, .maxWidth = 620});
  decoration(frame, "glow", kSky.withAlpha(0.6F));
  auto& view = ui::add<ui::ModelView>(frame, ui::Layout{.width = kFill, .height = kFill});
  editor.stage = view.stage();

  // Only the light and the podium hang under this turned and enlarged node. The editor puts the
  // model directly on the stage, so this scale does not reach it.
  Object& set = view.stage().addChild("Set");
  set.setEulerAngles({0, 180, 0});
  set.setLocalScale(Vec3{kPodiumScale});
  addStudioLight(set.addChild("Light"));
  addPodium(set, kLime);

  view.camera().fieldOfView = 38;
  Object& camera = view.camera().object();
  camera.setPosition({1.08F, 1.7F, 5.3F});
  camera.setEulerAngles({3, kCameraYaw, 0});
  camera.add<CameraAdjustments>();
}

void addCategories(ui::Widget& parent, Editor& editor) {
  constexpr size_t kFirstRow = 4;
  auto& rows = ui::column(parent, {.width = kFill, .height = kFill, .gap = kSpaceM});
  editor.categoryWidget = rows.object();
  const ui::Layout line{.width = kFill, .height = kFill, .gap = kSpaceM};
  auto& upper = ui::row(rows, line);
  auto& lower = ui::row(rows, line);
  for (size_t i = 0; i < lookKinds().size(); ++i) {
    const LookKind& kind = lookKinds()[i];
    // The tiles and the kinds are matched by index alone, so a category that is added or moved
    // needs its tile at the same place. The first four go in the upper row and the other three in
    // the lower.
    const CategoryTile& look = kCategoryTiles[i];
    const Tile face = tile(i < kFirstRow ? upper : lower, {.title = look.title, .hue = look.hue, .titleSize = 24},
                           {.tap = HANDLER(editor, categoryButtonClicked), .name = std::string(kind.key)});
    addLookThumbnail(face.stage, kind, look.sampleItem);
  }
}

void addItemControls(ui::Widget& parent, Editor& editor) {
  auto& column = ui::column(parent, {.width = kFill, .height = kFill, .gap = kSpaceM});
  editor.itemWidget = column.object();
  auto& surface = panel(column, {.width = kFill, .height = kFill, .gap = kGap});
  editor.parentPrefab = ui::group(surface, {.width = kFill, .height = kFill}).object();
  // The hair material is only a start, as openCategory points the picker at the material of the
  // category that it opens.
  editor.colorPickerWidget = addColorPicker(surface, art::lookMaterials().hair).object();

  auto& buttons = ui::row(column, {.width = kFill, .gap = kGap});
  secondaryButton(buttons, "Reset", HANDLER(editor, defaultResetButtonClicked), {.width = 176});
  secondaryButton(buttons, "Cancel", HANDLER(editor, cancelButtonClicked), {.width = 176});
  ui::spacer(buttons);
  // The price of 0 is never meant to be seen: setBuyButtonValues writes the item's price before it
  // shows the button.
  const TextButton buy = priceButton(buttons, 0, HANDLER(editor, buyButtonClicked), {.width = 164});
  editor.buyButtonWidget = buy.object;
  editor.buyButtonPriceLabel = buy.label;
  mainButton(buttons, "Done", HANDLER(editor, backButtonClicked), {.width = 176}).face.layout.minWidth = 0;
}

LookPack::Item addItem(ui::Widget& row, LookPack& pack, const LookKind& kind, int number) {
  auto& face = slot(row, {.tap = HANDLER(pack, ItemButtonClicked), .name = std::to_string(number)}, kFill);
  decoration(face, "glow", kPale.withAlpha(0.4F));
  addLookThumbnail(face, kind, number);
  const ItemLock lock = itemLock(face);
  // Items count from 1 and prices from 0, so item 3 costs prices[2].
  lock.price.setNumber(kind.prices[number - 1]);
  return {face, lock.cover};
}

}  // namespace

void buildLookEditor(Object& root) {
  auto& editor = root.add<Editor>();
  const Page screen = page(root, {.title = "Edit look", .back = HANDLER(editor, backButtonClicked)});
  addPreview(screen.body, editor);
  auto& controls = ui::group(screen.body, {.width = kControlsSize.x, .height = kControlsSize.y});
  addCategories(controls, editor);
  addItemControls(controls, editor);
}

void buildLookPack(Object& root, const LookKind& kind) {
  auto& pack = root.add<LookPack>(kind);
  // Outside the editor it needs a layer of its own to be seen.
  ui::Widget& area = root.parent() ? root.add<ui::Widget>(kOverParent) : root.add<ui::Layer>();
  auto& grid = ui::column(area, {.width = kFill, .height = kFill, .gap = kGap});
  // Every row is filled with three items, and each reads its price, so a kind needs a multiple of
  // three prices. With nine, the rows start at 1, 4 and 7.
  for (int first = 1; first <= kind.itemCount(); first += kItemsInRow) {
    auto& row = ui::row(grid, {.width = kFill, .height = kFill, .gap = kGap});
    for (int number = first; number < first + kItemsInRow; ++number) {
      // The order matters, because LookPack::show counts through the items and does not read their
      // names.
      pack.items.push_back(addItem(row, pack, kind, number));
    }
  }
}

}  // namespace dunmarra
