#pragma once

#include <httplib.h>

#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "../map/map_fixture.h"

// A server on this machine. A POST to /sheets is noted and gets the answer that was last set.
class Loopback {
public:
    using Json = nlohmann::ordered_json;

    httplib::Server routes;

    Loopback() {
        routes.set_keep_alive_max_count(1);
        routes.Post("/sheets", [this](const httplib::Request& request, httplib::Response& reply) {
            const std::lock_guard lock(mutex_);
            requests_.push_back(Json::parse(request.body));
            reply.status = status_;
            reply.set_content(body_, "application/json");
        });
        routes.Post("/silent", [](const auto&, auto&) { std::this_thread::sleep_for(std::chrono::seconds(1)); });
        routes.Post("/moved", [](const auto&, auto& reply) { reply.set_redirect("/sheets", 307); });
        host_ = "http://127.0.0.1:" + std::to_string(routes.bind_to_any_port("127.0.0.1"));
    }
    ~Loopback() { routes.stop(); }

    // After the last route is added.
    void Start() {
        thread_ = std::jthread([this] { routes.listen_after_bind(); });
        while (!routes.is_running()) std::this_thread::yield();
    }
    std::string Url(const std::string& path) const { return host_ + path; }

    void Answer(int status, std::string body) {
        const std::lock_guard lock(mutex_);
        status_ = status;
        body_ = std::move(body);
    }
    void AnswerRows(const std::string& sheet, const std::string& rows) {
        Answer(200, R"({"sheets":[{"name":")" + sheet + R"(","rows":)" + rows + "}]}");
    }
    std::vector<Json> TakeRequests() {
        const std::lock_guard lock(mutex_);
        return std::exchange(requests_, {});
    }

private:
    std::mutex mutex_;
    std::vector<Json> requests_;
    int status_ = 200;
    std::string host_, body_ = R"({"sheets":[]})";
    std::jthread thread_;
};

// The game of a player at level 12, with a server to talk to.
class ServicesTest : public MapTest {
protected:
    ServicesTest() { Reach(12); }

    void UseServer() {
        server.Start();
        WriteSettings(
            Loopback::Json{{"spreadsheet_url", server.Url("/sheets")}, {"spreadsheet_password", "open sesame"}}.dump());
    }
    void AwaitReplies() {
        WaitUntil([this] { return !device.http().IsBusy(); });
    }

    // Shows the screen that carries a T, as nothing in play does.
    template <class T>
    T& Reveal() {
        T& screen = *engine::Scenes::Root().GetAll<T>().at(0);
        screen.SetActive(true);
        Wait(1);
        return screen;
    }

    Loopback server;
};
