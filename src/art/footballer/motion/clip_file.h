#pragma once

#include <string>
#include <vector>

#include "art/footballer/motion/motion.h"

namespace dunmarra::art {

/// Appends the clips of a file in the format of `assets/clips/README.md`; they may build on those already there.
/// False, with a log line, at the first line that makes no sense.
bool readMotions(const std::string& text, std::vector<Motion>& motions);

}  // namespace dunmarra::art
