/*
 * Picks the sprite or animation clip that shows a food, from an enum value, a flag or an upgrade
 * level. Most of the choices are made when the component is enabled, so a value changed later
 * shows only after it is enabled again. CreateSoda instead waits for a call to InitSoda.
 */
#include "kitchen/food_pictures.h"

#include "core/item_levels.h"
#include "engine/animation/rig.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "kitchen/manage_sprite.h"

namespace dunelark {
namespace {

// Indexed by Foodstye, so the order must match that enum.
constexpr const char* kDoneClips[] = {"b-done", "s-done", "f-done", "l-done", "bit-tet-done", "duiga-done"};

struct Ingredient {
    const char* picture;
    const ItemLevel& level;

    // The level is held by reference and read here, so the path follows upgrades made after the
    // table was built.
    engine::Sprite Load() const { return fmt::format("Steakhouse/Up{}/{}", level.Get(), picture); }
};

// The meat and its two sides, for steak and for chicken. The third side is a sauce, which has no picture.
constexpr Ingredient kIngredients[][3] = {
    {{"Bittet_Food", ItemLevels::Bittet_Up},
     {"Mangtay_Food", ItemLevels::Mangtay_Up},
     {"Bap_Food", ItemLevels::Bap_Up}},
    {{"Duiga_Food", ItemLevels::Duiga_Up},
     {"Khoaitay_Food", ItemLevels::Khoaitay_Up},
     {"Lectuce_Food", ItemLevels::Rauga_Up}},
};
constexpr std::size_t kDishesPerMeat = 7;

}  // namespace

void FoodCook::Awake() {
    Objkelton = Get<engine::Rig>();
}

void FoodCook::OnEnable() {
    Objkelton->Stop();
    // The first play comes a second after the pan is shown, not at once.
    InvokeRepeating("Loop", 1, 1, [this] { Loop(); });
}

void FoodCook::OnDisable() {
    CancelInvoke("Loop");
    // The rig may already be gone by the time this runs.
    if (Objkelton) Objkelton->Reinitialize();
}

void FoodCook::Loop() {
    engine::Log::Debug("chin");
    if (std::size_t(Type) >= std::size(kDoneClips)) return;
    Objkelton->Play(kDoneClips[std::size_t(Type)], engine::Rig::Repeat::Once);
    Objkelton->timeScale = 1;
}

void CreateSoda::InitSoda() {
    ImgProduct->SetActive(isFull);
    if (!isFull) return;
    ImgProduct->sprite = "GamePlay/Room/Product/we";
    ImgProduct->SetNativeSize();
}

void BBQFoodDone::OnEnable() {
    ImgItem->sprite = _foodInfo <= FoodDone::Meat4 ? ManageSprite::LstSprBBQMeat[ManageSprite::kLoose]
                                                   : ManageSprite::LstSprBBQShirmp[ManageSprite::kRawShrimp];
}

// A dish's number, from 1 to 7, has a bit for each of its sides.
void LoadFoodInfo::OnEnable() {
    // Duiga3 has the value 9, so meat is 1 and sides is 3: both side bits are set, and Khoaitay
    // and Lectuce join the chicken.
    const std::size_t meat = std::size_t(_foodInfo) / kDishesPerMeat,
                      sides = std::size_t(_foodInfo) % kDishesPerMeat + 1;
    if (meat >= std::size(kIngredients)) return;
    const auto& [main, firstSide, secondSide] = kIngredients[meat];
    ImgItem1->sprite = main.Load();
    if (sides & 1) ImgItem2->sprite = firstSide.Load();
    // Without the first side, the second moves up into the second image and leaves no gap. With
    // sides at 4, only the meat is loaded.
    if (sides & 2) (sides & 1 ? ImgItem3 : ImgItem2)->sprite = secondSide.Load();
}

void ResourceManager::LoadAllSpriteProduct() {
    LstSprProductUp1 = LstSprProductUp10 = engine::Resources::SpritesUnder(url_product + "1");
    LstSprProductUp2 = engine::Resources::SpritesUnder(url_product + "2");
    LstSprProductUp3 = engine::Resources::SpritesUnder(url_product + "3");
}

}  // namespace dunelark
