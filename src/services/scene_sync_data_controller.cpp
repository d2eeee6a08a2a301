/*
 * Lays this device's progress beside the cloud's and announces which one the player picks. The
 * controller puts both into the same kind of record, one from the game's own values and one from
 * JSON text kept in the save, and each card draws the record it is given. A click on a card only
 * posts a notification. Scene changes go through a loading screen where one is set.
 */
#include "services/scene_sync_data_controller.h"

#include <nlohmann/json.hpp>

#include "core/audio_manage.h"
#include "core/connect_db.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "core/notification_center.h"
#include "core/process_loading.h"
#include "core/text_utils.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/remote_image.h"
#include "services/user_data_sync_task.h"

namespace dunelark {

namespace Log = engine::Log;
namespace Prefs = engine::Prefs;
using Json = nlohmann::json;

namespace {

constexpr int kSmallestAvatar = 10;
// OnEnable and OnDisable both walk this list, so a message added here is also removed again.
constexpr const char* kObservedMessages[] = {notifications::kDetectInfoAfterLogin, notifications::kOnChoiceAProgress};

bool IsBlank(std::string_view text) {
    // An empty text counts as blank too, since the search then finds nothing.
    return text.find_first_not_of(" \t\r\n") == text.npos;
}

void LeaveFor(int scene, const Ref<ProcessLoading>& loader) {
    if (loader) return loader->Show(scene);
    engine::Scenes::Load(scene);
}

// Accepts a number or a number written as text: 120 and "120" both give 120. Strings are taken out
// with get, because dump would leave the quotes around them. A missing key gives 0 silently, an
// unreadable value gives 0 and a line in the log.
int NumberIn(const Json& data, const char* key) {
    const Json value = data.value(key, Json(0));
    try {
        return ParseInt32(value.is_string() ? value.get<std::string>() : value.dump());
    } catch (const std::exception& error) {
        Log::Error("The cloud's {} cannot be read: {}", key, error.what());
        return 0;
    }
}

void ReadProgress(APIUserDataModel& record) {
    // With false as the last argument, broken JSON gives a discarded value instead of an
    // exception, and the next check catches it.
    const Json data = Json::parse(record.ForceSyncServerData, nullptr, false);
    // This must come before NumberIn, because value() throws on anything but an object.
    if (!data.is_object()) return Log::Error("The cloud's data is not a JSON object");
    record.gem = NumberIn(data, keys::kGems);
    record.coin = NumberIn(data, keys::kCoins);
    record.max_level = NumberIn(data, keys::kLevels);
}

}  // namespace

void UserProgressInfo::UpdateUIInfo(const APIUserDataModel& data) {
    Log::Debug("Progress: level {}, {} coins, {} gems", data.max_level, data.coin, data.gem);
    user_data = data;
    // Without an address the card keeps the picture it already has.
    if (!data.avatar_url.empty()) avatar->LoadImageFromURL(data.avatar_url, kSmallestAvatar);
    lbCoin->SetNumber(data.coin);
    lbGem->SetNumber(data.gem);
    lbLevelMax->SetNumber(data.max_level);
    lbLastTimeActive->SetText(data.time_last_updated);
}

void UserProgressInfo::clickChoiceProgress() {
    const Ref<NotificationCenter> hub = NotificationCenter::Instance();
    if (!hub) return;
    // Switched off before the post, so a second click cannot announce the choice twice. Without a
    // hub the function has already returned and the button stays usable.
    btnChoice->interactable = false;
    hub->PostNotification({}, notifications::kOnChoiceAProgress,
                          {{"type", type == ProgressType::LOCAL ? "LOCAL" : "CLOUD"}});
}

void SceneSyncDataController::OnEnable() {
    if (const Ref<NotificationCenter> hub = NotificationCenter::Instance()) {
        for (const char* message : kObservedMessages) hub->AddObserver(this, message);
    }
}

void SceneSyncDataController::OnDisable() {
    if (const Ref<NotificationCenter> hub = NotificationCenter::Existing()) {
        for (const char* message : kObservedMessages) hub->RemoveObserver(this, message);
    }
}

void SceneSyncDataController::UpdateUISync() {
    local->UpdateUIInfo(GetUserDataLocal());

    APIUserDataModel record;
    record.ForceSyncDeleteOldKey = Prefs::GetInt(keys::kSyncDataCloudDelKey);
    // A save without this key gives "{}", which is not blank: it passes through ReadProgress and
    // shows 0 for each number. The way to the menu is taken when the stored text itself is empty
    // or blank.
    record.ForceSyncServerData = Prefs::GetString(keys::kSyncDataCloud, "{}");
    record.time_last_updated = getFormatLastTimeSync(Prefs::GetString(keys::kSyncLastTimeCloud));
    if (IsBlank(record.ForceSyncServerData)) {
        GoToSceneMenu();
    } else {
        ReadProgress(record);
    }
    cloud->UpdateUIInfo(record);
    UIChoiceDataSync->SetActive(true);
}

void SceneSyncDataController::GoToSceneMenu() {
    ConnectDB::InitStar();
    LeaveFor(GameTestConstan::id_map, _loading);
}

APIUserDataModel SceneSyncDataController::GetUserDataLocal() {
    APIUserDataModel record;
    record.fullname = UserDataSyncTask::GetUserID();
    record.gem = GameTestConstan::GetGem();
    record.coin = GameTestConstan::GetCoin();
    record.max_level = GameTestConstan::getMaxLevelPassed();
    record.time_last_updated = getFormatLastTimeSync(Prefs::GetString(keys::kSyncLastTime));
    return record;
}

std::string SceneSyncDataController::getFormatLastTimeSync(std::string_view time) {
    // The slices below use exactly 14 characters, and substr throws when it starts past the end.
    // Longer text loses its tail; 14 blanks would otherwise leave bare slashes and colons.
    if (time.size() < 14 || IsBlank(time)) return {};
    return fmt::format("{}/{}/{} {}:{}:{}", time.substr(0, 4), time.substr(4, 2), time.substr(6, 2), time.substr(8, 2),
                       time.substr(10, 2), time.substr(12, 2));
}

void WarningSynData::btnOKClick() {
    AudioManage::PlayButtonClick();
    // The flag is static and outlives the scene, so it is cleared before leaving.
    GameTestSetting::isOnPause = false;
    LeaveFor(GameTestConstan::id_scene_SyncData, loading);
}

}  // namespace dunelark
