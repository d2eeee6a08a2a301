// The rules of docs/content.md, read from the table that the launch reads too. The game hard-wires levels and
// columns, and content that ignores them strands the player, so each failure names the row to mend.
#include <fmt/core.h>

#include <cstdlib>
#include <vector>

#include "core/database.h"
#include "core/database_check.h"
#include "core/design_rules.h"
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
