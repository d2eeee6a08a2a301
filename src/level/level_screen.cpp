/*
 * Fills, shows and closes the popup before a level. Open switches the object on afresh, so
 * OnEnable refills the budget, goals, boosters and buttons from GameTestSetting, and Show then
 * plays the entrance. Input stays off until ShowObject, late in that entrance, turns it on and
 * brings in the boosters and stars. Closed drops the recommendation and calls Hide, which sets
 * closing_ and shrinks the panel; when the tween completes the object is switched off and
 * OnDisable clears the flag. Entrance and exit share motion_, so each kills the other before it
 * starts.
 */
#include "level/level_screen.h"

#include "core/audio_manage.h"
#include "core/game_support_test_ui.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "core/lessons.h"
#include "effects/scale_chain.h"
#include "effects/sprite_holders.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/level_screen_parts.h"
#include "map/drag_select_level.h"
#include "map/manage_level.h"
#include "map/ui_map_handle.h"
#include "tutorial/steps.h"

namespace dunelark {

namespace Prefs = engine::Prefs;
namespace tween = engine::tween;
using Game = GameTestSetting;
using UI = GameSupportTestUI;

namespace {

// The scale at which the panel settles. The entrance steps are multiplied by it, so changing it
// resizes the whole movement.
constexpr float kRestingScale = 0.9f;
constexpr int kFirstUpgradeLevel = lesson_level::kUpgrade;

// Kinds without a case of their own, NONE included, get the coin. The result refers into
// ResoureMapHandle::Instance, which must exist by now.
const engine::Sprite& IconOf(LEVEL_TYPE kind) {
    const ResoureMapHandle& sprites = *ResoureMapHandle::Instance;
    switch (kind) {
        case LEVEL_TYPE::LIKE: return sprites.spriteLike;
        case LEVEL_TYPE::DISH: return sprites.spriteDish;
        case LEVEL_TYPE::NO_BURN: return sprites.spriteBurn;
        case LEVEL_TYPE::NO_RECYLE: return sprites.spriteRecycle;
        case LEVEL_TYPE::NO_CUSTOMER_LEAVE: return sprites.spriteCustomer;
        default: return sprites.spriteCoin;
    }
}

void ShowGoal(const LevelScreen::GoalItem& item, LEVEL_TYPE kind, int target) {
    item.icon->sprite = IconOf(kind);
    // The function captures both values by copy, so it stays valid after this call returns.
    item.description->SetWords([kind, target] { return GoalDescription(kind, target); });
    // The number is optional: a goal item without that text is skipped.
    if (item.number) item.number->SetNumber(target);
}

void Pop(engine::Button& button, Vec2 swell) {
    ScaleChain(button, {{swell, UI::timeStart3}, {UI::endScale09, UI::timeClose}, {UI::realScale, UI::timeClose}})
        .Unscaled();
}

// An id that matches none of the four cases opens nothing.
void OpenUpgrades(int restaurant) {
    UIMapHandle& hub = *UIMapHandle::Instance;
    switch (restaurant) {
        case kBurgerRestaurant: return hub.onShowUpgradeBurger();
        case kBbqRestaurant: return hub.OnClickUpgradeBBQ();
        case kSeafoodRestaurant: return hub.OnClickUpgradeSeafoodButton();
        case kSteakHouseRestaurant: return hub.OnClickUpgradeSteakHouseButton();
    }
}

}  // namespace

// Filling it in

void LevelScreen::OnEnable() {
    instance = this;
    if (Game::isSceneIPAD) imgBG->Scaled(0.85f).SetLocalPosition({0, -53});
    Level->SetTerm("result.level", {std::to_string(Game::Num_Levels)});
    LoadTarget();
    OnSetGoalLevel();
    ResetBoosters();
    OnSettingButtons();
}

void LevelScreen::Start() {
    OnSetLevelUnlock();
}

void LevelScreen::OnDisable() {
    closing_ = false;
    // Clears the marks but not the choices themselves: the chosen flags keep their values until
    // ResetBoosters runs at the next opening.
    for (const ModelBooster& slot : boosters) {
        slot.imgCheck->SetActive(false);
        slot.imgBGuse->SetActive(false);
    }
}

// CUS_NUM means seconds in a timed level and customers otherwise, so the same 90 is shown as a
// clock or as a plain 90.
void LevelScreen::LoadTarget() {
    const bool isTimed = LevelRules::Current().IsTimed();
    imgTarget->sprite = isTimed ? "Topbar/Icon_Time" : "Topbar/IconCus";
    txtTarget->SetText(isTimed ? ClockText(Game::CUS_NUM) : std::to_string(Game::CUS_NUM));
}

void LevelScreen::OnSetGoalLevel() {
    const LevelRules rules = LevelRules::Current();
    if (!rules.IsKnown()) return;
    // The first goal shows the mark for one star. The condition below is passed 0 as its target.
    ShowGoal(goal1, rules.measure, Game::STAR1);
    goal2.root->SetActive(rules.HasCondition());
    imgLine->SetActive(rules.HasCondition());
    if (rules.HasCondition()) ShowGoal(goal2, rules.condition, 0);
}

std::string LevelScreen::OnGetGoalDescription(LEVEL_TYPE type) {
    return type == LEVEL_TYPE::NONE ? "level" : std::string(GoalTerm(type));
}

void LevelScreen::OnShowGoalLevel() {
    goalHint->SetActive(false);
}

void LevelScreen::OnSettingButtons() {
    // Outside the burger restaurant the button is shown at once. Inside it, either the level being
    // opened has reached the lesson's level or the upgrade tutorial has been saved.
    btnUpgrade->SetActive(Game::IDRestaurant != kBurgerRestaurant || Game::Num_Levels >= kFirstUpgradeLevel ||
                          Prefs::HasKey(keys::kTutorialUpgrade));
    if (Prefs::GetInt(keys::kLevels) < kFirstUpgradeLevel) return;
    // OnEnable runs at each opening, so without this the handlers would pile up on the button.
    btnUpgrade->onClick.Disconnect(this);
    btnUpgrade->onClick.Connect(*this, &LevelScreen::OpenUpgradeScreen);
}

void LevelScreen::OpenUpgradeScreen() {
    if (closing_) return;
    // Comes before Closed, so the upgrade screen is asked for while the popup is still up.
    OpenUpgrades(Game::IDRestaurant);
    Closed();
}

// The parameters are taken by value because the routine outlives the call: a reference to a
// caller's local could dangle after the wait.
engine::Routine LevelScreen::DisplayButton(Ref<Object> part, float seconds, bool active) {
    co_await engine::Seconds(seconds);
    DisPlayButton(*part, active);
}

engine::Routine LevelScreen::CircleAnimation() {
    co_await engine::Seconds(0.8f);
}

void LevelScreen::designUser(Object& row, int score, std::string_view fullName, engine::Sprite avatar) {
    // Keeps the last word: "Ann Lee" gives "Lee". Without a space rfind returns npos, npos + 1
    // wraps to 0 and the whole name is kept.
    row.Find("name")->Get<engine::Text>()->SetText(std::string(fullName.substr(fullName.rfind(' ') + 1)));
    row.Find("score")->Get<engine::Text>()->SetNumber(score);
    row.Find("rank")->Get<engine::Text>()->SetNumber(1);
    row.Find("avatar")->Get<engine::Image>()->sprite = std::move(avatar);
}

// Opening and closing

void LevelScreen::Open() {
    // Switching off first makes OnEnable run even if the popup was already active, so it is filled
    // for the current level.
    SetActive(false);
    SetActive(true);
    Show();
}

void LevelScreen::Show() {
    // The lesson comes up whenever this level is opened, until its key is saved. Its second step
    // follows half a second later.
    if (Game::Num_Levels == kFirstUpgradeLevel && !Prefs::HasKey(keys::kTutorialUpgrade)) {
        UIMapHandle::Instance->OnShowTutorial(map_step::kBeforeUpgrade);
        Invoke("ShowTutorial", 0.5f, [] { UIMapHandle::Instance->OnShowTutorial(map_step::kUpgradeButton); });
    }
    closing_ = false;
    object().interactive = false;  // until the boosters show their stocks
    btnUpgrade->object().scale = btnPlay->object().scale = {0.4f, 0.6f};
    btnClose->object().Scaled(0.6f);
    PanelRight->Scaled(0);
    imgBlack->color.a = 0;
    tween::Fade(panel, UI::fadeAmount1, 0.3f).Unscaled();
    tween::Fade(imgBlack, UI::fadeAmount, UI::timeClose).Unscaled();

    // A Hide still in progress would otherwise finish and switch off the popup that is just
    // opening.
    motion_.Kill();
    motion_ = ScaleChain(PanelRight,
                         {{UI::realScale * kRestingScale, UI::timeStart005}, {UI::startScale1101 * kRestingScale, 0}})
                  .ThenCall([this] {
                      Pop(*btnUpgrade, UI::startScale12);
                      Pop(*btnClose, UI::startScale11);
                  })
                  .Then(tween::Scale(PanelRight, UI::startScale10797 * kRestingScale, UI::timeStart15))
                  .ThenCall([this] {
                      Pop(*btnPlay, UI::startScale12);
                      // Input returns before the last settling tween, so a button can be pressed
                      // while the panel still moves.
                      ShowObject();
                  })
                  .Then(tween::Scale(PanelRight, kRestingScale, UI::timeStart2))
                  .Unscaled();
}

void LevelScreen::ShowObject() {
    object().interactive = true;
    ShowBoosters();
    _starEffect->Light(Prefs::GetInt(keys::Stars(Game::Num_Levels)));
}

void LevelScreen::Closed() {
    // RecommendSoon may still have a call pending under this name, which would open the bubble on
    // a closing popup.
    CancelInvoke("showRecommendBubble");
    hideRecommendBubble();
    AudioManage::PlayButtonClick();
    Hide();
    _starEffect->Reset();

    const int reached = Prefs::GetInt(keys::kLevels);
    engine::Log::Debug("Levels={}", reached);
    // The map focuses on the furthest level reached, not the one just shown. A saved 0, or a level
    // beyond level_Rest2, is left out.
    if (!DragSelectLevel::IsEntrance(Game::Num_Levels) && reached >= 1 && reached <= GameTestConstan::level_Rest2) {
        ManageLevel::Instance->ButtonOf(reached).Focus();
    }
}

void LevelScreen::Hide() {
    const float layout = Game::isSceneIPAD ? kRestingScale : 1;
    // From here until OnDisable, ClickButton and OpenUpgradeScreen ignore presses.
    closing_ = true;
    object().interactive = false;
    imgBlack->color.a = 0;
    // Stops an entrance still under way, which could otherwise reach ShowObject and turn input
    // back on.
    motion_.Kill();
    motion_ =
        ScaleChain(PanelRight, {{UI::realScale * layout, UI::timeClose15}, {UI::endScale * layout, UI::timeClose15}})
            .With(tween::Fade(panel, UI::fadeAmount * layout, UI::timeClose15))
            .Unscaled()
            .OnComplete(this, [this] { SetActive(false); });
}

}  // namespace dunelark
