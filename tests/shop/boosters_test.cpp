/*
 * Tests buying boosters from the shop's cards, through the confirmation popup and from the popup
 * inside a level. Each test sets progress and wallet first, then opens the shop and compares gems
 * and stock with the amounts it expects. A purchase adds three, so the recurring stock of 6 means
 * three to begin with and exactly one purchase.
 */
#include "level/ui_game_play_handle.h"
#include "shop/buy_bosster.h"
#include "shop_fixture.h"

namespace dunelark {
namespace {

// Card(0, "stock") gives "boosters/card/0/stock".
std::string Card(int kind, std::string_view part) {
    return fmt::format("boosters/card/{}/{}", kind, part);
}

TEST_F(Shop, EachCardSellsThreeOfItsOwnBoosterUntilTheGemsAreGone) {
    const std::pair<const char*, int> goods[] = {{"BossterNofire", 5},   {"BossterTimer", 5},   {"BossterPrice", 5},
                                                 {"BoostGameplay1", 6},  {"BoostGameplay2", 7}, {"BoostGameplay3", 8},
                                                 {"BoosterCustomer", 9}, {"Booster30s", 12}};
    // Exactly the sum of the eight prices, 5+5+5+6+7+8+9+12, so the last card takes the balance to
    // 0.
    int gems = 57;
    GoToMap({0, gems});
    OpenBoosters();
    for (int kind = 0; const auto& [key, price] : goods) {
        Tap(fmt::format("boosters/buy/{}", kind));
        EXPECT_EQ(Prefs::GetInt(key), 6) << key;
        EXPECT_EQ(Player::GetGem(), gems -= price);
        // kind moves on only here, after the tap and the checks for this card are done with it.
        EXPECT_EQ(TextOf(Card(kind++, "stock")), "You have 6");
    }
    Wait(1.1);
    EXPECT_EQ(TextOf("shop/gems"), "0");

    Tap("boosters/buy/0");
    // With no gems left, confirming must lead to the gem tab and change neither the balance nor
    // the stock.
    DoubleTap("confirm/yes");
    WaitForTab("gem");
    EXPECT_EQ(std::pair(Player::GetGem(), Prefs::GetInt("BossterNofire")), std::pair(0, 6));
}

TEST_F(Shop, ACardUnlockedDuringTheVisitCanBeBought) {
    Reach(4);
    SetWallet({0, 20});
    for (const char* key : {keys::kUnlockNofire, keys::kTutorialSpeed, keys::kTutorialPatience}) Prefs::DeleteKey(key);
    OpenMap();
    OpenBoosters();
    EXPECT_EQ(TextOf(Card(0, "unlock")), "Unlocks at level 10");
    EXPECT_EQ(TextOf(Card(3, "unlock")), "Unlocks at level 4");
    EXPECT_FALSE(Shows("boosters/buy/0"));
    Tap("shop/close");

    // Card 0 depends on this key and card 3 on the level reached, so both conditions are met
    // before the shop is opened again. The two purchases cost 5 and 6, which leaves 9 of the 20
    // gems.
    Prefs::SetString(keys::kUnlockNofire, "OK");
    Prefs::SetInt(keys::kLevels, 5);
    OpenBoosters();
    Tap("boosters/buy/0");
    Tap("boosters/buy/3");
    EXPECT_EQ(Player::GetGem(), 9);
    EXPECT_FALSE(Shows(Card(0, "unlock")) || Shows("boosters/buy/4"));
}

TEST_F(Shop, AConfirmedPurchaseCostsFiveGemsAndNeverOverdraws) {
    GoToMap({0, 9});
    // The confirmed price must not come from here: 9 gems drop to 4, not to 7. The second purchase
    // then needs 5 with only 4 left and is refused.
    Game::PriceTimer = 2;
    OpenBoosters();
    BuyBosster::Instance->BuyBossterItem(1);
    DoubleTap("confirm/yes");
    EXPECT_EQ(TextOf(Card(1, "stock")), "You have: 6");
    Wait(0.5);

    BuyBosster::Instance->BuyBossterItem(1);
    WaitAndTap("confirm/yes");
    Wait(1);
    EXPECT_TRUE(ShowsText("You do not have enough gems"));
    EXPECT_EQ(std::pair(Player::GetGem(), GameTestData::boostTestTimer.Get()), std::pair(4, 6));
}

TEST_F(Shop, ALevelsBoosterPopupFollowsTheShopOverItAndLeadsToTheMap) {
    Reach(22);
    SetWallet({0, 0});
    StartLevel(16);
    UIGamePlayHandle::Instance->showBoostIngame();
    WaitAndTap("boosters/buy/3");
    // With an empty wallet the first attempt leads on to the free gems, and the last tap repeats
    // the purchase in the popup beneath the shop. Four gems and a stock of 6 show that the reward
    // paid for it.
    for (const char* name :
         {"confirm/yes", "shop/free", "free-video/gems", "shop/reward/ok", "shop/close", "boosters/buy/3"})
        WaitAndTap(name);
    Wait(1.1);
    EXPECT_EQ(TextOf("booster-shop/gems"), "4");
    EXPECT_EQ(TextOf("booster/speed"), "6");
    Tap("booster-shop/close");
    WaitForScene(Player::id_map);
}

}  // namespace
}  // namespace dunelark
