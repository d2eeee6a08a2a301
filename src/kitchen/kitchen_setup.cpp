/*
 * Runs the start of a level in two stages, split by a stored key for each food. Enabling the
 * component draws the reached foods that already have their key, with no announcement. OpenFood
 * later announces the reached foods that still lack one, stores their keys and hands over to the
 * subclass's SetTutorial, which uses the static helpers to begin a lesson and start the clock.
 * Announcements and falling covers are routines and tweens that nothing here waits for, so they
 * overlap with play.
 */
#include "kitchen/kitchen_setup.h"

#include "core/audio_manage.h"
#include "core/game_test_setting.h"
#include "core/kitchen_values.h"
#include "core/user_data_utils.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "kitchen/ui_effect_item.h"
#include "level/level_controller.h"
#include "tutorial/tutorial_hc.h"

namespace dunelark {
namespace {

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void KitchenSetup::OnEnable() {
    Current = this;
    AudioManage::PlayMusic(sounds::kKitchenMusic);
    GameTestSetting::isGamewin = GameTestSetting::isGameLose = false;
    GameTestSetting::isNeedTimer = GameTestSetting::isNeedCus = false;
    KitchenValues::RestoreCookTimes(GameTestSetting::IDRestaurant);
    for (const NewFood& food : Foods()) {
        if (food.IsReached() && engine::Prefs::HasKey(food.key)) ShowAsOpen(food);
    }
}

bool KitchenSetup::NewFood::IsReached() const {
    return GameTestSetting::Num_Levels >= firstLevel;
}

// Has to run before KitchenSetup::OnEnable, which opens the announced foods again; in the other
// order it would cover them up.
void KitchenSetup::LockEverything() {
    for (const Ref<Object>& station : LstFood) Show(station, false);
    for (const Ref<Object>& lock : LockArray) Show(lock, true);
}

void KitchenSetup::HideLocks(const std::vector<int>& locks) {
    for (const int lock : locks) Show(LockArray.at(lock), false);
}

void KitchenSetup::ShowAsOpen(const NewFood& food) {
    HideLocks(food.locks);
    HideLocks(food.alsoUncovers);
    for (const Reveal& reveal : food.reveals) {
        HideLocks(reveal.locks);
        for (const int station : reveal.stations) {
            Show(looks.at(station).locked, false);
            Show(looks.at(station).unlocked, true);
            Show(LstFood.at(station), true);
        }
    }
}

void KitchenSetup::OpenFood() {
    StartMachines();
    for (const NewFood& food : Foods()) {
        if (!food.IsReached() || engine::Prefs::HasKey(food.key)) continue;
        StartRoutine(Announce(food));
        // Stored as the announcement starts, not as it ends, so leaving the level halfway through
        // does not bring the announcement back.
        UserDataUtils::SetString(food.key, "OK");
    }
    GameTestSetting::OnUseBoostLevelscreen();
    SetTutorial();
}

// One station after another, a second each.
engine::Routine KitchenSetup::Announce(NewFood food) {
    // The food is taken by value because the routine outlives the temporary list that OpenFood
    // loops over; a reference would dangle after the first wait.
    HideLocks(food.locks);
    for (const Reveal& reveal : food.reveals) {
        if (!food.silent) AudioManage::AudioClick(sounds::kUnlock);
        HideLocks(reveal.locks);
        for (const int station : reveal.stations) Show(LstFood.at(station), true);

        const Looks station = looks.at(reveal.stations.front());
        // Only the first station's looks are played, the others just appear. Without an unlocked
        // look there is no wait and no bounce, so only such a reveal may leave its bounce null.
        if (!station.unlocked) continue;
        Show(station.locked, true);
        co_await engine::Seconds(0.2f);
        station.unlocked->SetActive(true);
        (*station.unlocked->Get<UIEffectItem>().*reveal.bounce)();
        co_await engine::Seconds(0.2f);
        Show(station.highlight, true);
        co_await engine::Seconds(0.6f);
        Show(station.locked, false);
        Show(station.highlight, false);
    }
}

bool KitchenSetup::BeginLesson(const std::vector<Lesson>& lessons) {
    LevelController& level = *LevelController::Current();
    for (const Lesson& lesson : lessons) {
        // Only the first lesson that fits is begun. Once its key is stored, a replay of the level
        // finds none and gets false.
        if (lesson.level != GameTestSetting::Num_Levels || engine::Prefs::HasKey(lesson.key)) continue;
        level.Tutorial->SetActive(true);
        TutorialHC::Instance->BeginLesson();
        if (lesson.step) TutorialHC::Instance->SetStep(*lesson.step);
        if (lesson.releasesCustomer) level.CreateCustomer();
        return true;
    }
    return false;
}

// During a tutorial its controller sees to the covers.
bool KitchenSetup::NeedsNofireCovers() {
    // The answer depends on a running tutorial, so SetTutorial has to begin the lesson before it
    // asks.
    return GameTestSetting::isNofire && !TutorialHC::Instance;
}

void KitchenSetup::StartPlay() {
    LevelController& level = *LevelController::Current();
    GameTestSetting::isStartGame = true;
    level.CountTime();
    level.LockClick->SetActive(false);
}

void KitchenSetup::DropCover(engine::Image& cover, Vec2 target, bool withSound) {
    cover.SetActive(true);
    // The callback runs half a second later, so it keeps a Ref to the cover instead of the
    // reference parameter.
    engine::tween::MoveLocal(cover, target, 0.5f)
        .OnComplete(this, [this, landed = Ref<engine::Image>(cover), withSound] {
            OnCreateEffect(landed->object());
            if (withSound) AudioManage::PlayUpgrade();
        });
}

void KitchenSetup::CoverPan(engine::Image& cover, int panLevel, const Cover& single, const Cover& twin) {
    const Cover& fitting = panLevel == 1 ? single : twin;
    cover.sprite = fitting.sprite;
    // The size is taken from the sprite, so the sprite has to be set first.
    cover.SetNativeSize();
    DropCover(cover, fitting.target);
}

void KitchenSetup::OnCreateEffect(Object& parent) {
    engine::Instantiate(sparkle, parent, "sparkle").SetLocalPosition({0, 6});
}

}  // namespace dunelark
