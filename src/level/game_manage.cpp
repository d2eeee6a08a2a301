#include "level/game_manage.h"

#include "core/common.h"
#include "core/game_test_setting.h"
#include "engine/ui/image.h"
#include "kitchen/item_click.h"
#include "kitchen/manage_sprite.h"

namespace dunelark {
namespace {

using Game = GameTestSetting;

constexpr int kSeafoodBars[] = {16, 17, 20, 21, 22, 23};
constexpr int kSteakhouseBars[] = {9, 10, 15, 16, 17, 18};

void ShowPictures(const std::vector<Ref<engine::Image>>& images, std::initializer_list<engine::Sprite> sprites) {
    std::size_t next = 0;
    for (const engine::Sprite& sprite : sprites) {
        engine::Image& image = *images.at(next++);
        image.sprite = sprite;
        image.SetNativeSize();
    }
}

// Looks up an item's picture, at its upgrade level, in a restaurant's bundle.
auto PicturesOf(const Game::Bundle& bundle) {
    return [&bundle](const char* prefix, int level) {
        return Game::Sprite_FoodDone(bundle, prefix + std::to_string(level));
    };
}

}  // namespace

float GameManage::BarHeight() const {
    return Common::cusPosY_BBQ;
}

// The BBQ's own set-up draws its stations.
void GameManage::LoadItem() {
    if (Game::IDRestaurant == kSeafoodRestaurant) LoadSeafood();
    if (Game::IDRestaurant == kSteakHouseRestaurant) LoadSteakhouse();
}

void GameManage::LoadSeafood() {
    static constexpr UpgradeFeedback kUpgrades[] = {
        {&Game::isUpgradeFish, 0, 0},      {&Game::isUpgradePanFish, 1, 1}, {&Game::isUpgradeFishVegie, 2, 2},
        {&Game::isUpgradeFishSauce, 3, 3}, {&Game::isUpgradeLobster, 4, 4}, {&Game::isUpgradePanLobster, 5, 5},
        {&Game::isUpgradeLemon, 6, 6},     {&Game::isUpgradeSalad, 7, 7},   {&Game::isUpgradeCoca, 8, 8},
        {&Game::isUpgradeSoup, 9, 9},
    };
    ShowUpgradeFeedback(kUpgrades);
    const auto picture = PicturesOf(Game::myBundleSeafood);
    ShowPictures(LstItem, {
                              ManageSprite::LstSprSFFish.back(),
                              picture("sfpan_fish_", Game::Pan_Fish_Up),
                              picture("sfvegie_", Game::Fish_Vegie_Up),
                              picture("sfsauce_", Game::Fish_Sauce_Up),
                              ManageSprite::LstSprSFLobster.back(),
                              picture("sfpan_lobster_", Game::Pan_Lobster_Up),
                              picture("sflemon_", Game::Lobster_Lemon_Up),
                              picture("sfsalad_", Game::Lobster_Salad_Up),
                              ManageSprite::LstSprSFSoup.back(),
                              ManageSprite::LstSprSFCoca.back(),
                          });
}

void GameManage::LoadSteakhouse() {
    constexpr int kOven = UpgradeFeedback::kNoBounce;
    static constexpr UpgradeFeedback kUpgrades[] = {
        {&Game::isUpgradeBittet, 0, 0},       {&Game::isUpgradePanBitet, kOven, 1}, {&Game::isUpgradeMangtay, 1, 2},
        {&Game::isUpgradeBap, 2, 3},          {&Game::isUpgradeBitetSauce, 3, 4},   {&Game::isUpgradeDuiga, 4, 5},
        {&Game::isUpgradePanDuiga, kOven, 6}, {&Game::isUpgradeKhoaitay, 5, 7},     {&Game::isUpgradeRau, 6, 8},
        {&Game::isUpgradeDuigaSauce, 7, 9},   {&Game::isUpgradeMayruou, 8, 10},     {&Game::isUpgradePotSoup, 9, 11},
    };
    ShowUpgradeFeedback(kUpgrades);
    const auto picture = PicturesOf(Game::myBundleSteakhouse);
    ShowPictures(LstItem, {
                              picture("shmayruou_", Game::Machine_Votka_Up),
                              picture("shbittet_", Game::Bittet_Up),
                              picture("shmangtay_", Game::Mangtay_Up),
                              picture("shbap_", Game::Bap_Up),
                              picture("shsauce_", Game::SotBittet_Up),
                              picture("shduiga_", Game::Duiga_Up),
                              picture("shkhoaitay_", Game::Khoaitay_Up),
                              picture("shlectuce_", Game::Rauga_Up),
                              picture("shketchup_", Game::Tuongot_Up),
                              picture("shnoisoup_", Game::Pot_Soup_Up),
                          });
}

// The BBQ leaves its bar to the tap blocker.
void GameManage::LockBarStations(bool locked) {
    std::span<const int> bars;
    if (Game::IDRestaurant == kSeafoodRestaurant) bars = kSeafoodBars;
    if (Game::IDRestaurant == kSteakHouseRestaurant) bars = kSteakhouseBars;
    for (const int bar : bars) LstItemClick.at(bar)->IsLock = locked;
}

}  // namespace dunelark
