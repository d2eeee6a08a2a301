/*
 * Checks the order in which the engine calls components back: each test component adds a line per
 * callback to one shared list, which is then compared with the expected sequence. A component
 * starts either on a hidden object, where nothing calls it yet, or on a visible one that first
 * runs a frame, after which the list is cleared. The tests then change state, advance time with
 * Frame or Wait, and read the list or, for signals and exceptions, a sum, an update count and the
 * recorded errors.
 */
#include "engine/application.h"
#include "engine/signal.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Shared by all witnesses, so that it shows the order across objects and not just within one.
std::vector<std::string> diary;

// Leaves the diary empty, so that each expectation covers only what came after the previous one.
std::vector<std::string> TakeDiary() {
    return std::exchange(diary, {});
}

// Writes every moment of its life in the diary, but only its first Update.
class Witness : public Component {
public:
    std::function<void()> onEnable, onUpdate;
    int updates = 0;

private:
    void Note(std::string_view moment) { diary.push_back(fmt::format("{} {}", object().name, moment)); }

    void Awake() override { Note("awake"); }
    void OnEnable() override {
        Note("enable");
        if (onEnable) onEnable();
    }
    void Start() override { Note("start"); }
    void Update() override {
        // Counted before the hook runs, so an update whose hook throws still counts.
        if (updates++ == 0) Note("update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }
};

class LifeCycle : public EngineTest {
protected:
    Witness& Asleep(std::string name) { return canvas().AddChild(std::move(name)).Hidden().Add<Witness>(); }
    // The frame uses up awake, enable, start and the one noted update, so later frames add no
    // lines of their own. The clearing also drops what other witnesses wrote.
    Witness& Running(std::string name) {
        Witness& witness = canvas().AddChild(std::move(name)).Add<Witness>();
        Frame();
        diary.clear();
        return witness;
    }
};

TEST_F(LifeCycle, WakesInsideTheCallThatActivatesItAndStartsOnce) {
    Witness& parent = Asleep("parent");
    parent.object().AddChild("child").Add<Witness>();
    parent.object().AddChild("hidden").Hidden().Add<Witness>();
    Wait(1);
    EXPECT_THAT(TakeDiary(), IsEmpty());

    parent.SetActive(true);
    // A repeated activation must add nothing: each line below is expected once.
    parent.SetActive(true);
    EXPECT_THAT(TakeDiary(), ElementsAre("parent awake", "child awake", "parent enable", "child enable"));
    Frame();
    EXPECT_THAT(TakeDiary(), ElementsAre("parent start", "child start", "parent update", "child update"));

    parent.SetActive(false);
    parent.SetActive(true);
    Frame();
    // Neither awake nor start comes a second time. Updates go on, but only the first is ever
    // noted.
    EXPECT_THAT(TakeDiary(), ElementsAre("parent disable", "child disable", "parent enable", "child enable"));
}

TEST_F(LifeCycle, ActivationIsReentrantAndCodeRunsOnAfterDeactivatingItself) {
    Witness &first = Asleep("first"), &second = Asleep("second");
    first.object().AddChild("child").Add<Witness>();
    first.onEnable = [&] {
        second.SetActive(true);
        // The child has woken but is not yet enabled, so it gets neither an enable nor a disable
        // line.
        first.SetActive(false);
        diary.emplace_back("still here");
    };
    first.SetActive(true);
    Frame();
    EXPECT_THAT(diary, ElementsAre("first awake", "child awake", "first enable", "second awake", "second enable",
                                   "first disable", "still here", "second start", "second update"));
}

TEST_F(LifeCycle, DestructionWaitsForTheEndOfTheFrameAndEmptiesEveryRef) {
    const Ref<Witness> doomed = Running("doomed");
    const Ref<Object> child = doomed->object().AddChild("never woken").Hidden().Add<Witness>().object();
    doomed->onUpdate = [&] {
        doomed->object().Destroy();
        // The second call must change nothing: a single destroy line is expected.
        doomed->object().Destroy();
        // Both refs still hold here, because the objects go only when the frame ends.
        diary.emplace_back(doomed && child ? "alive" : "gone");
    };
    Frame();
    EXPECT_THAT(diary, ElementsAre("alive", "doomed disable", "doomed destroy"));
    EXPECT_FALSE(doomed);
    EXPECT_FALSE(child);
    EXPECT_ANY_THROW(doomed->SetActive(true));
}

TEST_F(LifeCycle, ASignalSkipsListenersWhoseOwnerIsGone) {
    Signal<int> signal;
    Object &stays = canvas().AddChild("stays"), &goes = canvas().AddChild("goes");
    int sum = 0;
    signal.Connect(stays, [&](int value) { sum += value; });
    // The factor tells the listeners apart: with both called, the sum would be 22 instead of 2.
    signal.Connect(goes, [&](int value) { sum += 10 * value; });
    goes.Destroy();
    Frame();
    signal(2);
    EXPECT_EQ(sum, 2);
}

Routine ThrowSoon() {
    // Waiting first makes the exception come when the routine is resumed, not inside StartRoutine.
    co_await NextFrame();
    throw std::runtime_error("in a routine");
}

TEST_F(LifeCycle, AnExceptionEndsOnlyItsOwnCallbackAndIsCounted) {
    Witness &faulty = Running("faulty"), &sound = Running("sound");
    faulty.onUpdate = [] { throw std::runtime_error("in Update"); };
    faulty.Invoke("call", 0, [] { throw std::runtime_error("in a timed call"); });
    faulty.StartRoutine(ThrowSoon());
    tween::Scale(faulty, 2, 0).OnComplete(faulty, [] { throw std::runtime_error("in a tween"); });
    const int updatesBefore = sound.updates;
    Frame();
    // Without this the second frame would record "in Update" again, and exactly four errors are
    // expected.
    faulty.onUpdate = nullptr;
    Frame();

    EXPECT_EQ(sound.updates, updatesBefore + 2);
    EXPECT_THAT(Faults::Errors(), ElementsAre(HasSubstr("in Update"), HasSubstr("in a timed call"),
                                              HasSubstr("in a routine"), HasSubstr("in a tween")));
    Faults::Clear();
}

TEST_F(LifeCycle, ASceneArrivesWhenAllowedAndWakesWhollyBeforeAnythingStarts) {
    Scenes::Register(1, [](Object& root) {
        // b becomes a child of a, while c is a sibling of a.
        root.AddChild("a").Add<Witness>().object().AddChild("b").Add<Witness>();
        root.AddChild("c").Add<Witness>();
    });
    const Ref<Witness> old = Running("old"), kept = Running("kept");
    kept->object().KeepAcrossScenes();

    const auto load = Scenes::LoadAsync(1);
    load->allowActivation = false;
    Wait(5);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_EQ(Scenes::ActiveIndex(), kEmptyScene);
    EXPECT_GT(old->updates, 300);

    load->allowActivation = true;
    Frame();
    EXPECT_EQ(Scenes::ActiveIndex(), 1);
    // The kept witness adds no line, as it is neither disabled nor destroyed.
    EXPECT_THAT(diary,
                ElementsAre("old disable", "old destroy", "a awake", "b awake", "c awake", "a enable", "b enable",
                            "c enable", "a start", "b start", "c start", "a update", "b update", "c update"));
    EXPECT_TRUE(kept);
    EXPECT_ANY_THROW(Scenes::Load(2));
}

TEST_F(LifeCycle, PauseAndResumeAlternateAndClosingPausesThenQuits) {
    Running("w");
    // The game is not paused yet, so this must write nothing, as must the second Suspend and the
    // last Resume.
    Resume();
    Suspend();
    Suspend();
    Resume();
    Resume();
    device.window().Push({platform::Event::Kind::Quit});
    Frame();
    ASSERT_TRUE(Application::WantsToQuit());
    Application::Shutdown();
    // The second pause comes from closing, since the calls above left the game resumed.
    EXPECT_THAT(diary, ElementsAre("w pause", "w resume", "w pause", "w quit", "w disable", "w destroy"));
}

}  // namespace
