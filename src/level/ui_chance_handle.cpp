/*
 * Offers to continue a level after its goal condition was broken. OnSetContent picks the texts and
 * remembers the condition, then Show pauses the game and raises isNeedBoostChance, which marks the
 * offer as pending until it is settled. Accept clears the broken-condition flags, resumes the
 * level and repairs the cause, while Refuse goes on to the loss. The remembered levelType is what
 * lets the popup be shown again without being told the condition.
 */
#include "level/ui_chance_handle.h"

#include "core/game_test_data.h"
#include "core/game_test_setting.h"
#include "customers/customer_object.h"
#include "effects/clock_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kitchen/clock_manage.h"
#include "level/level_cast.h"
#include "level/level_controller.h"

namespace dunelark {
namespace {

using Setting = GameTestSetting;

// Null also serves as the test for a type that is no condition, so a new condition needs a case
// here before OnSetContent will take it.
const char* TitleTerm(LEVEL_TYPE condition) {
    switch (condition) {
        case LEVEL_TYPE::NO_RECYLE: return "2nd2";
        case LEVEL_TYPE::NO_BURN: return "2nd3";
        case LEVEL_TYPE::NO_CUSTOMER_LEAVE: return "2nd4";
        default: return nullptr;
    }
}

void RestartBurnCountdowns() {
    for (const Ref<ClockManage>& clock : RunningClocks()) {
        clock->ResetUsingBoost();
        if (clock->_clockEffect) clock->_clockEffect->StopEffect();
        clock->OnRevertClockImg();
    }
}

bool IsWaiting(const CustomerObject& customer) {
    return customer.MoveTarget == Target::GOTOBAR || customer.MoveTarget == Target::TAKEACHAIR;
}

}  // namespace

UIChanceHandle::UIChanceHandle() : StockOffer({GameTestData::boost2ndChance, Setting::priceChance, "ChanceHandle"}) {}

void UIChanceHandle::Awake() {
    // The override replaces the base version, so the base setup has to be called by hand.
    StockOffer::Awake();
    if (!Instance) Instance = this;
}

void UIChanceHandle::Show() {
    SetActive(true);
    Setting::isNeedBoostChance = true;
    Setting::OnPauseGame();
    txtContent->SetTerm(IsInStock() ? "2nd1" : "2nd5");
    Present();
}

void UIChanceHandle::OnSetContent(LEVEL_TYPE type) {
    if (!TitleTerm(type)) return;
    levelType = type;
    txtTitle->SetTerm(TitleTerm(type));
    imgIcon->sprite = GoalIcon(type);
}

void UIChanceHandle::OnRefreshState(LEVEL_TYPE type) {
    if (type == LEVEL_TYPE::NO_BURN) RestartBurnCountdowns();
    if (type == LEVEL_TYPE::NO_CUSTOMER_LEAVE) RefillPatience(IsWaiting);
}

void UIChanceHandle::onClickBuyButton() {
    // When the charge fails, isNeedBoostChance stays set, and ReopenPendingOffer can bring the
    // popup back.
    if (!Charge(priceBoost)) return;
    Hide();
    Setting::isNeedBoostChance = false;
    LevelController::Current()->ResumeAfterSecondChance();
}

void UIChanceHandle::Accept() {
    // All three flags are cleared, whichever condition was broken, and before the level resumes,
    // so that it does not run on with an old failure still noted.
    Setting::isHungry = Setting::isItemFire = Setting::isItemRecebin = false;
    Setting::isNeedBoostChance = false;
    Setting::isUsedChanceBoost = true;
    ++Setting::Count_2nd;
    LevelController::Current()->ResumeAfterSecondChance();
    OnRefreshState(levelType);
}

void UIChanceHandle::Refuse() {
    // Cleared before the loss is shown, so that a shop closed later does not bring back an offer
    // already turned down.
    Setting::isNeedBoostChance = false;
    SetActive(false);
    LevelController::Current()->InitGameLose();
}

}  // namespace dunelark
