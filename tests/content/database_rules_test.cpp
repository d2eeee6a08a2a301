// The rules of docs/content.md, read from the table that the launch reads too. The game hard-wires levels and
// columns, and content that ignores them strands the player, so each failure names the row to mend.
#include <fmt/core.h>

#include <cstdlib>
#include <vector>

#include "core/database.h"
#include "core/database_check.h"
#include "core/design_rules.h"
#include "level/level_type.h"
#include "support/harness.h"

namespace {

namespace check = dunelark::DatabaseCheck;
using dunelark::Database;

class Content {
public:
    explicit Content(const std::string& file) : file_(file), database_(file) {
        database_.Execute(check::Views(database_) + check::CampaignViews());
    }

    // What would break play, in the words of the launch; then every offender of each design rule.
    void ExpectPlayable() const {
        try {
            EXPECT_THAT(check::Check(Database(file_)), testing::IsEmpty());
        } catch (const check::Breach& breach) {
            ADD_FAILURE() << breach.what();
        }
        Expect(check::DesignRules());
    }
    void ExpectTheCampaignsPacing() const { Expect(check::CampaignRules()); }

private:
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

TEST(DatabaseRules, TheFixtureKeepsThem) {
    Content(support::FixtureDatabase()).ExpectPlayable();
}

// The rules tell the types of level apart as the level controller does.
TEST(DatabaseRules, KnowEachTypeOfLevelAsPlayDoes) {
    using dunelark::LEVEL_TYPE;
    const Database database(support::FixtureDatabase());
    database.Execute(check::Views(database));
    const std::vector<dunelark::Row> types =
        database.Query("select type, timed, measure from LevelTypes order by type");
    ASSERT_EQ(types.size(), 18U);
    for (const dunelark::Row& row : types) {
        const dunelark::LevelRules rules = dunelark::LevelRules::Of(row.Int(0));
        const char* measure = rules.measure == LEVEL_TYPE::COIN   ? "coins"
                              : rules.measure == LEVEL_TYPE::LIKE ? "likes"
                                                                  : "dishes";
        EXPECT_EQ(row.Int(1) != 0, rules.IsTimed()) << "type " << row.Int(0);
        EXPECT_EQ(row.Text(2), measure) << "type " << row.Int(0);
    }
}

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
        const support::TempFolder folder;
        support::WriteFile(folder / (std::string(mistake.table) + ".csv"), mistake.text);
        const std::string command =
            fmt::format("python3 '{}/tools/database/build_database.py' '{}' '{}' 2>'{}'",
                        support::SourceFolder().string(), folder.Path().string(), folder / "out.db", folder / "log");

        EXPECT_NE(std::system(command.c_str()), 0);
        EXPECT_THAT(support::ReadFile(folder / "log"), testing::HasSubstr(mistake.message));
        EXPECT_FALSE(std::filesystem::exists(folder / "out.db"));
    }
}

}  // namespace
