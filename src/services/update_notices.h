#pragma once

#include <string>
#include <string_view>

#include "engine/fwd.h"

namespace dunelark {

// The title screen's notice that a newer version is out.
class CheckNewVersion : public engine::Component {
public:
    Ref<engine::Text> Title, txtContent;
    Ref<Object> btnOK, btnLater;
    Ref<engine::ScrollView> scrollContent;

    // With the `button` "YES" the update cannot be put off.
    void ShowInfo(std::string title, std::string content, std::string_view button);
    void ClickLater();
    void HideMoregame();
    void HideComplete() { SetActive(false); }
    // The game has no store page of its own to lead to.
    void OnClick() {}
    void ShowMoreGame() {}

protected:
    void OnEnable() override;

private:
    engine::Routine ScrollToEnd();
};

// Thanks the player for updating. It names a reward, and pays none.
class ThanksUpdate : public engine::Component {
public:
    Ref<engine::Text> textContent, numberReward;  // either may be empty

    void RewardThanks() {}

protected:
    void Start() override;
};

// Where a store's version check and a push service would be joined.
struct VersionChecker {
    static void Check(std::string_view /*appleId*/) {}
};

class PushNotiCtl : public engine::Component {
public:
    static inline Ref<PushNotiCtl> Instance;

    void CallBack(std::string_view /*notification*/) {}

protected:
    void Start() override { Instance = this; }
};

}  // namespace dunelark
