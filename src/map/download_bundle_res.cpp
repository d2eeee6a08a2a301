/*
 * Runs the content step before a restaurant is entered, and keeps the record of which content the
 * player has. kContents ties each restaurant it lists to a saved version, a package and a loader.
 * Begin sets restaurant_ and opens the panel; OnSavedToDisk then records the version and goes on
 * to the upgrade panel or the kitchen's scene. LoadBundleMap works apart from this and fills the
 * map's later pages from a list cached in Game.
 */
#include "map/download_bundle_res.h"

#include <algorithm>

#include "core/audio_manage.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "effects/popup.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kitchen/manage_sprite.h"
#include "map/ui_map_handle.h"

namespace dunelark {

namespace Prefs = engine::Prefs;
using Game = GameTestSetting;

namespace {

struct Content {
    int restaurant;
    const char* key;
    const std::string* version;
    const char* package;
    const Game::Bundle* bundle;
    void (*load)(std::string_view package);
};

// The burger restaurant has no row, so ContentOf gives null for it. The version and the bundle are
// held by address, so each check reads their present value and not the one at start-up.
constexpr Content kContents[] = {
    {kBbqRestaurant, keys::kBundleBBQ, &Game::versionBundleRes2, "bbq", &Game::myBundleBBQ, Game::LoadBundleBBQ},
    {kSeafoodRestaurant, keys::kBundleSeafood, &Game::versionBundleRes3, "seafood", &Game::myBundleSeafood,
     Game::LoadBundleSeafood},
    {kSteakHouseRestaurant, keys::kBundleSteakhouse, &Game::versionBundleRes4, "steakhouse", &Game::myBundleSteakhouse,
     Game::LoadBundleSteakhouse},
};

const Content* ContentOf(int restaurant) {
    const Content* found = std::ranges::find(kContents, restaurant, &Content::restaurant);
    return found == std::end(kContents) ? nullptr : found;
}

}  // namespace

bool HasContentOf(int restaurant) {
    const Content* content = ContentOf(restaurant);
    if (!content) return restaurant == kBurgerRestaurant;
    // A saved version that differs from the current one counts as no content, so a changed version
    // makes the step necessary again.
    return Prefs::HasKey(content->key) && Prefs::GetString(content->key) == *content->version;
}

void LoadContentOf(int restaurant) {
    const Content* content = ContentOf(restaurant);
    if (content && !*content->bundle) content->load(content->package);
}

void DownloadBundleRes::StartDownloadBundleBBQ() {
    Begin(kBbqRestaurant);
    // Begin must come first, since the version is saved for the restaurant_ it sets.
    OnSavedToDisk();
}

void DownloadBundleRes::StartDownloadBundleSeafood() {
    Begin(kSeafoodRestaurant);
}

void DownloadBundleRes::StartDownloadBundleSteakhouse() {
    Begin(kSteakHouseRestaurant);
}

void DownloadBundleRes::Begin(int restaurant) {
    restaurant_ = restaurant;
    startDownload = true;
    OnProgress(0);
    // Pictures are matched by position: the first belongs to kBbqRestaurant, the second to
    // kBbqRestaurant + 1, so their order has to follow the ids.
    for (int each = kBbqRestaurant; const Ref<Object>& picture : pictures) picture->SetActive(each++ == restaurant);
    opening->SetActive(restaurant == kBbqRestaurant);
    notOpen->SetActive(restaurant != kBbqRestaurant);
    UIDowload->SetActive(true);
    UIDowload->Get<Popup>()->Open(Popup::Opening::SquashAndStretch);
}

void DownloadBundleRes::Close() {
    startDownload = false;
    Game::isNofire = Game::isNoTimer = Game::isNoPrice = false;
    Game::PlayAllAudio();
    AudioManage::PlayButtonClick();
    UIDowload->Get<Popup>()->Close([this] { SetActive(false); });
}

void DownloadBundleRes::OnProgress(float progress) {
    percentage = progress * 100;
    txtProgress->SetText(fmt::format("{}%", static_cast<int>(percentage)));
    processLoading->fillAmount = progress;
}

void DownloadBundleRes::OnSavedToDisk() {
    startDownload = false;
    if (const Content* content = ContentOf(restaurant_)) Prefs::SetString(content->key, *content->version);
    // The upgrade request is used up as it is read, so the next finished step leads into the
    // kitchen unless it is set again.
    if (!std::exchange(Game::isDownloadBundleUpgrade, false)) return OnLoadScene();

    LoadContentOf(restaurant_);
    Game::IDRestaurant = restaurant_;
    UIMapHandle::Instance->OnShowUpgrade();
    UIDowload->SetActive(false);
}

void DownloadBundleRes::OnLoadScene() {
    if (ContentOf(restaurant_)) {
        LoadContentOf(restaurant_);
        StartLoading(GameTestConstan::SceneOfRestaurant(restaurant_));
    }
    // This path leaves Game::IDRestaurant as it was, so it has to be set before the step begins.
    ManageSprite::LoadSprite(Game::IDRestaurant);
}

void DownloadBundleRes::StartLoading(int nextScene) {
    if (!loadingScene.IsRunning()) loadingScene = StartRoutine(LoadNewScene(nextScene));
}

engine::Routine DownloadBundleRes::LoadNewScene(int nextScene) {
    co_await engine::Seconds(0.2f);
    const auto load = engine::Scenes::LoadAsync(nextScene);
    // The new scene loads behind the current one and takes over only when it is ready.
    load->allowActivation = false;
    while (load->progress < engine::Scenes::kLoadedProgress) co_await engine::NextFrame();
    load->allowActivation = true;
}

void DownloadBundleRes::CheckDisconnect() {
    if (percentage > 95 || !startDownload) return;
    startDownload = false;
    UIDowload->SetActive(false);
    UIMapHandle::Instance->OnInitUINoInternetBundle();
}

void LoadBundleMap::OnEnable() {
    constexpr std::size_t kFirstPage = 4;
    auto &pages = Game::LstPagemapBunde, &icons = Game::LstIconResBundle;
    // The cache is rebuilt when it is empty or isPlayGame is set. With no map bundle open it stays
    // empty, and the images keep the sprites they have.
    if (Game::isPlayGame || pages.empty()) {
        pages.clear();
        icons.clear();
        if (!Game::myBundleMap) return;
        for (std::size_t i = 0; i < LstPageMap.size(); ++i) {
            // Index 0 loads page4, index 1 page5.
            pages.push_back(Game::myBundleMap->LoadSprite(fmt::format("page{}", i + kFirstPage)));
        }
        icons.push_back(Game::myBundleMap->LoadSprite("ic-map-bbq"));
    }
    for (std::size_t i = 0; i < LstPageMap.size(); ++i) LstPageMap[i]->sprite = pages.at(i);
    LstIconRes.at(0)->sprite = icons.at(0);
}

}  // namespace dunelark
