#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "support/harness.h"

namespace support {

// Another program, running beside the test. It is stopped when this goes.
class Process {
public:
    explicit Process(const std::vector<std::string>& command, std::string_view input = {});
    Process(const Process&) = delete;
    ~Process();

    // Both wait for its end, and give its exit code; -1 when a signal ended it.
    int Finish();
    int Stop();

    std::string Output() const { return ReadFile(folder_ / "output"); }
    std::string Errors() const { return ReadFile(folder_ / "errors"); }

private:
    TempFolder folder_;
    pid_t id_ = 0;
};

// An X server without a screen, which is the display of this process and its children from now on.
class VirtualDisplay {
public:
    VirtualDisplay();

private:
    Process server_;
};

// Asks again and again in real time, for at most a minute.
bool Eventually(const std::function<bool()>& condition);

}  // namespace support
