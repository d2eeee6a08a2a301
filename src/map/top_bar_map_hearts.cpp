/*
 * Keeps the heart counter of the map's top bar in step with the clock. updateHeart chooses between
 * unlimited hearts, counted down by CountImmortalHearts, and the ordinary refill, where
 * CatchUpHearts settles the time that has passed and CountToNextHeart goes on second by second.
 * Both routines write to txtTimeHeart, so each branch stops the other's routine. The start of the
 * running refill period is stored under kTimeHeartBar, mirrored in _timeLog, and deleted once the
 * hearts are full.
 */
#include "core/audio_manage.h"
#include "core/common.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/user_data_utils.h"
#include "effects/popup.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "map/countdown.h"
#include "map/popup_heart.h"
#include "map/top_bar_map.h"

namespace dunelark {

namespace Prefs = engine::Prefs;
using engine::DateTime;
using Player = GameTestConstan;

namespace {

constexpr int kRefillSeconds = Player::timeCoutHeart;

int MissingHearts() {
    return Player::maxHeart - Player::GetHeart();
}

int ImmortalSeconds() {
    return Common::SpinRewardPack8 * 60;
}

}  // namespace

void TopBarMap::updateHeart() {
    if (GameTestSetting::CheckImmortalHeart()) {
        const double elapsed = DateTime::Now() - Prefs::GetDate(keys::kImmortalHeart).value();
        if (elapsed < ImmortalSeconds()) return ShowImmortalHearts(elapsed);
        UserDataUtils::DeleteKey(keys::kImmortalHeart);
    }
    _countTimeHeartInfinity.Stop();
    if (MissingHearts() > 0) CatchUpHearts();

    iconHeart->sprite = sprHeart;
    txtHeart->SetActive(true);
    btnHeart->interactable = true;
    // Must come before PlusHeart, which hides this button again when no heart is missing.
    btnAddHeart->SetActive(true);
    PlusHeart();
    if (MissingHearts() > 0 && !_countTimeHeart.IsRunning()) _countTimeHeart = StartRoutine(CountToNextHeart());
}

void TopBarMap::PlusHeart() {
    txtHeart->SetNumber(Player::GetHeart());
    if (MissingHearts() > 0) return;
    _countTimeHeart.Stop();
    StopRefilling();
    txtTimeHeart->SetText(fmt::format("{0}/{0}", Player::maxHeart));
}

// With the start time gone, the next heart to go missing gets a full period from that moment. An
// old date left behind would make CatchUpHearts pay out at once.
void TopBarMap::StopRefilling() {
    UserDataUtils::DeleteKey(keys::kTimeHeartBar);
    UserDataUtils::DeleteKey(keys::kHeartTem);
    btnAddHeart->SetActive(false);
}

// Gives the hearts that came due while nobody was counting. A clock that was set back gives them all.
void TopBarMap::CatchUpHearts() {
    const DateTime now = DateTime::Now();
    const std::optional<DateTime> began = Prefs::GetDate(keys::kTimeHeartBar);
    _timeLog = began.value_or(now);
    if (!began) UserDataUtils::SetDate(keys::kTimeHeartBar, now);

    const double periods = (now - _timeLog) / kRefillSeconds;
    // With 3 hearts missing and 2.5 periods gone, 2 hearts are due and half a period is left for
    // countTime.
    const int due = periods < 0 || periods >= MissingHearts() ? MissingHearts() : static_cast<int>(periods);
    if (due > 0) GiveHearts(due);
    if (MissingHearts() > 0) countTime = kRefillSeconds - static_cast<int>(now - _timeLog);
}

void TopBarMap::GiveHearts(int count) {
    // Moves on by whole periods and not to the present, so the part of a period already waited
    // still counts.
    _timeLog = _timeLog + count * kRefillSeconds;
    UserDataUtils::SetDate(keys::kTimeHeartBar, _timeLog);
    Player::AddHeart(count);
    txtHeart->SetNumber(Player::GetHeart());
}

engine::Routine TopBarMap::CountToNextHeart() {
    while (MissingHearts() > 0) {
        if (countTime < 1) {
            GiveHearts(1);
            countTime = kRefillSeconds;
        }
        txtTimeHeart->SetText(MinutesAndSeconds(--countTime));
        // The last heart skips the wait, so the loop ends and the label changes at once.
        if (MissingHearts() > 0) co_await engine::RealSeconds(1);
    }
    StopRefilling();
    btnHeart->interactable = false;
    txtTimeHeart->SetTerm("Full");
}

// Infinite hearts

void TopBarMap::TimeImmortalHeart() {
    _countTimeHeartInfinity.Stop();
    updateHeart();
}

void TopBarMap::ShowImmortalHearts(double elapsed) {
    iconHeart->sprite = sprHeartInfinity;
    txtHeart->SetActive(false);
    btnHeart->interactable = false;
    _countTimeHeart.Stop();
    // Dropping the fraction of elapsed rounds the rest up, so the countdown starts at 1 or more.
    countTimeHeart = ImmortalSeconds() - static_cast<int>(elapsed);
    if (!_countTimeHeartInfinity.IsRunning()) _countTimeHeartInfinity = StartRoutine(CountImmortalHearts());
}

engine::Routine TopBarMap::CountImmortalHearts() {
    while (countTimeHeart > 0) {
        txtTimeHeart->SetText(MinutesAndSeconds(--countTimeHeart));
        co_await engine::RealSeconds(1);
    }
    // Cleared first because updateHeart stops whatever this handle holds, which would be the
    // routine now running.
    _countTimeHeartInfinity = {};
    UserDataUtils::DeleteKey(keys::kImmortalHeart);
    updateHeart();
}

// Buying one

void TopBarMap::BuyHeart() {
    AudioManage::PlayButtonClick();
    if (MissingHearts() <= 0) return;
    popupHeart->SetActive(true);
    btnBuy->SetActive(true);
    btnWatchHeart->SetActive(true);
    txtCommentHeart->SetTerm("PopupHeart2");
}

void TopBarMap::BuyHeartForGems() {
    AudioManage::PlayButtonClick();
    // The last heart may have come back while the popup was open.
    if (MissingHearts() > 0) {
        if (!Player::CanPay({.gems = kHeartPrice})) return BuyGemsOnSelect();
        // Noted before the payment, while it is still the old balance.
        GameTestSetting::Current_Gems_Temp = Player::GetGem();
        Player::Spend({.gems = kHeartPrice}, false);
        UpdateCoinsGemEffect();
        Player::AddHeart(1);
        PlusHeart();
    }
    popupHeart->Get<Popup>()->Close();
}

}  // namespace dunelark
