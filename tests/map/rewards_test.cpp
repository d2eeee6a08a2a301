/*
 * Checks what the map and the kitchens hand out and charge for: the daily bonus, the wheel, the
 * cupcake truck, achievements and recipe cards. The tests share a save and a clock that outlast a
 * launch: EarlierLaunch plays one visit to its end, Skip or SetClock moves the time, and the next
 * visit finds what was stored. A launch begins at the title, so OpenMap and the helpers built on
 * it need a fresh one. Rules that depend on chance or on price are pinned by setting the weights,
 * the level or the wallet just before the tap.
 */
#include "scenes/rewards/rewards.h"

#include <limits>

#include "core/common.h"
#include "core/game_support_test_ui.h"
#include "core/game_test_constan.h"
#include "core/game_test_data.h"
#include "core/game_test_setting.h"
#include "core/sounds.h"
#include "customers/heart_time_lest.h"
#include "effects/popup.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "map/achievement_control.h"
#include "map/daily_bonus.h"
#include "map/spin_wheel.h"
#include "map/ui_cupcake_btn_handle.h"
#include "map/ui_random_food_handle.h"
#include "support/level_test.h"

namespace dunelark {
namespace {

namespace Prefs = engine::Prefs;
using engine::DateTime;
using Wallet = GameTestConstan;

class Rewards : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        SetClock("2026-12-26 12:00:00");
    }

    // Fills in whatever an earlier launch has not stored.
    static void Reach(int level) {
        // A stored level means that an earlier launch has been here; going on would reset the
        // coins and gems it earned.
        if (Prefs::HasKey(keys::kLevels)) return;
        SkipTutorials();
        Prefs::SetInt(keys::kLevels, level);
        Prefs::SetInt(keys::kUnlockCupcakeMap, 1);
        Wallet::SetCoin(0);
        Wallet::SetGem(0);
    }
    void OpenMap(int level) {
        Reach(level);
        WaitAndTap("title/play");
        WaitForScene(Wallet::id_map);
        Wait(4);
    }
    // With nothing in front of it.
    void OpenQuietMap(int level) {
        // Marks today's login as done, so the daily bonus does not come up over the map.
        Prefs::SetString(keys::kTimeLogin, DateTime::Now().ToString());
        OpenMap(level);
        if (CanTap("prelevel/close")) Tap("prelevel/close");
        WaitFor("map/wheel");
    }
    void GoToTruck() {
        OpenQuietMap(17);
        Tap("map/to-truck");
        Wait(1.5);
    }
    // The fixture's cards, as coins and gems.
    void ExpectCard(int coins, int gems) {
        OpenMap(2);
        // Visits add to the same wallet, so the card is measured by the difference it makes. Two
        // zeros mean that no card may appear at all.
        const int coinsBefore = Wallet::GetCoin(), gemsBefore = Wallet::GetGem();
        if (coins + gems == 0) {
            EXPECT_FALSE(Shows("daily"));
            return;
        }
        WaitAndTap("daily/claim");
        WaitFor("wheel/spin");
        EXPECT_EQ(Wallet::GetCoin() - coinsBefore, coins);
        EXPECT_EQ(Wallet::GetGem() - gemsBefore, gems);
    }
};

// From 26 December the seven days end on 1 January with 7 gems, and 2 January pays 100 again.
// After 3 January comes a gap to the 5th, which restarts at 100 instead of going on to 3 gems. The
// last visit turns the clock back to the 2nd and gets nothing.
TEST_F(Rewards, TheDailyBonusRunsSevenDaysAcrossNewYearAndStartsAgainAfterThemOrAMissedDay) {
    struct Visit {
        int daysLater, coins, gems;
    };
    for (const Visit& visit : {Visit{0, 100, 0},
                               {0, 0, 0},
                               {1, 200, 0},
                               {0, 0, 0},
                               {1, 0, 3},
                               {1, 400, 0},
                               {1, 0, 5},
                               {1, 600, 0},
                               {1, 0, 7},
                               {1, 100, 0},
                               {1, 200, 0},
                               {2, 100, 0},
                               {-3, 0, 0}}) {
        SetClock((DateTime(device.clock().LocalSeconds()) + visit.daysLater * DateTime::kDay).ToString());
        EarlierLaunch([&] { ExpectCard(visit.coins, visit.gems); });
    }
}

