/*
 * Builds the daily bonus popup: a board with a card for each day and, above it, a hidden scene in
 * which a chest gives out the prize. DailyBonus sits on the popup's root and receives the parts
 * through its fields, with the per-day lists indexed from 0. The buttons in the prize scene lead
 * back to it, with separate handlers for watching a video, taking the prize and taking the doubled
 * prize.
 */
#include "scenes/rewards/rewards.h"

#include "effects/button_feedback.h"
#include "engine/animation/rig.h"
#include "map/daily_bonus.h"
#include "map/map_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/staging.h"
#include "scenes/map/map_scene.h"

namespace dunelark {

namespace {

// Six small cards in two rows, and the seventh as tall as both.
void AddCard(DailyBonus& bonus, Object& board, std::size_t day) {
    const bool last = day == DailyBonus::kDays - 1;
    // Day 4 (counted from 0) lands in column 1 of the lower row, at {-111, -124}. The two rows
    // together reach from 141 down to -209, which is exactly the height of the last card. The
    // layout relies on seven days: with eight, day 6 would land on top of day 3.
    const Vec2 at = last ? Vec2{285, -34} : Vec2{-295 + 184 * static_cast<float>(day % 3), day < 3 ? 56 : -124};
    const Vec2 size = last ? Vec2{216, 350} : Vec2{172, 170};
    Object& card = kit::Box(board, last ? "ui/card-selected" : "ui/card", at, size).object();
    kit::Label(card, "", {0, size.y / 2 - 28}, {size.x - 24, 30}, kit::kBody.Sized(23).Filled(kit::kTeal))
        .SetTerm("daily.day", {std::to_string(day + 1)});
    if (last) {
        kit::Icon(card, "rewards/gift-3", {0, 54}, 140);
        kit::Sparkles(card, {0, 50}, {170, 150});
    }
    const float prizeY = last ? -62 : 7;
    bonus.LstIcon[day] = kit::Icon(card, "", {0, prizeY}, 74);
    bonus.LstTxtReward[day] = kit::Label(card, "", {0, prizeY - 53}, {size.x - 30, 36}, kit::kAmount.Sized(30));

    // The mark is added last, so it covers the prize when shown.
    Object& today = kit::Group(card, "today", {0, prizeY - 14}).Hidden();
    kit::Icon(today, "ui/round-green", {0, 0}, 92);
    kit::Icon(today, "icons/check", {0, 2}, 58);
    kit::StarBurst(today, {0, 0});
    today.Add<ZoomStar>();
    bonus.LstToday[day] = today;
}

// Returns the hidden group and hands the amount's text back through `amount`, so the caller's
// field is set in the same call.
Object& AddPrize(Object& parent, engine::Sprite picture, Ref<engine::Text>& amount) {
    Object& group = kit::Group(parent, "prize").Hidden();
    kit::Icon(group, std::move(picture), {0, 44}, 170);
    amount = kit::Label(group, "", {0, -52}, {300, 70}, kit::kAmount.Sized(60));
    return group;
}

void AddBox(DailyBonus& bonus, Object& root) {
    Object& box = root.AddChild("box").Stretched().Hidden();
    kit::Dusk(box);
    kit::Rays(box, {0, 40}, 900);
    kit::Confetti(box);
    kit::Label(box, "daily.yours", {0, 280}, {900, 64}, kit::kTitle.Sized(50));
    kit::Figure(box, "chests/1", "open", {0, -76}, 1.15f).timeScale = 1.8f;
    bonus.BoxGroup = box;

    bonus.groupReward = kit::Group(box, "reward", {0, 112}).Hidden();
    bonus.groupReward->Add<ZoomStar>();
    // Coins and gems occupy the same place inside groupReward. Each starts hidden within a hidden
    // group, so both the group and one prize must be switched on.
    bonus.groupCoin = AddPrize(*bonus.groupReward, "shop/coins-3", bonus.coinNum);
    bonus.groupGem = AddPrize(*bonus.groupReward, "shop/gems-2", bonus.gemNum);

    constexpr float kButtonsY = -250;
    Object& choice = kit::Group(box, "choice", {0, kButtonsY}).Hidden();
    kit::IconButton(choice, "daily/double", "icons/video", "daily.double", {-150, 0}, kit::Tone::Blue, {270, 76})
        .button.onClick.Connect(bonus, &DailyBonus::showVideoX2);
    kit::TextButton(choice, "daily/claim", "reward.claim", {150, 0}, kit::Tone::Green, {270, 76})
        .button.onClick.Connect(bonus, &DailyBonus::Close);
    bonus.btnOK = choice;
    // This button lies on the same line as the pair in `choice`, between and partly over them, so
    // the two sets must not be visible together.
    engine::Button& doubled = kit::TextButton(box, "daily/doubled/claim", "reward.claim", {0, kButtonsY}).button;
    doubled.onClick.Connect(bonus, &DailyBonus::CloseX2);
    bonus._btnClaimX2 = doubled.object().Hidden();
}

}  // namespace

void BuildDailyBonus(MapScene& map) {
    const kit::PopupParts parts = kit::BarePopup(map.popups, "daily");
    auto& bonus = parts.root.Add<DailyBonus>();
    bonus.SprCoins = "icons/coins";
    bonus.SprGems = "icons/gem";
    bonus.imgBlack = parts.overlay.object();

    Object& board = kit::Box(parts.panel, "ui/panel", {0, -14}, {880, 540}).object();
    kit::Ribbon(board, "daily.title", 520);
    kit::Label(board, "daily.hint", {0, 180}, {760, 40}, kit::kBody);
    // Multiplying by -1 mirrors the bird and keeps the scale it already has.
    kit::Figure(board, "lark", "sing", {-370, 262}, 1.2f).object().scale.x *= -1;
    for (std::size_t day = 0; day < DailyBonus::kDays; ++day) AddCard(bonus, board, day);
    bonus.imgBG = board;

    // The box goes on the root after the board, not inside it, so its dusk darkens the board as
    // well.
    AddBox(bonus, parts.root);
    map.controller._dailyBonus = bonus;
}

}  // namespace dunelark
