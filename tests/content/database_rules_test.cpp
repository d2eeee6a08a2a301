// The rules of docs/content.md, read from the table that the launch reads too. The game hard-wires levels and
// columns, and content that ignores them strands the player, so each failure names the row to mend.
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/database.h"
#include "core/database_check.h"
#include "core/database_reads.h"
#include "core/design_rules.h"
#include "support/harness.h"

namespace {

namespace check = dunelark::DatabaseCheck;
using dunelark::Database;

// Opens one content file and turns each offender in it into a failure of its own, so that a single
// run lists them together. The constructor must make the views first, because Expect runs the rule
// queries on this same connection.
class Content {
public:
    explicit Content(const std::string& file) : file_(file), database_(file) {
        database_.Execute(check::Views(database_) + check::CampaignViews());
    }

    // What would break play, in the words of the launch; then every offender of each design rule.
    void ExpectPlayable() const {
        try {
            // The check gets a connection of its own, opened from the path, and not the one on
            // which the constructor has already made views. It returns its warnings as a list, so
            // the content must come through without a single one.
            EXPECT_THAT(check::Check(Database(file_)), testing::IsEmpty());
        } catch (const check::Breach& breach) {
            ADD_FAILURE() << breach.what();
        }
        // ADD_FAILURE does not leave the method, so the design rules run after a breach too, and
        // their offenders are listed beside it.
        Expect(check::DesignRules());
    }
    // Kept apart from ExpectPlayable because the fixture is held to the rules of play and design
    // alone; only the shipped database is asked for this as well.
    void ExpectTheCampaignsPacing() const { Expect(check::CampaignRules()); }

private:
    // A rule is a query for its offenders: no row means that it is kept, and each row becomes one
    // failure. The query must give table, row, column and value in that order, since the message
    // picks them by position.
    void Expect(const std::vector<check::Rule>& rules) const {
        for (const check::Rule& rule : rules) {
            for (const dunelark::Row& row : database_.Query(rule.query)) {
                ADD_FAILURE() << rule.says << ". Broken by: table " << row.Describe(0) << ", row " << row.Describe(1)
                              << ", column " << row.Describe(2) << ", value " << row.Describe(3);
            }
        }
    }