TEST_F(Rewards, ADoubledDailyBonusClaimsItselfAndPaysOnce) {
    Launch();
    OpenMap(2);
    WaitAndTap("daily/double");
    EXPECT_TRUE(ShowsText("+200"));
    Wait(10.1);
    // By now the card has claimed the doubled 100 by itself, so closing it must not pay again; the
    // coins and the reward sound both show a second payment.
    DailyBonus::Instance->Close();
    Wait(2);
    EXPECT_EQ(Wallet::GetCoin(), 200);
    EXPECT_EQ(TimesHeard(sounds::kReward), 1);
}

TEST_F(Rewards, ADoubledGemDayPaysTwiceItsGems) {
    for (const auto& [coins, gems] : {std::pair{100, 0}, {200, 0}}) {
        EarlierLaunch([&] { ExpectCard(coins, gems); });
        // Moving on after each claim leaves the clock on the third day, whose 3 gems become 6 when
        // doubled.
        SetClock((DateTime(device.clock().LocalSeconds()) + DateTime::kDay).ToString());
    }
    Launch();
    OpenMap(2);
    const int coinsBefore = Wallet::GetCoin(), gemsBefore = Wallet::GetGem();
    WaitAndTap("daily/double");
    EXPECT_TRUE(ShowsText("+6"));
    Wait(10.1);
    DailyBonus::Instance->Close();
    Wait(2);
    EXPECT_EQ(Wallet::GetGem() - gemsBefore, 6);
    EXPECT_EQ(Wallet::GetCoin(), coinsBefore);
}

TEST_F(Rewards, TheWheelPaysWhatItsPointerShows) {
    Launch();
    OpenQuietMap(2);
    Tap("map/wheel");
    Wait(0.4);
    EXPECT_FALSE(Shows("wheel/spin") || CanTap("map/awards")) << "it holds taps off until it appears";
    WaitFor("wheel/spin");
    // Set after the map has opened, and high enough for the boosters on the wheel to be won.
    GameTestSetting::Num_Levels = 30;
    const std::array weights{&Common::SpinPack1, &Common::SpinPack2, &Common::SpinPack3, &Common::SpinPack4,
                             &Common::SpinPack5, &Common::SpinPack6, &Common::SpinPack7, &Common::SpinPack8};
    for (std::size_t segment = 0; segment < weights.size(); ++segment) {
        for (int* weight : weights) *weight = weight == weights[segment] ? 100 : 0;
        // The first spin is the day's free one. The other seven get exactly their price of 200
        // coins, so the 100 left at the end are a prize.
        Wallet::AddCoin(segment == 0 ? 0 : 200);
        WaitAndTap("wheel/spin");
        EXPECT_FALSE(CanTap("wheel/close") || CanTap("wheel/spin"));
        WaitFor("wheel/claim");
        // The vector runs from the wheel's middle to the label of the segment that was given all
        // the weight. The test below holds only for a positive y, with a sideways offset under
        // three tenths of it: at y 200, x must stay within 60. That is about 17 degrees from the
        // vertical.
        const Vec2 fromHub = SpinWheel::Instance->txtSpin[segment]->object().CanvasPosition() -
                             SpinWheel::Instance->Wheel->CanvasPosition();
        EXPECT_LT(std::abs(fromHub.x), fromHub.y * 0.3f) << segment;
        Tap("wheel/claim");
    }
    EXPECT_EQ(Wallet::GetGem(), 1 + 5);
    EXPECT_EQ(Wallet::GetCoin(), 100);
    EXPECT_THAT((std::array<int, 4>{GameTestData::boostTestNoFire, GameTestData::boostTestPrice,
                                    GameTestData::boostTestFastCook, GameTestData::boostShoeTestSpeed}),
                testing::ElementsAre(5, 6, 7, 9));
    EXPECT_TRUE(GameTestSetting::CheckImmortalHeart());

    // At level 1 the boosters are locked again, so the draw has to fall back on a prize that is
    // open.
    GameTestSetting::Num_Levels = 1;
    for (int* weight : weights) *weight = weight == &Common::SpinPack4 ? 100 : 0;
    EXPECT_EQ(SpinWheel::Draw(), SpinWheel::kSmallGems) << "all weight lies on a locked booster";
}

