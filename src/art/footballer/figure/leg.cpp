/*
 * Builds the right leg from the shorts down: a trouser leg with a closed hem, bare skin, a sock
 * and a boot. Skin and sock share limbVertex and overlap, so that no gap opens between them.
 * Shorts are laid out in the figure's own coordinates, while limb and boot are laid out about the
 * leg's joints and moved sideways by onLeg.
 */
#include "art/footballer/figure/atlas.h"
#include "art/footballer/figure/parts.h"

namespace dunmarra::art {
namespace {

// Heights above the ground, but for the heel and the toe, which are places from back to front.
constexpr float kWaist = 1.0F;
constexpr float kShortsHem = 0.645F;
constexpr float kKnee = 0.51F;
constexpr float kSockTop = 0.445F;
constexpr float kSockBottom = 0.07F;
constexpr float kHeel = -0.072F;
constexpr float kToe = 0.215F;

// Above the crotch the section reaches over the middle, where it is cut off and meets the other leg's.
const Curve kShorts{{
    {kShortsHem, {0.012F, 0.188F, -0.088F, 0.098F}},
    {0.73F, {0.004F, 0.193F, -0.1F, 0.106F}},
    {0.8F, {-0.01F, 0.192F, -0.114F, 0.107F}},
    {0.87F, {-0.07F, 0.184F, -0.127F, 0.105F}},
    {0.94F, {-0.14F, 0.171F, -0.12F, 0.103F}},
    {kWaist, {-0.155F, 0.155F, -0.1F, 0.098F}},
}};

// About the line through the leg's joints.
const Curve kLimb{{
    {kSockBottom, {-0.031F, 0.031F, -0.045F, 0.044F}},
    {0.13F, {-0.031F, 0.031F, -0.038F, 0.035F}},
    {0.19F, {-0.035F, 0.036F, -0.042F, 0.039F}},
    {0.27F, {-0.047F, 0.048F, -0.06F, 0.046F}},
    {0.345F, {-0.057F, 0.057F, -0.078F, 0.05F}},
    {0.405F, {-0.054F, 0.056F, -0.072F, 0.049F}},
    {0.46F, {-0.048F, 0.049F, -0.055F, 0.048F}},
    {kKnee, {-0.052F, 0.051F, -0.049F, 0.061F}},
    {0.555F, {-0.058F, 0.055F, -0.054F, 0.063F}},
    {0.61F, {-0.067F, 0.067F, -0.065F, 0.078F}},
    {0.7F, {-0.072F, 0.076F, -0.076F, 0.086F}},
}};

// From heel to toe: inner edge, outer edge, top and sole.
const Curve kBoot{{
    {kHeel, {-0.002F, 0.002F, 0.05F, 0.008F}},
    {-0.064F, {-0.023F, 0.023F, 0.1F, 0.004F}},
    {-0.04F, {-0.037F, 0.037F, 0.108F, 0}},
    {0.0F, {-0.04F, 0.04F, 0.098F, 0}},
    {0.045F, {-0.041F, 0.043F, 0.104F, 0}},
    {0.09F, {-0.046F, 0.049F, 0.076F, 0}},
    {0.135F, {-0.049F, 0.05F, 0.056F, 0}},
    {0.18F, {-0.043F, 0.035F, 0.047F, 0.003F}},
    {0.205F, {-0.029F, 0.015F, 0.038F, 0.008F}},
    {kToe, {-0.01F, -0.007F, 0.022F, 0.018F}},
}};

// Shifts sideways only, since heights and depths are already the figure's.
Vec3 onLeg(Vec3 point) {
  static const float x = jointPosition(kThigh).x;
  return point + kRight * x;
}

Vertex shortsVertex(float y, float degrees) {
  Vertex vertex{.position = sectionPoint(kShorts.at(y), y, degrees, 2.3F),
                .uv = atlas::uv(atlas::kShorts, (degrees + 90) / 360, (kWaist - y) / (kWaist - kShortsHem))};
  // Cuts the section off at the middle of the body. At the waist it would reach to -0.155, and
  // everything beyond 0 is flattened onto the plane where the legs meet.
  vertex.position.x = std::max(vertex.position.x, 0.0F);
  // The seat and the fly stay with the hips longer than the outside of the thigh does.
  const float lag = 0.06F * ramp(vertex.position.x, 0.07F, 0);
  // At a height of 0.85 the outside follows the thigh by about 0.74, but at the middle the lag
  // makes it 0.91 and the share about 0.32.
  bind(vertex, kPelvis, kThigh, ramp(y + lag, 0.99F, 0.78F));
  vertex.color = mix(kWhite, {0.72F, 0.72F, 0.78F}, ramp(y, 0.88F, 0.97F));
  return vertex;
}

// Blends over the knee between 0.58 and 0.44, and over the ankle between 0.16 and 0.08. At 0.25,
// where the pair of joints changes, both branches give the calf alone, so the surface stays whole.
Vertex limbVertex(float y, float degrees, float padding) {
  Vertex vertex{.position = onLeg(sectionPoint(kLimb.at(y) + Vec4(-padding, padding, -padding, padding), y, degrees))};
  if (y > 0.25F) {
    bind(vertex, kThigh, kCalf, ramp(y, kKnee + 0.07F, kKnee - 0.07F));
  } else {
    bind(vertex, kCalf, kFoot, ramp(y, 0.16F, 0.08F));
  }
  return vertex;
}

void addThighAndSock(Sculptor& sculptor) {
  const Stops around = evenly(-180, 180, sculptor.pick(14, 6));
  // Reaches 0.01 below the sock's top and 0.035 above the shorts' hem, so that bending bares no
  // edge.
  const Stops bare = sculptor.pick<Stops>({0.435F, 0.475F, kKnee, 0.55F, 0.605F, 0.68F}, {0.435F, 0.52F, 0.68F});
  sculptor.add(kSkinSlot, bare, around, [&](float y, float degrees) {
    Vertex vertex = limbVertex(y, degrees, 0);
    vertex.uv = atlas::uv(atlas::kBareSkin, 0.5F, 0.5F);
    vertex.color = shade(0.5F * ramp(y, 0.57F, 0.68F));
    return vertex;
  });

  const Stops covered = sculptor.pick<Stops>({kSockBottom, 0.13F, 0.2F, 0.275F, 0.345F, 0.4F, 0.438F, kSockTop},
                                             {kSockBottom, 0.17F, 0.35F, kSockTop});
  sculptor.add(kShirtSlot, covered, around, [&](float y, float degrees) {
    // A turned-over band: it swells between 0.35 and 0.4 and falls back to nothing from 0.438 to
    // the top. The extra 0.0005 keeps the sock outside the skin where they overlap.
    const float fold = 0.005F * ramp(y, 0.35F, 0.4F) * ramp(y, kSockTop, 0.438F);
    Vertex vertex = limbVertex(y, degrees, fold + 0.0005F);
    // Goes from 0.1 at the front to 0.9 at the back, with both sides of the leg sharing the same
    // half turn.
    vertex.uv = atlas::uv(atlas::kSock, 0.1F + std::abs(degrees) / 225, (kSockTop - y) / (kSockTop - kSockBottom));
    return vertex;
  });
}

/// Its texture runs from heel to toe, and from the laces down to the middle of the sole.
void addBoot(Sculptor& sculptor) {
  // These rows run along the foot rather than upwards.
  const Stops rows = sculptor.pick<Stops>({kHeel, -0.064F, -0.04F, 0, 0.045F, 0.09F, 0.135F, 0.18F, 0.205F, kToe},
                                          {kHeel, -0.05F, 0.045F, 0.17F, kToe});
  const Stops around = bothWays(sculptor.pick<Stops>({0, 28, 62, 100, 126, 142, 180}, {0, 70, 135, 180}));
  sculptor.add(kShoeSlot, rows, around, [&](float z, float degrees) {
    const Vec4 size = kBoot.at(z);
    // Rounded over the laces at 0 degrees, and nearly a box from 120 on, which gives a flat sole.
    const float squareness = 2.2F + 3 * ramp(std::abs(degrees), 70, 120);
    const Vec3 section = sectionPoint({size.x, size.y, size.w, size.z}, z, degrees, squareness);
    // The section's depth becomes height, with the sole as its least. Swapping two axes alone
    // would turn the surface inside out, so x is mirrored within its extents as well: at 0.045 the
    // inner -0.041 becomes the outer 0.043.
    Vertex vertex{.position = onLeg({-section.x + size.x + size.y, section.z, z}),
                  .uv = {(z - kHeel) / (kToe - kHeel), std::abs(degrees) / 180}};
    bind(vertex, kFoot, kToes, ramp(z, 0.09F, 0.16F));
    return vertex;
  });
}

}  // namespace

void sculptLeg(Sculptor& sculptor) {
  // The seam is at -90 degrees, on the inner side, where the two legs meet.
  const Stops around = evenly(-90, 270, sculptor.pick(16, 7));
  sculptor.add(
      kShortsSlot,
      sculptor.pick<Stops>({kShortsHem, 0.73F, 0.79F, 0.84F, 0.89F, 0.94F, kWaist}, {kShortsHem, 0.8F, 0.9F, kWaist}),
      around, shortsVertex);
  // The middle lies 0.03 above the hem, so that the dark underside is hollow.
  sculptor.addOpening(kShortsSlot, kShortsHem, around, shortsVertex, onLeg({0, kShortsHem + 0.03F, 0}));
  addThighAndSock(sculptor);
  addBoot(sculptor);
}

}  // namespace dunmarra::art
