#pragma once

#include "platform/clock.h"
#include "platform/outside.h"
#include "platform/system.h"

// The desktop's smaller services.
namespace platform {

// This computer, with the save in the user's data folder.
System DescribeDesktop();

class SystemClock final : public Clock {
public:
    double LocalSeconds() const override;
};

// Opens web and mail links, and nothing else: a link may have come from a server.
class SystemUrlOpener final : public UrlOpener {
public:
    void Open(const std::string& url) override;
};

// The desktop game reports to nobody, and has no browser of its own.
class NoAnalytics final : public Analytics {
public:
    void LogEvent(const std::string&) override {}
};

class NoWebOverlay final : public WebOverlay {
public:
    void Show(Margins) override {}
    void Close() override {}
};

}  // namespace platform
