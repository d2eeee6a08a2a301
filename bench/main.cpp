// Runs the trials in turns, and holds their figures against the limits. Speeds are compared within one run, so that
// they mean the same on any machine.

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>

#include "report.h"

namespace {

namespace fs = std::filesystem;

using Series = std::vector<double>;
using Readings = std::map<std::string, Series>;

struct Trial {
    const char* name;
    const char* program;
    int rounds;
    const char* mode = "";
    int level = 0;
    int levelsWon = 0;          // in the save that it starts from
    const char* database = "";  // one of kDatabases, or the shipped one
};

// Rows that play never reads, added to a copy of the shipped database: they may cost the launch no more than the rows
// that it reads. Products 1000 on are no kitchen's, and levels 72 to 110 are the Seafood kitchen's that no player
// reaches; customers 1000 on come after each level's own.
struct Database {
    const char* name;
    const char* rows;
};
constexpr Database kDatabases[] = {
    {"upgrades",
     "with recursive n(i) as (select 0 union all select i + 1 from n where i < 9999) "
     "insert into Upgrade_Burger (IdProduct, Rank, Value, Coins, FromLevel, Name) "
     "select 1000 + i / 3, 1 + i % 3, 10, 100, 1, 'Spare ' || (i / 3) from n"},
    {"orders",
     "with recursive n(i) as (select 0 union all select i + 1 from n where i < 1499999) "
     "insert into Cus_Order3 (ID_Level, ID_Cus, Dish1) select 72 + i % 39, 1000 + i / 39, 1 from n"},
};

// Levels 23 and 60 are the longest rushes of the two restaurants.
constexpr Trial kTrials[] = {
    {"bare", "bench-bare", 15},
    {"engine", "bench-engine", 9},
    {"launch", "bench-game", 15, "launch", 0, 59},
    {"launch-upgrades", "bench-game", 5, "launch", 0, 59, "upgrades"},
    {"launch-orders", "bench-game", 5, "launch", 0, 59, "orders"},
    {"burger", "bench-game", 3, "level", 23, 22},
    {"bbq", "bench-game", 3, "level", 60, 59},
    {"map", "bench-game", 5, "map", 0, 22},
    {"undrawn", "bench-game", 3, "undrawn", 70},
    {"sitting", "bench-game", 1, "sitting", 70},
};

const fs::path kSaves = "bench-saves";  // beside the programs
const fs::path kShippedDatabase = "assets/Dunelark.db";

std::map<std::string, std::vector<Readings>> roundsByTrial;
bool aTrialFailed = false;

Readings Run(const char* program, const char* mode, int level, const fs::path& saveFolder,
             const fs::path& database = kShippedDatabase) {
    const std::string command =
        fmt::format("exec ./{} {} {} {} {}", program, mode, level, saveFolder.string(), database.string());
    const double start = bench::Milliseconds();
    FILE* output = popen(command.c_str(), "r");
    Readings readings;
    char name[32];
    for (double value = 0; output && std::fscanf(output, "%31s %lf", name, &value) == 2;) {
        readings[name].push_back(name == std::string_view("ready") ? value - start : value);
    }
    if (!output || pclose(output) != 0) throw std::runtime_error("failed: " + command);
    return readings;
}

// A fresh copy of the save of a player who has come so far.
fs::path SaveAfter(int levelsWon) {
    const fs::path original = kSaves / std::to_string(levelsWon), copy = kSaves / "playing";
    fs::remove_all(copy);
    if (levelsWon == 0) return copy;
    if (!fs::exists(original)) Run("bench-game", "undrawn", levelsWon, original);
    fs::copy(original, copy);
    return copy;
}

// A temporary folder for the databases that the bench makes, removed when it ends.
std::optional<fs::path> databaseFolder;

const fs::path& DatabaseFolder() {
    if (!databaseFolder) {
        std::string pattern = (fs::temp_directory_path() / "dunelark-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the databases");
        databaseFolder = pattern;
    }
    return *databaseFolder;
}

// The shipped database, or a copy of it with the rows of `name` added, made the first time that it is asked for.
fs::path DatabaseOf(std::string_view name) {
    if (name.empty()) return kShippedDatabase;
    const auto made = std::ranges::find(kDatabases, name, &Database::name);
    if (made == std::end(kDatabases)) throw std::runtime_error(fmt::format("no database is called {}", name));
    const fs::path file = DatabaseFolder() / fmt::format("{}.db", name);
    if (!fs::exists(file)) {
        const fs::path making = fs::path(file) += ".part";
        fs::copy_file(kShippedDatabase, making, fs::copy_options::overwrite_existing);
        SQLite::Database(making.string(), SQLite::OPEN_READWRITE).exec(made->rows);
        fs::rename(making, file);
    }
    return file;
}

void RunRound(benchmark::State& state, const Trial& trial) try {
    const fs::path saveFolder = SaveAfter(trial.levelsWon);
    const fs::path database = DatabaseOf(trial.database);
    while (state.KeepRunning())
        roundsByTrial[trial.name].push_back(Run(trial.program, trial.mode, trial.level, saveFolder, database));
} catch (const std::exception& error) {
    aTrialFailed = true;
    state.SkipWithError(error.what());
}

double Median(Series series) {
    std::ranges::sort(series);
    return series.empty() ? NAN : series[series.size() / 2];
}

double Largest(const Series& series) {
    return series.empty() ? NAN : std::ranges::max(series);
}

// Every round plays the same frames. Taking each one's median over the rounds keeps a stall that the game causes,
// which comes back in the same place, and drops one that the machine causes.
Series Typical(const std::string& trial, const std::string& reading) {
    std::vector<Series> byPlace;
    for (Readings& round : roundsByTrial[trial]) {
        const Series& series = round[reading];
        byPlace.resize(std::max(byPlace.size(), series.size()));
        for (std::size_t place = 0; place < series.size(); ++place) byPlace[place].push_back(series[place]);
    }
    Series typical;
    std::ranges::transform(byPlace, std::back_inserter(typical), Median);
    return typical;
}

double Figure(const std::string& trial, const std::string& reading) {
    return Median(Typical(trial, reading));
}

// Prints each figure beside its limit. One whose trial was filtered out is not held against anything.
class Verdict {
public:
    bool allHold = true;

