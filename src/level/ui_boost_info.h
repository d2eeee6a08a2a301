#pragma once

#include <string>

#include "engine/fwd.h"

namespace dunelark {

// Sells an in-play booster that has run out, for gems or a video, and uses it at once.
class UIBoostInfo : public engine::Component {
public:
    static inline Ref<UIBoostInfo> Instance;  // while it is open

    Ref<engine::Image> ImgBoost;
    Ref<engine::Text> txtBoostName, txtContent, txtPrice, txtBuy1, txtBuy3;
    Ref<engine::Button> btnBuy3, btnWatchAds;
    int IDBoost = 0;  // a PlayBooster
    int priceBoost = 0;

    void ShowUIBoostInfo();
    void ShowInfoBoost(int ID, std::string name, std::string price, std::string content);

    void BuyBoost1() { Buy(1, priceBoost); }
    void BuyBoost() { Buy(3, priceOfThree_); }
    void WatchAds();
    void Close();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Buy(int amount, int price);
    void Grant(int amount);
    engine::Routine GrantAfterVideo();
    void ResumePlay();
    void Hide();

    int priceOfThree_ = 0;
    bool answered_ = false;  // one opening takes one answer, however fast the taps
};

}  // namespace dunelark