TEST_F(Rewards, TheWheelQuietensTheMusicWhileItTurnsAndSoundsItsPrize) {
    Launch();
    OpenQuietMap(2);
    EXPECT_TRUE(IsSounding(sounds::kMapMusic));
    Tap("map/wheel");
    WaitAndTap("wheel/spin");
    EXPECT_FALSE(IsSounding(sounds::kMapMusic));
    Wait(1);
    EXPECT_TRUE(IsSounding(sounds::kWheelTurn));
    WaitFor("wheel/claim");
    EXPECT_FALSE(IsSounding(sounds::kWheelTurn));
    EXPECT_EQ(TimesHeard(sounds::kWheel), 1);
    const int rewards = TimesHeard(sounds::kReward);
    Tap("wheel/claim");
    EXPECT_EQ(TimesHeard(sounds::kReward), rewards + 1);
    WaitAndTap("wheel/close");
    Wait(1);
    EXPECT_TRUE(IsSounding(sounds::kMapMusic));
}

TEST_F(Rewards, TheWheelSwellsToFullSizeAndThenShrinksAwayAsItCloses) {
    Launch();
    OpenQuietMap(2);
    Tap("map/wheel");
    WaitFor("wheel/close");
    Wait(1);
    const Object& panel = *SpinWheel::Instance->Get<Popup>()->panel;
    Tap("wheel/close");
    std::vector<float> scales;
    // Takes one sample a frame, 60 to the second, so an index divided by 60 is a time in seconds.
    // The limit of 60 samples ends the loop if the wheel fails to close.
    while (Shows("wheel/close") && scales.size() < 60) {
        scales.push_back(panel.scale.x);
        Frame();
    }
    const auto peak = std::ranges::max_element(scales);
    EXPECT_NEAR(*peak, GameSupportTestUI::startScale.x, 0.002f);
    EXPECT_NEAR((peak - scales.begin()) / 60.0, GameSupportTestUI::timeClose3, 0.05);
    EXPECT_TRUE(std::ranges::is_sorted(peak, scales.end(), std::greater{})) << "then it only shrinks";
    EXPECT_NEAR(scales.size() / 60.0, GameSupportTestUI::timeClose3 + GameSupportTestUI::timeClose15, 0.05);
}

TEST_F(Rewards, OneSpinADayIsFree) {
    for (const bool free : {true, false, true}) {
        if (free) Skip(DateTime::kDay);
        EarlierLaunch([&] {
            OpenQuietMap(2);
            // One coin short of the price, so the wheel can turn only when the spin is free. The
            // second visit falls on the same day as the first and must be refused.
            Wallet::SetCoin(199);
            Tap("map/wheel");
            WaitAndTap("wheel/spin");
            EXPECT_EQ(Wallet::GetCoin(), 199);
            EXPECT_EQ(RunUntil([&] { return CanTap("wheel/claim"); }, 6), free);
            if (free) Tap("wheel/claim");
        });
    }
}

// A price below 0 costs nothing, however far below it lies, and the wallet keeps what it held.
TEST_F(Rewards, ASpinIsPaidFromTheWalletAndOnePricedBelowZeroIsFree) {
    const struct {
        int price, coinsAfter;
        bool turns;
    } spins[] = {
        {std::numeric_limits<int>::min(), 5000, true},
        {std::numeric_limits<int>::min() + 1, 5000, true},
        {-1, 5000, true},
        {5000, 0, true},
        {5001, 5000, false},
    };
    for (const auto& [price, coinsAfter, turns] : spins) {
        EarlierLaunch([&] {
            OpenQuietMap(2);
            // Uses up the day's free spin, so that the price decides.
            Prefs::SetString(keys::kFreeSpin, DateTime::Now().ToString());
            Common::SpinWheelCoins = price;
            Wallet::SetCoin(5000);
            Tap("map/wheel");
            WaitAndTap("wheel/spin");
            EXPECT_EQ(Wallet::GetCoin(), coinsAfter) << price;
            EXPECT_EQ(RunUntil([&] { return CanTap("wheel/claim"); }, 6), turns) << price;
        });
    }
}

