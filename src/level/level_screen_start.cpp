/*
 * Takes the player from the Play button to the kitchen. ClickButton passes one press on to
 * StartLevel, which closes the popup, loads the restaurant's values and sprites and notes the
 * map's coins and gems. The delayed playgamelv then opens the scene, or starts a download if the
 * restaurant's content is not there.
 */
#include "core/audio_manage.h"
#include "core/connect_db.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/kitchen_values.h"
#include "core/process_loading.h"
#include "core/user_data_utils.h"
#include "engine/audio/audio.h"
#include "engine/ui/text.h"
#include "kitchen/manage_sprite.h"
#include "level/level_screen.h"
#include "map/download_bundle_res.h"
#include "map/top_bar_map.h"
#include "map/ui_map_handle.h"

namespace dunelark {

using Game = GameTestSetting;

// The game is silent from here until the kitchen's goal banner.
void LevelScreen::ClickButton() {
    if (closing_) return;
    // Comes before the click sound, which it would otherwise cut off.
    Game::StopAllAudio();
    Game::isUsingFaskcook = false;
    AudioManage::PlayButtonClick();
    StartLevel();
}

void LevelScreen::StartLevel() {
    engine::AudioMixer::SetListenerVolume(1);
    // Counts levels started, whatever their outcome.
    UserDataUtils::SetInt(keys::kCountPlayLevel, engine::Prefs::GetInt(keys::kCountPlayLevel) + 1);
    ConnectDB::LoadTimeInitCus(Game::Num_Levels);
    Closed();
    // The delay lets the rest of this method finish before the scene is asked for.
    Invoke("playgamelv", 0.1f, [this] { playgamelv(); });
    KitchenValues::Load(Game::IDRestaurant);
    ManageSprite::LoadSprite(Game::IDRestaurant);
    Game::CountPointNull = 0;

    // Back on the map, the top bar counts up from these.
    Game::Current_Coins_Temp = std::stoi(TopBarMap::Instance->txtCoins->GetText());
    Game::Current_Gems_Temp = std::stoi(TopBarMap::Instance->txtGems->GetText());
}

void LevelScreen::playgamelv() {
    Game::isStartGame = false;
    // With the content present the scene loads at once and the download panel stays untouched.
    if (HasContentOf(Game::IDRestaurant)) {
        return UIMapHandle::Instance->loading->Show(GameTestConstan::SceneOfRestaurant(Game::IDRestaurant));
    }
    _downloadBundle->SetActive(true);
    switch (Game::IDRestaurant) {
        case kBbqRestaurant: return _downloadBundle->StartDownloadBundleBBQ();
        case kSeafoodRestaurant: return _downloadBundle->StartDownloadBundleSeafood();
        case kSteakHouseRestaurant: return _downloadBundle->StartDownloadBundleSteakhouse();
    }
}

}  // namespace dunelark
