#pragma once

#include "engine/fwd.h"

namespace dunelark {

// Tells at which level a restaurant opens.
class UIRestaurantInfo : public engine::Component {
public:
    Ref<engine::Text> txtRestaurant, txtContent;
    Ref<engine::Image> imgRestaurant;
    Ref<engine::Button> btnOK;

    // For restaurants 2 to 4.
    void OnSetData(int id);
    // Also takes the map back to the player's level.
    void OnClickOKButton();
    void ClosedPopup();

protected:
    void OnEnable() override;
    void Start() override;
};

}  // namespace dunelark
