/*
 * Supplies the parts that two restaurants with packaged pictures have in common. Pictures are
 * handed out as closures that ask the package again at each call, so a rule table can be built
 * before its pictures are needed. ServeAtLockedBar reports a finished lesson to its caller, which
 * decides whether to record it.
 */
#include "kitchen/packaged_kitchen.h"

#include "core/game_test_setting.h"
#include "core/keys.h"
#include "engine/ui/image.h"
#include "kitchen/character_object.h"
#include "kitchen/clock_manage.h"
#include "kitchen/station.h"
#include "tutorial/tutorial_hc.h"

namespace dunelark {

SpriteSource Packaged(PackageSprites package, std::string name) {
    return [package, name] { return package(name); };
}

// The item is captured by reference, so it must outlive the source; in return, each call formats
// the name with the level of that moment.
SpriteSource Packaged(PackageSprites package, std::string name, const ItemLevel& item) {
    return [package, name, &item] { return package(fmt::format(fmt::runtime(name), item.Get())); };
}

bool ServeAtLockedBar(CharacterObject& chef, Station& bar, int slot) {
    const bool endsLesson = slot == 0 && TutorialHC::InLesson();
    if ((bar.IsLock || endsLesson) && bar.HasWaitingCustomer()) chef.ServeCusSeafood(false, bar);
    // The lesson closes here even when no customer was waiting to be served.
    if (endsLesson) TutorialHC::Instance->SetActive(false);
    return endsLesson;
}

void PackagedKitchenSetup::StartMachines() {
    drinkMachine->SetActive(true);
}

void PackagedKitchenSetup::ShowBackgrounds(std::vector<engine::Sprite>& kept, PackageSprites package,
                                           std::string_view restaurant) {
    for (std::size_t layer = 0; layer < LstBg.size(); ++layer) {
        // True only while this layer has not been looked up: an empty `kept` grows to one and then
        // two pictures, and later calls skip the lookup.
        if (kept.size() == layer) {
            kept.push_back(
                package(fmt::format("{}{}_bg{}", restaurant, GameTestSetting::isSceneIPAD ? "ipad" : "", layer)));
        }
        LstBg[layer]->sprite = kept[layer];
    }
}

void PackagedKitchenSetup::BeginLessonFrom(int firstLevel, int fifthStep, int sixthStep) {
    // With firstLevel 71, the side dish lessons are 75 and 76, and the loop below adds 71 to 74,
    // 77 and 78.
    const int fifth = firstLevel + 4, sixth = firstLevel + 5;
    std::vector<Lesson> lessons{{fifth, keys::Tutorial(fifth), fifthStep}, {sixth, keys::Tutorial(sixth), sixthStep}};
    for (const int later : {0, 1, 2, 3, 6, 7}) {
        const int level = firstLevel + later;
        lessons.push_back({.level = level, .key = keys::Tutorial(level), .releasesCustomer = true});
    }
    BeginLesson(lessons);
}

}  // namespace dunelark
