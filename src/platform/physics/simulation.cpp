#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include "platform/physics/body.h"
#include "platform/physics/touches.h"
#include "platform/scene/object.h"

namespace dunmarra::physics {
namespace {

constexpr float kWorldHalfSize = 1000;
constexpr unsigned kMostBodies = 1024;
// A body that lands slower than this, in units a second, stays down.
constexpr float kSlowestBounce = 1;
// The game walks bodies into each other by writing their places, so overlaps must be undone quickly.
constexpr float kOverlapUndonePerStep = 0.8F;

/// Sweep and prune, because the order of the pairs from Bullet's tree depends on addresses.
class Broadphase : public bt32BitAxisSweep3 {
 public:
  Broadphase()
      : bt32BitAxisSweep3(toBullet(Vec3(-kWorldHalfSize)), toBullet(Vec3(kWorldHalfSize)), kMostBodies, nullptr, true) {
  }

  /// With no tree to help, the base class would test the ray against every shape.
  void rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback, const btVector3& shapeLow,
               const btVector3& shapeHigh) override {
    btVector3 low = from;
    btVector3 high = from;
    low.setMin(to);
    high.setMax(to);
    aabbTest(low + shapeLow, high + shapeHigh, callback);
  }
};

struct Parts {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  Broadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btSphereBoxCollisionAlgorithm::CreateFunc sphereOnBox;
  btSphereBoxCollisionAlgorithm::CreateFunc boxOnSphere;
};

class Simulation : private Parts, public btDiscreteDynamicsWorld {
 public:
  Simulation() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
    // The general algorithm gives a small ball on a very large floor a crooked normal.
    boxOnSphere.m_swapped = true;
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereOnBox);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxOnSphere);
    setForceUpdateAllAabbs(false);

    btContactSolverInfo& solving = getSolverInfo();
    solving.m_restitutionVelocityThreshold = kSlowestBounce;
    solving.m_erp2 = kOverlapUndonePerStep;
    // Undoing an overlap, however shallow, never adds speed.
    solving.m_splitImpulsePenetrationThreshold = 0;
  }

  void advance() {
    applyGravity();
    internalSingleStepSimulation(clock::kTickSeconds);
    clearForces();
  }

 private:
  // These would brake a fast ball ahead of a post, and take the bounce out of it.
  void createPredictiveContacts(btScalar /*timeStep*/) override {}
};

Simulation& simulation() {
  static auto* simulation = new Simulation;
  return *simulation;
}

struct NearestInGroups : btCollisionWorld::ClosestRayResultCallback {
  using ClosestRayResultCallback::ClosestRayResultCallback;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return (proxy->m_collisionFilterGroup & m_collisionFilterMask) != 0;
  }
};

}  // namespace

btDiscreteDynamicsWorld& dynamicsWorld() {
  return simulation();
}

void step() {
  if (Body::all().empty()) return;
  for (Body* body : Body::all()) body->follow();
  simulation().advance();
  for (Body* body : Body::all()) body->lead();
  reportTouches();
}

std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float length, int groups) {
  if (Body::all().empty()) return std::nullopt;
  for (Body* body : Body::all()) body->follow();
  simulation().updateAabbs();

  NearestInGroups nearest(toBullet(origin), toBullet(origin + normalized(direction) * length));
  nearest.m_collisionFilterMask = groups;
  simulation().rayTest(nearest.m_rayFromWorld, nearest.m_rayToWorld, nearest);
  if (!nearest.hasHit()) return std::nullopt;
  return RayHit{Body::of(*nearest.m_collisionObject).collider(), fromBullet(nearest.m_hitPointWorld),
                fromBullet(nearest.m_hitNormalWorld), nearest.m_closestHitFraction * length};
}

}  // namespace dunmarra::physics
