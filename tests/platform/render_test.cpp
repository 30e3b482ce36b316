/*
 * Checks pictures by reading back single pixels, and the counts of calls and triangles that come
 * with them. The Drawing fixture gives its tests a 300 x 200 display and a camera for which a unit
 * at z = 0 is 20 pixels, so expected positions can be worked out by hand; takePicture() renders
 * the scene together with what a test paints on a canvas. Several tests take a picture twice,
 * since whether the second is repeated or drawn anew depends on what changed in between. The
 * texture tests further down count paintings or note the thread that they ran on.
 */
#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <thread>

#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include "platform/animation/rig.h"
#include "platform/base/paths.h"
#include "platform/base/workers.h"
#include "platform/input/feed.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/effects.h"
#include "platform/render/flat/canvas.h"
#include "platform/render/flat/font.h"
#include "platform/render/flat/sprites.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"
#include "platform/ui/overlay.h"
#include "support/harness.h"
#include "support/pictures.h"

namespace dunmarra {

// The matchers find this through argument-dependent lookup, which searches the namespace of Color
// but not the unnamed one below, so it has to stand outside that.
static void PrintTo(Color color, std::ostream* out) {
  *out << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b, color.a);
}

namespace {

using test::takePicture;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

MATCHER_P(LooksLike, expected, "") {
  return glm::distance(Vec4(arg.r, arg.g, arg.b, arg.a), Vec4(expected.r, expected.g, expected.b, expected.a)) < 0.02F;
}

/// One unit wide, facing -z.
MeshData card(Vec3 middle = {}, uint8_t material = 0, uint8_t bone = 0) {
  // v runs down while y runs up, so v = 0 gives the upper edge, y = +0.5. The normal points to -z,
  // towards a camera that looks along +z.
  const auto corner = [&](float u, float v) {
    return Vertex{middle + Vec3(u - 0.5F, 0.5F - v, 0), -kForward, {u, v}, kWhite, {bone, 0}, 0, material};
  };
  MeshData mesh;
  mesh.addGrid({corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)}, 2, 2);
  return mesh;
}

MeshRef cardMesh() {
  return makeMesh([] { return card(); });
}

MaterialRef flat(Color color, Blend blend = Blend::Opaque) {
  return makeMaterial({.shader = "unlit", .color = color, .blend = blend});
}

TextureRef plainTexture(Color color) {
  return std::make_shared<Texture>([color] { return Image(4, 4, color); });
}

// The default argument is evaluated at each call, so cards made without a mesh have one of their
// own. A test of shared draw calls must pass one mesh and one material.
Object& addCard(Vec3 position, MaterialRef material, MeshRef mesh = cardMesh()) {
  Object& object = scene::createObject("card");
  object.setPosition(position);
  object.add<MeshRenderer>(mesh, std::vector{material});
  return object;
}

/// The box round the pixels that are not black.
Rect inkOf(const Image& image) {
  // The bounds start inside out. If no pixel differs from black they stay so, and the rect gets a
  // width and height of -2e6, which the tests expect empty() to report as empty. The high bound
  // takes x + 1 and y + 1 because the right and bottom edges are exclusive.
  Vec2 low(1e6F);
  Vec2 high(-1e6F);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.pixel(x, y) == kBlack) continue;
      low = glm::min(low, Vec2(x, y));
      high = glm::max(high, Vec2(x + 1, y + 1));
    }
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

int countLive(GLboolean (*isLive)(GLuint)) {
  int count = 0;
  // Asks the driver about the names from 1 to 999, which works as long as it hands out small
  // numbers. GL_TRUE is 1, so the answers can be added up.
  for (GLuint name = 1; name < 1000; ++name) count += isLive(name);
  return count;
}

/// A camera 5 units before the origin, at which one unit is 20 pixels.
class Drawing : public testing::Test {
 protected:
  Drawing() {
    display::setSize(300, 200);
    // With 90 degrees from top to bottom, the view is twice as high as the distance: 10 units at z
    // = 0 over 200 pixels. Sideways, 300 pixels show 15 units, from -7.5 to 7.5.
    camera_.object().setPosition({0, 0, -5});
    camera_.fieldOfView = 90;
    camera_.background = kBlack;
  }

  struct CardStage {
    Camera& camera;
    Object& card;
  };

  /// A stage with a blue card 2 units before its camera, which sees 90 degrees.
  static CardStage addCardStage() {
    Object& stage = scene::createObject("stage");
    stage.add<Stage>();
    Camera& camera = stage.addChild().add<Camera>();
    // At 2 units this camera sees 4 units from top to bottom. In a view 100 pixels high that makes
    // 25 pixels a unit, and the card covers 37.5 to 62.5.
    camera.fieldOfView = 90;
    Object& card = addCard({0, 0, 2}, flat(kBlue));
    card.setParent(&stage);
    return {camera, card};
  }

  // Uses the camera as it stands now, not as it stood for the picture, so sample an image before
  // the camera is moved again.
  Color at(const Image& image, Vec3 worldPoint) const {
    const glm::ivec3 pixel = camera_.toScreen(worldPoint);
    return image.pixel(pixel.x, pixel.y);
  }

  Camera& camera_ = scene::createObject("camera").add<Camera>();
};

