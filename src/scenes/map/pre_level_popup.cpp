/*
 * Builds the popup shown before a level, with its goal, budget, boosters and buttons, and leaves
 * it ready for LevelScreen to fill and drive. BuildLevelScreen makes the window, adds one
 * LevelScreen to its root and passes it to the Add functions, which create the parts and store
 * references to them in the screen's fields. Clicks travel back through handlers connected to that
 * screen. Small Motion callbacks keep the layout in step with what is switched on, so the code
 * that hides a button or a divider need not move its neighbours. Creation order matters, since
 * later parts are drawn over earlier ones.
 */
#include "engine/animation/rig.h"
#include "engine/particles/particle_system.h"
#include "level/level_screen.h"
#include "level/level_screen_parts.h"
#include "map/map_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/staging.h"
#include "scenes/map/map_screens.h"
#include "scenes/rewards/rewards.h"
#include "scenes/start/motion.h"

namespace dunelark {

namespace {

constexpr Vec2 kPanelSize{820, 680};
constexpr float kGoalY = 116, kBoosterY = -42, kButtonsY = -228;
constexpr Vec2 kBadgeAt{46, -38}, kTickAt{-46, 38};  // on a booster's slot
constexpr engine::TextStyle kCaption{.size = 22, .fill = kit::kSoftBrown};

// One row per booster. AddBoosters pairs row i with boosters[i], so LevelScreen::kBoosters must
// not exceed the number of rows here. `tap` is the member function that the slot's button calls on
// the screen.
constexpr struct Slot {
    const char *name, *icon, *term;
    void (LevelScreen::*tap)();
} kSlots[] = {
    {"prelevel/booster/1", "icons/boost-no-fire", "Boost2", &LevelScreen::UsingBosster1},
    {"prelevel/booster/2", "icons/boost-timer", "Boost3", &LevelScreen::UsingBosster2},
    {"prelevel/booster/3", "icons/boost-price", "Boost4", &LevelScreen::UsingBosster3},
};

// Hidden. `tail` is -1 for a tail below it, 1 for one above.
Object& AddBubble(Object& parent, std::string name, Vec2 at, Vec2 size, float tail) {
    // The tail sits 6 beyond the bubble's edge and is flipped when it is above. A bubble 72 high
    // with tail 1 gets its tail at y = 42 with scale -1; one 50 high with tail -1 gets it at y =
    // -31, upright.
    Object& bubble = kit::Group(parent, std::move(name), at).Hidden();
    kit::Box(bubble, "ui/bubble", {0, 0}, size);
    kit::Picture(bubble, "ui/bubble-tail", {0, tail * (size.y / 2 + 6)}).object().scale.y = -tail;
    return bubble;
}

void AddStars(LevelScreen& screen, Object& panel) {
    const std::vector<Ref<Object>> stars = kit::Stars(panel, {0, 244}, 80);
    // The dull stars stay while the row is off.
    auto& row = kit::Group(panel, "earned", {0, 244}).Hidden().Add<starFxController>();
    // Each star moves under the hidden row, so switching the row on brings them out together.
    for (const Ref<Object>& star : stars) {
        star->SetParent(row.object());
        kit::StarBurst(*star, {0, 0});
        // The star shrinks from 1.7 times its size at a rate of 4 a second: 1.3 after 0.1 s, then
        // 1 from 0.175 s on, where max stops it from shrinking further.
        star->Add<Motion>([](Object& each, float seconds) { each.Scaled(std::max(1.7f - 4 * seconds, 1.0f)); });
    }
    row.starFX = stars;
    screen._starEffect = row;
}

void AddBudget(LevelScreen& screen, Object& panel) {
    kit::Label(panel, "prelevel.budget", {-240, kGoalY + 64}, {230, 30}, kCaption);
    const kit::CounterParts budget = kit::Amount(panel, "icons/customers", {-240, kGoalY}, {230, 96});
    budget.root.name = "prelevel/budget";
    budget.value.style = kit::kLabel.Sized(42);
    screen.imgTarget = budget.icon;
    screen.txtTarget = budget.value;
}

// Makes one tappable goal with its own info bubble underneath, the tail pointing up at it.
// `number` is left empty for the caller to set, and the handle still lacks the other goal's
// bubble, because that goal may not exist yet; AddGoals completes both.
LevelScreen::GoalItem AddGoal(Object& well, std::string name, Vec2 at, Vec2 size, Vec2 iconAt) {
    Object& root = kit::Group(well, std::move(name), at).Sized(size);
    engine::Image& icon = kit::Icon(root, "icons/coin", iconAt, 76);
    Object& info = AddBubble(root, "info", {0, -92}, {330, 72}, 1);
    engine::Text& words = kit::Label(info, "", {0, 2}, {300, 54}, kit::kBody.Sized(22));
    root.Add<UIGoalHandle>().InfoCurrent = info;
    kit::AddClick(root);
    return {.root = root, .info = info, .icon = icon, .number = {}, .description = words};
}

void AddGoals(LevelScreen& screen, Object& panel) {
    kit::Label(panel, "prelevel.goal", {125, kGoalY + 64}, {440, 30}, kCaption);
    Object& well = kit::Box(panel, "ui/well", {125, kGoalY}, {460, 96}).object();
    screen.goal1 = AddGoal(well, "prelevel/goal/1", {0, 0}, {270, 96}, {-80, 0});
    screen.goal1.number = kit::Label(*screen.goal1.root, "", {32, 0}, {136, 70}, kit::kAmount.Sized(48));
    // The number is created after the info bubble and would be drawn over it, so it goes behind
    // its siblings.
    screen.goal1.number->object().MoveToBack();
    screen.goal2 = AddGoal(well, "prelevel/goal/2", {150, 0}, {150, 96}, {0, 0});
    // Each handle learns the other goal's bubble, which takes both goals to exist first.
    screen.goal1.root->Get<UIGoalHandle>()->InfoOther = screen.goal2.info;
    screen.goal2.root->Get<UIGoalHandle>()->InfoOther = screen.goal1.info;

    engine::Image& line = kit::Box(well, engine::Sprite::Solid(), {70, 0}, {4, 64});
    line.color = kit::kSoftBrown.WithAlpha(0.35f);
    screen.imgLine = line.object();
    // On its own the measure stands in the middle, and the whole well answers a tap.
    screen.goal1.root->Add<Motion>([divider = screen.imgLine](Object& goal, float) {
        // The divider tells whether there is a second goal, so hiding imgLine is enough to centre
        // the first. Alone, the goal takes the well's full width of 460. With the divider on, it
        // covers -226 to 74, just short of the second goal, which starts at 75. This runs over the
        // position and width given to AddGoal.
        const bool alone = !divider->IsActiveSelf();
        goal.position.x = alone ? 0 : -76;
        goal.size.x = alone ? goal.Parent()->size.x : 300;
    });

    screen.goalHint = kit::Icon(well, "icons/info", {220, 40}, 46).object();
    screen.goalHint->Add<Motion>(
        [](Object& hint, float seconds) { hint.Scaled(1 + 0.1f * Motion::Wave(seconds, 1.2f)); });
}

// Creates the slot's layers from back to front: chosen frame, gold disc, icon, lock, count badge.
// imgIcon and imgUse show the same picture in the same place, and imgUse starts hidden. The
// returned slot has no imgCheck yet; AddChosenParts sets it.
ModelBooster AddSlotParts(Object& button, const char* icon) {
    ModelBooster slot;
    slot.imgBGuse = kit::Picture(button, "ui/chosen", {0, 1}).object().Hidden();
    kit::Sparkles(*slot.imgBGuse, {0, 0}, {190, 150});
    slot.imgBG = kit::Icon(button, "ui/round-gold", {0, 0}, 124);
    slot.imgIcon = kit::Icon(button, icon, {0, 3}, 80).object();
    slot.imgUse = kit::Icon(button, icon, {0, 3}, 80).object().Hidden();

    slot.imgLock = kit::Group(button, "lock").Hidden();
    kit::Icon(*slot.imgLock, "icons/lock", {0, 16}, 58);
    slot.txtUnlockLevel = kit::Label(*slot.imgLock, "", {0, -26}, {70, 32}, kit::kLabel.Sized(25));

    slot.imgQuanity = kit::Icon(button, "ui/round-red", kBadgeAt, 52);
    // The quantity and the plus are children of the badge, so neither can show while the badge is
    // hidden. The plus is also hidden by itself.
    Object& badge = slot.imgQuanity->object().Hidden();
    badge.name = "count";
    slot.txtQuantity = kit::Label(badge, "", {0, 2}, {38, 32}, kit::kLabel.Sized(24));
    slot.imgPlus = kit::Icon(badge, "icons/plus", {0, 2}, 30).object().Hidden();
    return slot;
}

// While a booster is chosen, a tick sits on its slot and the badge tells what would be left.
engine::Text& AddChosenParts(Object& button, ModelBooster& slot) {
    // The tick and the number share one hidden group and appear together. The number takes the
    // place of the count on the badge, at kBadgeAt, while the tick sits in the opposite corner.
    slot.imgCheck = kit::Group(button, "chosen").Hidden();
    kit::Icon(*slot.imgCheck, "ui/round-green", kTickAt, 50);
    kit::Icon(*slot.imgCheck, "icons/check", kTickAt + Vec2{0, 2}, 32);
    return kit::Label(*slot.imgCheck, "", kBadgeAt + Vec2{0, 2}, {38, 32}, kit::kLabel.Sized(24));
}

void AddBoosters(LevelScreen& screen, Object& panel) {
    for (std::size_t i = 0; i < LevelScreen::kBoosters; ++i) {
        // The slots are centred on the panel: x is -240, 0 and 240 for i = 0, 1 and 2. Cards 232
        // wide leave a gap of 8.
        const Vec2 at{240 * (static_cast<float>(i) - 1), kBoosterY};
        kit::Box(panel, "ui/card", at + Vec2{0, -18}, {232, 208});
        engine::Button& button = kit::BareButton(panel, kSlots[i].name, at, {132, 132});
        button.onClick.Connect(screen, kSlots[i].tap);
        // The slot is stored before AddChosenParts runs, because that function writes imgCheck
        // into the stored slot through a reference.
        screen.boosters[i] = AddSlotParts(button.object(), kSlots[i].icon);
        screen.txtNumBosster[i] = AddChosenParts(button.object(), screen.boosters[i]);
        screen.LstEffectUnlockBoost[i] = kit::StarBurst(panel, at).object().Hidden();
        kit::Label(panel, kSlots[i].term, at + Vec2{0, -88}, {204, 30}, kCaption.Filled(kit::kBrown));

        Object& bubble = AddBubble(panel, "recommended", at + Vec2{0, 92}, {200, 50}, -1);
        kit::Label(bubble, "prelevel.recommended", {0, 2}, {176, 38}, kCaption.Filled(kit::kRed));
        // The bubbles are numbered from 1, unlike the other booster arrays, so this array needs
        // one entry more than there are boosters. Entry 0 is not set here.
        screen.recommendBubble[i + 1] = bubble;
    }
}

void AddButtons(LevelScreen& screen, Object& panel) {
    screen.btnPlay =
        kit::TextButton(panel, "prelevel/play", "title.play", {0, kButtonsY}, kit::Tone::Green, {340, 96}).button;
    screen.btnPlay->onClick.Connect(screen, &LevelScreen::ClickButton);
    screen.btnUpgrade = kit::IconButton(panel, "prelevel/upgrade", "icons/upgrade", "result.upgrade", {-184, kButtonsY},
                                        kit::Tone::Blue, {280, 80})
                            .button;
    // Owned by the button, so that it stays when the popup binds the shortcut itself.
    screen.btnUpgrade->onClick.Connect(screen.btnUpgrade->object(),
                                       [popup = Ref<LevelScreen>(screen)] { popup->OpenUpgradeScreen(); });
    // Before the first upgrade, Play stands alone in the middle.
    screen.btnPlay->object().Add<Motion>([upgrade = screen.btnUpgrade](Object& play, float) {
        // With both buttons on, Upgrade spans -324 to -44 and Play -16 to 324, so the pair is
        // centred too. The test runs in a Motion, so Play follows when Upgrade is switched later.
        play.position.x = upgrade->object().IsActiveSelf() ? 154 : 0;
    });
    screen.btnClose = kit::CloseButton(panel, "prelevel/close");
    screen.btnClose->onClick.Connect(screen, &LevelScreen::Closed);
}

}  // namespace

void BuildLevelScreen(MapScene& map) {
    const kit::PopupParts parts = kit::BarePopup(map.popups, "prelevel", kPanelSize);
    auto& screen = parts.root.Add<LevelScreen>();
    Object& panel = parts.panel.At({0, -12});
    screen.PanelRight = panel;
    screen.imgBlack = parts.overlay;
    // The rays and the chef are created before the panel's box, so the box covers the parts of
    // them that lie behind it.
    screen.imgBG = kit::Rays(panel, {0, 0}, 1400);
    screen.imgBG->alpha = 0.5f;
    kit::Figure(panel, "chef", "wave", {-490, -340}, 1.6f);
    screen.panel = kit::Box(panel, "ui/panel", {0, 0}, kPanelSize);
    screen.Level = kit::Ribbon(panel, "");
    screen.Level->object().name = "prelevel/title";
    kit::Figure(panel, "lark", "idle", {300, kPanelSize.y / 2 - 6}, 1.1f);

    // The card is centred outside the panel, whose right edge is at 410. Being 236 wide, it starts
    // at about 394 and overlaps that edge slightly.
    AddRecipeCard(panel, {512, -30}).rotation = -4;
    AddStars(screen, panel);
    AddBoosters(screen, panel);
    AddBudget(screen, panel);
    AddGoals(screen, panel);
    AddButtons(screen, panel);
    // The map and its controller refer to the same screen, so a replacement has to be set in both.
    map.levelScreen = map.controller.levelScreen = screen;
}

}  // namespace dunelark
