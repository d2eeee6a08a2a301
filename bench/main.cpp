#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <map>

namespace {

// Speeds are held as ratios within one run, which mean the same on any machine.
struct Limit {
    const char* subject;
    const char* yardstick;
    double mostTimes;
};

constexpr Limit kLimits[] = {
    {"EngineFrame", "BareFrame", 1.3},
};

class MedianKeeper : public benchmark::ConsoleReporter {
public:
    MedianKeeper() : ConsoleReporter(OO_None) {}

    std::map<std::string, double> medians;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Taking turns spreads whatever else the machine is doing over both sides of a ratio.
    std::string defaults[] = {"--benchmark_repetitions=9", "--benchmark_enable_random_interleaving",
                              "--benchmark_report_aggregates_only"};
    std::vector<char*> arguments{argv[0]};
    for (std::string& option : defaults) arguments.push_back(option.data());
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return EXIT_FAILURE;

    MedianKeeper results;
    benchmark::RunSpecifiedBenchmarks(&results);

    bool allHold = true;
    for (const auto& [subject, yardstick, mostTimes] : kLimits) {
        if (!results.medians.contains(subject) || !results.medians.contains(yardstick)) {
            fmt::print("{} / {}: not measured\n", subject, yardstick);
            continue;
        }
        const double times = results.medians[subject] / results.medians[yardstick];
        fmt::print("{} / {}: {:.2f}, at most {}: {}\n", subject, yardstick, times, mostTimes,
                   times <= mostTimes ? "ok" : "TOO SLOW");
        allHold = allHold && times <= mostTimes;
    }
    return allHold ? EXIT_SUCCESS : EXIT_FAILURE;
}
