/*
 * Runs the three booster buttons of a level from one table, kInfo. A tap goes through Use, which
 * turns away locked and already used boosters, sends an empty stock to the purchase popup, and
 * otherwise applies the effect before it takes one from the stock. Whether a booster is locked is
 * worked out each time from the level number and a saved tutorial key. Stock changes go through
 * AddToStock, so the counts on the buttons follow them.
 */
#include "level/boost_gameplay.h"

#include "core/audio_manage.h"
#include "core/game_test_data.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "core/level_types.h"
#include "customers/customer_object.h"
#include "engine/prefs/prefs.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/level_cast.h"
#include "level/level_controller.h"
#include "level/ui_boost_info.h"

namespace dunelark {
namespace {

using enum PlayBooster;
using Setting = GameTestSetting;

constexpr Vec2 kLongScreenPlace{-55, 0};
constexpr float kLongScreenScale = 1.3f;

constexpr PlayBooster kBoosters[] = {Speed, Patience, FastCook};
// The rows must stay in the numeric order of PlayBooster, because Of finds a row by number alone.
constexpr PlayBoosterInfo kInfo[] = {
    {"Boost1", "Boost7", "BoostGameplay/bst-4", "BoostGameplay/bst-4b", keys::kTutorialSpeed, kSpeedBoosterLevel,
     &Setting::PriceSpeed, &GameTestData::boostShoeTestSpeed},
    {"Boost10", "Tus27", "BoostGameplay/bst-5", nullptr, keys::kTutorialPatience, kPatienceBoosterLevel,
     &Setting::PricePartience, &GameTestData::boostTestPatience},
    {"Boost11", "Tus28", "BoostGameplay/bst-6", "BoostGameplay/bst-6b", keys::kTutorialFastcook, kFastCookBoosterLevel,
     &Setting::PriceFastcook, &GameTestData::boostTestFastCook},
};

// The introductory level itself still counts as locked until the tutorial key exists. With an
// introLevel of 5, level 5 is locked without the key, and level 6 is open with or without it.
bool IsLocked(const PlayBoosterInfo& info) {
    return Setting::Num_Levels <= info.introLevel && !engine::Prefs::HasKey(info.tutorialKey);
}

void Unlock(BoostGameplay::Slot& slot, bool celebrate) {
    slot.lock->SetActive(false);
    slot.unlock->SetActive(celebrate);
    slot.badge->SetActive(true);
}

}  // namespace

const PlayBoosterInfo& PlayBoosterInfo::Of(PlayBooster booster) {
    // Boosters count from 1 and rows from 0, so FastCook, 3, reads row 2. Nothing checks the range
    // here; the caller must pass a real booster.
    return kInfo[int(booster) - 1];
}

BoostGameplay::Slot& BoostGameplay::SlotOf(PlayBooster booster) {
    return slots.at(int(booster) - 1);
}

void BoostGameplay::OnEnable() {
    const Vec2 screen = engine::Screen::Size();
    // Applies to screens wider than two to one: 2400 by 1080 is moved and enlarged, since 2400
    // exceeds 2160, and 1920 by 1080 keeps its layout.
    if (screen.x > 2 * screen.y) rect->At(kLongScreenPlace).Scaled(kLongScreenScale);
    hideLockBoost();
}

void BoostGameplay::Start() {
    Instance = this;
    ResetNumBoost();
}

void BoostGameplay::ResetNumBoost() {
    for (const PlayBooster booster : kBoosters) {
        // A plus sign stands in for an empty stock, where a tap leads to the purchase popup.
        const int stock = *PlayBoosterInfo::Of(booster).stock;
        SlotOf(booster).count->SetText(stock > 0 ? std::to_string(stock) : "+");
    }
}

void BoostGameplay::hideLockBoost() {
    for (const PlayBooster booster : kBoosters) {
        if (!IsLocked(PlayBoosterInfo::Of(booster))) Unlock(SlotOf(booster), false);
    }
}

// Opens the booster introduced at exactly this level, which hideLockBoost leaves shut while the
// tutorial key is missing. Only the slot's objects change: IsLocked stays true until the key is
// saved, and Use goes by IsLocked.
void BoostGameplay::CheckUnlockBoost() {
    for (const PlayBooster booster : kBoosters) {
        const PlayBoosterInfo& info = PlayBoosterInfo::Of(booster);
        if (IsLocked(info) && Setting::Num_Levels == info.introLevel) Unlock(SlotOf(booster), true);
    }
}

void BoostGameplay::Use(PlayBooster booster) {
    if (LevelController::IsDeciding()) return;
    AudioManage::PlayButtonClick();
    const PlayBoosterInfo& info = PlayBoosterInfo::Of(booster);
    Slot& slot = SlotOf(booster);
    if (IsLocked(info)) return slot.warning->SetActive(true);
    // The check mark doubles as the record that a single-use booster is spent. It is tested before
    // the stock, so a used booster with none left does not open the purchase popup.
    if (slot.check->IsActiveSelf()) return;
    if (*info.stock < 1) return OpenPurchase(booster);
    // Applied before anything is paid, so a Patience tap with no ordering customer to act on costs
    // nothing.
    if (!Apply(booster)) return;

    AddToStock(booster, -1);
    slot.unlock->SetActive(false);
    // Patience has no used icon, so its slot stays as it is and can be tapped again.
    if (info.usedIcon) MarkUsed(booster);
}

// False when there was nothing for it to act on.
bool BoostGameplay::Apply(PlayBooster booster) {
    switch (booster) {
        case Speed:
            Setting::UsingBoostSpeed();
            ++Setting::Count_Speed;
            return true;
        case Patience:
            if (!RefillPatience([](const CustomerObject& customer) { return customer.isOrder; })) return false;
            ++Setting::Count_Pacitence;
            return true;
        case FastCook: Setting::UsingBoostCook(); return true;
    }
    // Reached only by a number outside the enum; false keeps Use from charging for it.
    return false;
}

void BoostGameplay::MarkUsed(PlayBooster booster) {
    Slot& slot = SlotOf(booster);
    slot.icon->sprite = PlayBoosterInfo::Of(booster).usedIcon;
    slot.badge->sprite = "ui/round-green";
    slot.check->SetActive(true);
    slot.count->SetActive(false);
    slot.button->interactable = false;
}

// A negative amount spends. There is no floor here; Use makes sure of at least one before it
// passes -1.
void BoostGameplay::AddToStock(PlayBooster booster, int amount) {
    *PlayBoosterInfo::Of(booster).stock += amount;
    ResetNumBoost();
}

void BoostGameplay::OpenPurchase(PlayBooster booster) {
    using engine::Localization::Translate;
    popupInfoBoost->SetActive(true);
    popupInfoBoost->ShowUIBoostInfo();
    // A number that names no booster opens the popup as it stands, filled with nothing.
    if (booster < PlayBooster::Speed || booster > PlayBooster::FastCook) return;
    // Has to stay below the range test, since Of would turn booster 0 into row -1.
    const PlayBoosterInfo& info = PlayBoosterInfo::Of(booster);
    popupInfoBoost->ShowInfoBoost(int(booster), Translate(info.nameTerm), std::to_string(*info.priceOfThree),
                                  Translate(info.contentTerm));
}

}  // namespace dunelark
