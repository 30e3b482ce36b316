#pragma once

#include "art/footballer/motion/motion.h"

namespace dunmarra::art {

/// Gives the motion the feet, hips, trunk and arms of a figure that covers `pace` units a second, with two steps in
/// every `cycleSeconds`. A stroll turns into a sprint as the pace grows; a planted foot moves back at exactly that
/// pace.
void applyGait(Motion& motion, float pace, float cycleSeconds);

}  // namespace dunmarra::art
