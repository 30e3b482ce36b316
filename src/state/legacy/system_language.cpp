/*
 * Looks up the device's language name in `lang` after putting it in upper case; without a match,
 * the current choice stays.
 */
#include <algorithm>
#include <cctype>

#include "platform/base/log.h"
#include "platform/services/device.h"
#include "platform/ui/localisation.h"
#include "state/game_constants.h"

namespace dunmarra {

void GameConstants::getSystemLanguage() {
  std::string language = device::systemLanguage();
  log::debug("{}", language);
  // `std::toupper` is undefined for negative values, which a plain `char` may hold, hence the
  // inner cast.
  for (char& letter : language) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));

  const auto found = std::ranges::find(lang, language);
  if (found == lang.end()) return;
  localisation::selectLanguage(language);
  saveMyLanguage(static_cast<int>(found - lang.begin()));
  log::debug("matched...: {}", localisation::language());
}

}  // namespace dunmarra
