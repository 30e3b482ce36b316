/*
 * Animates an object's scale, position or rotation, or anything else through a callback. The
 * starting functions append to `added`; `advance` moves those entries to `running`, steps them and
 * erases the ones whose handle is empty. Finishing, stopping and giving way to another tween all
 * just empty that handle, so `running` is not resized during the walk. Start values that were not
 * given are read in `begin`, once the delay is over.
 */
#include "platform/scene/tween.h"

#include <optional>
#include <vector>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace dunmarra::tween {
namespace {

enum class Property { Scale, Position, Turn, Look, Custom };

struct Tween {
  Handle<Object> object;  // Emptied to end the tween.
  Property property;
  Options options;
  std::optional<Vec3> from;  // Where the object is when the delay is over, unless given.
  Vec3 to{};
  std::optional<Quat> fromRotation;
  Quat toRotation = kNoRotation;
  std::function<void(float)> custom;
  float elapsed = 0;
  bool begun = false;
};

std::vector<Tween> running;
// Kept apart until the next tick, since a callback may start a tween while `running` is being walked.
std::vector<Tween> added;

template <class Visit>
void forEachOf(const Object& object, Visit visit) {
  for (auto* list : {&running, &added}) {
    for (Tween& tween : *list) {
      if (tween.object == &object) visit(tween);
    }
  }
}

// `Turn` and `Look` both write the rotation and so rule each other out, while custom tweens run
// side by side.
bool competes(Property a, Property b) {
  const auto rotates = [](Property property) { return property == Property::Turn || property == Property::Look; };
  return (a == b && a != Property::Custom) || (rotates(a) && rotates(b));
}

void stopProperty(const Object& object, Property property) {
  forEachOf(object, [property](Tween& tween) {
    if (competes(tween.property, property)) tween.object = nullptr;
  });
}

Vec3 valueOf(const Object& object, Property property) {
  return property == Property::Scale ? object.localScale() : object.localPosition();
}

void apply(const Tween& tween, float progress) {
  Object& object = *tween.object;
  switch (tween.property) {
    case Property::Scale: return object.setLocalScale(glm::mix(*tween.from, tween.to, progress));
    case Property::Position: return object.setLocalPosition(glm::mix(*tween.from, tween.to, progress));
    case Property::Turn:
      // The angles are blended, not the rotations, which keeps full turns: 720 degrees about one
      // axis is 180 at progress 0.25, whereas a blend between rotations could not tell 720 from 0.
      return object.setLocalRotation(*tween.fromRotation * fromEuler(glm::mix(*tween.from, tween.to, progress)));
    case Property::Look: return object.setRotation(slerp(*tween.fromRotation, tween.toRotation, progress));
    case Property::Custom: return tween.custom(progress);
  }
}

void begin(Tween& tween) {
  const Object& object = *tween.object;
  forEachOf(object, [&tween](Tween& other) {
    // Tweens still in their delay are left alone and take over when they begin. This one is not
    // marked as begun yet, so it does not end itself.
    if (other.begun && competes(other.property, tween.property)) other.object = nullptr;
  });
  tween.begun = true;
  if (!tween.from) tween.from = valueOf(object, tween.property);
  if (!tween.fromRotation) {
    tween.fromRotation = tween.property == Property::Look ? object.rotation() : object.localRotation();
  }
}

void step(Tween& tween) {
  constexpr float kRounding = 1e-4F;
  const Options& options = tween.options;
  const float seconds = options.ignoreTimeScale ? clock::kTickSeconds : clock::frameTime();
  tween.elapsed += seconds;
  if (seconds == 0 || tween.elapsed < options.delay) return;
  if (!tween.begun) begin(tween);

  const float cycles = options.seconds > 0 ? (tween.elapsed - options.delay) / options.seconds : 1;
  // Summed ticks may fall just short of the end, so 0.99995 cycles count as finished, and the last
  // progress applied is exactly 1.
  if (options.loop == Loop::Once && cycles >= 1 - kRounding) {
    apply(tween, 1);
    // Ended before the callback, which may start another tween of the same object. That one lands
    // in `added`, so the references `tween` and `options` stay valid.
    tween.object = nullptr;
    if (options.onComplete) options.onComplete();
    return;
  }
  // A ping-pong cycle is one way: 0.25 cycles give 0.25, 1.25 give 0.75 on the way back, and 2.25
  // give 0.25 again.
  const float t = options.loop == Loop::PingPong ? 1 - std::abs(std::fmod(cycles, 2.0F) - 1) : std::fmod(cycles, 1.0F);
  apply(tween, eased(options.ease, t));
}

// Without this, a second pop-in during the first would take the half-grown size for the object's own.
void comeFrom(Object& object, Property property, Vec3 from, Options options) {
  // Home is the current value unless a tween of this property, even one still in its delay,
  // already has a destination, which is then passed on.
  Vec3 home = valueOf(object, property);
  forEachOf(object, [&](const Tween& tween) {
    if (tween.property == property) home = tween.to;
  });
  stopProperty(object, property);
  // Applied at progress 0 right here, so the jump waits neither for the delay nor for the next
  // `advance`.
  apply(added.emplace_back(Tween{object, property, std::move(options), from, home}), 0);
}

}  // namespace

