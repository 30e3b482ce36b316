/*
 * Builds the HUD's widgets and wires them to the code behind them. buildControls makes the root,
 * the button listener, the stick and the action and camera buttons; buildMatchHud calls it and
 * adds what needs a CoreGame: pause, power gauge, goal banner, score bar and notices. The helpers
 * also fill in the handles that the listener and the director hold, so leaving one out leaves its
 * handle unset.
 */
#include "match/ui/hud/hud_layout.h"

#include "art/theme/theme.h"
#include "match/play/director/scorer_time_hud.h"
#include "match/play/tags.h"
#include "match/ui/hud/goal_hud.h"
#include "match/ui/hud/hud_labels.h"
#include "platform/scene/scene.h"

namespace dunmarra {
namespace {

using namespace theme;
using input::Key;

const ui::Layout kWholeScreen{.width = kFill, .height = kFill};
// Offsets from this corner are negative, as they lead left and up into the screen.
constexpr Anchor kThumb = Anchor::BottomRight;
constexpr float kScoreBarHeight = 48;

/// A label that carries its own plate, so that showing it shows both.
class Plaque : public ui::Label {
 public:
  Plaque(const BoxStyle& plate, const ui::TextStyle& style, const ui::Layout& layout)
      : ui::Label("", style, layout), plate_(plate) {}

 protected:
  // The plate goes first, so that the text lies on top of it.
  void paint(Canvas& canvas) override {
    canvas.box(bounds(), plate_);
    ui::Label::paint(canvas);
  }

 private:
  BoxStyle plate_;
};

/// Puts into the label on its object what the pass button's icon shows.
class PassCaption : public Component {
 public:
  explicit PassCaption(ui::Sprite& icon) : icon_(icon) {}

  void onLateFrame() override {
    // The sprite's name is the only sign of the state, so renaming the "Slide" sprite would leave
    // the caption at "Pass".
    const bool slides = icon_->spriteName() == "Slide";
    // The exchange stores the new state and yields the old one, so the label is written only on a
    // change. The first state, false, matches the "Pass" that the button is built with.
    if (std::exchange(slides_, slides) != slides) object().get<ui::Label>()->setKey(slides ? "Slide" : "Pass");
  }

