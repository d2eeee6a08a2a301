#pragma once

#include <functional>
#include <string>

namespace platform {

struct HttpRequest {
    std::string url;
    std::string jsonBody{};  // posted when not empty; otherwise the request is a GET
    float timeoutSeconds = 10;
    bool followRedirects = true;
};

struct HttpReply {
    int status = 0;
    std::string body;
    std::string error;  // why there is no reply at all

    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

// Web requests that do not hold up the frame.
class Http {
public:
    virtual ~Http() = default;

    // `done` is called from a later Poll.
    virtual void Send(HttpRequest request, std::function<void(const HttpReply&)> done) = 0;
    virtual HttpReply SendAndWait(HttpRequest request) = 0;
    virtual void Poll() = 0;
};

}  // namespace platform
