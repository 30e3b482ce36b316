#pragma once

#include <string>
#include <string_view>

/// Texts by key, from `assets/translations/<language>.json` (`french.json`). The key is the English text.
namespace dunmarra::localisation {

/// By its name in capitals: "ENGLISH", "FRENCH". Shows at once, and is remembered between runs.
void selectLanguage(std::string_view language);
const std::string& language();

/// The key itself where the language has no entry for it.
std::string_view translate(std::string_view key);
/// Always true in English.
bool isTranslated(std::string_view key);

/// Grows whenever the language changes.
int revision();

}  // namespace dunmarra::localisation
