/*
 * Runs the wardrobe popup, where trying an outfit on and wearing it are kept apart. Preview
 * dresses the figure, marks the cards and remembers the id in IDModel; the select button later
 * passes that id to the matching card, which does the wearing.
 */
#include "upgrades/ui_decorate_handle.h"

#include "core/audio_manage.h"
#include "core/game_test_constan.h"
#include "core/game_test_data.h"
#include "core/game_test_setting.h"
#include "effects/popup.h"
#include "engine/animation/rig.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "level/game_lost.h"
#include "level/ui_game_play_handle.h"
#include "upgrades/character_burger.h"

namespace dunelark {
namespace {

constexpr Vec2 kSelectOnTablets{-70, -299};

}  // namespace

void UIDecorateHandle::Awake() {
    // The first one keeps Instance and a later copy removes itself.
    if (Instance) return object().Destroy();
    Instance = this;
}

void UIDecorateHandle::OnEnable() {
    if (GameTestSetting::isSceneIPAD) btnSelect->object().At(kSelectOnTablets);
    scrollDecorate->SetNormalizedPosition({0, 1});
    Preview(ModelCharacter::Worn());
    Get<Popup>()->Open();
}

void UIDecorateHandle::Preview(int id) {
    IDModel = id;
    const int worn = ModelCharacter::Worn();
    // The button is offered for an outfit that is bought but not yet worn, so it is hidden when
    // the popup opens on the worn one.
    btnSelect->SetActive(id != worn && GameTestData::IsBoughtCharacter(id));
    for (const Ref<CharacterBurger>& card : listCharacterBurger) {
        card->imgLight->SetActive(card->model.id == id);
        card->imgUse->SetActive(card->model.id == id && id == worn);
    }
    ModelCharacter::Dress(*preview, id);
    preview->Play("wave");
}

void UIDecorateHandle::Celebrate(int id) {
    Preview(id);
    preview->Play("cheer");
    burst->Play();
}

void UIDecorateHandle::OnClickUseButton() {
    // The cards stand in id order, so kFirst is at index 0; at() throws if the list is too short.
    listCharacterBurger.at(std::size_t(IDModel - ModelCharacter::kFirst))->OnClickUseButton();
    Get<Popup>()->Close();
}

void UIDecorateHandle::OnClickCloseButton() {
    AudioManage::PlayButtonClick();
    Get<Popup>()->Close();
}

void UIDecorateHandle::closeButton() {
    OnClickCloseButton();
    // The flag is read and cleared in one go, and left alone when there is no GameLost.
    if (GameLost::intance && std::exchange(GameTestConstan::_gameLostShow, false)) {
        GameLost::intance->BackMap();
    } else if (UIGamePlayHandle::Instance) {
        UIGamePlayHandle::Instance->LoadMap();
    }
}

}  // namespace dunelark
