#pragma once

#include <string>
#include <string_view>

#include "engine/fwd.h"
#include "services/api_user_data_model.h"

namespace dunelark {

class ProcessLoading;
class RemoteImage;

enum class ProgressType { LOCAL, CLOUD };

// The card of one of the two progresses.
class UserProgressInfo : public engine::Component {
public:
    ProgressType type = ProgressType::LOCAL;
    Ref<RemoteImage> avatar;
    Ref<engine::Text> lbGem, lbCoin, lbLevelMax, lbLastTimeActive;
    Ref<engine::Button> btnChoice;
    APIUserDataModel user_data;

    void UpdateUIInfo(const APIUserDataModel& data);
    // Only announces the choice: acting on it is for whoever joins a sync server to the game.
    void clickChoiceProgress();
};

// The scene in which the player chooses between this device's progress and the cloud's.
class SceneSyncDataController : public engine::Component {
public:
    Ref<UserProgressInfo> local, cloud;
    Ref<Object> UIChoiceDataSync;
    Ref<ProcessLoading> _loading;  // may be empty

    void UpdateUISync();
    void GoToSceneMenu();
    static APIUserDataModel GetUserDataLocal();
    // "20260310120000" reads "2026/03/10 12:00:00"; anything shorter gives no text.
    static std::string getFormatLastTimeSync(std::string_view time);

protected:
    void OnEnable() override;
    void Start() override { UpdateUISync(); }
    void OnDisable() override;
};

// Tells a player in a level that another device has their account, and leads to the choice.
class WarningSynData : public engine::Component {
public:
    Ref<ProcessLoading> loading;  // may be empty

    void btnOKClick();
};

}  // namespace dunelark
