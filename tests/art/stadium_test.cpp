/*
 * Builds the stadium, its backdrop and the ball and checks them by geometry, budgets and pictures.
 * Sight lines are segments tried against the triangles of the running renderers; drawing is judged
 * from counted pixels and from the statistics that come with a picture. What is shown depends on
 * where the camera stands and catches up as the clock ticks, so a test that moves the camera ticks
 * before it looks.
 */
#include "art/stadium/stadium.h"

#include <set>

#include <gtest/gtest.h>

#include "art/stadium/pitch.h"
#include "art/stadium/props.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"
#include "support/harness.h"
#include "support/pictures.h"

namespace dunmarra {
namespace {

using namespace pitch;

Object& addCamera() {
  Object& camera = scene::createObject("Camera");
  camera.add<Camera>();
  return camera;
}

// The normal keeps its length, which scales both distances alike and cancels in the mix: distances
// of 3 and -1 put the hit 3/4 of the way along. A segment that ends on the plane or runs within it
// has a product of 0 and does not count as crossing.
bool crosses(Vec3 from, Vec3 to, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 normal = glm::cross(b - a, c - a);
  const float before = glm::dot(from - a, normal);
  const float after = glm::dot(to - a, normal);
  if (before * after >= 0) return false;
  const Vec3 hit = glm::mix(from, to, before / (before - after));
  // Zero counts as inside, so a segment through the edge that two triangles share is not lost
  // between them.
  const auto inside = [&](Vec3 p, Vec3 q) { return glm::dot(glm::cross(q - p, hit - p), normal) >= 0; };
  return inside(a, b) && inside(b, c) && inside(c, a);
}

/// The stadium's meshes are modelled in place, so their own coordinates are the world's.
bool blocked(Vec3 from, Vec3 to) {
  for (const MeshRenderer* renderer : MeshRenderer::all()) {
    const Blend blend = renderer->materials[0]->blend;
    // Parts switched off for the present camera do not block, nor do blended ones that the ball
    // shows through.
    if (!renderer->running() || blend == Blend::Alpha || blend == Blend::Additive) continue;
    const MeshData& mesh = renderer->mesh->data();
    const auto corner = [&mesh](size_t i) { return mesh.vertices[mesh.indices[i]].position; };
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      if (crosses(from, to, corner(i), corner(i + 1), corner(i + 2))) return true;
    }
  }
  return false;
}

TEST(Stadium, NothingStandsBetweenACameraAndTheBall) {
  art::buildStadium();
  Object& camera = addCamera();
  const auto expectClearView = [&camera](Vec3 ball, Vec3 offset) {
    camera.setPosition(ball + offset);
    test::tick();
    EXPECT_FALSE(blocked(camera.position(), ball))
        << "ball at " << ball.x << ", " << ball.z << "; offset " << offset.x << ", " << offset.y << ", " << offset.z;
  };
  for (const float z : {1 - kHalfLength, -7.0F, 0.3F, kHalfLength - 1}) {
    for (const Vec3 offset : {Vec3{28, 14, 0}, {25, 10, 0}, {9, 6, 0}, {25, 6, 0}, {35, 14, 0}, {18, 3.12F, 0}}) {
      for (const float x : {kHalfWidth - 8, kHalfWidth}) expectClearView({x, 0.4F, z}, offset);
    }
    expectClearView({-kHalfWidth, 2, z}, {-10, 1, 0});
  }
  expectClearView({5, 1, kHalfLength}, {0, 6, 15});

  // With the camera back over the middle, rays at heights 5 and 15 must hit something again.
  // Without this, a stadium that had no stands, or hid them for good, would pass the checks above.
  camera.setPosition({0, 5, 0});
  test::tick();
  EXPECT_TRUE(blocked({0, 5, 0}, {100, 5, 0}) && blocked({0, 15, 0}, {100, 15, 0})) << "the stand did not come back";
}

TEST(Stadium, StaysWithinItsShareOfAFrame) {
  art::buildStadium();
  size_t triangles = 0;
  // Renderers that are not running count too, so hiding a part does not bring the total down.
  for (const MeshRenderer* renderer : MeshRenderer::all()) triangles += renderer->mesh->data().indices.size() / 3;
  EXPECT_LE(triangles, 18000U);
  EXPECT_LE(MeshRenderer::all().size(), 35U);
}

/// How many pixels of a band of rows `accept` is true for.
int countPixels(const Image& image, int top, int bottom, const std::function<bool(int x, int y)>& accept) {
  int count = 0;
  for (int i = top * image.width; i < bottom * image.width; ++i) count += accept(i % image.width, i / image.width);
  return count;
}

TEST(Stadium, ShowsGrassAWhiteBallAndACrowdThatMoves) {
  display::setSize(640, 360);
  test::loadScene("Gallery/Stadium/Normal");
  const Image before = test::takePicture().image;
  test::wait(0.3F);
  const Image after = test::takePicture().image;

  const auto green = [&](int x, int y) { return before.pixel(x, y).g > 1.4F * before.pixel(x, y).r; };
  // The ball is sought in the nine columns 316 to 324 around the middle; the high blue tells white
  // from grass.
  const auto ball = [&](int x, int y) { return std::abs(x - 320) < 5 && before.pixel(x, y).b > 0.8F; };
  const auto moved = [&](int x, int y) { return before.pixel(x, y) != after.pixel(x, y); };
  EXPECT_GT(countPixels(before, 100, 360, green), 640 * 230);
  EXPECT_GT(countPixels(before, 170, 184, ball), 12);
  EXPECT_GT(countPixels(before, 0, 30, moved), 640 * 10);
}

// A shader that does not compile is a missing asset, which fails the test.
TEST(Stadium, DrawsEveryPropWithinAFramesBudget) {
  display::setSize(320, 180);
  for (const char* view : {"Shot", "Props", "Snow", "Aerial"}) {
    test::loadScene(std::string("Gallery/Stadium/") + view);
    test::wait(1);
    const FrameStats stats = test::takePicture().stats;
    EXPECT_LE(stats.triangles, 50000) << view;
    EXPECT_LE(stats.drawCalls, 100) << view;
  }
}

// A kept picture of the menus' backdrop lags the swaying view by no more than three ticks of its fastest sway.
TEST(Stadium, TheBackdropIsDrawnAgainOftenerTheFasterItSways) {
  art::buildStadiumBackdrop();
  std::vector<Vec3> forwards;
  std::vector<float> redrawTicks;
  // Half a sway, from one turn to the other.
  for (int tick = 0; tick < 55 * clock::kTicksPerSecond; ++tick) {
    test::tick();
    forwards.push_back(Camera::main()->object().forward());
    redrawTicks.push_back(Camera::main()->redrawSeconds * clock::kTicksPerSecond);
  }
  const auto turn = [&forwards](size_t from, size_t ticks) {
    // The sine, which small angles do not lose in rounding as their cosine does.
    return glm::length(glm::cross(forwards[from], forwards[std::min(from + ticks, forwards.size() - 1)]));
  };
  float fastest = 0;
  for (size_t tick = 0; tick < forwards.size(); ++tick) fastest = std::max(fastest, turn(tick, 3));
  for (size_t tick = 0; tick < forwards.size(); ++tick) {
    // Seconds times ticks may land just below a whole number, and a plain cast would make 2 of
    // 2.9999.
    const auto ticks = static_cast<size_t>(std::lround(redrawTicks[tick]));
    // A view that is redrawn after 6 ticks may turn in those 6 no further than the fastest sway
    // does in 3; one percent is left for rounding.
    EXPECT_LE(turn(tick, ticks), fastest * 1.01F) << tick;
  }
  EXPECT_FLOAT_EQ(*std::ranges::min_element(redrawTicks), 3);
  EXPECT_FLOAT_EQ(*std::ranges::max_element(redrawTicks), 6);
}

TEST(Stadium, HasFourDifferentMowingPatterns) {
  std::set<std::vector<uint8_t>> pictures;
  for (const char* number : {"1", "2", "3", "4"}) {
    pictures.insert(textures::get(std::string("GroundTextures/ground") + number)->image().rgba);
  }
  EXPECT_EQ(pictures.size(), 4U);
}

TEST(Stadium, ADistantBallIsLargerAndStillRestsOnTheGrass) {
  Object& ball = scene::createObject("Ball");
  art::addBall(ball);
  ball.setPosition({0, kBallRadius, 0});
  // The ball is tilted so that a lift along its own axes, rather than straight up, would miss the
  // expected place.
  ball.setEulerAngles({70, 20, 130});
  addCamera().setPosition({28, 14, 0});
  test::tick(2);

  const Object& drawn = ball.getInTree<MeshRenderer>()->object();
  EXPECT_GT(drawn.scale().x, 1.5F);
  // Drawn at twice its size, the ball needs its centre at two radii to touch y = 0. The ball
  // object itself stays at one radius.
  EXPECT_LT(glm::distance(drawn.position(), Vec3(0, drawn.scale().x * kBallRadius, 0)), 1e-4F);
  EXPECT_EQ(ball.position(), Vec3(0, kBallRadius, 0));
}

}  // namespace
}  // namespace dunmarra
