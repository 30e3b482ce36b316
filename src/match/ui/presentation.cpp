#include "match/ui/presentation.h"

#include "art/theme/theme.h"
#include "match/play/director/scorer_time_hud.h"
#include "match/play/tags.h"
#include "match/ui/camera_script.h"
#include "match/ui/hud_button_listener.h"
#include "platform/scene/scene.h"

namespace dunmarra {
namespace {

using namespace theme;
using input::Key;

const ui::Layout kWholeScreen{.width = kFill, .height = kFill};
constexpr Anchor kThumb = Anchor::BottomRight;

void addActionButtons(ui::Widget& parent, HudButtonListener& hud, CoreGame& game) {
  hudButton(parent, {"kick", "Shoot", kLime, 140, kThumb, {-40, -40}},
            {.press = HANDLER(hud, kickButtonPressed),
             .release = HANDLER(hud, kickButtonReleased),
             .key = Key::X,
             .name = "kick"});

  const IconButton pass = hudButton(parent, {"PassButton", "", kSky, 116, kThumb, {-204, -28}},
                                    {.press = HANDLER(hud, passButtonPressed),
                                     .release = HANDLER(hud, passButtonReleased),
                                     .key = Key::Z,
                                     .name = "pass"});
  game.passButtonHUDSprite = pass.icon;
  game.passButtonHUDLabel =
      text(pass.face, "", kHeading, {.anchor = Anchor::Top, .offset = {0, -40}, .floating = true});

  const IconButton sprint = hudButton(parent, {"sprint", "Sprint", kGold, 104, kThumb, {-36, -204}},
                                      {.press = HANDLER(hud, sprintButtonPressed),
                                       .release = HANDLER(hud, sprintButtonReleased),
                                       .key = Key::C,
                                       .name = "sprint"});
  hud.sprintBar = sprint.icon;

  hud.powerButton = hudButton(parent, {"power", "Power", kRed, 104, kThumb, {-168, -168}},
                              {.press = HANDLER(hud, powerButtonPressed), .key = Key::V, .name = "power"})
                        .object;
  hud.powerSlider =
      meter(parent, kRed, {.width = 240, .height = 14, .anchor = Anchor::Bottom, .offset = {0, -kSpaceL}});
}

void addTopEdge(ui::Widget& parent, HudButtonListener& hud, CoreGame& game) {
  game.scorerTime->label = text(parent, "", kTitle, {.anchor = Anchor::Top, .offset = {0, kSpaceM}});
  hudButton(parent, {"pause", "", kWhite, 72, Anchor::TopRight, {-kSpaceL, kSpaceL}},
            {.tap = HANDLER(hud, pauseButtonClicked), .key = Key::Escape});
  const IconButton camera = hudButton(parent, {"camera", "", kWhite, 72, Anchor::TopRight, {-112, kSpaceL}},
                                      {.tap = HANDLER(hud, cameraButtonClicked), .key = Key::Tab});
  hud.cameraStateLabel = cornerBadge(camera.face, "", kLime);
  hud.cameraStateLabel->setNumber(1);
}

}  // namespace

void addMatchPresentation(CoreGame& game) {
  game.cameraScript = game.object().add<Camera_Script>();
  game.isCutSceneEnd = true;

  Object& root = scene::createObject("HUD");
  root.setTag(tags::kHud);
  auto& layer = root.add<ui::Layer>(ui::LayerOptions{.depth = ui::Depth::Hud});
  Object& listener = root.addChild("HudButtonListener");
  listener.setTag(tags::kHudButtons);
  auto& hud = listener.add<HudButtonListener>();

  auto& gameplay = ui::group(layer, kWholeScreen);
  game.gameplayHud = gameplay.object();
  addTopEdge(gameplay, hud, game);
  auto& actions = ui::group(gameplay, kWholeScreen);
  game.actionButtons = actions.object();
  addActionButtons(actions, hud, game);

  auto& goal = ui::group(layer, kWholeScreen);
  game.goalHud = goal.object();
  hudButton(goal, {"skip", "Skip", kWhite, 104, kThumb, {-40, -40}},
            {.tap = HANDLER(hud, skipCelebrationState), .key = Key::Space});

  hud.notificationLabel = text(layer, "", kHero);
  hud.notificationLabel->object().setActive(false);
}

}  // namespace dunmarra
