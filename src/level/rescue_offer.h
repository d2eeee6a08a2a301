#pragma once

#include "level/level_type.h"
#include "level/stock_offer.h"

namespace dunelark {

// Offers more of a budget that was spent short of the first star. It comes back as often as that happens.
class RescueOffer : public StockOffer {
public:
    static constexpr int kExtraCustomers = kRescueCustomers, kExtraSeconds = kRescueSeconds;

    Ref<Object> Option1, Option2, txtSoClose;
    Ref<engine::Image> slideBar;
    NEED_BOOST_TYPE type = NEED_BOOST_TYPE::NORMAL;

    void Show(NEED_BOOST_TYPE kind);
    // It was shown and has had no answer yet; the shop may stand in its place.
    bool IsPending() const { return pending_; }

protected:
    RescueOffer(const Goods& goods, bool& pendingFlag, const char* term);

    void Accept() override;
    void Refuse() override;

    virtual void Extend() = 0;
    // Pays for the rescue, but leaves it to the caller to set play going.
    void BuyWithoutResuming();

private:
    void SetPending(bool pending);
    void LayOut();

    bool& pendingFlag_;  // the same, as the rest of the game reads it
    const char* term_;
    bool pending_ = false;
};

class NeedBuyCus : public RescueOffer {
public:
    NeedBuyCus();
    void ShowNeedCus(NEED_BOOST_TYPE kind) { Show(kind); }
    void NeedCusbuy() { BuyWithoutResuming(); }

protected:
    void Extend() override;
};

class NeedBuyTimes : public RescueOffer {
public:
    NeedBuyTimes();
    void ShowNeedTime(NEED_BOOST_TYPE kind) { Show(kind); }
    void NeedTimeBuy() { BuyWithoutResuming(); }
    static void OnShowShop();

protected:
    void Extend() override;
    void Refuse() override;
};

}  // namespace dunelark
