#pragma once

#include <string>
#include <string_view>

/// Texts by key, from `assets/translations/<language>.json`. The key is the English text.
namespace dunmarra::localisation {

/// By its name in capitals: "ENGLISH", "FRENCH". Shows at once, and is remembered between runs.
void selectLanguage(std::string_view language);
const std::string& language();

/// The key itself where the language has no entry for it.
std::string_view translate(std::string_view key);

}  // namespace dunmarra::localisation
