/*
 * Drives the parts of a pack's card: the buy button, the combo's booster counts, and the currency
 * and price labels. The button turns its IAPType into a product id through the pack table and
 * hands it to IAPControler.
 */
#include "shop/iap_item.h"

#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "shop/iap_controler.h"

namespace dunelark {

using Game = GameTestSetting;

// IAPType lists gems before coins and PACK_IAP the reverse, so those two ranges are shifted
// separately. IAP_5000_COINS is 7, and 7 - 6 = 1 picks the second coin pack.
std::string IAPItem::Product() const {
    using enum IAPType;
    const int kind = static_cast<int>(iapType);
    // Without this, -1 would pass as a gem pack and land on the last coin pack.
    if (kind < 0) return {};
    if (iapType < IAP_2500_COINS) return Pack::Of(PACK_IAP::GEMS_PACK1 + kind).product;
    if (iapType < IAP_STARTERPARK) return Pack::Of(PACK_IAP::COINS_PACK1 + (kind - kPacksPerCurrency)).product;
    if (iapType == IAP_STARTERPARK_SALESOFF) return kStarterPackOnSale;
    return Pack::Of(PACK_IAP(kind)).product;  // from here on the two are numbered alike
}

void IAPItem::ButtonClick() {
    if (!Product().empty()) IAPControler::instance().BuyProductID(Product());
}

void ComboIAP::Start() {
    if (IDCombo < 1 || IDCombo > kCombos) return;
    const int count = Pack::Of(PACK_IAP::COMBO_PACK1 + (IDCombo - 1)).boosterCount;
    for (const Ref<engine::Text>& label : LstTxtBoostNum) label->SetText(fmt::format("x{}", count));
}

void IAPInfo::OnEnable() {
    intance = this;
    // Called only so that the controller exists before a button needs it.
    IAPControler::instance();
    for (const Ref<engine::Text>& label : arrayCurrencyText) {
        if (label) label->SetText(Game::IAP_Currency);
    }
    const bool longPrices = Game::IAP_Currency != "$" && Game::IAP_Currency != "€";
    // The two lists may differ in length; labels without a price keep their text.
    for (std::size_t i = 0; i < std::min(arrayPriceText.size(), Game::localPriceArray.size()); ++i) {
        if (!arrayPriceText[i]) continue;
        arrayPriceText[i]->SetText(Game::localPriceArray[i]);
        if (longPrices) arrayPriceText[i]->style.smallestShare = 0.3f;
    }
}

void IAPInfo::Start() {
    engine::Input::SetMultiTouch(false);
}

}  // namespace dunelark
