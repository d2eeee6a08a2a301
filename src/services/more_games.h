#pragma once

#include <string>
#include <vector>

#include "engine/fwd.h"
#include "engine/resources/sprite.h"

namespace dunelark {

// A tile of the more-games popup.
class ItemMoreGame : public engine::Component {
public:
    Ref<engine::Image> image;
    Ref<engine::Button> btn, big_btn;

    void Init(engine::Sprite sprite, const std::string& appid);
    static void LinkApp(const std::string& appid);
};

// The publisher's other games, a tile for each.
class UIMoreGameHandle : public engine::Component {
public:
    Ref<engine::Button> btnClose, btnPlayNow;
    Ref<Object> reimageContainer;  // holds the tiles
    // In the order of the tiles. A tile without an id is hidden.
    std::vector<engine::Sprite> reSprites, reSprites_ios;
    std::vector<std::string> appid, appid_ios;

    // The ids of this device's store.
    const std::vector<std::string>& AppIds() const;
    void OnClickCloseButton();
    void OnClickPlayNowButton();

protected:
    void OnEnable() override;
    void Start() override;
};

// A tile of the more-games list. Its logo is a file beside the save, named after its number.
class AppItem : public engine::Component {
public:
    Ref<engine::Image> Logo;
    Ref<engine::Text> AppName;
    std::string LinkApp;

    void ShowApp(int ID, std::string name, std::string link);
    void OnClick();
};

// The other form of the panel: a list, made afresh from GameTestSetting's app lists each time it is shown.
class MorgameManage : public engine::Component {
public:
    engine::Template MorgameItem;
    Ref<Object> LstItem;

    void ShowMoreGame();
    void HideMoregame();
    void ClearMoregame();
    void HideComplete() { SetActive(false); }

protected:
    void OnEnable() override;
};

// Makes the button beside it wiggle, and lead to one app's store page. Only phones have a store.
class Recommond : public engine::Component {
public:
    std::string recommondLink;  // the app's id

protected:
    void Start() override;
};

}  // namespace dunelark
