/*
 * Runs the kit parade and places the next opponent's model. The parade is a five-second cycle on
 * two figures: the front one stands, fades out while the back one steps forward, then fades in
 * again wearing the same kit as the back one. Opacity and kit are set on the figures' materials,
 * so anything that shares those materials changes too.
 */
#include "frontend/legacy/props/menu_models.h"

#include "art/footballer/footballer.h"
#include "art/footballer/legacy/looks.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"
#include "state/controller_script.h"

namespace dunmarra {
namespace {

// Seconds into a cycle.
constexpr float kFadeStart = 3;
// The fade lasts one second, just long enough for the back figure to walk one unit at one unit per
// second.
constexpr float kFadeEnd = 4;
constexpr float kCycleEnd = 5;

const std::vector<MaterialRef>& materialsOf(const Object& figure) {
  return figure.getInTree<SkinnedMeshRenderer>()->materials;
}

void setOpacity(const Object& figure, float opacity) {
  for (const MaterialRef& material : materialsOf(figure)) {
    // Blending is used only while the figure is partly transparent; at full opacity it is drawn as
    // opaque again.
    material->blend = opacity < 1 ? Blend::Alpha : Blend::Opaque;
    material->color.a = clamp01(opacity);
  }
}

void wearKit(const Object& figure, size_t nation) {
  // The copied reference still points to the figure's own material, so the texture set below shows
  // on him.
  MaterialRef shirt = materialsOf(figure)[art::kShirtSlot];
  shirt->texture = art::nationalKitTexture(art::kNations[nation]);
}

}  // namespace

void MenuPlayerFadeControl::onStart() {
  wearKit(object(), 0);
  startCycle();
}

void MenuPlayerFadeControl::startCycle() {
  timeToFade_ = 0;
  alpha_ = 1;
  setOpacity(object(), 1);
  setOpacity(*backGuy, 0);
  // One unit behind the front figure, the distance that crossFade makes him walk.
  backGuy->setPosition(object().position() - object().forward());
  wearKit(*backGuy, indexTeam_);
}

void MenuPlayerFadeControl::onFrame() {
  const float seconds = clock::frameTime();
  // Taken before the clock advances, so that the front figure changes kit once, on the first frame
  // after the fade, when he is all but invisible.
  const bool wasPastFade = timeToFade_ > kFadeEnd;
  timeToFade_ += seconds;
  if (timeToFade_ > kCycleEnd) {
    // The front figure already wears this cycle's kit, so hiding the back one does not show. The
    // index then moves on, and after the last nation returns to 0.
    indexTeam_ = (indexTeam_ + 1) % art::kNations.size();
    startCycle();
  } else if (timeToFade_ > kFadeEnd) {
    if (!wasPastFade) wearKit(object(), indexTeam_);
    setOpacity(object(), alpha_);
    alpha_ += seconds;
  } else if (timeToFade_ > kFadeStart) {
    crossFade(seconds);
  }
}

void MenuPlayerFadeControl::crossFade(float seconds) {
  setOpacity(object(), alpha_);
  alpha_ -= seconds;
  backGuy->moveBy(backGuy->forward() * seconds);
  setOpacity(*backGuy, 1 - alpha_);
}

void EnemyInstantiationScript::onCreate() {
  const int team = ControllerScript::team2;
  log::debug("{}", team);
  // The career map's levels count on past the last team, and start again with the first.
  const int model = team > kLastOpponent ? (team - 1) % kLastOpponent + 1 : team;
  // Team 12 keeps model 12; team 13 gives 12 % 12 + 1 = 1, and team 24 gives 12 again. Model 0 is
  // used for team 0 alone. The name must match a template made by registerMenuProps.
  Object& enemy = scene::instantiate(fmt::format("Prefabs/Opponents/Opponent_{}", model), &object());
  log::debug("{}", enemy.name());
  enemy.setName("Hips");
  // The model's origin is at the hips, so this height puts the soles at the parent's ground level.
  enemy.setLocalPosition({1, 0.99F, 1});
  enemy.setEulerAngles({1, 14.8F, -1.52F});
}

}  // namespace dunmarra
