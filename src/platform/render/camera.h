#pragma once

#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/scene/listed.h"

namespace dunmarra {

inline constexpr Color kDefaultBackground = rgb(0x0B1830);

/// Looks along its object's +z. The screen shows the newest running camera that is not on a stage.
class Camera : public Listed<Camera> {
 public:
  Camera() : Listed(this) {}

  /// The one that the screen shows, if any.
  static Camera* main();

  /// x and y in display pixels from the top left; z is the distance in front of the camera.
  Vec3 toScreen(Vec3 worldPoint) const;
  /// The unit direction of the ray through that display pixel.
  Vec3 rayThrough(Vec2 pixel) const;

  /// From the world to clip space, for a picture that is `aspect` times as wide as it is tall.
  Mat4 viewProjection(float aspect) const;

  /// Vertical, in degrees.
  float fieldOfView = 40;
  float nearPlane = 0.3F;
  float farPlane = 600;
  Color background = kDefaultBackground;
  /// 0 draws the view anew in every picture. A view that changes only slowly, such as a backdrop, may be drawn only
  /// this often instead, and its last picture stands in between.
  float redrawSeconds = 0;
};

/// Marks a root object as a set of its own: its cameras see only what is under it, and no other camera sees that.
class Stage : public Listed<Stage> {
 public:
  Stage() : Listed(this) {}

  /// The stage that an object is on; null for the scene itself.
  static const Stage* of(const Object& object);
};

struct LightColors {
  Color key = rgb(0xB8B2A4);
  Color sky = rgb(0x8C96AA);
  Color ground = rgb(0x56624C);
};

/// The key light, shining along its object's +z, and the ambient light of a scene or stage. Without one there is
/// a pleasant default.
class Light : public Listed<Light>, public LightColors {
 public:
  Light() : Listed(this) {}
};

}  // namespace dunmarra
