#pragma once

#include "level/level_type.h"
#include "level/stock_offer.h"

namespace dunelark {

// The second chance: once in a level, a broken goal condition can be forgiven.
class UIChanceHandle : public StockOffer {
public:
    static inline Ref<UIChanceHandle> Instance;

    UIChanceHandle();

    Ref<engine::Text> txtTitle;
    Ref<engine::Image> imgIcon;
    LEVEL_TYPE levelType = LEVEL_TYPE::NONE;

    void Show();
    // Anything but a condition changes nothing.
    void OnSetContent(LEVEL_TYPE type);
    void OnInitData() { OnSetContent(levelType); }
    // Buys the way back into the level, but forgives nothing.
    void onClickBuyButton();
    // Repairs the cause, so that the condition does not break again at once.
    void OnRefreshState(LEVEL_TYPE type);

protected:
    void Awake() override;

    void Accept() override;
    void Refuse() override;
};

}  // namespace dunelark
