// Lessons played on first orders other than they teach, and with their food opening a level before or after them.
// The launch check refuses a database exactly where the lesson would wait for good, and otherwise warns and plays. Each
// way of a level is played in a copy of one launched game, after its change is made to the database file that the game
// reads each level from, so that what the check refuses is played too.
#include <map>
#include <variant>

#include "core/connect_db.h"
#include "core/database_check.h"
#include "hint_fixture.h"

namespace dunelark {
namespace {

namespace check = DatabaseCheck;

struct Way {
    std::string name, changes;
    // Where the check finds the fault and the rule that it breaks: the refusal's, or else each warning's in turn.
    std::vector<std::string> told;
    bool waitsForGood = false;
};

struct LessonLevel {
    int level;
    const char* key;  // none for the cupcake truck, whose lesson is given on the map
    std::vector<Way> ways;
};

void PrintTo(const LessonLevel& lesson, std::ostream* out) {
    *out << lesson.level;
}

constexpr const char *kTaught = "a lesson's first customers order what it teaches",
                     *kNoExtra = "a lesson's first two customers have no extra order",
                     *kOtherOrderWaits =
                         "a lesson that serves its first customer step by step waits for good on this first order",
                     *kExtraOrderWaits =
                         "a lesson that serves its first customer step by step waits for good on an "
                         "extra order",
                     *kUnlocksAtLesson = "a dish unlocks at the level whose lesson teaches it";

// The rule of a lesson that waits for good on its food opening later.
std::string ClosedFoodWaits(int level) {
    return fmt::format(
        "the lesson of level {} cooks this food at a station that stays closed until it opens, and waits for good",
        level);
}

int RestaurantOf(int level) {
    return level <= GameTestConstan::level_Rest1 ? kBurgerRestaurant : kBbqRestaurant;
}

std::string OrderTable(int level) {
    return ConnectDB::OrderTable(RestaurantOf(level));
}

std::string OrderCell(int level, int customer, std::string_view column) {
    static const std::map<std::string_view, int> kColumns = {{"Dish1", 2}, {"Dish2", 3}, {"Extra1", 4}, {"Extra2", 5}};
    return fmt::format("table {}, row ID_Level {}, ID_Cus {}, column {} ({})", OrderTable(level), level, customer,
                       kColumns.at(column), column);
}

// Customer `customer` of the level orders `set` (as SQL) in place of the row's own.
Way Order(int level, int customer, const std::string& set, std::string_view column, std::string rule,
          bool waitsForGood = false) {
    return {
        fmt::format("customer {}: {}", customer, set),
        fmt::format("update {} set {} where ID_Level = {} and ID_Cus = {}", OrderTable(level), set, level, customer),
        {fmt::format("{}: {}", OrderCell(level, customer, column), rule)},
        waitsForGood};
}

// The food that the lesson teaches, by its FOOD column From1 on, opens at `opens`. Before it opens, every customer of
// the level orders the dish that needs no food (the burger, the beer), so that the launch check refuses no order of
// the closed food and warns of the first customer's.
Way Opens(int level, std::string_view column, int opens, bool waitsForGood = false) {
    const int restaurant = RestaurantOf(level);
    Way way{fmt::format("{} = {}", column, opens),
            fmt::format("update FOOD set {} = {} where IDRestaurant = {}", column, opens, restaurant),
            {fmt::format("table FOOD, row IDRestaurant {}, column {} ({}): {}", restaurant, column.substr(4), column,
                         waitsForGood ? ClosedFoodWaits(level) : kUnlocksAtLesson)},
            waitsForGood};
    if (opens > level) {
        way.changes +=
            fmt::format("; update {} set Dish1 = 1, Dish2 = 0 where ID_Level = {}", OrderTable(level), level);
        if (!waitsForGood) way.told.push_back(fmt::format("{}: {}", OrderCell(level, 1, "Dish1"), kTaught));
    }
    return way;
}

// Another dish first, a second dish, and an extra order for the first customer and for the second: the lesson plays
// on with each of them. Its food, by FOOD `column`, opening a level earlier plays too, and a level later the lesson
// waits for good where `waitsWithoutFood`.
std::vector<Way> PlaysOnEach(int level, int other, int second, int extra, std::string_view column,
                             bool waitsWithoutFood = false) {
    return {Order(level, 1, fmt::format("Dish1 = {}", other), "Dish1", kTaught),
            Order(level, 1, fmt::format("Dish2 = {}", second), "Dish2", kTaught),
            Order(level, 1, fmt::format("Extra1 = {}", extra), "Extra1", kNoExtra),
            Order(level, 2, fmt::format("Extra1 = {}", extra), "Extra1", kNoExtra),
            Opens(level, column, level - 1),
            Opens(level, column, level + 1, waitsWithoutFood)};
}

// The lessons of the boosters and of the truck teach no order.
std::vector<Way> ExtraOrders(int level) {
    return {Order(level, 1, "Extra1 = 1", "Extra1", kNoExtra), Order(level, 2, "Extra1 = 1", "Extra1", kNoExtra)};
}

// Dishes as stored: the burger restaurant's burger 1, coffee 2 and hot dog 6, the BBQ's beer 1 and meat 2.
const LessonLevel kLessonLevels[] = {
    {1,
     "TutorialHC",
     {
         Order(1, 1, "Dish1 = 2, Dish2 = 2", "Dish2", kOtherOrderWaits, true),
         Order(1, 1, "Dish2 = 1", "Dish2", kOtherOrderWaits, true),
         Order(1, 1, "Dish1 = 2, Dish2 = 1", "Dish1", kTaught),
         Order(1, 1, "Dish2 = 0", "Dish2", kTaught),
         Order(1, 1, "Dish1 = 2, Dish2 = 0", "Dish1", kTaught),
         Order(1, 1, "Extra1 = 1", "Extra1", kExtraOrderWaits, true),
         Order(1, 1, "Extra2 = 2", "Extra2", kExtraOrderWaits, true),
         Order(1, 2, "Dish1 = 2", "Dish1", kTaught),
         Order(1, 2, "Dish2 = 0", "Dish2", kTaught),
         Order(1, 2, "Extra1 = 1", "Extra1", kNoExtra),
     }},
    {3,
     "Tutorial3",
     {
         Order(3, 1, "Dish1 = 1", "Dish1", kOtherOrderWaits, true),
         Order(3, 1, "Dish1 = 2", "Dish1", kOtherOrderWaits, true),
         Order(3, 1, "Dish2 = 1", "Dish2", kOtherOrderWaits, true),
         Order(3, 1, "Extra1 = 6", "Extra1", kExtraOrderWaits, true),
         Order(3, 2, "Dish1 = 2", "Dish1", kTaught),
         Order(3, 2, "Dish2 = 2", "Dish2", kTaught),
         Order(3, 2, "Extra1 = 1", "Extra1", kNoExtra),
         Opens(3, "From4", 2),
         Opens(3, "From4", 4, true),
     }},
    {4, "TutorialSpeed", ExtraOrders(4)},
    {5, "TutorialPatience", ExtraOrders(5)},
    {6, "TutorialFastcook", ExtraOrders(6)},
    {7, "Tutorial7", PlaysOnEach(7, 2, 2, 1, "From8")},
    {9, "Tutorial9", PlaysOnEach(9, 1, 2, 1, "From9")},
    {12, "TutorialKetchup", PlaysOnEach(12, 1, 2, 1, "From5")},
    {16, nullptr, ExtraOrders(16)},
    {18, "TutorialLectuce", PlaysOnEach(18, 2, 2, 1, "From2")},
    {21, "Tutorial21", PlaysOnEach(21, 1, 2, 1, "From6", true)},
    {25, "TutorialTomato", PlaysOnEach(25, 2, 2, 1, "From3")},
    {31, "Tutorial31", PlaysOnEach(31, 1, 1, 2, "From1", true)},
    {33, "Tutorial33", PlaysOnEach(33, 2, 1, 2, "From4", true)},
    {35, "Tutorial35", PlaysOnEach(35, 2, 1, 2, "From2")},
    {37, "Tutorial37", PlaysOnEach(37, 2, 1, 2, "From7")},
    {39, "Tutorial39", PlaysOnEach(39, 2, 1, 2, "From6")},
    {41, "Tutorial41", PlaysOnEach(41, 2, 1, 2, "From3")},
    {43, "Tutorial43", PlaysOnEach(43, 2, 1, 2, "From5")},
};

// A game launched once, waiting on the title for each case, which plays in a copy of it.
class PlayedDatabase : public HintTest {
protected:
    PlayedDatabase() { device.facts.databaseFile = database; }

