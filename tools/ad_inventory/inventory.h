#pragma once

#include <string>
#include <string_view>

#include "ads/startup/ads_record.h"
#include "platform/net/mail.h"

namespace dunmarra {

/// Edits an ad configuration and mails it to the people who publish it.
/// Whatever goes wrong is thrown as a `std::runtime_error` that says what it was.
class JorvAdsManager {
 public:
  void loadValues(const std::string& path);
  /// Takes "key=value". The value of a list is a JSON array of strings.
  void set(std::string_view assignment);
  /// One "key = value" a line.
  std::string describe() const;
  void saveValues() const;
  /// Mails the saved file.
  void message(const mail::Account& account) const;

  static constexpr std::string_view jorvAdVersion = "2026-12-26: network E added";

  /// Where the configuration is saved to and mailed from.
  std::string androidPath = "TEST_ANDROID_JSON.json";
  std::string recieverEmail;
  std::string emailSubject = "Ads Json";
  std::string gameBitbubketId = "f_jorv_ads";

 private:
  void AssignAdsKeys();

  Ads adsObject_;
};

}  // namespace dunmarra
