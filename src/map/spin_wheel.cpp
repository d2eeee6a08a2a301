/*
 * Runs a prize wheel whose result is settled before it turns: DoSpin charges for the spin, draws a
 * segment into index_ and then only animates towards it. When the wheel stops, ShowReward presents
 * that segment, and Clam pays it and frees the buttons for another spin. A paid spin is also noted
 * in the save until its prize is paid, so that PayPrizeOwed can make good a game that ended in
 * between. The free spin is marked as used only in Clam.
 */
#include "map/spin_wheel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ranges>

#include "core/audio_manage.h"
#include "core/common.h"
#include "core/game_support_test_ui.h"
#include "core/game_test_constan.h"
#include "core/game_test_data.h"
#include "core/game_test_setting.h"
#include "core/user_data_utils.h"
#include "effects/popup.h"
#include "effects/scale_chain.h"
#include "engine/audio/audio.h"
#include "engine/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "map/reward_reveal.h"
#include "map/top_bar_map.h"
#include "map/ui_map_handle.h"
#include "shop/shop_controller.h"

namespace dunelark {

namespace tween = engine::tween;
using engine::Ease;
using UI = GameSupportTestUI;
using enum SpinWheel::Segment;

namespace {

constexpr float kOpeningDelay = 0.5f, kRestingScale = 0.9f, kTurnSeconds = 4;
constexpr int kHighestRoll = 100;
constexpr int kComeBackNote = 1, kSpinNowNote = 2;
// The save's key for the segment of a spin that has been paid for, until its prize is taken.
constexpr const char* kPrizeOwed = "SpinPrizeOwed";

int Weight(std::size_t segment) {
    using C = Common;
    return std::array{C::SpinPack1, C::SpinPack2, C::SpinPack3, C::SpinPack4,
                      C::SpinPack5, C::SpinPack6, C::SpinPack7, C::SpinPack8}
        .at(segment);
}

int Amount(std::size_t segment) {
    using C = Common;
    return std::array{C::SpinRewardPack1, C::SpinRewardPack2, C::SpinRewardPack3, C::SpinRewardPack4,
                      C::SpinRewardPack5, C::SpinRewardPack6, C::SpinRewardPack7, C::SpinRewardPack8}
        .at(segment);
}

// The first segment takes whatever the others leave. Any chances may be given, so they are summed in 64 bits.
SpinWheel::Segment SegmentOf(int roll) {
    // Walks down from the highest roll, each segment taking as many rolls as its weight. If the
    // last one weighs 5, the threshold drops to 95 and rolls 96 to 100 are its own; a weight of 10
    // next takes 86 to 95. Once the weights reach 100 in sum, nothing is left for the segments
    // below.
    std::int64_t threshold = kHighestRoll;
    for (std::size_t segment = kInfiniteHearts; segment > kSmallGems; --segment) {
        threshold -= Weight(segment);
        if (roll > threshold) return static_cast<SpinWheel::Segment>(segment);
    }
    return kSmallGems;
}

bool IsLocked(SpinWheel::Segment segment) {
    using Game = GameTestSetting;
    return (segment == kDoublePrice && Game::Num_Levels < Game::LevBossterPrice) ||
           (segment == kNoFire && Game::Num_Levels < Game::LevBossterNofire);
}

bool FreeSpinIsUsed() {
    // The key's presence alone decides; the date stored under it is not looked at here.
    return engine::Prefs::HasKey(keys::kFreeSpin);
}

}  // namespace

// Collects the rolls from 1 to 100 that land on open segments and picks among them, so the open
// segments keep their chances relative to each other. If locked ones hold 20 rolls, the pick is
// made from the other 80.
SpinWheel::Segment SpinWheel::Draw() {
    std::vector<Segment> byRoll;
    for (int roll = 1; roll <= kHighestRoll; ++roll) {
        if (!IsLocked(SegmentOf(roll))) byRoll.push_back(SegmentOf(roll));
    }
    // Reached when locked segments hold all the rolls; there would be nothing to pick from.
    if (byRoll.empty()) return kSmallGems;
    return byRoll[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(byRoll.size())))];
}

void SpinWheel::OnEnable() {
    AudioManage::StopMusic();
    index_ = kSmallGems;
    ShowPrice();
    // The infinite hearts segment reads 1 here, while ShowReward gives its amount in minutes.
    for (std::size_t segment = 0; segment < kSegments; ++segment)
        txtSpin[segment]->SetNumber(segment == kInfiniteHearts ? 1 : Amount(segment));
    Appear();
}

// It leaves a moment for the daily bonus to be counted into the wallet.
void SpinWheel::Appear() {
    const Popup& popup = *Get<Popup>();
    // Hidden by scale and alpha, the popup stays out of sight during the delay that opens the
    // sequence.
    popup.panel->Scaled(0);
    popup.overlay->color.a = 0;
    popup.overlay->SetActive(true);
    opening_ = tween::Sequence(this)
                   .ThenWait(kOpeningDelay)
                   .Then(tween::Scale(popup.panel, UI::startScale, UI::timeStart).Eased(Ease::OutBack))
                   .Then(tween::Scale(popup.panel, UI::realScale * kRestingScale, UI::timeStart15))
                   .With(tween::Fade(popup.overlay, UI::fadeAmount, UI::timeFade))
                   .Unscaled();
}

void SpinWheel::OnDisable() {
    AudioManage::RestartMusic();
}

