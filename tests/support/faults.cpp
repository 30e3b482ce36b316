/*
 * Makes chosen reads fail with EIO, so that tests can see how the game copes with a faulty disk.
 * __wrap_read asks readsFail first and passes other reads on to the real call.
 */
#include "support/faults.h"

#include <cerrno>
#include <climits>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace dunmarra::test {
namespace {

int readsToFail = 0;
std::string failingPath;

bool readsFail(int file) {
  if (readsToFail > 0) {
    --readsToFail;
    return true;
  }
  if (failingPath.empty()) return false;
  std::string path(PATH_MAX, '\0');
  // Gives the path behind the descriptor, or -1 on failure, which then counts as no match.
  const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(file)).c_str(), path.data(), path.size());
  return length > 0 && path.substr(0, static_cast<size_t>(length)) == failingPath;
}

}  // namespace

void failReads(int count) {
  readsToFail = count;
}

void failReadsOf(std::string path) {
  // As the system names an open file.
  failingPath = path.empty() ? path : std::filesystem::weakly_canonical(path).string();
}

}  // namespace dunmarra::test

// The linker sends the game's calls here.
extern "C" {

ssize_t __real_read(int file, void* buffer, size_t size);

ssize_t __wrap_read(int file, void* buffer, size_t size) {
  if (dunmarra::test::readsFail(file)) {
    errno = EIO;
    return -1;
  }
  return __real_read(file, buffer, size);
}
}
