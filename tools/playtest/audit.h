#pragma once

#include <string>
#include <vector>

#include "platform/ui/label.h"

namespace dunmarra::playtest {

/// Its key has words, and the selected language has no entry for it.
bool isUntranslated(const ui::Label& label);

/// One line for each fault of the screen: a text that is cut off, much shrunk, untranslated, without a glyph, off the
/// screen or on another text; a button that is too small, off the screen or on another button.
/// What is out of place is given a second to arrive, since it may still be popping or sliding in.
std::vector<std::string> audit();
/// The same in every language, on a tablet, a tall phone and a plain one. Leaves the language and the size as they
/// were.
std::vector<std::string> auditAll();

}  // namespace dunmarra::playtest
