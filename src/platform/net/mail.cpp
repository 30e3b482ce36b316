/*
 * Sends one mail with one attached file through libcurl's SMTP support. send() first checks the
 * text that ends up in commands, headers and the URL, and returns a fault before any session is
 * opened. It then builds the recipient list, the headers and the MIME parts, hands them to the
 * session and runs the transfer. libcurl copies option strings but keeps mere pointers to the
 * lists, the parts and the error buffer, so those must live until the transfer ends.
 */
#include "platform/net/mail.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/core.h>

#include "platform/net/curl_session.h"

namespace dunmarra::mail {
namespace {

constexpr float kTimeLimitSeconds = 60;

using List = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;
using Mime = std::unique_ptr<curl_mime, decltype(&curl_mime_free)>;

List listOf(std::initializer_list<std::string> lines) {
  curl_slist* list = nullptr;
  for (const std::string& line : lines) list = curl_slist_append(list, line.c_str());
  return {list, curl_slist_free_all};
}

bool isOneLine(const std::string& text) {
  // Refuses every control character, a tab included. The parameter is unsigned because
  // std::iscntrl is undefined for negative values, which the bytes of UTF-8 text have where char
  // is signed.
  return std::ranges::none_of(text, [](unsigned char letter) { return std::iscntrl(letter); });
}

bool isAddress(const std::string& text) {
  // The address is later put between angle brackets and into a header, where a bracket or a comma
  // would change how it is read.
  return text.find('@') != std::string::npos && text.find_first_of("<>, ") == std::string::npos;
}

// Each of these goes into a command or a header, where a line break would start another.
std::optional<std::string> findFault(const Account& account, const Message& message) {
  if (!isOneLine(message.subject) || !isOneLine(message.recipient) || !isOneLine(account.address)) {
    return "a subject or an address must not hold a line break";
  }
  if (!isOneLine(message.attachmentName)) return "the file's name must not hold a line break";
  if (!isAddress(message.recipient)) return "the recipient is not a mail address";
  if (!isAddress(account.address)) return "the account is not a mail address";
  // These characters would move where the URL's host begins or ends: with a/b the host would be a,
  // and the port would become part of the path.
  if (account.host.empty() || account.host.find_first_of("/@?#") != std::string::npos) {
    return "the host is not a host name";
  }
  return std::nullopt;
}

Mime compose(CURL* session, const Message& message) {
  Mime mime(curl_mime_init(session), curl_mime_free);
  curl_mimepart* text = curl_mime_addpart(mime.get());
  curl_mime_data(text, message.body.data(), message.body.size());
  curl_mime_type(text, "text/plain; charset=utf-8");
  curl_mimepart* file = curl_mime_addpart(mime.get());
  curl_mime_data(file, message.attachment.data(), message.attachment.size());
  curl_mime_filename(file, message.attachmentName.c_str());
  // SMTP carries lines of text, so arbitrary bytes travel as base64.
  curl_mime_encoder(file, "base64");
  return mime;
}

}  // namespace

std::optional<std::string> send(const Account& account, const Message& message) {
  if (auto fault = findFault(account, message)) return fault;

  const CurlSession owner = openCurlSession("smtp", kTimeLimitSeconds);
  CURL* session = owner.get();
  const List recipients = listOf({"<" + message.recipient + ">"});
  const List headers = listOf({"From: " + account.address, "To: " + message.recipient, "Subject: " + message.subject});
  const Mime content = compose(session, message);
  std::array<char, CURL_ERROR_SIZE> detail{};

  curl_easy_setopt(session, CURLOPT_URL, fmt::format("smtp://{}:{}", account.host, account.port).c_str());
  curl_easy_setopt(session, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  if (!account.caFile.empty()) curl_easy_setopt(session, CURLOPT_CAINFO, account.caFile.c_str());
  curl_easy_setopt(session, CURLOPT_USERNAME, account.address.c_str());
  curl_easy_setopt(session, CURLOPT_PASSWORD, account.password.c_str());
  curl_easy_setopt(session, CURLOPT_MAIL_FROM, ("<" + account.address + ">").c_str());
  curl_easy_setopt(session, CURLOPT_MAIL_RCPT, recipients.get());
  curl_easy_setopt(session, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(session, CURLOPT_MIMEPOST, content.get());
  curl_easy_setopt(session, CURLOPT_ERRORBUFFER, detail.data());

  const CURLcode result = curl_easy_perform(session);
  // The session is declared before detail and so outlives it; it must not keep a pointer to the
  // buffer.
  curl_easy_setopt(session, CURLOPT_ERRORBUFFER, nullptr);
  if (result == CURLE_OK) return std::nullopt;
  // libcurl may leave the buffer empty, and the general text for the result code then stands in.
  return detail[0] != '\0' ? detail.data() : curl_easy_strerror(result);
}

}  // namespace dunmarra::mail
