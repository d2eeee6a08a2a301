/*
 * Picks what a loading screen shows: a tip by number, a picture of a dish with its icon, and a
 * text that fades in and out. Enabling draws the tip and Start picks the dish. The map's tips and
 * the dishes follow the level held in the save, while a tip in play is drawn without it. Burger
 * pictures already shown leave marks in the save, which widen later draws.
 */
#include "core/loading_content.h"

#include <cmath>

#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/user_data_utils.h"
#include "engine/random.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace dunelark {

namespace Prefs = engine::Prefs;

namespace {

constexpr int kTips = 11, kBasicTips = 3;
constexpr int kNoFireTip = 5, kPriceTip = 6, kSpeedTip = 7;

// Both ends can be drawn: the 1 added makes up for an upper bound that Range leaves out.
int Draw(int first, int last) {
    return engine::Random::Range(first, last + 1);
}

std::string TipTerm(int number) {
    return "Tip" + std::to_string(number);
}

int LevelOfTip(int number) {
    if (number == kNoFireTip) return GameTestSetting::LevBossterNofire;
    if (number == kPriceTip) return GameTestSetting::LevBossterPrice;
    if (number == kSpeedTip) return GameTestSetting::LevBossterSpeed;
    return 0;
}

// Pictures 1 to 3 each make their first appearance on the way from the map, with exactly this level reached.
int PickBurgerPicture(int level) {
    constexpr int kDebuts[] = {4, 18, 25};
    constexpr int kLastPicture = 4;
    static_assert(std::ssize(kDebuts) == keys::kFoodPicturesShownOnce.most, "the save reads a mark for each debut");

    // Counts down to the highest mark set. With mark 1 alone, seen is 1 and the next debut is
    // level 18: coming from the map at that level stores mark 2 and returns picture 2, and
    // otherwise the draw is 0 or 1.
    int seen = std::size(kDebuts);
    while (seen > 0 && !Prefs::HasKey(keys::FoodPictureSeen(seen))) --seen;
    if (seen == std::size(kDebuts)) return Draw(0, kLastPicture);

    if (level != kDebuts[seen] || engine::Scenes::ActiveIndex() != GameTestConstan::id_map) return Draw(0, seen);
    UserDataUtils::SetInt(keys::FoodPictureSeen(seen + 1), 1);
    return seen + 1;
}

// Pictures 2 to 8 join the draw as the BBQ's menu grows.
int PickBbqPicture(int level) {
    constexpr int kEarlyPictures[] = {2, 3, 6, 7};
    if (level >= 44) return Draw(2, 8);
    if (level >= 42) return Draw(2, 7);
    if (level >= 34) return kEarlyPictures[Draw(0, 3)];
    return 2;
}

}  // namespace

void ControlLoading::OnEnable() {
    if (isGamePlay) {
        OnShowTipsGamePlay();
    } else {
        OnShowTipsMap();
    }
}

void ControlLoading::OnShowTipsGamePlay() {
    tip->SetTerm(TipTerm(Draw(1, kTips)));
}

void ControlLoading::OnShowTipsMap() {
    const int drawn = Draw(1, kTips);
    // The second draw needs no test of its own, since tips 1 to 3 have no booster and LevelOfTip
    // gives 0 for them.
    tip->SetTerm(TipTerm(Prefs::GetInt(keys::kLevels) < LevelOfTip(drawn) ? Draw(1, kBasicTips) : drawn));
}

void RandomFoodLoading::Start() {
    const int level = Prefs::GetInt(keys::kLevels);
    const int restaurant = GameTestSetting::IDRestaurant;
    if (restaurant == kBurgerRestaurant) rand = PickBurgerPicture(level);
    if (restaurant == kBbqRestaurant) rand = PickBbqPicture(level);

    // Any other restaurant uses the burger lists, at the place that rand already holds.
    const Menu& menu = restaurant == kBbqRestaurant ? bbq : burger;
    menu.ListFoodRandom.at(rand)->SetActive(true);
    icon->sprite = menu.ListIconFood.at(rand);
    icon->SetNativeSize();
}

void LoadingAnimation::OnEnable() {
    if (const Ref<Object> firework = engine::Scenes::Find("Canvas/Firework")) firework->SetActive(false);
    sliderText->SetTerm("Loading...");
}

void LoadingAnimation::Update() {
    // A triangle wave: the alpha is 0 at time 0, 0.5 at 0.5, 1 at 1 and back to 0 at 2.
    sliderText->color.a = float(1 - std::abs(std::fmod(engine::Time::Now(), 2) - 1));
}

}  // namespace dunelark
