/*
 * Runs web requests through libcurl, either side by side in one multi session or one at a time
 * while the caller waits. Send only queues a Transfer; the work happens in Poll, which must be
 * called repeatedly and which calls each request's callback on its own thread. A Transfer owns the
 * curl handle, the headers and the body gathered so far.
 */
#include "platform/curl/curl_http.h"

#include <curl/curl.h>

#include <algorithm>

namespace platform {
namespace {

constexpr std::size_t kLargestReply = 16 << 20;

std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Returning fewer bytes than were offered makes curl abort the transfer with an error. A body
    // of exactly 16 MiB still passes.
    if (body.size() + count > kLargestReply) return 0;
    body.append(bytes, count);
    return count;
}

}  // namespace

class CurlHttp::Transfer {
public:
    explicit Transfer(const HttpRequest& request) {
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, long(request.followRedirects));
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long(request.timeoutSeconds * 1000));
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, AppendToBody);
        // Curl keeps this address, so a Transfer must not move; that is why the list holds
        // pointers.
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body_);
        if (request.jsonBody.empty()) return;
        headers_ = curl_slist_append(nullptr, "Content-Type: application/json");
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers_);
        // The copying option is needed because the request is gone before a queued transfer runs.
        // It also makes the request a POST.
        curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.jsonBody.c_str());
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers_);
    }

    HttpReply Reply(CURLcode result) {
        // Only a failed transfer sets the error: a 404 is a reply with its status and body.
        if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        return {.status = int(status), .body = std::move(body_)};
    }

    CURL* const handle = curl_easy_init();
    std::function<void(const HttpReply&)> done;

private:
    curl_slist* headers_ = nullptr;
    std::string body_;
};

CurlHttp::CurlHttp() : session_(nullptr, [](void* session) { curl_multi_cleanup(session); }) {}

CurlHttp::~CurlHttp() {
    // Handles must leave the session before they are cleaned up, and the transfers are destroyed
    // before the session is.
    for (const auto& transfer : transfers_) curl_multi_remove_handle(session_.get(), transfer->handle);
}

void CurlHttp::Send(HttpRequest request, std::function<void(const HttpReply&)> done) {
    ++requestsAskedFor_;
    if (!session_) session_.reset(curl_multi_init());
    auto transfer = std::make_unique<Transfer>(request);
    transfer->done = std::move(done);
    curl_multi_add_handle(session_.get(), transfer->handle);
    transfers_.push_back(std::move(transfer));
}

HttpReply CurlHttp::SendAndWait(HttpRequest request) {
    ++requestsAskedFor_;
    Transfer transfer(request);
    return transfer.Reply(curl_easy_perform(transfer.handle));
}

void CurlHttp::Poll() {
    if (!IsBusy()) return;
    int count = 0;
    curl_multi_perform(session_.get(), &count);
    while (const CURLMsg* news = curl_multi_info_read(session_.get(), &count)) {
        const auto found =
            std::ranges::find_if(transfers_, [&](const auto& each) { return each->handle == news->easy_handle; });
        const std::unique_ptr<Transfer> transfer = std::move(*found);
        // The transfer leaves the list before its callback runs, so the callback may call Send.
        // The reply is read before the handle is removed, since removal invalidates news.
        transfers_.erase(found);
        const HttpReply reply = transfer->Reply(news->data.result);
        curl_multi_remove_handle(session_.get(), transfer->handle);
        if (transfer->done) transfer->done(reply);
    }
}

void CurlHttp::AwaitNews() {
    constexpr int kMomentInMilliseconds = 16;
    if (IsBusy()) curl_multi_poll(session_.get(), nullptr, 0, kMomentInMilliseconds, nullptr);
}

}  // namespace platform
