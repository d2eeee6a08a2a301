#pragma once

#include <string>

#include "engine/fwd.h"

// The screens of the settings and the online services. Each popup is added hidden, and opens when it is activated.
namespace dunelark {

class FriendsInfo;
class FriendsItem;
class ItemLeader;
class SettingControler;
class SettingLanguage;
class UserInfoUIController;
class WarningSynData;

SettingControler& AddSettingsPopup(Object& parent);
SettingLanguage& AddLanguagePopup(Object& parent);
Object& AddGiftCodePopup(Object& parent);
Object& AddMoreGamesPopup(Object& parent);
Object& AddMoreGamesList(Object& parent);
WarningSynData& AddSyncWarning(Object& parent);
// Makes `root` itself the popup; `term` says what the connection is needed for.
void FillNoInternetPopup(Object& root, const char* term = "offline.words");

// Pieces for screens about people.
inline constexpr Vec2 kSocialRowSize{560, 88};
FriendsInfo& AddFriendRow(Object& parent, std::string name, Vec2 at);
FriendsItem& AddFriendScoreRow(Object& parent, std::string name, Vec2 at);
ItemLeader& AddLeaderRow(Object& parent, std::string name, Vec2 at);
UserInfoUIController& AddUserInfo(Object& canvas, Vec2 at);

}  // namespace dunelark
