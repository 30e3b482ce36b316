#pragma once

#include <span>

#include "playtest/script.h"

// The tables of script commands. `allCommands` in `script.cpp` joins them.
namespace dunmarra::playtest {

/// Time, input, set-up and output.
std::span<const Command> actionCommands();
/// `expect`, `until` and `audit`.
std::span<const Command> checkCommands();

}  // namespace dunmarra::playtest
