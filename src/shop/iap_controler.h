#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/fwd.h"
#include "shop/packs.h"

namespace dunelark {

// Where every request to buy with money ends. No store is connected, so nothing is ever charged or delivered.
class IAPControler : public engine::Component {
public:
    static constexpr const char *kProductIDConsumable = "consumable", *kProductIDNonConsumable = "nonconsumable",
                                *kProductIDSubscription = "subscription";
    static constexpr const char* packageName = "";
    static constexpr const char* noadsProductID = "com.vortanix.dunelark.noads";

    // Creates it when there is none. It stays for the whole run.
    static IAPControler& instance();
    // The gem packs, the coin packs and the combos.
    static std::vector<std::string> productsID();

    // The store
    void InitializePurchasing() {}
    void BuyProductID(std::string_view productId) { engine::Log::Debug("There is no store to sell {}", productId); }
    void RestorePurchases() {}
    void BuyProductIDResult(std::string_view /*productId*/) {}
    void LogEvent(float /*price*/) {}
    void OnTransactionsRestored(bool /*success*/) { engine::Log::Debug("Transactions restored."); }

    // What a completed purchase would call
    static void OnAddCoin(int quantity);
    static void OnAddGem(int quantity);
    static void SetBoostCB1() { AddBoosters(PACK_IAP::COMBO_PACK1); }
    static void SetBoostCb2() { AddBoosters(PACK_IAP::COMBO_PACK2); }
    static void SetBoostCb3() { AddBoosters(PACK_IAP::COMBO_PACK3); }
    static void SetBoostCb4() { AddBoosters(PACK_IAP::COMBO_PACK4); }
    static void SetBoostCbSP() { AddBoosters(PACK_IAP::STARTERPACK); }
    static void OnShowRewardIAP(float /*price*/, PACK_IAP pack) { ShowRewardBuyIAP(pack); }
    static void ShowRewardBuyIAP(PACK_IAP pack);
    // Adds to what the player has spent, and classes the player by the total.
    static void SetMoney(float money);
    static void GetTypeCustomer();

protected:
    void OnEnable() override;

private:
    static void AddBoosters(PACK_IAP pack);

    static inline Ref<IAPControler> _instance;
};

// What the two small purchase popups share.
class PurchaseNotice : public engine::Component {
public:
    void Show();
    void ClosedPopup();
};

class NoAdsPopup : public PurchaseNotice {
public:
    void BuyNoAds() { IAPControler::instance().BuyProductID(IAPControler::noadsProductID); }
    void RestoreNoAds() { IAPControler::instance().RestorePurchases(); }
};

class BuyFailPopup : public PurchaseNotice {
public:
    Ref<engine::Text> text;

protected:
    void Start() override;
};

}  // namespace dunelark
