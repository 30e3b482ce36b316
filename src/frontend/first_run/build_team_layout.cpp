#include <array>

#include "art/footballer/kits.h"
#include "art/theme/theme.h"
#include "frontend/first_run/build_team_menu.h"

namespace dunmarra {
namespace {

using namespace theme;

constexpr Vec2 kPitchSize{760, 380};
/// From the centre spot, keeper first.
constexpr auto kFormation = std::to_array<Vec2>({{-322, 0},
                                                 {-170, -132},
                                                 {-196, -46},
                                                 {-196, 46},
                                                 {-170, 132},
                                                 {20, -112},
                                                 {-20, 0},
                                                 {20, 112},
                                                 {210, -120},
                                                 {250, 0},
                                                 {210, 120}});
/// The manager stands left of the middle, and what he says or offers to the right of it.
constexpr Vec2 kBesideManager{230, -20};

/// Fills the formation with shirts, one after another, as the bar climbs.
class Signings : public Component {
 public:
  void onFrame() override {
    const float signedPlayers = progress->value() * static_cast<float>(shirts.size() + 1);
    for (float place = 1; const auto& shirt : shirts) shirt->setActive(place++ <= signedPlayers);
  }

  Handle<ui::Slider> progress;
  std::vector<Handle<Object>> shirts;
};

ui::Widget& addPitch(ui::Widget& parent) {
  const Color chalk = kWhite.withAlpha(0.55F);
  auto& grass = box(parent, {.fill = rgb(0x3FA63A), .fillEnd = rgb(0x1C7A38), .radius = kSmallRadius},
                    {.width = kPitchSize.x, .height = kPitchSize.y, .padding = 12});
  auto& stripes = ui::row(grass, {.width = kFill, .height = kFill});
  for (int stripe = 0; stripe < 10; ++stripe) {
    box(stripes, {.fill = kWhite.withAlpha(stripe % 2 == 0 ? 0.07F : 0)}, {.width = kFill, .height = kFill});
  }
  const BoxStyle line{.border = chalk, .borderWidth = 3};
  box(grass, line, {.width = kFill, .height = kFill});
  box(grass, {.fill = chalk}, {.width = 3, .height = kFill});
  box(grass, rounded(line, 56), {.width = 112, .height = 112});
  for (const Anchor end : {Anchor::Left, Anchor::Right}) box(grass, line, {.width = 110, .height = 200, .anchor = end});
  return grass;
}

void addProgress(ui::Widget& layer, BuildTeamScript& script) {
  auto& surface = panel(layer, {.offset = {0, kSpaceXL}, .padding = kSpaceL});
  popIn(surface);
  script.progressPanel = surface.object();
  auto& pitch = addPitch(surface);
  script.status = text(surface, "", sized(kHeading, 32), {.width = kPitchSize.x});
  script.buildProgressBar = meter(surface, kLime, {.width = kPitchSize.x, .height = 22});

  auto& signings = surface.object().add<Signings>();
  signings.progress = script.buildProgressBar;
  for (const Vec2 place : kFormation) {
    box(pitch, {.fill = kNight.withAlpha(0.25F), .radius = 18}, {.width = 36, .height = 36, .offset = place});
    auto& shirt =
        ui::add<ui::Picture>(pitch, art::shirtPicture(1), ui::Layout{.width = 84, .height = 84, .offset = place});
    popIn(shirt);
    signings.shirts.emplace_back(shirt.object());
  }
}

void addSpeech(ui::Widget& layer, BuildTeamScript& script) {
  auto& everywhere = ui::group(layer, kOverParent);
  everywhere.object().add<ui::Button>(ui::ButtonOptions{.tap = HANDLER(script, hidemanager), .key = input::Key::Enter});
  script.bg = everywhere.object();

  const Speech speech = speechBubble(everywhere, "", 600, 34);
  speech.bubble.layout.offset = kBesideManager;
  script.dialogBox = speech.bubble.object();
  script.advice = speech.words;

  auto& hint = ui::row(speech.bubble, {.width = kFill, .gap = kSpaceS, .justify = Align::End});
  const Color ink = rgb(0x1E58C0);
  text(hint, "Tap to continue", tinted(sized(kCaption, 22), ink));
  pulse(icon(hint, "next", 28, ink));
}

void addBuildOffer(ui::Widget& layer, BuildTeamScript& script) {
  const Card offer = card(layer, {.icon = "tile_edit_player", .width = 460, .iconSize = 280, .hue = Hue::Blue});
  offer.panel.layout.offset = kBesideManager + Vec2{0, kSpaceXL};
  popIn(offer.panel);
  mainButton(offer.footer, "Build team", HANDLER(script, buildTeamButtonCLicked), {.icon = "team", .width = kFill});
  script.buildButton = offer.panel.object();
}

}  // namespace

void buildBuildTeamMenu(Object& root) {
  auto& script = root.add<BuildTeamScript>();
  const Page screen = page(root, {});
  ui::add<ui::Sprite>(screen.layer, "logo", ui::Layout{.height = 104, .anchor = Anchor::Top, .offset = {0, kSpaceM}});

  const ui::Layout standing{.width = 440, .height = 550, .offset = {-330, 50}};
  script.TeamManager = ui::add<ui::Sprite>(screen.layer, "manager", standing).object();
  addSpeech(screen.layer, script);
  addBuildOffer(screen.layer, script);
  addProgress(screen.layer, script);
}

}  // namespace dunmarra
