/*
 * Takes a typed gift code, looks it up and pays out what its row grants. The phase steers it:
 * Typing lets a claim start, LookingUp lets one answer in, and Rewarding blocks further claims
 * until the popup is enabled again. Replies come through a shared signal, so they are filtered by
 * query and phase before Settle acts on a row. The gift is credited before the reveal plays; the
 * animation only shows it.
 */
#include "services/ui_gift_code_handle.h"

#include <algorithm>

#include "core/audio_manage.h"
#include "core/game_test_constan.h"
#include "effects/popup.h"
#include "engine/animation/rig.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "map/reward_reveal.h"
#include "map/top_bar_map.h"
#include "services/setting_controler.h"

namespace dunelark {

namespace tween = engine::tween;
using Reply = SpreadsheetLink::Reply;

namespace {

constexpr float kStepSeconds = 0.2f;
constexpr Vec2 kRewardRest{20, -50};
constexpr float kRewardRisenY = 69;

bool IsAboutGiftCodes(const Reply& reply) {
    return !reply.sheets.empty() && reply.sheets.front() == UIGiftCodeHandle::giftCodeSheet;
}

// Prefers the first row that can be claimed here. Failing that it returns the first row, so that
// Settle can still see that a code was claimed; no row at all gives nothing. For a claimed row
// followed by a claimable one, the second is chosen.
std::optional<ModelGiftCode> ChooseRow(const std::vector<ModelGiftCode>& rows) {
    if (rows.empty()) return std::nullopt;
    const auto ours = std::ranges::find_if(rows, &ModelGiftCode::CanBeClaimedHere);
    return ours != rows.end() ? *ours : rows.front();
}

void HideGiftButton() {
    if (SettingControler::Instance) SettingControler::Instance->OnHideGiftCodeButton();
}

void ShowAmount(Object& line, engine::Text& label, int amount) {
    // An amount of 0 hides the whole line, so its "+0" is not seen.
    line.SetActive(amount > 0);
    label.SetText(fmt::format("+{}", amount));
}

}  // namespace

void UIGiftCodeHandle::Awake() {
    if (Instance) return object().Destroy();
    Instance = this;
}

void UIGiftCodeHandle::OnEnable() {
    inputField->SetText("");
    imgX->SetActive(false);
    OnHideLoading();
    // The popup may have been switched off in the middle of a reveal, so each showing starts from
    // a clean layout.
    PutRewardAway();
    phase_ = Phase::Typing;
    Get<Popup>()->Open();
    SpreadsheetLink::onReply.Connect(this, OnCallBack);
}

void UIGiftCodeHandle::Start() {
    btnClaim->onClick.Connect(*this, &UIGiftCodeHandle::OnClickClaimButton);
    btnClose->onClick.Connect(*this, &UIGiftCodeHandle::OnClickCloseButton);
    btnClaimReward->onClick.Connect(*this, &UIGiftCodeHandle::CloseReward);
    inputField->onEndEdit.Connect(*this, &UIGiftCodeHandle::OnEndEdited);
}

void UIGiftCodeHandle::OnDisable() {
    SpreadsheetLink::onReply.Disconnect(this);
    // Otherwise the end of a running animation would still call its next step on a hidden popup.
    reveal_.Kill();
}

// A code whose lookup is given up stays unclaimed.
void UIGiftCodeHandle::OnClickCloseButton() {
    AudioManage::PlayButtonClick();
    // Back in Typing, OnCallBack drops the answer when it comes. Rewarding is left as it is, since
    // that gift is already paid.
    if (phase_ == Phase::LookingUp) phase_ = Phase::Typing;
    Get<Popup>()->Close();
}

// Asking

bool UIGiftCodeHandle::IsLongEnough() const {
    // Counts characters, not bytes: in UTF-8 each byte after a character's first has the form
    // 10xxxxxx. "né1" has four bytes and counts as 3.
    const auto beginsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
    return std::ranges::count_if(inputField->GetText(), beginsCharacter) >= kShortestCode;
}

void UIGiftCodeHandle::OnEndEdited() {
    imgX->SetActive(!IsLongEnough());
}

void UIGiftCodeHandle::OnClickClaimButton() {
    if (phase_ != Phase::Typing) return;
    AudioManage::PlayButtonClick();
    imgX->SetActive(!IsLongEnough());
    if (!IsLongEnough()) return;

    phase_ = Phase::LookingUp;
    // Kept apart from the field, whose text may change before the answer comes.
    askedCode_ = inputField->GetText();
    OnShowLoading();
    DataAnanlytics::OnGetGiftCode(askedCode_, true);
}

void UIGiftCodeHandle::OnShowNotify() {
    imgX->SetActive(true);
    OnHideLoading();
}

// The answer

void UIGiftCodeHandle::OnCallBack(const Reply& reply) {
    // The signal carries the replies to all requests, so answers to updates are dropped here.
    if (reply.query != SpreadsheetLink::Query::GetRows) return;
    if (Instance && Instance->phase_ == Phase::LookingUp) Instance->Settle(reply);
}

void UIGiftCodeHandle::Settle(const Reply& reply) {
    // Reset first, so that each early return below leaves the popup ready for another code; only
    // Pay moves it on.
    phase_ = Phase::Typing;
    OnHideLoading();
    if (!reply.error.empty()) return;
    if (!IsAboutGiftCodes(reply)) return HideGiftButton();

    modelGiftCode = ChooseRow(ModelGiftCode::ReadRows(reply.rows.front()));
    if (!modelGiftCode) {
        OnShowNotify();
        HideGiftButton();
    } else if (modelGiftCode->IsClaimed()) {
        OnShowNotify();
    } else if (modelGiftCode->IsForThisDevice()) {
        Pay(*modelGiftCode);
        HideGiftButton();
    }
}

void UIGiftCodeHandle::Pay(const ModelGiftCode& gift) {
    // Set before anything is credited, so the claim button cannot start a second payment during
    // the reveal.
    phase_ = Phase::Rewarding;
    if (gift.amountCoin > 0) GameTestConstan::AddCoin(gift.amountCoin, false);
    if (gift.amountGem > 0) GameTestConstan::AddGem(gift.amountGem, false);
    // The row knows best: this may be the late answer about an earlier code.
    DataAnanlytics::OnUpdateGiftCode(gift.code.empty() ? askedCode_ : gift.code, true);
    ShowReward();
}

// Answers the check for a waiting gift, not a typed code: it shows or hides the button in the
// settings and pays nothing.
void UIGiftCodeHandle::OnCallBackCheckGiftCode(const Reply& reply) {
    if (reply.query != SpreadsheetLink::Query::GetRows || !IsAboutGiftCodes(reply)) return;
    if (!std::ranges::any_of(ModelGiftCode::ReadRows(reply.rows.front()), &ModelGiftCode::CanBeClaimedHere)) {
        HideGiftButton();
    } else if (SettingControler::Instance) {
        SettingControler::Instance->OnShowGiftCodeButton();
    }
    modelGiftCode.reset();
}

// The reward

void UIGiftCodeHandle::ShowReward() {
    boxGroup->SetActive(true);
    box->SetActive(true);
    box->Reinitialize();
    // The end of this scaling starts the second step. reveal_ holds whichever step is running, so
    // that OnDisable can stop it.
    reveal_ = tween::Scale(boxGroup, 1, kUnboxingSeconds).Unscaled().OnComplete(this, [this] { ShowStep2(); });
}

void UIGiftCodeHandle::ShowStep2() {
    // Reading the row also empties modelGiftCode, so a gift is shown once; value_or covers the
    // case that it is already empty.
    const ModelGiftCode gift = std::exchange(modelGiftCode, std::nullopt).value_or(ModelGiftCode{});
    AudioManage::PlayCongrat();
    ShowAmount(*groupCoin, *txtNumCoinIAP, gift.amountCoin);
    ShowAmount(*groupGem, *txtNumGemIAP, gift.amountGem);
    AudioManage::AudioClick(sounds::kCongratulation);
    // Three steps of 0.2 seconds: up from y -50 to 69, a swell to 1.3 and back to 1. The OK button
    // appears after these 0.6 seconds.
    reveal_ = tween::Sequence(groupReward)
                  .Then(tween::MoveLocalY(groupReward, kRewardRisenY, kStepSeconds))
                  .Then(tween::Scale(groupReward, 1.3f, kStepSeconds))
                  .Then(tween::Scale(groupReward, 1, kStepSeconds))
                  .Unscaled()
                  .OnComplete(this, [this] { btnOK->SetActive(true); });
}

void UIGiftCodeHandle::CloseReward() {
    AudioManage::PlayButtonClick();
    AudioManage::AudioClick(sounds::kReward);
    PutRewardAway();
    SetActive(false);
    HideGiftButton();
    // Pay does not redraw the top bar, so the new totals appear there now.
    if (TopBarMap::Instance) TopBarMap::Instance->updateCoinGem();
}

void UIGiftCodeHandle::PutRewardAway() {
    // The reveal leaves the group at y 69, and the next one has to start from its resting place
    // again.
    groupReward->Scaled(1).SetLocalPosition(kRewardRest);
    for (const Ref<Object>& each : {boxGroup, groupCoin, groupGem, btnOK}) each->SetActive(false);
    box->SetActive(false);
}

}  // namespace dunelark
