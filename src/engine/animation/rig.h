#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/signal.h"
#include "engine/ui/graphic.h"

namespace engine {

struct RigData;
struct RigClip;
class Sprite;

// A cut-out figure from assets/rigs, standing at its object's pivot and moving on game time.
class Rig : public Graphic {
public:
    enum class Repeat { AsAuthored, Once, Loop };

    // Rig("chef", "idle") is rigs/chef.json, playing "idle" from when it wakes.
    explicit Rig(std::string_view path, std::string firstClip = {});

    float timeScale = 1;
    bool unscaled = false;
    std::string startingClip;
    Repeat startingRepeat = Repeat::AsAuthored;
    // With the clip's name, at its end and at the end of each round of a loop.
    Signal<const std::string&> onComplete;

    // From the clip's beginning, blending out of the pose it had. A missing clip is counted and changes nothing.
    void Play(std::string_view clip, Repeat repeat = Repeat::AsAuthored);
    void Stop();          // back to the rest pose
    void Reinitialize();  // back to the starting clip
    bool HasClip(std::string_view clip) const;
    const std::string& CurrentClip() const { return clipName_; }
    bool IsPlaying() const { return playing_; }

    // Which of a slot's pictures shows; -1 hides it.
    void SetDisplayIndex(std::string_view slot, int index);
    int DisplayIndex(std::string_view slot) const;
    // Where a bone is now, in the object's own space.
    Vec2 BonePosition(std::string_view bone) const;

    void Paint(Painter& painter, int raise) override;
    void ReadAhead(Painter& painter, int raise) override;
    const std::vector<int>& Raises() const override;
    Rect LocalBounds() const override;

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<Transform> PoseBones() const;
    int ShownDisplay(std::size_t slot) const;
    // Each slot of this raise with a picture to show: its index, its picture and where that lies.
    void ForEachShown(int raise, const std::function<void(std::size_t, const Sprite&, const Transform&)>& use) const;

    std::shared_ptr<const RigData> data_;
    std::vector<int> displays_;
    std::string clipName_;
    const RigClip* clip_ = nullptr;
    const RigClip* previousClip_ = nullptr;
    float time_ = 0, previousTime_ = 0, blendLeft_ = 0;
    bool looping_ = false, playing_ = false;
};

// Starts a canned animation when a trigger is fired. The scene says what each trigger does.
class Animator : public Component {
public:
    void Define(std::string trigger, std::function<void()> play) { triggers_[std::move(trigger)] = std::move(play); }
    void SetTrigger(std::string_view trigger);

private:
    std::map<std::string, std::function<void()>, std::less<>> triggers_;
};

}  // namespace engine
