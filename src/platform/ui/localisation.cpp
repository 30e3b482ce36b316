/*
 * Keeps one selected language with its texts, loaded on first use from the name in the preferences
 * and replaced as a whole by selectLanguage. Lookups fall back to the key, and a counter tells
 * callers when texts they have kept are out of date.
 */
#include "platform/ui/localisation.h"

#include <cctype>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/render/flat/font.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"

namespace dunmarra::localisation {
namespace {

constexpr std::string_view kEnglish = "ENGLISH";
constexpr std::string_view kChinese = "CHINESE";
constexpr std::string_view kLanguagePref = "Language";

struct Selection {
  std::string language;
  std::map<std::string, std::string, std::less<>> texts;
};

int languageChanges = 0;

// Letters alone can't form a path separator or a dot, so the file name stays within the
// translations folder.
bool isLanguageName(std::string_view name) {
  return !name.empty() && std::ranges::all_of(name, [](char letter) { return letter >= 'A' && letter <= 'Z'; });
}

Selection load(std::string_view language) {
  fonts::setJapaneseForms(language != kChinese);
  // The name comes from the preferences and ends up in a path.
  if (!isLanguageName(language) || language == kEnglish) return {std::string(kEnglish), {}};

  Selection selection{std::string(language), {}};
  std::string file = "translations/";
  for (const char letter : language) file += static_cast<char>(std::tolower(letter));
  // Parsing without exceptions turns a missing or broken file into a value that is not an object.
  // The language then stays selected, but with no texts.
  const auto entries = nlohmann::json::parse(files::read(paths::asset(file + ".json")).value_or(""), nullptr, false);
  if (!entries.is_object()) {
    log::warning("{}.json can't be read, so the texts stay in English", file);
    return selection;
  }
  for (const auto& [key, text] : entries.items()) {
    // Empty entries are left out, so that translate gives the English key instead of nothing.
    if (text.is_string() && text != "") selection.texts.emplace(key, text.get<std::string>());
  }
  return selection;
}

Selection& selected() {
  static Selection selection = load(prefs::getString(kLanguagePref, kEnglish));
  return selection;
}

}  // namespace

void selectLanguage(std::string_view language) {
  if (language != selected().language) {
    selected() = load(language);
    ++languageChanges;
  }
  // Saves what load settled on, not what was asked for: "fr" is no valid name, so "ENGLISH" is
  // stored.
  prefs::setString(kLanguagePref, selected().language);
}

const std::string& language() {
  return selected().language;
}

// The result points into the key or into the loaded texts, so it must not be kept past the key's
// life or a change of language.
std::string_view translate(std::string_view key) {
  const auto found = selected().texts.find(key);
  return found == selected().texts.end() ? key : std::string_view(found->second);
}

bool isTranslated(std::string_view key) {
  return language() == kEnglish || selected().texts.contains(key);
}

int revision() {
  return languageChanges;
}

}  // namespace dunmarra::localisation