TEST_F(Drawing, SpaceIsLeftHandedAndTexturesAreUpright) {
  const MaterialRef material = flat(kWhite);
  material->texture = std::make_shared<Texture>([] {
    Image image(8, 8, kBlue);
    image.draw(Image(4, 4, kRed), 0, 0);
    return image;
  });
  addCard({3, 2, 0}, material);

  const Image image = takePicture().image;
  EXPECT_EQ(inkOf(image), (Rect{200, 50, 20, 20}));
  EXPECT_THAT(image.pixel(203, 53), LooksLike(kRed));
  EXPECT_THAT(image.pixel(216, 53), LooksLike(kBlue));
  EXPECT_THAT(image.pixel(203, 66), LooksLike(kBlue));

  camera_.object().setEulerAngles({-10, 25, 5});
  EXPECT_THAT(at(takePicture().image, {2.75F, 2.25F, 0}), LooksLike(kRed));
  // The ray leads from the camera at (0, 0, -5) to the card's middle at (3, 2, 0), whichever way
  // the camera is turned, hence (3, 2, 5).
  const Vec3 ray = camera_.rayThrough(camera_.toScreen({3, 2, 0}));
  EXPECT_LT(glm::distance(ray, glm::normalize(Vec3(3, 2, 5))), 1e-4F);
}

TEST_F(Drawing, BacksAreHiddenUnlessTwoSidedAndMirrorImagesAreNotInsideOut) {
  const MaterialRef twoSided = flat(kRed);
  twoSided->twoSided = true;
  addCard({-3, 0, 0}, flat(kRed)).setEulerAngles({0, 180, 0});
  addCard({-1, 0, 0}, twoSided).setEulerAngles({0, 180, 0});
  // A negative scale turns the winding of the triangles round, which would make the front count as
  // a back. The next card has the mirroring baked into its mesh, so there append() has to allow
  // for it.
  addCard({1, 0, 0}, flat(kRed)).setLocalScale({-1, 1, 1});
  addCard({3, 0, 0}, flat(kRed), makeMesh([] {
            MeshData mirrored;
            mirrored.append(card(), composeMatrix({}, kNoRotation, {-1, 1, 1}));
            return mirrored;
          }));

  const Image image = takePicture().image;
  EXPECT_EQ(at(image, {-3, 0, 0}), kBlack);
  for (const float x : {-1, 1, 3}) EXPECT_EQ(at(image, {x, 0, 0}), kRed) << x;
}

TEST_F(Drawing, TheKeyLightFallsOnWhatFacesIt) {
  addCard({}, makeMaterial({}), makeMesh([] {
            MeshData mesh = card();
            // Spoils the normals so that computeNormals() has to restore them from the triangles.
            // Left at kUp, the card would take full blue from the sky and no red.
            for (Vertex& vertex : mesh.vertices) vertex.normal = kUp;
            mesh.computeNormals();
            return mesh;
          }));
  Light& light = scene::createObject("light").add<Light>();
  light.key = kRed;
  light.sky = kBlue;
  light.ground = kBlack;

  // The light points along +z and the card faces -z, so it gets the full key. An upright surface
  // takes half of the sky and half of the ground: 0.5 of blue and nothing from black.
  EXPECT_THAT(at(takePicture().image, {}), LooksLike(Color{1, 0, 0.5F, 1}));
  light.object().setEulerAngles({0, 180, 0});
  EXPECT_THAT(at(takePicture().image, {}), LooksLike(Color{0, 0, 0.5F, 1}));
}

TEST_F(Drawing, EdgesAreSmoothAndFineTexturesDoNotShimmer) {
  const MaterialRef chequered = flat(kWhite);
  chequered->texture = std::make_shared<Texture>([] {
    Image image(128, 128, kBlack);
    // Sets every other texel, shifted by one on odd rows: i = 128 is x 0 on row 1 and lands on x
    // 1. Some 6.4 texels fall across a pixel of the card, which is 20 pixels wide, so it should
    // average to grey.
    for (int i = 0; i < 128 * 128; i += 2) image.setPixel(i % 128 + i / 128 % 2, i / 128, kWhite);
    return image;
  });
  addCard({-2, 0, 0}, chequered);
  addCard({0.025F, 0, 0}, flat(kWhite));

  const Image image = takePicture().image;
  for (int x = 101; x < 119; ++x) EXPECT_NEAR(image.pixel(x, 100).r, 0.5F, 0.02F) << x;
  EXPECT_NEAR(image.pixel(160, 100).r, 0.5F, 0.02F) << "the card covers half of this pixel";
}

TEST_F(Drawing, CopiesShareACallAndWhatIsOutOfSightCostsNone) {
  const MeshRef mesh = cardMesh();
  const MaterialRef material = flat(kGreen, Blend::Alpha);
  for (int i = 0; i < 60; ++i)
    addCard({i % 10 - 4.5F, std::floor(static_cast<float>(i) / 10) - 2.5F, 0}, material, mesh);
  // One lies behind the camera, one right of the 7.5 units that show at this depth, one below the
  // 5 that show, and one too far away. The triangle count then comes from the grid alone: 60 * 2 =
  // 120.
  for (const Vec3 unseen : {Vec3(0, 0, -6), Vec3(9, 0, 0), Vec3(0, -6, 0), Vec3(0, 0, 700)})
    addCard(unseen, flat(kRed));
  addCard({}, flat(kRed)).setActive(false);

  const auto [image, stats] = takePicture();
  EXPECT_EQ(stats.triangles, 120);
  EXPECT_EQ(stats.drawCalls, 2);
  for (int i = 0; i < 60; ++i)
    EXPECT_EQ(at(image, {i % 10 - 4.5F, std::floor(static_cast<float>(i) / 10) - 2.5F, 0}), kGreen) << i;

  addCard({7.9F, 0, 0}, flat(kRed));
  EXPECT_EQ(takePicture().image.pixel(299, 100), kRed) << "its middle is out of sight, its edge is not";
}

