/*
 * Runs two gift popups. UIComingSoonHandle takes an address, and OnClickSubscribe sends the
 * player's data, marks the player as a subscriber and swaps the form for a chest, whose gems are
 * paid only when CloseReward runs. RewardFB opens its box as soon as it is enabled and pays in
 * Claim. Both destroy their object after paying, so a popup pays once.
 */
#include "map/ui_coming_soon_handle.h"

#include <regex>

#include "core/audio_manage.h"
#include "core/game_test_constan.h"
#include "core/game_test_data.h"
#include "core/game_test_setting.h"
#include "core/user_data_utils.h"
#include "effects/popup.h"
#include "engine/animation/rig.h"
#include "engine/application.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "map/reward_reveal.h"
#include "services/data_ananlytics.h"

namespace dunelark {

void UIComingSoonHandle::OnEnable() {
    imgCheck->SetActive(false);
    Get<Popup>()->Open();
}

void UIComingSoonHandle::Start() {
    inputField->onEndEdit.Connect(*this, &UIComingSoonHandle::CheckAddress);
    toggleAccept->onClick.Connect(this, [this] { acceptTick->SetActive(!acceptTick->IsActiveSelf()); });
    btnSubcribe->onClick.Connect(*this, &UIComingSoonHandle::OnClickSubscribe);
    btnClose->onClick.Connect(*this, &UIComingSoonHandle::OnClickCloseButton);
    btnClaim->onClick.Connect(*this, &UIComingSoonHandle::CloseReward);
}

bool UIComingSoonHandle::IsEmailAddress(const std::string& text) {
    static const std::regex kAddress(R"(^\s*([A-Za-z0-9_-]+(\.\w+)*@(\w+\.)+\w{2,5})\s*$)");
    return std::regex_match(text, kAddress);
}

// The warning and the button are opposites: a text that is no address shows the one and disables
// the other.
void UIComingSoonHandle::CheckAddress() {
    btnSubcribe->interactable = IsEmailAddress(inputField->GetText());
    imgCheck->SetActive(!btnSubcribe->interactable);
}

// The reward does not wait for the spreadsheet's answer.
void UIComingSoonHandle::OnClickSubscribe() {
    AudioManage::PlayButtonClick();
    // Looks only for the tick and for some text; the form of the address was judged by
    // CheckAddress when editing ended.
    if (!acceptTick->IsActiveSelf() || inputField->GetText().empty()) return imgCheck->SetActive(true);

    DataAnanlytics::PlayerInfo playerData;
    playerData.email = inputField->GetText();
    playerData.level = GameTestData::OnTestGetLevel();
    playerData.coins = GameTestConstan::GetCoin();
    playerData.gems = GameTestConstan::GetGem();
    playerData.device = engine::Application::System().deviceName;
    playerData.typeUser = GameTestSetting::VipUser;
    DataAnanlytics::OnSaveUserData(playerData, true);
    GameTestData::SetSubscriber();
    // Keeps a second press from sending the data again.
    btnSubcribe->interactable = false;
    ShowReward();
}

void UIComingSoonHandle::ShowReward() {
    form->SetActive(false);
    boxGroup->SetActive(true);
    // Unscaled, so the chest opens even while game time is slowed or stopped. The claim button
    // appears only in the callback, after the chest has grown to full size.
    engine::tween::Scale(boxGroup, 1, kUnboxingSeconds).Unscaled().OnComplete(this, [this] {
        AudioManage::AudioClick(sounds::kCongratulation);
        RevealReward(*groupReward, 69, 1.3f).Unscaled();
        btnClaim->SetActive(true);
    });
}

void UIComingSoonHandle::CloseReward() {
    AudioManage::PlayButtonClick();
    AudioManage::AudioClick(sounds::kReward);
    btnClaim->SetActive(false);
    GameTestSetting::UpdateCoinGemEffect(0, kRewardGems);
    // The same key that MarkOf in the congratulation popup gives for the level after level_Rest4,
    // so that level counts as congratulated too.
    UserDataUtils::SetInt(keys::CongratulationRes(kSteakHouseRestaurant), 1);
    object().Destroy();
}

void UIComingSoonHandle::OnClickCloseButton() {
    AudioManage::PlayButtonClick();
    Get<Popup>()->Close([this] { object().Destroy(); });
}

engine::Routine RewardFB::OpenBox() {
    box->Play("run1");
    numberGem->SetText(fmt::format("+{}", kRewardGems));
    // Leaves the box time to play its opening before the gems are shown.
    co_await engine::Seconds(kUnboxingSeconds);
    groupReward->SetActive(true);
    AudioManage::AudioClick(sounds::kCongratulation);
    RevealReward(*groupGem, 150, 1.4f);
}

void RewardFB::Claim() {
    GameTestSetting::UpdateCoinGemEffect(0, kRewardGems);
    object().Destroy();
}

}  // namespace dunelark
