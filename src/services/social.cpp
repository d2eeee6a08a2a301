/*
 * Fills the rows of friends and leaderboards with the texts handed to them, and keeps the ticked
 * friends in two parallel static lists, where one index stands for the same friend in both. The
 * sign-in observer is registered only while its component is enabled.
 */
#include "services/social.h"

#include <algorithm>

#include "core/game_test_setting.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace dunelark {

void FriendsInfo::Start() {
    Checkbox->onChanged.Connect(*this, &FriendsInfo::ChangeListAsk);
}

void FriendsInfo::ShowInfo(std::string name, std::string id) {
    ID = std::move(id);
    Name = std::move(name);
    // Uses the member, because the parameter has just been moved from.
    txtName->SetText(Name);
}

void FriendsInfo::ChangeListAsk(bool check) {
    std::vector<std::string>& ids = GameTestSetting::LstIDFriends;
    std::vector<std::string>& names = GameTestSetting::LstNameFriends;
    const auto place = std::ranges::find(ids, ID);
    // Ticking a friend who is already listed, or unticking one who is not, changes nothing, so a
    // repeated event does no harm.
    if (check && place == ids.end()) {
        ids.push_back(ID);
        names.push_back(Name);
    } else if (!check && place != ids.end()) {
        // The name goes first, because erasing from ids would invalidate place. With ids a, b, c,
        // unticking b gives offset 1 in both lists.
        names.erase(names.begin() + (place - ids.begin()));  // two friends may share a name
        ids.erase(place);
    }
}

void FriendsItem::AssignValues(std::string name, std::string score, const std::string& /*id*/) {
    txtName->SetText(std::move(name));
    txtScore->SetText(std::move(score));
}

void ItemLeader::AssignValues(std::string name, std::string score, std::string rank, engine::Sprite avatar) {
    txtName->SetText(std::move(name));
    txtScore->SetText(std::move(score));
    txtRank->SetText(std::move(rank));
    if (imgPic) imgPic->sprite = std::move(avatar);
}

void ShowFBAvatar::FacebookLoginSuccess(const NotificationCenter::Notification&) {
    engine::Log::Debug("ShowFBAvatar Go FacebookLoginSuccess ");
}

void ShowFBAvatar::OnEnable() {
    if (const auto hub = NotificationCenter::Instance())
        hub->AddObserver(this, notifications::kFacebookLoginSuccess, FacebookLoginSuccess);
}

void ShowFBAvatar::OnDisable() {
    if (const auto hub = NotificationCenter::Existing())
        hub->RemoveObserver(this, notifications::kFacebookLoginSuccess);
}

}  // namespace dunelark
