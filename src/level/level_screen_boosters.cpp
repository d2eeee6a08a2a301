/*
 * Runs the booster slots of the pre-level popup: locking, unlocking, choosing and recommending.
 * The methods work through kSlots, whose entries refer to the game's own flags and stocks, so a
 * choice is written straight to GameTestSetting and outlasts the popup. ResetBoosters clears the
 * choices when the popup opens; ShowBoosters later copies each stock into shownCount_ and picks
 * the slot's look. From then on a tap changes the flag and the shown count together through
 * SetChosen. The recommendation bubble follows along, hidden when its booster is chosen and
 * brought back when it is dropped.
 */
#include "core/audio_manage.h"
#include "core/game_test_data.h"
#include "core/game_test_setting.h"
#include "core/user_data_utils.h"
#include "effects/scale_chain.h"
#include "effects/sprite_holders.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/level_screen.h"
#include "map/top_bar_map.h"
#include "map/ui_map_handle.h"
#include "tutorial/tutorial_map.h"

namespace dunelark {

using Game = GameTestSetting;

namespace {

// Ties a slot to its global state. The references make each read current, and a const entry can
// still set chosen, because constness does not pass through a reference.
struct Booster {
    bool& chosen;
    const BoosterStock& stock;
    const int& unlockLevel;
    const char* unlockKey;
    int tutorialStep;
    void (UIMapHandle::*warn)(std::string);

