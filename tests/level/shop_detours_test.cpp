/*
 * Checks that a visit to the shop in the middle of a level loses neither the popup it interrupted
 * nor the frozen state of the level. The tests bring up an offer or a loss, go to the shop for
 * want of gems or by the top bar, and come back. After that the popup must still work, and once
 * answered it must let the level go on.
 */
#include "level_fixture.h"

namespace dunelark {
namespace {

struct Shortfall {
    int level;
    const char* popup;
};

class ShortOfGems : public LevelPlay, public testing::WithParamInterface<Shortfall> {};

TEST_P(ShortOfGems, AnOfferGivesWayToTheShopAndComesBackWithTheLevelStillFrozen) {
    const auto [level, popup] = GetParam();
    // Compared as a string_view because comparing two char pointers would compare addresses, not
    // text.
    const bool forBooster = std::string_view(popup) == "booster-offer";
    const char* const buy = forBooster ? "booster-offer/buy" : "offer/buy";
    for (const BoosterStock& stock : {GameTestData::boostShoeTestSpeed, GameTestData::boostNeedMoreTestCus,
                                      GameTestData::boostNeedMoreTestTime, GameTestData::boost2ndChance}) {
        // With nothing in stock, the offers have to be paid for in gems.
        stock = 0;
    }
    StartLevel(level);
    if (forBooster) Tap("booster/speed");
    // This level makes its offer only after something has been wasted.
    if (level == kNoWasteLevel) ThrowSomethingAway();
    IdleUntil(buy);
    const int price = std::stoi(TextOf(buy));
    // One gem short of the price on the button, so the first tap must lead to the shop. The gem
    // added there makes the sum exact, and the purchase leaves zero.
    Wallet::SetGem(price - 1);

    Tap(buy);
    WaitFor("shop/close");
    EXPECT_FALSE(Shows(popup));
    EXPECT_TRUE(State().paused);
    Wallet::AddGem(1);
    Tap("shop/close");
    WaitFor(buy);
    EXPECT_TRUE(Shows(popup));
    EXPECT_TRUE(State().paused);

    Tap(buy);
    Wait(1);
    EXPECT_EQ(Wallet::GetGem(), 0);
    EXPECT_FALSE(State().paused);
    EXPECT_TRUE(IsSounding("music/kitchen"));

    // An answered offer stays away after the next visit.
    Tap("hud/gems");
    WaitAndTap("shop/close");
    Wait(1);
    EXPECT_FALSE(Shows(popup) || State().paused);
}

INSTANTIATE_TEST_SUITE_P(Level, ShortOfGems,
                         testing::Values(Shortfall{kCustomerLevel, "booster-offer"},
                                         Shortfall{kCustomerLevel, "more-customers"},
                                         Shortfall{kTimeLevel, "more-time"},
                                         Shortfall{kNoWasteLevel, "second-chance"}));

TEST_F(LevelPlay, ALevelThatRunsOutBehindTheShopStillOffersItsRescue) {
    StartLevel(kTimeLevel);
    Tap("hud/coins");
    // The level's time runs out while the shop is open, so the offer appears beneath it and has to
    // be usable once the shop is closed.
    WaitUntil([&] { return Shows("more-time"); }, 120);
    WaitAndTap("shop/close");
    WaitAndTap("offer/accept");
    Wait(2);
    EXPECT_FALSE(Shows("more-time") || State().paused);
    EXPECT_EQ(GameTestData::boostNeedMoreTestTime, 2);
    EXPECT_TRUE(IsSounding("music/kitchen"));
}

TEST_F(LevelPlay, ShortOfGemsForAHeartThePlayerComesBackToTheLoss) {
    Wallet::SetHeart(1);
    Wallet::SetGem(4);
    StartLevel(kTimeLevel);
    Lose();
    // With 4 gems the heart cannot be bought, so agreeing opens the shop. Closing it leads back to
    // the loss, where the replay can be asked for again and declined, with no gems spent.
    for (const char* button : {"lose/replay", "confirm/yes", "shop/close", "lose/replay", "confirm/no"})
        WaitAndTap(button);
    WaitForScene(GameTestConstan::id_map);
    EXPECT_EQ(Wallet::GetGem(), 4);
    EXPECT_EQ(Wallet::GetHeart(), 0);
}

}  // namespace
}  // namespace dunelark
