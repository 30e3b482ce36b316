#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/listed.h"

namespace dunmarra {

/// Something whose triangles are made afresh for each picture, and so cost nothing while none is drawn.
class Effect : public Listed<Effect> {
 public:
  const Material& material() const { return *material_; }
  /// Adds its triangles, in the world, as they are seen by `eye`.
  virtual void addGeometry(MeshData& mesh, const Object& eye) = 0;

 protected:
  explicit Effect(MaterialRef material) : Listed(this), material_(std::move(material)) {}

  MaterialRef material_;
};

struct FloatRange {
  float low = 0;
  float high = 0;
};

struct ParticleOptions {
  MaterialRef material = makeMaterial({.shader = "unlit", .blend = Blend::Alpha});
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
class ParticleSystem : public Effect {
 public:
  explicit ParticleSystem(ParticleOptions options);

  void onEnable() override;
  void addGeometry(MeshData& mesh, const Object& eye) override;

 private:
  /// Where the object was when a particle was first drawn. All else follows from its number and its age.
  struct Birth {
    int64_t number = -1;
    Vec3 position{0};
    Quat rotation = kNoRotation;
  };

  double now() const;
  void addParticle(MeshData& mesh, const Quat& facing, Birth& birth, int64_t number, float age) const;

  ParticleOptions options_;
  double startSeconds_ = 0;
  uint64_t seed_ = 0;
  std::vector<Birth> births_;
};

/// A ribbon behind its object that narrows and fades with age. Disabling it clears it.
class Trail : public Effect {
 public:
  Trail(MaterialRef material, float width, float seconds);

  void onLateFrame() override;
  void onDisable() override { points_.clear(); }
  /// u runs from 0 at the object to 1 at the tail, and v across.
  void addGeometry(MeshData& mesh, const Object& eye) override;

 private:
  float width_;
  size_t ticks_;
  /// One for each tick, the newest first.
  std::vector<Vec3> points_;
};

/// A line of text in the object's x-y plane, centred on it, that reads rightly when looking along +z.
class Text3D : public Effect {
 public:
  /// `height` is the font's em height.
  Text3D(std::string text, float height, Color color = kWhite);

  const std::string& text() const { return text_; }
  void setText(std::string text);
  void addGeometry(MeshData& mesh, const Object& eye) override;

 private:
  std::string text_;
  float height_;
};

}  // namespace dunmarra
