/*
 * Lays out the first-run screen: the manager, his speech, a pitch that fills with shirts, and the
 * card that offers the build. The parts are handed to `BuildTeamScript` through its handles, and
 * taps on the screen and on the build button go to its methods. `Signings` is the only behaviour
 * kept here: it reads the progress bar each frame and shows as many shirts as the bar has reached.
 */
#include <array>

#include "art/footballer/kits.h"
#include "art/theme/theme.h"
#include "frontend/first_run/build_team_menu.h"
#include "frontend/widgets/pitch_board.h"
#include "state/game_constants.h"

namespace dunmarra {
namespace {

using namespace theme;

// The formation has to fit in here with its shirts of 84: the keeper reaches 322 + 42 = 364 of 390
// to the side, and the outer defenders 146 + 42 = 188 of 212 in height.
constexpr Vec2 kPitchSize{780, 424};
/// From the centre spot, keeper first.
constexpr auto kFormation = std::to_array<Vec2>({{-322, 0},
                                                 {-170, -146},
                                                 {-196, -50},
                                                 {-196, 50},
                                                 {-170, 146},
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
  // One more part than there are shirts, so the last is in place before the bar is full. With 11
  // shirts, shirt n appears at n / 12: none at 0, six at 0.5 and all from 11 / 12 on. Each shirt
  // is set anew every frame, so they would also go again if the bar fell.
  void onFrame() override {
    const float signedPlayers = progress->value() * static_cast<float>(shirts.size() + 1);
    for (float place = 1; const auto& shirt : shirts) shirt->setActive(place++ <= signedPlayers);
  }

  Handle<ui::Slider> progress;
  std::vector<Handle<Object>> shirts;
};

void addProgress(ui::Widget& layer, BuildTeamScript& script) {
  auto& surface = panel(layer, {.offset = {0, 56}, .gap = 12, .padding = kSpaceL});
  popIn(surface);
  script.progressPanel = surface.object();
  auto& pitch = pitchBoard(surface, kPitchSize.x, kPitchSize.y);
  script.status = text(surface, "", sized(kHeading, 32), {.width = kPitchSize.x});
  script.buildProgressBar = meter(surface, kLime, {.width = kPitchSize.x, .height = 22});

  auto& signings = surface.object().add<Signings>();
  signings.progress = script.buildProgressBar;
  for (const Vec2 place : kFormation) {
    // The marker is added before the shirt and is not handed to `Signings`, so an open place stays
    // visible until its shirt appears.
    box(pitch, {.fill = kNight.withAlpha(0.25F), .radius = 18}, {.width = 36, .height = 36, .offset = place});
    auto& shirt = ui::add<ui::Picture>(pitch, art::shirtPicture(GameConstants::loadPlayerShirt()),
                                       ui::Layout{.width = 84, .height = 84, .offset = place});
    popIn(shirt);
    // Kept in the order of `kFormation`, which is the order of appearance: keeper first.
    signings.shirts.emplace_back(shirt.object());
  }
}

void addSpeech(ui::Widget& layer, BuildTeamScript& script) {
  // A tap anywhere speaks to the manager, also while his speech is hidden.
  auto& everywhere = ui::group(layer, kOverParent);
  everywhere.object().add<ui::Button>(ui::ButtonOptions{.tap = HANDLER(script, hidemanager), .key = input::Key::Enter});
  // The speech has a group of its own inside the tap area, so hiding it through `bg` leaves the
  // button around it working.
  auto& background = ui::group(everywhere, kOverParent);
  script.bg = background.object();

  const Speech speech = speechBubble(background, "", 600, 34);
  speech.bubble.layout.offset = kBesideManager;
  script.dialogBox = speech.bubble.object();
  // The bubble starts without words; the script gets the label to write them in.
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
  // The handle is for the whole card, so the picture and the button come and go together.
  script.buildButton = offer.panel.object();
}

}  // namespace

void buildBuildTeamMenu(Object& root) {
  auto& script = root.add<BuildTeamScript>();
  const Page screen = page(root, {});
  ui::add<ui::Sprite>(screen.layer, "logo", ui::Layout{.height = 104, .anchor = Anchor::Top, .offset = {0, kSpaceM}});

  // The manager's right edge is at -330 + 220 = -110, while the offer card, 460 wide around 230,
  // begins at 0. Widening either one has to keep that gap.
  const ui::Layout standing{.width = 440, .height = 550, .offset = {-330, 50}};
  script.TeamManager = ui::add<ui::Sprite>(screen.layer, "manager", standing).object();
  addSpeech(screen.layer, script);
  addProgress(screen.layer, script);
  // Over the build's progress, as a tap meanwhile offers the build again.
  addBuildOffer(screen.layer, script);
}

}  // namespace dunmarra
