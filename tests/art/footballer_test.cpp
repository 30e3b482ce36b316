/*
 * Tests the footballer's figure, clips and painted kits by measuring them, not by comparing stored
 * pictures. The fixture builds one player, puts a clip at a chosen second and reads bone positions
 * or skins the mesh on the CPU, so that contacts with ball and ground can be checked as distances.
 * Smoothness is tested on the clips' own poses, without the player. The kit tests compare colours
 * and pixels, and one of them paints on the worker pool while file reads are made to fail. The
 * last test feeds faulty lines to the reader of motion files.
 */
#include "art/footballer/footballer.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "art/footballer/clips.h"
#include "art/footballer/figure/atlas.h"
#include "art/footballer/motion/clip_file.h"
#include "art/footballer/paint/paint.h"
#include "art/stadium/pitch.h"
#include "platform/animation/animation.h"
#include "platform/base/workers.h"
#include "platform/render/flat/sprites.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "support/allocations.h"
#include "support/faults.h"
#include "support/harness.h"

namespace dunmarra::art {
namespace {

class FootballerTest : public testing::Test {
 protected:
  // `object` is declared last but is already initialised here, as members are set up before the
  // constructor's body runs.
  FootballerTest() { addFootballer(object, {.kit = ownKit()}); }

  // Expects a clip with a length above zero. The time is set last, so that the tick cannot move it
  // on, and as a fraction: 0.3 seconds into a clip of 1.2 gives 0.25.
  void pose(std::string_view clip, float seconds) {
    Animation& animation = *object.get<Animation>();
    animation.crossFade(clip, 0);
    // A second track would mix the previous clip into the pose, so a frame passes before anything
    // is measured.
    if (rig().mixer().tracks().size() > 1) test::tick();
    animation.setNormalizedTime(clip, seconds / animation.length(clip));
  }

  Rig& rig() { return *object.get<Rig>(); }
  Vec3 bone(std::string_view name) { return rig().bone(name).position(); }

  /// The least that `measure` gives for a vertex of the posed figure.
  template <class Measure>
  float least(Measure measure) {
    const std::vector<Mat4>& matrices = rig().skinMatrices();
    // Returned unchanged for a mesh without vertices. gapTo gives the same large number for
    // vertices of other parts, which keeps them from being the least.
    float result = 1e9F;
    for (const Vertex& vertex : object.get<SkinnedMeshRenderer>()->mesh->data().vertices) {
      // The fourth component of 1 lets the matrices move the point as well as turn it. The two
      // results are then mixed by the second bone's weight: at 0.25, three quarters come from the
      // first bone.
      const Vec4 at(vertex.position, 1);
      const Vec3 posed =
          glm::mix(matrices[vertex.bones[0]] * at, matrices[vertex.bones[1]] * at, vertex.secondBoneWeight);
      result = std::min(result, measure(posed, vertex.material));
    }
    return result;
  }

  // Distance from the ball's surface to the nearest vertex of the part. It is negative when that
  // vertex is inside the ball, so -0.02 means sunk in by 0.02.
  float gapTo(Vec3 ball, MaterialSlot part) {
    return least([&](Vec3 at, int material) { return material == part ? glm::distance(at, ball) : 1e9F; }) -
           pitch::kBallRadius;
  }

  float lengthOf(std::string_view clip) { return object.get<Animation>()->length(clip); }