TEST_F(Drawing, BlendedSurfacesGoFromFarToNearUnlessOrdered) {
  const MaterialRef near = flat(kRed.withAlpha(0.5F), Blend::Alpha);
  addCard({0, 0, 0}, near);
  addCard({0, 0, 1}, flat(kGreen.withAlpha(0.5F), Blend::Alpha));
  addCard({0, 0, 2}, flat(kBlue));
  addCard({0, 0, 3}, flat(kWhite, Blend::Additive));
  addCard({0, 0, -1}, flat(kWhite.withAlpha(0), Blend::Cutout));

  // Blue hides the white card behind it. Half green over blue gives (0, 0.5, 0.5), then half red
  // gives (0.5, 0.25, 0.25). The cutout card in front has alpha 0 and must leave no depth behind
  // that would hide the rest.
  EXPECT_THAT(at(takePicture().image, {}), LooksLike(Color{0.5F, 0.25F, 0.25F, 1}));
  // A lower order is drawn earlier: red gives (0.5, 0, 0.5), then green from behind it (0.25, 0.5,
  // 0.25). Red must not write depth, or green would be lost.
  near->order = -1;
  EXPECT_THAT(at(takePicture().image, {}), LooksLike(Color{0.25F, 0.5F, 0.25F, 1}));
}

TEST_F(Drawing, AFigureFollowsItsBonesInOneCallAndGetsItsCloseUp) {
  Object& figure = scene::createObject("figure");
  Rig& rig = figure.add<Rig>(std::make_shared<Skeleton>(Skeleton{{{"root"}, {"arm", 0, {1, 0, 0}}}}));
  const auto body = [] {
    MeshData mesh = card({-2, 0, 0}, 0);
    mesh.append(card({0, 0, 0}, 1));
    mesh.append(card({3, 0, 0}, 2, 1));
    return mesh;
  };
  const std::vector materials{makeMaterial({.shader = "unlit", .texture = plainTexture(kRed)}), flat(kGreen),
                              makeMaterial({.shader = "unlit", .texture = plainTexture(kBlue)})};
  figure.add<SkinnedMeshRenderer>(rig, makeMesh(body), materials).closeUpMesh = cardMesh();
  // The third card is bound to the arm, whose joint is at x = 1. Its middle is 2 units along from
  // there, and a quarter turn takes (2, 0) to (0, 2), so it lands at (1, 2).
  rig.bone("arm").setRotation(angleAxis(90, kForward));

  const auto [image, stats] = takePicture();
  EXPECT_EQ(stats.drawCalls, 1);
  EXPECT_EQ(at(image, {-2, 0, 0}), kRed);
  EXPECT_EQ(at(image, {0, 0, 0}), kGreen);
  EXPECT_EQ(at(image, {1, 2, 0}), kBlue);
  EXPECT_EQ(at(image, {3, 0, 0}), kBlack);

  materials[1]->blend = Blend::Alpha;
  materials[1]->color.a = 0.5F;
  EXPECT_THAT(at(takePicture().image, {}), LooksLike(Color{0, 0.5F, 0, 1}));

  // The camera stays where it is; the narrower view alone makes the figure large enough for the
  // close-up, which has 2 triangles against the body's 6.
  camera_.fieldOfView = 30;
  EXPECT_EQ(takePicture().stats.triangles, 2);
}

TEST_F(Drawing, AStageShowsOnlyThroughItsOwnCameraAndOverWhatIsThere) {
  Object& stage = scene::createObject("stage");
  stage.add<Stage>();
  Camera& stageCamera = stage.addChild().add<Camera>();
  stageCamera.fieldOfView = 90;
  addCard({0, 1, 2}, flat(kRed.withAlpha(0.5F), Blend::Alpha)).setParent(&stage);
  addCard({0, 0, 2}, flat(kGreen));
  EXPECT_EQ(Camera::main(), &camera_);

  const Image image = takePicture([&](Canvas& canvas) {
                        canvas.box({0, 0, 100, 100}, {.fill = kBlue});
                        canvas.view({0, 0, 100, 100}, stageCamera);
                      }).image;
  // The stage's card sits 1 unit above the axis, 25 pixels up in this view, and its half red mixes
  // with the blue box painted before. The pixel at (50, 50) stays blue because the green card
  // there belongs to the main scene.
  EXPECT_THAT(image.pixel(50, 25), LooksLike(Color{0.5F, 0, 0.5F, 1}));
  EXPECT_EQ(image.pixel(50, 50), kBlue);
  EXPECT_EQ(at(image, {0, 0, 2}), kGreen);
  EXPECT_EQ(at(image, {0, 1, 2}), kBlack);
}

TEST_F(Drawing, WhileTimeStandsStillOnlyAPictureThatChangesIsDrawn) {
  Object& card = addCard({}, flat(kRed));
  const auto boxAt = [](float x) { return [x](Canvas& canvas) { canvas.box({x, 10, 20, 20}, {.fill = kGreen}); }; };
  clock::setTimeScale(0);
  EXPECT_FALSE(takePicture(boxAt(10)).stats.repeated);

  test::Picture picture = takePicture(boxAt(10));
  EXPECT_TRUE(picture.stats.repeated);
  EXPECT_THAT(picture.image.pixel(20, 20), LooksLike(kGreen));
  EXPECT_THAT(at(picture.image, {}), LooksLike(kRed));

  picture = takePicture(boxAt(60));
  EXPECT_FALSE(picture.stats.repeated);
  EXPECT_THAT(picture.image.pixel(20, 20), LooksLike(kBlack));
  EXPECT_THAT(picture.image.pixel(70, 20), LooksLike(kGreen));

  // Code may still move things at time scale 0.
  card.setPosition({2, 0, 0});
  picture = takePicture(boxAt(60));
  EXPECT_FALSE(picture.stats.repeated);
  EXPECT_THAT(at(picture.image, {}), LooksLike(kBlack));
  EXPECT_THAT(at(picture.image, {2, 0, 0}), LooksLike(kRed));

  clock::setTimeScale(1);
  // Once time runs again, the second of two equal pictures is drawn too, as there is neither a
  // cover nor a redraw interval here to spare it.
  takePicture(boxAt(60));
  EXPECT_FALSE(takePicture(boxAt(60)).stats.repeated);
}

