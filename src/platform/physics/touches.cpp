/*
 * Turns the state after a step into start, stay, end, enter and leave calls on the objects.
 * reportTouches() makes the last list the previous one, fills a new one from Bullet's contacts and
 * from its own trigger test, sorts it, and compares the two by pairs of serials. The calls go out
 * while the lists are being walked, so a callback must not run another step.
 */
#include "platform/physics/touches.h"

#include <algorithm>

#include "platform/physics/body.h"
#include "platform/scene/object.h"

namespace dunmarra::physics {
namespace {

// Bodies that have been pushed apart rest about this far from each other, and still count as touching.
constexpr float kTouchingGap = 0.01F;

/// Two colliders that touch, the older one first.
struct Touch {
  // Identifies the pair across steps, and stays usable for comparing after a collider is gone.
  std::pair<int64_t, int64_t> serials;
  Handle<Collider> first;
  Handle<Collider> second;
  bool trigger = false;
  Vec3 point{0};
  /// Away from the second.
  Vec3 normal{0};
  float relativeSpeed = 0;
};

// Both sorted by serials, and kept between steps so that a step allocates nothing.
std::vector<Touch> previous;
std::vector<Touch> current;

void addTouch(const Body& a, const Body& b, Vec3 point, Vec3 normalAwayFromB) {
  // Gives a pair one key whichever way round it is found: serials 7 and 3 are stored as 3 and 7,
  // with the normal turned about.
  if (a.serial() > b.serial()) return addTouch(b, a, point, -normalAwayFromB);
  // The speeds are those follow() noted before the step, since the solver has already changed the
  // current ones.
  current.push_back({.serials = {a.serial(), b.serial()},
                     .first = a.collider(),
                     .second = b.collider(),
                     .trigger = a.options().trigger || b.options().trigger,
                     .point = point,
                     .normal = normalAwayFromB,
                     .relativeSpeed = glm::distance(a.velocityBeforeStep(), b.velocityBeforeStep())});
}

void findContacts() {
  btDispatcher& dispatcher = *dynamicsWorld().getDispatcher();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      // A point at distance 0.02 counts only if the solver pushed there; one at 0.005, or any that
      // overlaps, counts without a push.
      if (point.getDistance() > kTouchingGap && point.getAppliedImpulse() <= 0) continue;
      // Bullet's normal on B points towards A, which is the direction addTouch() expects.
      addTouch(Body::of(*manifold.getBody0()), Body::of(*manifold.getBody1()), fromBullet(point.getPositionWorldOnB()),
               fromBullet(point.m_normalWorldOnB));
      // One point stands for the whole manifold; each further one would repeat the calls for the
      // same pair.
      break;
    }
  }
}

// Not left to Bullet's contacts, which would work out at great cost how deep inside each visitor is.
void findTriggerVisitors() {
  for (const Body* trigger : Body::all()) {
    if (!trigger->options().trigger || !trigger->collider().running()) continue;
    for (const Body* visitor : Body::all()) {
      // Triggers do not notice each other, which also keeps a trigger from visiting itself. The
      // cheap tests come before the geometric one.
      if (visitor->options().trigger || !trigger->meets(*visitor) || !visitor->collider().running()) continue;
      if (trigger->overlaps(*visitor)) addTouch(*trigger, *visitor, {}, {});
    }
  }
}

bool holds(const std::vector<Touch>& touches, const Touch& touch) {
  // Binary search needs the list sorted by serials, so current must be sorted before it is asked.
  return std::ranges::binary_search(touches, touch.serials, {}, &Touch::serials);
}

void tell(const Touch& touch, void (Component::*onContact)(const Contact&), void (Component::*onTrigger)(Collider&)) {
  // A collider may have gone or stopped since the touch was found, even through an earlier call in
  // this same report. Such a touch ends silently.
  if (!touch.first || !touch.second || !touch.first->running() || !touch.second->running()) return;
  Collider& first = *touch.first;
  Collider& second = *touch.second;
  if (!touch.trigger) {
    first.object().send(onContact, Contact{second, touch.point, touch.normal, touch.relativeSpeed});
    second.object().send(onContact, Contact{first, touch.point, -touch.normal, touch.relativeSpeed});
  } else if (onTrigger) {
    first.object().send(onTrigger, second);
    second.object().send(onTrigger, first);
  }
}

}  // namespace

bool touching(const Object& one, const Object& other) {
  // current stays as it is until the next report, and is complete before the first callback, which
  // therefore sees this step's touches.
  return std::ranges::any_of(current, [&](const Touch& touch) {
    if (!touch.first || !touch.second) return false;
    const Object* first = &touch.first->object();
    const Object* second = &touch.second->object();
    return (first == &one && second == &other) || (first == &other && second == &one);
  });
}

void reportTouches() {
  std::swap(previous, current);
  current.clear();
  findContacts();
  findTriggerVisitors();
  std::ranges::sort(current, {}, &Touch::serials);

  // If 1-2 and 1-3 touched before and 1-3 and 2-3 touch now, 1-2 ends first, then 1-3 stays and
  // 2-3 starts.
  for (const Touch& touch : previous) {
    if (!holds(current, touch)) tell(touch, &Component::onContactEnd, &Component::onTriggerLeave);
  }
  for (const Touch& touch : current) {
    if (holds(previous, touch)) {
      tell(touch, &Component::onContactStay, nullptr);
    } else {
      tell(touch, &Component::onContactStart, &Component::onTriggerEnter);
    }
  }
}

}  // namespace dunmarra::physics
