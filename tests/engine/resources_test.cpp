/*
 * Checks sprites, translated terms, rigs, sounds and particles against small assets whose contents
 * are known. The tests put components on children of the canvas, let time pass with Wait where it
 * matters, and compare the result with figures worked out from those assets. Tests that ask for
 * something absent read the Faults::Missing list and then clear it.
 */
#include "engine/resources/resources.h"

#include "engine/animation/rig.h"
#include "engine/audio/audio.h"
#include "engine/particles/particle_system.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "small_assets.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Assets = SmallAssetsTest;

TEST_F(Assets, AreFoundWithoutRegardToCaseAndAMissingOneIsCountedOnce) {
    EXPECT_EQ(Sprite("ui/FRAME").Size(), Vec2(30));
    EXPECT_TRUE(Resources::FindFile("Audio/Bell.ogg"));
    EXPECT_TRUE(ContentPackage::Open("extra").value().LoadSprite("Green"));
    EXPECT_FALSE(ContentPackage::Open("ext"));

    // Two images ask for the same absent sprite, yet the list must hold a single entry.
    for (int i = 0; i < 2; ++i) canvas().AddChild("ghost").Sized({50, 50}).Add<Image>("no/such");
    EXPECT_FALSE(Shows("ghost"));
    EXPECT_THAT(Faults::Missing(), ElementsAre(HasSubstr("no/such")));
    Faults::Clear();
}

TEST_F(Assets, ALabelFollowsTheLanguageAndFallsBackOnEnglish) {
    // The argument itself contains {0} and must come out as it went in, so inserted text is not
    // searched for placeholders again.
    canvas().AddChild("label").Sized({200, 50}).Add<Text>().SetTerm("level", {"{0}7"});
    EXPECT_EQ(TextOf("label"), "Level {0}7");
    Localization::SetLanguage("French");
    // An unlisted language must leave French in force rather than drop back to English.
    Localization::SetLanguage("Klingon");
    EXPECT_EQ(TextOf("label"), "Niveau {0}7");
    EXPECT_EQ(Localization::Translate("new"), "New");
    EXPECT_THAT(Faults::Missing(), ElementsAre(HasSubstr("new")));
    Faults::Clear();
}

TEST_F(Assets, ARigMovesItsBonesAndTellsOfEachCompletion) {
    auto& rig = canvas().AddChild("flag").Add<Rig>("flag", "raise");
    std::vector<std::string> completed;
    rig.onComplete.Connect(rig, [&](const std::string& clip) { completed.push_back(clip); });
    // Halfway through its turn of 90 degrees the pole stands at 45, which puts the tip at 200 *
    // cos 45 = 141.4 on both axes.
    Wait(0.5);
    EXPECT_LT(Distance(rig.BonePosition("tip"), {141.4, 141.4}), 1);
    Wait(2);
    EXPECT_LT(Distance(rig.BonePosition("tip"), {0, 200}), 0.1);
    EXPECT_FALSE(rig.IsPlaying());

    rig.Play("flutter");
    // Rounds of 0.5 seconds end at 0.5 and 1.0, and the third would end at 1.5, hence two
    // completions.
    Wait(1.2);
    EXPECT_THAT(completed, ElementsAre("raise", "flutter", "flutter"));
}

TEST_F(Assets, ASourceIsAsLoudAsItsGroupAndTheListenerAllow) {
    auto& music = canvas().AddChild("music").Add<AudioSource>("Music");
    music.clip = "bell";
    music.loop = true;
    music.Play();
    // -20 dB is a factor of 0.1, and the listener's half makes it 0.05. Both are set after Play,
    // so a sound already playing must follow them.
    AudioMixer::SetDecibels("Music", -20);
    AudioMixer::SetDecibels("Effects", -80);
    AudioMixer::SetListenerVolume(0.5f);
    EXPECT_FLOAT_EQ(device.sound().Played().at(0).volume, 0.05f);

    canvas().AddChild("effects").Add<AudioSource>("Effects").PlayOneShot("bell");
    EXPECT_EQ(TimesHeard("bell"), 1);
    EXPECT_TRUE(IsSounding("bell"));
    music.SetActive(false);
    EXPECT_FALSE(IsSounding("bell"));
}

TEST_F(Assets, ParticlesInTheAirOutliveTheirSystemsStop) {
    auto& smoke = canvas().AddChild("smoke").Add<ParticleSystem>(
        ParticleSettings{.sprites = {"red"}, .rate = 20, .loop = true, .life = {1, 1}});
    Wait(3);
    EXPECT_NEAR(smoke.Count(), 20, 1);
    smoke.Stop();
    // With lives of one second, half of the 20 are gone by now; 1.1 seconds after the stop none
    // can be left.
    Wait(0.5);
    EXPECT_NEAR(smoke.Count(), 10, 1);
    Wait(0.6);
    EXPECT_TRUE(smoke.IsStopped());
}

}  // namespace
