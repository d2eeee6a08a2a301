/*
 * Runs small animations by timed calls and tween completions. A popping icon restarts itself when
 * its tween ends, while the three dots pass control round a ring of steps, the last of which hides
 * them and calls the first again. The rigs are played by clip name, on a timer or when another
 * clip completes.
 */
#include "effects/looping_pops.h"

#include "effects/scale_chain.h"
#include "engine/animation/rig.h"
#include "engine/particles/particle_system.h"

namespace dunelark {

using engine::Rig;

namespace {

engine::Tween Pop(Object& object) {
    return ScaleChain(object, {{Vec2{1.2f}, 0.2f}, {Vec2{1}, 0.2f}});
}

}  // namespace

void PlayPoin::Start() {
    Invoke("playNow", timeDelay, [this] { playNow(); });
}

void PlayPoin::playNow() {
    SetActive(true);
    // A round lasts 0.4 s of scaling plus timeDie, so 1.4 s with the default.
    Pop(object()).ThenWait(timeDie).OnComplete(this, [this] { playNow(); });
}

void PlayPoin2::Start() {
    // An empty poin1 leaves the ring off; once it runs, it needs all three dots.
    if (poin1) playPoin1();
}

void PlayPoin2::playPoin1() {
    ShowDot(*poin1);
    Next("playPoin2", &PlayPoin2::playPoin2);
}

void PlayPoin2::playPoin2() {
    ShowDot(*poin2);
    Next("playPoin3", &PlayPoin2::playPoin3);
}

void PlayPoin2::playPoin3() {
    ShowDot(*poin3);
    Next("DeActiveAll", &PlayPoin2::DeActiveAll);
}

void PlayPoin2::DeActiveAll() {
    HideDots();
    Next("playPoin1", &PlayPoin2::playPoin1);
}

void PlayPoin2::ShowDot(Object& dot) {
    dot.SetActive(true);
    // The pop takes 0.4 s but the next step comes after 0.3 s, so a dot is still settling as the
    // next appears.
    Pop(dot);
}

void PlayPoin2::HideDots() {
    for (const Ref<Object>& dot : {poin1, poin2, poin3}) {
        if (dot) dot->SetActive(false);
    }
}

void PlayPoin2::Next(std::string_view name, void (PlayPoin2::*step)()) {
    Invoke(name, 0.3f, [this, step] { (this->*step)(); });
}

void PlaySmoke::OnEnable() {
    Get<engine::ParticleSystem>()->Play();
}

void PlayAnimSpine::Awake() {
    // isLogo wins over isLoop: a logo gets no replay timer, only the idle set up in Start.
    if (isLoop && !isLogo) InvokeRepeating("LoopAnim", 0, 5, [this] { LoopAnim(); });
}

void PlayAnimSpine::Start() {
    // OnDisable cancels this call by its name, so the two strings must stay the same.
    if (isLogo) Invoke("PlayAnimLogo", 1.367f, [this] { PlayAnimLogo(); });
}

void PlayAnimSpine::LoopAnim() {
    Get<Rig>()->Play("animation");
}

void PlayAnimSpine::PlayAnimLogo() {
    Get<Rig>()->Play("idle", Rig::Repeat::Loop);
}

void PlayAnimSpine::PlayAnimLogoLoop() {
    Get<Rig>()->Play("6", Rig::Repeat::Loop);
}

void UICharacterHandle::Start() {
    Get<Rig>()->startingRepeat = Rig::Repeat::Once;
    Get<Rig>()->onComplete.Connect(*this, &UICharacterHandle::onCompleteEvent);
}

void UICharacterHandle::onCompleteEvent(const std::string& clip) {
    // Only the end of "say" leads to the idle; other clips end without effect.
    if (clip != "say") return;
    const Ref<Rig> character = Get<Rig>();
    character->startingClip = "idle";
    character->startingRepeat = Rig::Repeat::Loop;
    // Comes after the new starting clip and repeat, which are meant for this restart.
    character->Reinitialize();
}

void StartAnimator::OnPlayAnim() {
    m_Animator->SetTrigger("isStart");
}

void StartAnimator::OnPlayAnimMore() {
    m_Animator->SetTrigger("isMore");
}

}  // namespace dunelark
