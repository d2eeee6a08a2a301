#pragma once

#include "engine/resources/sprite.h"
#include "shop/shop_window.h"

namespace dunelark {

class PackTab;

enum class TAB_IAP { COIN, GEM, BOOST };

// The shop: three tabs and the free videos. It opens when it is activated, and does not pause a level.
class ShopController : public ShopWindow {
public:
    static constexpr int kGemVideo = 2, kCoinVideo = 3;

    static inline Ref<ShopController> Instance;  // while it is open

    Ref<Object> _topbar, imgBG, imgCoin, imgGem;
    Ref<Object> tabCoin, tabGem, tabBoost;
    Ref<engine::Button> btnCoin, btnGem, btnBoost;
    engine::Sprite spriteSelectBtn, spriteDeselectBtn;
    Vec2 gemTabAt{0}, coinTabAt{0}, boostTabAt{0};  // where the tab buttons rest
    Vec2 selectedTabShift{0};                       // the selected one stands out by this much
    Ref<PackTab> iapGems, iapCoins;

    // What a free video paid
    Ref<Object> PopupRewardIAP, groupReward, groupCoin, groupGem, btnOK;
    Ref<engine::Text> txtNumCoinIAP, txtNumGemIAP;
    Ref<engine::Rig> box, gemBox;  // the chest, full of coins or of gems

    bool isShowShopDone = false;  // the next pack tab to be shown deals its cards
    bool isUpgrade = false;       // an upgrade screen sent the player here
    bool isBuyHeart = false;      // the lose popup did

    // Names the tab to open on. A shop that is open already turns to it.
    void ShowShop(TAB_IAP tabIAP);
    void OnShowShop(TAB_IAP tabIAP);
    void OnClickBtnCoin() { SelectPackTab(TAB_IAP::COIN); }
    void OnClickBtnGem() { SelectPackTab(TAB_IAP::GEM); }
    void OnClickBtnBoost() { SelectTab(TAB_IAP::BOOST); }
    // Also brings back whatever sent the player here.
    void Close();

    // Free videos. Only the prompt keeps to the daily cap.
    void WatchVideo();  // opens the prompt
    void WatchVideo(int id);
    void OnCheckRewardAdCoins();
    void OnCheckRewardAdGems();
    void OnShowRewardAd(int coin, int gem);
    void CloseRewardIAP();
    // Whether today's videos are used up; the moment when that is first seen is stored.
    static bool CheckDailyCap();

    void ContentInternet();
    void OnShowSales();
    void OnHideSales();
    void ShowSP() {}
    void ShowSO() {}

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void LayOut();
    engine::Routine FinishOpening();
    void SlideTopBar(float y);
    void SelectPackTab(TAB_IAP tab);
    void SelectTab(TAB_IAP tab);
    void ReturnToOpener();

    void CountVideo(int coins, int gems);
    engine::Routine ShowRewardSoon(int coins, int gems);
    engine::Routine Unbox(int coins, int gems);
    void ShowStepRewardAd(int coin, int gem);
    void OnPlayEffect();
    void PutRewardAway();

    TAB_IAP tabIAPHandle = TAB_IAP::COIN;
    engine::RoutineHandle opening_;
    engine::Tween slide_;
};

}  // namespace dunelark
