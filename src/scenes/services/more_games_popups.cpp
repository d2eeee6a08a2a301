/*
 * Builds two views of other games: a popup with a row of large tiles and a scrolling list whose
 * rows are made on demand. The tiles are fixed when the popup is built, from the app ids in
 * Settings::Current, and the panel widens to suit their number. The list starts empty:
 * MorgameManage holds the content object and the function that fills a row, while Column stacks
 * whatever rows the content has.
 */
#include <algorithm>

#include "core/settings.h"
#include "effects/button_feedback.h"
#include "engine/animation/rig.h"
#include "engine/ui/scroll_view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/staging.h"
#include "scenes/level/level_screens.h"
#include "scenes/services/service_screens.h"
#include "services/more_games.h"

namespace dunelark {

namespace {

constexpr const char* kCovers[] = {"map/restaurant-bbq", "map/restaurant-seafood", "map/restaurant-steak", "map/truck"};
constexpr float kTileStep = 204;
constexpr Vec2 kListSize{560, 390}, kListRowSize{540, 92};

// `number` counts from 1 and goes into the button's name; the caller's loop counts from 0.
void AddTile(Object& tiles, int number, Vec2 at) {
    engine::Button& card = kit::BareButton(tiles, fmt::format("more/game/{}", number), at, {192, 290});
    auto& tile = card.object().Add<ItemMoreGame>();
    card.object().Add<engine::Image>("ui/card");
    tile.big_btn = card;
    tile.image = kit::Icon(card.object(), {}, {0, 44}, 168);
    tile.btn = kit::TextButton(card.object(), "get", "more.get", {0, -92}, kit::Tone::Green, {164, 72}).button;
}

void AddNothingYet(Object& panel) {
    AddChefBeside(panel, "wave");
    AddShowpiece(panel, "icons/cupcake", {0, 50});
    kit::Label(panel, "more.none", {0, -106}, {510, 110}, kit::kBody);
}

// Stacks its children down from its top, and grows to hold them.
class Column : public engine::Component {
protected:
    // Places are worked out afresh on each call, so rows that are added, hidden or resized later
    // are picked up. With rows 92 high the first is centred at -46 and the second at -144, each
    // taking 98.
    void LateUpdate() override {
        float height = 0;
        for (const Ref<Object>& row : object().Children()) {
            // A hidden row takes no height, so those below it close the gap.
            if (!row->IsActiveSelf()) continue;
            row->Anchored(engine::Anchor::Top).At({0, -height - row->size.y / 2});
            height += row->size.y + 6;
        }
        // Never shorter than the view: three rows need 294 and get 390, while four need 392 and
        // begin to scroll.
        object().size.y = std::max(height, kListSize.y);
    }
};

// Works on an object it is given, because it is handed to the list as the recipe for a row and
// runs once for each row made.
void FillListRow(Object& row) {
    row.Sized(kListRowSize).Add<engine::Image>("ui/card");
    auto& app = row.Add<AppItem>();
    row.Add<engine::Button>().onClick.Connect(app, &AppItem::OnClick);
    kit::AddClick(row).Add<UIButtonHandle>();
    app.Logo = kit::Icon(row, "icons/phone", {-218, 2}, 68);
    app.AppName = kit::Label(row, "", {10, 2}, {360, 60}, kit::kBody.Aligned(engine::Align::Left));
    kit::Icon(kit::Icon(row, "ui/round-green", {226, 2}, 56).object(), "icons/right", {0, 1}, 34);
}

}  // namespace

Object& AddMoreGamesPopup(Object& parent) {
    auto [root, panel, overlay, popup] = kit::PanelPopup(parent, "more", {640, 450});
    auto& more = root.Add<UIMoreGameHandle>();
    more.appid = Settings::Current.moreGamesAndroid;
    more.appid_ios = Settings::Current.moreGamesIos;
    more.reSprites = more.reSprites_ios = {std::begin(kCovers), std::end(kCovers)};

    // Tiles pair an app id with a cover by position, so the shorter list sets the count. Both id
    // lists must be filled in before AppIds() is read.
    const int count = static_cast<int>(std::min(more.AppIds().size(), std::size(kCovers)));
    // Four tiles need 204 * 4 + 100 = 916; one or two keep the usual 640. The side button further
    // down is placed from this width, so it has to be settled first.
    panel.size.x = std::max(panel.size.x, kTileStep * static_cast<float>(count) + 100);
    more.reimageContainer = kit::Group(panel, "tiles", {0, -8});
    for (int i = 0; i < count; ++i)
        AddTile(*more.reimageContainer, i + 1, {kTileStep * static_cast<float>(2 * i + 1 - count) / 2, 0});
    if (count == 0) AddNothingYet(panel);

    PerchLark(panel, "idle");
    kit::Ribbon(panel, "title.more");
    more.btnClose = kit::CloseButton(panel, "more/close");
    // It leads nowhere, so it stays out of sight.
    more.btnPlayNow = kit::TextButton(panel, "more/play", "title.play", {0, -228}).button;
    more.btnPlayNow->SetActive(false);

    if (const std::string& app = Settings::Current.recommendedApp; !app.empty()) {
        // Just outside the panel's right edge, whatever its width: x is 384 for a panel of 640 and
        // 522 for one of 916. With no recommended app the button is not made at all.
        const Vec2 beside{panel.size.x / 2 + 64, -120};
        kit::SideButton(panel, "more/recommended", "icons/like", "prelevel.recommended", beside)
            .object()
            .Add<Recommond>()
            .recommondLink = app;
    }
    return root;
}

Object& AddMoreGamesList(Object& parent) {
    auto [root, panel, overlay, popup] = kit::PanelPopup(parent, "more-list", {660, 530});
    auto& list = root.Add<MorgameManage>();
    engine::ScrollView& view = kit::ScrollList(panel, "apps", {0, -14}, kListSize, kListSize);
    view.vertical = true;
    // Anchored and pivoted at its top, the content keeps its first row in place while Column makes
    // it taller downwards.
    view.content->Anchored(engine::Anchor::Top).pivot = engine::Anchor::Top;
    view.content->Add<Column>();
    list.LstItem = view.content;
    list.MorgameItem = FillListRow;

    PerchLark(panel, "idle");
    kit::Ribbon(panel, "title.more");
    kit::CloseButton(panel, "more-list/close").onClick.Connect(list, &MorgameManage::HideMoregame);
    kit::AddClicks(panel, {"more-list/close"});
    return root;
}

}  // namespace dunelark