 private:
  Handle<ui::Sprite> icon_;
  bool slides_ = false;
};

// Bound to press and release and not to a tap, because the listener keeps the ball's shoot flag up
// for as long as the button is held.
ui::Widget& addKick(ui::Widget& parent, HudButtonListener& hud) {
  return hudButton(parent, {"kick", "Shoot", kLime, 140, kThumb, {-32, -32}},
                   {.press = HANDLER(hud, kickButtonPressed),
                    .release = HANDLER(hud, kickButtonReleased),
                    .key = Key::X,
                    .name = "kick"})
      .face;
}

ui::Widget& addPass(ui::Widget& parent, HudButtonListener& hud, Director& director) {
  const IconButton pass = hudButton(parent, {"PassButton", "Pass", kSky, 120, kThumb, {-196, -24}},
                                    {.press = HANDLER(hud, passButtonPressed),
                                     .release = HANDLER(hud, passButtonReleased),
                                     .key = Key::Z,
                                     .name = "pass"});
  // The director and PassCaption hold the same icon, so a new sprite on it changes the caption
  // with no further call.
  director.passButtonHUDSprite = pass.icon;
  pass.object.getInTree<ui::Label>()->object().add<PassCaption>(pass.icon);
  return pass.face;
}

/// Its rim is the gauge.
ui::Widget& addSprint(ui::Widget& parent, HudButtonListener& hud) {
  constexpr float kSize = 116;
  auto& place = ui::group(parent, {.width = kSize, .height = kSize, .anchor = kThumb, .offset = {-24, -200}});
  // The dim ring is the track. The second one, laid over it, is what the listener fills clockwise,
  // so the used part shows as dim.
  icon(place, "gauge_ring", kSize, kNight.withAlpha(0.6F));
  hud.sprintBar = icon(place, "gauge_ring", kSize);
  hud.sprintBar->fillWay = Fill::Way::Clockwise;
  // Smaller than the ring by 14, which leaves the gauge visible as a rim around it.
  hudButton(place, {"sprint", "Sprint", kNavyLight, kSize - 14},
            {.press = HANDLER(hud, sprintButtonPressed),
             .release = HANDLER(hud, sprintButtonReleased),
             .key = Key::C,
             .name = "sprint"});
  return place;
}

void addPower(ui::Widget& parent, HudButtonListener& hud) {
  // Has no release handler: the press alone starts the run, and letting go does not end it.
  const IconButton power = hudButton(parent, {"power", "Power", kRed, 104, kThumb, {-176, -176}},
                                     {.press = HANDLER(hud, powerButtonPressed), .key = Key::V, .name = "power"});
  pulse(power.icon);
  // Hidden until runPowerGauge finds that the power can be used. Without a CoreGame that never
  // runs, so the button stays hidden.
  power.object.setActive(false);
  hud.powerButton = power.object;
}

ui::Widget& addCamera(ui::Widget& parent, HudButtonListener& hud) {
  // Given no caption, unlike the action buttons. Its face is returned so that others can refer to
  // the button.
  auto& face = hudButton(parent, {.icon = "camera", .size = kSmallHudButton},
                         {.tap = HANDLER(hud, cameraButtonClicked), .key = Key::Tab})
                   .face;
  auto& disc = box(face, {.fill = kLime, .radius = 13},
                   {.width = 26, .height = 26, .anchor = Anchor::BottomLeft, .offset = {-4, 4}});
  // Every match starts on the normal view.
  hud.cameraStateLabel = text(disc, "1", tinted(sized(kFigure, 19), kNavy));
  return face;
}

void addTeamName(ui::Widget& bar, const char* name) {
  auto& label = text(bar, "", sized(kHeading, 26), {.minWidth = 52, .maxWidth = 250});
  // Named before HudScript can start, as that script picks the team by this name. The text is
  // empty until then.
  label.object().setName(name);
  label.object().add<HudScript>();
}

void addScoreBar(ui::Widget& parent, HudButtonListener& hud, CoreGame& game) {
  auto& line = ui::row(parent, {.anchor = Anchor::TopLeft, .offset = {kSpaceL, kSpaceL}, .gap = 6});
  auto& bar = box(line, rounded(kPanelBox, kSmallRadius),
                  {.height = kScoreBarHeight, .flow = ui::Flow::Row, .gap = 10, .padding = {kSpaceS, 0}});
  // Only the bar carries this tag. The clock stands beside it in the same line under a tag of its
  // own, so hiding the one leaves the other.
  bar.object().setTag(tags::kHiddenByCutScene);
  // The crests are 56 high in a bar of 48, and so stand out by 4 above and below.
  hud.team1flag = icon(bar, "", 56);
  addTeamName(bar, "Team1Name");
  // The minimum width keeps the plate from shrinking around a short score. ScoreHUD goes on the
  // same object, as it looks for the label there.
  ui::add<Plaque>(bar, BoxStyle{.fill = kWhite, .fillEnd = kPale, .radius = kSpaceS}, tinted(sized(kFigure, 32), kNavy),
                  ui::Layout{.height = kScoreBarHeight - 8, .padding = {12, 0}, .minWidth = 88})
      .object()
      .add<ScoreHUD>();
  addTeamName(bar, "Team2Name");
  hud.team2flag = icon(bar, "", 56);

  // Only the label is supplied here; game.scorerTime itself must already exist.
  game.scorerTime->label =
      ui::add<Plaque>(line, BoxStyle{.fill = rgb(0xD2FF52), .fillEnd = rgb(0x93D516), .radius = kSmallRadius},
                      tinted(sized(kFigure, 28), kNavy), ui::Layout{.width = 96, .height = kScoreBarHeight});
  game.scorerTime->label->object().setTag(tags::kClock);
}

void addPowerGauge(ui::Widget& parent, HudButtonListener& hud) {
  auto& pill = box(parent, rounded(kWellBox, 18),
                   {.height = 36,
                    .anchor = Anchor::Bottom,
                    .offset = {0, -kSpaceL},
                    .flow = ui::Flow::Row,
                    .gap = kSpaceS,
                    .padding = {12, 0, kSpaceM, 0}});
  icon(pill, "power", 24, kWhite);
  text(pill, "Power", sized(kHeading, 18));
  hud.powerSlider = meter(pill, kRed, {.width = 160, .height = 14});
}

void addNotices(const Controls& controls, CoreGame& game) {
  // The offset is counted from the button's right edge: with a button of 120, 132 leaves a gap of
  // 12 between the two. Floating, it takes no room in the button's own layout.
  game.passButtonHUDLabel = ui::add<Plaque>(
      controls.pass, BoxStyle{.fill = kSky, .radius = 17}, tinted(sized(kHeading, 22), kNavy),
      // Beside the button, as it keeps the last restart's name, and the power button comes up above.
      ui::Layout{.height = 34, .anchor = Anchor::Right, .offset = {-132, 0}, .floating = true, .padding = {14, 0}});
  pulse(*game.passButtonHUDLabel);

  // A copy, so that the border does not spread to the other users of kPanelBox.
  BoxStyle plate = kPanelBox;
  plate.border = kLime;
  plate.borderWidth = 3;
  auto& notice =
      ui::add<Plaque>(controls.layer, plate, kHero, ui::Layout{.offset = {0, -120}, .padding = {64, kSpaceM}});
  // showNotificationLabelForText switches it on, and hideNotificationLabel off again.
  notice.object().setActive(false);
  controls.listener.notificationLabel = notice;
}

}  // namespace

// Asks for no more than a Director, so it also serves a scene without a CoreGame, where the
// handles for flags, power gauge and notices stay empty.
Controls buildControls(Director& director) {
  Object& root = scene::createObject("HUD");
  root.setTag(tags::kHud);
  auto& layer = root.add<ui::Layer>(ui::LayerOptions{.depth = ui::Depth::Hud});
  Object& listener = root.addChild("HudButtonListener");
  listener.setTag(tags::kHudButtons);
  auto& hud = listener.add<HudButtonListener>();

  auto& gameplay = ui::group(layer, kWholeScreen);
  // Far larger than the stick at rest, which comes to the thumb.
  auto& leftThumb =
      stick(gameplay, {.width = 500, .height = 440, .anchor = Anchor::BottomLeft, .padding = {0, 180, 230, 0}});
  leftThumb.object().setTag(tags::kStick);

  // A group of its own inside the gameplay's, so that the action buttons can be hidden while the
  // stick and the corner stay.
  auto& actions = ui::group(gameplay, kWholeScreen);
  auto& pass = addPass(actions, hud, director);
  auto& kick = addKick(actions, hud);
  auto& sprint = addSprint(actions, hud);
  addPower(actions, hud);

  auto& corner = ui::row(gameplay, {.anchor = Anchor::TopRight, .offset = {-kSpaceL, kSpaceL}, .gap = kSpaceM});
  corner.object().setTag(tags::kHiddenByCutScene);
  // The camera button enters the corner's row here, and so stands before the pause button that
  // buildMatchHud adds later.
  return {layer, hud, gameplay, leftThumb, actions, pass, kick, sprint, corner, addCamera(corner, hud)};
}

Controls buildMatchHud(CoreGame& game) {
  const Controls controls = buildControls(game);
  HudButtonListener& hud = controls.listener;
  // The match gets both groups, the outer and the inner, and can switch either by itself.
  game.gameplayHud = controls.gameplay.object();
  game.actionButtons = controls.actions.object();
  hudButton(controls.corner, {.icon = "pause", .size = kSmallHudButton},
            {.tap = HANDLER(hud, pauseButtonClicked), .key = Key::Escape});
  // Lies among the actions, so it disappears together with the power button that it belongs to.
  addPowerGauge(controls.actions, hud);
  // Put on the layer and not in the gameplay's part, which a goal hides and which would take the
  // banner with it. The pause handler is the same as that of the button above, so both obey the
  // same conditions.
  game.goalHud =
      addGoalBanner(controls.layer, HANDLER(hud, skipCelebrationState), HANDLER(hud, pauseButtonClicked)).object();
  // Outside the gameplay's part, so that it is seen through a celebration.
  addScoreBar(controls.layer, hud, game);
  addNotices(controls, game);
  return controls;
}

}  // namespace dunmarra
