#pragma once

#include "art/footballer/motion/motion.h"
#include "platform/animation/clip.h"

namespace dunmarra::art {

/// Bends the skeleton so that feet and hands are where the controls put them.
Pose poseFrom(const Controls& controls);

}  // namespace dunmarra::art
