#include "core/save_repair.h"
#include "core/keys.h"
#include "support/engine_test.h"

namespace dunelark {
namespace {

namespace Prefs = engine::Prefs;

using SaveRepair = EngineTest;

// A level that makes no sense is told again by the stars: the one after the last level with any. Without a star the
// player starts at the first level, as a new player does.
TEST_F(SaveRepair, ALevelThatMakesNoSenseIsRebuiltOnePastTheLastStarredLevel) {
    const struct {
        const char* name;
        std::vector<int> stars;  // of levels 1, 2, …; 0 for none
        int rebuilt;
    } cases[] = {
        {"eight levels won", {3, 3, 3, 3, 3, 3, 3, 3}, 9},
        {"a level left unstarred on the way", {3, 1, 0, 2}, 5},
        {"no star at all", {}, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Prefs::DeleteAll();
        for (std::size_t level = 1; level <= each.stars.size(); ++level) {
            if (each.stars[level - 1] > 0) Prefs::SetInt(keys::Stars(int(level)), each.stars[level - 1]);
        }
        Prefs::SetString(keys::kLevels, "nine");
        RepairSave();
        EXPECT_EQ(Prefs::GetInt(keys::kLevels, 1), each.rebuilt) << "a save without the level starts at the first";
    }
}

}  // namespace
}  // namespace dunelark
