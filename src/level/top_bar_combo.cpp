// Dishes served in quick succession make a combo, which pays when it ends.
#include <algorithm>

#include "core/audio_manage.h"
#include "core/counts.h"
#include "core/game_test_setting.h"
#include "core/level_types.h"
#include "engine/animation/rig.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "level/top_bar.h"
#include "map/achievement_control.h"
#include "tutorial/tutorial_hc.h"

namespace dunelark {
namespace {

using Setting = GameTestSetting;

// The rig is kept as a pointer to member, so that one constant table can name it before any TopBar
// exists. UpdateClockCombo resolves it against its own bar.
struct ComboPrize {
    int steps, coins;
    AchievementType achievement;
    Ref<engine::Rig> TopBar::*cheer;
    const char* clip;
    void (*sound)();
};

constexpr ComboPrize kPrizes[] = {
    {kShortestCombo, kComboCoins[0], AchievementType::Type3, &TopBar::ObjSkeletonAnim3, "+3",
     AudioManage::PlayCombo3Sound},
    {kShortestCombo + 1, kComboCoins[1], AchievementType::Type4, &TopBar::ObjSkeletonAnim4, "+4",
     AudioManage::PlayCombo4Sound},
    {kShortestCombo + 2, kComboCoins[2], AchievementType::Type5, &TopBar::ObjSkeletonAnim5, "+5",
     AudioManage::PlayCombo5Sound},
};

// Matches the count exactly, so a count below kShortestCombo or past the last row gives null, and
// both callers then skip the cheer or the coins.
const ComboPrize* PrizeFor(int steps) {
    const auto prize = std::ranges::find(kPrizes, steps, &ComboPrize::steps);
    return prize == std::end(kPrizes) ? nullptr : prize;
}

}  // namespace

void TopBar::UpdateClockCombo(Object& cus, bool isChair) {
    // The cap keeps CountCombo - 1 a valid index as long as LstItemCombo holds kLongestCombo
    // lights. The first dish makes the count 1 and turns on light 0.
    CountCombo = std::min(CountCombo + 1, kLongestCombo);
    isCombo = true;
    ClockCombo->SetActive(true);
    ClockCombo->fillAmount = 1;
    LstItemCombo.at(CountCombo - 1)->SetActive(true);

    const ComboPrize* prize = PrizeFor(CountCombo);
    if (!prize) return;
    engine::Rig& cheer = *(this->*prize->cheer);
    // The parent is set first because the local position is measured from it.
    cheer.object().SetParent(cus);
    cheer.object().SetLocalPosition({0, isChair ? 275 : 320});
    cheer.SetActive(true);
    cheer.Play(prize->clip, engine::Rig::Repeat::Once);
    prize->sound();
}

void TopBar::Update() {
    if (TutorialHC::Instance || !isCombo) return;
    // The fill is the share of time left. With Time_Combo at 4, a frame of 0.02 seconds takes off
    // 0.005. At zero or less the whole clock goes in one frame, without a division.
    ClockCombo->fillAmount -= Setting::Time_Combo > 0 ? engine::Time::Delta() / Setting::Time_Combo : 1;
    if (ClockCombo->fillAmount <= 0 || CountCombo == kLongestCombo) {
        EndCombo();
    } else if (isTypeLevelTimes && Setting::CUS_NUM <= 1) {
        AddCoinsCombo(CountCombo);
        isTypeLevelTimes = false;
    }
}

// Pays once, for the count the combo ended on, not for the steps passed on the way. The exchange
// hands over that count and leaves 0 for the next combo to start from.
void TopBar::EndCombo() {
    for (const Ref<Object>& light : LstItemCombo) light->SetActive(false);
    ClockCombo->SetActive(false);
    isCombo = false;
    AddCoinsCombo(std::exchange(CountCombo, 0));
}

void TopBar::AddCoinsCombo(int combo) {
    if (const ComboPrize* prize = PrizeFor(combo)) {
        Setting::Current_Coins = AddToMeasure(Setting::Current_Coins, prize->coins);
        Setting::Coins_Combo = AddCount(Setting::Coins_Combo, prize->coins);
        AchievementControl::AddScoreAchiment(prize->achievement, 1);
    }
    updateProgressCoin();
}

}  // namespace dunelark
