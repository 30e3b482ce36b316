#pragma once

namespace dunmarra::test {

/// The next `count` reads of a file fail as with a fault of the disk; 0 ends that.
void failReads(int count);

}  // namespace dunmarra::test
