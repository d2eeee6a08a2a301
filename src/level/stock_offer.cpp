/*
 * Drives a popup that sells a booster for stock, gems or a video and takes a single answer per
 * opening. Present resets that answer and chooses the buttons; each way of paying claims the
 * answer before it changes stock or gems, then OnUseBoost hides the popup and calls the subclass's
 * Accept. Closing claims it as well and calls Refuse. Running short of gems claims it too, but
 * leads to the shop with neither of the two called.
 */
#include "level/stock_offer.h"

#include "core/audio_manage.h"
#include "core/game_test_constan.h"
#include "core/game_test_data.h"
#include "core/game_test_setting.h"
#include "customers/customer_object.h"
#include "effects/popup.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kitchen/character_object.h"
#include "level/top_bar.h"
#include "shop/up_ltv_controller.h"

namespace dunelark {

void StockOffer::Awake() {
    btnClose->onClick.Connect(*this, &StockOffer::Quit);
    btnOK->onClick.Connect(*this, &StockOffer::OnClickUseBoostItem);
    btnBuy1->onClick.Connect(*this, &StockOffer::onClickBuy1Button);
    btnBuy3->onClick.Connect(*this, &StockOffer::onClickBuy3Button);
    btnWatch->onClick.Connect(*this, &StockOffer::WatchAds);
}

void StockOffer::Present() {
    answered_ = false;
    // Worked out at each opening from the price of three: 10 gives 10 / 3 + 1 = 4.
    priceBoost = PriceOfOne(goods_.priceOfThree);
    txtPrice1->SetNumber(priceBoost);
    txtPrice3->SetNumber(goods_.priceOfThree);

    const bool inStock = IsInStock();
    // A stock of 2 reads "x2"; an empty one reads as a larger "+".
    txtQuanity->SetText(inStock ? "x" + std::to_string(goods_.stock) : "+");
    txtQuanity->style = txtQuanity->style.Sized(inStock ? 20 : 30);
    btnOK->SetActive(inStock);
    btnBuy1->SetActive(!inStock);
    btnWatch->SetActive(!inStock);
    btnBuy3->SetActive(false);
    Get<Popup>()->Open();
    Get<Popup>()->WhenSprung(GameTestSetting::StopAllAudio);
}

bool StockOffer::IsInStock() const {
    return goods_.stock > 0;
}

bool StockOffer::TakeAnswer() {
    // The first caller gets true and later ones false until Present opens the offer again.
    if (std::exchange(answered_, true)) return false;
    AudioManage::PlayButtonClick();
    return true;
}

void StockOffer::OnClickUseBoostItem() {
    if (!TakeAnswer()) return;
    goods_.stock -= 1;
    OnUseBoost();
}

bool StockOffer::Charge(int price) {
    // Checked before the answer is taken, because BuyGem takes it itself. Had it been taken
    // already, BuyGem would return at once and the shop would stay shut.
    if (!GameTestConstan::CanPay({.gems = price})) {
        BuyGem();
        return false;
    }
    // The answer comes first, so a second tap stops here before it can pay again.
    return TakeAnswer() && GameTestConstan::Spend({.gems = price});
}

void StockOffer::Buy(int amount, int price) {
    if (!Charge(price)) return;
    // One of those bought is used on the spot, so buying 3 adds 2 to the stock and buying 1 adds
    // none.
    if (amount > 1) goods_.stock += amount - 1;
    OnUseBoost();
}

void StockOffer::BuyGem() {
    if (!TakeAnswer()) return;
    Hide();
    // BuyGems rather than ClickGems, as the latter does nothing while the level is being decided.
    TopBar::instance->BuyGems();
}

void StockOffer::WatchAds() {
    // Looks at the answer without taking it, so a video that ends unrewarded leaves the offer
    // open.
    if (answered_) return;
    AudioManage::PlayButtonClick();
    const auto onResult = [this](bool rewarded) {
        if (rewarded) RewardAds();
    };
    UpLtvController::Instance()->showRewardVideo(this, onResult, goods_.videoPlace);
}

void StockOffer::RewardAds() {
    // The player may have answered by other means since the video was asked for; the reward then
    // does nothing.
    if (!std::exchange(answered_, true)) StartRoutine(AcceptAfterVideo());
}

engine::Routine StockOffer::AcceptAfterVideo() {
    // The answer is already taken, so the close button can't refuse the offer during this wait.
    co_await engine::RealSeconds(kVideoRewardDelay);
    OnUseBoost();
}

void StockOffer::OnUseBoost() {
    Hide();
    Accept();
}

void StockOffer::Quit() {
    if (TakeAnswer()) Refuse();
}

void StockOffer::Hide() {
    GameTestSetting::PlayAllAudio();
    Get<Popup>()->Close();
}

void StockOffer::PlayAllCharacter() {
    for (const Ref<CustomerObject>& customer : GameTestSetting::LstCustomerCreate) {
        // The list may hold empty entries, and customers whose target is START are passed over.
        if (customer && customer->IsMoving && customer->MoveTarget != Target::START) customer->UnPauseAnimation();
    }
    if (CharacterObject::Instance->IsMoving) CharacterObject::Instance->UnPauseAnimation();
}

}  // namespace dunelark