    // The lessons of these keys are still to be learnt.
    void LaunchOnce(std::initializer_list<const char*> lessons) {
        support::AlteredDatabase(database, "");
        SkipTutorials();
        for (const char* key : lessons) {
            if (key) Prefs::DeleteKey(key);
        }
        Launch();
        WaitFor("title/play");
        ConnectDB::LoadDataGame();
        ConnectDB::InitStar();
    }

    // Makes the changes and tells what the launch check says of them: the refusal, or else the warnings.
    std::variant<std::string, std::vector<std::string>> Change(const std::string& changes) const {
        support::AlteredDatabase(database, changes);
        try {
            return check::Check(Database(database));
        } catch (const check::Breach& breach) {
            return breach.what();
        }
    }

    const support::TempFolder folder;
    const std::string database = folder / "lessons.db";
};

class LessonOrders : public PlayedDatabase, public testing::WithParamInterface<LessonLevel> {};

TEST_P(LessonOrders, WaitForGoodExactlyWhereTheLaunchRefusesTheOrder) {
    const auto& [level, key, ways] = GetParam();
    LaunchOnce({key});
    for (const Way& way : ways) {
        SCOPED_TRACE(fmt::format("level {}, {}", level, way.name));
        support::InChildProcess([&] {
            const auto verdict = Change(way.changes);
            if (way.waitsForGood) {
                ASSERT_TRUE(std::holds_alternative<std::string>(verdict));
                EXPECT_THAT(std::get<std::string>(verdict), testing::HasSubstr(way.told.front()));
            } else {
                ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(verdict))
                    << std::get<std::string>(verdict);
                std::vector<testing::Matcher<std::string>> warnings;
                for (const std::string& told : way.told) warnings.push_back(testing::HasSubstr(told));
                EXPECT_THAT(std::get<std::vector<std::string>>(verdict), testing::ElementsAreArray(warnings));
            }

            LoadLevel(level);
            const driver::PlayResult played = Play(driver::Skill::Expert);
            EXPECT_EQ(played.outcome, way.waitsForGood ? driver::Outcome::Stuck : driver::Outcome::Won);
            if (key) {
                EXPECT_EQ(Prefs::HasKey(key), !way.waitsForGood);
            }
            support::ExpectNoFaults();
        });
    }
}

INSTANTIATE_TEST_SUITE_P(All, LessonOrders, testing::ValuesIn(kLessonLevels),
                         [](const auto& each) { return std::to_string(each.param.level); });

// Before the patience booster's level a customer whose patience runs out before she pays gives nothing, but for the
// first two customers of levels 1 and 3, whose patience their lessons hold still: those levels are refused only when
// the two cannot pay the first star. Level 4's lesson holds nobody. With rank 1 ingredients of 5 coins, the two of
// level 1 pay 2 * 15 for a burger and a coffee each, 2 * 3 in tips and 8 for a combo of their four serves: 44. Those
// of level 3 pay 10 for a hot dog and 10 for a burger, and 6 in tips: 26.
TEST_F(PlayedDatabase, AShortPatienceIsRefusedWhereNoLessonHoldsItStillForTheFirstStar) {
    const struct {
        int level;
        std::string changes;
        bool refused;
    } cases[] = {
        {1, "Patience = 1", false},
        {3, "Patience = 0.02", false},
        {1, "Patience = 1, Star1 = 3000, Star2 = 3001, Star3 = 3002", true},
        {1, "Patience = 1, Star1 = 45, Star2 = 46, Star3 = 47", true},
        {3, "Patience = 0.02, Star1 = 27, Star2 = 28, Star3 = 29", true},
        {4, "Patience = 1", true},
        {4, "Patience = 2", false},
    };
    LaunchOnce({"TutorialHC", "Tutorial3", "TutorialSpeed"});
    for (const auto& [level, changes, refused] : cases) {
        SCOPED_TRACE(fmt::format("level {}: {}", level, changes));
        support::InChildProcess([&] {
            const auto verdict = Change(fmt::format("update Gameplay1 set {} where LEVELS = {}", changes, level));
            if (refused) {
                ASSERT_TRUE(std::holds_alternative<std::string>(verdict));
                EXPECT_THAT(std::get<std::string>(verdict),
                            testing::HasSubstr(fmt::format("table Gameplay1, row LEVELS {}, column 5 (Patience): "
                                                           "customers whose patience runs out before they pay",
                                                           level)));
            } else {
                ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(verdict))
                    << std::get<std::string>(verdict);
            }

            LoadLevel(level);
            EXPECT_EQ(Play(driver::Skill::Expert).outcome == driver::Outcome::Won, !refused);
            support::ExpectNoFaults();
        });
    }
}

}  // namespace
}  // namespace dunelark
