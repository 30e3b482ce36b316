#pragma once

#include <string>
#include <vector>

#include "platform/render/material.h"
#include "platform/scene/listed.h"

namespace dunmarra {

struct FloatRange {
  float low = 0;
  float high = 0;
};

struct ParticleOptions {
  MaterialRef material;
  /// Each particle takes one at random.
  std::vector<Color> colors{kWhite};
  /// Given off at once when it is enabled, and then steadily.
  int burst = 0;
  float perSecond = 0;
  /// Half the size of the box, about the object, in which particles are born.
  Vec3 birthBox{0};
  /// In the object's own axes, scattered by up to `spreadDegrees`.
  Vec3 direction{0, 1, 0};
  float spreadDegrees = 0;
  FloatRange speed;
  FloatRange lifeSeconds{1, 1};
  FloatRange size{0.1F, 0.1F};
  FloatRange spinDegreesPerSecond;
  Vec3 gravity{0};
  float drag = 0;
  /// Turns them over as they fly, like paper.
  bool tumble = false;
  bool ignoreTimeScale = false;
};

/// Quads that face the camera and fade at the end of their life. One draw call; no cost while nothing is drawn.
class ParticleSystem : public Listed<ParticleSystem> {
 public:
  explicit ParticleSystem(ParticleOptions options);
};

/// A ribbon behind its object that narrows and fades with age. Disabling it clears it.
class Trail : public Listed<Trail> {
 public:
  Trail(MaterialRef material, float width, float seconds);
};

/// A line of text in the object's x-y plane, centred on it, that reads rightly when looking along +z.
class Text3D : public Listed<Text3D> {
 public:
  Text3D(std::string text, float height, Color color = kWhite);
  void setText(std::string text);
};

}  // namespace dunmarra
