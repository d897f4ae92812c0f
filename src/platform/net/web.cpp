/*
 * Fetches a web address with libcurl on a background thread and delivers either a body or an error
 * text. Get checks the address and the network switch, then Background runs Fetch, which sets up
 * the request and drives it through Perform while Receive gathers the bytes. The response is
 * shared by the worker and the callback without a lock: the callback reads it after the work has
 * finished.
 */
#include "platform/net/web.h"

#include <curl/curl.h>
#include <strings.h>

#include <memory>

#include "platform/net/background.h"

namespace dawdle {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kCancelCheckMilliseconds = 20;

struct Download {
  size_t limit;
  std::string body;
};

size_t Receive(char* bytes, size_t, size_t count, void* context) {
  auto& download = *static_cast<Download*>(context);
  // Returning less than `count` makes curl stop with CURLE_WRITE_ERROR, which Fetch reports as too
  // large. With a limit of 10 and 8 bytes held, 2 more fit, but 3 are refused.
  if (download.body.size() + count > download.limit) return 0;
  download.body.append(bytes, count);
  return count;
}

/// Unlike `curl_easy_perform`, this notices a cancellation while the server is silent.
CURLcode Perform(CURL* request, const std::atomic<bool>& cancelled) {
  CURLM* multi = curl_multi_init();
  if (!multi) return CURLE_OUT_OF_MEMORY;
  curl_multi_add_handle(multi, request);
  int running = 1;
  while (!cancelled && curl_multi_perform(multi, &running) == CURLM_OK && running) {
    // Returns early when data arrives, so the interval bounds how late a cancellation is noticed,
    // not how fast data flows.
    curl_multi_poll(multi, nullptr, 0, kCancelCheckMilliseconds, nullptr);
  }
  int queued = 0;
  const CURLMsg* message = curl_multi_info_read(multi, &queued);
  // Without a message the transfer never completed, as after a cancellation. The result is copied
  // out here because the message does not outlive the removal of the handle.
  const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi, request);
  curl_multi_cleanup(multi);
  return result;
}

WebResponse Fetch(const std::string& url, WebLimits limits, const std::atomic<bool>& cancelled) {
  // A static local is initialised once, even when several workers arrive here together.
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  const std::unique_ptr<CURL, void (*)(CURL*)> owner(curl_easy_init(), curl_easy_cleanup);
  CURL* request = owner.get();
  if (!request) return {.error = "the request could not be made"};

  Download download{.limit = limits.bytes};
  curl_easy_setopt(request, CURLOPT_URL, url.c_str());
  curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMaxRedirects);
  // To curl 0 means no time limit, so 0.0004 s, which truncates to 0 ms, becomes 1 ms.
  curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, std::max(1L, long(limits.seconds * 1000)));
  curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);  // Do not wait for a name lookup that hangs.
  curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(request, CURLOPT_WRITEDATA, &download);

  const CURLcode result = Perform(request, cancelled);
  if (result == CURLE_WRITE_ERROR) return {.error = "the answer is too large"};
  if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
  long status = 0;
  curl_easy_getinfo(request, CURLINFO_RESPONSE_CODE, &status);
  if (status < 200 || status > 299) return {.error = fmt::format("status {}", status)};
  return {.body = std::move(download.body)};
}

}  // namespace

void Web::Get(std::string url, WebLimits limits, std::function<void(const WebResponse&)> done) {
  auto response = std::make_shared<WebResponse>();
  if (!IsWebAddress(url)) response->error = "not an http or https address";
  if (!Network::enabled()) response->error = "no network";
  // A refused request takes this way too, so `done` is not called from inside Get. Its work
  // returns at once, hence UntilDone.
  Background::Run(
      response->ok() ? Background::Wait::OneFrame : Background::Wait::UntilDone,
      [response, url, limits](const std::atomic<bool>& cancelled) {
        if (response->ok()) *response = Fetch(url, limits, cancelled);
      },
      [response, done] { done(*response); });
}

bool Web::IsWebAddress(std::string_view text) {
  auto startsWith = [&](std::string_view scheme) {
    return text.size() > scheme.size() && strncasecmp(text.data(), scheme.data(), scheme.size()) == 0;
  };
  return startsWith("http://") || startsWith("https://");
}

}  // namespace dawdle
