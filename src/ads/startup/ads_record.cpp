/*
 * Converts the ad configuration between JSON and a record of texts and lists. One table pairs keys
 * with pointers to members; the reader and the writer both walk it and let the member's type pick
 * the overload. Reading starts from a default record and overwrites only what fits. The parsers at
 * the end turn single texts into numbers.
 */
#include "ads/startup/ads_record.h"

#include <algorithm>
#include <array>
#include <charconv>

#include <nlohmann/json.hpp>

#include "platform/base/paths.h"
#include "platform/storage/settings.h"

namespace dunmarra {
namespace {

using Json = nlohmann::json;

// clang-format off
#define FIELD(name) Ads::Field{#name, &Ads::name}
// A key is the member's own name, so renaming a member changes the stored format, and a member
// that isn't listed here is neither read nor written. The order here is the order in which toJson
// writes.
constexpr std::array kFields{
    FIELD(appLink), FIELD(accountLink), FIELD(promotedAppLink), FIELD(Extras_key),
    FIELD(adAfterPlay), FIELD(TimetoDelayAdinSeconds), FIELD(shouldbanneradshowinmatch), FIELD(mainmenucount),
    FIELD(gameovercount), FIELD(pausemenucount), FIELD(onbecomeactivecount), FIELD(onplayingcount),
    FIELD(adsSwitch), FIELD(admobAppID), FIELD(admobBanner), FIELD(admobStatic),
    FIELD(admobVideo), FIELD(admobRewarded), FIELD(admobNative), FIELD(unity_app_id),
    FIELD(applovinAppID), FIELD(ironSourceAppID), FIELD(fbAppID), FIELD(fbBanner),
    FIELD(fbInterstitial), FIELD(fbRewarded), FIELD(crossPromoArray), FIELD(crossPromoVideoAd),
    FIELD(onBecomeActive), FIELD(onGameover), FIELD(onHalfSummaryMenu), FIELD(onMainMenu),
    FIELD(onPauseMenu), FIELD(onPlaying), FIELD(onRewarded), FIELD(onMoreGames),
};
#undef FIELD
// clang-format on

std::string builtIn(std::string_view name) {
  return settings::text("adDefaults." + std::string(name));
}

void read(const Json& value, std::string& text) {
  if (value.is_string()) text = value.get<std::string>();
}

void read(const Json& value, std::vector<std::string>& list) {
  // All or nothing: one element that is no string leaves the whole list at its default, while an
  // empty array passes the check and empties the list.
  if (value.is_array() && std::ranges::all_of(value, &Json::is_string)) list = value.get<std::vector<std::string>>();
}

}  // namespace

Ads::Ads()
    : applovinAppID(builtIn("applovinAppID")),
      fbAppID(builtIn("fbAppID")),
      fbBanner(builtIn("fbBanner")),
      fbInterstitial(builtIn("fbInterstitial")),
      fbRewarded(builtIn("fbRewarded")),
      crossPromoArray{builtIn("promoImageUrl"), builtIn("promoPackage"), "image.png",
                      builtIn("promoTitle"),    builtIn("promoIconUrl"), "icon.png"},
      crossPromoVideoAd{builtIn("promoVideoUrl"), builtIn("promoPackage"), "videoFile.mp4"} {}

std::span<const Ads::Field> Ads::fields() {
  return kFields;
}

std::optional<Ads> Ads::fromJson(std::string_view json) {
  // The false makes a syntax error give a discarded value instead of an exception. Such a value is
  // no object, so the next line turns it away.
  const Json parsed = Json::parse(json, nullptr, false);
  if (!parsed.is_object()) return std::nullopt;
  Ads ads;
  for (const Field& field : kFields) {
    const auto found = parsed.find(field.key);
    if (found != parsed.end()) std::visit([&](auto member) { read(*found, ads.*member); }, field.member);
  }
  return ads;
}

namespace {

std::string compact(const Json& value) {
  // The replace handler puts a replacement character where a text isn't valid UTF-8; the default
  // handler would throw. The -1 keeps the value on one line.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// The elements of a list go on lines of their own too.
std::string written(const std::string& text) {
  return compact(text);
}

std::string written(const std::vector<std::string>& list) {
  std::string text = "[";
  // The size is 1 only while the text is just "[", so no comma comes before the first element.
  for (const std::string& element : list) text += (text.size() > 1 ? ",\n\n" : "") + compact(element);
  return text + "]";
}

}  // namespace

// An empty line follows every ',' and '{' and comes before every '}', but none goes into a text: a ',' there belongs
// to the value.
std::string Ads::toJson() const {
  std::string text = "{";
  for (const Field& field : kFields) {
    const std::string value = std::visit([this](auto member) { return written(this->*member); }, field.member);
    text += "\n\n" + compact(field.key) + ":" + value;
    // Compares addresses, so the loop variable must stay a reference into the table; a copy would
    // never match the last entry.
    if (&field != &kFields.back()) text += ',';
  }
  return text + "\n\n}";
}

std::string shippedAdConfigPath() {
  return paths::asset("ads/shipped.json");
}

std::optional<int> parseInteger(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return std::nullopt;
  // At least one character is no blank by now, so the second search can't fail. For " 42 " first
  // is 1 and the last is 2, which makes the length 2 + 1 - 1 = 2.
  text = text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
  // from_chars takes a minus but no plus, so the plus is dropped. "+-5" keeps its plus and is
  // refused, where it would otherwise pass as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, or "12abc" would pass as 12. A number too large for an int
  // sets the error and gives nothing.
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

int parseCount(std::string_view text) {
  return std::max(parseInteger(text).value_or(0), 0);
}

}  // namespace dunmarra
