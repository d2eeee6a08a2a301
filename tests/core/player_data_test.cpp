/*
 * Runs the static game classes against the preference store and checks coins, gems, hearts,
 * boosters, stars, outfit bonuses and the registry of keys. A case typically puts a raw value into
 * Prefs, calls a game method, and then looks at the method's answer, the raw key or both. The two
 * can differ, since a value may be limited on reading while the store keeps it. Prices and
 * settings are static variables shared by the whole program, so a test sets those it depends on
 * before the call.
 */
#include <cstdint>
#include <limits>
#include <string_view>

#include "core/common.h"
#include "core/dishes.h"
#include "core/game_test_constan.h"
#include "core/game_test_data.h"
#include "core/game_test_setting.h"
#include "core/user_data_utils.h"
#include "support/engine_test.h"

namespace dunelark {
namespace {

namespace Prefs = engine::Prefs;
using testing::ElementsAre;

using PlayerData = EngineTest;

// The registry maps a key to a number for its type, here 0 for an integer and 2 for a text.
// PlayerCoins keeps its 0 although a text is written to it later, and DeleteKey takes Money out
// again.
TEST_F(PlayerData, TheRegistryKeepsEachKeysFirstTypeAndSurvivesADamagedCopy) {
    UserDataUtils::SetInt("PlayerCoins", 1);
    UserDataUtils::SetString("TIME_PLAY", "x");
    UserDataUtils::SetFloat("Money", 2);
    UserDataUtils::SetString("PlayerCoins", "now a text");
    UserDataUtils::DeleteKey("Money");
    EXPECT_EQ(Prefs::GetString("LIST_KEY_IN_GAME"), R"({"PlayerCoins":0,"TIME_PLAY":2})");

    // A cut-off object, an array and an entry whose type is not a number are each refused whole:
    // the reload leaves the two entries in memory as they were.
    for (const char* damaged : {"{", "[1]", R"({"a":"b"})"}) {
        Prefs::SetString("LIST_KEY_IN_GAME", damaged);
        UserDataUtils::ReloadListKey();
        EXPECT_EQ(UserDataUtils::LIST_KEY_IN_GAME.size(), 2U) << damaged;
    }

    // An absent copy is not a damaged one: here the reload does empty the registry.
    Prefs::DeleteKey("LIST_KEY_IN_GAME");
    UserDataUtils::ReloadListKey();
    EXPECT_TRUE(UserDataUtils::LIST_KEY_IN_GAME.empty());
}

TEST_F(PlayerData, HeartsStayBetweenNoneAndFive) {
    // Reading corrects a negative count in the store, but 7 is only read as 5 and stays stored.
    // Adding starts from the limited count, so 7 with -1 gives 5 - 1 = 4, and 4 + 3 stops at 5.
    const struct {
        int stored, read, storedAfterReading, added, result;
    } cases[] = {{-2, 0, 0, -1, 0}, {7, 5, 7, -1, 4}, {4, 4, 4, 3, 5}};

    EXPECT_EQ(GameTestConstan::GetHeart(), 5);
    for (const auto& each : cases) {
        Prefs::SetInt("PlayerHeart", each.stored);
        EXPECT_EQ(GameTestConstan::GetHeart(), each.read);
        EXPECT_EQ(Prefs::GetInt("PlayerHeart"), each.storedAfterReading);
        GameTestConstan::AddHeart(each.added);
        EXPECT_EQ(Prefs::GetInt("PlayerHeart"), each.result);
    }
}

TEST_F(PlayerData, ARewardIsCreditedBeforeItsEffectAndWithoutOne) {
    // Nothing listens to the effect yet, but the 2 gems must be credited all the same: they are
    // part of the 7 expected below, 2 + 5.
    GameTestSetting::UpdateCoinGemEffect(40, 2);
    GameTestConstan::AddCoin(-100);
    EXPECT_EQ(Prefs::GetInt("PlayerCoins"), 0);

    std::vector<int> gemsAtEffect;
    GameTestConstan::onRedrawWallet.Connect(canvas(), [] { ADD_FAILURE() << "a redraw would spoil the count-up"; });
    // Reading the store inside the handler proves the order: if the effect came first, the gems
    // would still be 2 here.
    GameTestSetting::onCoinGemEffect.Connect(canvas(),
                                             [&](int, int) { gemsAtEffect.push_back(Prefs::GetInt("PlayerGems1")); });
    GameTestSetting::UpdateCoinGemEffect(0, 5);
    EXPECT_THAT(gemsAtEffect, ElementsAre(7));
}

TEST_F(PlayerData, OnlyChosenBoostersAreSpentAndNoStockFallsBelowZero) {
    Prefs::SetInt("BossterPrice", 0);
    GameTestSetting::isNoTimer = GameTestSetting::isNoPrice = true;
    GameTestSetting::OnUseBoostLevelscreen();
    EXPECT_EQ(Prefs::GetInt("BossterTimer"), 2);
    EXPECT_EQ(Prefs::GetInt("BossterPrice"), 0);

    // A stock without a stored key reads as 3. That read must not store the 3, or adding 2 would
    // give 5 below.
    EXPECT_EQ(GameTestData::boostTestNoFire.Get(), 3);
    GameTestConstan::AddNumberNotFire(2);
    EXPECT_EQ(GameTestData::boostTestNoFire.Get(), 2) << "a video counts a stock that was never stored as empty";
}

// However large the amounts that the database allows, no sum wraps: the wallet, a stock and a dish's price stop at the
// largest count that the save keeps, and the wallet and the stocks at 0.
TEST_F(PlayerData, SumsStopAtTheLargestCountAndAtNone) {
    constexpr int kLargest = 999'999'999;
    const struct {
        const char* key;
        int stored;
        // Needs 64 bits: the negated lowest int is 2'147'483'648, one more than an int can hold.
        std::int64_t added;
        int result;
    } cases[] = {
        {"PlayerCoins", 999'999'990, 20, kLargest},
        {"PlayerGems1", 999'999'990, kLargest, kLargest},
        {"PlayerCoins", 5, -std::int64_t{std::numeric_limits<int>::min()}, kLargest},
        {"PlayerGems1", 5, std::numeric_limits<int>::min(), 0},
        {"BossterNofire", 999'999'990, kLargest, kLargest},
        {"BossterNofire", 2, -5, 0},
    };
    for (const auto& [key, stored, added, result] : cases) {
        Prefs::SetInt(key, stored);
        if (key == std::string_view("PlayerCoins")) GameTestConstan::AddCoin(added);
        if (key == std::string_view("PlayerGems1")) GameTestConstan::AddGem(added);
        if (key == std::string_view("BossterNofire")) GameTestData::boostTestNoFire += int(added);
        EXPECT_EQ(Prefs::GetInt(key), result) << key << " " << stored << " + " << added;
    }

    // Three such prices already make 2'999'999'997, beyond the range of an int, so the limit must
    // hold while the sum is being built.
    Common::BunBurgerPrice = Common::MeatPrice = Common::LectucePrice = Common::TomatoPrice = kLargest;
    GameTestSetting::isNoPrice = true;
    EXPECT_EQ(Common::GetPriceBurger(BurgerDish::kBurgerFull), kLargest);
}

TEST_F(PlayerData, InfiniteHeartsLastExactlyTheirMinutes) {
    // With 30 minutes granted at most, a start at 11:30:00 still counts at noon and one a second
    // earlier does not. A start in the future or in another date format grants nothing.
    const std::pair<const char*, bool> cases[] = {
        {"2026-03-10 12:00:00", true},  {"2026-03-10 11:30:00", true}, {"2026-03-10 11:29:59", false},
        {"2026-03-10 12:00:01", false}, {"10/03/2026 11:50", false},
    };
    Common::SpinRewardPack8 = 30;
    SetClock("2026-03-10 12:00:00");
    EXPECT_FALSE(GameTestSetting::CheckImmortalHeart());
    for (const auto& [began, lasts] : cases) {
        Prefs::SetString("ImmortalHeart", began);
        EXPECT_EQ(GameTestSetting::CheckImmortalHeart(), lasts) << began;
    }
}

TEST_F(PlayerData, OnlyTheBonusOfTheOutfitInUseCounts) {
    Common::TimeWalkChar = 2;
    GameTestSetting::TIME_CUS = 40;
    // Both bonuses are stored, and TYPE_USE_BURGER names the key that counts. They are
    // percentages: 20% of TimeWalkChar 2 is 0.4, and 25% of TIME_CUS 40 is 10.
    Prefs::SetFloat("DELTA_SPEED_CHARACTER_BURGER", 20);
    Prefs::SetInt("DELTA_CUSTOMER_PATIENCE_BURGER", 25);

    Prefs::SetString("TYPE_USE_BURGER", "DELTA_SPEED_CHARACTER_BURGER");
    EXPECT_FLOAT_EQ(GameTestData::OnGetDeltaSpeed(), 0.4f);
    EXPECT_EQ(GameTestData::OnGetDeltaTimeWait(), 0);

    Prefs::SetString("TYPE_USE_BURGER", "DELTA_CUSTOMER_PATIENCE_BURGER");
    EXPECT_EQ(GameTestData::OnGetDeltaSpeed(), 0);
    EXPECT_EQ(GameTestData::OnGetDeltaTimeWait(), 10);
}

TEST_F(PlayerData, ReplacingTheStarsClearsTheLevelsBeyondTheList) {
    // The stored level sets the length of the list read back: three given stars are filled up with
    // zeros to five. The old star of level 4 must lose its key, not just be overwritten with 0.
    Prefs::SetInt("Levels", 5);
    Prefs::SetInt("numberStar4", 3);
    GameTestSetting::LstStar = {1, 1, 1, 3};
    GameTestConstan::resetListLevelStarPassed({3, 2, 1});
    EXPECT_THAT(GameTestConstan::getListLevelStarPassed(), ElementsAre(3, 2, 1, 0, 0));
    EXPECT_THAT(GameTestSetting::LstStar, ElementsAre(3, 2, 1, 0, 0));
    EXPECT_FALSE(Prefs::HasKey("numberStar4"));
}

}  // namespace
}  // namespace dunelark