void SpinWheel::ShowPrice() {
    txtFree->SetActive(!FreeSpinIsUsed());
    objSpinCoins->SetActive(FreeSpinIsUsed());
    txtCoins->SetNumber(Common::SpinWheelCoins);
}

void SpinWheel::DoSpin() {
    AudioManage::PlayButtonClick();
    for (const Ref<Object>& icon : LstObjReward) icon->SetActive(false);
    // The free spin skips the charge altogether. If the coins don't suffice, the shop opens before
    // a button is locked or a segment drawn.
    if (FreeSpinIsUsed() && !GameTestConstan::Spend({.coins = Common::SpinWheelCoins})) {
        return UIMapHandle::Instance->OnShowShop(TAB_IAP::COIN);
    }
    // Both buttons stay off until Clam, so no second spin can overwrite index_ before its prize is
    // paid.
    btnClose->SetActive(false);
    btnSpin->interactable = false;

    index_ = Draw();
    // Only a spin paid for in coins is noted, as those are already gone. A free spin cut short is
    // still unused, because Clam has not marked it.
    if (FreeSpinIsUsed()) engine::Prefs::SetInt(kPrizeOwed, index_);
    turningSound->Play();
    // Drops the full turns of the last spin but keeps the angle: -2822 becomes -302. Drawing the
    // same segment again then turns the wheel by 2520 degrees, seven full turns; without this it
    // would not move.
    Wheel->rotation = std::fmod(Wheel->rotation, 360.0f);
    tween::Rotate(Wheel, spinAray[index_], kTurnSeconds).Eased(Ease::InOutSine).Unscaled().OnComplete(this, [this] {
        turningSound->Stop();
        ShowReward();
    });
}

void SpinWheel::ShowRewardBuyIAP() {
    GameTestSetting::clickBuyShop = false;
    ShowReward();
}

void SpinWheel::ShowReward() {
    PopupRewardIAP->SetActive(true);
    LstObjReward[index_]->SetActive(true);
    if (index_ == kInfiniteHearts) {
        lstTxtReward[index_]->SetTerm("wheel.minutes", {std::to_string(Amount(index_))});
    } else {
        lstTxtReward[index_]->SetText(fmt::format("+{}", Amount(index_)));
    }
    AudioManage::AudioClick(sounds::kWheel);
    // The prize can't be confirmed until it has finished jumping out.
    btnOK->SetActive(false);
    RevealReward(groupReward->At({0, 0}), 69, 1.5f).Unscaled().OnComplete(this, [this] { btnOK->SetActive(true); });
}

void SpinWheel::Clam() {
    AudioManage::PlayButtonClick();
    AudioManage::AudioClick(sounds::kReward);
    Pay(index_);
    // The key is still absent only if this was the free spin. It has to be set before ShowPrice,
    // which then switches from the free label to the price in coins.
    if (!FreeSpinIsUsed()) UserDataUtils::SetDate(keys::kFreeSpin, engine::DateTime::Now());
    ShowPrice();
    for (const Ref<Object>& each : {groupReward, LstObjReward[index_], PopupRewardIAP}) each->SetActive(false);
    btnSpin->interactable = true;
    btnClose->SetActive(true);
}

void SpinWheel::PayPrizeOwed() {
    // Without a note the default, kSegments, fails the range check below, and so does a saved
    // number that matches no segment.
    const int owed = engine::Prefs::GetInt(kPrizeOwed, kSegments);
    if (owed >= 0 && owed < kSegments) Pay(static_cast<Segment>(owed));
}

void SpinWheel::Pay(Segment prize) {
    // Clearing the note with each payment keeps PayPrizeOwed from paying the same prize again.
    engine::Prefs::DeleteKey(kPrizeOwed);
    const int amount = Amount(prize);
    switch (prize) {
        case kSmallGems:
        case kBigGems: return GameTestConstan::AddGem(amount);
        case kCoins: return GameTestConstan::AddCoin(amount);
        case kNoFire: return GameTestData::boostTestNoFire += amount;
        case kDoublePrice: return GameTestData::boostTestPrice += amount;
        case kFastCook: return GameTestData::boostTestFastCook += amount;
        case kSpeed: return GameTestData::boostShoeTestSpeed += amount;
        default:
            // Infinite hearts are saved as the moment they began. The top bar is told only if
            // there is one, since PayPrizeOwed needs no map to run.
            UserDataUtils::SetDate(keys::kImmortalHeart, engine::DateTime::Now());
            if (TopBarMap::Instance) TopBarMap::Instance->TimeImmortalHeart();
    }
}

void SpinWheel::Close() {
    AudioManage::PlayButtonClick();
    // An opening still under way would go on scaling the panel against the closing.
    opening_.Kill();
    Get<Popup>()->Close({.scale = 0, .seconds = UI::timeClose15, .swell = ScaleStep{UI::startScale, UI::timeClose3}});
}

void SpinWheel::ExplainFreeSpin() {
    AudioManage::PlayButtonClick();
    ShowTomorow(FreeSpinIsUsed() ? kComeBackNote : kSpinNowNote);
}

void SpinWheel::ShowTomorow(int id) {
    txtContent->SetTerm(id == kComeBackNote ? "Spin1" : "Spin2");
    ObjTomorow->At({0, 0}).Scaled(0).SetActive(true);
    ScaleChain(ObjTomorow, {{UI::startScale11, UI::timeStart, Ease::OutBack}, {UI::realScale, UI::timeStart3}})
        .Unscaled();
}

void SpinWheel::ClosePopup() {
    AudioManage::PlayButtonClick();
    ObjTomorow->SetActive(false);
}

}  // namespace dunelark
