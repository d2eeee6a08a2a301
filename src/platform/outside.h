#pragma once

#include <string>

namespace platform {

// Hands web, store and mail links to the system.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void Open(const std::string& url) = 0;
};

// Receives the names of things that happened in play.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void LogEvent(const std::string& name) = 0;
};

// A web page laid over the game.
class WebOverlay {
public:
    struct Margins {
        int top, bottom, left, right;
        bool operator==(const Margins&) const = default;
    };

    virtual ~WebOverlay() = default;
    virtual void Show(Margins pixels) = 0;
    virtual void Close() = 0;
};

}  // namespace platform
