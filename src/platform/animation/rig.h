#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace dunmarra {

struct Skeleton {
  struct Joint {
    std::string name;
    /// Comes before its children; -1 for the root.
    int parent = -1;
    /// From the parent, in the pose that meshes are built in. There every joint has the model's own axes.
    Vec3 offset{0};
  };
  std::vector<Joint> joints;
};

class Rig;

/// One bone of one rig. Bones are not scene objects: a pose is worked out only when somebody asks for it.
class Bone {
 public:
  explicit operator bool() const;

  /// In the world.
  Vec3 position() const;
  Quat rotation() const;
  /// Overrules the clip for this bone until the next tick's animation.
  void setRotation(const Quat& rotation);
};

/// A skeleton at its object's place, posed by the `Animation` or `Animator` beside it.
class Rig : public Component {
 public:
  explicit Rig(std::shared_ptr<const Skeleton> skeleton);

  /// An unknown name is reported and gives an empty bone.
  Bone bone(std::string_view name);
  /// For each joint, from the mesh's pose to the present one, in the object's own space.
  const std::vector<Mat4>& skinMatrices();
};

/// Keeps its object on a bone, for what a figure wears or holds.
class BoneAttachment : public Component {
 public:
  explicit BoneAttachment(Bone bone);
};

}  // namespace dunmarra