  Object& object = scene::createObject("Player");
};

// The dot product of two unit quaternions is the cosine of half the angle between them, so the
// smallest one belongs to the largest turn: about 0.9976 gives 8 degrees. The absolute value is
// needed because q and -q are the same rotation. Starting at 1 keeps rounding from handing acos a
// value above its range.
float largestTurn(const Pose& a, const Pose& b) {
  float least = 1;
  for (size_t i = 0; i < kMaxJoints; ++i) least = std::min(least, std::abs(glm::dot(a.rotations[i], b.rotations[i])));
  return 2 * glm::degrees(std::acos(least));
}

TEST_F(FootballerTest, HasEveryClipAndBoneThatTheGameNames) {
  for (const char* clip : {"rest1", "rest2", "rest3", "rest4", "rest5", "rest6", "rest7", "rest8", "jump_backwards",
                           "pass", "shoot", "PowerShoot", "throw", "tackle", "celeb_1", "celeb_2", "celeb_3"}) {
    // An ASSERT, so that a clip without a length ends the test before find() is dereferenced.
    ASSERT_GT(lengthOf(clip), 0);
    EXPECT_FALSE(footballerClips()->find(clip)->loops) << "the game waits for the end of " << clip;
  }
  for (const char* clip :
       {"rest", "idle", "idle_1", "walking", "running", "sprint_running", "celeb_4", "dance_1", "dance_2", "dance_3"}) {
    ASSERT_GT(lengthOf(clip), 0);
    EXPECT_TRUE(footballerClips()->find(clip)->loops) << clip;
  }
  for (const char* name : {"Bip001 Head", "Bip001 R Hand", "Bip001 L Foot"}) EXPECT_TRUE(rig().bone(name));
}

TEST_F(FootballerTest, BootAndHandsAreOnTheBallAtTheirMoments) {
  // The moments are in seconds, except the goal kick's, which is a fraction of its clip and is
  // multiplied by the length.
  const std::tuple<const char*, float, Vec3> kicks[] = {
      {"pass", moves::kPassStrike, moves::kBallAtBoot},
      {"shoot", moves::kShootStrike, moves::kBallAtBoot},
      {"PowerShoot", moves::kPowerShootStrike, moves::kBallAtBoot},
      {"tackle", moves::kTackleStrike, moves::kBallAtBoot},
      {"keeper_shoot", moves::kGoalKickStrike * lengthOf("keeper_shoot"), moves::kBallAtGoalKick}};
  for (const auto& [clip, seconds, ball] : kicks) {
    // The boot must still be clear of the ball 0.15 seconds earlier; otherwise a foot that rests
    // on the ball all along would pass. At the strike the gap may lie between -0.07 and 0.03.
    pose(clip, seconds - 0.15F);
    EXPECT_GT(gapTo(ball, kShoeSlot), 0) << clip << " is early";
    pose(clip, seconds);
    EXPECT_NEAR(gapTo(ball, kShoeSlot), -0.02F, 0.05F) << clip;
  }

  for (const char* clip :
       {"throw", "keeper_catch_low", "keeper_catch_knee", "keeper_catch_chest", "keeper_catch_high"}) {
    // The ball is held until the release, so the whole stretch is sampled. Both hand bones have to
    // meet, and the right one serves as the ball's centre: the nearest hand vertex must be one
    // ball radius from it, within 0.03.
    for (float seconds = 0; seconds <= moves::kThrowRelease; seconds += 0.05F) {
      pose(clip, seconds);
      EXPECT_LT(glm::distance(bone("Bip001 R Hand"), bone("Bip001 L Hand")), 0.04F) << clip << " at " << seconds;
      EXPECT_NEAR(gapTo(bone("Bip001 R Hand"), kHandSlot), 0, 0.03F) << clip << " at " << seconds;
    }
  }

  pose("keeper_throw", moves::kKeeperThrowRelease * lengthOf("keeper_throw"));
  EXPECT_GT(bone("Bip001 R Hand").y, bone("Bip001 Head").y);
  EXPECT_GT(bone("Bip001 R Hand").z, bone("Bip001 Head").z);
}

TEST_F(FootballerTest, DivesStretchToTheirSideAndLandOnTime) {
  // The side is the sign of x: hands at -1.0 in a dive to the left become 1.0 when multiplied, so
  // one limit serves both sides.
  const std::tuple<const char*, float, float> dives[] = {{"keeper_right_up", 1, 1.6F},
                                                         {"keeper_left_up", -1, 1.6F},
                                                         {"keeper_right_down", 1, 0.3F},
                                                         {"keeper_left_down", -1, 0.3F}};
  for (const auto& [clip, side, height] : dives) {
    pose(clip, 0.3F * lengthOf(clip));
    const Vec3 hands = (bone("Bip001 R Fingers") + bone("Bip001 L Fingers")) / 2.0F;
    EXPECT_GT(hands.x * side, 0.9F) << clip;
    EXPECT_NEAR(hands.y, height, 0.25F) << clip;
    pose(clip, moves::kDiveLanding * lengthOf(clip));
    EXPECT_LT(bone("Bip001 Pelvis").y, 0.3F) << clip;
  }
}

TEST_F(FootballerTest, NoClipSinksIntoTheGround) {
  for (const Clip& clip : footballerClips()->all()) {
    // Samples the clip at 0/24 to 23/24 of its length.
    for (int step = 0; step < 24; ++step) {
      const float seconds = clip.seconds * static_cast<float>(step) / 24;
      pose(clip.name, seconds);
      // The grass hides a little.
      EXPECT_GT(least([](Vec3 at, int) { return at.y; }), -0.035F) << clip.name << " at " << seconds;
    }
  }
}

TEST_F(FootballerTest, NoJointJumpsWithinAClipOrWhereALoopCloses) {
  constexpr float kStep = 0.002F;
  for (const Clip& clip : footballerClips()->all()) {
    for (float seconds = 0; seconds + kStep < clip.seconds; seconds += kStep) {
      const float turn = largestTurn(clip.poseAt(seconds), clip.poseAt(seconds + kStep));
      // Eight degrees within 0.002 seconds would be 4000 degrees a second. The loop stops at the
      // first such jump, so a bad clip is reported once and not for hundreds of steps.
      if (turn < 8) continue;
      ADD_FAILURE() << clip.name << " jumps by " << turn << " degrees at " << seconds;
      break;
    }
    if (!clip.loops) continue;
    // A loop goes from its last pose straight to its first, so the two must agree. The root's
    // offset is compared separately, because largestTurn looks at rotations alone.
    EXPECT_LT(largestTurn(clip.poseAt(0), clip.poseAt(clip.seconds)), 0.5F) << clip.name;
    EXPECT_LT(glm::distance(clip.poseAt(0).rootOffset, clip.poseAt(clip.seconds).rootOffset), 0.001F) << clip.name;
  }
}

TEST_F(FootballerTest, APlantedFootKeepsPaceWithTheGround) {
  // The figure runs on the spot, so a planted foot must slide back as fast as the ground would
  // pass. Between the two samples that is always 0.4: at a pace of 2 they are at 0.075 and 0.275
  // seconds, and 0.2 seconds times 2 is 0.4.
  for (const auto& [clip, pace] : {std::pair("walking", moves::kWalkingPace), std::pair("running", moves::kRunningPace),
                                   std::pair("sprint_running", moves::kSprintingPace), std::pair("celeb_1", 1.0F)}) {
    pose(clip, 0.15F / pace);
    const Vec3 landed = bone("Bip001 R Toes");
    pose(clip, 0.55F / pace);
    EXPECT_LT(glm::distance(bone("Bip001 R Toes"), landed - kForward * 0.4F), 0.015F) << clip;
  }
}

TEST_F(FootballerTest, EveryLookIsWithinItsTriangleBudget) {
  for (int look = 0; look < kHaircutCount; ++look) {
    Object& figure = scene::createObject("Figure");
    addFootballer(figure, {.kit = ownKit(), .shirtNumber = 11, .look = look});
    const auto& renderer = *figure.get<SkinnedMeshRenderer>();
    // Three indices make a triangle, so 850 triangles allow 2550 indices.
    EXPECT_LE(renderer.mesh->data().indices.size() / 3, 850U) << look;
    EXPECT_LE(renderer.closeUpMesh->data().indices.size() / 3, 5300U) << look;
  }
}

TEST_F(FootballerTest, PlayingAndPosingAllocateNothing) {
  Object& keeper = scene::createObject("Keeper");
  addKeeper(keeper, KeeperColours::Own);
  // Lets both new figures run a frame before the count is taken, so that first-time allocations
  // are not charged to playing.
  test::tick();
  const int64_t before = test::allocationCount();
  for (const Clip& clip : footballerClips()->all()) {
    object.get<Animation>()->crossFade(clip.name);
    keeper.get<Animator>()->setBool("left_up", clip.loops);
    test::tick(2);
    rig().skinMatrices();
  }
  EXPECT_EQ(test::allocationCount(), before);
}

// The mean colour of a grid of 20 by 20 points on the shirt's front. Point 45, for example, is in
// column 5 and row 2, at 0.25 and 0.1 of the area.
Vec3 seenFromAfar(const TextureRef& shirt) {
  Vec3 sum{0};
  for (int i = 0; i < 400; ++i) {
    const Vec2 at = atlas::uv(atlas::kShirtFront, i % 20 / 20.0F, std::floor(static_cast<float>(i) / 20) / 20) *
                    float{atlas::kSize};
    const Color pixel = shirt->image().pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    sum += Vec3(pixel.r, pixel.g, pixel.b) / 400.0F;
  }
  return sum;
}

TEST(Kits, AnyTwoTeamsAndTheirKeepersCanBeToldApartFromAfar) {
  for (int own = 1; own <= kShirtCount; ++own) {
    for (int other = 1; other < own; ++other) {
      ownKit().shirt->texture = shirtTexture(own);
      opponentKit().shirt->texture = shirtTexture(other);
      // Called once both shirts are on, so that the keepers' kits are compared as dressed for this
      // pair.
      dressKeepers();
      const TextureRef worn[]{shirtTexture(own), shirtTexture(other), keeperKit(KeeperColours::Own).shirt->texture,
                              keeperKit(KeeperColours::Opponent).shirt->texture};
      for (int i = 1; i < 4; ++i) {
        for (int j = 0; j < i; ++j) {
          // Only the pair 1 and 0 has i below 2: the two teams, which may be as near as 0.2. The
          // five pairs with a keeper in them need 0.35.
          EXPECT_GT(glm::distance(seenFromAfar(worn[i]), seenFromAfar(worn[j])), i < 2 ? 0.2F : 0.35F)
              << worn[i]->path() << " and " << worn[j]->path();
        }
      }
    }
  }
}

TEST(Kits, EverySkinBootAndShopPictureIsPaintedInColoursOfItsOwn) {
  const std::pair<TextureRef (*)(int), int> series[] = {{skinTexture, kSkinCount},
                                                        {shoeTexture, kShoeCount},
                                                        {shirtPicture, kShirtCount},
                                                        {skinPicture, kSkinCount},
                                                        {shoePicture, kShoeCount}};
  for (const auto& [texture, count] : series) {
    // Starts at 2, as each picture is compared with the one numbered just before it.
    for (int number = 2; number <= count; ++number) {
      EXPECT_FALSE(texture(number)->image().rgba == texture(number - 1)->image().rgba) << texture(number)->path();
    }
  }
}

// A kit or a sprite is painted on the pool while the game's thread may be saving, so its painting is handed its
// drawings and reads no file: not even one that the disk now fails to give.
TEST(Kits, APaintingOnThePoolReadsNoFileOfItsOwn) {
  const std::pair<std::string, Painting (*)()> prepared[] = {
      {"shirt", [] { return paintShirt(3); }},
      {"keeper's shirt", [] { return paintKeeperShirt(2); }},
      {"national shirt", [] { return paintNationalShirt(1); }},
      {"skin", [] { return paintSkin(4); }},
      {"boots", [] { return paintShoe(2); }},
      {"hair", paintCurlyHair},
      {"shop picture", [] { return paintShirtPicture(5); }},
      {"sprite", [] { return sprites::painting("plus", 60, 60); }}};
  for (const auto& [name, prepare] : prepared) {
    const Image inPlace = prepare()();
    // Prepared while reads still work, since this is the step that may fetch drawings. Waiting for
    // result() before reads are restored ensures that the whole painting ran without them.
    const Painting painting = prepare();
    test::failReads(std::numeric_limits<int>::max());
    const Image ahead = workers::Job<Image>(painting).result();
    test::failReads(0);
    EXPECT_TRUE(ahead.width == inPlace.width && ahead.rgba == inPlace.rgba) << name;
  }
}

// Numbers above the range and below it, zero and negatives included, all fall back to 1.
TEST(Kits, AStoredNumberOutOfRangeGivesTheFirst) {
  EXPECT_EQ(shirtTexture(13), textures::get("Textures/Leagues/Shirts/Shirt_1"));
  EXPECT_EQ(skinTexture(0), textures::get("Textures/Skins/Skin_1"));
  EXPECT_EQ(shoeTexture(-4), textures::get("Textures/Shoes/Shoe_1"));
}

TEST(ClipFile, AMistakeIsRefusedWithItsLine) {
  // Each of these follows a valid first line, so the error has to be tied to the second. "arm 1O"
  // ends in the letter O, not in a zero.
  for (const std::string line : {"clip b", "tail 1", "arm.X 1", "arm 1 2 3 4 5", "arm .5: 1 .2: 2", "arm 1O",
                                 "arm every .5 0: 1 .5: 2", "arm follows", "gait 0 1", "mirror b"}) {
    const test::LogCapture log;
    std::vector<Motion> motions;
    EXPECT_FALSE(readMotions("clip a 1\n" + line, motions)) << line;
    // One mistake must give exactly one message, with the offending text at its end.
    EXPECT_TRUE(log.lines.size() == 1 && log.lines[0].ends_with(line)) << line;
  }
}

}  // namespace
}  // namespace dunmarra::art
