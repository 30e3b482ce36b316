/*
 * Turns the two configured string lists into PromoImage and PromoVideo values, and passes
 * promotion statuses to analytics. Each list is checked for length before an entry is read, and
 * then its cache names are checked, because they become part of a path in the data folder. URLs
 * and package names are passed on as they are, so a caller has to cope with an empty one.
 */
#include "ads/promotion/promo_media.h"

#include <algorithm>
#include <cctype>

#include "ads/ad_constants.h"
#include "ads/analytics/analytics_manager.h"
#include "platform/base/paths.h"
#include "platform/ui/text.h"

namespace dunmarra {
namespace {

constexpr size_t kMaxNameLength = 100;
constexpr int kMaxTitleLetters = 80;

// None of the game's own files has a picture's or a video's extension, so such a name cannot replace one.
bool isCacheName(std::string name, std::initializer_list<std::string_view> extensions) {
  // Changes only the local copy, so "Promo.PNG" passes while its cache path keeps the capitals.
  std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
  const auto isPlain = [](unsigned char letter) { return !std::iscntrl(letter) && letter != '/' && letter != '\\'; };
  // Refuses "a/b.png" for its slash and "a..png" for its two dots.
  return name.size() <= kMaxNameLength && std::ranges::all_of(name, isPlain) && name.find("..") == std::string::npos &&
         std::ranges::any_of(extensions, [&name](std::string_view extension) { return name.ends_with(extension); });
}

bool isPictureName(const std::string& name) {
  return isCacheName(name, {".png", ".jpg", ".jpeg"});
}

/// One line, and not much more than the ad has room for.
std::string titleFrom(std::string_view configured) {
  std::string title(ui::text::firstLetters(configured, kMaxTitleLetters));
  // A line break or a tab becomes a space, which keeps the title on one line.
  std::ranges::replace_if(
      title, [](unsigned char letter) { return std::iscntrl(letter); }, ' ');
  return title;
}

PromoMedium medium(const std::string& url, const std::string& name) {
  return {url, paths::dataFolder() + "/" + name};
}

}  // namespace

std::optional<PromoImage> configuredPromoImage() {
  // The order is that of the configured list. kCount is 6 here, so five entries give nothing and a
  // seventh is ignored.
  enum Entry { kUrl, kPackage, kName, kTitle, kIconUrl, kIconName, kCount };
  const auto& list = AdConstants::crossPromoArray;
  if (list.size() < kCount || !isPictureName(list[kName]) || !isPictureName(list[kIconName])) return std::nullopt;
  return PromoImage{list[kPackage], titleFrom(list[kTitle]), medium(list[kUrl], list[kName]),
                    medium(list[kIconUrl], list[kIconName])};
}

std::optional<PromoVideo> configuredPromoVideo() {
  enum Entry { kUrl, kPackage, kName, kCount };
  const auto& list = AdConstants::crossPromoVideoAd;
  if (list.size() < kCount || !isCacheName(list[kName], {".mp4", ".m4v", ".mov", ".webm"})) return std::nullopt;
  return PromoVideo{list[kPackage], medium(list[kUrl], list[kName])};
}

void reportPromotion(std::string_view status) {
  AnalyticsManager::Instance().crossPromotionAnalysis(status);
}

}  // namespace dunmarra
