/*
 * Maps an index in `GameConstants::lang` to a language's name and flag, and passes the choice to
 * the localisation, which holds the current language.
 */
#include "frontend/settings/languages.h"

#include <algorithm>

#include "platform/ui/localisation.h"
#include "state/game_constants.h"

namespace dunmarra::languages {
namespace {

struct Sign {
  std::string_view ownName;
  std::string_view flagSprite;
};

// In the order of `GameConstants::lang`, which also sets the size: a language added there without
// a line here gets an empty name and flag.
constexpr std::array<Sign, GameConstants::lang.size()> kSigns{{
    {"English", "language_english"},
    {"Français", "language_french"},
    {"中文", "language_chinese"},
    {"Español", "language_spanish"},
    {"Deutsch", "language_german"},
    {"日本語", "language_japanese"},
    {"Русский", "language_russian"},
    {"Italiano", "language_italian"},
}};

}  // namespace

void select(int index) {
  if (index < 0 || index >= std::ssize(GameConstants::lang)) return;
  localisation::selectLanguage(GameConstants::lang.at(index));
}

int selected() {
  const auto* found = std::ranges::find(GameConstants::lang, localisation::language());
  // A language that is not in the list counts as index 0.
  return found == GameConstants::lang.end() ? 0 : static_cast<int>(found - GameConstants::lang.begin());
}

std::string_view ownName(int index) {
  return kSigns.at(index).ownName;
}

std::string_view flagSprite(int index) {
  return kSigns.at(index).flagSprite;
}

}  // namespace dunmarra::languages
