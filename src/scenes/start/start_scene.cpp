/*
 * Assembles the first scene under one root: a boot object, the services, and a title canvas with
 * its scenery, logo, chef, buttons and hidden loading screen. Most helpers build one piece and
 * return the part that someone else needs, and BuildTitle stores these in the fields of
 * DataController. The loading screen is shared: BuildTitle keeps it for the title and also returns
 * it, so that SetData on the boot object uses the same one. The order of the calls in
 * BuildStartScene matters as much as what they add.
 */
#include "scenes/start/start_scene.h"

#include "core/audio_manage.h"
#include "core/boot.h"
#include "core/canvas_adapters.h"
#include "core/data_controller.h"
#include "engine/animation/rig.h"
#include "engine/audio/audio.h"
#include "engine/ui/canvas.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/tap_effect.h"
#include "scenes/layers.h"
#include "scenes/services/services.h"
#include "scenes/start/loading_screen.h"
#include "scenes/start/motion.h"
#include "scenes/start/testers_overlay.h"
#include "scenes/start/title_scenery.h"
#include "services/review_controller.h"
#include "services/update_notices.h"
#include "shop/up_ltv_controller.h"

namespace dunelark {
namespace {

namespace Anchor = engine::Anchor;

// These stay for the whole run.
void BuildServices(Object& root) {
    Object& speakers = root.AddChild("AudioManage");
    auto& audio = speakers.Add<AudioManage>();
    // The manager and its three sources share one object. Sounds, music and announcements each
    // have a source in a group of their own, and only the music is set to loop.
    audio._sound = speakers.Add<engine::AudioSource>(AudioManage::kSoundGroup);
    audio.Music = speakers.Add<engine::AudioSource>(AudioManage::kMusicGroup);
    audio.Music->loop = true;
    audio.announcer = speakers.Add<engine::AudioSource>("Announcements");

    // It is here from the start so that an ad can be ready by the time Play is pressed.
    root.AddChild("Ads").Add<UpLtvController>();
    root.AddChild("Review").Add<ReviewController>();
    root.AddChild("Push").Add<PushNotiCtl>();
    AddTapEffect(root);
    AddTestersOverlay(root);
}

// It springs up, and then floats.
engine::Image& BuildLogo(Object& canvas) {
    Object& holder = kit::Group(canvas, "title/logo");
    // The Motion sits on the holder and not on the picture, so the sparkles spring and float along
    // with the logo. The scale settles at 1 after 0.6 s. The floating runs from the first moment,
    // between heights of 162 and 174 every 4 s, with a tilt of up to 0.8 either way every 6 s.
    holder.Add<Motion>([](Object& self, float seconds) {
        self.Scaled(engine::Evaluate(engine::Ease::OutBack, std::min(1.0f, seconds / 0.6f)));
        self.position = {0, 168 + 6 * Motion::Wave(seconds, 4)};
        self.rotation = 0.8f * Motion::Wave(seconds, 6);
    });
    engine::Image& logo = kit::Picture(holder, "title/logo-chinese");
    kit::Sparkles(holder, {0, 0}, {640, 260});
    return logo;
}

// She waves, and now and then takes a rest.
void BuildChef(Object& canvas) {
    Object& spot = kit::Group(canvas, "chef", {-400, -338}).Scaled(1.6f);
    kit::Picture(spot, "people/shadow");
    engine::Rig& chef = kit::Figure(spot, "chef", "wave", {0, 0});
    // The function keeps a plain reference to the rig. That holds because the Motion is on the
    // rig's own object and goes when it goes.
    chef.object().Add<Motion>([&chef](Object&, float seconds) {
        // Each round lasts 7 s, half of it waving. At 8 s the remainder is 1 and she waves; at 11
        // s it is 4 and she rests.
        const char* const clip = std::fmod(seconds, 7) < 3.5f ? "wave" : "idle";
        // This runs in every frame, so Play is called only when the clip has to change and a
        // running clip is left alone.
        if (chef.CurrentClip() != clip) chef.Play(clip, engine::Rig::Repeat::Loop);
    });
}

engine::Button& BuildPlayButton(Object& canvas) {
    const auto play = kit::TextButton(canvas, "title/play", "title.play", {0, -226}, kit::Tone::Green, {320, 108});
    play.label.style = kit::kLabel.Sized(54);
    return play.button;
}

engine::Text& BuildVersion(Object& canvas) {
    engine::Text& version = kit::Label(canvas, "", {-64, 24}, {110, 30}, kit::kBody.Sized(20).Filled(kit::kSoftBrown));
    version.object().Anchored(Anchor::BottomRight).name = "title/version";
    return version;
}

void BuildMoreGames(Object& canvas, DataController& title) {
    title.moreBtn = kit::SideButton(canvas, "title/more", "icons/gift", "title.more", {-80, -70});
    title.moreBtn->object().Anchored(Anchor::TopRight);

    Object& backdrop = kit::Layer(canvas, "more-games", layers::kPopups);
    // The image darkens the title behind the layer, at an opacity of 0.7. The close button below
    // is a child of the same object, so hiding the backdrop hides both.
    kit::Blocker(backdrop).Add<engine::Image>(engine::Sprite::Solid()).color = kit::kDusk.WithAlpha(0.7f);
    engine::Button& close = kit::RoundButton(backdrop, "close", "icons/close", {-80, -70}, kit::Tone::Red);
    close.object().Anchored(Anchor::TopRight);
    close.onClick.Connect(title, &DataController::CloseWeb);
    title.moreGameBg = backdrop;
}

ProcessLoading& BuildTitle(Object& root) {
    Object& canvas = kit::RootCanvas(root);
    // RootCanvas may have put a scaler on the canvas already, and there should be just one.
    if (!canvas.Get<engine::CanvasScaler>()) canvas.Add<engine::CanvasScaler>();
    canvas.Add<ScreenAudoChange>();
    auto& title = canvas.Add<DataController>();

    BuildTitleScenery(canvas);
    title.title = BuildLogo(canvas);
    // This is a path and not a picture. The logo is built with the Chinese sprite, and
    // DataController gets the name of the other one to go with it.
    title.title_en = "title/logo";
    BuildChef(canvas);
    title.playBtn = BuildPlayButton(canvas);
    title.txtVersion = BuildVersion(canvas);
    BuildMoreGames(canvas, title);
    AddUpdateNotices(kit::Layer(canvas, "notices", layers::kPopups));

    title._loading = BuildLoadingScreen(canvas, LoadingPlace::Title);
    // Both fields mean the same screen, once as its loader and once as its object, so they have to
    // be changed together.
    title.loadingUI = title._loading->object();
    return *title._loading;
}

}  // namespace

void BuildStartScene(Object& root) {
    // Components start in this order, and the title needs the screen's shape and the sound player.
    Object& boot = root.AddChild("Boot");
    boot.Add<BootSetup>();
    boot.Add<GameInitSetting>();
    boot.Add<LoadData>();
    auto& setData = boot.Add<SetData>();
    BuildServices(root);
    // SetData is added before there is a loading screen to give it, because the boot components
    // have to come first. Its field is therefore filled in here, once the title is built.
    setData._loading = BuildTitle(root);
}

}  // namespace dunelark
