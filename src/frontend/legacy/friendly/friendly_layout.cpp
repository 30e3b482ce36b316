/*
 * Builds the screens of a friendly: a fixture that shows the two stored teams, and a scene where
 * they are picked. Both describe a side by the same record, which names the preference that holds
 * its team. In the picking scene each side has a shield with arrows and a figure, all joined to
 * one picker that redraws them at every change. The two pickers also know each other, so that they
 * can avoid the same team.
 */
#include "art/footballer/paint/paint.h"
#include "art/stadium/shared_art.h"
#include "art/stadium/stadium.h"
#include "art/theme/theme.h"
#include "frontend/legacy/friendly/friendly_menu.h"
#include "frontend/legacy/my_scene_manager.h"
#include "frontend/player/player_view.h"
#include "platform/render/flat/sprites.h"

namespace dunmarra {
namespace {

using namespace theme;

struct Side {
  std::string_view caption;
  // The preference that carries this side's team between scenes; its key also names the picker's
  // object.
  stored::Text setting;
  Color accent;
  art::Haircut haircut;
  /// 1 for the side on the left, whose player turns to the right.
  float inwards;
};

constexpr Side kHome{"Home team", stored::kHomeNation, kLime, art::Haircut::Quiff, 1};
constexpr Side kVisitors{"Visiting team", stored::kVisitingNation, kSky, art::Haircut::Curls, -1};

Image paintSparkle() {
  return sprites::paint("sparkle", 64, 64);
}

// The picker switches this system off and on at each change of team, and every such switch gives
// one burst of 36.
ParticleSystem& addSparkles(PlayerView& view) {
  Object& source = view.stage().addChild("Sparkles");
  source.setLocalPosition({0, 0.8F, -0.2F});
  const Material look{
      .shader = "unlit", .texture = art::sharedTexture<paintSparkle>(), .blend = Blend::Alpha, .twoSided = true};
  return source.add<ParticleSystem>(ParticleOptions{.material = makeMaterial(look),
                                                    .colors = {kWhite, kGold},
                                                    .burst = 36,
                                                    .birthBox = {0.4F, 0.7F, 0.2F},
                                                    .spreadDegrees = 30,
                                                    .speed = {0.2F, 0.7F},
                                                    .lifeSeconds = {0.4F, 0.9F},
                                                    .size = {0.08F, 0.2F}});
}

/// A figure in white, with a material of his own in every slot, for the team's colours to tint.
void addDisplayPlayer(ui::Widget& parent, const Side& side, SelectTeamManager& picker) {
  constexpr int kFairSkin = 2;
  constexpr int kWhiteBoots = 2;
  PlayerView& view = playerView(parent, {.width = kFill, .height = kFill, .maxWidth = 460}, side.accent);
  const art::Kit kit = art::makeKit(1, kFairSkin, kWhiteBoots);
  // A plain shirt, so that the team's colour is not mixed with a pattern.
  kit.shirt->texture = art::sharedTexture<art::paintPlainShirt>();
  // Turns the figure by 18 degrees for the home side and by -18 for the visitors, so that the two
  // face each other.
  view.show({.kit = kit, .look = static_cast<int>(side.haircut)}, 18 * side.inwards);
  picker.meshPlayer = view.spot().get<SkinnedMeshRenderer>();
  // Copies each material before it is tinted. With shared ones, colouring one figure could colour
  // the other too.
  for (MaterialRef& material : picker.meshPlayer->materials) material = makeMaterial(*material);
  picker.ps = addSparkles(view);
}

// Refers to widgets that their parent owns, so it is meant for use while the page is being built.
struct ShieldCard {
  ui::Panel& panel;
  ui::Sprite& shield;
  ui::Label& name;
};

ShieldCard addShieldCard(ui::Widget& parent, const Side& side, float shieldSize) {
  // The shield's size plus a margin of `kSpaceXL` on either side, so a larger shield widens the
  // card.
  auto& card = panel(parent, {.width = shieldSize + 2 * kSpaceXL, .gap = 12, .padding = 20});
  text(card, side.caption, tinted(kCaption, side.accent), {.width = kFill});
  auto& frame = ui::group(card, {.width = kFill});
  decoration(frame, "glow", side.accent.withAlpha(0.45F));
  auto& shield = icon(frame, "crest_unknown", shieldSize);
  // "Not chosen" stays on the card if no known team is stored for the side.
  return {card, shield, text(card, "Not chosen", sized(kHeading, 32), {.width = kFill})};
}

// `Arrow` is a component with a `selectTeamManager` handle, whose own `onTap` does the step. That
// is why the button gets an empty handler.
template <class Arrow>
void addArrow(ui::Widget& row, std::string_view iconName, std::string name, SelectTeamManager& picker) {
  const IconButton arrow = iconButton(row, iconName, {}, {.name = picker.object().name() + name});
  arrow.face.layout.width = kFill;
  arrow.object.add<Arrow>().selectTeamManager = picker;
}

SelectTeamManager& addPicker(ui::Widget& parent, const Side& side) {
  const ShieldCard card = addShieldCard(parent, side, 180);
  // Named before the arrows are added, because each arrow's name is this one followed by "Down" or
  // "Up".
  card.shield.object().setName(std::string(side.setting.key));
  // Placed on the shield's object, since the picker looks for its sprite there when it starts.
  auto& picker = card.shield.object().add<SelectTeamManager>(side.setting);
  picker.teamName = card.name;
  auto& arrows = ui::row(card.panel, {.width = kFill, .gap = 12});
  addArrow<OnClickDown>(arrows, "previous", "Down", picker);
  addArrow<OnClickUp>(arrows, "next", "Up", picker);
  return picker;
}

void buildPickers(Object& root) {
  auto& menu = root.add<FriendlyMenu>();
  const Page screen = page(root, {.title = "Select teams", .back = HANDLER(menu, backButtonClicked)});
  const ui::Layout wing{.width = kFill, .height = kFill, .maxWidth = 460};
  // The wings and pickers are created in their order across the page. The left wing stays empty
  // for now, as its figure has to be joined to a picker that does not exist yet.
  auto& left = ui::group(screen.body, wing);
  SelectTeamManager& home = addPicker(screen.body, kHome);
  icon(screen.body, "versus", 96);
  SelectTeamManager& visitors = addPicker(screen.body, kVisitors);
  auto& right = ui::group(screen.body, wing);
  screen.body.layout.gap = kSpaceS;

  addDisplayPlayer(left, kHome, home);
  addDisplayPlayer(right, kVisitors, visitors);
  // Linked once both exist. A step in a friendly reads the other side's setting through this
  // handle, so neither may be left null.
  home.otherManager = visitors;
  visitors.otherManager = home;
  mainButton(screen.footer, "Done", HANDLER(menu, doneButtonClicked), {.icon = "check"});
}

// `Ask` decides which preference is read, so it must belong to the same side as the caption and
// accent in `side`.
template <class Ask>
void addStoredShield(ui::Widget& parent, const Side& side) {
  const ShieldCard card = addShieldCard(parent, side, 280);
  card.shield.object().add<Ask>().teamName = card.name;
}

}  // namespace

void buildTeamSelectMenu(Object& root) {
  auto& menu = root.add<FriendlyMenu>();
  const Page screen = page(root, {.title = "Friendly match", .back = HANDLER(menu, backButtonClicked)});
  addStoredShield<AskLocalShield>(screen.body, kHome);
  icon(screen.body, "versus", 180);
  addStoredShield<AskVisitShield>(screen.body, kVisitors);
  // The handler is empty because the `FriendlyMatch` component takes the tap and loads the
  // pickers' scene.
  mainButton(screen.footer, "Select teams", {}, {.icon = "shield", .name = "FriendlyMatch"})
      .object.add<FriendlyMatch>();
}

void buildTeamSelectionScene() {
  art::buildStadiumBackdrop();
  scene::createObject("MySceneManager").add<MySceneManager>();
}

void buildSelectTeamsScene() {
  art::buildStadiumBackdrop();
  scene::build("Pickers", buildPickers);
}

}  // namespace dunmarra
