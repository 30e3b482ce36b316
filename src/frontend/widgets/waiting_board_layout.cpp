/*
 * Builds the waiting dialog: a strip of moving grass, then a bar with a dial. The grass is one
 * quad in a model view of its own, and Scroll slides its texture, so neither quad nor camera
 * moves. The dial's component sits on the root, copies the bar's fill to the ring in each frame,
 * and is also the target of the Close button's handler.
 */
#include "art/theme/theme.h"
#include "frontend/widgets/menu_widgets.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace dunmarra {
namespace {

using namespace theme;

constexpr float kBandWidth = 4;
constexpr float kBandHeight = 1;
/// Texture widths a second.
constexpr float kGrassSpeed = 0.25F;
constexpr float kShownFill = 0.65F;

/// A strip of grass mown in checks, four repeats wide, that runs past the camera.
void addGrass(ui::Widget& parent) {
  auto& view = ui::add<ui::ModelView>(parent, ui::Layout{.width = kFill, .height = 150});
  const auto build = [] {
    MeshData band;
    const Vec3 normal{0, 0, 1};
    const float x = kBandWidth / 2;
    const float y = kBandHeight / 2;
    // The texture runs from 0 to 4 over a width of 4 and from 0 to 1 over a height of 1, so each
    // repeat covers a 1 by 1 square.
    band.addQuad({{-x, -y, 0}, normal, {0, 1}}, {{x, -y, 0}, normal, {kBandWidth, 1}},
                 {{x, y, 0}, normal, {kBandWidth, 0}}, {{-x, y, 0}, normal, {0, 0}});
    return band;
  };
  const MaterialRef grass =
      makeMaterial({.shader = "unlit", .texture = textures::get("GroundTextures/ground3"), .twoSided = true});
  Object& band = view.stage().addChild("Grass");
  band.add<MeshRenderer>(makeMesh(build), std::vector{grass});
  auto& scroll = band.add<Scroll>();
  // The renderer and Scroll must hold the same material, or the offset would change on one that is
  // not drawn.
  scroll._mat = grass;
  scroll.speed = kGrassSpeed;

  // An angle of 30 degrees spans about 0.99 at a distance of 1.85, just inside the band's height
  // of 1. The half turn faces the camera back at the band.
  view.camera().fieldOfView = 30;
  view.camera().object().setPosition({0, 0, 1.85F});
  view.camera().object().setEulerAngles({0, 180, 0});
}

CircularProgressBar& addDial(ui::Widget& parent, Object& root) {
  auto& line = ui::row(parent, {.width = kFill, .gap = kSpaceL, .padding = {kSpaceM, 0}});
  auto& track = box(line, {.fill = kNight, .radius = 16}, {.width = kFill, .height = 32});
  auto& bar = ui::add<ui::Sprite>(track, "bar_fill", kOverParent, kLime);
  bar.scaling = ui::Scaling::Stretch;
  bar.setFillAmount(kShownFill);

  auto& dial = ui::group(line, {.width = 96, .height = 96});
  ui::add<ui::Sprite>(dial, "gauge_ring", kOverParent, kWhite.withAlpha(0.2F));
  auto& ring = ui::add<ui::Sprite>(dial, "gauge_ring", kOverParent);
  ring.fillWay = Fill::Way::Clockwise;

  auto& follower = root.add<CircularProgressBar>();
  follower.parent = bar;
  follower.child = ring;
  return follower;
}

}  // namespace

void buildWaitingBoard(Object& root) {
  const Dialog board = dialog(root, {.title = "Please wait"});
  addGrass(board.body);
  CircularProgressBar& dial = addDial(board.body, root);
  secondaryButton(board.buttons, "Close", HANDLER(dial, closeScreen));
}

}  // namespace dunmarra
