/*
 * Offers a random reward for watching a video. Start draws the reward into Type, which then
 * decides what is shown, which group moves and what is granted, so it must not change in between.
 * A rewarded video leads to ShowReward, and the claim follows from a tap or from a timer.
 * ClaimBtnClick grants first, plays the flourish, and then closes the popup and refreshes the map.
 */
#include "shop/customer_ads.h"

#include <cstdint>

#include "core/audio_manage.h"
#include "core/user_data_utils.h"
#include "effects/popup.h"
#include "engine/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "map/manage_level.h"
#include "map/top_bar_map.h"
#include "shop/shop_boosters.h"
#include "shop/up_ltv_controller.h"

namespace dunelark {
namespace {

namespace tween = engine::tween;
using Game = GameTestSetting;
using enum StockedBooster;

constexpr int kLots = 99;
constexpr float kAutoClaimSeconds = 10, kClaimedY = 135;

// The amount and the odds are references into GameTestSetting, so a value changed there while the
// game runs counts from its next use.
struct BoosterPrize {
    StockedBooster booster;
    const char* title;
    const int &amount, &odds;
};

// Kinds 1 to 8.
constexpr BoosterPrize kBoosterPrizes[] = {
    {NoFire, "Super Cooker", Game::Customerads_Boost1, Game::Per_customerAds_boost1},
    {Timer, "Cook doubler", Game::Customerads_Boost2, Game::Per_customerAds_boost2},
    {Price, "Double Profit", Game::Customerads_Boost3, Game::Per_customerAds_boost3},
    {Speed, "Speed", Game::Customerads_Boost4, Game::Per_customerAds_boost4},
    {Patience, "Patience", Game::Customerads_Boost5, Game::Per_customerAds_boost5},
    {FastCook, "Fast Cooking", Game::Customerads_Boost6, Game::Per_customerAds_boost6},
    {Seconds, "+30 seconds", Game::Customerads_Boost7, Game::Per_customerAds_boost7},
    {Customers, "+3 customers", Game::Customerads_Boost8, Game::Per_customerAds_boost8},
};

// Kind 1 is entry 0. Numbers outside 1 to 8 give null, which tells callers that the reward is no
// booster and also ends the loop in KindOfLot.
const BoosterPrize* BoosterPrizeOf(int kind) {
    return kind >= 1 && kind <= std::ssize(kBoosterPrizes) ? &kBoosterPrizes[kind - 1] : nullptr;
}

// The heart takes the lots that the others leave. Any odds may be given, so they are taken off in 64 bits.
int KindOfLot(std::int64_t lot) {
    // Each kind owns as many lots in a row as its odds. If coins, gems and kind 1 had odds of 40,
    // 10 and 5, lot 52 would go to 12, then 2, then -3, and so fall to kind 1.
    if ((lot -= Game::Per_customerAds_coins) < 0) return CustomerAds::kCoins;
    if ((lot -= Game::Per_customerAds_gem) < 0) return CustomerAds::kGems;
    for (int kind = 1; BoosterPrizeOf(kind); ++kind) {
        if ((lot -= BoosterPrizeOf(kind)->odds) < 0) return kind;
    }
    return CustomerAds::kHeart;
}

// Rewards that are not boosters, and boosters without an unlockLevel, count as open. With an
// unlockLevel of 10, a Num_Levels of 9 is locked and 10 is not.
bool IsLocked(int kind) {
    const BoosterPrize* prize = BoosterPrizeOf(kind);
    const int* level = prize ? InfoOf(prize->booster).unlockLevel : nullptr;
    return level && Game::Num_Levels < *level;
}

}  // namespace

int CustomerAds::DrawReward() {
    std::vector<int> hat;
    for (int lot = 0; lot < kLots; ++lot) {
        // Lots of locked boosters stay out of the hat, which raises the chance of the rest: with
        // 20 of the 99 left out, each remaining lot has 1 in 79. An empty hat gives coins.
        if (!IsLocked(KindOfLot(lot))) hat.push_back(KindOfLot(lot));
    }
    return hat.empty() ? kCoins : hat[engine::Random::Range(0, static_cast<int>(hat.size()))];
}

void CustomerAds::OnEnable() {
    Instance = this;
    imgBG->SetActive(true);
    if (Game::isSceneIPAD) imgBG->Scaled(0.8f).SetLocalPosition({0, 100});
    Get<Popup>()->Open();
}

void CustomerAds::Start() {
    // Drawn here and not in OnEnable, so enabling the offer again does not swap the reward.
    Type = DrawReward();
    ButtonAds->SetActive(true);
    ButtonClaim->SetActive(false);
}

void CustomerAds::showVideo() {
    AudioManage::PlayButtonClick();
    const auto onResult = [this](bool rewarded) {
        // Once the box is showing, a further result is ignored, so it cannot start the reward
        // again.
        if (rewarded && !BoxReward->IsActiveSelf()) ShowReward();
    };
    UpLtvController::Instance()->showRewardVideo(this, onResult, "CustomerAds");
}

void CustomerAds::ShowReward() {
    SetActive(true);  // a video that outlasts the offer is paid all the same
    // Has to follow SetActive, because OnEnable opens the popup and shows imgBG, which would undo
    // these lines.
    Get<Popup>()->overlay->SetActive(false);
    imgBG->SetActive(false);
    ButtonAds->SetActive(false);
    BoxReward->SetActive(true);
    AudioManage::PlayCongrat();

    FillReward();
    RewardGroup().At({0, 0}).Scaled(1).SetActive(true);
    ButtonClaim->SetActive(true);
    // Claims for a player who does not tap within ten seconds.
    Invoke("ClaimBtnClick", kAutoClaimSeconds, [this] { ClaimBtnClick(); });
}

void CustomerAds::FillReward() {
    coinNum->SetText(fmt::format("+{}", Game::Customerads_coins));
    gemNum->SetText(fmt::format("+{}", Game::Customerads_gems));
    HeartIntinifi->SetActive(Type == kHeart);
    if (const BoosterPrize* prize = BoosterPrizeOf(Type)) {
        NameBoost->SetTerm(prize->title);
        BoostNum->SetText(fmt::format("x {}", prize->amount));
        imgBoost->sprite = InfoOf(prize->booster).icon;
    } else if (Type == kHeart) {
        // A setting of 0 is raised to 1 in GameTestSetting itself, so the label reads "x 1" and
        // not "x 0".
        if (Game::Customerads_HeartIntinifi == 0) Game::Customerads_HeartIntinifi = 1;
        NameBoost->SetTerm("Infinite Heart");
        BoostNum->SetText(fmt::format("x {}", Game::Customerads_HeartIntinifi));
        HeartIntinifi->SetText("30'");
        imgBoost->sprite = "icons/heart-infinite";
    }
}

Object& CustomerAds::RewardGroup() const {
    // The heart shares GropBoost with the boosters, since FillReward writes both to the same
    // labels.
    return *(Type == kCoins ? GroupCoins : Type == kGems ? GroupGems : GropBoost);
}

void CustomerAds::ClaimBtnClick() {
    // The button and the timer both lead here. exchange returns the old flag, so the first call
    // goes on and later ones stop before a second grant.
    if (std::exchange(AutoClaim, true)) return;
    AudioManage::PlayButtonClick();
    AudioManage::AudioClick(sounds::kReward);
    Grant();  // at once, so that quitting during the flourish loses nothing
    tween::MoveLocalY(RewardGroup(), kClaimedY, 0.5f).Unscaled().OnComplete(this, [this] {
        RewardGroup().Scaled(0);
        Hide();
    });
}

void CustomerAds::Grant() const {
    if (Type == kCoins) Game::UpdateCoinGemEffect(Game::Customerads_coins, 0);
    if (Type == kGems) Game::UpdateCoinGemEffect(0, Game::Customerads_gems);
    if (const BoosterPrize* prize = BoosterPrizeOf(Type)) InfoOf(prize->booster).stock += prize->amount;
    if (Type != kHeart) return;
    // Stores the moment the heart was won, not the moment it ends.
    UserDataUtils::SetDate(keys::kImmortalHeart, engine::DateTime::Now());
    if (TopBarMap::Instance) TopBarMap::Instance->TimeImmortalHeart();
}

void CustomerAds::Hide() {
    // The callback captures nothing of this offer, and without a ManageLevel there is nothing to
    // refresh.
    Get<Popup>()->Close([] {
        if (!ManageLevel::Instance) return;
        ManageLevel::Instance->ReUpdateUI();
        ManageLevel::Instance->playUnlockRes(false);
    });
}

}  // namespace dunelark
