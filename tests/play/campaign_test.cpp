// The game that players get, from an empty save to its last level. tools/balance checks the same on more seeds.
#include <algorithm>

#include "core/keys.h"
#include "engine/prefs/prefs.h"
#include "support/play_test.h"

namespace {

using driver::LevelRecord;
using driver::Skill;

constexpr int kLastLevel = 70;

// The fixture fails a test for every error and missing resource on the way.
class ShippedCampaign : public PlayTest {
protected:
    void SetUp() override {
        UseShippedDatabase();
        Launch();
    }

    std::vector<LevelRecord> PlayToTheEnd(Skill skill) {
        std::vector<LevelRecord> levels = PlayCampaign(kLastLevel, skill);
        EXPECT_EQ(std::ssize(levels), kLastLevel);
        for (const LevelRecord& each : levels)
            EXPECT_THAT(each.openSeconds, testing::AllOf(testing::Ge(60), testing::Le(180))) << "level " << each.level;
        return levels;
    }
};

TEST_F(ShippedCampaign, ACasualPlayerWinsEveryLevelWithinThreeAttemptsAndSeldomWithThreeStars) {
    const std::vector<LevelRecord> levels = PlayToTheEnd(Skill::Casual);
    for (const LevelRecord& each : levels) EXPECT_LE(each.attempts, 3) << "level " << each.level;
    EXPECT_LT(std::ranges::count(levels, 3, &LevelRecord::stars), kLastLevel / 2);
}

// On the way every lesson has been followed to its end, so none will be given again.
TEST_F(ShippedCampaign, AnExpertEarnsThreeStarsEverywhereAndLearnsEveryLesson) {
    for (const LevelRecord& each : PlayToTheEnd(Skill::Expert)) EXPECT_EQ(each.stars, 3) << "level " << each.level;
    using namespace dunelark::keys;
    std::vector<std::string> lessons{kTutorialHC,      kTutorialSpeed,   kTutorialPatience, kTutorialFastcook,
                                     kTutorialKetchup, kTutorialLectuce, kTutorialTomato,   kTutorialUpgrade,
                                     kUnlockNofire,    kUnlockTimer,     kUnlockPrice,      kUnlockCupcakeMap,
                                     IsFinish(1),      IsFinish(2),      IsFinish(3),       kTutorialMap};
    for (const int level : {3, 7, 9, 21, 31, 33, 35, 37, 39, 41, 43}) lessons.push_back(Tutorial(level));
    for (const std::string& key : lessons) EXPECT_TRUE(engine::Prefs::HasKey(key)) << key;
}

TEST_F(ShippedCampaign, TheFirstLessonDoesNotWinItsLevelForThePlayer) {
    const LevelRecord attempt = Attempt(Skill::Idle);
    EXPECT_EQ(std::pair(attempt.level, attempt.stars), std::pair(1, 0));
    EXPECT_GT(State().dishes, 0);
}

}  // namespace
