// Every number that play reads, planted at the edges of what a cell can hold and of the range that the table of reads
// declares for it, then played by its readers: the planted level, opened from the map, and the legs of the driver's
// tour (the map, the pre-level screens, the wheel, the daily bonus, the awards, the truck, the upgrade screens, the
// shop, the levels and the kitchens), a visitor's gift and each outfit worn. What the launch accepts plays with no
// counted error, no undefined behaviour (under the sanitizers) and nothing outside its range in the save. A column
// whose range is missing, or wider than its reader takes, fails here.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <regex>
#include <set>

#include "core/common.h"
#include "core/connect_db.h"
#include "core/database.h"
#include "core/database_check.h"
#include "core/database_reads.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "driver/tour/guide.h"
#include "map/ui_map_handle.h"
#include "support/level_test.h"
#include "upgrades/character_burger.h"

namespace dunelark {
namespace {

namespace Prefs = engine::Prefs;
using Kind = ColumnRead::Kind;

constexpr double kLargestReal = std::numeric_limits<float>::max();

// A value as SQL writes it, and as a number.
struct Value {
    const char* sql;
    double number;
};

// What is planted in the columns at even positions, and at odd ones.
struct Edge {
    const char* name;
    Value even, odd = even;
};

constexpr Value kSmallestInt{"-2147483648", std::numeric_limits<int>::min()},
    kLargestInt{"2147483647", std::numeric_limits<int>::max()};
// Those where a reader's whole numbers may overflow or divide by zero, or a number past an int be cast to one, which
// the sanitizers tell of.
const Edge kBreakingEdges[] = {
    {"Zero", {"0", 0}},
    {"IntMin", kSmallestInt},
    {"IntMax", kLargestInt},
    // Columns side by side far apart, as a reader that takes their difference meets them.
    {"IntMinAndMax", kSmallestInt, kLargestInt},
    {"Int64Min", {"-9223372036854775808", -9.2233720368547758e18}},
    {"Int64Max", {"9223372036854775807", 9.2233720368547758e18}},
    {"FloatMax", {"3.4028234663852886e38", kLargestReal}},
    {"Huge", {"1e300", 1e300}},
    {"Infinity", {"9e999", INFINITY}},
    {"MinusInfinity", {"-9e999", -INFINITY}},
};
// Those that the launch check and the readers take in other forms.
const Edge kOtherEdges[] = {
    {"MinusOne", {"-1", -1}},
    {"Half", {"2.5", 2.5}},
};

// The level whose rows are planted, and which is played to its end.
constexpr int kPlantedLevel = 12;
// A map past the burger restaurant's lessons, with nothing in front of it.
constexpr int kQuietMap = 22;

// One cell that play reads, by its table, the first key of its row and its position.
struct Cell {
    std::string table, key, column;
    int row, position;
    const ColumnRead* read;
};

bool IsByLevel(const TableRead& read) {
    return read.keys.front() == "LEVELS" || read.keys.front() == "ID_Level";
}

// Every number that play reads: in the tables by level the planted level's rows, in the others every row read.
std::vector<Cell> CellsRead() {
    const Database fixture(support::FixtureDatabase());
    std::vector<Cell> cells;
    for (const TableRead& read : TableReads()) {
        const std::vector<std::string> names = fixture.Columns(read.table);
        for (const int row : read.rows) {
            if (IsByLevel(read) && row != kPlantedLevel) continue;
            for (const ColumnRead* column : read.ColumnsOf(row)) {
                if (column->kind == Kind::Text) continue;
                cells.push_back({read.table, std::string(read.keys.front()), names.at(std::size_t(column->position)),
                                 row, column->position, column});
            }
        }
    }
    return cells;
}

// The edge as the cell's reader may be given it: within the declared range, and for a real within a float.
std::string PlantedValue(const Cell& cell, const Edge& edge) {
    const Value& edgeValue = cell.position % 2 == 0 ? edge.even : edge.odd;
    double value = edgeValue.number;
    if (const Range* range = cell.read->range) value = std::clamp(value, range->lowest, range->highest);
    if (cell.read->kind == Kind::Real) value = std::clamp(value, -kLargestReal, kLargestReal);
    return value == edgeValue.number ? edgeValue.sql : fmt::format("{:.17g}", value);
}

// The fixture with every cell of `cells` planted, each table loosened so that it takes any value.
void Plant(const std::string& file, const std::vector<Cell>& cells, const Edge& edge) {
    std::string changes;
    for (const TableRead& read : TableReads()) changes += support::Loosen(read.table);
    for (const Cell& cell : cells) {
        changes += fmt::format("update [{}] set [{}] = {} where [{}] = {};\n", cell.table, cell.column,
                               PlantedValue(cell, edge), cell.key, cell.row);
    }
    support::AlteredDatabase(file, changes);
}

std::optional<std::string> Refusal(const std::string& file) {
    try {
        DatabaseCheck::Check(Database(file));
    } catch (const DatabaseCheck::Breach& breach) {
        return breach.what();
    }
    return std::nullopt;
}

// Takes out of `cells` those that a rule of play refuses, each refusal naming one, until the launch accepts the rest.
// A range never refuses a value within it, and every refusal names a planted cell: the dishes that `FOOD` no longer
// unlocks name the orders, which are the fixture's.
std::vector<std::string> KeepWhatPlays(const std::string& file, std::vector<Cell>& cells, const Edge& edge) {
    const std::regex named(R"(^table (\S+), row \S+ (-?\d+)(?:, [^,]+)?, column (\d+) \()");
    std::vector<std::string> refused;
    for (Plant(file, cells, edge); const std::optional<std::string> breach = Refusal(file); Plant(file, cells, edge)) {
        std::smatch cell;
        if (!std::regex_search(*breach, cell, named)) throw std::runtime_error("refused as a whole: " + *breach);
        const auto isNamed = [&](const Cell& each) {
            const bool unlocks = each.table == "FOOD" && cell[1].str().starts_with("Cus_Order");
            return unlocks || (each.table == cell[1].str() && each.row == std::stoi(cell[2]) &&
                               each.position == std::stoi(cell[3]));
        };
        if (std::erase_if(cells, isNamed) == 0) throw std::runtime_error("refused for a cell not planted: " + *breach);
        refused.push_back(*breach);
    }
    return refused;
}

// Taps each button that can be tapped.
void TapThoseThere(driver::GameDriver& game, std::initializer_list<std::string> buttons) {
    for (const std::string& button : buttons) {
        if (game.CanTap(button)) game.Tap(button);
    }
}

// The planted level, opened from the map with every booster that it offers and played by the expert, ends within the
// longest that a level lasts.
void PlayThePlantedLevel(driver::tour::Guide& guide) {
    guide.GoToMap(kPlantedLevel + 1);
    guide.Tap({fmt::format("map/level/{}", kPlantedLevel)});
    guide.game.Wait(driver::tour::Guide::kSettleSeconds);
    TapThoseThere(guide.game, {"prelevel/booster/1", "prelevel/booster/2", "prelevel/booster/3"});
    guide.Tap({"prelevel/play"});
    guide.Await([&] { return guide.game.State().playing; }, "the kitchen to open");
    TapThoseThere(guide.game, {"booster/speed", "booster/patience", "booster/fast-cook"});
    guide.game.Play(driver::Skill::Expert);
    EXPECT_TRUE(guide.game.RunUntil([&] { return !guide.game.State().playing; }, kLongestPlayed))
        << "the planted level does not end";
}

// A visitor's gift, drawn and claimed: the shop's leg of the tour reaches it last.
void ClaimTheGift(driver::tour::Guide& guide) {
    constexpr double kClaimedByItselfAfter = 11;
    guide.GoToMap(kQuietMap);
    UIMapHandle::Instance->_uiCustomerAds->SetActive(true);
    guide.Tap({"visitor/watch"});
    guide.game.Wait(kClaimedByItselfAfter);
}

// What the game wrote into the save is of a form and within a range that it writes.
void ExpectSaveWithinItsTypes() {
    for (const std::string& key : Prefs::Keys()) {
        const std::optional<keys::Type> type = keys::TypeOf(key);
        const std::optional<Prefs::Value> value = Prefs::Get(key);
        if (!type || !value || (type->form != keys::Form::Count && type->form != keys::Form::Real)) continue;
        const double number = std::holds_alternative<int>(*value)      ? std::get<int>(*value)
                              : std::holds_alternative<double>(*value) ? std::get<double>(*value)
                                                                       : NAN;
        EXPECT_TRUE(number >= type->least && number <= type->most) << key << " holds " << number;
    }
}

// Each outfit put on, as its card does once it is bought: its bonus goes into the save.
void WearEachOutfit(driver::tour::Guide& guide) {
    guide.GoToMap(kQuietMap);
    for (int id = ModelCharacter::kFirst; id <= ModelCharacter::kLast; ++id) {
        ModelCharacter outfit{.id = id};
        outfit.Load();
        outfit.Wear();
        ExpectSaveWithinItsTypes();
    }
}

class AtTheEdges : public LevelTest, public testing::WithParamInterface<Edge> {
protected:
    // Every leg of the driver's tour that reads the database. A leg that the planted values turn aside, as when a
    // price is more than the wallet holds, goes no further; what it has read by then still counts.
    void TakeTheTour() {
        WaitFor("title/play");
        ConnectDB::LoadDataGame();
        const driver::ScreenVisitor lookAtNothing = [](const std::string&) {};
        driver::tour::Guide guide(*this, lookAtNothing);
        namespace tour = driver::tour;
        const struct {
            const char* name;
            void (*walk)(tour::Guide&);
        } legs[] = {{"title", tour::Title},       {"planted level", PlayThePlantedLevel},
                    {"map", tour::Map},           {"prelevel", tour::PreLevel},
                    {"rewards", tour::Rewards},   {"upgrades", tour::Upgrades},
                    {"shop", tour::Shop},         {"level", tour::Level},
                    {"kitchens", tour::Kitchens}, {"gift", ClaimTheGift},
                    {"outfits", WearEachOutfit}};
        for (const auto& [name, leg] : legs) {
            try {
                leg(guide);
            } catch (const driver::Refusal& turnedAside) {
                RecordProperty(fmt::format("{} turned aside", name), turnedAside.what());
            }
        }
    }

