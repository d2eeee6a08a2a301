/*
 * Builds the popup in which a visitor offers a gift for watching an ad, as two views under one
 * CustomerAds component: an invitation panel, and a reward box that starts hidden. The functions
 * here lay out objects, store references to them in the component's fields and connect the buttons
 * to its methods. Nothing here shows the reward box, picks a prize or writes an amount. The
 * component has to be added before either view, since both write into it.
 */
#include "engine/animation/rig.h"
#include "map/ui_map_handle.h"
#include "scenes/kit/staging.h"
#include "scenes/map/map_scene.h"
#include "scenes/shop/shop_screens.h"
#include "shop/customer_ads.h"
#include "shop/group_reward_iap.h"

namespace dunelark {
namespace {

void AddInvitation(CustomerAds& offer, Object& parent) {
    Object& panel = kit::Box(parent, "ui/panel", {0, -10}, {780, 500}).object();
    offer.imgBG = panel;
    Object& window = kit::Group(panel, "window", {-190, 0});
    kit::Picture(window, "shop/porthole");
    kit::Figure(window, "customers/captain", "wave", {0, -28}, 1.02f);

    AddShine(panel, {160, 84}, 260);
    Bob(kit::Icon(panel, "rewards/gift-2", {160, 90}, 160).object(), 6, 1.4f);
    kit::Label(panel, "visitor.words", {160, -46}, {350, 104}, kit::kBody.Sized(24));
    engine::Button& watch = kit::IconButton(panel, "visitor/watch", "icons/video", "WatchAds", {160, -152}).button;
    watch.onClick.Connect(offer, &CustomerAds::showVideo);
    offer.ButtonAds = watch.object();

    kit::Ribbon(panel, "visitor.title", 540);
    kit::CloseButton(panel, "visitor/close").onClick.Connect(offer, &CustomerAds::Hide);
    kit::AddClicks(panel, {"visitor/close"});
}

// The parts of one prize that CustomerAds needs a hold of. They are references into the scene, so
// a Prize is of use only while its objects exist.
struct Prize {
    Object& group;
    engine::Image& picture;
    engine::Text& amount;
};

// The outer group is the one to switch on and off, and it starts hidden. The inner one carries the
// ScaleBoxGroupIAP, so that component and the visibility act on different objects.
Prize AddPrize(Object& parent, engine::Sprite picture, float size) {
    Object& group = kit::Group(parent, "prize").Hidden();
    Object& popping = kit::Group(group, "pop").Add<ScaleBoxGroupIAP>().object();
    engine::Image& image = kit::Icon(popping, std::move(picture), {0, 70}, size);
    Bob(image.object());
    return {group, image, kit::Label(popping, "", {0, -56}, {320, 80}, kit::kAmount.Sized(62))};
}

void AddReward(CustomerAds& offer, Object& parent) {
    Object& box = kit::Group(parent, "reward").Hidden();
    offer.BoxReward = box;
    kit::Dusk(box);
    AddShine(box, {0, 90}, 860);
    kit::Icon(box, "shop/open-gift", {0, -124}, 230);
    kit::Confetti(box);

    // All three prizes stand on this one spot and would overlap if more than one were shown.
    Object& place = kit::Group(box, "place", {0, 66});
    const Prize coins = AddPrize(place, "shop/coins-3", 240), gems = AddPrize(place, "shop/gems-3", 240);
    // The booster starts without a sprite, so its picture is handed over as imgBoost below. Coins
    // and gems keep the pictures given here and hand over only a group and an amount.
    const Prize booster = AddPrize(place, {}, 160);
    offer.GroupCoins = coins.group;
    offer.coinNum = coins.amount;
    offer.GroupGems = gems.group;
    offer.gemNum = gems.amount;
    offer.GropBoost = booster.group;
    offer.BoostNum = booster.amount;
    offer.imgBoost = booster.picture;
    // The name hangs from the outer group and so keeps still, while the next label is a child of
    // the picture and bobs with it.
    offer.NameBoost = kit::Label(booster.group, "", {0, 196}, {560, 60}, kit::kTitle.Sized(46));
    offer.HeartIntinifi = kit::Label(booster.picture.object(), "", {66, -50}, {90, 48}, kit::kTitle);

    engine::Button& claim = kit::TextButton(box, "visitor/claim", "reward.claim", {0, -278}).button;
    claim.onClick.Connect(offer, &CustomerAds::ClaimBtnClick);
    offer.ButtonClaim = claim.object();
}

}  // namespace

void BuildVisitorOffer(MapScene& map) {
    const kit::PopupParts parts = kit::BarePopup(map.popups, "visitor");
    auto& offer = parts.root.Add<CustomerAds>();
    AddInvitation(offer, parts.panel);
    AddReward(offer, parts.panel);
    map.hub._uiCustomerAds = parts.root;
}

}  // namespace dunelark
