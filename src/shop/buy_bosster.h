#pragma once

#include <array>

#include "engine/fwd.h"
#include "engine/tween/tween.h"

namespace dunelark {

class UIPopupInfo;
class WarningManage;

// The list of boosters, sold three at a time for gems. A `kind` is a StockedBooster that has a card; others are
// ignored.
class BuyBosster : public engine::Component {
public:
    static constexpr int kCards = 8, kBoostersPerPurchase = 3;

    static inline Ref<BuyBosster> Instance;  // while it is enabled

    struct Card {
        Ref<engine::Image> icon;
        Ref<Object> lockMark, openLook, stockBadge;
        Ref<engine::Button> priceButton;
        Ref<engine::Text> txtPrice, txtLvUnlock, txtNumBosst;
    };
    std::array<Card, kCards> cards;
    Ref<UIPopupInfo> PopupInfor;
    Ref<WarningManage> PopupMoney;  // says that gems are short, and asks before a purchase

    void ClickBuyBoost(int kind);
    // Asks first. Only for the three boosters that are chosen before a level.
    void BuyBossterItem(int kind);
    void OnCheckBuyGem();
    void OnUpdateNumboost();

    void ShowInforBoost(int kind);
    void CloseInfor();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FillCard(int kind);
};

// The bubble that says what a booster does.
class UIPopupInfo : public engine::Component {
public:
    Ref<Object> bubble;
    Ref<engine::Image> icon;
    Ref<engine::Text> txtName, txtContent;

    void ShowInforBoost(int kind);

protected:
    void OnEnable() override { bubble->Scaled(0); }
    void OnDisable() override { motion_.Kill(); }

private:
    engine::Tween motion_;
};

// The booster list's yes-or-no question.
class WarningManage : public engine::Component {
public:
    Ref<BuyBosster> list;
    Ref<engine::Text> txtTitle, txtContent;

    void AskForGems() { Ask(kNotEnoughGems); }
    void AskToBuy(int kind) { Ask(kind + 1); }
    void btnYesClick();
    void btnNoClick();

private:
    static constexpr int kNotEnoughGems = 0;

    void Ask(int mode);
    void Buy(int kind);

    int mode_ = kNotEnoughGems;
};

}  // namespace dunelark
