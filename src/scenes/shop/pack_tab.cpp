// What a player sees of the coin tab and the gem tab: the chef's stall, the free video, and where else to look.
#include "shop/pack_tab.h"

#include <span>

#include "effects/button_feedback.h"
#include "engine/animation/rig.h"
#include "scenes/shop/shop_screens.h"
#include "shop/group_reward_iap.h"
#include "shop/shop_controller.h"

namespace dunelark {
namespace {

// One row of the board that tells where else the currency can be earned: a picture and the term
// for its text.
struct Source {
    const char *icon, *term;
};

// Everything that differs between the coin page and the gem page. The layout code reads from this
// alone, so a change of picture or wording belongs in the two tables below.
struct Currency {
    const char *icon, *heap, *leftWare, *rightWare, *title;
    Source sources[4];
};

constexpr Currency kCoins{"icons/coin",
                          "shop/coins-6",
                          "shop/coins-3",
                          "shop/coins-2",
                          "shop.free-coins",
                          {{"icons/dish", "shop.earn-serving"},
                           {"icons/gift", "shop.earn-daily"},
                           {"icons/wheel", "shop.earn-wheel"},
                           {"icons/upgrade", "shop.earn-chests"}}};
constexpr Currency kGems{"icons/gem",
                         "shop/gems-6",
                         "shop/gems-3",
                         "shop/gems-2",
                         "shop.free-gems",
                         {{"icons/star", "shop.earn-stars"},
                          {"icons/video", "shop.earn-gift"},
                          {"icons/trophy", "shop.earn-trophies"},
                          {"icons/gift", "shop.earn-daily"}}};

constexpr float kColumnY = -8, kColumnApart = 326;

// A column carries a ScaleBoxGroupIAP, and its contents are placed relative to the column's own
// centre, so it scales as one piece.
Object& AddColumn(Object& tab, std::string name, float x) {
    return kit::Group(tab, std::move(name), {x, kColumnY}).Add<ScaleBoxGroupIAP>().object();
}

// The order of the calls is the depth: the chef is added between the back and the front of the
// stall and so stands behind the counter, with the wares and the currency sign in front.
void AddStall(Object& stall, const Currency& currency) {
    kit::Picture(stall, "shop/stall-back");
    kit::Figure(stall, "chef", "wave", {4, -186}, 1.2f).unscaled = true;
    kit::Picture(stall, "shop/stall-front");
    kit::Icon(stall, currency.leftWare, {-88, -68}, 116);
    kit::Icon(stall, currency.rightWare, {90, -74}, 116);
    kit::Icon(stall, currency.icon, {0, -180}, 56);
    // Flipping the sign of the horizontal scale mirrors the lark and keeps its size.
    kit::Figure(stall, "lark", "idle", {-96, 232}, 0.9f).object().scale.x *= -1;
}

// Fills the middle column with the free reward: a heap, an amount and the button that starts the
// video. The amount's text is kept in the tab, since the number is not known here.
void AddFreeCard(Object& card, PackTab& tab, ShopController& shop, const Currency& currency) {
    kit::Box(card, "ui/card-selected", {0, 0}, {330, 484});
    AddShine(card, {0, 62}, 300);
    kit::Label(card, currency.title, {0, 194}, {280, 46}, kit::kTitle.Sized(36));
    Bob(kit::Icon(card, currency.heap, {0, 66}, 236).object());
    tab.freeText = kit::Amount(card, currency.icon, {0, -80}, {210, 72}).value;

    // The ZoomBtn sits on a group around the button, so the pulse scales the group and leaves the
    // button's own scale alone for its press feedback.
    engine::Button& watch = kit::IconButton(kit::Group(card, "pulse", {0, -172}).Add<ZoomBtn>().object(), "shop/free",
                                            "icons/video", "WatchAds", {0, 0})
                                .button;
    watch.onClick.Connect(shop, [&shop] { shop.WatchVideo(); });
}

// Stacks one row per source, at y = 122, 18, -86 and -190 for the four that a currency has. Rows
// are 96 tall and 104 apart, which leaves a gap of 8; a fifth would need a taller board or a
// smaller step.
void AddSources(Object& board, std::span<const Source> sources) {
    kit::Label(board, "shop.earn", {0, 204}, {270, 56}, kit::kBody.Sized(26).Filled(kit::kTeal));
    float y = 122;
    for (const Source& source : sources) {
        Object& row = kit::Box(board, "ui/well", {0, y}, {284, 96}).object();
        kit::Icon(row, source.icon, {-98, 0}, 66);
        kit::Label(row, source.term, {38, 0}, {190, 82}, kit::kBody.Sized(20).Aligned(engine::Align::Left));
        y -= 104;
    }
}

}  // namespace

// Builds a whole tab, which consists of a visible "free" page and the hidden list of packs. The
// tab's own first pack picks the currency table, so the same code serves coins and gems. FreeObj
// is stored here and its counterpart BuyList in FillPackList; the two pages occupy the same area
// and are meant to be swapped.
void FillPackTab(PackTab& tab, ShopController& shop) {
    const Currency& currency = tab.FirstPack() == PACK_IAP::COINS_PACK1 ? kCoins : kGems;
    Object& free = kit::Group(tab.object(), "free");
    tab.FreeObj = free;
    AddStall(AddColumn(free, "stall", -kColumnApart), currency);
    AddSources(AddColumn(free, "sources", kColumnApart), currency.sources);
    AddFreeCard(AddColumn(free, "card", 0), tab, shop, currency);
    FillPackList(tab);
}

}  // namespace dunelark