TEST_F(Drawing, AStageOverAStillSceneIsDrawnAgainWhenItWouldLookOtherwise) {
  const CardStage stage = addCardStage();
  Camera& stageCamera = stage.camera;
  Object& onStage = stage.card;
  const auto paint = [&](Canvas& canvas) {
    canvas.box({0, 0, 20, 20}, {.fill = kGreen});
    canvas.view({0, 0, 100, 100}, stageCamera);
  };
  clock::setTimeScale(0);
  EXPECT_THAT(takePicture(paint).image.pixel(50, 50), LooksLike(kBlue));

  onStage.setPosition({1, 0, 2});
  const test::Picture picture = takePicture(paint);
  EXPECT_FALSE(picture.stats.repeated);
  // One unit is 25 pixels in this view, so the card now covers 62.5 to 87.5. Its old place must be
  // cleared as well as the new one painted, and the box under the view has to come back too.
  EXPECT_THAT(picture.image.pixel(50, 50), testing::Not(LooksLike(kBlue)));
  EXPECT_THAT(picture.image.pixel(75, 50), LooksLike(kBlue));
  EXPECT_THAT(picture.image.pixel(10, 10), LooksLike(kGreen));

  const test::Picture again = takePicture(paint);
  EXPECT_TRUE(again.stats.repeated);
  EXPECT_THAT(again.image.pixel(75, 50), LooksLike(kBlue));
}

// A figure that idles on a stage moves by a fraction of a pixel in a tick, which does not show until it adds up.
TEST_F(Drawing, AFigureOnAStageIsDrawnAgainOnceItHasMovedByHalfAPixel) {
  Object& stage = scene::createObject("stage");
  stage.add<Stage>();
  Camera& stageCamera = stage.addChild().add<Camera>();
  stageCamera.object().setPosition({0, 0, -5});
  stageCamera.fieldOfView = 90;
  Object& figure = stage.addChild("figure");
  Rig& rig = figure.add<Rig>(std::make_shared<Skeleton>(Skeleton{{{"root"}, {"arm", 0, {0, 0, 0}}}}));
  figure.add<SkinnedMeshRenderer>(rig, makeMesh([] { return card({0, 0, 0}, 0, 1); }), std::vector{flat(kBlue)});
  const auto paint = [&](Canvas& canvas) { canvas.view({0, 0, 200, 200}, stageCamera); };
  clock::setTimeScale(0);
  // The first pictures make the targets that they need, and a new texture may change what a stage shows.
  takePicture(paint);
  takePicture(paint);

  // At 20 pixels a unit, a turn of the card about its middle moves its corners by 0.25 px a degree.
  struct Step {
    float degrees;
    bool drawn;
  };
  float turned = 0;
  // The turn is measured from the last picture that was drawn, not from the last one asked for:
  // 0.8 degrees are 0.2 px, 1.6 are 0.4 and 2.4 are 0.6, which passes half a pixel. From there 0.5
  // more is just 0.12 px.
  for (const auto& [degrees, drawn] : {Step{0.8F, false}, Step{0.8F, false}, Step{0.8F, true}, Step{0.5F, false}}) {
    turned += degrees;
    rig.bone("arm").setRotation(angleAxis(turned, kForward));
    EXPECT_EQ(takePicture(paint).stats.repeated, !drawn) << turned;
  }
}

// A screen that covers the display, such as the store over the main menu, hides the stages of the screens under it.
TEST_F(Drawing, WhatAnOpaqueFillOfTheDisplayHidesIsNeitherDrawnNorTakenForAChange) {
  const CardStage stage = addCardStage();
  Camera& stageCamera = stage.camera;
  Object& onStage = stage.card;
  float boxX = 10;
  const auto paint = [&](Canvas& canvas) {
    canvas.box({boxX, 10, 20, 20}, {.fill = kRed});
    canvas.view({0, 0, 100, 100}, stageCamera);
    canvas.box({0, 0, 300, 200}, {.fill = kGreen});
    canvas.box({40, 40, 20, 20}, {.fill = kBlue});
  };
  takePicture(paint);
  takePicture(paint);

  for (const Vec3 place : {Vec3{1, 0, 2}, Vec3{-1, 0, 2}}) {
    // Both changes lie under the green fill, and the test leaves the clock running, so it is the
    // cover that allows the repeats.
    onStage.setPosition(place);
    boxX += 30;
    EXPECT_TRUE(takePicture(paint).stats.repeated) << place.x;
  }
  // The extra box lies above the fill and forces a new picture, in which the box and the stage
  // under the fill must still not show.
  const test::Picture picture = takePicture([&](Canvas& canvas) {
    paint(canvas);
    canvas.box({100, 100, 20, 20}, {.fill = kRed});
  });
  EXPECT_FALSE(picture.stats.repeated);
  EXPECT_THAT(picture.image.pixel(20, 20), LooksLike(kGreen));
  EXPECT_THAT(picture.image.pixel(50, 50), LooksLike(kBlue));
  EXPECT_THAT(picture.image.pixel(110, 110), LooksLike(kRed));
}

// A match's camera eases towards its place on every frame, paused or not, by less and less.
TEST_F(Drawing, WhileTimeStandsStillACameraMoveThatDoesNotShowDrawsNothing) {
  addCard({}, flat(kRed));
  clock::setTimeScale(0);
  takePicture();
  EXPECT_TRUE(takePicture().stats.repeated);

  struct Step {
    Vec3 place;
    bool drawn;
  };
  // At 20 pixels a unit, 0.01 units are 0.2 px.
  for (const auto& [place, drawn] : {Step{{0.01F, 0, -5}, false}, Step{{0.02F, 0, -5}, false},
                                     Step{{0.03F, 0, -5}, true}, Step{{0.035F, 0, -5}, false}}) {
    // Compared with the camera of the last drawn picture: 0.03 adds up to 0.6 px and is drawn,
    // after which 0.035 is just 0.1 px away.
    camera_.object().setPosition(place);
    EXPECT_EQ(takePicture().stats.repeated, !drawn) << place.x;
  }
}

