#pragma once

#include "engine/fwd.h"
#include "shop/iap_controler.h"

namespace dunelark {

// A bundle that is offered once: at a sale price for 75 hours from its first showing, and at full price afterwards.
class TimedOffer : public engine::Component {
public:
    Ref<engine::Text> startPackPrice, txtSaleCost, coinReward, gemReward, txtTimer;
    Ref<engine::Button> btnBuy;
    Ref<Object> countDown;

    void RefreshData();
    void OnCountDownOffer();
    void OnShowSales();
    void OnHideSales();

    void buyIAPs();
    void buyIAPSales();
    void CompleteBuyStarterPack();
    static void SetMoney(float money) { IAPControler::SetMoney(money); }
    static void GetTypeCustomer() { IAPControler::GetTypeCustomer(); }

    virtual void Close() = 0;
    // Brings back whatever the offer stood in for.
    static void checkShowPopUp();
    static void Loading(int timeAnimation, int nextScene);

protected:
    TimedOffer(PACK_IAP pack, const char* saleProduct, const char* saleKey)
        : pack_(pack), saleProduct_(saleProduct), saleKey_(saleKey) {}

    void OnEnable() override;
    void Start() override { RefreshData(); }
    void Update() override { OnCountDownOffer(); }

    // False outside a level.
    static bool ReturnToLevel();

private:
    void LayOut(bool onSale);

    PACK_IAP pack_;
    const char *saleProduct_, *saleKey_;
    engine::DateTime timeCount;  // when the sale ends
};

}  // namespace dunelark
