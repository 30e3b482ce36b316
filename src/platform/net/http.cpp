/*
 * Runs one GET request on a worker and hands its answer to the owner. The constructor sets up the
 * session and starts the job, which fills in the body or the error. The owner may read those only
 * once done() is true; until then the two sides share just the `abandoned` flag. Owner and job
 * each hold the Transfer, so it outlives a Download destroyed early.
 */
#include "platform/net/http.h"

#include <atomic>

#include "platform/base/log.h"
#include "platform/base/workers.h"
#include "platform/net/curl_session.h"

namespace dunmarra::http {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kAbandonCheckMilliseconds = 20;

}  // namespace

/// Until the work is done, everything but `abandoned` belongs to the worker.
struct Download::Transfer {
  static size_t receive(char* bytes, size_t /*one*/, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // Checked before appending, so the body never grows past the limit. The error ends the
    // transfer as CURLE_WRITE_ERROR, which run() words as too long an answer.
    if (transfer.body.size() + count > transfer.maxBytes) return CURL_WRITEFUNC_ERROR;
    transfer.body.append(bytes, count);
    return count;
  }

  CURLcode exchange() {
    CURLM* driver = curl_multi_init();
    curl_multi_add_handle(driver, session.get());
    int running = 1;
    // Polling waits 20 ms at most, which bounds how long an abandoned transfer goes unnoticed
    // while it waits for data. One abandoned before its job starts never sends its request.
    while (!abandoned && curl_multi_perform(driver, &running) == CURLM_OK && running > 0) {
      curl_multi_poll(driver, nullptr, 0, kAbandonCheckMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* ending = curl_multi_info_read(driver, &queued);
    // No message means that the loop stopped before the transfer ended. The result is copied out
    // here because the message does not survive removing the handle.
    const CURLcode result = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(driver, session.get());
    curl_multi_cleanup(driver);
    return result;
  }

  void run() {
    const CURLcode result = exchange();
    long status = 0;
    // Has to come before the reset, which frees the session that holds the status.
    curl_easy_getinfo(session.get(), CURLINFO_RESPONSE_CODE, &status);
    session.reset();
    if (result != CURLE_OK) {
      error = result == CURLE_WRITE_ERROR ? "the answer is too long" : curl_easy_strerror(result);
    } else if (status < 200 || status > 299) {
      error = fmt::format("status {}", status);
    }
  }

  CurlSession session;
  size_t maxBytes;
  std::string body;
  std::string error;
  std::atomic<bool> abandoned = false;
};

Download::Download(std::string url, Limits limits)
    : transfer_(new Transfer{.session = openCurlSession("http,https", limits.seconds), .maxBytes = limits.bytes}) {
  CURL* session = transfer_->session.get();
  curl_easy_setopt(session, CURLOPT_URL, url.c_str());
  curl_easy_setopt(session, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(session, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(session, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(session, CURLOPT_WRITEFUNCTION, &Transfer::receive);
  // A bare pointer is enough, as the job's own share keeps the Transfer alive while the session
  // uses it.
  curl_easy_setopt(session, CURLOPT_WRITEDATA, transfer_.get());
  // A name look-up that hangs must not hold up the game's exit.
  curl_easy_setopt(session, CURLOPT_QUICK_EXIT, 1L);

  // Only the program's exit waits for an abandoned transfer to notice.
  running_.emplace([transfer = transfer_] { transfer->run(); });
}

Download::~Download() {
  transfer_->abandoned = true;
  // done() comes first because the error belongs to the worker until then.
  if (done() && !succeeded()) log::info("a download failed: {}", transfer_->error);
}

bool Download::done() const {
  return running_->done();
}

bool Download::succeeded() const {
  if (!done()) return false;
  try {
    running_->result();
  } catch (const std::exception&) {
    // Such as memory running out for the answer.
    return false;
  }
  return transfer_->error.empty();
}

const std::string& Download::body() const {
  static const std::string nothing;
  return succeeded() ? transfer_->body : nothing;
}

std::string Download::takeBody() {
  // succeeded() stays true afterwards, although the body is gone.
  return succeeded() ? std::move(transfer_->body) : std::string();
}

void waitUntilIdle(float seconds) {
  workers::waitUntilIdle(seconds);
}

}  // namespace dunmarra::http
