/*
 * Turns touches, keys and the wheel into calls on the controls under them. A press searches the
 * laid-out widgets and, if a control takes it, adds an entry to `grips`; moves, lifts and key
 * releases find that entry again by finger or key. The entry is taken out before the control hears
 * of its release, and a drag along a list moves the hold to that list. A tap that changes what is
 * shown sets `settledAtTick`, which holds back further taps for a while. The searches read the
 * last layout, so `layOut` must come first.
 */
#include <optional>
#include <ranges>

#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen.h"

namespace dunmarra::ui {
namespace {

using input::Key;
using input::TouchPhase;

constexpr int kSettleTicks = 18;
// In reference pixels.
constexpr float kDragStart = 14;
constexpr float kTapSlop = 20;
constexpr float kWheelStep = 90;

/// A finger or key that has hold of a control.
struct Grip {
  int finger = 0;
  Key key = Key::None;
  Handle<Component> component;
  // The same object as `component`. It is a bare pointer, so `holds()` has to be true before it is
  // used.
  Control* control = nullptr;
  Vec2 start{0};
  bool mayTap = true;

  bool holds() const { return component && component->running(); }
  Widget& widget() const { return *component->object().get<Widget>(); }
};

std::vector<Grip> grips;
int64_t settledAtTick = 0;

/// A button wins over a control that is the widget itself.
Control* controlOn(Widget& widget) {
  if (Button* button = widget.object().get<Button>(); button && button->running()) return button;
  auto* control = dynamic_cast<Control*>(&widget);
  return control && control->takesFingers() ? control : nullptr;
}

bool covers(const Widget& widget, Vec2 pixel, float slop = 0) {
  return widget.screenClip().contains(pixel) && widget.bounds().inset(-slop).contains(widget.toLocal(pixel));
}

bool isModal(const Widget* widget) {
  const auto* layer = dynamic_cast<const Layer*>(widget);
  return layer && layer->modal();
}

bool withinReach(const Widget& widget) {
  const auto reachable = widgetsWithinReach();
  return std::ranges::find(reachable, &widget) != reachable.end();
}

void takeHold(Grip grip, Control& control) {
  grip.control = &control;
  grip.component = dynamic_cast<Component*>(&control);
  const bool isButton = dynamic_cast<Button*>(&control) != nullptr;
  const auto holdsIt = [&](const Grip& other) { return other.component == grip.component; };
  // A control other than a button follows one grip at a time, so a second finger on it is not
  // recorded.
  if (!isButton && std::ranges::any_of(grips, holdsIt)) return;
  grips.push_back(grip);
  control.onFingerDown(grip.start);
}

void pressButton(Grip grip, Button& button) {
  // During the settling time only a hold button can be pressed, and its release will then not
  // count as a tap.
  grip.mayTap = acceptsTaps();
  if (button.available() && (grip.mayTap || button.isHoldButton())) takeHold(grip, button);
}

Grip takeOut(std::vector<Grip>::iterator grip) {
  Grip taken = *grip;
  grips.erase(grip);
  return taken;
}

/// `pixel` is where a finger lifted; a key has none.
void lift(const Grip& grip, std::optional<Vec2> pixel) {
  if (!grip.holds()) return;
  layOut();
  const bool tapped =
      grip.mayTap && acceptsTaps() && withinReach(grip.widget()) && (!pixel || covers(grip.widget(), *pixel, kTapSlop));
  const int layersShown = Layer::timesShown();
  grip.control->onFingerUp(tapped);
  // A new layer raises the count; a closed one shows by its control no longer running. If that
  // happens at tick 100, taps are refused through tick 117 and taken again from 118.
  const bool changedScreen = Layer::timesShown() != layersShown || !grip.holds() || scene::loading();
  if (tapped && changedScreen) settledAtTick = clock::ticks() + kSettleTicks;
}

void cancel(const Grip& grip) {
  if (grip.holds()) grip.control->onFingerUp(false);
}

void pressCollider(Vec2 pixel) {
  const Camera* camera = Camera::main();
  if (!camera) return;
  const auto hit = physics::raycast(camera->object().position(), camera->rayThrough(pixel), camera->farPlane);
  if (hit) hit->collider.object().send(&Component::onPointerPress);
}

void fingerDown(const input::Touch& touch) {
  layOut();
  Widget* widget = widgetAt(touch.position);
  if (widget != TextInput::inFocus()) TextInput::dropFocus();
  if (!widget) return pressCollider(touch.position);
  Control* control = controlOn(*widget);
  if (!control) return;

  // A finger on a list in motion is there to stop it.
  if (auto* list = widget->object().getInParents<ScrollView>(); list && list->coasting()) control = list;
  const Grip grip{.finger = touch.finger, .start = touch.position};
  if (auto* button = dynamic_cast<Button*>(control)) {
    pressButton(grip, *button);
  } else {
    takeHold(grip, *control);
  }
}

/// The list around the grip's control that this drag is meant for, if any.
ScrollView* listDraggedBy(const Grip& grip, Vec2 pixel) {
  // In reference pixels: at a scale of 2, a move of 30 display pixels counts as 15 and passes
  // `kDragStart`, while 26 counts as 13 and does not.
  const Vec2 drag = glm::abs(pixel - grip.start) / pixelScale();
  const Axis axis = drag.x > drag.y ? Axis::Horizontal : Axis::Vertical;
  if (along(drag, axis) < kDragStart) return nullptr;
  if (axis == Axis::Horizontal && dynamic_cast<Slider*>(grip.control)) return nullptr;
  // The walk begins at the control's own object, so a list that is held itself can be the answer.
  // Lists of the other axis are passed over in favour of one further out.
  for (Object* object = &grip.component->object(); object; object = object->parent()) {
    auto* list = object->get<ScrollView>();
    if (list && list->axis() == axis && list->canScroll()) return list;
  }
  return nullptr;
}

void fingerMoved(std::vector<Grip>::iterator grip, Vec2 pixel) {
  ScrollView* list = grip->mayTap ? listDraggedBy(*grip, pixel) : nullptr;
  if (!list || list == grip->control) {
    if (list) grip->mayTap = false;
    return grip->control->onFingerMove(pixel);
  }
  Grip handedOver = takeOut(grip);
  cancel(handedOver);
  handedOver.mayTap = false;
  takeHold(handedOver, *list);
  list->onFingerMove(pixel);
}

void handleTouch(const input::Touch& touch) {
  if (touch.phase == TouchPhase::Began) return fingerDown(touch);
  const auto grip = std::ranges::find_if(
      grips, [&touch](const Grip& other) { return other.key == Key::None && other.finger == touch.finger; });
  if (grip == grips.end() || !grip->holds()) return;
  // Handing over a grip erases it from the vector, so `grip` may not be used after this call. The
  // phases exclude each other, so the next line does not run then.
  if (touch.phase == TouchPhase::Moved) fingerMoved(grip, touch.position);
  if (touch.phase == TouchPhase::Ended) lift(takeOut(grip), touch.position);
}

void keyDown(Key key) {
  layOut();
  // From the top down: the first running button with this key ends the search, even if it is not
  // available.
  for (Widget* widget : widgetsWithinReach() | std::views::reverse) {
    Button* button = widget->object().get<Button>();
    if (button && button->running() && button->key() == key) return pressButton({.key = key}, *button);
  }
}

/// The field that is being edited. One that a dialog has covered since gives up the keys.
TextInput* fieldInFocus() {
  if (!TextInput::inFocus()) return nullptr;
  layOut();
  if (!withinReach(*TextInput::inFocus())) TextInput::dropFocus();
  return TextInput::inFocus();
}

void handleKeys() {
  // Kept for the whole call: after Enter drops the focus, `field` is still set, so the same Enter
  // does not also press a button.
  TextInput* field = fieldInFocus();
  if (field) {
    field->type(input::typedText());
    if (input::keyPressed(Key::Enter) || input::keyPressed(Key::Escape)) TextInput::dropFocus();
  }
  for (Key key = Key::A; key <= Key::Tab; key = static_cast<Key>(static_cast<int>(key) + 1)) {
    if (input::keyPressed(key) && !field) keyDown(key);
    if (!input::keyReleased(key)) continue;
    if (const auto grip = std::ranges::find(grips, key, &Grip::key); grip != grips.end()) lift(takeOut(grip), {});
  }
}

void handleWheel() {
  if (input::wheelNotches() == 0) return;
  layOut();
  const Widget* widget = widgetAt(input::pointerPosition());
  auto* list = widget ? widget->object().getInParents<ScrollView>() : nullptr;
  if (list) list->scrollBy(-input::wheelNotches() * kWheelStep);
}

}  // namespace

Widget* widgetAt(Vec2 pixel) {
  for (Widget* widget : shownWidgets() | std::views::reverse) {
    // A modal layer ends the search wherever the pixel is, so nothing under it is found.
    if ((covers(*widget, pixel) && controlOn(*widget)) || isModal(widget)) return widget;
  }
  return nullptr;
}

std::span<Widget* const> widgetsWithinReach() {
  const auto shown = shownWidgets();
  const auto modal = std::find_if(shown.rbegin(), shown.rend(), isModal);
  // With ten widgets and the topmost modal layer at index 6, the reverse distance is 3 and the
  // last 4 are returned, the layer included.
  return modal == shown.rend() ? shown : shown.last(modal - shown.rbegin() + 1);
}

bool acceptsTaps() {
  return clock::ticks() >= settledAtTick && !scene::loading();
}

void handleInput() {
  // A control that stopped running has let go by itself.
  std::erase_if(grips, [](const Grip& grip) { return !grip.holds(); });
  // Keys go first, so typed text reaches the field before a touch in the same tick can take the
  // focus away.
  handleKeys();
  for (const input::Touch& touch : input::touches()) handleTouch(touch);
  handleWheel();
}

void releaseAll() {
  while (!grips.empty()) cancel(takeOut(grips.begin()));
}

}  // namespace dunmarra::ui