TEST_F(Drawing, ASlowViewKeepsItsPictureForAWhileAndTheWidgetsOverItStillChange) {
  // The scene's picture is kept for three ticks. One tick on, the whole picture is repeated; two
  // ticks on, the box has moved, so the widgets are painted anew over the kept scene; three ticks
  // on, the card's move shows at last.
  camera_.redrawSeconds = 3 * clock::kTickSeconds;
  Object& card = addCard({}, flat(kRed));
  const auto boxAt = [](float x) { return [x](Canvas& canvas) { canvas.box({x, 10, 20, 20}, {.fill = kGreen}); }; };
  takePicture(boxAt(10));

  card.setPosition({2, 0, 0});
  test::tick();
  test::Picture picture = takePicture(boxAt(10));
  EXPECT_TRUE(picture.stats.repeated);
  EXPECT_THAT(at(picture.image, {}), LooksLike(kRed));
  test::tick();
  picture = takePicture(boxAt(60));
  EXPECT_FALSE(picture.stats.repeated);
  EXPECT_THAT(at(picture.image, {}), LooksLike(kRed));
  EXPECT_THAT(picture.image.pixel(20, 20), LooksLike(kBlack));
  EXPECT_THAT(picture.image.pixel(70, 20), LooksLike(kGreen));

  test::tick();
  picture = takePicture(boxAt(60));
  EXPECT_THAT(at(picture.image, {}), LooksLike(kBlack));
  EXPECT_THAT(at(picture.image, {2, 0, 0}), LooksLike(kRed));
  EXPECT_THAT(picture.image.pixel(70, 20), LooksLike(kGreen));
}

TEST_F(Drawing, UnderAnOpaqueCoverOfTheWholeDisplayTheSceneIsNotDrawn) {
  addCard({}, flat(kRed));
  const auto cover = [](Rect rect, Color color) { return [=](Canvas& canvas) { canvas.box(rect, {.fill = color}); }; };
  const Rect whole{0, 0, 300, 200};
  struct Case {
    Rect rect;
    Color color;
    bool drawsScene;
  };
  for (const auto& [rect, color, drawsScene] :
       {Case{whole, kBlue, false}, Case{whole, kBlue.withAlpha(0.99F), true}, Case{whole.inset(1), kBlue, true}}) {
    const test::Picture picture = takePicture(cover(rect, color));
    // A cover alone stays within 2 triangles, so more of them mean that the card was drawn. Alpha
    // 0.99 lets a little through, 0.01 of red, and the inset box leaves a rim of one pixel
    // uncovered.
    EXPECT_EQ(picture.stats.triangles > 2, drawsScene);
    EXPECT_THAT(at(picture.image, {}), LooksLike(drawsScene && color.a < 1 ? Color{0.01F, 0, 0.99F, 1} : kBlue));
  }
}

TEST_F(Drawing, AnUnknownShaderIsReportedOnceAndDrawsNothing) {
  addCard({}, makeMaterial({.shader = "no such shader"}));
  test::expectMissingAssets(1);
  takePicture();
  EXPECT_EQ(at(takePicture().image, {}), kBlack);
}

TEST_F(Drawing, ParticlesFlyAndDieWhetherOrNotTheyWereDrawn) {
  scene::createObject("sparks").add<ParticleSystem>(ParticleOptions{.material = flat(kWhite, Blend::Alpha),
                                                                    .colors = {kRed},
                                                                    .burst = 5,
                                                                    .direction = kRight,
                                                                    .speed = {3, 3},
                                                                    .lifeSeconds = {2, 2},
                                                                    .size = {1, 1},
                                                                    .gravity = {0, -4, 0}});
  test::wait(1);
  clock::setTimeScale(0);
  test::wait(1);
  // After one second at speed 3 the sparks are at x = 3, and gravity has taken them down by 4 / 2
  // = 2. The further second at time scale 0 must neither move nor age them.
  const auto [image, stats] = takePicture();
  EXPECT_EQ(stats.drawCalls, 1);
  EXPECT_EQ(stats.triangles, 10);
  EXPECT_EQ(at(image, {3, -2, 0}), kRed);

  clock::setTimeScale(1);
  test::wait(1.1F);
  EXPECT_EQ(takePicture().stats.triangles, 0);
}

TEST_F(Drawing, ATrailFadesBehindItsObjectAndIsClearedWhenDisabled) {
  Trail& trail = scene::createObject("ball").add<Trail>(flat(kWhite, Blend::Alpha), 1, 0.5F);
  for (int i = -40; i <= 0; ++i) {
    trail.object().setPosition({static_cast<float>(i) / 10, 0, 0});
    test::tick();
  }
  const Image image = takePicture().image;
  EXPECT_GT(at(image, {-0.2F, 0, 0}).r, 0.85F);
  // The object moved 0.1 a tick, so x = -1.5 was passed 15 ticks ago and has faded by half. At
  // -0.2 the trail is 2 ticks old and nearly white; at -3.2, after 32, it is gone.
  EXPECT_NEAR(at(image, {-1.5F, 0, 0}).r, 0.5F, 0.05F);
  EXPECT_EQ(at(image, {-3.2F, 0, 0}), kBlack);

  trail.setEnabled(false);
  trail.setEnabled(true);
  EXPECT_EQ(takePicture().stats.triangles, 0);
}

