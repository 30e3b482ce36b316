#pragma once

#include <memory>

#include <curl/curl.h>

// Private to this folder.
namespace dunmarra {

using CurlSession = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

/// A session that speaks only the given protocols ("http,https") and gives up after that long.
inline CurlSession openCurlSession(const char* protocols, float seconds) {
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  CurlSession session(curl_easy_init(), curl_easy_cleanup);
  curl_easy_setopt(session.get(), CURLOPT_PROTOCOLS_STR, protocols);
  curl_easy_setopt(session.get(), CURLOPT_REDIR_PROTOCOLS_STR, protocols);
  curl_easy_setopt(session.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(seconds * 1000));
  curl_easy_setopt(session.get(), CURLOPT_NOSIGNAL, 1L);
  return session;
}

}  // namespace dunmarra
