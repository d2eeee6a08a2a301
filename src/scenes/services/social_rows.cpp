/*
 * Builds the rows that show a person in a list, and the plate with the player's own sign-in state.
 * The three kinds of row share one base with card, picture and name; each then adds its own parts
 * and puts on its root the component that fills them. Texts start empty, so a row shows no name or
 * score until that component is given its data.
 */
#include "engine/animation/rig.h"
#include "engine/ui/toggle.h"
#include "scenes/kit/kit.h"
#include "scenes/services/service_screens.h"
#include "services/social.h"
#include "services/user_labels.h"

namespace dunelark {

namespace {

// References to parts of a row that its parent already owns; the struct itself keeps nothing
// alive.
struct PersonRow {
    Object& root;
    engine::Image& avatar;
    engine::Text& name;
};

// `indent` makes room before the picture.
PersonRow AddPersonRow(Object& parent, std::string name, Vec2 at, float indent = 0) {
    Object& row = kit::Group(parent, std::move(name), at).Sized(kSocialRowSize);
    row.Add<engine::Image>("ui/card");
    engine::Image& avatar = kit::Icon(row, "icons/customers", {indent - 228, 2}, 64);
    avatar.object().name = "avatar";
    engine::Text& label =
        kit::Label(row, "", {indent / 2 - 40, 2}, {280 - indent, 56}, kit::kBody.Aligned(engine::Align::Left));
    label.object().name = "name";
    return {row, avatar, label};
}

engine::Text& AddScore(Object& row) {
    engine::Text& score = kit::Amount(row, "icons/coin", {186, 2}, {156, 56}).value;
    score.object().name = "score";
    return score;
}

}  // namespace

FriendsInfo& AddFriendRow(Object& parent, std::string name, Vec2 at) {
    const PersonRow row = AddPersonRow(parent, std::move(name), at);
    // The toggle sits on the group of 72, larger than the drawn field of 54, and its tick starts
    // hidden to match an unchecked box.
    Object& box = kit::Group(row.root, "check", {226, 2}).Sized({72, 72});
    kit::Box(box, "ui/field", {0, 0}, {54, 54});
    auto& toggle = box.Add<engine::Toggle>();
    toggle.tick = kit::Icon(box, "icons/check", {3, 3}, 54).object().Hidden();

    auto& info = row.root.Add<FriendsInfo>();
    info.txtName = row.name;
    info.Checkbox = toggle;
    return info;
}

FriendsItem& AddFriendScoreRow(Object& parent, std::string name, Vec2 at) {
    const PersonRow row = AddPersonRow(parent, std::move(name), at);
    auto& item = row.root.Add<FriendsItem>();
    item.txtName = row.name;
    item.txtScore = AddScore(row.root);
    return item;
}

ItemLeader& AddLeaderRow(Object& parent, std::string name, Vec2 at) {
    // The indent of 66 moves the picture's left edge to -194, which leaves room for the rank's
    // disc, whose right edge is at -205.
    const PersonRow row = AddPersonRow(parent, std::move(name), at, 66);
    auto& item = row.root.Add<ItemLeader>();
    item.txtName = row.name;
    item.imgPic = row.avatar;
    item.txtScore = AddScore(row.root);
    item.txtRank = kit::Label(kit::Icon(row.root, "ui/round-gold", {-234, 2}, 58).object(), "", {0, 1}, {42, 38},
                              kit::kLabel.Sized(26));
    item.txtRank->object().name = "rank";
    return item;
}

UserInfoUIController& AddUserInfo(Object& canvas, Vec2 at) {
    Object& plate = kit::Box(canvas, "ui/counter", at, {250, 52}).object();
    plate.name = "user";
    auto& info = plate.Add<UserInfoUIController>();
    // Both texts take the same place on the plate, so they would overlap if the two nodes were
    // shown together.
    const auto addWords = [&](const char* term) -> Object& {
        return kit::Label(plate, term, {20, 0}, {186, 36}, kit::kLabel.Sized(20)).object();
    };
    info.nodeNotLogin = addWords("user.signed-out");
    info.nodeLogined = addWords("user.signed-in");
    info.animation = kit::Figure(plate, "lark", "idle", {-104, -24}, -1).object();
    // The figure was made with a scale of -1, which flips it both ways; setting y back to 1 leaves
    // it mirrored from left to right but upright.
    info.animation->scale.y = 1;
    info.imageAvatar = kit::Icon(plate, "icons/customers", {-108, 0}, 56).object();
    info.imageAvatar->Add<ShowFBAvatar>();
    // Takes whatever object the caller passed as parent, which in the sync scene is the popups
    // layer and not the root canvas.
    info.canvas = canvas;
    info.noInternetTemplate = [](Object& root) { FillNoInternetPopup(root); };
    return info;
}

}  // namespace dunelark
