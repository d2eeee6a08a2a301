/*
 * Plays keyed clips on a figure of bones and slots and paints the pictures that result. Play picks
 * a clip, Update moves its time on, and painting, bounds and bone lookups work the pose out afresh
 * from the clip and its time, so no stored pose can go stale. The rig data is shared between
 * figures and stays constant; what one figure changes lives in its Rig. The clip pointers point
 * into that data, which data_ keeps alive.
 */
#include "engine/animation/rig.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/rig_data.h"
#include "engine/time/time.h"
#include "engine/ui/painter.h"

namespace engine {

namespace {

constexpr float kBlendSeconds = 0.12f;

// Tracks are offsets from the rest pose: position and rotation add to it, scale multiplies it.
// Hence the values for unkeyed tracks, 0 and 1, which leave the rest pose as it is.
RigPose PoseOf(const RigData& rig, std::size_t bone, const RigClip* clip, float time) {
    RigPose pose = rig.bones[bone].rest;
    if (!clip) return pose;
    const RigClip::BoneTracks& tracks = clip->bones[bone];
    pose.position += Vec2{tracks.x.At(time, 0), tracks.y.At(time, 0)};
    pose.rotation += tracks.rotation.At(time, 0);
    pose.scale *= Vec2{tracks.scaleX.At(time, 1), tracks.scaleY.At(time, 1)};
    return pose;
}

// A bone turns the shorter way round.
RigPose Mix(const RigPose& a, const RigPose& b, float t) {
    // The remainder lies between -180 and 180: from 350 to 10 degrees, the difference of -340
    // becomes a turn of 20.
    const float turn = std::remainder(b.rotation - a.rotation, 360.0f);
    return {Lerp(a.position, b.position, t), a.rotation + turn * t, Lerp(a.scale, b.scale, t)};
}

template <class Part>
std::optional<std::size_t> IndexOf(const RigData& rig, const std::vector<Part>& parts, std::string_view name) {
    const auto found = std::ranges::find(parts, name, &Part::name);
    if (found != parts.end()) return found - parts.begin();
    Faults::ReportMissing(fmt::format("{} of rig {}", name, rig.path));
    return std::nullopt;
}

// An index outside the list, -1 among them, means no picture.
const RigData::Display* DisplayOf(const RigData::Slot& slot, int index) {
    return index >= 0 && index < std::ssize(slot.displays) ? &slot.displays[static_cast<std::size_t>(index)] : nullptr;
}

Rect RectOf(const Sprite& sprite) {
    return {sprite.Size() / -2.0f, sprite.Size() / 2.0f};
}

}  // namespace

Rig::Rig(std::string_view path, std::string firstClip)
    : startingClip(std::move(firstClip)), data_(RigData::Load(path)) {
    for (const RigData::Slot& slot : data_->slots) displays_.push_back(slot.display);
}

void Rig::Awake() {
    // A clip that was played before waking is kept.
    if (!clip_) Reinitialize();
}

void Rig::Play(std::string_view clip, Repeat repeat) {
    const auto found = data_->clips.find(clip);
    if (found == data_->clips.end()) return Faults::ReportMissing(fmt::format("clip {} of rig {}", clip, data_->path));
    // The old clip is held at the moment it was left, as a still pose to blend out of. After Stop
    // there is no old clip, so the new one starts without a blend.
    previousClip_ = std::exchange(clip_, &found->second);
    previousTime_ = std::exchange(time_, 0);
    blendLeft_ = previousClip_ ? kBlendSeconds : 0;
    clipName_ = found->first;
    looping_ = repeat == Repeat::AsAuthored ? clip_->loops : repeat == Repeat::Loop;
    playing_ = true;
}

void Rig::Stop() {
    clip_ = nullptr;
    clipName_.clear();
    blendLeft_ = 0;
    playing_ = false;
}

void Rig::Reinitialize() {
    Stop();
    if (!startingClip.empty()) Play(startingClip, startingRepeat);
}

bool Rig::HasClip(std::string_view clip) const {
    return data_->clips.contains(clip);
}

void Rig::SetDisplayIndex(std::string_view slot, int index) {
    if (const auto found = IndexOf(*data_, data_->slots, slot)) displays_[*found] = index;
}

int Rig::DisplayIndex(std::string_view slot) const {
    const auto found = IndexOf(*data_, data_->slots, slot);
    return found ? ShownDisplay(*found) : -1;
}

Vec2 Rig::BonePosition(std::string_view bone) const {
    const auto found = IndexOf(*data_, data_->bones, bone);
    return found ? PoseBones()[*found].origin : Vec2{0};
}

void Rig::Update() {
    const float seconds = (unscaled ? Time::UnscaledDelta() : Time::Delta()) * timeScale;
    // Counted down before the check for playing, so that a blend still finishes when a short clip
    // has ended.
    blendLeft_ = std::max(blendLeft_ - seconds, 0.0f);
    if (!playing_) return;
    time_ += seconds;
    if (time_ < clip_->duration) return;
    // State is settled before the signal, so that a handler may call Play without having its new
    // clip's time overwritten. A loop keeps the overshoot: at 1.02 of a 1 second clip it goes on
    // from 0.02.
    playing_ = looping_;
    time_ = looping_ ? time_ - clip_->duration : clip_->duration;
    // A copy, since a handler that plays another clip changes clipName_.
    onComplete(std::string(clipName_));
}

std::vector<Transform> Rig::PoseBones() const {
    std::vector<Transform> bones;
    bones.reserve(data_->bones.size());
    for (const RigData::Bone& bone : data_->bones) {
        RigPose pose = PoseOf(*data_, bones.size(), clip_, time_);
        // bones.size() is the index of the bone being posed. The old pose's share falls from 1 to
        // 0: with 0.03 of the 0.12 seconds left it is a quarter.
        if (blendLeft_ > 0)
            pose = Mix(pose, PoseOf(*data_, bones.size(), previousClip_, previousTime_), blendLeft_ / kBlendSeconds);
        // A parent stands earlier in the list, so its transform is already there.
        bones.push_back(bone.parent < 0 ? pose.ToTransform()
                                        : bones[static_cast<std::size_t>(bone.parent)] * pose.ToTransform());
    }
    return bones;
}

int Rig::ShownDisplay(std::size_t slot) const {
    // A display track in the clip overrides the index set by SetDisplayIndex, which counts again
    // once a clip without that track plays.
    return clip_ ? static_cast<int>(clip_->slots[slot].display.At(time_, static_cast<float>(displays_[slot])))
                 : displays_[slot];
}

void Rig::ForEachShown(int raise, const std::function<void(std::size_t, const Sprite&, const Transform&)>& use) const {
    const std::vector<Transform> bones = PoseBones();
    for (std::size_t i = 0; i < data_->slots.size(); ++i) {
        const RigData::Slot& slot = data_->slots[i];
        const RigData::Display* display = DisplayOf(slot, ShownDisplay(i));
        if (slot.raise == raise && display) use(i, display->sprite, bones[slot.bone] * display->placement);
    }
}

void Rig::Paint(Painter& painter, int raise) {
    ForEachShown(raise, [&](std::size_t slot, const Sprite& sprite, const Transform& placement) {
        if (!painter.Sees(placement.Bounds(RectOf(sprite))) || !sprite.Texture()) return;
        const float alpha = clip_ ? clip_->slots[slot].alpha.At(time_, 1) : 1;
        painter.Quad(sprite.Texture(), RectOf(sprite), placement, Color{}.WithAlpha(alpha));
    });
}

void Rig::ReadAhead(Painter& painter, int raise) {
    ForEachShown(raise, [&](std::size_t, const Sprite& sprite, const Transform& placement) {
        if (painter.Nears(placement.Bounds(RectOf(sprite)))) painter.ReadAhead(sprite.Texture());
    });
}

const std::vector<int>& Rig::Raises() const {
    return data_->raises;
}

Rect Rig::LocalBounds() const {
    const std::vector<Transform> bones = PoseBones();
    Rect bounds;
    for (std::size_t i = 0; i < data_->slots.size(); ++i) {
        const RigData::Display* display = DisplayOf(data_->slots[i], ShownDisplay(i));
        if (!display) continue;
        const Rect part = (bones[data_->slots[i].bone] * display->placement).Bounds(RectOf(display->sprite));
        bounds = {{std::min(bounds.min.x, part.min.x), std::min(bounds.min.y, part.min.y)},
                  {std::max(bounds.max.x, part.max.x), std::max(bounds.max.y, part.max.y)}};
    }
    return bounds;
}

void Animator::SetTrigger(std::string_view trigger) {
    const auto found = triggers_.find(trigger);
    if (found == triggers_.end())
        return Faults::ReportMissing(fmt::format("trigger {} of {}", trigger, object().Path()));
    found->second();
}

}  // namespace engine
