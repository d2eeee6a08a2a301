/*
 * Shows other apps in three ways: a popup of fixed tiles, a list rebuilt from GameTestSetting, and
 * a single wiggling button. The popup's tiles and the button hold app ids and reach a store
 * through OpenStorePage; a list entry holds a complete link and opens it as it is.
 * UIMoreGameHandle gives existing tiles their sprites and ids in Start, while MorgameManage makes
 * its tiles in OnEnable.
 */
#include "services/more_games.h"

#include <fstream>
#include <iterator>

#include "core/audio_manage.h"
#include "core/game_test_setting.h"
#include "core/settings.h"
#include "effects/popup.h"
#include "engine/application.h"
#include "engine/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/outside.h"
#include "platform/renderer.h"
#include "services/setting_controler.h"

namespace dunelark {

namespace Application = engine::Application;
namespace tween = engine::tween;
using platform::Kind;

namespace {

void OpenStorePage(const std::string& appid) {
    // The id is escaped because it becomes part of an address. Every system but Android takes the
    // second way, where nothing opens if the host is empty.
    const std::string id = SettingControler::MyEscapeURL(appid), &host = Settings::Current.appStoreHost;
    platform::UrlOpener& opener = Application::Platform().urlOpener();
    if (Application::System().kind == Kind::Android) return opener.Open("market://details?id=" + id);
    if (!host.empty()) opener.Open(host + "/cn/app/id" + id);
}

}  // namespace

// The popup

void ItemMoreGame::Init(engine::Sprite sprite, const std::string& appid) {
    image->sprite = std::move(sprite);
    // Both buttons lead to the same page. The id is copied into the handler, since the reference
    // may be gone by the time of a tap.
    for (const Ref<engine::Button>& each : {btn, big_btn}) each->onClick.Connect(this, [appid] { LinkApp(appid); });
}

void ItemMoreGame::LinkApp(const std::string& appid) {
    OpenStorePage(appid);
    GameTestSetting::OnLogEvent("点地图页互推荐");
}

const std::vector<std::string>& UIMoreGameHandle::AppIds() const {
    return Application::System().kind == Kind::Ios ? appid_ios : appid;
}

void UIMoreGameHandle::OnEnable() {
    Get<Popup>()->Open();
}

void UIMoreGameHandle::Start() {
    btnClose->onClick.Connect(*this, &UIMoreGameHandle::OnClickCloseButton);
    btnPlayNow->onClick.Connect(*this, &UIMoreGameHandle::OnClickPlayNowButton);

    // The choice must match AppIds(), as sprites and ids are paired by index. With 3 ids and 5
    // tiles the last two are hidden; an id that has a tile but no sprite makes at() throw.
    const auto& sprites = Application::System().kind == Kind::Ios ? reSprites_ios : reSprites;
    const std::vector<Ref<ItemMoreGame>> tiles = reimageContainer->GetAll<ItemMoreGame>();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        tiles[i]->SetActive(i < AppIds().size());
        if (i < AppIds().size()) tiles[i]->Init(sprites.at(i), AppIds()[i]);
    }
}

void UIMoreGameHandle::OnClickCloseButton() {
    AudioManage::PlayButtonClick();
    Get<Popup>()->Close();
}

void UIMoreGameHandle::OnClickPlayNowButton() {
    AudioManage::PlayButtonClick();
}

// The list

void AppItem::ShowApp(int ID, std::string name, std::string link) {
    std::ifstream file(fmt::format("{}/AvartaMoregame/{}.png", Application::System().saveFolder, ID), std::ios::binary);
    // Without a file, or with one that does not decode, the logo stays as it was; the name and
    // link are set all the same.
    if (file) {
        const std::string bytes(std::istreambuf_iterator<char>(file), {});
        if (const auto logo = Application::Platform().renderer().Decode(bytes)) Logo->sprite = {"logo", *logo};
    }
    AppName->SetText(std::move(name));
    LinkApp = std::move(link);
}

void AppItem::OnClick() {
    Application::Platform().urlOpener().Open(LinkApp);
}

void MorgameManage::OnEnable() {
    using Game = GameTestSetting;
    // Tiles of the last showing would otherwise stand beside the new ones.
    ClearMoregame();
    for (std::size_t i = 0; i < Game::LstAppName.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        Object& tile = engine::Instantiate(MorgameItem, *LstItem, fmt::format("app/{}", number));
        tile.Get<AppItem>()->ShowApp(number, Game::LstAppName[i], Game::LstLinkGoodglePlay.at(i));
    }
    ShowMoreGame();
}

void MorgameManage::ShowMoreGame() {
    AudioManage::PlaySoundSlide();
    Get<Popup>()->Open();
}

void MorgameManage::HideMoregame() {
    AudioManage::StopMusic();
    AudioManage::PlaySoundSlide();
    Get<Popup>()->Close();
}

void MorgameManage::ClearMoregame() {
    for (const Ref<Object>& tile : LstItem->Children()) tile->Hidden().Destroy();
}

// The recommendation

void Recommond::Start() {
    Get<engine::Button>()->onClick.Connect(this, [this] {
        if (Application::System().IsPhone()) OpenStorePage(recommondLink);
    });

    // A draw of 13 gives 1.3 seconds for each of the four turns, 5.2 for a round. The round ends
    // at 0 degrees, so repeating it makes no jump.
    const float seconds = static_cast<float>(engine::Random::Range(10, 20)) / 10;
    engine::Tween wiggle = tween::Sequence(this);
    for (const float degrees : {5.0f, 0.0f, -5.0f, 0.0f}) wiggle.Then(tween::Rotate(this, degrees, seconds));
    wiggle.Repeat();
}

}  // namespace dunelark
