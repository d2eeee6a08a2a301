#pragma once

#include <vector>

#include "engine/fwd.h"

namespace dunelark {

class CharacterBurger;

// The chef's wardrobe: a row of outfits beside a large preview. Buying one and wearing it are separate steps.
class UIDecorateHandle : public engine::Component {
public:
    static inline Ref<UIDecorateHandle> Instance;

    std::vector<Ref<CharacterBurger>> listCharacterBurger;  // in the order of their ids
    Ref<engine::Rig> preview;
    Ref<engine::ParticleSystem> burst;
    Ref<engine::Button> btnSelect;
    Ref<engine::ScrollView> scrollDecorate;

    // Selects an outfit, bought or not, and tries it on.
    void Preview(int id);
    void Celebrate(int id);

    // Wears the selected outfit and closes.
    void OnClickUseButton();
    void OnClickCloseButton();
    // In a level, closing also leads to the map.
    void closeButton();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    int IDModel = 0;
};

}  // namespace dunelark