TEST_F(Rewards, TheTruckDeliversEveryTwoHoursOrAtOnceForGems) {
    EarlierLaunch([&] {
        GoToTruck();
        Tap("truck/collect");
        EXPECT_EQ(Prefs::GetInt(keys::kCupcakeNumber), 3);
    });
    // Leaves about 89 of the 120 minutes, which is three half hours begun: 6 gems, and 1 of the 7
    // remains.
    Skip(31 * DateTime::kMinute);
    EarlierLaunch([&] {
        GoToTruck();
        Wallet::SetGem(7);
        Tap("truck/hurry");
        WaitAndTap("delivery/buy");
        EXPECT_EQ(Wallet::GetGem(), 1);
        WaitAndTap("truck/collect");
    });
    // A day's absence still yields a single load: 3 from each of the three collections makes 9.
    Skip(25 * DateTime::kHour);
    Launch();
    GoToTruck();
    Tap("truck/collect");
    EXPECT_EQ(Prefs::GetInt(keys::kCupcakeNumber), 9);

    // One place is left for a load of 3, so taking it stops at 25 and the rest is lost.
    Prefs::SetInt(keys::kCupcakeNumber, 24);
    Skip(2 * DateTime::kHour);
    WaitAndTap("truck/collect");
    WaitAndTap("truck-nearly-full/take");
    EXPECT_EQ(Prefs::GetInt(keys::kCupcakeNumber), 25);
    // The clock now stands before the last collection, and the truck must be ready rather than
    // wait for longer than two hours. With 25 in stock, its load stays on the truck.
    Skip(-2 * DateTime::kHour);
    WaitAndTap("truck/collect");
    WaitAndTap("truck-full/ok");
    WaitFor("truck/collect");
}

// The truck's shortcut brings it to a place where its bubble and its countdown show whole, clear of the map's buttons.
TEST_F(Rewards, TheTrucksBubbleAndCountdownStayClearOfTheButtonsAtEveryScreenShape) {
    const auto expectClearOfHud = [this](const std::string& control, Vec2 screen) {
        const std::vector<driver::UiItem> items = Ui();
        const auto shown = std::ranges::find_if(items, [&](const auto& item) { return item.path.ends_with(control); });
        // A failed assertion leaves just this lambda; the checks after the call still run.
        ASSERT_NE(shown, items.end()) << control << " is not drawn at " << screen.x << "x" << screen.y;
        for (const driver::UiItem& item : items) {
            EXPECT_TRUE(!item.path.starts_with("Canvas/hud/") || shown->rect.Intersection(item.rect).IsEmpty())
                << control << " under " << item.path << " at " << screen.x << "x" << screen.y;
        }
    };
    for (const Vec2 screen : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1680, 720}, Vec2{800, 1280}}) {
        device.window().size = screen;
        // The shape before has emptied the truck, so time must pass for the bubble to return.
        Skip(2 * DateTime::kHour);
        EarlierLaunch([&] {
            GoToTruck();
            expectClearOfHud("truck/collect", screen);
            Tap("truck/collect");
            Wait(1);
            expectClearOfHud("truck/hurry", screen);
            expectClearOfHud("truck/upgrade", screen);
        });
    }
}

// The countdown shows the whole seconds left, so it turns to 01:29:59 with the price, at half an hour gone.
TEST_F(Rewards, HurryingTheTruckCostsTwoGemsForEachHalfHourLeft) {
    Launch();
    GoToTruck();
    Tap("truck/collect");
    WaitAndTap("truck/hurry");
    WaitFor("delivery/buy");
    // The price is 2 gems for each half hour begun, and at most 8. So 90.5 minutes count as four,
    // exactly 90 as three, and half a second as one. The 150 minutes exceed a whole wait, as after
    // a clock set back: the countdown shows them, but the price stays at 8.
    const struct {
        double minutesLeft;
        const char* price;
        const char* countdown;
    } cases[] = {
        {150, "8", "02:29:59"},  {90.5, "8", "01:30:29"}, {90 + 0.5 / 60, "8", "01:30:00"}, {90, "6", "01:29:59"},
        {30.5, "4", "00:30:29"}, {0.5, "2", "00:00:29"},  {0.5 / 60, "2", "00:00:00"},
    };
    for (const auto& [minutesLeft, price, countdown] : cases) {
        // Works back from the time left to the start of a two-hour wait: 90 minutes left means
        // that it began 30 minutes ago.
        const DateTime began = DateTime::Now() + (minutesLeft - 120) * DateTime::kMinute;
        Prefs::SetString(keys::kCupcakeReceiveTime, began.ToString());
        Frame();
        EXPECT_EQ(TextOf("delivery/buy"), price) << minutesLeft;
        EXPECT_EQ(TextOf("truck/hurry"), countdown) << minutesLeft;
    }
}

