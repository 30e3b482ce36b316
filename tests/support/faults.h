#pragma once

#include <string>

namespace dunmarra::test {

/// The next `count` reads of a file fail as with a fault of the disk; 0 ends that.
void failReads(int count);
/// Every read of that one file fails so, as on a bad block, until it is called with an empty path.
void failReadsOf(std::string path);

}  // namespace dunmarra::test