    std::string file_;
    Database database_;
};

TEST(DatabaseRules, TheShippedContentKeepsThem) {
    const Content content(support::ShippedDatabase());
    content.ExpectPlayable();
    content.ExpectTheCampaignsPacing();
}

// The next test rests on this one: it counts the warnings of altered copies of the fixture, and
// the counts hold only while the unaltered fixture gives none.
TEST(DatabaseRules, TheFixtureKeepsThem) {
    Content(support::FixtureDatabase()).ExpectPlayable();
}

// Each design rule is broken by a change of the tests' database that breaks it alone: the check warns of that rule and
// names the row, and plays. Every rule is broken by one of the changes, so a rule left out, or one that can find
// nothing, fails here.
TEST(DatabaseRules, EachDesignRuleWarnsOfAChangeThatBreaksItAlone) {
    // Each case is a script run on the fixture and a part of the warning that it must bring.
    // Warnings are matched as substrings, so a case may leave out the table's name or the end of
    // the rule. Some values sit just past a limit: budgets of 2 and 181 lie outside 3 to 29
    // customers and 30 to 180 seconds.
    const struct {
        std::string changes;
        const char* warning;
        const char* alongside = nullptr;  // the one rule that cannot be broken without another
    } cases[] = {
        // The levels.
        {"update Gameplay1 set Budget = 2 where LEVELS = 3",
         "table Gameplay1, row LEVELS 3, column 1 (Budget): a budget is 3 to 29 customers, or 30 to 180 seconds"},
        {"update Gameplay1 set Budget = 181 where LEVELS = 2", "row LEVELS 2, column 1 (Budget): a budget is"},
        {"update Gameplay1 set Star2 = 10 where LEVELS = 4",
         "row LEVELS 4, column 3 (Star2): the star thresholds rise from above 0"},
        {"update Gameplay1 set Star3 = 13 where LEVELS = 8", "row LEVELS 8, column 4 (Star3): the third star can be"},
        // A patience too short to serve is refused where a coin level asks for a star, so there this rule is broken
        // only beside the stars' own; a level of likes plays it.
        {"update Gameplay1 set Patience = 0, Star1 = 0 where LEVELS = 2",
         "table Gameplay1, row LEVELS 2, column 5 (Patience): a customer's patience lasts the chef's walk to the bar",
         "row LEVELS 2, column 2 (Star1): the star thresholds rise from above 0"},
        {"update Gameplay1 set Patience = 0.001 where LEVELS = 8",
         "table Gameplay1, row LEVELS 8, column 5 (Patience): a customer's patience lasts the chef's walk to the bar, "
         "1 s, at least"},
        {"update Gameplay1 set ComboSeconds = 0 where LEVELS = 2",
         "row LEVELS 2, column 8 (ComboSeconds): the combo window is 1 s at least"},
        {"update Gameplay1 set Gems = -1 where LEVELS = 2",
         "row LEVELS 2, column 9 (Gems): the gems for three stars are not below 0"},
        {"update Gameplay1 set Booster = 1 where LEVELS = 2",
         "row LEVELS 2, column 12 (Booster): a recommended booster is already unlocked (it holds 1, and table "
         "PriceBoostShop, row Level 2, column 1 (NoBurn) holds 10)"},
        {"update Gameplay1 set Type = 5 where LEVELS = 4",
         "row LEVELS 4, column 7 (Type): a lesson's level has a type without a condition"},
        {"update Gameplay1 set Type = 1 where Type = 17; update Gameplay2 set Type = 1 where Type = 17",
         "table Gameplay1 and Gameplay2, row none of LEVELS 1 to 70 is of Type 17: each of the 18 types occurs"},
        {"update TimeInitCus set Shortest = 0 where LEVELS = 3",
         "table TimeInitCus, row LEVELS 3, column 2 (Shortest): the shortest wait between customers is 1 s at least"},
        {"update TimeInitCus set Below = 61 where LEVELS = 3",
         "row LEVELS 3, column 3 (Below): the wait between customers ends after it begins, within 60 s"},
        {"update TimeInitCus set Below = Shortest - 1 where LEVELS = 3",
         "row LEVELS 3, column 3 (Below): the wait between customers ends after it begins"},
        {"delete from TimeInitCus where LEVELS = 3",
         "table TimeInitCus, row LEVELS 3: the level has no wait between customers"},
        {"update FOOD set From2 = 17 where IDRestaurant = 1",
         "table FOOD, row IDRestaurant 1, column 2 (From2): a dish unlocks at the level whose lesson teaches it"},
        // The orders. Customer 3 of level 2 reads no row of its own.
        {support::Loosen("Cus_Order1") + "insert into Cus_Order1 values (2, 2, 1, 0, 0, 0), (2, 4, 1, 0, 0, 0)",
         "table Cus_Order1, row ID_Level 2, ID_Cus 2: each order of a level has a number of its own"},
        {"update Cus_Order1 set Dish1 = 2 where ID_Level = 25 and ID_Cus = 1",
         "table Cus_Order1, row ID_Level 25, ID_Cus 1, column 2 (Dish1): a lesson's first customers order what it "
         "teaches"},
        {"update Cus_Order2 set Extra2 = 2 where ID_Level = 31 and ID_Cus = 2",
         "table Cus_Order2, row ID_Level 31, ID_Cus 2, column 5 (Extra2): a lesson's first two customers have no extra "
         "order"},
        // The upgrades.
        {"update Upgrade_Burger set Value = 0 where IdProduct = 7 and Rank = 1",
         "table Upgrade_Burger, row IdProduct 7, Rank 1, column 2 (Value): prices are 1 at least"},
        {"update Upgrade_Burger set Coins = 0 where IdProduct = 7 and Rank = 2",
         "row IdProduct 7, Rank 2, column 3 (Coins): an upgrade costs 1 coin at least"},
        {"update Upgrade_Burger set Gems = -1 where IdProduct = 7 and Rank = 3",
         "row IdProduct 7, Rank 3, column 6 (Gems): no price is below 0"},
        {"update Upgrade_Burger set Name = 'Other' where IdProduct = 7 and Rank = 3",
         "row IdProduct 7, Rank 1, column 5 (Name): an item has one name, of its own"},
        {"update Upgrade_Burger set Name = 'Item 7' where IdProduct = 8",
         "row IdProduct 7, Rank 1, column 5 (Name): an item has one name, of its own"},
        {"update Upgrade_Seafood set Name = 'Item 8' where IdProduct = 7",
         "table Upgrade_Seafood, row IdProduct 7, Rank 1, column 5 (Name): an item has one name"},
        {"update Upgrade_Burger set FromLevel = 2 where IdProduct = 7 and Rank = 3",
         "row IdProduct 7, Rank 3, column 4 (FromLevel): all ranks of an item open at one level"},
        {"update Upgrade_Burger set BurnSeconds = 10 where IdProduct = 2 and Rank = 3",
         "row IdProduct 2, Rank 3, column 8 (BurnSeconds): a pan's burn time differs by rank"},
        {"update Upgrade_Burger set BurnSeconds = 10 where IdProduct = 2 and Rank = 2",
         "row IdProduct 2, Rank 2, column 8 (BurnSeconds): a pan's burn time differs by rank"},
        {"update Upgrade_Burger set Value = 5 where IdProduct = 1 and Rank = 1",
         "row IdProduct 1, Rank 1, column 2 (Value): the first coffee is no slower than the first patty (it holds 5, "
         "and table Upgrade_Burger, row IdProduct 2, Rank 1, column 2 (Value) holds 4)"},
        {"update Upgrade_Burger set Gems = 1 where IdProduct = 2 and Rank = 2",
         "row IdProduct 2, Rank 2, column 6 (Gems): the upgrade recommended first by level 5 costs no gems"},
        {"update Upgrade_Burger set Coins = 1000 where IdProduct = 2 and Rank = 2",
         "row IdProduct 2, Rank 2, column 3 (Coins): the upgrade recommended first by level 5 costs no gems, and no "
         "more than four one-star wins pay"},
        {"update Upgrade_Burger set FromLevel = 71 where IdProduct = 17",
         "row IdProduct 17, Rank 1, column 4 (FromLevel): every outfit opens by level 70"},
        {"update Upgrade_Burger set Value = 50 where IdProduct = 16",
         "row IdProduct 16, Rank 1, column 2 (Value): speed outfits stay below the speed booster, and the tip outfit "
         "is "
         "exactly 100 (it holds 50, and table PriceBoostShop, row Level 2, column 7 (Speed) holds 50)"},
        {"update Upgrade_Burger set Value = 99 where IdProduct = 18",
         "row IdProduct 18, Rank 1, column 2 (Value): speed outfits stay below the speed booster, and the tip outfit"},
        // The boosters.
        {"update PriceBoostShop set Timer = 10 where Level = 2",
         "table PriceBoostShop, row Level 2, column 1 (NoBurn): the boosters unlock at three different levels"},
        {"update PriceBoostShop set DoublePrice = 5 where Level = 2",
         "row Level 2, column 3 (DoublePrice): the boosters unlock at three different levels, none of them 5"},
        {"update PriceBoostShop set Speed = 100 where Level = 2",
         "row Level 2, column 7 (Speed): the speed booster is faster than going without"},
        {"update PriceBoostShop set FastCook = 2 where Level = 2",
         "row Level 2, column 9 (FastCook): the fast cook time is above 0 and below every station's cook time (it "
         "holds 2, and table Upgrade_Burger, row IdProduct 1, Rank 3, column 2 (Value) holds 2)"},
        {"update PriceBoostShop set MoreCustomers = 0 where Level = 1",
         "row Level 1, column 4 (MoreCustomers): a booster costs 1 gem at least"},
        {"update PriceBoostShop set Speed = -1 where Level = 1",
         "table PriceBoostShop, row Level 1, column 7 (Speed): no price is below 0"},
        {"update PriceBoostShop set NoBurn = 6 where Level = 1",
         "row Level 1, column 1 (NoBurn): the three pre-level boosters cost 5 gems"},
        // The rewards and the rows.
        {"update DailyBonus set Gems7 = -1", "table DailyBonus, row ID 1, column 14 (Gems7): no reward is below 0"},
        {"update Shop set OfferGems = -1 where ID = 1",
         "table Shop, row ID 1, column 14 (OfferGems): no reward is below 0"},
        {"update CustomerAds set Hearts = -1 where ID = 1",
         "table CustomerAds, row ID 1, column 3 (Hearts): no reward is below 0"},
        {"update CupcakeUp set Level6 = -1 where ID = 2",
         "table CupcakeUp, row ID 2, column 6 (Level6): no price is below 0"},
        {"update SpineWhell set SpinCoins = -1 where ID = 2",
         "table SpineWhell, row ID 2, column 10 (SpinCoins): no price is below 0"},
        {"update SpineWhell set HeartMinutes = 31 where ID = 1",
         "row ID 1, column 8 (HeartMinutes): the wheel's hearts last 30 minutes"},
        {"update SpineWhell set SmallGems = 31 where ID = 2",
         "table SpineWhell, row ID 2: the wheel's chances add up to 100 at most"},
        {"update SpineWhell set SmallGems = 0, NoBurn = 50, DoublePrice = 50 where ID = 2",
         "table SpineWhell, row ID 2: the wheel's chances add up to 100 at most, not all on boosters"},
        {"update CustomerAds set Coins = 39 where ID = 2",
         "table CustomerAds, row ID 2: the gift's chances add up to less than 99"},
        {"update CustomerAds set WinsPerOffer = 5 where ID = 1",
         "row ID 1, column 13 (WinsPerOffer): the gift comes after 1 win or more, and not with the cupcake truck"},
        {"update DailyBonus set Gems1 = 1", "row ID 1, column 2 (Gems1): a daily bonus is coins or gems"},
        {"update CupcakeUp set Level5 = 26 where ID = 1",
         "row ID 1, column 5 (Level5): cupcake deliveries rise, to 25 at most"},
        {"update CupcakeUp set Level3 = 5 where ID = 1",
         "row ID 1, column 3 (Level3): cupcake deliveries rise, to 25 at most"},
        {"update Achivement set Goal3 = 10 where TypeAchievement = 5",
         "table Achivement, row TypeAchievement 5, column 5 (Goal3): an achievement's goals rise from 1"},
        {"update Shop set Pack1 = 2 where ID = 7", "table Shop, row ID 7, column 1 (Pack1): the first combo holds one"},
        {"delete from RewardRest where RestID = 2",
         "table RewardRest, row RestID 2: the rows that the game reads exist"},
    };
    const std::vector<check::Rule> rules = check::DesignRules();
    // One flag for each rule, at the same index as in `rules`. A case can set a flag but not clear
    // it, so after the loop it tells whether some case broke the rule.
    std::vector<bool> heldByACase(rules.size());
    const support::TempFolder folder;
    for (const auto& [changes, warning, alongside] : cases) {
        const Database database(support::AlteredDatabase(folder / "altered.db", changes));
        try {
            const std::vector<std::string> warnings = check::Check(database);
            // With a second rule named, the list must hold exactly these two warnings, in either
            // order. The change to Patience = 0, Star1 = 0 in level 2 needs this: it brings one
            // warning for column 5 and one for column 2.
            if (alongside) {
                EXPECT_THAT(warnings,
                            testing::UnorderedElementsAre(testing::HasSubstr(warning), testing::HasSubstr(alongside)))
                    << changes;
            } else {
                // ElementsAre with one matcher also fixes the length at one, so a change that
                // brings a further warning fails even though the expected one is there.
                EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr(warning))) << changes;
            }
        } catch (const check::Breach& breach) {
            ADD_FAILURE() << changes << " breaks play: " << breach.what();
            // A change that breaks play has not shown that the check warns of it, so its case
            // marks no rule as held.
            continue;
        }
        // Every rule is asked, not just the one whose warning was expected, since a case names its
        // rule only by text. The case with two warnings can thus mark two rules.
        for (std::size_t rule = 0; rule < rules.size(); ++rule) {
            // One offender is enough. The limit is joined to the end of the text, so a rule's
            // query cannot carry a limit of its own.
            if (!database.Query(rules[rule].query + " limit 1").empty()) heldByACase[rule] = true;
        }
    }
    // Judged only after the last case, as a late one may be the first to break a rule. A rule
    // added to DesignRules without a case that breaks it fails here and is named in its own words.
    for (std::size_t rule = 0; rule < rules.size(); ++rule) {
        EXPECT_TRUE(heldByACase[rule]) << "no change breaks the rule: " << rules[rule].says;
    }
}