TEST_F(Rewards, ATruckShortOfGemsOpensTheGemShopAndChangesNothing) {
    Launch();
    GoToTruck();
    Tap("truck/collect");
    // Straight after a collection hurrying costs 8, so 7 gems are one too few; 5 do not pay for
    // the upgrade. The stored time and load show that neither purchase went through.
    for (const auto& [opener, buy, gems] :
         {std::tuple{"truck/hurry", "delivery/buy", 7}, {"truck/upgrade", "truck-upgrade/buy", 5}}) {
        SCOPED_TRACE(buy);
        Wallet::SetGem(gems);
        const std::string receivedAt = Prefs::GetString(keys::kCupcakeReceiveTime);
        WaitAndTap(opener);
        WaitAndTap(buy);
        WaitFor("shop/close");
        Wait(1);
        EXPECT_EQ(SpriteOf("shop/tab/gem"), "shop/tab-selected");
        EXPECT_EQ(Wallet::GetGem(), gems);
        EXPECT_EQ(Prefs::GetString(keys::kCupcakeReceiveTime), receivedAt);
        EXPECT_EQ(Prefs::GetInt(keys::kCupcakeReceiveNumber), 3);
        Tap("shop/close");
        Wait(1);
        if (CanTap("delivery/close")) Tap("delivery/close");
        if (CanTap("truck-upgrade/close")) Tap("truck-upgrade/close");
        Wait(1);
    }
}

TEST_F(Rewards, TheTruckGrowsToLevelFiveAndNoFurther) {
    Launch();
    GoToTruck();
    Tap("truck/collect");
    Wallet::SetGem(105);
    WaitAndTap("truck/upgrade");
    // The five purchases take 100 of the 105 gems, and after the last one the button and the popup
    // are both gone.
    for (int purchase = 0; purchase < 5; ++purchase) WaitAndTap("truck-upgrade/buy");
    EXPECT_EQ(Wallet::GetGem(), 5);
    EXPECT_EQ(Prefs::GetInt(keys::kCupcakeReceiveNumber), 20);
    EXPECT_FALSE(Shows("truck/upgrade") || Shows("truck-upgrade"));
}

class Cupcakes : public Rewards, public testing::WithParamInterface<int> {};

TEST_P(Cupcakes, CalmTheLeastPatientAndAreNotHeldUpByOneWhoHasGone) {
    Prefs::SetInt(keys::kOpenCupcake, 1);
    Prefs::SetInt(keys::kCupcakeNumber, 2);
    StartLevel(GetParam());
    WaitUntil([] { return engine::Scenes::FindTagged(HeartTimeLest::kTag).size() >= 2; }, 60);
    // The second bar is made the least patient, so a throw that simply went to the first one found
    // would fail.
    const Ref<HeartTimeLest> bar = engine::Scenes::FindTagged(HeartTimeLest::kTag)[1]->Get<HeartTimeLest>();
    bar->timeTemp = 2;
    Tap("hud/cupcake");
    EXPECT_FALSE(CanTap("hud/cupcake"));
    Wait(1.4);
    // The cupcake has landed and filled the bar again, to within a second of its full time.
    EXPECT_GT(bar->timeTemp, bar->times - 1);

    bar->timeTemp = 2;
    Tap("hud/cupcake");
    // The customer goes while the cupcake is in the air. The throw must still end and free the
    // button, and its cupcake stays spent.
    bar->SetActive(false);
    Wait(1.4);
    EXPECT_FALSE(bar->isCupcakeAnimationRunning);
    Tap("hud/cupcake");
    EXPECT_TRUE(CanTap("hud/cupcake")) << "none left to throw";
    EXPECT_EQ(Prefs::GetInt(keys::kCupcakeNumber), 0);
}