TEST_F(Drawing, TextInSpaceReadsRightlyAndChanges) {
  Text3D& text = scene::createObject("text").add<Text3D>("", 6);
  EXPECT_EQ(takePicture().stats.triangles, 0);
  text.setText("L");
  const Image image = takePicture().image;
  // An L shows up mirroring and turning: it has ink at the upper left and lower right but none at
  // the upper right. The inset of 4 pixels steps off the smoothed edges into the strokes.
  const Rect ink = inkOf(image).inset(4);
  EXPECT_EQ(image.pixel(ink.x, ink.y), kWhite);
  EXPECT_EQ(image.pixel(ink.right(), ink.bottom()), kWhite);
  EXPECT_EQ(image.pixel(ink.right(), ink.y), kBlack);
}

TEST_F(Drawing, BoxesHaveCornersBordersGradientsAndShadows) {
  const Image image = takePicture([](Canvas& canvas) {
                        canvas.box({0, 0, 300, 200}, {.fill = kWhite});
                        canvas.box({20.3F, 10, 250, 160}, {.fill = kRed.withAlpha(0.5F),
                                                           .fillEnd = kBlue.withAlpha(0.5F),
                                                           .radius = 20,
                                                           .border = kGreen,
                                                           .borderWidth = 2,
                                                           .shadow = kBlack,
                                                           .shadowBlur = 4,
                                                           .shadowOffset = {0, 12}});
                      }).image;

  EXPECT_EQ(image.pixel(22, 12), kWhite);
  EXPECT_EQ(image.pixel(100, 9), kWhite);
  EXPECT_EQ(image.pixel(100, 10), kGreen);
  EXPECT_EQ(image.pixel(20, 80), kGreen);
  EXPECT_EQ(image.pixel(100, 172), kBlack);
  // Shifted down by 12, the shadow ends at 170 + 12 = 182. The blur is centred on that edge, so
  // the row just past it is a little over half white.
  EXPECT_NEAR(image.pixel(100, 182).r, 0.6F, 0.05F);
  // Edges and middle are painted apart: there must be no seam, and no shadow showing through.
  for (int y = 12; y < 168; ++y) {
    const Color fill = mix(kRed, kBlue, static_cast<float>(y - 10) / 160);
    ASSERT_THAT(image.pixel(100, y), LooksLike(mix(kWhite, fill, 0.5F))) << y;
  }
}

TEST_F(Drawing, ACanvasClipsPlacesAndTints) {
  const auto inkAfter = [](const std::function<void(Canvas&)>& prepare) {
    return inkOf(takePicture([&](Canvas& canvas) {
                   prepare(canvas);
                   canvas.box({10, 20, 60, 30}, {.fill = kRed});
                 }).image);
  };
  EXPECT_EQ(inkAfter([](Canvas& canvas) { canvas.setClip({30, 0, 200, 35}); }), (Rect{30, 20, 40, 15}));
  EXPECT_TRUE(inkAfter([](Canvas& canvas) { canvas.setClip({30, 30, -5, -5}); }).empty());
  EXPECT_EQ(inkAfter([](Canvas& canvas) { canvas.setPlacement({{5, 7}, {2, 2}}, 2); }), (Rect{25, 47, 120, 60}));
  // A positive turn goes clockwise on the canvas: (x, y) becomes (100 - y, x), so the rows 20 to
  // 50 turn into the columns 50 to 80.
  EXPECT_EQ(inkAfter([](Canvas& canvas) { canvas.setPlacement({{100, 0}, {1, 1}, 90}, 1); }), (Rect{50, 10, 30, 60}));
  EXPECT_TRUE(inkAfter([](Canvas& canvas) { canvas.setTint(kGreen); }).empty());
}

TEST_F(Drawing, SpritesShowTheFilledShare) {
  const auto inkWith = [](Fill fill) {
    return inkOf(takePicture([&](Canvas& canvas) { canvas.sprite({0, 0, 100, 100}, "plus", kWhite, fill); }).image);
  };
  const Rect whole = inkWith({});
  EXPECT_EQ(inkWith({0.5F, Fill::Way::Rightwards}), whole.intersection({0, 0, 50, 100}));
  EXPECT_EQ(inkWith({0.5F, Fill::Way::Upwards}), whole.intersection({0, 50, 100, 50}));
  EXPECT_EQ(inkWith({0.25F, Fill::Way::Clockwise}), whole.intersection({50, 0, 50, 50}));
  EXPECT_EQ(inkWith({1, Fill::Way::Clockwise}), whole);
}

TEST_F(Drawing, AnExpectedSpriteShowsOnlyWhenItIsPaintedAndThenInFull) {
  const auto expect = [](Canvas& canvas) { canvas.expectSprite({210, 210}, "plus"); };
  const auto paint = [](Canvas& canvas) { canvas.sprite({0, 0, 210, 210}, "plus"); };
  const Image blank = takePicture([](Canvas&) {}).image;
  EXPECT_EQ(takePicture(expect).image.rgba, blank.rgba);
  const Image painted = takePicture(paint).image;
  EXPECT_NE(painted.rgba, blank.rgba);
  // Announcing the sprite must not leave a half-made picture behind: the painting after it has to
  // match the first one byte for byte.
  takePicture(expect);
  EXPECT_EQ(takePicture(paint).image.rgba, painted.rgba);
}

TEST_F(Drawing, ANineSliceKeepsItsEdges) {
  const Vec2 size = sprites::naturalSize("plus");
  const Rect natural = inkOf(takePicture([&](Canvas& canvas) { canvas.sprite({0, 0, size.x, size.y}, "plus"); }).image);
  const Rect stretched = inkOf(takePicture([&](Canvas& canvas) {
                                 canvas.nineSlice({0, 0, 280, 190}, "plus", size.x / 3);
                               }).image);
  EXPECT_EQ(stretched.origin(), natural.origin());
  EXPECT_EQ(stretched.size(), natural.size() + Vec2(280, 190) - size);
}

