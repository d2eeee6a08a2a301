#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/sprite.h"

namespace engine {

// One value over the time of a clip.
struct RigTrack {
    enum class Blend { Smooth, Linear, Step };
    struct Key {
        float time, value;
        Blend blend;  // from the key before
    };

    std::vector<Key> keys;

    float At(float time, float whenUnkeyed) const;
};

struct RigPose {
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};

    Transform ToTransform() const { return Transform::From(position, rotation, scale); }
};

// Its tracks stand in the order of the rig's bones and slots.
struct RigClip {
    struct BoneTracks {
        RigTrack x, y, rotation, scaleX, scaleY;
    };
    struct SlotTracks {
        RigTrack display, alpha;
    };

    float duration = 0;
    bool loops = false;
    std::vector<BoneTracks> bones;
    std::vector<SlotTracks> slots;
};

// A file of assets/rigs, read once and shared by every figure that uses it.
struct RigData {
    struct Bone {
        std::string name;
        int parent;  // earlier in the list, or -1
        RigPose rest;
    };
    struct Display {
        Sprite sprite;
        Transform placement;
    };
    struct Slot {
        std::string name;
        std::size_t bone;
        int display, raise;
        std::vector<Display> displays;
    };

    std::string path;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, RigClip, std::less<>> clips;
    std::vector<int> raises;

    // A missing or damaged rig is counted, and is empty.
    static std::shared_ptr<const RigData> Load(std::string_view path);
};

}  // namespace engine