INSTANTIATE_TEST_SUITE_P(BurgerAndBbq, Cupcakes, testing::Values(30, 70));

TEST_F(Rewards, AchievementTiersAreClaimedOneAfterAnotherAndEachPaysOnce) {
    // A score of 50 reaches all three tiers of the first type, while 1 is too little for the
    // other. The badge counts achievements, not tiers, and so shows 1.
    AchievementControl::AddScoreAchiment(AchievementType::Type9, 50);
    AchievementControl::AddScoreAchiment(AchievementType::Type3, 1);
    Launch();
    OpenQuietMap(2);
    EXPECT_EQ(TextOf("map/awards/badge"), "1");
    Tap("map/awards");
    // Running totals: the tiers pay 1, 2 and 3 gems.
    for (const int gems : {1, 3, 6}) {
        WaitAndTap("award/9/claim");
        // A second click right after the tap must not pay again or claim the next tier.
        engine::Scenes::Find("award/9")->Get<AchievementItem>()->ClickBtnClaim();
        EXPECT_EQ(Wallet::GetGem(), gems);
    }
    Wait(1.1);
    EXPECT_FALSE(Shows("award/9/claim") || CanTap("award/3/claim") || Shows("map/awards/badge"));
    EXPECT_EQ(Prefs::GetInt("LevelDoneType9"), 3);
    Tap("awards/close");
    WaitAndTap("map/awards");
    Wait(1);
    EXPECT_FALSE(Shows("award/9")) << "it has gone to the bottom of the list";
}

// A recipe card that is first shown for a level, on the map.
UIRandomFoodHandle& ShowRecipeCard(int level) {
    // Levels 1 to 30 belong to restaurant 1, and later ones go in blocks of 40: 31 to 70 give 2,
    // 71 to 110 give 3, and 111 onwards give 4.
    GameTestSetting::IDRestaurant = level <= 30 ? 1 : (level - 31) / 40 + 2;
    GameTestSetting::Num_Levels = level;
    // The holder is hidden while the card is added, so the card is first shown by SetActive, when
    // the restaurant and the level are already in place.
    Object& holder = engine::Scenes::Root().AddChild("holder").Hidden();
    Object& card = AddRecipeCard(holder, {0, 0});
    holder.SetActive(true);
    return *card.Get<UIRandomFoodHandle>();
}

TEST_F(Rewards, TheRecipeCardShowsEachNewDishOnceAndNoneBeforeItsLevel) {
    Launch();
    OpenQuietMap(2);
    const auto show = [](int level) { return ShowRecipeCard(level).rand; };
    const std::pair<int, int> unlocks[] = {{3, 2},  {12, 3},  {18, 4},  {25, 5},  {33, 1},  {35, 2},
                                           {41, 4}, {43, 6},  {74, 1},  {76, 2},  {80, 3},  {90, 4},
                                           {93, 5}, {113, 1}, {115, 2}, {117, 3}, {125, 4}, {127, 5}};
    // The rows must stay in rising order, since what has been shown is remembered. One level
    // early, ten draws must all give a lower dish, such as 0 at level 32; at 33 the first draw has
    // to be dish 1.
    for (const auto& [level, dish] : unlocks) {
        for (int draw = 0; draw < 10; ++draw) EXPECT_LT(show(level - 1), dish);
        EXPECT_EQ(show(level), dish);
    }
    EXPECT_TRUE(Prefs::HasKey("key4open2"));
}

TEST_F(Rewards, ARecipeCardChoosesAfreshEachTimeItIsShown) {
    Launch();
    OpenQuietMap(2);
    UIRandomFoodHandle& card = ShowRecipeCard(3);
    ASSERT_EQ(card.rand, 2);
    GameTestSetting::Num_Levels = 12;  // the next dish's level
    // Hiding and showing the holder brings back the same card object, so the new dish comes from
    // being shown and not from being built.
    card.object().Parent()->SetActive(false);
    card.object().Parent()->SetActive(true);
    EXPECT_EQ(card.rand, 3);
    EXPECT_TRUE(Prefs::HasKey(keys::UnlockMark(2, kBurgerRestaurant)));
}

}  // namespace
}  // namespace dunelark