TEST_F(Drawing, ManyWidgetsTakeFewCallsAndKeepTheirOrder) {
  const auto [image, stats] = takePicture([](Canvas& canvas) {
    for (float y = 0; y < 200; y += 25) {
      for (float x = 0; x < 300; x += 60) {
        canvas.box({x + 2, y + 2, 56, 21}, {.fill = kBlue, .radius = 4});
        canvas.sprite({x + 4, y + 4, 16, 16}, "plus");
        canvas.text({x + 22, y + 4}, "Play", Font::Body, 14, kWhite);
      }
    }
    // Comes last and must cover the first sprite, though boxes like it were painted before that.
    // The 40 widgets and this box make 121 pieces, for which 3 calls have to do.
    canvas.box({0, 0, 30, 25}, {.fill = kRed, .radius = 4});
  });
  EXPECT_EQ(stats.drawCalls, 3);
  EXPECT_EQ(image.pixel(12, 12), kRed);
  EXPECT_EQ(image.pixel(72, 12), kWhite);
}

TEST_F(Drawing, TextIsAsWideAsMeasuredAndSharpAtEveryScale) {
  for (const float scale : {0.8F, 1.0F, 1.5F, 3.0F}) {
    const Image image = takePicture([scale](Canvas& canvas) {
                          canvas.setPlacement({{10.4F, 10.4F}, Vec2(scale)}, scale);
                          canvas.text({0, 0}, "TAVET", Font::BodyBold, 24, kWhite);
                        }).image;
    const Rect ink = inkOf(image);
    EXPECT_NEAR(ink.width, fonts::textWidth("TAVET", Font::BodyBold, 24) * scale, 2 * scale) << scale;
    EXPECT_NEAR(ink.bottom(), 10.4F + fonts::ascent(Font::BodyBold, 24) * scale, 0.5F) << scale;
    EXPECT_EQ(image.pixel(ink.x + 3, ink.y), kWhite) << "the top of the T is blurred at " << scale;
  }
}

TEST_F(Drawing, DeviceMemoryStaysBounded) {
  // This first picture lets the renderer make what it keeps for good, so that the counts taken
  // after it can serve as a baseline.
  takePicture();
  const int textures = countLive(glIsTexture);
  const int buffers = countLive(glIsBuffer);
  Object& object = addCard({}, makeMaterial({.texture = plainTexture(kRed)}));
  takePicture();
  EXPECT_EQ(countLive(glIsTexture), textures + 1);
  object.destroy();
  test::tick();
  EXPECT_EQ(countLive(glIsTexture), textures);
  EXPECT_EQ(countLive(glIsBuffer), buffers);

  // Forty sizes of one sprite in a row may add fewer than 24 textures, so they cannot each keep a
  // texture of their own, while the small red one must stay intact throughout.
  for (float side = 500; side < 540; ++side) {
    const auto paint = [side](Canvas& canvas) {
      canvas.sprite({0, 0, 20, 20}, "plus", kRed);
      canvas.sprite({150 - side / 2, 100 - side / 2, side, side}, "plus", kGreen);
    };
    const Image image = takePicture(paint).image;
    ASSERT_EQ(image.pixel(10, 10), kRed) << side;
    ASSERT_EQ(image.pixel(150, 100), kGreen) << side;
    ASSERT_LT(countLive(glIsTexture), textures + 24) << side;
  }
}

struct TestPanel : Component {
  void onOverlay() override {
    overlay::drawTexture({200, 0, 50, 50}, texture);
    if (overlay::button({0, 0, 100, 50}, "Go")) ++taps;
  }

  TextureRef texture = plainTexture(kRed);
  int taps = 0;
};

TEST_F(Drawing, TheOverlayShowsForOneTickAndTakesOnlyWholeTaps) {
  TestPanel& panel = scene::createObject("panel").add<TestPanel>();
  // The tick between down and move lets the overlay see the finger where it went down. A tap
  // counts when both ends lie in the button, which reaches from 0 to 100 across.
  const auto drag = [](Vec2 from, Vec2 to) {
    input::feed::fingerDown(0, from);
    test::tick();
    input::feed::fingerMove(0, to);
    input::feed::fingerUp(0);
    test::tick(3);
  };
  drag({50, 25}, {55, 25});
  EXPECT_EQ(panel.taps, 1);
  drag({50, 25}, {150, 25});
  drag({150, 25}, {50, 25});
  EXPECT_EQ(panel.taps, 1);

  EXPECT_EQ(takePicture().image.pixel(225, 25), kRed);
  panel.setEnabled(false);
  test::tick();
  EXPECT_TRUE(inkOf(takePicture().image).empty());
}

TEST(Fonts, KernFallBackAndSurviveBadBytes) {
  const auto width = [](std::string_view text) { return fonts::textWidth(text, Font::Title, 100); };
  EXPECT_LT(width("AV"), width("A") + width("V") - 1);
  EXPECT_FLOAT_EQ(width("11:11"), width("90:47"));
  EXPECT_NEAR(width("足球"), 200, 1);
  EXPECT_TRUE(fonts::hasGlyphs("Größe Йога 足球 サッカー", Font::Body));
  for (const char* lacking : {"\U0001F3C6", "\xFF", "cut \xE8\xB6"})
    EXPECT_FALSE(fonts::hasGlyphs(lacking, Font::Body));
}

/// A painting that takes a while, and says on which thread it ran.
Painting slowRedPainting(std::atomic<std::thread::id>* painter = nullptr) {
  return [painter] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (painter) *painter = std::this_thread::get_id();
    return Image(2, 2, kRed);
  };
}

