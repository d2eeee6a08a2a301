/*
 * Builds two popups: the prompt that offers a free video for gems or coins, and the loading panel
 * with its progress bar. The prompt's buttons call back into WarningAds, which also holds the
 * message and amount texts; these start empty and have to be filled before the prompt makes sense.
 */
#include "scenes/shop/shop_screens.h"
#include "shop/shop_controller.h"
#include "shop/warning_ads.h"

namespace dunelark {
namespace {

// Makes one of the two video buttons, gems on the left and coins on the right, and passes its
// amount text back through the last parameter. Any video number other than kGemVideo gets the coin
// look.
Object& AddChoice(WarningAds& prompt, Object& panel, std::string name, int video, Ref<engine::Text>& amount) {
    const bool gems = video == ShopController::kGemVideo;
    Object& choice = kit::Group(panel, "choice", {gems ? -140 : 140, -92});
    const kit::PricedButton pay =
        kit::IconButton(choice, std::move(name), gems ? "icons/gem" : "icons/coin", "", {0, 0});
    kit::Icon(pay.button.object(), "icons/video", {112, 30}, 46).object().rotation = -10;
    // The video number is captured by value, since it is a parameter and gone by the time of the
    // click.
    pay.button.onClick.Connect(prompt, [&prompt, video] { prompt.WatchVideo(video); });
    amount = pay.label;
    return choice;
}

Object& AddWayOut(WarningAds& prompt, Object& panel, std::string name, std::string term, float y, kit::Tone tone) {
    engine::Button& button = kit::TextButton(panel, std::move(name), std::move(term), {0, y}, tone, {220, 72}).button;
    button.onClick.Connect(prompt, &WarningAds::Close);
    return button.object();
}

}  // namespace

Object& AddVideoPrompt(Object& popups) {
    const kit::PopupParts parts = kit::PanelPopup(popups, "free-video", {660, 540});
    auto& prompt = parts.root.Add<WarningAds>();
    Object& panel = parts.panel;
    AddShine(panel, {0, 128}, 230);
    kit::Icon(panel, "shop/gems-3", {-160, 124}, 170);
    kit::Icon(panel, "shop/coins-3", {160, 124}, 170);
    Bob(kit::Icon(panel, "icons/video", {0, 128}, 112).object());
    kit::Ribbon(panel, "shop.free-title");

    prompt.txtContinue = kit::Label(kit::Group(panel, "words", {0, -44}), "", {0, 0}, {540, 80}, kit::kBody.Sized(27));
    prompt.btnGem = AddChoice(prompt, panel, "free-video/gems", ShopController::kGemVideo, prompt.txtGems);
    prompt.btnCoins = AddChoice(prompt, panel, "free-video/coins", ShopController::kCoinVideo, prompt.txtCoins);
    // Both ways out call Close. They stand 30 apart but are 72 tall, so they overlap and are
    // alternatives: "not now" next to the two offers, "ok" when there is just a message to
    // dismiss.
    prompt.btnCance = AddWayOut(prompt, panel, "free-video/close", "shop.not-now", -180, kit::Tone::Red);
    prompt.btnOK = AddWayOut(prompt, panel, "free-video/ok", "reward.ok", -150, kit::Tone::Green);
    return parts.root;
}

Object& AddLoadingBar(Object& popups) {
    const kit::PopupParts parts = kit::PanelPopup(popups, "store-loading", {520, 250});
    kit::Label(parts.panel, "Loading...", {0, 34}, {400, 50}, kit::kTitle);
    // LoadingIAP keeps the bar so that it can advance it; the panel has no button of its own for
    // closing.
    parts.root.Add<LoadingIAP>().LoadBar = kit::ProgressBar(parts.panel, {0, -30}, {400, 24});
    return parts.root;
}

}  // namespace dunelark
