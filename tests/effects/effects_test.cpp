/*
 * Builds effects one at a time on the test canvas, lets time run with Wait or Frame, and checks
 * what a player would see: text, position, scale, or whether the object is still there. Most tests
 * take an effect from Make while it is inactive, fill in its fields and then activate it. Some
 * effects also look at shared state such as TopBar::instance, ManageFood::Instance or
 * GameTestSetting::CUS_NUM, which the test sets before the moment it matters.
 */
#include "core/game_test_setting.h"
#include "effects/click_effect.h"
#include "effects/coin_gem_effect.h"
#include "effects/control_star.h"
#include "effects/counting_label.h"
#include "effects/dishes_effect.h"
#include "effects/food_effect.h"
#include "effects/like_effect.h"
#include "effects/looping_pops.h"
#include "effects/rotate_to_target.h"
#include "effects/scenery.h"
#include "effects/screen_capture.h"
#include "effects/sprite_holders.h"
#include "effects/text_effect.h"
#include "engine/animation/rig.h"
#include "engine/particles/particle_system.h"
#include "engine/time/time.h"
#include "kitchen/manage_food.h"
#include "level/top_bar.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/tap_effect.h"
#include "scenes/layers.h"
#include "support/engine_test.h"

namespace dunelark {
namespace {

class EffectsTest : public EngineTest {
protected:
    // Hidden, so that it can be bound before it wakes.
    template <class Effect>
    Effect& Make(Vec2 at = {0, 0}) {
        // Hidden comes before Add, so the component joins an inactive object and the test can fill
        // in its fields before SetActive(true) wakes it. Tests that expect the object to be
        // destroyed keep a Ref in place of the returned reference, because a Ref can be asked
        // whether its object still exists.
        return canvas().AddChild("effect").At(at).Hidden().Add<Effect>();
    }
    // The path goes on the canvas itself, and an effect finds it by name, so the name given here
    // must match the effect's own field.
    void LayPath(std::string name, std::vector<Vec2> points) {
        canvas().Add<engine::NamedPath>(std::move(name), std::move(points));
    }
    static void ExpectAt(engine::ObjectArg object, Vec2 place) {
        // The 16 canvas units of slack are there because a flight is sampled on a whole frame near
        // its end, not exactly at its end.
        EXPECT_LT(engine::Distance(object->CanvasPosition(), place), 16);
    }
};

TEST_F(EffectsTest, ALabelCountsInStepsAndEndsOnItsTarget) {
    engine::Text& text = kit::Label(canvas(), "", {0, 0}, {100, 40});
    auto& label = text.object().Add<CountingLabel>();
    int finished = 0;
    label.SetValue(0);
    label.CountTo(95, 1, [&] { ++finished; });
    // Samples lie 0.1 s apart, so each adds a tenth of 95, or 9.5, and the fraction is cut off:
    // 9.5 shows as 9 and 28.5 as 28. The second 95 shows that the label stays on its target.
    for (const char* expected : {"0", "9", "19", "28", "38", "47", "57", "66", "76", "85", "95", "95"}) {
        EXPECT_EQ(text.GetText(), expected);
        Wait(0.1);
    }
    EXPECT_EQ(finished, 1);
    // A duration of zero must go straight to the target, here downwards and below zero.
    label.CountTo(-3, 0);
    Wait(0.1);
    EXPECT_EQ(text.GetText(), "-3");
}

TEST_F(EffectsTest, TheTypewriterNeverShowsHalfACharacter) {
    engine::Text& text = kit::Label(canvas(), "", {0, 0}, {100, 40});
    // In UTF-8 these three characters take two, three and one bytes, so a typewriter that advanced
    // by bytes would show a broken character on the way.
    text.SetText("é漢x");
    text.object().Add<TextEffect>();
    EXPECT_EQ(text.GetText(), "é");
    Frame();
    EXPECT_EQ(text.GetText(), "é漢");
    Wait(0.1);
    EXPECT_EQ(text.GetText(), "é漢x");
}

TEST_F(EffectsTest, StarsAndDotsLightInTurn) {
    auto& row = Make<ControlStar>();
    row.starIcon = kit::Stars(canvas(), {0, 0}, 80);
    row.numberStar = 2;
    row.SetActive(true);
    auto& dots = Make<PlayPoin2>();
    dots.poin1 = canvas().AddChild("1");
    dots.poin2 = canvas().AddChild("2");
    dots.poin3 = canvas().AddChild("3");
    dots.SetActive(true);
    const auto lit = [](const std::vector<Ref<Object>>& objects) {
        return std::ranges::count_if(objects, [](const auto& each) { return each->IsActive(); });
    };
    Wait(0.1);
    // Samples fall at 0.1, 0.4, 0.7, 1.0, 1.3 and 1.6 s. The stars stop at numberStar, 2, while
    // the dots go round in four steps: one, two, three, none.
    for (const auto& [stars, dotsLit] : {std::pair{0, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1}, {2, 2}}) {
        EXPECT_EQ(lit(row.starIcon), stars);
        EXPECT_EQ(lit({dots.poin1, dots.poin2, dots.poin3}), dotsLit);
        Wait(0.3);
    }
}

TEST_F(EffectsTest, DishesAndLikesFlyToTheGoalIconAndPulseIt) {
    // The goal icon must be in place before the dish is activated, since it is what the dish flies
    // to.
    TopBar::instance = Make<TopBar>();
    Object& icon = (TopBar::instance->iconCoins = kit::Picture(canvas(), "icons/like", {-200, 300}))->object();
    const Ref<DishesEffect> dish = Make<DishesEffect>();
    dish->SetActive(true);
    // One frame short of half a second, the dish has practically arrived but still exists to be
    // measured.
    Wait(0.5 - kFrame);
    ExpectAt(dish, {-200, 300});
    Wait(0.4);
    EXPECT_FALSE(dish);
    EXPECT_FLOAT_EQ(icon.scale.x, 1.5f);

    // The path ends where the icon stands, so that the like arrives at the icon it makes pulse.
    LayPath("like", {{0, 250}, {-200, 300}});
    auto& like = Make<LikeEffect>({100, 50});
    like.path = "like";
    like._time = 1;
    like.SetActive(true);
    Wait(2.08);
    // The pulse from the dish has worn off by now, so the 1.5 below can only come from the like.
    EXPECT_FLOAT_EQ(icon.scale.x, 1);
    ExpectAt(like, {-200, 300});
    Wait(0.4);
    EXPECT_FLOAT_EQ(icon.scale.x, 1.5f);
    // Unlike the dish, the like is not destroyed: it is switched off and put back at its first
    // place and scale, ready to be shown again.
    EXPECT_FALSE(like.IsActive());
    EXPECT_EQ(like.object().scale, Vec2{1});
    ExpectAt(like, {100, 50});
}

TEST_F(EffectsTest, FlightsEndWhereTheyWereAimed) {
    LayPath("toss", {{100, 100}, {200, 0}});
    // The second one gets no pathName. It is activated with the others but must stay, while the
    // one with a path ends its flight and is destroyed.
    const Ref<FoodEffect> food = Make<FoodEffect>(), idleFood = Make<FoodEffect>();
    food->pathName = "toss";
    food->time = 0.5f;
    const Ref<MoveOrder> order = Make<MoveOrder>();
    Object& target = *(order->_target = canvas().AddChild("target").At({200, 0}));
    auto& coin = Make<CoinGemEffect>({-50, 0});
    for (const Ref<Object>& each : canvas().Children()) each->SetActive(true);
    coin.OnClickEffect(target);
    Frame();
    // The target moves away once the flights have begun. Both the order and the coin must still
    // land at {200, 0}, so the goal is fixed at the start and not followed.
    target.At({-500, 0});

    Wait(0.25);
    // Start and goal both lie at height 0, so a height above 20 halfway shows that the order flies
    // in an arc.
    EXPECT_GT(order->object().CanvasPosition().y, 20);
    // With the single frame and the 0.25 s before it, this makes 0.5 s less one frame, the last
    // moment before landing.
    Wait(0.25 - 2 * kFrame);
    ExpectAt(food, {200, 0});
    ExpectAt(order, {200, 0});
    ExpectAt(coin, {200, 0});
    Wait(0.1);
    EXPECT_FALSE(food || order || coin.IsActive());
    EXPECT_TRUE(idleFood);
    ExpectAt(coin, {-50, 0});
}

TEST_F(EffectsTest, ASpeakingFigureIdlesAfterItsPiece) {
    engine::Rig& chef = kit::Figure(canvas(), "chef", "say", {0, 0});
    chef.object().Add<UICharacterHandle>();
    // The hidden perch keeps the lark asleep until isLogo is set; the chef has no field to set and
    // may start at once.
    engine::Rig& lark = kit::Figure(canvas().AddChild("perch").Hidden(), "lark", "hop", {0, 0});
    lark.object().Add<PlayAnimSpine>().isLogo = true;
    canvas().Find("perch")->SetActive(true);
    Wait(1.3);
    EXPECT_EQ(lark.CurrentClip(), "hop");
    Wait(4);
    EXPECT_EQ(chef.CurrentClip(), "idle");
    EXPECT_EQ(lark.CurrentClip(), "idle");
}

TEST_F(EffectsTest, SmokePuffsEachTimeItIsShown) {
    auto& smoke = Make<PlaySmoke>();
    // With playOnEnable off, a puff can only come from PlaySmoke. The count must be 3 at both
    // showings; puffs left over from the first would make it 6 at the second.
    auto& particles = smoke.object().Add<engine::ParticleSystem>(
        engine::ParticleSettings{.sprites = {"fx/puff"}, .burst = 3, .playOnEnable = false});
    for (int showing = 0; showing < 2; ++showing) {
        smoke.SetActive(true);
        Wait(0.1);
        EXPECT_EQ(particles.Count(), 3);
        smoke.SetActive(false);
    }
}

TEST_F(EffectsTest, SparksFollowTapsAcrossScenesAndOnlyPauseProofOnesIgnoreAPause) {
    layers::Define();
    AddTapEffect(engine::Scenes::Root());
    const auto watcher = engine::Scenes::FindComponent<VVClickEffect>();
    EXPECT_TRUE(watcher->IsInited() && watcher->IsConfigOK());
    const Ref<snow> weather = canvas().AddChild("snow").Add<snow>();
    // Taps are given in pixels from the top left. In a 1280 by 720 screen, {740, 260} is 100 right
    // of and 100 above the middle, which is canvas place {100, 100}.
    Tap(Vec2{740, 260});
    engine::Scenes::Load(kEmptyScene);
    Wait(0.1);
    EXPECT_TRUE(weather);
    ExpectAt(engine::Scenes::Find("sparks"), {100, 100});

    // With game time stopped, the sparks must still be there after a second of waiting.
    engine::Time::SetScale(0);
    Wait(1);
    EXPECT_TRUE(engine::Scenes::Find("sparks"));
    watcher->SetIgnorePause(true);
    Tap(Vec2{100, 100});
    // A single spark object after the second tap means that the paused one does not linger beside
    // it.
    EXPECT_EQ(watcher->object().GetAll<VVClickEffectHide>().size(), 1);
    Wait(1);
    EXPECT_FALSE(engine::Scenes::Find("sparks"));
}

TEST_F(EffectsTest, PassersByComeOnlyWhileCustomersAreStillToCome) {
    auto& walker = Make<CusAI>();
    walker.targetBegin = canvas().AddChild("left").At({-700, 0});
    walker.targetEnd = canvas().AddChild("right").At({700, 0});
    auto& street = Make<ManageAI>();
    street.LstCus = {walker.object()};
    GameTestSetting::CUS_NUM = 0;
    street.SetActive(true);
    // The walker may start on either side, so the test reads the side and expects the walk to end
    // at the opposite one. The product is negative when the walker faces inwards, as with -700 and
    // a positive scale.
    const float from = walker.object().position.x;
    EXPECT_LT(from * walker.object().scale.x, 0) << "faces the way it walks";
    Wait(40);
    EXPECT_FALSE(walker.IsActive());
    ExpectAt(walker, {-from, 0});
    // With the number at 0 the first walk went ahead but no other followed; raising it must bring
    // the walker back by the next frame.
    GameTestSetting::CUS_NUM = 3;
    Frame();
    EXPECT_TRUE(walker.IsActive());
}

TEST_F(EffectsTest, OutsideALevelOnlyTheFirstButterflyFlies) {
    LayPath("Fly1", {{100, 100}, {300, 0}});
    auto &first = Make<ButterflyEffect>(), &second = Make<ButterflyEffect>();
    // Both are activated alike, and only the ID tells them apart. The second must still be waiting
    // after 50 s, when the first has flown its path and switched itself off.
    second.ID = 2;
    first.SetActive(true);
    second.SetActive(true);
    Wait(50);
    EXPECT_FALSE(first.IsActive());
    ExpectAt(first, {300, 0});
    EXPECT_TRUE(second.IsActive());
}

TEST_F(EffectsTest, TheCarComesAgainOnlyBehindTheBurgerRestaurant) {
    auto& car = Make<Careffect>();
    car._Objskeleton = car.object().Add<engine::Rig>("car");
    car.RtfCar = car.object();
    car.endPoint = {400, 0};
    ManageFood::Instance = Make<ManageFood>();
    car.SetActive(true);
    Wait(4);
    ExpectAt(car, {0, 0});
    // The car is not activated again, so the running effect itself must notice the change and
    // drive on to endPoint.
    ManageFood::Instance = nullptr;
    Wait(30);
    ExpectAt(car, {400, 0});
}

TEST_F(EffectsTest, APictureTurnsAndStretchesToItsTarget) {
    auto& beam = kit::Picture(canvas(), "icons/coin").object().Add<RotateToTarget>();
    beam.m_Target = canvas().AddChild("target");
    // The target stays 192 away in each direction, so the stretch is 2 throughout and only the
    // angle changes. Straight left is expected as -180, not 180.
    for (const auto& [place, degrees] :
         {std::pair{Vec2{0, -192}, -90.f}, {{0, 192}, 90.f}, {{-192, 0}, -180.f}, {{192, 0}, 0.f}}) {
        beam.m_Target->At(place);
        Wait(0.1);
        EXPECT_NEAR(beam.object().rotation, degrees, 0.01);
        EXPECT_FLOAT_EQ(beam.object().scale.x, 2);
    }
}

TEST_F(EffectsTest, ACaptureGoesToTheLastReceiver) {
    engine::Sprite capture;
    ScreenCapture::getInstance().CaptureScreen([](const engine::Sprite&) { FAIL(); });
    // The second request replaces the first, whose receiver fails the test if it is ever called.
    // The picture arrives within the next frame.
    ScreenCapture::getInstance().CaptureScreen([&](engine::Sprite sprite) { capture = std::move(sprite); });
    Frame();
    EXPECT_EQ(capture.Size(), Vec2(1280, 720));
}

TEST_F(EffectsTest, TheFirstLiveSpriteHolderIsTheOneInUse) {
    auto& first = canvas().AddChild("first").Add<ResoureMapHandle>();
    // Added while the first is alive, this one must not take its place, neither now nor once the
    // first is gone.
    canvas().Add<ResoureMapHandle>();
    EXPECT_EQ(ResoureMapHandle::Instance.Get(), &first);
    first.object().Destroy();
    // Gives the destruction a frame to take effect before the next holder is added.
    Frame();
    auto& next = canvas().Add<ResoureMapHandle>();
    EXPECT_EQ(ResoureMapHandle::Instance.Get(), &next);
}

}  // namespace
}  // namespace dunelark
