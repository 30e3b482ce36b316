#pragma once

#include <bitset>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/mixer.h"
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
  /// At most `kMaxJoints`.
  std::vector<Joint> joints;
};

class Rig;

/// One bone of one rig. Bones are not scene objects: a pose is worked out only when somebody asks for it.
class Bone {
 public:
  Bone() = default;

  explicit operator bool() const { return static_cast<bool>(rig_); }

  /// In the world.
  Vec3 position() const;
  Quat rotation() const;
  /// Overrules the clip for this bone until the next tick's animation.
  void setRotation(const Quat& rotation);
  /// The same, turned to look from where the bone is now towards that point. The pose is worked out for it only when
  /// somebody asks for it, as for a picture: a head that follows the ball costs nothing where nobody sees it.
  void lookAt(Vec3 point);

 private:
  friend class Rig;
  Bone(Rig& rig, size_t joint);

  Handle<Rig> rig_;
  size_t joint_ = 0;
};

/// A skeleton at its object's place, posed by the `Animation` or `Animator` beside it.
class Rig : public Component {
 public:
  explicit Rig(std::shared_ptr<const Skeleton> skeleton);

  /// An unknown name is reported and gives an empty bone.
  Bone bone(std::string_view name);
  /// For each joint, from the mesh's pose to the present one, in the object's own space.
  const std::vector<Mat4>& skinMatrices();

  /// For the component that poses the rig.
  const Mixer& mixer() const { return mixer_; }
  Mixer& changeMixer() {
    posed_ = false;
    return mixer_;
  }
  /// Moves the clips on, and gives every bone back to them.
  void advance(float seconds) {
    changeMixer().advance(seconds);
    overruled_.reset();
    looking_.reset();
  }

 private:
  friend class Bone;

  /// In the object's own space.
  struct Place {
    Vec3 position{0};
    Quat rotation = kNoRotation;
  };

  /// A bone's look, with its object's place at the time, which may have changed by the time the pose is worked out.
  struct Look {
    Vec3 point{0};
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
  };

  const Place& placeOf(size_t joint);
  void workOutPose();

  std::shared_ptr<const Skeleton> skeleton_;
  Mixer mixer_;
  bool posed_ = false;
  std::bitset<kMaxJoints> overruled_;
  std::array<Quat, kMaxJoints> overrulingRotations_{};
  std::bitset<kMaxJoints> looking_;
  std::array<Look, kMaxJoints> looks_{};
  std::vector<Vec3> meshPositions_;
  std::vector<Place> places_;
  std::vector<Mat4> skinMatrices_;
};

/// Keeps its object on a bone, for what a figure wears or holds.
class BoneAttachment : public Component {
 public:
  explicit BoneAttachment(Bone bone) : bone_(std::move(bone)) {}

  void onLateFrame() override;

 private:
  Bone bone_;
};

}  // namespace dunmarra
