/*
 * Fills and runs the popup about a restaurant that is still to open. OnSetData looks the id up in
 * a fixed table, and the two ways of closing differ in that only the OK button scrolls the map and
 * destroys the object.
 */
#include "map/ui_restaurant_info.h"

#include "core/audio_manage.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "effects/popup.h"
#include "effects/sprite_holders.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "map/manage_level.h"

namespace dunelark {

namespace {

// The picture is a pointer to a member, so the table can be constant and the sprite is read from
// the live ResoureMapHandle when it is needed.
constexpr struct {
    int id;
    const char* name;
    engine::Sprite ResoureMapHandle::*picture;
    int firstLevel;
} kRestaurants[] = {
    {kBbqRestaurant, "BBQ", &ResoureMapHandle::spriteBBQ, GameTestConstan::level_Rest1 + 1},
    {kSeafoodRestaurant, "Seafood", &ResoureMapHandle::spriteSeafoodRes, GameTestConstan::level_Rest2 + 1},
    {kSteakHouseRestaurant, "Steak House", &ResoureMapHandle::spriteSteakHouse, GameTestConstan::level_Rest3 + 1},
};

}  // namespace

void UIRestaurantInfo::OnEnable() {
    Get<Popup>()->panel->SetLocalPosition({0, -40});
    Get<Popup>()->Open();
}

void UIRestaurantInfo::Start() {
    btnOK->onClick.Connect(*this, &UIRestaurantInfo::OnClickOKButton);
}

// An id that is not in the table, such as the first restaurant's, changes nothing.
void UIRestaurantInfo::OnSetData(int id) {
    for (const auto& restaurant : kRestaurants) {
        if (restaurant.id != id) continue;
        txtRestaurant->SetTerm(restaurant.name);
        imgRestaurant->sprite = *ResoureMapHandle::Instance.*restaurant.picture;
        txtContent->SetWords([level = restaurant.firstLevel] {
            return fmt::format("{} {}", engine::Localization::Translate("Unlockatlevel"), level);
        });
    }
}

void UIRestaurantInfo::OnClickOKButton() {
    AudioManage::PlayButtonClick();
    // Destroying waits for Close to call back, as the popup being closed belongs to this object.
    Get<Popup>()->Close([this] {
        ManageLevel::Instance->OnScrollToTarget();
        object().Destroy();
    });
}

void UIRestaurantInfo::ClosedPopup() {
    AudioManage::PlaySoundSlide();
    Get<Popup>()->Close();
}

}  // namespace dunelark