// Each view holds the rows of its tables that play reads, and no others, each with the cells that its row reads and
// null in the others: a row between two that play reads is not seen, nor a cell that only other rows read.
TEST(DatabaseRules, SeeTheRowsAndCellsThatPlayReadsAlone) {
    const support::TempFolder folder;
    // Play passes over the added row 2. A view that took in the whole of RewardWatchVideo would
    // return it, and the comparison of keys at the end would differ.
    const Database database(
        support::AlteredDatabase(folder / "altered.db", "insert into RewardWatchVideo values (2, 0, 0, 0, 0, 0)"));
    database.Execute(check::Views(database));
    for (const dunelark::TableRead& read : dunelark::TableReads()) {
        if (read.view.empty()) continue;
        const std::string_view key = read.keys.front();
        // Worked out from the table and not from read.rows alone, so a row that play could read
        // but this database lacks is not expected. Only the first key is kept: where several rows
        // share it, as the ranks of an item do, it is listed once for each row, and the counts
        // must match too.
        std::vector<int> expected;
        for (const dunelark::Row& row : database.Query(fmt::format("select [{}] from [{}]", key, read.table))) {
            if (std::ranges::find(read.rows, row.Int(0)) != read.rows.end()) expected.push_back(row.Int(0));
        }
        // A column can be declared more than once, for different rows, so a name is taken only at
        // its first appearance. The order fixed here is the order of the cells in the query below.
        std::vector<std::string_view> names;
        for (const dunelark::ColumnRead& column : read.columns) {
            if (std::ranges::find(names, column.name) == names.end()) names.push_back(column.name);
        }
        // Every name brings its own leading comma, so the text fits straight after the key, and an
        // empty list of names still leaves a valid query.
        std::string columns;
        for (const std::string_view name : names) columns += fmt::format(", [{}]", name);
        std::vector<int> seen;
        // The view tells its tables apart by the name in its column t, so only the rows of the
        // table at hand are picked from it.
        for (const dunelark::Row& row :
             database.Query(fmt::format("select [{}]{} from {} where t = '{}'", key, columns, read.view, read.table))) {
            const int at = row.Int(0);
            seen.push_back(at);
            const auto reads = read.ColumnsOf(at);
            for (std::size_t i = 0; i < names.size(); ++i) {
                const bool isRead =
                    std::ranges::any_of(reads, [&](const auto* column) { return column->name == names[i]; });
                // The key takes position 0, so name i stands at i + 1. The comparison works both
                // ways: a cell that the row reads must not be null, and one that it does not read
                // must be.
                EXPECT_EQ(row.Describe(int(i) + 1) != "NULL", isRead)
                    << read.table << ", row " << key << " " << at << ", column " << names[i];
            }
        }
        // Neither query asks for an order, so both lists are sorted before they are compared.
        // Repeated keys stay in, and a row that the view returned twice would make the lists
        // differ.
        std::ranges::sort(expected);
        std::ranges::sort(seen);
        EXPECT_EQ(seen, expected) << read.table;
    }
}

