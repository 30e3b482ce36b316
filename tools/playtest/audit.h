#pragma once

#include <string>
#include <vector>

namespace dunmarra::playtest {

/// One line for each fault of the screen: a text that is cut off, much shrunk, untranslated, without a glyph, off the
/// screen or on another text; a button that is too small, off the screen or on another button.
/// What is out of place is given a second to arrive, since it may still be popping or sliding in.
std::vector<std::string> audit();

}  // namespace dunmarra::playtest
