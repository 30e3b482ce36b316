/*
 * Lays the training's screen over the match controls and hands its parts to the tutorial.
 * buildTrainingHud takes the buttons from buildControls, hangs swaying hands on them, adds the
 * manager's words and a list of steps, and stores the handles in the tutorial. A Pin differs from
 * the rest: it follows an object on the pitch and works out its own offset and opacity in prepare.
 * The ball and the goal pointer have to exist before the call, since both are taken as targets.
 */
#include "art/theme/theme.h"
#include "match/play/training/training_scene.h"
#include "match/ui/hud/hud_layout.h"
#include "platform/render/display.h"
#include "platform/scene/tween.h"
#include "platform/ui/screen.h"

namespace dunmarra {
namespace {

using namespace theme;
using Lesson = PlayerTrainingManager::Lesson;

/// Hangs over something on the pitch, while that is active and well within the picture.
class Pin : public ui::Widget {
 public:
  Pin(Object& target, float height) : ui::Widget({.width = 0, .height = 0}), target_(target), height_(height) {}

 protected:
  void prepare() override {
    // Clear of the list of steps and of the manager's words.
    const Vec2 kEdgeRoom{210, 190};
    // From here on lengths are in layout units, with the middle of the picture as zero. At a
    // display of 1920 by 1080 and a pixel scale of 1, half is {960, 540}, so a pin may stand up to
    // 750 to the side and 350 up or down.
    const Vec2 half = display::size() / ui::pixelScale() / 2.0F;
    const Vec2 place = Vec2(Camera::main()->toScreen(target_->position() + kUp * height_)) / ui::pixelScale() - half;
    const Vec2 inside = glm::clamp(place, kEdgeRoom - half, half - kEdgeRoom);
    layout.offset = inside;
    // The clamp leaves a place within the limits exactly as it was, so plain equality tells
    // whether it was inside. A pin that had to be pushed in turns transparent instead of sticking
    // to the edge.
    tint.a = target_->active() && inside == place ? 1 : 0;
  }

 private:
  Handle<Object> target_;
  float height_;
};

void sway(ui::Widget& widget, Vec2 to) {
  tween::moveLocalTo(widget.object(), {to, 0},
                     {.seconds = 0.5F, .ease = tween::Ease::InOutSine, .loop = tween::Loop::PingPong});
}

Object& addPin(ui::Widget& parent, Object& target, float height, std::string_view caption) {
  auto& pin = ui::add<Pin>(parent, target, height);
  auto& body = ui::column(pin, {.width = 160, .height = 72, .anchor = Anchor::Bottom, .floating = true});
  badge(body, caption, kGold);
  icon(body, "arrow_down", 40, kGold);
  // The sway is on the body while prepare places the pin that carries it, so neither overwrites
  // the other.
  sway(body, {0, 12});
  return pin.object();
}

Object& addHand(ui::Widget& parent, Anchor anchor, Vec2 offset, Vec2 gesture) {
  auto& hand = icon(parent, "hand", 84);
  hand.layout.floating = true;
  hand.layout.anchor = anchor;
  hand.layout.offset = offset;
  sway(hand, gesture);
  return hand.object();
}

Lesson addLesson(ui::Widget& list, ui::Widget& button, std::string_view name) {
  auto& line = ui::row(list, {.gap = kSpaceS});
  auto& socket = box(line, {.fill = kNight.withAlpha(0.6F), .radius = 14, .border = kMuted, .borderWidth = 2},
                     {.width = 28, .height = 28});
  text(line, name, sized(kHeading, 22));
  // As large as its socket, it covers it when active. It starts inactive, so the list opens with
  // empty sockets.
  auto& tick = box(socket, {.fill = kLime, .radius = 14}, {.width = 28, .height = 28});
  icon(tick, "check", 20, kNavy);
  tick.object().add<tween::ScaleTween>(Vec3{2.5F}, Vec3{1},
                                       tween::Options{.seconds = 0.6F, .ease = tween::Ease::OutBounce});
  tick.object().setActive(false);

  Object& hand = addHand(button, Anchor::Left, {-60, 24}, {12, 6});
  hand.setEulerAngles({0, 0, -60});
  return {.button = button.object(), .pointer = hand, .tick = tick.object()};
}

}  // namespace

void buildTrainingHud(CoreTraining& director, PlayerTrainingManager& tutorial) {
  const Controls controls = buildControls(director);
  HudButtonListener& hud = controls.listener;
  tutorial.cameraButton = controls.camera.object();
  hudButton(controls.corner, {.icon = "map", .size = kSmallHudButton},
            {.tap = HANDLER(hud, pauseButtonClicked), .key = input::Key::M});
  tutorial.exitButton = hudButton(controls.corner, {.icon = "skip", .caption = "Skip", .size = 84},
                                  {.tap = HANDLER(tutorial, exitButtonClicked), .key = input::Key::Escape})
                            .button.object();

  tutorial.ballPointer = addPin(controls.layer, director.ball->object(), 0.5F, "Ball");
  // This pin's handle is not kept, because it shows and hides with goalPointer itself. The ball's
  // pin is handed over instead, so that it can be switched without touching the ball.
  addPin(controls.layer, *tutorial.goalPointer, 0, "DE");
  tutorial.stickPointer = addHand(controls.stick, Anchor::BottomLeft, {104, -56}, {-56, 0});

  auto& coach = ui::column(controls.layer,
                           {.anchor = Anchor::TopLeft, .offset = {kSpaceL, kSpaceM}, .gap = 12, .align = Align::Start});
  tutorial.message = manager(coach, "", 128, 720).speech;
  tutorial.message->style.size = 30;
  auto& list = panel(coach, {.gap = kSpaceS, .padding = {kSpaceM, 12}, .align = Align::Start});
  tutorial.pass = addLesson(list, controls.pass, "Pass");
  tutorial.shoot = addLesson(list, controls.kick, "Shoot");
  tutorial.sprint = addLesson(list, controls.sprint, "Sprint");
}

}  // namespace dunmarra
