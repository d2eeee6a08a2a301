/*
 * Shows what a finished restaurant earns and pays it when the popup closes. Start reads the
 * amounts from the RewardRest table by IDRes, which therefore has to be set beforehand; Reward
 * then opens the chest, and OnClickCloseButton pays. The amounts shown on both pages and paid in
 * the end are the same two fields.
 */
#include "map/ui_congratulation_handle.h"

#include "core/audio_manage.h"
#include "core/connect_db.h"
#include "core/database_reads.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/user_data_utils.h"
#include "effects/popup.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "map/manage_level.h"
#include "map/reward_reveal.h"
#include "shop/customer_ads.h"

namespace dunelark {

namespace {

// The key that keeps the popup of this level from opening again; empty for a level that begins no restaurant.
std::string MarkOf(int level) {
    // The level given is the first of the next restaurant, so one less is the last level of the
    // finished one. If level_Rest1 were 40, level 41 would give kCongratulation1.
    switch (level - 1) {
        case GameTestConstan::level_Rest1: return keys::kCongratulation1;
        case GameTestConstan::level_Rest2: return keys::CongratulationRes(kBbqRestaurant);
        case GameTestConstan::level_Rest3: return keys::CongratulationRes(kSeafoodRestaurant);
        case GameTestConstan::level_Rest4: return keys::CongratulationRes(kSteakHouseRestaurant);
        default: return "";
    }
}

}  // namespace

void UICongratulationHandle::OnEnable() {
    Get<Popup>()->Open();
}

void UICongratulationHandle::Start() {
    btnOK->onClick.Connect(*this, &UICongratulationHandle::Reward);
    const TableRead& read = TableReadOf("RewardRest");
    // Without a matching row both rewards stay 0; with several, the last one read stands.
    for (const Row& row : ConnectDB::Select(read.table, {{read.keys.front(), IDRes}})) {
        read.Copy(row, IDRes, {rewardGems, rewardCoins});
    }
    TextCoins->SetNumber(rewardCoins);
    TextGems->SetNumber(rewardGems);
}

void UICongratulationHandle::Reward() {
    AudioManage::PlayButtonClick();
    StartRoutine(OpenChest());
}

engine::Routine UICongratulationHandle::OpenChest() {
    announcement->SetActive(false);
    ObjReward->SetActive(true);
    co_await engine::Seconds(kUnboxingSeconds);
    txtRewardCoin->SetText(fmt::format("+{}", rewardCoins));
    txtRewardGem->SetText(fmt::format("+{}", rewardGems));
    RevealReward(*groupReward, 90, 1.4f);
    AudioManage::PlayCongrat();
    btnClam->SetActive(true);
}

void UICongratulationHandle::OnClickCloseButton() {
    // Runs once the popup has closed. Destroying comes last, because Pay still needs the fields of
    // this component.
    Get<Popup>()->Close([this] {
        if (!CustomerAds::Instance) ManageLevel::Instance->playUnlockRes(false);
        Pay();
        object().Destroy();
    });
}

void UICongratulationHandle::Pay() {
    // Keeps the balance from before the reward, so it has to be read before UpdateCoinGemEffect.
    GameTestSetting::Current_Gems_Temp = GameTestConstan::GetGem();
    GameTestSetting::UpdateCoinGemEffect(rewardCoins, rewardGems);
    const std::string mark = MarkOf(idLevel);
    // Only the mark depends on the level; the reward above is paid either way.
    if (!mark.empty() && !engine::Prefs::HasKey(mark)) UserDataUtils::SetInt(mark, 1);
}

}  // namespace dunelark
