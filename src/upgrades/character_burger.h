#pragma once

#include "core/keys.h"
#include "engine/fwd.h"

namespace dunelark {

class UIDecorateHandle;

// One of the chef's outfits. The first is hers from the start and has no row in the upgrade table.
struct ModelCharacter {
    static constexpr int kFirst = keys::kFirstOutfitId, kLast = keys::kLastOutfitId;

    int id = kFirst;
    int coinPrice = 0, gemPrice = 0, unlockAt = 0;
    int data = 0;  // its bonus, in percent

    static int Worn();
    // Puts an outfit on a figure of the chef.
    static void Dress(engine::Rig& chef, int id);

    void Load();
    // Stores it as the one worn, and its bonus as the one that counts.
    void Wear() const;
};

// An outfit's card: locked, for sale, bought or worn.
class CharacterBurger : public engine::Component {
public:
    ModelCharacter model;

    Ref<UIDecorateHandle> screen;
    Ref<Object> imgUse, imgLight;  // it is worn; it is selected
    Ref<Object> imgOwned;
    Ref<Object> imgItem;  // the lock
    Ref<Object> imgCoin, imgGem;
    Ref<engine::Text> txtCoin, txtGem, txtDescription, txtLock;
    Ref<engine::Button> btnBuy;

    void OnClickShowFashion();
    void OnClickBuyButton();
    // Wears it and leaves the screen open.
    void OnClickUseButton();

protected:
    void OnEnable() override;

private:
    void Fill();
    void OpenShop() const;
};

}  // namespace dunelark
