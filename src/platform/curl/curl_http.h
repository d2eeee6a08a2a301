#pragma once

#include <memory>
#include <vector>

#include "platform/http.h"

namespace platform {

// Real web requests, over http and https only. Those still on their way when it is destroyed are dropped.
class CurlHttp final : public Http {
public:
    CurlHttp();
    ~CurlHttp() override;

    void Send(HttpRequest request, std::function<void(const HttpReply&)> done) override;
    HttpReply SendAndWait(HttpRequest request) override;
    void Poll() override;

    bool IsBusy() const { return !transfers_.empty(); }
    // How many requests it was asked for in this run, whether or not they got anywhere.
    int RequestsAskedFor() const { return requestsAskedFor_; }
    // Sleeps until a request has news, or for a moment.
    void AwaitNews();

private:
    class Transfer;

    std::unique_ptr<void, void (*)(void*)> session_;  // made for the first request
    std::vector<std::unique_ptr<Transfer>> transfers_;
    int requestsAskedFor_ = 0;
};

}  // namespace platform
