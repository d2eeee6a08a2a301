#pragma once

#include <string>

#include "engine/fwd.h"
#include "kitchen/vocabulary.h"

namespace dunelark {

// A station's hook for an animated item. The stations are still pictures, so playing does nothing.
class ItemSpine : public engine::Component {
public:
    Ref<engine::Rig> itemEffect;  // may be empty
    std::string animPrefix;
    FoodType itemType = FoodType::DONT_KNOW;

    std::string GetPrefixAnimationName() const;
    int GetCurrentItemLevel() const;
    void InitStartingAnim();

    void PlayItemClickEffect() {}
    void PlayPotatoEffect(int /*num*/) {}
    void PlayCoffeeEffect(bool /*isopen*/) {}
    void PlayColaEffect() {}
    void StopColaEffect() {}
    void PlayBeerEffect() {}
    void StopBeerEffect() {}
    void CookingBeer() {}
    void CookingBeerDone() {}
    void OnTapItemRes2() {}

protected:
    void Start() override;
};

}  // namespace dunelark