float eased(Ease ease, float t) {
  if (t <= 0 || t >= 1) return clamp01(t);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InOutSine: return glm::sineEaseInOut(t);
    case Ease::OutQuad: return glm::quadraticEaseOut(t);
    case Ease::OutExpo: return glm::exponentialEaseOut(t);
    case Ease::OutBack: return glm::backEaseOut(t);
    case Ease::OutBounce: return glm::bounceEaseOut(t);
    case Ease::InOutBounce:
      // Two mirrored halves: t = 0.25 and t = 0.75 both use `bounceEaseOut(0.5)`, and their
      // results add up to 1.
      return t < 0.5F ? (1 - glm::bounceEaseOut(1 - 2 * t)) / 2 : (1 + glm::bounceEaseOut(2 * t - 1)) / 2;
  }
  return t;
}

void scaleTo(Object& object, Vec3 scale, Options options) {
  added.push_back({object, Property::Scale, std::move(options), std::nullopt, scale});
}

void scaleFrom(Object& object, Vec3 scale, Options options) {
  comeFrom(object, Property::Scale, scale, std::move(options));
}

void moveTo(Object& object, Vec3 worldPosition, Options options) {
  // Converted once, at the call: if the parent moves later, the destination moves with it.
  moveLocalTo(object, object.parent() ? object.parent()->toLocal(worldPosition) : worldPosition, std::move(options));
}

void moveLocalTo(Object& object, Vec3 localPosition, Options options) {
  added.push_back({object, Property::Position, std::move(options), std::nullopt, localPosition});
}

void moveLocalFrom(Object& object, Vec3 localPosition, Options options) {
  comeFrom(object, Property::Position, localPosition, std::move(options));
}

void rotateBy(Object& object, Vec3 eulerDegrees, Options options) {
  // `from` is given as zero angles because `begin` would otherwise fill it with the position.
  added.push_back({object, Property::Turn, std::move(options), Vec3{}, eulerDegrees});
}

void lookAt(Object& object, Vec3 point, Options options) {
  const Vec3 direction = normalized(point - object.position());
  if (direction == Vec3{}) return;
  added.push_back({.object = object,
                   .property = Property::Look,
                   .options = std::move(options),
                   .toRotation = lookRotation(direction)});
}

void run(Object& object, std::function<void(float)> apply, Options options) {
  added.push_back(
      {.object = object, .property = Property::Custom, .options = std::move(options), .custom = std::move(apply)});
}

void stop(const Object& object) {
  forEachOf(object, [](Tween& tween) { tween.object = nullptr; });
}

void advance() {
  for (Tween& tween : added) running.push_back(std::move(tween));
  added.clear();
  for (Tween& tween : running) {
    // Skipping the step also holds `elapsed`, so a tween of an inactive object later goes on where
    // it was, delay included.
    if (tween.object && tween.object->active() && !tween.object->doomed()) step(tween);
  }
  std::erase_if(running, [](const Tween& tween) { return !tween.object; });
}

void ScaleTween::onEnable() {
  object().setLocalScale(from_);
  scaleTo(object(), to_, options_);
}

void ScaleTween::onDisable() {
  stopProperty(object(), Property::Scale);
}

void RotationTween::onEnable() {
  // With `kNoRotation` given, `begin` does not take the current rotation, so enabling the
  // component again starts from the same angles instead of adding to them.
  apply(added.emplace_back(Tween{object(), Property::Turn, options_, from_, to_, kNoRotation}), 0);
}

void RotationTween::onDisable() {
  stopProperty(object(), Property::Turn);
}

}  // namespace dunmarra::tween