    const support::TempFolder folder;
    const std::string planted = folder / "Dunelark.db";
};

TEST_P(AtTheEdges, EveryReaderTakesWhatTheLaunchAccepts) {
    std::vector<Cell> cells = CellsRead();
    const std::size_t all = cells.size();
    std::set<std::string_view> rangesSay;
    for (const Cell& cell : cells) {
        if (cell.read->range) rangesSay.insert(cell.read->range->says);
    }
    for (const std::string& refusal : KeepWhatPlays(planted, cells, GetParam())) {
        for (const std::string_view says : rangesSay) EXPECT_THAT(refusal, testing::Not(testing::HasSubstr(says)));
    }
    ASSERT_GT(cells.size(), all / 2) << "the launch refuses most of what lies within the declared ranges";
    device.facts.databaseFile = planted;

    // Infinite hearts won two minutes ago last as long as the wheel's row says.
    SkipTutorials();
    Prefs::SetInt(keys::kLevels, kPlantedLevel + 1);
    Prefs::SetString(keys::kImmortalHeart, engine::DateTime(device.clock().seconds - 120).ToString());
    EarlierLaunch([&] {
        WaitAndTap("title/play");
        WaitForScene(GameTestConstan::id_map);
        Wait(2);
        EXPECT_EQ(Prefs::HasKey(keys::kImmortalHeart) && GameTestSetting::CheckImmortalHeart(),
                  Common::SpinRewardPack8 > 2)
            << "infinite hearts of " << Common::SpinRewardPack8 << " minutes";
    });
    device.facts.saveFolder = folder / "tour";

    Launch();
    TakeTheTour();
    ExpectSaveWithinItsTypes();
}

const auto kEdgeName = [](const auto& each) { return std::string(each.param.name); };
INSTANTIATE_TEST_SUITE_P(Unbreakable, AtTheEdges, testing::ValuesIn(kBreakingEdges), kEdgeName);
INSTANTIATE_TEST_SUITE_P(Planted, AtTheEdges, testing::ValuesIn(kOtherEdges), kEdgeName);

}  // namespace
}  // namespace dunelark
