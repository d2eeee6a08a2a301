/*
 * Implements the offers that extend a spent budget, one selling customers and the other seconds.
 * Show records the kind of rescue, marks it pending, lays the popup out and lets StockOffer handle
 * the payment. Accepting ends in the subclass's Extend, which resumes the level through
 * LevelController; refusing ends the level as won or lost according to the kind.
 */
#include "level/rescue_offer.h"

#include "core/game_test_data.h"
#include "core/game_test_setting.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/level_controller.h"
#include "level/top_bar.h"
#include "level/ui_game_play_handle.h"
#include "map/achievement_control.h"

namespace dunelark {

using Setting = GameTestSetting;

RescueOffer::RescueOffer(const Goods& goods, bool& pendingFlag, const char* term)
    : StockOffer(goods), pendingFlag_(pendingFlag), term_(term) {}

void RescueOffer::Show(NEED_BOOST_TYPE kind) {
    // Set before anything else, because LayOut reads the kind now and Refuse reads it when the
    // answer comes.
    type = kind;
    SetActive(true);
    SetPending(true);
    LayOut();
    Present();
}

void RescueOffer::SetPending(bool pending) {
    // The member and the shared flag in GameTestSetting must agree, so both are written here and
    // nowhere else in this class.
    pending_ = pendingFlag_ = pending;
}

void RescueOffer::LayOut() {
    const bool forStar = type == NEED_BOOST_TYPE::STAR;
    // A STAR offer shrinks the first option to 0.7 and lifts it from 38 to 100, with the second
    // option shown as well.
    Option1->Scaled(forStar ? 0.7f : 1).SetLocalPosition({0, forStar ? 100 : 38});
    Option2->SetActive(forStar);
    txtSoClose->SetActive(forStar);
    txtContent->SetTerm(forStar ? "nm2" : term_);
    slideBar->fillAmount = TopBar::instance->imgCoin->fillAmount;
}

void RescueOffer::Accept() {
    SetPending(false);
    Extend();
}

void RescueOffer::BuyWithoutResuming() {
    // Short of gems, Charge opens the shop and returns false, so the ending is reset on payment
    // alone.
    if (Charge(priceBoost)) LevelController::Current()->ResetEnding();
}

void RescueOffer::Refuse() {
    SetPending(false);
    Hide();
    if (type == NEED_BOOST_TYPE::STAR) {
        LevelController::Current()->OnShowGameWin();
    } else {
        LevelController::Current()->InitGameLose();
    }
}

NeedBuyCus::NeedBuyCus()
    : RescueOffer({GameTestData::boostNeedMoreTestCus, Setting::Price3Customer, "NeedBuyCus"}, Setting::isNeedCus,
                  "nmc3") {}

void NeedBuyCus::Extend() {
    LevelController::Current()->ResumeWithCustomers(kExtraCustomers);
    AchievementControl::AddScoreAchiment(AchievementType::Type1, 1);
    ++Setting::Count_NMC;
}

NeedBuyTimes::NeedBuyTimes()
    : RescueOffer({GameTestData::boostNeedMoreTestTime, Setting::Price30s, "NeedBuyTime"}, Setting::isNeedTimer,
                  "nmt3") {}

void NeedBuyTimes::Extend() {
    LevelController::Current()->ResumeWithSeconds(kExtraSeconds);
    AchievementControl::AddScoreAchiment(AchievementType::Type2, 1);
    ++Setting::Count_NMT;
}

void NeedBuyTimes::Refuse() {
    // The base runs first, closing the popup and settling the level's outcome, before this object
    // is switched off.
    RescueOffer::Refuse();
    SetActive(false);
}

void NeedBuyTimes::OnShowShop() {
    UIGamePlayHandle::Instance->OnShowShop();
}

}  // namespace dunelark
