/*
 * Keeps one purchase controller alive across scenes and holds the static steps that credit a
 * purchase: coins, gems, boosters, the reward panel and the record of money spent. Each step
 * stands alone, so a caller has to combine the ones a pack needs. The spending total lives in the
 * preferences, and the player's class is worked out from it again after each addition.
 */
#include "shop/iap_controler.h"

#include "core/audio_manage.h"
#include "core/game_test_constan.h"
#include "core/system_language.h"
#include "core/user_data_utils.h"
#include "effects/popup.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "level/boost_gameplay.h"
#include "level/ui_game_play_handle.h"
#include "map/ui_map_handle.h"
#include "shop/group_reward_iap.h"

namespace dunelark {

IAPControler& IAPControler::instance() {
    // OnEnable sets _instance while the holder is being built, which is why it can be dereferenced
    // straight after.
    if (!_instance)
        engine::Instantiate([](Object& holder) { holder.Add<IAPControler>(); }, engine::Scenes::World(),
                            "IAPControler");
    return *_instance;
}

void IAPControler::OnEnable() {
    // A second copy destroys itself and returns before it can replace the first.
    if (_instance && _instance.Get() != this) return object().Destroy();
    _instance = this;
    object().KeepAcrossScenes();
}

// Six gem packs, six coin packs and four combos make 16 ids; the starter pack and the special
// offer are not among them.
std::vector<std::string> IAPControler::productsID() {
    std::vector<std::string> products;
    const auto add = [&](PACK_IAP first, int count) {
        for (int i = 0; i < count; ++i) products.emplace_back(Pack::Of(first + i).product);
    };
    add(PACK_IAP::GEMS_PACK1, kPacksPerCurrency);
    add(PACK_IAP::COINS_PACK1, kPacksPerCurrency);
    add(PACK_IAP::COMBO_PACK1, kCombos);
    return products;
}

void IAPControler::OnAddCoin(int quantity) {
    GameTestConstan::AddCoin(quantity, false);
}

void IAPControler::OnAddGem(int quantity) {
    GameTestConstan::AddGem(quantity, false);
}

void IAPControler::AddBoosters(PACK_IAP pack) {
    const Pack contents = Pack::Of(pack);
    // Each listed booster gains the full count, not a share of it.
    for (const StockedBooster booster : contents.boosters) InfoOf(booster).stock += contents.boosterCount;
    // The first combo holds nothing that a level's booster bar shows.
    if (pack != PACK_IAP::COMBO_PACK1 && BoostGameplay::Instance) BoostGameplay::Instance->ResetNumBoost();
}

void IAPControler::ShowRewardBuyIAP(PACK_IAP pack) {
    // The panel has to be opened first: its Instance is set in OnEnable, and without it the last
    // line does nothing.
    if (UIMapHandle::Instance) UIMapHandle::Instance->onShow_groupIAP_Reward();
    if (UIGamePlayHandle::Instance) UIGamePlayHandle::Instance->onShow_groupIAP_Reward();
    if (GroupRewardIAP::Instance) GroupRewardIAP::Instance->setValue(pack);
}

void IAPControler::SetMoney(float money) {
    UserDataUtils::SetFloat(keys::kMoney, engine::Prefs::GetFloat(keys::kMoney) + money);
    // Must follow the write, because the total is read back from the preferences.
    GetTypeCustomer();
}

void IAPControler::GetTypeCustomer() {
    constexpr float kVipSpend = 10;
    const float total = engine::Prefs::GetFloat(keys::kMoney);
    // A total of 0 gives "KM", 4.99 gives "PUR_4.99" and exactly 10 already gives "VIPC10". Seven
    // significant digits keep float noise such as 4.98999977 out of the name.
    GameTestSetting::VipUser = total == 0 ? "KM" : fmt::format("{}{:.7g}", total < kVipSpend ? "PUR_" : "VIPC", total);
    UserDataUtils::SetString(keys::kVipUser, GameTestSetting::VipUser);
}

void PurchaseNotice::Show() {
    SetActive(true);
    Get<Popup>()->Open();
}

void PurchaseNotice::ClosedPopup() {
    AudioManage::PlayButtonClick();
    Get<Popup>()->Close();
}

void BuyFailPopup::Start() {
    if (SystemLanguage::Current().script == SystemLanguage::Script::Simplified)
        return text->SetText("购买失败，请重试");
    text->SetTerm("shop.purchase-failed");
}

}  // namespace dunelark
