/*
 * Buys outfits in the wardrobe and checks what wearing each one changes in play, what a purchase
 * needs, and which cards can be worn. The bonuses are measured, not read: WorkAShift plays the
 * same level each time, and the figures with an outfit are compared with those of a first shift
 * without one.
 */
#include "engine/animation/rig.h"
#include "kitchen/character_object.h"
#include "kitchen/tap_queue.h"
#include "upgrades_fixture.h"

namespace dunelark {
namespace {

class OutfitsTest : public UpgradesTest {
protected:
    // WorkAShift takes this off the coins earned, along with the combo coins, so that tips alone
    // remain.
    static constexpr int kThreeBurgers = 30;  // coins

    struct Shift {
        double walkSeconds, patienceLost;
        int tips, look;
    };

    // Scrolls left until the control can be tapped, at most three times. It gives no sign of
    // failure, so a control still out of reach shows up at the caller's next tap.
    void Reach(const std::string& name) {
        for (int drags = 0; drags < 3 && !CanTap(name); ++drags) {
            Drag({1150, 300}, {500, 300});
            Wait(1);
        }
    }
    void OpenWardrobe(int levelReached) {
        GoToMap(levelReached);
        Tap("map/outfits");
        WaitFor("outfit/close");
    }
    void BuyAndWear(int id) {
        const std::string buy = fmt::format("outfit/buy/{}", id);
        Reach(buy);
        Tap(buy);
        EXPECT_NE(Prefs::GetInt(keys::kOutfitInUse), id) << "buying is not wearing";
        // No card is tapped first, so this relies on the purchase leaving the bought outfit
        // selected.
        Tap("outfit/select");
        WaitFor("map/outfits");
    }

    // The order matters: the look and the walk are taken at the start, the patience while a
    // customer waits, and the tips last, because Play runs the level to its end.
    Shift WorkAShift() {
        Shift shift{};
        StartLevel(16);
        shift.look = CharacterObject::Instance->armature->DisplayIndex("qunzi1");

        const double began = SecondsRun();
        Tap("counter/0");
        WaitUntil([] { return TapQueue::Size() == 0; });
        shift.walkSeconds = SecondsRun() - began;

        // Patience must already be falling, or part of the two seconds measured below might pass
        // at full patience.
        WaitUntil([&] { return !State().customers.empty() && State().customers[0].patience < 1; });
        const float patience = State().customers[0].patience;
        Wait(2);
        shift.patienceLost = patience - State().customers[0].patience;

        Play(driver::Skill::Expert);
        shift.tips = Setting::Current_Coins - Setting::Coins_Combo - kThreeBurgers;
        return shift;
    }
};

TEST_F(OutfitsTest, EachBonusShowsInPlayAndEndsWithItsOutfit) {
    const Shift plain = WorkAShift();
    // With no tips at all, doubled tips would be 0 as well and the comparison below would prove
    // nothing.
    ASSERT_GT(plain.tips, 0);

    // Here patience is how many times slower it drains and tips is a multiplier. Outfit 14 has no
    // bonus and comes last, so it shows that the doubled tips of 18 end when 18 is taken off.
    const struct {
        int id;
        Wallet price;
        bool faster;
        double patience;
        int tips;
    } outfits[] = {{15, {200, 5}, true, 1, 1},
                   {16, {300, 10}, true, 1, 1},
                   {17, {400, 15}, false, 1.5, 1},
                   {18, {500, 20}, false, 1, 2},
                   {14, {100, 0}, false, 1, 1}};
    for (const auto& outfit : outfits) {
        SCOPED_TRACE(outfit.id);
        OpenWardrobe(45);
        SetWallet(outfit.price);
        BuyAndWear(outfit.id);
        EXPECT_EQ(InWallet(), Wallet(0, 0));

        const Shift shift = WorkAShift();
        // The looks follow the ids, from 14 with look 1 to 18 with look 5.
        EXPECT_EQ(shift.look, outfit.id - 13);
        // Time advances in whole frames, so half a frame separates a real gain from rounding.
        // Comparing the two truth values also fails an outfit that is faster but should not be.
        EXPECT_EQ(shift.walkSeconds < plain.walkSeconds - kFrame / 2, outfit.faster);
        EXPECT_NEAR(plain.patienceLost / shift.patienceLost, outfit.patience, 0.05);
        EXPECT_EQ(shift.tips, plain.tips * outfit.tips);
    }
}

TEST_F(OutfitsTest, AShortfallOpensTheShopOnWhatIsMissingAndBuysNothing) {
    const struct {
        Wallet wallet;
        // Outfit 15 costs 200 coins and 5 gems. The cases are one coin short, one gem short, and
        // both, where the coin tab wins.
        const char* tab;
    } cases[] = {{{199, 5}, "shop/tab/coin"}, {{200, 4}, "shop/tab/gem"}, {{199, 4}, "shop/tab/coin"}};
    GoToMap(45);
    for (const auto& [wallet, tab] : cases) {
        SCOPED_TRACE(tab);
        Tap("map/outfits");
        WaitFor("outfit/close");
        SetWallet(wallet);
        Reach("outfit/buy/15");
        Tap("outfit/buy/15");
        WaitFor("shop/close");
        Wait(1);
        EXPECT_EQ(SpriteOf(tab), "shop/tab-selected");
        EXPECT_EQ(InWallet(), wallet);
        EXPECT_FALSE(Prefs::HasKey(keys::OutfitBought(15)));
        Tap("shop/close");
        Wait(1);
        // The wardrobe may or may not still be open behind the shop, and either way the next pass
        // starts from the map.
        if (CanTap("outfit/close")) Tap("outfit/close");
        WaitFor("map/outfits");
    }
}

TEST_F(OutfitsTest, OnlyWhatIsOwnedCanBeWornAndOwningBeatsTheLock) {
    Prefs::SetInt(keys::OutfitBought(16), 1);
    OpenWardrobe(6);
    EXPECT_TRUE(Shows("outfit/card/13/outfit/worn"));
    EXPECT_FALSE(Shows("outfit/buy/15"));
    EXPECT_TRUE(ShowsText("Unlocks at level 10"));
    ExpectNoOverflow();

    // Outfit 13 is already worn, 14 and 15 are not owned, and 16 is owned although level 6 is too
    // low to buy it.
    for (const auto& [id, wearable] : {std::pair{13, false}, {14, false}, {15, false}, {16, true}}) {
        Tap(fmt::format("outfit/card/{}", id));
        EXPECT_EQ(Shows("outfit/select"), wearable) << id;
    }

    Tap("outfit/close");
    WaitAndTap("map/outfits");
    WaitFor("outfit/close");
    // Outfit 16 was the last card tapped but was never put on, so reopening must not return to it.
    EXPECT_FALSE(Shows("outfit/select")) << "it opens on the outfit worn";
}

}  // namespace
}  // namespace dunelark
