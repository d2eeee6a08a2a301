#pragma once

#include "engine/fwd.h"

namespace dunelark {

class BoosterStock;

// A popup that saves a level at a price: one from the stock, gems, or a video. The rescues and the second chance
// say what is sold and what it does.
class StockOffer : public engine::Component {
public:
    Ref<engine::Button> btnClose, btnOK, btnBuy1, btnBuy3, btnWatch;
    Ref<engine::Text> txtQuanity, txtPrice1, txtPrice3, txtContent;
    int priceBoost = 0;

    void OnClickUseBoostItem();
    void onClickBuy1Button() { Buy(1, priceBoost); }
    void onClickBuy3Button() { Buy(3, goods_.priceOfThree); }
    void WatchAds();
    void RewardAds();
    // Gives way to the gem shop, which brings the offer back when it closes.
    void BuyGem();
    void Quit();
    void OnUseBoost();
    // Sets whoever was walking on the way again.
    static void PlayAllCharacter();

protected:
    struct Goods {
        const BoosterStock& stock;
        const int& priceOfThree;
        const char* videoPlace;
    };
    explicit StockOffer(const Goods& goods) : goods_(goods) {}

    void Awake() override;

    // Opens the popup, with the buttons that suit the stock.
    void Present();
    void Hide();
    bool IsInStock() const;
    // Takes the offer's one answer and its price; short of gems, goes to the shop instead.
    bool Charge(int price);

    virtual void Accept() = 0;
    virtual void Refuse() = 0;

private:
    bool TakeAnswer();
    void Buy(int amount, int price);
    engine::Routine AcceptAfterVideo();

    Goods goods_;
    bool answered_ = false;  // one opening takes one answer, however fast the taps
};

// One booster costs a little more than a third of three.
constexpr int PriceOfOne(int priceOfThree) {
    return priceOfThree / 3 + 1;
}

// Between a video's end and its reward.
inline constexpr float kVideoRewardDelay = 0.1f;

}  // namespace dunelark
