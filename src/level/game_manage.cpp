/*
 * Dresses the kitchen of the Seafood and SteakHouse restaurants. LoadItem picks a loader by the
 * current restaurant; the loader gives feedback on upgrades through a table of flags, then puts a
 * picture on each item. Pictures are tied to the images in LstItem by position alone, so the order
 * of each sprite list has to match the order in the scene.
 */
#include "level/game_manage.h"

#include "core/common.h"
#include "core/game_test_setting.h"
#include "engine/ui/image.h"
#include "kitchen/item_click.h"
#include "kitchen/manage_sprite.h"

namespace dunelark {
namespace {

using Setting = GameTestSetting;

// The first sprite goes to the first image, and so on. Images beyond the last sprite keep what
// they show, while a sprite without an image makes at() throw.
void ShowPictures(const std::vector<Ref<engine::Image>>& images, std::initializer_list<engine::Sprite> sprites) {
    std::size_t next = 0;
    for (const engine::Sprite& sprite : sprites) {
        engine::Image& image = *images.at(next++);
        image.sprite = sprite;
        // Has to follow the assignment, or the image would take the size of the picture it had
        // before.
        image.SetNativeSize();
    }
}

// Looks up an item's picture, at its upgrade level, in a restaurant's bundle.
auto PicturesOf(const Setting::Bundle& bundle) {
    // The picture name is the prefix with the level added, so "sfpan_fish_" at level 2 asks for
    // "sfpan_fish_2". The bundle is captured by reference and must outlive the returned function;
    // both loaders pass a static member of Setting.
    return [&bundle](const char* prefix, int level) {
        return Setting::Sprite_FoodDone(bundle, prefix + std::to_string(level));
    };
}

}  // namespace

Station& GameManage::StationAt(int number) const {
    // Numbers are the station constants of the current restaurant, so one number means different
    // things: 11 is the cola machine in Seafood and the steak oven in the SteakHouse.
    return *LstItemClick.at(number);
}

float GameManage::BarHeight() const {
    return Common::cusPosY_BBQ;
}

// The BBQ's own set-up draws its stations.
void GameManage::LoadItem() {
    struct Pictures {
        int restaurant;
        void (GameManage::*load)();
    };
    static constexpr Pictures kPictures[] = {
        {kSeafoodRestaurant, &GameManage::LoadSeafood},
        {kSteakHouseRestaurant, &GameManage::LoadSteakhouse},
    };
    // A restaurant without a row matches nothing and is left untouched; supporting another one
    // takes a loader and a row.
    for (const Pictures& each : kPictures) {
        if (each.restaurant == Setting::IDRestaurant) (this->*each.load)();
    }
}

void GameManage::LoadSeafood() {
    // These numbers do not index the pictures below: cola is 8 and soup 9 here, while the soup
    // picture goes to LstItem 8 and the cola picture to 9.
    static constexpr UpgradeFeedback kUpgrades[] = {
        {&Setting::isUpgradeFish, 0, 0},      {&Setting::isUpgradePanFish, 1, 1}, {&Setting::isUpgradeFishVegie, 2, 2},
        {&Setting::isUpgradeFishSauce, 3, 3}, {&Setting::isUpgradeLobster, 4, 4}, {&Setting::isUpgradePanLobster, 5, 5},
        {&Setting::isUpgradeLemon, 6, 6},     {&Setting::isUpgradeSalad, 7, 7},   {&Setting::isUpgradeCoca, 8, 8},
        {&Setting::isUpgradeSoup, 9, 9},
    };
    ShowUpgradeFeedback(kUpgrades);
    const auto picture = PicturesOf(Setting::myBundleSeafood);
    // Fish, lobster, soup and cola show the last sprite of lists held by ManageSprite, which must
    // therefore be filled beforehand. The other six are looked up by upgrade level.
    ShowPictures(LstItem, {
                              ManageSprite::LstSprSFFish.back(),
                              picture("sfpan_fish_", Setting::Pan_Fish_Up),
                              picture("sfvegie_", Setting::Fish_Vegie_Up),
                              picture("sfsauce_", Setting::Fish_Sauce_Up),
                              ManageSprite::LstSprSFLobster.back(),
                              picture("sfpan_lobster_", Setting::Pan_Lobster_Up),
                              picture("sflemon_", Setting::Lobster_Lemon_Up),
                              picture("sfsalad_", Setting::Lobster_Salad_Up),
                              ManageSprite::LstSprSFSoup.back(),
                              ManageSprite::LstSprSFCoca.back(),
                          });
}

void GameManage::LoadSteakhouse() {
    constexpr int kOven = UpgradeFeedback::kNoBounce;
    // The two ovens have no bounce, so the first number falls behind the second after each of
    // them: isUpgradeMangtay has 1 and 2, and isUpgradeKhoaitay, past both ovens, has 5 and 7. A
    // new row has to keep both sequences right.
    static constexpr UpgradeFeedback kUpgrades[] = {
        {&Setting::isUpgradeBittet, 0, 0},       {&Setting::isUpgradePanBitet, kOven, 1},
        {&Setting::isUpgradeMangtay, 1, 2},      {&Setting::isUpgradeBap, 2, 3},
        {&Setting::isUpgradeBitetSauce, 3, 4},   {&Setting::isUpgradeDuiga, 4, 5},
        {&Setting::isUpgradePanDuiga, kOven, 6}, {&Setting::isUpgradeKhoaitay, 5, 7},
        {&Setting::isUpgradeRau, 6, 8},          {&Setting::isUpgradeDuigaSauce, 7, 9},
        {&Setting::isUpgradeMayruou, 8, 10},     {&Setting::isUpgradePotSoup, 9, 11},
    };
    ShowUpgradeFeedback(kUpgrades);
    const auto picture = PicturesOf(Setting::myBundleSteakhouse);
    // Ten pictures face twelve upgrades, because the ovens get none here. The order differs from
    // the table too: "shmayruou_" comes first and fills LstItem 0, though its upgrade row carries
    // 8 and 10.
    ShowPictures(LstItem, {
                              picture("shmayruou_", Setting::Machine_Votka_Up),
                              picture("shbittet_", Setting::Bittet_Up),
                              picture("shmangtay_", Setting::Mangtay_Up),
                              picture("shbap_", Setting::Bap_Up),
                              picture("shsauce_", Setting::SotBittet_Up),
                              picture("shduiga_", Setting::Duiga_Up),
                              picture("shkhoaitay_", Setting::Khoaitay_Up),
                              picture("shlectuce_", Setting::Rauga_Up),
                              picture("shketchup_", Setting::Tuongot_Up),
                              picture("shnoisoup_", Setting::Pot_Soup_Up),
                          });
}

}  // namespace dunelark
