/*
 * Runs a bundle offer whose layout and buy action depend on a stored end time. RefreshData fetches
 * that time, and every update compares it with the clock and lays out the sale or the full-price
 * form. For an offer shown in a level, ReturnToLevel either loads another scene or brings back the
 * waiting prompts.
 */
#include "shop/timed_offer.h"

#include "core/audio_manage.h"
#include "core/game_test_constan.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "level/ui_game_play_handle.h"
#include "map/countdown.h"
#include "shop/shop_window.h"

namespace dunelark {

using Game = GameTestSetting;

void TimedOffer::OnEnable() {
    AudioManage::PlayIapSound();
    if (UIGamePlayHandle::Instance) Game::StopAllAudio();
}

void TimedOffer::RefreshData() {
    timeCount = StartSale(saleKey_);
    coinReward->SetNumber(Pack::Of(pack_).coins);
    gemReward->SetNumber(Pack::Of(pack_).gems);
}

void TimedOffer::OnCountDownOffer() {
    const double left = timeCount - engine::DateTime::Now();
    if (left <= 0) return OnHideSales();
    OnShowSales();
    // The fraction is cut off: 3661.8 seconds show as 1 hour, 1 minute and 1 second.
    txtTimer->SetText(HoursMinutesAndSeconds(static_cast<int>(left)));
}

void TimedOffer::OnShowSales() {
    // This is the price of the regular product, shown during the sale; buyIAPSales buys the other
    // one.
    txtSaleCost->SetText(Game::getIAPPriceText(Pack::Of(pack_).product));
    LayOut(true);
}

void TimedOffer::OnHideSales() {
    LayOut(false);
}

void TimedOffer::LayOut(bool onSale) {
    startPackPrice->object().SetLocalPosition({0, onSale ? 25 : 10});
    txtSaleCost->SetActive(onSale);
    countDown->SetActive(onSale);
    // LayOut runs on every update, so without Clear the handlers would pile up and one tap would
    // start many purchases.
    btnBuy->onClick.Clear();
    btnBuy->onClick.Connect(*this, onSale ? &TimedOffer::buyIAPSales : &TimedOffer::buyIAPs);
}

void TimedOffer::buyIAPs() {
    AudioManage::PlayButtonClick();
    IAPControler::instance().BuyProductID(Pack::Of(pack_).product);
}

void TimedOffer::buyIAPSales() {
    AudioManage::PlayButtonClick();
    IAPControler::instance().BuyProductID(saleProduct_);
}

void TimedOffer::CompleteBuyStarterPack() {
    // Cleared before Close, so that a ReturnToLevel from there goes to the prompts and loads no
    // scene.
    Game::isShowSPO = false;
    Close();
}

bool TimedOffer::ReturnToLevel() {
    if (!UIGamePlayHandle::Instance) return false;
    std::exchange(Game::isShowSPO, false) ? Loading(0, GameTestConstan::id_map) : checkShowPopUp();
    return true;
}

void TimedOffer::checkShowPopUp() {
    ReturnToLevelPrompts();
    if (Game::isGameLose && UIGamePlayHandle::Instance) UIGamePlayHandle::Instance->ShowLosePopup();
    ReturnToPreLevelScreen();
}

void TimedOffer::Loading(int timeAnimation, int nextScene) {
    if (UIGamePlayHandle::Instance) UIGamePlayHandle::Instance->Loading(timeAnimation, nextScene);
}

}  // namespace dunelark
