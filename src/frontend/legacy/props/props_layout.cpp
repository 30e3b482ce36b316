/*
 * Builds the legacy menu props and registers them as templates under the names by which other code
 * instantiates them. Some props are only a camera with a script, others add figures as well. The
 * opponents get one template per team number, and the opponent stand's script picks among them by
 * name.
 */
#include "art/footballer/footballer.h"
#include "frontend/legacy/looks/color_picker.h"
#include "frontend/legacy/looks/my_player_model.h"
#include "frontend/legacy/props/menu_cameras.h"
#include "frontend/legacy/props/menu_models.h"
#include "frontend/player/player_view.h"
#include "platform/scene/scene.h"
#include "state/names.h"

namespace dunmarra {
namespace {

// EnemyInstantiationScript raises the model by the same height; change both together.
constexpr float kHipHeight = 0.99F;

/// Looking back along z, at whoever faces +z.
Object& addCamera(Object& root, Vec3 position) {
  Object& camera = root.addChild("Camera");
  camera.add<Camera>();
  camera.setPosition(position);
  camera.setEulerAngles({0, 180, 0});
  return camera;
}

void buildMenuCamera(Object& root) {
  // CameraAdjustments takes this position as its home when it starts.
  addCamera(root, {1.2F, 1.55F, 5.2F}).add<CameraAdjustments>();
}

void buildEnvironmentCamera(Object& root) {
  auto& camera = addCamera(root, {0, 1.55F, 5.2F}).add<EnvironmentCamera>();
  // Where the menu player's head is. He himself is rebuilt for every item that he tries on.
  camera.target = root.addChild("Target");
  camera.target->setPosition({0, 2.7F, 0});
  // With the target at height 2.7, the camera settles at about 2.9, looking slightly down from
  // some 1.6 in front of the head.
  camera.distance = 1.6F;
  camera.height = 0.2F;
}

Object& addParadeFigure(Object& root, std::string name) {
  Object& figure = root.addChild(std::move(name));
  // Each figure gets a makeKit call of its own, because the parade fades and re-dresses the two
  // separately.
  art::addFootballer(figure, {.kit = art::makeKit(1, 1, 1), .detail = art::Detail::CloseUp});
  return figure;
}

void buildKitParade(Object& root) {
  Object& back = addParadeFigure(root, "BackGuy");
  // The parade fades only the materials of the skinned mesh, so a shadow would give away the back
  // figure while he is invisible.
  back.findInTree("Shadow")->setActive(false);
  addParadeFigure(root, "FrontGuy").add<MenuPlayerFadeControl>().backGuy = back;
  addCamera(root, {0, 1, 3.4F});
}

/// Its origin is at his hips.
void buildOpponent(Object& root, int team) {
  Object& figure = root.addChild("Figure");
  // Lowers the figure so that the hips, not the feet, lie on the template's origin.
  figure.setLocalPosition({0, -kHipHeight, 0});
  // The remainder plus one keeps the skin and shoe numbers between 1 and their counts, so team 0
  // gets 1 for both.
  art::addFootballer(figure, {.kit = art::makeKit(team, team % art::kSkinCount + 1, team % art::kShoeCount + 1),
                              .look = team,
                              .detail = art::Detail::CloseUp});
  figure.add<idlePlayerAnimations>();
}

void buildOpponentStand(Object& root) {
  root.add<EnemyInstantiationScript>();
  addCamera(root, {1, 1, 4.4F});
}

}  // namespace

void registerMenuProps() {
  scene::registerTemplate(templates::kPlayerMenu, buildMenuPlayer);
  scene::registerTemplate(templates::kColorPicker, buildColorPicker);
  scene::registerTemplate(templates::kMenuCamera, buildMenuCamera);
  scene::registerTemplate(templates::kEnvironmentCamera, buildEnvironmentCamera);
  scene::registerTemplate(templates::kKitParade, buildKitParade);
  scene::registerTemplate(templates::kOpponentStand, buildOpponentStand);
  // The bound is included, which makes 13 templates, 0 to 12.
  for (int team = 0; team <= EnemyInstantiationScript::kLastOpponent; ++team) {
    // The team is captured by value, since the builder runs after the loop variable has gone.
    scene::registerTemplate(fmt::format("Prefabs/Opponents/Opponent_{}", team),
                            [team](Object& root) { buildOpponent(root, team); });
  }
}

}  // namespace dunmarra
