#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dunmarra::test {

/// Runs `action`, keeping a copy of the data folder as it is before each sync and rename, and at the end. Then starts
/// from each copy in turn and asks `describe` what is stored. Gives its answers in order, without repeats in a row.
std::vector<std::string> foundAfterPowerCuts(const std::function<void()>& action,
                                             const std::function<std::string()>& describe);

}  // namespace dunmarra::test