// Runs the builder as a separate process, with the python3 on the path, on a folder that holds one
// table with one mistake. Its exit code, its error text and the absence of its output are checked
// in turn.
TEST(DatabaseBuilder, NamesTheLineOfAMistakeAndWritesNothing) {
    const struct {
        const char *table, *text, *message;
    } mistakes[] = {
        {"Cus_Order1", "ID_Level,ID_Cus,Dish1\n1,1,burger\n1,2,beer\n", "Cus_Order1.csv:3: no dish is called beer"},
        {"RewardRest", "RestID,Gems,Coins\n1,ten,5\n", "RewardRest.csv:2: cannot store TEXT"},
        {"RewardRest", "RestID,Gems,Coins\n1,1,5\n1,2,5\n", "RewardRest.csv:3: UNIQUE"},
        {"RewardRest", "RestID,Gold\n1,1\n", "RewardRest has no column Gold"},
    };
    for (const auto& mistake : mistakes) {
        // A new folder for each mistake, as a table, log or output left by the previous one could
        // be taken for this one's.
        const support::TempFolder folder;
        support::WriteFile(folder / (std::string(mistake.table) + ".csv"), mistake.text);
        const std::string command =
            fmt::format("python3 '{}/tools/database/build_database.py' '{}' '{}' 2>'{}'",
                        support::SourceFolder().string(), folder.Path().string(), folder / "out.db", folder / "log");

        // A command that could not start would give a code other than 0 too, so it is the message
        // below that shows the builder itself refusing the text.
        EXPECT_NE(std::system(command.c_str()), 0);
        EXPECT_THAT(support::ReadFile(folder / "log"), testing::HasSubstr(mistake.message));
        EXPECT_FALSE(std::filesystem::exists(folder / "out.db"));
    }
}

}  // namespace
