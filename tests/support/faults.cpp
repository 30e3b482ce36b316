#include "support/faults.h"

#include <cerrno>

#include <unistd.h>

namespace dunmarra::test {
namespace {

int readsToFail = 0;

}  // namespace

void failReads(int count) {
  readsToFail = count;
}

}  // namespace dunmarra::test

// The linker sends the game's calls here.
extern "C" {

ssize_t __real_read(int file, void* buffer, size_t size);

ssize_t __wrap_read(int file, void* buffer, size_t size) {
  if (dunmarra::test::readsToFail > 0) {
    --dunmarra::test::readsToFail;
    errno = EIO;
    return -1;
  }
  return __real_read(file, buffer, size);
}
}
