/*
 * Holds one ad configuration in memory as an Ads record and moves it between a file, the command
 * line and a mail. Loading replaces the record and normalises some of its text values; set changes
 * one field, found by its key; describe and saveValues both start from the record's own JSON, so
 * what is printed matches what is written. Mailing bypasses the record and reads androidPath
 * again, so changes must be saved before they can be sent. Failures leave as exceptions that carry
 * a readable message.
 */
#include "inventory.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/storage/files.h"

namespace dunmarra {
namespace {

// The text is parsed here just to test it, and the caller parses it again. That way a file that
// cannot be read and one that is not an object get different messages, both with the path.
std::string readConfiguration(const std::string& path) {
  std::optional<std::string> json = files::read(path, kMaxAdConfigBytes);
  if (!json) throw std::runtime_error(path + " cannot be read");
  if (!Ads::fromJson(*json)) throw std::runtime_error(path + " is not a JSON object");
  return std::move(*json);
}

// The overloads let std::visit in set treat text and list fields alike: the type of the member
// picks how the value is read.
void assign(std::string& text, std::string_view value) {
  text = value;
}

void assign(std::vector<std::string>& list, std::string_view value) {
  try {
    // The list is assigned after parsing and conversion have both succeeded, so a malformed value
    // leaves the old list in place.
    list = nlohmann::json::parse(value).get<std::vector<std::string>>();
  } catch (const nlohmann::json::exception&) {
    throw std::runtime_error(R"(a list is written as ["first", "second"])");
  }
}

}  // namespace

void JorvAdsManager::loadValues(const std::string& path) {
  // value() cannot find an empty result, since readConfiguration has already parsed the same text.
  adsObject_ = Ads::fromJson(readConfiguration(path)).value();
  AssignAdsKeys();
}

// Shows and saves these as the game will understand them.
void JorvAdsManager::AssignAdsKeys() {
  // Keeps the first character: "yes" becomes "y", and an empty text stays empty.
  adsObject_.onMoreGames = adsObject_.onMoreGames.substr(0, 1);
  for (const auto count : {&Ads::mainmenucount, &Ads::gameovercount, &Ads::pausemenucount, &Ads::onbecomeactivecount,
                           &Ads::onplayingcount}) {
    adsObject_.*count = std::to_string(parseCount(adsObject_.*count));
  }
}

void JorvAdsManager::set(std::string_view assignment) {
  const size_t sign = assignment.find('=');
  if (sign == std::string_view::npos) throw std::runtime_error(fmt::format("\"{}\" is not KEY=VALUE", assignment));
  // The split is at the first equals sign, so "key=a=b" gives the value "a=b", and "key=" gives an
  // empty one.
  std::string_view key = assignment.substr(0, sign);
  if (key == "adSwitch") key = "adsSwitch";

  const auto field = std::ranges::find(Ads::fields(), key, &Ads::Field::key);
  if (field == Ads::fields().end()) throw std::runtime_error(fmt::format("there is no key \"{}\"", key));
  std::visit([&](auto member) { assign(adsObject_.*member, assignment.substr(sign + 1)); }, field->member);
}

std::string JorvAdsManager::describe() const {
  // The ordered variant keeps the keys in the order in which toJson wrote them; the plain json
  // type would sort them by name.
  const auto saved = nlohmann::ordered_json::parse(adsObject_.toJson());
  std::string lines;
  for (const auto& [key, value] : saved.items()) lines += fmt::format("{} = {}\n", key, value.dump());
  return lines;
}

void JorvAdsManager::saveValues() const {
  const std::string json = adsObject_.toJson();
  if (!files::writeSafely(androidPath, json)) throw std::runtime_error(androidPath + " cannot be written");
  log::debug("JSON Saved:\n{}", json);
}

// The file goes as it is, whatever it holds.
void JorvAdsManager::message(const mail::Account& account) const {
  std::optional<std::string> attachment = files::read(androidPath);
  if (!attachment) throw std::runtime_error(androidPath + " cannot be read");
  const mail::Message letter{.recipient = recieverEmail,
                             .subject = fmt::format("{} [{}]", emailSubject, gameBitbubketId),
                             .body = "Please find the attach json file for my game: Dunmarra",
                             .attachmentName = androidPath.substr(androidPath.rfind('/') + 1),
                             .attachment = std::move(*attachment)};
  // An empty result means that the mail was sent; otherwise it holds the reason.
  if (const auto fault = mail::send(account, letter)) throw std::runtime_error("the mail was not sent: " + *fault);
}

}  // namespace dunmarra
