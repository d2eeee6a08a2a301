#pragma once

#include <array>
#include <vector>

#include "engine/fwd.h"
#include "engine/resources/sprite.h"

namespace dunelark {

// A dish of the chosen level's restaurant with its ingredients: on the map, at the level that brings a new dish, that
// one; else any that the player knows. The dish is chosen afresh each time the card is shown, as the screen that holds
// it outlives the level it was first shown for, and it is kept while the card stays up.
class UIRandomFoodHandle : public engine::Component {
public:
    // A row of three, four or five boxes.
    struct Panel {
        Ref<Object> root;
        std::vector<Ref<engine::Image>> boxes;
    };
    // A restaurant's pictures, which the recipes name by index.
    struct Pictures {
        std::vector<engine::Sprite> ingredients, dishes;
    };

    std::array<Panel, 3> panels;
    Ref<engine::Image> imgIcon;
    Pictures (*picturesOf)(int restaurant) = nullptr;
    int rand = 0;  // the dish on show

protected:
    void OnEnable() override;

private:
    void Show(int restaurant);
};

}  // namespace dunelark
