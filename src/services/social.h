#pragma once

#include <string>

#include "core/notification_center.h"
#include "engine/fwd.h"
#include "engine/resources/sprite.h"

namespace engine {
class Toggle;
}

// The records and rows of friends and leaderboards. No social service is joined to fill them.
namespace dunelark {

struct DataFriends {
    std::string id, name;
};

// A person's record, which goes by its object's name.
class LeaderboadInfo : public engine::Component {
public:
    std::string ID;
    int Score = 0;
    engine::Sprite SprAvata;

    std::string& Name() { return object().name; }
};

class RequetsInfo : public engine::Component {
public:
    std::string ID, Massages, Title, NameButton, RequetID;
    int Rank = 0;
    engine::Sprite SprAvata;

    std::string& Name() { return object().name; }
};

// A friend who can be ticked. The chosen ones stand in GameTestSetting's two lists of friends, in step.
class FriendsInfo : public engine::Component {
public:
    std::string ID, Name;
    Ref<engine::Toggle> Checkbox;
    Ref<engine::Text> txtName;

    void ShowInfo(std::string name, std::string id);
    void ChangeListAsk(bool check);

protected:
    void Start() override;
};

// A friend's score.
class FriendsItem : public engine::Component {
public:
    Ref<engine::Text> txtName, txtScore;

    void AssignValues(std::string name, std::string score, const std::string& id);
    void SetObjectState(bool state) { SetActive(state); }
};

// A line of the leaderboard.
class ItemLeader : public engine::Component {
public:
    Ref<engine::Text> txtName, txtScore, txtRank;
    Ref<engine::Image> imgPic;  // may be empty

    void AssignValues(std::string name, std::string score, std::string rank, engine::Sprite avatar);
    void SetObjectState(bool state) { SetActive(state); }
};

// Hears of a sign-in, and only notes it in the log.
class ShowFBAvatar : public engine::Component {
public:
    static void FacebookLoginSuccess(const NotificationCenter::Notification& notification);
    void ShowAvatar() {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dunelark
