/*
 * Builds the prize wheel popup and the map button that opens it. SpinWheel sits on the popup's
 * root and receives the turning disc, the spin button's two faces, an explanatory note and the
 * prize panel. One segment index ties together the stop angle, the picture on the disc, the amount
 * and the picture in the prize panel. BuildSpinWheel adds the note and the prize panel after the
 * wheel and its buttons, so that they cover them.
 */
#include "scenes/rewards/rewards.h"

#include <cmath>

#include "core/audio_manage.h"
#include "engine/animation/rig.h"
#include "engine/audio/audio.h"
#include "map/spin_wheel.h"
#include "map/ui_map_handle.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/staging.h"
#include "scenes/map/map_scene.h"

namespace dunelark {

namespace {

// Entry i belongs to SpinWheel::spinAray[i], so the two must be reordered together. The disc and
// the prize panel both read this list and therefore show the same prize. If kSegments grew beyond
// the pictures given, the remaining entries would be null.
constexpr std::array<const char*, SpinWheel::kSegments> kPrizePictures{
    "icons/gem",         "shop/gems-2",           "icons/coins",       "icons/boost-no-fire",
    "icons/boost-price", "icons/boost-fast-cook", "icons/boost-speed", "icons/heart-infinite"};

// The disc's wedges are centred 15 degrees clockwise from the top, and every 45 from there. A prize is drawn on
// the wedge that its stop angle brings under the pointer.
float WedgeAngle(float stopAngle) {
    // Rounds to the nearest wedge, so a stop angle need not be exactly on a centre. 60 gives -60;
    // 200 gives -195, since 185 / 45 rounds to 4, and the wheel then rests 5 degrees off that
    // wedge's centre.
    return -15 - 45 * std::round((stopAngle - 15) / 45);
}

void AddWheel(SpinWheel& spin, Object& panel) {
    Object& stand = kit::Group(panel, "stand", {0, 22}).Scaled(1.04f);
    kit::Rays(stand, {0, 0}, 900);
    // What is attached to this object turns with it. The frame, lights, hub and pointer are
    // children of the stand instead, so they stay still and are drawn over the disc.
    spin.Wheel = kit::Picture(stand, "wheel/disc").object();
    for (std::size_t segment = 0; segment < SpinWheel::kSegments; ++segment) {
        Object& wedge = kit::Group(*spin.Wheel, "wedge");
        // The group lies at the disc's centre, so turning it swings the picture and amount out to
        // their wedge, at 150 and 95 from the centre.
        wedge.rotation = WedgeAngle(SpinWheel::spinAray[segment]);
        kit::Icon(wedge, "fx/dot", {0, 150}, 88).color = kit::kCream;
        kit::Icon(wedge, kPrizePictures[segment], {0, 150}, 76);
        spin.txtSpin[segment] = kit::Label(wedge, "", {0, 95}, {62, 32}, kit::kLabel.Sized(26));
    }
    kit::Picture(stand, "wheel/frame");
    Object& lights = kit::Picture(stand, "wheel/lights").object();
    // Subtracting from 22.5 swaps the lights between two angles: from 0 they go to 22.5, then back
    // to 0, with a change every 0.4 s.
    engine::tween::Sequence(lights)
        .ThenWait(0.4f)
        .ThenCall([&lights] { lights.rotation = 22.5f - lights.rotation; })
        .Repeat()
        .Unscaled();
    kit::Picture(stand, "wheel/hub");
    kit::Picture(stand, "wheel/pointer", {0, 222});
}

void AddSpinButton(SpinWheel& spin, Object& panel) {
    spin.btnSpin = kit::TextButton(panel, "wheel/spin", "", {0, -282}, kit::Tone::Green, {320, 88}).button;
    spin.btnSpin->onClick.Connect(spin, &SpinWheel::DoSpin);
    Object& button = spin.btnSpin->object();
    // The button has two faces in the same place, a text for a free spin and a group with the
    // price, so one must be off while the other is on.
    spin.txtFree = kit::Label(button, "wheel.free", {0, 5}, {280, 56}, kit::kLabel.Sized(36)).object();
    spin.objSpinCoins = kit::Group(button, "price", {0, 5});
    kit::Label(*spin.objSpinCoins, "wheel.spin", {-74, 0}, {126, 56}, kit::kLabel.Sized(34));
    kit::Icon(*spin.objSpinCoins, "icons/coin", {22, 0}, 48);
    spin.txtCoins = kit::Label(*spin.objSpinCoins, "", {94, 0}, {90, 50}, kit::kAmount.Sized(32));
}

void AddPrizePanel(SpinWheel& spin, Object& root) {
    Object& panel = kit::Dusk(root, "prize").Hidden();
    kit::Rays(panel, {0, 70}, 900);
    kit::Confetti(panel);
    kit::Label(panel, "wheel.won", {0, 270}, {900, 64}, kit::kTitle.Sized(50));
    spin.PopupRewardIAP = panel;
    spin.groupReward = kit::Group(panel, "reward").Hidden();
    kit::Icon(*spin.groupReward, "ui/glow", {0, 20}, 360);
    for (std::size_t segment = 0; segment < SpinWheel::kSegments; ++segment) {
        // Each prize is hidden separately inside the hidden group, so showing one takes both
        // groupReward and its own entry. The amount is a child of the picture and appears with it.
        spin.LstObjReward[segment] =
            kit::Icon(*spin.groupReward, kPrizePictures[segment], {0, 20}, 170).object().Hidden();
        spin.lstTxtReward[segment] =
            kit::Label(*spin.LstObjReward[segment], "", {0, -130}, {320, 70}, kit::kAmount.Sized(60));
    }
    engine::Button& claim = kit::TextButton(panel, "wheel/claim", "reward.claim", {0, -190}).button;
    claim.onClick.Connect(spin, &SpinWheel::Clam);
    spin.btnOK = claim.object();
}

void AddNote(SpinWheel& spin, Object& panel) {
    kit::RoundButton(panel, "wheel/info", "icons/info", {-310, 270}).onClick.Connect(spin, &SpinWheel::ExplainFreeSpin);
    Object& note = kit::Box(panel, "ui/panel", {0, 0}, {580, 400}).object().Hidden();
    // The blocker reaches far beyond the 580 by 400 note, so taps beside it do not get to the
    // wheel's buttons. It is added before the OK button, which therefore stays in front and can be
    // pressed.
    kit::Blocker(note).Sized({4000, 4000});
    kit::Rays(note, {0, 100}, 170);
    kit::Icon(note, "icons/wheel", {0, 100}, 104);
    kit::Figure(note, "lark", "sing", {220, 192}, 1.2f);
    spin.txtContent = kit::Label(note, "", {0, -6}, {480, 104}, kit::kBody);
    kit::TextButton(note, "wheel/note/ok", "reward.ok", {0, -108}).button.onClick.Connect(spin, &SpinWheel::ClosePopup);
    spin.ObjTomorow = note;
}

}  // namespace

void BuildSpinWheel(MapScene& map) {
    const kit::PopupParts parts = kit::BarePopup(map.popups, "wheel", {700, 600});
    auto& spin = parts.root.Add<SpinWheel>();
    spin.turningSound = parts.root.Add<engine::AudioSource>(AudioManage::kSoundGroup);
    spin.turningSound->clip = sounds::kWheelTurn;

    // The popup rests at nine tenths of its size.
    parts.panel.SetParent(kit::Group(parts.root, "frame").Scaled(1.1f));
    // At rest, 0.9 times the frame's 1.1 gives 0.99, so the panel appears at almost the size it is
    // laid out in.
    AddWheel(spin, parts.panel);
    kit::Figure(parts.panel, "chef", "wave", {-400, -330}, 1.6f);
    AddSpinButton(spin, parts.panel);
    engine::Button& close = kit::RoundButton(parts.panel, "wheel/close", "icons/close", {310, 270}, kit::Tone::Red);
    close.onClick.Connect(spin, &SpinWheel::Close);
    spin.btnClose = close.object();
    AddNote(spin, parts.panel);
    // The prize panel hangs on the root, not the frame, so the frame's enlargement does not apply
    // to it.
    AddPrizePanel(spin, parts.root);

    map.hub._spinWheel = parts.root;
    kit::SideButton(map.right, "map/wheel", "icons/wheel", "wheel.spin", side_place::kWheel)
        .onClick.Connect(map.hub, &UIMapHandle::ShowSpinWheel);
}

}  // namespace dunelark
