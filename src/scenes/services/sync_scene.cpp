/*
 * Builds the scene where a player chooses between the progress on the device and that in the
 * cloud, and the warning popup that a level uses. Two screens, "sync" and "save", share the
 * heading and the pair of cards but report to different components. In the first, each card has a
 * UserProgressInfo that takes its click, and the scene's controller holds both; in the second, one
 * SaveGG holds the numbers of both cards and takes both clicks.
 */
#include "scenes/kit/kit.h"
#include "scenes/kit/staging.h"
#include "scenes/layers.h"
#include "scenes/level/level_screens.h"
#include "scenes/services/service_screens.h"
#include "scenes/services/services.h"
#include "scenes/start/loading_screen.h"
#include "scenes/start/title_scenery.h"
#include "services/remote_image.h"
#include "services/save_gg.h"
#include "services/scene_sync_data_controller.h"
#include "services/user_labels.h"

namespace dunelark {

namespace {

constexpr Vec2 kPanelSize{860, 620};

// What differs between the two cards. With x at 194 to either side and cards 364 wide, they run
// from 12 to 376 on each side and leave a gap of 24 between them.
struct Side {
    const char *name, *term, *icon;
    float x;
};
constexpr Side kDevice{"local", "sync.local", "icons/phone", -194}, kCloud{"cloud", "sync.cloud", "icons/cloud", 194};

// References into a card that the panel owns, so a copy of this struct still points at the same
// texts and button.
struct Card {
    Object& root;
    engine::Image& avatar;
    engine::Text &level, &coins, &gems;
    engine::Button& choose;
};

Card AddCard(Object& panel, const std::string& screen, const Side& side) {
    constexpr Vec2 kLine{300, 60};
    Object& card = kit::Box(panel, "ui/card", {side.x, -34}, {364, 444}).object();
    // Gives names such as "sync/local" and "save/cloud", which keeps the cards of the two screens
    // apart.
    card.name = screen + "/" + side.name;
    kit::Label(card, side.term, {46, 170}, {220, 62}, kit::kLabel.Wrapped());
    // A braced list is evaluated from left to right, so the parts join the card in the order
    // written here, which must also be the order of the fields of Card.
    return {card,
            kit::Icon(card, side.icon, {-112, 166}, 80),
            kit::Amount(card, "icons/trophy", {0, 84}, kLine).value,
            kit::Amount(card, "icons/coin", {0, 16}, kLine).value,
            kit::Amount(card, "icons/gem", {0, -52}, kLine).value,
            kit::TextButton(card, "choose", "sync.choose", {0, -162}).button};
}

void AddHeading(Object& panel) {
    panel.At({0, -22});
    PerchLark(panel, "idle");
    kit::Ribbon(panel, "sync.title", 540);
    kit::Label(panel, "sync.question", {0, 218}, {720, 40}, kit::kBody);
}

UserProgressInfo& AddProgressCard(Object& panel, const Side& side, ProgressType type) {
    const Card card = AddCard(panel, "sync", side);
    auto& info = card.root.Add<UserProgressInfo>();
    info.type = type;
    // The side's icon is the picture until RemoteImage, placed on the same object, puts another in
    // its place.
    info.avatar = card.avatar.object().Add<RemoteImage>();
    info.lbLevelMax = card.level;
    info.lbCoin = card.coins;
    info.lbGem = card.gems;
    info.lbLastTimeActive =
        kit::Label(card.root, "", {0, -103}, {300, 28}, kit::kBody.Sized(20).Filled(kit::kSoftBrown));
    info.btnChoice = card.choose;
    card.choose.onClick.Connect(info, &UserProgressInfo::clickChoiceProgress);
    kit::AddClick(card.choose.object());
    return info;
}

void AddSaveScreen(Object& canvas, Object& loading) {
    auto [root, panel, overlay, popup] = kit::PanelPopup(canvas, "save", kPanelSize);
    auto& save = root.Add<SaveGG>();
    save.Loading = loading;
    AddHeading(panel);

    // The fields that end in 1 belong to the cloud and those that end in 2 to the device. Texts
    // and clicks must be swapped together, or a player would pick one side by the other's numbers.
    const Card cloud = AddCard(panel, "save", kCloud);
    save.numLevel1 = cloud.level;
    save.numCoin1 = cloud.coins;
    save.numGem1 = cloud.gems;
    cloud.choose.onClick.Connect(save, &SaveGG::LoadServer);

    const Card device = AddCard(panel, "save", kDevice);
    save.numLevel2 = device.level;
    save.numCoin2 = device.coins;
    save.numGem2 = device.gems;
    device.choose.onClick.Connect(save, &SaveGG::SaveCurrent);
    for (const Card& card : {cloud, device}) kit::AddClick(card.choose.object());
}

}  // namespace

void BuildSyncScene(Object& root) {
    Object& canvas = kit::RootCanvas(root);
    auto& controller = canvas.Add<SceneSyncDataController>();
    BuildTitleScenery(canvas);

    Object& front = kit::Layer(canvas, "popups", layers::kPopups);
    auto [choice, panel, overlay, popup] = kit::PanelPopup(front, "sync", kPanelSize);
    // A faint overlay keeps the title scenery visible behind the choice.
    overlay.color.a = 0.2f;
    AddHeading(panel);
    controller.UIChoiceDataSync = choice;
    controller.local = AddProgressCard(panel, kDevice, ProgressType::LOCAL);
    controller.cloud = AddProgressCard(panel, kCloud, ProgressType::CLOUD);
    // Measured from the top right corner: the plate of 250 by 52 ends 17 from the right edge and
    // 10 from the top.
    AddUserInfo(front, {-142, -36}).object().Anchored(engine::Anchor::TopRight);

    // The loading screen has to exist before the save screen, which takes its object.
    controller._loading = BuildLoadingScreen(canvas, LoadingPlace::Map);
    AddSaveScreen(front, controller._loading->object());
}

// Leaves `loading` unset; the caller fills it in, as AddServiceScreens does with the level's
// loading screen.
WarningSynData& AddSyncWarning(Object& parent) {
    auto [root, panel, overlay, popup] = kit::PanelPopup(parent, "sync-warning", {640, 530});
    auto& warning = root.Add<WarningSynData>();
    AddShowpiece(panel, "icons/cloud", {0, 98});
    PerchLark(panel, "idle");
    kit::Ribbon(panel, "sync.title");
    kit::Label(panel, "sync.warning", {0, -54}, {530, 110}, kit::kBody);
    kit::TextButton(panel, "sync-warning/ok", "reward.ok", {0, -168})
        .button.onClick.Connect(warning, &WarningSynData::btnOKClick);
    return warning;
}

}  // namespace dunelark
