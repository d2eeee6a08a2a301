#pragma once

#include <string>

#include "engine/fwd.h"

namespace dunelark {

// At the last level: offers news of more levels by e-mail, and thanks a subscriber with gems.
class UIComingSoonHandle : public engine::Component {
public:
    static constexpr int kRewardGems = 5;

    // The form
    Ref<Object> form;
    Ref<engine::TextField> inputField;
    Ref<Object> acceptTick;  // shown while the terms are accepted
    Ref<Object> imgCheck;    // the warning
    Ref<engine::Button> toggleAccept, btnSubcribe, btnClose;

    // The chest
    Ref<Object> boxGroup, groupReward;
    Ref<engine::Button> btnClaim;

    static bool IsEmailAddress(const std::string& text);

    void OnClickSubscribe();
    void CloseReward();
    void OnClickCloseButton();

protected:
    void OnEnable() override;
    void Start() override;

private:
    void CheckAddress();
    void ShowReward();
};

// Gems for following the game's page.
class RewardFB : public engine::Component {
public:
    static constexpr int kRewardGems = 5;

    Ref<engine::Rig> box;
    Ref<Object> groupReward, groupGem;
    Ref<engine::Text> numberGem;

    void Claim();

protected:
    void OnEnable() override { StartRoutine(OpenBox()); }

private:
    engine::Routine OpenBox();
};

}  // namespace dunelark