TEST(Textures, APicturePaintedAheadIsTheSameAndGivesWayToAReplacement) {
  std::atomic<std::thread::id> painter;
  const auto prepare = [&painter] { return slowRedPainting(&painter); };
  // With no renderer nothing is ever shown, so nothing is painted ahead.
  Texture unseen(prepare);
  unseen.paintAhead();
  textures::startPaintingAhead();
  EXPECT_EQ(unseen.image().pixel(1, 1), kRed);
  EXPECT_EQ(painter.load(), std::this_thread::get_id());

  Texture ahead(prepare);
  ahead.paintAhead();
  workers::waitUntilIdle(5);
  EXPECT_EQ(ahead.image().pixel(1, 1), kRed);
  EXPECT_NE(painter.load(), std::this_thread::get_id());

  // Only a texture that was handed a painting of its own goes ahead: any other may read what the game is using.
  Texture inPlace([&painter] { return slowRedPainting(&painter)(); });
  inPlace.paintAhead();
  EXPECT_EQ(inPlace.image().pixel(1, 1), kRed);
  EXPECT_EQ(painter.load(), std::this_thread::get_id());

  Texture replaced(prepare);
  replaced.paintAhead();
  // The slow painting may still be running at this point, and its late red must not overwrite the
  // blue.
  replaced.replace(Image(2, 2, kBlue));
  EXPECT_EQ(replaced.image().pixel(1, 1), kBlue);

  textures::stopPaintingAhead();
  Texture later(prepare);
  later.paintAhead();
  EXPECT_EQ(later.image().pixel(1, 1), kRed);
  EXPECT_EQ(painter.load(), std::this_thread::get_id());
}

// Painted ahead or in place, a texture passes on what its painting threw, and the next picture does not wait for it.
TEST(Textures, APaintingThatThrowsIsPassedOnWhereverItRan) {
  textures::startPaintingAhead();
  for (const bool ahead : {false, true}) {
    // The return type is spelled out because a body that does nothing but throw would be deduced
    // as void.
    Texture broken([] { return Painting([]() -> Image { throw std::runtime_error("no paint"); }); });
    if (ahead) broken.paintAhead();
    EXPECT_THROW(broken.image(), std::runtime_error) << ahead;
    // The exception is passed on once; after that the texture counts as painted, with an empty
    // image.
    EXPECT_TRUE(broken.image().rgba.empty()) << ahead;
  }
}

// A machine that has no thread to spare still shows every picture.
TEST(Textures, APaintingAheadIsPaintedInPlaceWhenNoThreadCanStart) {
  workers::refuseNewThreads();
  textures::startPaintingAhead();
  std::atomic<std::thread::id> painter;
  Texture texture([&painter] { return slowRedPainting(&painter); });
  texture.paintAhead();
  // Read before image() is called, so the painting must have run inside paintAhead() itself.
  EXPECT_EQ(painter.load(), std::this_thread::get_id());
  EXPECT_EQ(texture.image().pixel(1, 1), kRed);
}

// Kits and pitches are painted for the teams and grounds that each match brings.
TEST(Textures, ASceneChangeLetsGoOfThePicturesThatNothingHoldsAndTheyArePaintedAgain) {
  int paintings = 0;
  const auto painter = [&paintings](Color color) {
    return [&paintings, color] {
      ++paintings;
      return Image(4, 4, color);
    };
  };
  textures::define("Test/Kit", painter(kRed));
  textures::define("Test/Worn", painter(kGreen));
  textures::define("Test/Video", painter(kBlack));
  const TextureRef worn = textures::get("Test/Worn");
  worn->image();
  // The reference is dropped at the end of the line, so nothing in the test holds this picture
  // across the scene change, unlike the green one kept in worn.
  textures::get("Test/Kit")->image();
  textures::get("Test/Video")->replace(Image(2, 2, kBlue));
  ASSERT_EQ(paintings, 2);

  scene::registerScene("Next", [] {});
  test::loadScene("Next");
  EXPECT_EQ(paintings, 2);
  EXPECT_EQ(worn->image().pixel(0, 0), kGreen);
  EXPECT_EQ(textures::get("Test/Video")->image().pixel(0, 0), kBlue)
      << "a picture that was replaced has no painter to paint it again";
  // Read before Test/Kit is fetched again, as that is what brings the third painting.
  EXPECT_EQ(paintings, 2);
  EXPECT_EQ(textures::get("Test/Kit")->image().pixel(0, 0), kRed);
  EXPECT_EQ(paintings, 3);
}

TEST(Images, DecodeOnlyWholePicturesOfAnAllowedSize) {
  const Image drawn =
      Image::fromSvg(R"(<svg viewBox="0 0 2 2"><rect width="1" height="2" fill="#F00"/></svg>)", 40, 10);
  const std::string path = paths::dataFolder() + "/picture.png";
  ASSERT_TRUE(drawn.savePng(path));
  std::ifstream file(path, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(file), {});

  const std::optional<Image> decoded = Image::decode(bytes);
  ASSERT_TRUE(decoded);
  // The 2 x 2 view box is stretched to 40 x 10 without keeping its shape, so the red half fills
  // columns 0 to 19 and column 20 is clear.
  EXPECT_EQ(decoded->pixel(19, 9), kRed);
  EXPECT_EQ(decoded->pixel(20, 0).a, 0);
  EXPECT_FALSE(Image::decode(bytes, 39));
  // The first 50 bytes hold the PNG signature and header, 33 bytes, but not the whole picture; 10
  // bytes end within the header. Then come the start of a JPEG and nothing at all.
  for (const std::string& bad :
       {bytes.substr(0, 50), bytes.substr(0, 10), std::string("\xFF\xD8\xFF"), std::string()}) {
    EXPECT_FALSE(Image::decode(bad));
  }
}

}  // namespace
}  // namespace dunmarra
