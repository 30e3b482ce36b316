#pragma once

#include <cstdint>

namespace dunmarra::test {

/// How often this thread has used `new`, for the tests that a steady tick does not.
int64_t allocationCount();

}  // namespace dunmarra::test
