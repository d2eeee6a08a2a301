/*
 * Runs an outfit's card in the shop: it shows whether the outfit is owned, locked or for sale,
 * sells it and puts it on. OnEnable calls Fill, which loads the model from the upgrade table and
 * sets the parts of the card from it. Buying saves the purchase, takes the price and fills the
 * card again; wearing stores the outfit with its bonus and previews it on the screen.
 */
#include "upgrades/character_burger.h"

#include <algorithm>

#include "core/audio_manage.h"
#include "core/connect_db.h"
#include "core/game_test_constan.h"
#include "core/game_test_data.h"
#include "core/game_test_setting.h"
#include "core/products.h"
#include "core/user_data_utils.h"
#include "engine/animation/rig.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "level/top_bar.h"
#include "map/top_bar_map.h"
#include "upgrades/catalogue.h"
#include "upgrades/ui_decorate_handle.h"

namespace dunelark {
namespace {

using engine::Localization::Translate;
using Wallet = GameTestConstan;

constexpr Vec2 kDescriptionOnceBought{64, -60};

// A null key means that the outfit gives no bonus.
struct Bonus {
    const char* key = nullptr;
    const char* term = nullptr;
};
constexpr Bonus kSpeed{keys::kOutfitSpeed, "Decorate2"};
constexpr Bonus kPatience{keys::kOutfitPatience, "Decorate3"};
constexpr Bonus kTips{keys::kOutfitTips, "Decorate5"};
constexpr Bonus kNone{};

const Bonus& BonusOf(int id) {
    switch (id) {
        case BurgerProduct::kSpeedOutfit:
        case BurgerProduct::kFasterOutfit: return kSpeed;
        case BurgerProduct::kPatienceOutfit: return kPatience;
        case BurgerProduct::kTipOutfit: return kTips;
        default: return kNone;
    }
}

}  // namespace

int ModelCharacter::Worn() {
    // The stored number counts from 1, so 1 gives kFirst.
    return kFirst + GameTestData::OnGetUseCharacter() - 1;
}

void ModelCharacter::Dress(engine::Rig& chef, int id) {
    for (const char* slot : {"qunzi1", "qunzi2", "qunzi3"}) chef.SetDisplayIndex(slot, id - kFirst);
}

void ModelCharacter::Load() {
    // The first outfit keeps the values the model came with. So does one without a row in the
    // table.
    if (id == kFirst) return;
    for (const Row& row : ConnectDB::Select(ConnectDB::UpgradeTable(kBurgerRestaurant), {{"IdProduct", id}})) {
        data = row.Int(upgrade_column::kValue);
        coinPrice = row.Int(upgrade_column::kCoins);
        gemPrice = row.Int(upgrade_column::kGems);
        unlockAt = row.Int(upgrade_column::kFromLevel);
    }
}

void ModelCharacter::Wear() const {
    GameTestData::OnSetUseTestCharacter(id);
    const char* const bonus = BonusOf(id).key;
    // Removes the kind, so that the save no longer names the bonus of the outfit worn before.
    if (!bonus) return UserDataUtils::DeleteKey(keys::kOutfitBonusKind);
    // The save keeps a bonus within what its kind can do, whatever the data gives.
    const keys::Type kind = keys::TypeOf(bonus).value();
    UserDataUtils::SetFloat(bonus, float(std::clamp<double>(data, kind.least, kind.most)));
    UserDataUtils::SetString(keys::kOutfitBonusKind, bonus);
}

void CharacterBurger::OnEnable() {
    // The first outfit is owned without being bought: its card records that each time it is
    // enabled.
    if (model.id == ModelCharacter::kFirst) GameTestData::OnSaveBoughtCharacter(model.id);
    Fill();
}

void CharacterBurger::Fill() {
    model.Load();
    // Exactly one of the three holds. With unlockAt 10, level 9 gives locked and level 10 gives
    // for sale; a bought outfit is never locked, whatever the level.
    const bool bought = GameTestData::IsBoughtCharacter(model.id);
    const bool locked = !bought && GameTestData::OnTestGetLevel() < model.unlockAt;
    const bool forSale = !bought && !locked;

    imgOwned->SetActive(bought);
    imgItem->SetActive(locked);
    txtLock->SetActive(locked);
    txtLock->SetWords([level = model.unlockAt] { return fmt::format("{} {}", Translate("Unlockatlevel"), level); });

    btnBuy->SetActive(forSale);
    imgCoin->SetActive(forSale && model.coinPrice > 0);
    imgGem->SetActive(forSale && model.gemPrice > 0);
    txtCoin->SetNumber(model.coinPrice);
    txtGem->SetNumber(model.gemPrice);

    const char* const term = BonusOf(model.id).term;
    txtDescription->SetWords(
        [term, bonus = model.data] { return term ? fmt::format("{}: \n+{}%", Translate(term), bonus) : ""; });
    if (bought) txtDescription->object().At(kDescriptionOnceBought);
}

void CharacterBurger::OnClickShowFashion() {
    AudioManage::PlayButtonClick();
    screen->Preview(model.id);
}

void CharacterBurger::OnClickBuyButton() {
    AudioManage::PlayButtonClick();
    const Wallet::Price price{.coins = model.coinPrice, .gems = model.gemPrice};
    if (!Wallet::CanPay(price)) return OpenShop();

    GameTestData::OnSaveBoughtCharacter(model.id);
    Wallet::Spend(price, false);
    if (TopBarMap::Instance) TopBarMap::Instance->UpdateCoinsGemEffect();

    AudioManage::PlayUpgrade();
    // Needs the purchase saved above: Fill reads it to swap the buy button for the owned mark.
    Fill();
    screen->Celebrate(model.id);
}

void CharacterBurger::OpenShop() const {
    // If both coins and gems are short, the coin shop opens; gems get their turn at a later
    // attempt.
    const bool coins = Wallet::GetCoin() < model.coinPrice;
    // The map's bar comes first, the level's is the fallback, and without either nothing opens.
    if (const Ref<TopBarMap> map = TopBarMap::Instance) {
        coins ? map->BuyCoinsUpgrade() : map->BuyGemsUpgrade();
    } else if (const Ref<TopBar> level = TopBar::instance) {
        coins ? level->BuyCoins() : level->BuyGems();
    }
}

void CharacterBurger::OnClickUseButton() {
    AudioManage::PlayButtonClick();
    model.Wear();
    screen->Preview(model.id);
}

}  // namespace dunelark
