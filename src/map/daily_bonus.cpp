/*
 * Decides which card is due, turns it over and pays it. TakeDueCard works from two saved values:
 * the date of the run's first claim and the number of the last card claimed. MapController sets
 * CurDay from its answer, and drawing, reward and payment then look the card up through it. Claim
 * ends both the plain and the doubled path, and claimed_ lets it through once per showing; Pay
 * then saves and closes.
 */
#include "map/daily_bonus.h"

#include "core/audio_manage.h"
#include "core/connect_db.h"
#include "core/game_support_test_ui.h"
#include "core/game_test_setting.h"
#include "core/user_data_utils.h"
#include "effects/popup.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "map/map_controller.h"
#include "map/ui_map_handle.h"
#include "shop/up_ltv_controller.h"

namespace dunelark {

using engine::DateTime;
using Game = GameTestSetting;
namespace Prefs = engine::Prefs;

namespace {

constexpr Vec2 kTowardsWallet{-83, 115};
constexpr float kAutoClaimSeconds = 10;

}  // namespace

void MapController::ShowDailyBonus() {
    const std::optional<int> card = DailyBonus::TakeDueCard();
    if (!card) return;
    _dailyBonus->SetActive(true);
    _dailyBonus->CurDay = *card;
    _dailyBonus->ShowDailyBonus();
}

// The run is dated from the claim of its first card.
std::optional<int> DailyBonus::TakeDueCard() {
    const std::optional<DateTime> began = Prefs::GetDate(keys::kTimeLogin);
    // Without a date no run is under way, so the first card is due whatever kDailyBonus still
    // holds.
    if (!began) return 1;
    const int days = DateTime::Now().CalendarDaysSince(*began);
    if (days <= 0) return std::nullopt;
    if (days >= kDays) {
        UserDataUtils::DeleteKey(keys::kTimeLogin);
        return 1;
    }
    // Claiming card 1 on day 0 saves 1. On day 1 that equals days, so card 2 is due; once claimed,
    // 2 exceeds 1 and nothing more comes that day. If day 2 is then missed, day 3 finds 2, below
    // 3, and the run starts again at card 1.
    const int lastClaimed = Prefs::GetInt(keys::kDailyBonus);
    if (lastClaimed > days) return std::nullopt;
    if (lastClaimed == days || days == 1) return days + 1;
    UserDataUtils::SetInt(keys::kDailyBonus, 0);
    return 1;
}

void DailyBonus::OnEnable() {
    Instance = this;
    claimed_ = false;
    ConnectDB::LoadDailyBonus();
    if (Game::isSceneIPAD) imgBG->Scaled(0.8f);
    // Claim leaves the group moved and shrunk to nothing, so a panel shown again needs both put
    // back.
    for (const Ref<Object>& group : {groupCoin, groupGem}) group->At({0, 0}).Scaled(1);
}

void DailyBonus::ShowDailyBonus() {
    Game::isPlayGame = false;
    DrawCards();
    Get<Popup>()->Open();
    StartRoutine(TurnCard());
}

void DailyBonus::DrawCards() {
    for (std::size_t card = 0; card < kDays; ++card) {
        const bool paysCoins = Game::CoinDaily[card] >= 1;
        if (!paysCoins && Game::GemDaily[card] < 1) continue;
        LstIcon[card]->sprite = paysCoins ? SprCoins : SprGems;
        LstTxtReward[card]->SetNumber(paysCoins ? Game::CoinDaily[card] : Game::GemDaily[card]);
        // On card 3 Card() is 2, so indexes 0 and 1 are dimmed.
        LstIcon[card]->object().alpha = LstTxtReward[card]->object().alpha = card < Card() ? 0.35f : 1;
    }
}

engine::Routine DailyBonus::TurnCard() {
    co_await engine::RealSeconds(GameSupportTestUI::timeStart);
    AudioManage::PlayButtonClick();
    co_await engine::Seconds(1);
    LstIcon.at(Card())->SetActive(false);
    LstTxtReward.at(Card())->SetActive(false);
    co_await engine::Seconds(0.2f);
    LstToday.at(Card())->SetActive(true);
    co_await engine::Seconds(0.6f);
    imgBG->SetActive(false);
    imgBlack->SetActive(false);
    BoxGroup->SetActive(true);
    co_await engine::Seconds(0.5f);
    ShowReward(1);
    btnOK->SetActive(true);
}

void DailyBonus::ShowReward(int multiplier) {
    AudioManage::PlayCongrat();
    const int coins = Game::CoinDaily.at(Card()), gems = Game::GemDaily.at(Card());
    coinNum->SetText(fmt::format("+{}", coins * multiplier));
    gemNum->SetText(fmt::format("+{}", gems * multiplier));
    groupCoin->SetActive(coins >= 1);
    groupGem->SetActive(coins < 1 && gems >= 1);
    groupReward->SetActive(true);
}

void DailyBonus::showVideoX2() {
    if (claimed_) return;
    AudioManage::PlayButtonClick();
    const auto onResult = [this](bool rewarded) {
        // The claim may have gone through while the video ran, and a late result must not bring
        // the reward back.
        if (!rewarded || claimed_) return;
        btnOK->SetActive(false);
        ShowReward(2);
        _btnClaimX2->SetActive(true);
        Invoke("CloseX2", kAutoClaimSeconds, [this] { CloseX2(); });
    };
    UpLtvController::Instance()->showRewardVideo(this, onResult, "DailyBonus");
}

void DailyBonus::Claim(int multiplier) {
    // The flag flips before the animation starts, so a second tap during the half-second flight
    // returns at once and Pay runs for one multiplier only.
    if (std::exchange(claimed_, true)) return;
    CancelInvoke("CloseX2");
    AudioManage::PlayButtonClick();
    AudioManage::AudioClick(sounds::kReward);
    const Ref<Object> group = groupGem->IsActiveSelf() ? groupGem : groupCoin;
    engine::tween::MoveLocal(group, kTowardsWallet, 0.5f).Unscaled().OnComplete(this, [this, group, multiplier] {
        group->Scaled(0);
        Pay(multiplier);
    });
}

// The card is marked as taken in the frame that pays it, so that no crash can part the two.
void DailyBonus::Pay(int multiplier) {
    UserDataUtils::SetInt(keys::kDailyBonus, CurDay);
    // Only card 1 dates the run; redating on later cards would make days count from the wrong
    // claim and break the comparison in TakeDueCard.
    if (CurDay == 1) UserDataUtils::SetDate(keys::kTimeLogin, DateTime::Now());
    if (const int coins = Game::CoinDaily.at(Card()); coins >= 1) Game::UpdateCoinGemEffect(coins * multiplier, 0);
    if (const int gems = Game::GemDaily.at(Card()); gems >= 1) Game::UpdateCoinGemEffect(0, gems * multiplier);
    BoxGroup->SetActive(false);
    Get<Popup>()->Close([] {
        if (!Prefs::HasKey(keys::kFreeSpin) && UIMapHandle::Instance) UIMapHandle::Instance->ShowSpinWheel();
    });
}

}  // namespace dunelark
