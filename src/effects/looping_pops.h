#pragma once

#include <string>

#include "engine/fwd.h"

namespace dunelark {

// An icon that pops again and again.
class PlayPoin : public engine::Component {
public:
    float timeDelay = 0;  // before the first pop
    float timeDie = 1;    // the rest after each

    void playNow();

protected:
    void Start() override;
};

// Three dots that appear one after another, for "please wait".
class PlayPoin2 : public engine::Component {
public:
    Ref<Object> poin1, poin2, poin3;

    void playPoin1();
    void playPoin2();
    void playPoin3();
    void DeActiveAll();

protected:
    void OnEnable() override { HideDots(); }
    void Start() override;

private:
    void ShowDot(Object& dot);
    void HideDots();
    void Next(std::string_view name, void (PlayPoin2::*step)());
};

// Puffs the particles on its object each time it is shown.
class PlaySmoke : public engine::Component {
protected:
    void OnEnable() override;
};

// Replays the rig on its object every few seconds or, for a logo, lets it idle after its entrance.
class PlayAnimSpine : public engine::Component {
public:
    bool isLogo = false, isLoop = false;

    void LoopAnim();
    void PlayAnimLogo();
    void PlayAnimLogoLoop();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override { CancelInvoke("PlayAnimLogo"); }
};

// A figure that says its piece once, and then idles.
class UICharacterHandle : public engine::Component {
public:
    void onCompleteEvent(const std::string& clip);

protected:
    void Start() override;
};

// The entrances of a pack card in the shop.
class StartAnimator : public engine::Component {
public:
    Ref<engine::Animator> m_Animator;

    void OnPlayAnim();
    void OnPlayAnimMore();
};

}  // namespace dunelark
