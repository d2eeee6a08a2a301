#pragma once

#include "engine/fwd.h"

namespace dunelark {

// A popup that saves a level at a price: one from the stock, gems, or a video. The rescues and the second chance
// say what is sold and what it does.
class StockOffer : public engine::Component {
public:
    Ref<engine::Button> btnClose, btnOK, btnBuy1, btnBuy3, btnWatch;
    Ref<engine::Text> txtQuanity, txtPrice1, txtPrice3, txtContent;
    int priceBoost = 0;

    void OnClickUseBoostItem();
    void onClickBuy1Button() { Buy(1, priceBoost); }
    void onClickBuy3Button() { Buy(3, PriceOfThree()); }
    void WatchAds();
    void RewardAds();
    // Gives way to the gem shop, which brings the offer back when it closes.
    void BuyGem();
    void Quit();
    void OnUseBoost();

protected:
    void Start() override;

    // Opens the popup, with the buttons that suit the stock.
    void Present();

    virtual int Stock() const = 0;
    virtual void SetStock(int stock) = 0;
    virtual int PriceOfThree() const = 0;
    virtual const char* VideoPlace() const = 0;
    virtual void Hide();
    virtual void Accept() = 0;
    virtual void Refuse() = 0;

private:
    void Buy(int amount, int price);
    engine::Routine AcceptAfterVideo();

    bool answered_ = false;  // one opening takes one answer, however fast the taps
};

// One booster costs a little more than a third of three.
constexpr int PriceOfOne(int priceOfThree) {
    return priceOfThree / 3 + 1;
}

// Between a video's end and its reward.
inline constexpr float kVideoRewardDelay = 0.1f;

}  // namespace dunelark
