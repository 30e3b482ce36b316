#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/flat/font.h"

/// Letters, capitals and lines of UTF-8 text.
namespace dunmarra::ui::text {

int countLetters(std::string_view text);
std::string_view firstLetters(std::string_view text, int count);
void dropLastLetter(std::string& text);

/// For Latin and Cyrillic letters; the others stay as they are.
std::string capitals(std::string_view text);

/// Breaks at line feeds, and where a line would pass `width`: at blanks, after hyphens, between Chinese letters
/// and between Japanese words. A word that is wider than that gets a line of its own.
std::vector<std::string> breakLines(std::string_view text, Font font, float size, float width);
/// The same into `lines`, whose strings are written over: a label whose text changes every frame keeps its memory.
void breakLines(std::string_view text, Font font, float size, float width, std::vector<std::string>& lines);

}  // namespace dunmarra::ui::text