    // Unlocking is saved for good, while IsReached looks at the level being opened. Replaying an
    // early level can therefore give an unlocked booster that is not reached.
    bool IsUnlocked() const { return engine::Prefs::HasKey(unlockKey); }
    bool IsReached() const { return Game::Num_Levels >= unlockLevel; }
};

// By slot. Recommend_Boost counts them from 1.
constexpr Booster kSlots[] = {
    {Game::isNofire, GameTestData::boostTestNoFire, Game::LevBossterNofire, keys::kUnlockNofire,
     map_step::kNoBurnBooster, &UIMapHandle::OnShowWarning1},
    {Game::isNoTimer, GameTestData::boostTestTimer, Game::LevBossterTimer, keys::kUnlockTimer, map_step::kTimerBooster,
     &UIMapHandle::OnShowWarning2},
    {Game::isNoPrice, GameTestData::boostTestPrice, Game::LevBossterPrice, keys::kUnlockPrice, map_step::kPriceBooster,
     &UIMapHandle::OnShowWarning3},
};
constexpr std::size_t kNoBurnSlot = 0, kTimerSlot = 1;

bool IsRecommended(std::size_t slot) {
    // Slot 0 answers to 1 and slot 2 to 3. A Recommend_Boost of 0 matches no slot.
    return Game::Recommend_Boost == static_cast<int>(slot) + 1;
}

// A slot's four looks

void OnShowLockItem(const ModelBooster& slot) {
    slot.imgBG->sprite = ResoureMapHandle::Instance->spriteLockBoost;
    slot.imgLock->SetActive(true);
    slot.imgIcon->SetActive(false);
    slot.imgQuanity->SetActive(false);
}

void OnShowUnUseItem(const ModelBooster& slot) {
    slot.imgBG->sprite = ResoureMapHandle::Instance->spriteUnlockBoost;
    slot.imgQuanity->sprite = ResoureMapHandle::Instance->spriteCircleRed;
    slot.imgUse->SetActive(true);
    slot.imgQuanity->SetActive(true);
    slot.txtQuantity->SetActive(true);
    for (const Ref<Object>& part : {slot.imgCheck, slot.imgBGuse, slot.imgLock, slot.imgPlus}) part->SetActive(false);
}

void OnShowBuyItem(const ModelBooster& slot) {
    // Must come first: it hides the plus and shows the quantity, which the next lines reverse.
    OnShowUnUseItem(slot);
    slot.imgPlus->SetActive(true);
    slot.txtQuantity->SetActive(false);
    slot.txtQuantity->SetText("+");
}

void OnShowUseItem(const ModelBooster& slot) {
    slot.imgQuanity->sprite = ResoureMapHandle::Instance->spriteCircleGreen;
    slot.imgCheck->SetActive(true);
    slot.imgBGuse->SetActive(true);
    slot.imgLock->SetActive(false);
    slot.txtQuantity->SetActive(false);
}

}  // namespace

void LevelScreen::ResetBoosters() {
    for (std::size_t slot = 0; slot < kBoosters; ++slot) {
        kSlots[slot].chosen = false;
        LstEffectUnlockBoost[slot]->SetActive(false);
        // A booster that is reached but not yet unlocked is not locked here, since ShowBoosters is
        // about to unlock it.
        if (!kSlots[slot].IsReached() && !kSlots[slot].IsUnlocked()) OnShowLockItem(boosters[slot]);
    }
    RecommendSoon();
}

void LevelScreen::OnSetLevelUnlock() {
    for (std::size_t slot = 0; slot < kBoosters; ++slot) {
        boosters[slot].txtUnlockLevel->SetNumber(kSlots[slot].unlockLevel);
    }
}

void LevelScreen::ShowBoosters() {
    for (std::size_t slot = 0; slot < kBoosters; ++slot) {
        const Booster& booster = kSlots[slot];
        // A working copy for display. Choosing lowers this number and leaves the stock alone.
        shownCount_[slot] = booster.stock;
        // Comes before the next test, which asks for the saved key again, so a newly reached
        // booster is unlocked and drawn in the same pass.
        if (booster.IsReached() && !booster.IsUnlocked()) UnlockBooster(slot);
        if (!booster.IsUnlocked()) continue;
        boosters[slot].txtQuantity->SetNumber(shownCount_[slot]);
        shownCount_[slot] > 0 ? OnShowUnUseItem(boosters[slot]) : OnShowBuyItem(boosters[slot]);
    }
}

void LevelScreen::UnlockBooster(std::size_t slot) {
    const Booster& booster = kSlots[slot];
    UserDataUtils::SetString(booster.unlockKey, "OK");
    UIMapHandle::Instance->OnShowTutorial(booster.tutorialStep);
    if (slot == kNoBurnSlot) booster.stock.Set(booster.stock);  // a starting stock is not in the save yet
    LstEffectUnlockBoost[slot]->SetActive(true);
}

// Choosing spends nothing: the stock is lowered when the kitchen opens.
void LevelScreen::TapBooster(std::size_t slot) {
    AudioManage::PlayButtonClick();
    const Booster& booster = kSlots[slot];
    if (!booster.IsUnlocked()) return WarnOfLock(slot);

    // With a stock of 1, choosing brings the shown count to 0. The timer asks the real stock,
    // still 1, and toggles here; the other slots fall through to the branch that drops the choice.
    if ((slot == kTimerSlot ? booster.stock.Get() : shownCount_[slot]) >= 1) {
        SetChosen(slot, !booster.chosen);
        // SetChosen has already run, so chosen holds the new value here.
        if (IsRecommended(slot)) booster.chosen ? hideRecommendBubble() : RecommendSoon();
        if (TutorialMap::instance) TutorialMap::instance->SetStep(map_step::kBoosterChosen);
    } else if (booster.chosen) {
        SetChosen(slot, false);
    } else {
        // Reached with nothing in stock and nothing chosen: the popup makes way for the shop.
        Closed();
        TopBarMap::Instance->BuyBossterOnLevel();
        Game::isBuyBosster = true;
    }
}

void LevelScreen::SetChosen(std::size_t slot, bool chosen) {
    kSlots[slot].chosen = chosen;
    // A shown 3 becomes 2 when the booster is chosen and 3 again when it is dropped.
    txtNumBosster[slot]->SetNumber(shownCount_[slot] += chosen ? -1 : 1);
    chosen ? OnShowUseItem(boosters[slot]) : OnShowUnUseItem(boosters[slot]);
}

void LevelScreen::WarnOfLock(std::size_t slot) {
    const Booster& booster = kSlots[slot];
    (*UIMapHandle::Instance.*
     booster.warn)(fmt::format("{} {}", engine::Localization::Translate("Unlockatlevel"), booster.unlockLevel));
}

// The recommendation

bool LevelScreen::IsRecommendationOpen() {
    for (std::size_t slot = 0; slot < kBoosters; ++slot) {
        // Looks no further than the recommended slot. With no recommendation the loop finds none
        // and the answer is false.
        if (IsRecommended(slot)) return !kSlots[slot].chosen;
    }
    return false;
}

void LevelScreen::RecommendSoon() {
    // Closed cancels the call by this name, so the two strings must match.
    Invoke("showRecommendBubble", 0.5f, [this] { showRecommendBubble(); });
}

void LevelScreen::showRecommendBubble() {
    goal1.info->SetActive(false);
    goal2.info->SetActive(false);
    // Also kills the running tween, before recommendation_ is given a new one.
    hideRecommendBubble();
    if (Game::Recommend_Boost == 0) return;
    // The index comes straight from Recommend_Boost. Values above 3, or negative ones once cast,
    // make at() throw.
    Object& bubble = *recommendBubble.at(static_cast<std::size_t>(Game::Recommend_Boost));
    bubble.Scaled(0).SetActive(true);
    recommendation_ = engine::tween::Scale(bubble, 1, 0.5f).Unscaled().OnComplete(this, [this] { RunDotween(); });
}

// Pulses the bubble in rounds of 0.8 seconds, wide then tall, by calling itself when each round
// completes.
void LevelScreen::RunDotween() {
    const Ref<Object>& bubble = recommendBubble.at(static_cast<std::size_t>(Game::Recommend_Boost));
    // Ends the pulsing: once the bubble is hidden, no new round starts.
    if (!bubble || !bubble->IsActive()) return;
    recommendation_ =
        ScaleChain(bubble, {{{1, 1.05f}, 0.4f}, {{1.05f, 1}, 0.4f}}).OnComplete(this, [this] { RunDotween(); });
}

void LevelScreen::hideRecommendBubble() {
    // Killed before the bubbles are hidden, so no completion can start another round.
    recommendation_.Kill();
    for (const Ref<Object>& bubble : recommendBubble) {
        if (bubble) bubble->SetActive(false);
    }
}

}  // namespace dunelark
