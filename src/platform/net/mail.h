#pragma once

#include <optional>
#include <string>

namespace dunmarra::mail {

struct Account {
  std::string host;
  int port = 587;
  /// The login, which is also the sender's address.
  std::string address;
  std::string password;
  /// The certificates to trust, in place of the system's.
  std::string caFile;
};

struct Message {
  std::string recipient;
  std::string subject;
  std::string body;
  std::string attachmentName;
  std::string attachment;
};

/// Sends over SMTP, and blocks until that is done. The server must offer STARTTLS and show a valid certificate, or
/// it never sees the password. Returns what went wrong, if anything did.
[[nodiscard]] std::optional<std::string> send(const Account& account, const Message& message);

}  // namespace dunmarra::mail
