/*
 * Shows a chest of coins for one tier and pays it out when claimed. OnRewardProgress sets the
 * amount and the box, OnShowRewardEffect opens it, and OnClickClaimButton pays and records the
 * claim. The amount and tier stay in reward and idtype between these calls, so the lookup has to
 * come before the claim.
 */
#include "upgrades/ui_reward_handle.h"

#include "core/audio_manage.h"
#include "core/connect_db.h"
#include "core/database_reads.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/user_data_utils.h"
#include "engine/animation/rig.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "map/reward_reveal.h"
#include "map/ui_map_handle.h"
#include "upgrades/catalogue.h"
#include "upgrades/upgrade_screen.h"

namespace dunelark {

namespace tween = engine::tween;

void UIRewardHandle::OnRewardProgress(int rewardType) {
    idtype = rewardType;
    if (!IsKnownTier()) return;
    reward = 0;
    const TableRead& read = TableReadOf("UpgradeReward");
    // Tier 1 takes the first of the listed columns. The amounts all come from the row whose key is
    // 1, and without such a row the reward stays 0.
    const int position = read.ColumnsOf(1).at(std::size_t(idtype - 1))->position;
    for (const Row& row : ConnectDB::Select(read.table, {{read.keys.front(), 1}})) reward = row.Int(position);
    for (int tier = 1; const Ref<engine::Rig>& box : boxes) box->SetActive(tier++ == idtype);
}

void UIRewardHandle::OnShowRewardEffect() {
    constexpr float kStep = 0.2f;
    PopupRewardIAP->SetActive(true);
    tween::Scale(PopupRewardIAP, 1, kUnboxingSeconds).Unscaled();
    for (const Ref<engine::Rig>& box : boxes) box->Play("open");
    // Twice over, so that the cheer comes out louder than the music.
    for (int cheer = 0; cheer < 2; ++cheer) AudioManage::AudioClick(sounds::kCongratulation);

    groupCoin->SetActive(true);
    txtNumCoinIAP->SetText(fmt::format("+{}", reward));
    // The reward rises out of the chest, swells to 1.3 and settles, in 0.6 seconds altogether.
    tween::Sequence(groupReward)
        .Then(tween::MoveY(groupReward, kRewardRisenY, kStep))
        .Then(tween::Scale(groupReward, 1.3f, kStep))
        .Then(tween::Scale(groupReward, 1, kStep))
        .Unscaled();
    btnOK->SetActive(true);
}

void UIRewardHandle::OnRewardUpgrade(int type) {
    OnRewardProgress(type);
    OnShowRewardEffect();
}

void UIRewardHandle::OnClickClaimButton() {
    AudioManage::PlayButtonClick();
    AudioManage::AudioClick(sounds::kReward);
    // Hidden before anything is paid, so a second click cannot claim the chest again.
    btnOK->SetActive(false);
    groupCoin->SetActive(false);
    tween::KillAll(PopupRewardIAP, true);  // a chest claimed before it has grown is full size when it comes again
    tween::KillAll(groupReward);
    // The rise may have been stopped midway; the next chest expects the reward inside and at full
    // size.
    groupReward->At({0, kRewardInsideY}).Scaled(1);

    if (const Ref<UpgradeScreen> screen = UpgradeScreen::Current()) {
        screen->isClosePopup = false;
        // Written before OnUpdateProgress, which looks for this key to show the tier as taken.
        if (IsKnownTier()) UserDataUtils::SetInt(screen->catalogue.rewardKey(idtype), 1);
        screen->OnUpdateProgress();
    }
    if (UIMapHandle::Instance) {
        GameTestSetting::UpdateCoinGemEffect(reward, 0);
    } else {
        GameTestConstan::AddCoin(reward, false);
    }
    SetActive(false);
}

}  // namespace dunelark
