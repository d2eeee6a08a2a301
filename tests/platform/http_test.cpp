/*
 * Sends requests through the device's HTTP client to a real server on the loopback address, which
 * the fixture runs on a thread of its own. Ask turns the callback of Send into a plain return
 * value by waiting until the reply is in.
 */
#include <httplib.h>

#include <thread>

#include "support/engine_test.h"

using platform::HttpReply;

namespace {

class Web : public EngineTest {
protected:
    Web() {
        server_.Get("/hello", [](const auto&, auto& reply) { reply.set_content("hi", "text/plain"); });
        server_.Get("/local", [](const auto&, auto& reply) { reply.set_redirect("file:///etc/passwd"); });
        server_.Get("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(std::chrono::seconds(1)); });
        server_.Post("/echo", [](const auto& request, auto& reply) { reply.set_content(request.body, "text/plain"); });
        server_.set_keep_alive_max_count(1);
        host = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
    }
    // Makes listen_after_bind return; without it the join in the destructor of thread_ would not
    // end.
    ~Web() override { server_.stop(); }

    HttpReply Ask(platform::HttpRequest request) {
        std::optional<HttpReply> reply;
        device.http().Send(std::move(request), [&](const HttpReply& arrived) { reply = arrived; });
        EXPECT_FALSE(reply) << "the reply did not wait for a frame";
        WaitUntil([&] { return reply.has_value(); });
        return *reply;
    }

    std::string host;

private:
    httplib::Server server_;
    std::jthread thread_;
};

TEST_F(Web, RepliesArriveInALaterFrameAndFailuresSayWhy) {
    EXPECT_EQ(Ask({host + "/hello"}).body, "hi");
    EXPECT_EQ(Ask({host + "/echo", R"({"a":1})"}).body, R"({"a":1})");
    EXPECT_EQ(Ask({host + "/absent"}).status, 404);
    EXPECT_TRUE(device.http().SendAndWait({host + "/hello"}).Ok());
    // A one-second sleep against a limit of 0.2 seconds, a redirect from HTTP to a file, a file
    // asked for directly and an empty address: each must fill error, whereas the 404 above is
    // judged by its status.
    for (const std::string& url : {host + "/slow", host + "/local", std::string("file:///etc/passwd"), std::string()}) {
        const HttpReply reply = Ask({.url = url, .timeoutSeconds = 0.2f});
        EXPECT_NE(reply.error, "") << url;
        EXPECT_FALSE(reply.Ok()) << url;
    }
}

}  // namespace
