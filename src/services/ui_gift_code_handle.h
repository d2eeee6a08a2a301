#pragma once

#include <optional>
#include <string>

#include "engine/fwd.h"
#include "engine/tween/tween.h"
#include "services/data_ananlytics.h"
#include "services/model_gift_code.h"
#include "services/spreadsheet_link.h"

namespace dunelark {

// Looks a typed code up in the spreadsheet, and pays it when it is unclaimed and meant for this device.
class UIGiftCodeHandle : public engine::Component {
public:
    static constexpr const char* giftCodeSheet = DataAnanlytics::giftCodeSheet;
    static constexpr long kShortestCode = 8;  // in characters

    static inline Ref<UIGiftCodeHandle> Instance;
    static inline std::optional<ModelGiftCode> modelGiftCode;  // the row chosen from the last reply

    Ref<engine::TextField> inputField;
    Ref<Object> imgX;  // the code is no good
    Ref<Object> imgBGLoading;
    Ref<engine::Button> btnClaim, btnClose, btnClaimReward;

    // The reward
    Ref<Object> boxGroup, groupReward, groupCoin, groupGem, btnOK;
    Ref<engine::Rig> box;
    Ref<engine::Text> txtNumCoinIAP, txtNumGemIAP;

    void OnEndEdited();
    // Does nothing while a lookup or a reward is pending.
    void OnClickClaimButton();
    void OnClickCloseButton();
    void CloseReward();

    static void OnCallBack(const SpreadsheetLink::Reply& reply);
    // For the reply to DataAnanlytics::OnCheckGiftCode: the settings show their gift button if a code is waiting.
    static void OnCallBackCheckGiftCode(const SpreadsheetLink::Reply& reply);

    void OnShowLoading() { imgBGLoading->SetActive(true); }
    void OnHideLoading() { imgBGLoading->SetActive(false); }
    void OnShowNotify();
    void ShowReward();
    void ShowStep2();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    enum class Phase { Typing, LookingUp, Rewarding };

    bool IsLongEnough() const;
    void Settle(const SpreadsheetLink::Reply& reply);
    void Pay(const ModelGiftCode& gift);
    void PutRewardAway();

    Phase phase_ = Phase::Typing;
    std::string askedCode_;
    engine::Tween reveal_;
};

}  // namespace dunelark
