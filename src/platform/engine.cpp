#include "platform/engine.h"

#include <malloc.h>

#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/base/paths.h"
#include "platform/input/feed.h"
#include "platform/math/random.h"
#include "platform/physics/physics.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"
#include "platform/scene/tween.h"
#include "platform/scene/world.h"
#include "platform/services/calendar.h"
#include "platform/services/device.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "platform/ui/overlay.h"
#include "platform/ui/screen.h"

namespace dunmarra::engine {
namespace {

// The allocator's own threshold at start-up.
constexpr int kLargeBlockBytes = 128 * 1024;

bool isSuspended = false;
bool wantsToQuit = false;
calendar::DateTime suspendedAt;
/// In the background, by the calendar: none for a stay in which it was set back.
double secondsAway = 0;

double secondsOfThisStayAway() {
  return static_cast<double>(std::max((calendar::now() - suspendedAt).count(), int64_t{0}));
}

void stepPhysics(World& world) {
  world.callPhysicsStep();
  physics::step();
}

void switchSceneIfDue(World& world) {
  if (!scene::finishLoad()) return;
  // The first picture of a scene shows it started, not as its builder left it.
  world.startNewComponents();
  prefs::save();
  // What the last scene alone held is gone now, and what it freed goes back to the system: left to itself, the
  // allocator keeps tens of megabytes of it for good.
  textures::letGoOfUnheld();
  malloc_trim(0);
}

}  // namespace

bool start(const Options& options) {
  // A fixed threshold keeps large blocks, such as pictures, out of the heap, where the allocator would otherwise
  // raise the threshold as they are freed and keep the space that they leave.
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  settings::overlayFile(paths::asset("settings.json"));
  if (!options.settingsFile.empty() && !settings::overlayFile(options.settingsFile)) return false;

  device::setLive(options.live);
  paths::setDataFolder(options.dataFolder.empty() ? paths::userDataFolder() : options.dataFolder);
  files::prepareFolder(paths::dataFolder());
  if (!files::holdFolder(paths::dataFolder())) return false;
  files::finishInterruptedGroup();
  prefs::load();
  rng::seed(options.seed);
  return true;
}

void tick() {
  if (isSuspended) return;
  World& world = World::get();
  clock::advance();

  input::feed::beginTick();
  ui::handleInput();

  world.startNewComponents();

  if (clock::frameTime() > 0) stepPhysics(world);

  world.callFrame();
  world.scheduler.advance();
  tween::advance();

  Animation::advanceAll();
  Animator::advanceAll();

  world.callLateFrame();

  overlay::clear();
  world.callOverlay();

  world.destroyDoomed();
  switchSceneIfDue(world);
  audio::setMuted(clock::held());
}

void suspend() {
  if (std::exchange(isSuspended, true)) return;
  suspendedAt = calendar::now();
  audio::setPaused(true);
  input::feed::releaseAll();
  ui::releaseAll();
  World::get().callApplicationPause(true);
  prefs::save();
}

void resume() {
  if (!std::exchange(isSuspended, false)) return;
  secondsAway += secondsOfThisStayAway();
  audio::setPaused(false);
  World::get().callApplicationPause(false);
}

bool suspended() {
  return isSuspended;
}

double secondsSinceStart() {
  return clock::realSeconds() + secondsAway + (isSuspended ? secondsOfThisStayAway() : 0);
}

void requestQuit() {
  wantsToQuit = true;
}

bool quitRequested() {
  return wantsToQuit;
}

void stop() {
  World& world = World::get();
  world.callQuit();
  world.doomScene(true);
  world.destroyDoomed();
  prefs::save();
}

}  // namespace dunmarra::engine
