#pragma once

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

// A trial is a process of its own, and tells the runner what it measures: a name and a number to a line.
namespace bench {

inline void Report(const char* name, double value) {
    std::printf("%s %f\n", name, value);
}

// Every process reads the same clock.
inline double Milliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

template <class Work>
double MillisecondsOf(Work work) {
    const double start = Milliseconds();
    work();
    return Milliseconds() - start;
}

inline double MegabytesOf(const std::string& statusField) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != statusField;) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024 / 1e6;
}

inline double Memory() {
    return MegabytesOf("VmRSS:");
}

inline double PeakMemory() {
    return MegabytesOf("VmHWM:");
}

}  // namespace bench
