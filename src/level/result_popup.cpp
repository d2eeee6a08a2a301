/*
 * Holds what the end-of-level popups share: the explanation bubble, silencing the stations' clocks
 * and working out which restaurants are fully upgraded. Beside it stand the free functions that
 * end a level's boosters and charge its heart, which quitting from the pause popup uses too. The
 * finished flags live in GameTestConstan, so NoteFinishedRestaurants has to run before
 * IsRestaurantFinished can report fresh progress.
 */
#include "level/result_popup.h"

#include "core/game_support_test_ui.h"
#include "core/game_test_constan.h"
#include "core/game_test_data.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "core/lessons.h"
#include "core/user_data_utils.h"
#include "engine/prefs/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "kitchen/clock_manage.h"
#include "level/level_cast.h"

namespace dunelark {
namespace {

constexpr int kFirstUpgradeLevel = lesson_level::kUpgrade;

// Rows follow GameTestSetting::IDRestaurant, which counts from 1, so their order matters. Each
// points at the flag to be raised for its restaurant.
constexpr struct {
    const char* progressKey;
    int upgrades;
    bool* finished;
} kRestaurants[] = {
    {keys::kBurgerUpgradeProgress, GameTestData::MAX_UPGRADE_BUGER, &GameTestConstan::UpgradeRestBurger},
    {keys::kBbqUpgradeProgress, GameTestData::MAX_UPGRADE_BBQ, &GameTestConstan::UpgradeRestBBQ},
    {keys::kSeafoodUpgradeProgress, GameTestData::MAX_UPGRADE_SEAFOOD, &GameTestConstan::UpgradeRestSeafood},
    {keys::kSteakHouseUpgradeProgress, GameTestData::MAX_UPGRADE_STEAKHOUSE, &GameTestConstan::UpgradeRestStekHouse},
};

}  // namespace

void ResultPopup::ShowInfoBubble(engine::Text& words) {
    namespace tween = engine::tween;
    using UI = GameSupportTestUI;
    // Sets the flag while testing it; taps are then ignored until the animation's end clears it.
    if (std::exchange(showBubbleInfo, true)) return;

    // The animation moves the text's parent, so the text must sit directly inside its bubble.
    const Ref<Object> bubble = words.object().Parent();
    bubble->Scaled(0).SetActive(true);
    tween::Sequence(bubble)
        .Then(tween::Scale(bubble, UI::startScale, UI::timeStart).Eased(engine::Ease::OutBack))
        .With(tween::FadeGroup(bubble, UI::fadeAmount1, 0.5f))
        .Then(tween::Scale(bubble, UI::realScale, UI::timeStart2))
        .ThenWait(0.3f)
        .Then(tween::FadeGroup(bubble, UI::fadeAmount0, 0.3f))
        .With(tween::MoveLocal(bubble, {0, 50}, 0.3f))
        .Unscaled()
        .OnComplete(this, [this, bubble] {
            bubble->SetActive(false);
            // The last step moved the bubble to a height of 50. Without this reset the next one
            // would start from there.
            bubble->SetLocalPosition(kBubbleRest);
            showBubbleInfo = false;
        });
}

void ResultPopup::SilenceStations() {
    for (const Ref<ClockManage>& clock : RunningClocks()) clock->SetActive(false);
}

void ResultPopup::NoteFinishedRestaurants() {
    for (const auto& restaurant : kRestaurants) {
        // The division is in whole numbers: with 20 upgrades, 19 gives 0 and 20 gives 1. The flag
        // is raised here but not lowered.
        if (engine::Prefs::GetInt(restaurant.progressKey) / restaurant.upgrades == 1) *restaurant.finished = true;
    }
}

bool ResultPopup::IsRestaurantFinished() {
    const int index = GameTestSetting::IDRestaurant - 1;
    // An ID of 0 becomes index -1 and, like one past the table, counts as not finished; the range
    // test must come before the lookup.
    return index >= 0 && index < std::ssize(kRestaurants) && *kRestaurants[index].finished;
}

bool ResultPopup::IsPastFirstLevels() {
    return GameTestSetting::Num_Levels >= kFirstUpgradeLevel;
}

void EndPreLevelBoosters() {
    GameTestSetting::isNofire = GameTestSetting::isNoPrice = GameTestSetting::isNoTimer = false;
}

void StartHeartRefill() {
    // A stored date means a wait is already running. Overwriting it on a second lost heart would
    // start that wait over.
    if (!engine::Prefs::GetDate(keys::kTimeHeartBar))
        UserDataUtils::SetDate(keys::kTimeHeartBar, engine::DateTime::Now());
}

void ChargeHeart() {
    // With infinite hearts the count is left alone.
    if (!GameTestSetting::CheckImmortalHeart()) GameTestConstan::AddHeart(-1);
    StartHeartRefill();
}

}  // namespace dunelark