    void AtMostTimes(double limit, std::string_view what, double figure, double yardstick, std::string_view unit) {
        const double times = figure / yardstick;
        Say(what, times, times <= limit,
            fmt::format("{:.1f} / {:.1f} {} = {:.2f}, at most {}", figure, yardstick, unit, times, limit));
    }
    void AtMostAbove(double limit, std::string_view what, double figure, double yardstick, std::string_view unit) {
        const double above = figure - yardstick;
        Say(what, above, above <= limit,
            fmt::format("{:.0f} - {:.0f} {} = {:.0f}, at most {}", figure, yardstick, unit, above, limit));
    }
    void AtLeast(double limit, std::string_view what, double figure) {
        Say(what, figure, figure >= limit, fmt::format("{:.0f}, at least {}", figure, limit));
    }

private:
    void Say(std::string_view what, double result, bool holds, const std::string& sum) {
        if (std::isnan(result)) return fmt::print("{:40} not measured\n", what);
        fmt::print("{:40} {:44} {}\n", what, sum, holds ? "ok" : "MISSED");
        allHold = allHold && holds;
    }
};

bool LimitsHold() {
    Verdict verdict;
    const double bareFrame = Figure("bare", "frame");
    verdict.AtMostTimes(1.3, "engine: frame / bare", Figure("engine", "frame"), bareFrame, "ms");
    for (const std::string trial : {"burger", "bbq", "map"}) {
        const Series frames = Typical(trial, "frame");
        verdict.AtMostTimes(2, trial + ": frame / bare", Median(frames), bareFrame, "ms");
        verdict.AtMostTimes(3, trial + ": slowest frame / median", Largest(frames), Median(frames), "ms");
    }
    verdict.AtMostTimes(2, "launch: title / bare's first frame", Figure("launch", "ready"), Figure("bare", "ready"),
                        "ms");
    for (const std::string trial : {"launch-upgrades", "launch-orders"}) {
        verdict.AtMostTimes(3, trial + ": title / launch's", Figure(trial, "ready"), Figure("launch", "ready"), "ms");
    }
    for (const std::string trial : {"burger", "bbq", "map", "sitting"}) {
        verdict.AtMostAbove(80, trial + ": peak memory - bare's", Figure(trial, "peak"), Figure("bare", "peak"), "MB");
    }
    verdict.AtMostTimes(1.1, "sitting: memory after 70 / after 35", Figure("sitting", "end"),
                        Figure("sitting", "halfway"), "MB");
    verdict.AtLeast(300, "undrawn: times real time", Figure("undrawn", "speed"));
    return verdict.allHold;
}

}  // namespace

int main(int argc, char** argv) {
    // Taking turns spreads whatever else the machine is doing over both sides of a ratio.
    std::string defaults[] = {"--benchmark_enable_random_interleaving", "--benchmark_report_aggregates_only"};
    std::vector<char*> arguments{argv[0]};
    for (std::string& option : defaults) arguments.push_back(option.data());
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return EXIT_FAILURE;

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    fs::current_path(fs::read_symlink("/proc/self/exe").parent_path());
    fs::remove_all(kSaves);
    for (const Trial& trial : kTrials) {
        benchmark::RegisterBenchmark(trial.name, RunRound, trial)
            ->Iterations(1)
            ->Repetitions(trial.rounds)
            ->Unit(benchmark::kSecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    fs::remove_all(kSaves);
    if (databaseFolder) fs::remove_all(*databaseFolder);

    fmt::print("\n");
    return LimitsHold() && !aTrialFailed ? EXIT_SUCCESS : EXIT_FAILURE;
}
