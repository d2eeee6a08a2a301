/*
 * Turns a rig's JSON file into the bones, slots and clips that figures play from. Load keeps one
 * result per path; on first use the file is laid over the one it extends, then bones, slots and
 * clips are read in that order, because slots look up bones by name and clips hold one entry per
 * bone and slot. RigTrack::At later samples the keys.
 */
#include "engine/animation/rig_data.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/resources/resources.h"
#include "engine/tween/ease.h"

namespace engine {

namespace {

using nlohmann::json;

const json& Member(const json& object, const std::string& name) {
    // Static, because a reference to it is returned. A missing member thus reads as empty, and
    // lookups can be chained without checks.
    static const json kNothing = json::object();
    const auto found = object.find(name);
    return found == object.end() ? kNothing : *found;
}

// An entry with a known name replaces only the keys it gives: rotation 20 laid over x 4, rotation
// 10 leaves x 4, rotation 20. A list inside it, such as displays, is replaced whole. New names go
// to the end, so the base's order stands.
void OverrideByName(json& list, const json& changes) {
    for (const json& change : changes) {
        const auto same = std::find_if(list.begin(), list.end(),
                                       [&](const json& each) { return each.at("name") == change.at("name"); });
        if (same == list.end()) {
            list.push_back(change);
        } else {
            same->update(change);
        }
    }
}

// The file, laid over the rig that it extends.
json ReadWithBase(std::string_view path) {
    const std::optional<std::string> file = Resources::FindFile(fmt::format("rigs/{}.json", path));
    if (!file) return json::object();
    json own = json::parse(std::ifstream(*file));
    if (!own.contains("extends")) return own;
    json rig = ReadWithBase(own["extends"].get<std::string>());
    OverrideByName(rig["bones"], Member(own, "bones"));
    OverrideByName(rig["slots"], Member(own, "slots"));
    // A merge patch goes down into each clip, and a null in it removes what the base had.
    rig["clips"].merge_patch(Member(own, "clips"));
    if (own.contains("skin")) rig["skin"] = own["skin"];
    return rig;
}

RigPose ReadPose(const json& entry) {
    return {{entry.value("x", 0.0f), entry.value("y", 0.0f)},
            entry.value("rotation", 0.0f),
            {entry.value("scale_x", 1.0f), entry.value("scale_y", 1.0f)}};
}

std::size_t BoneIndex(const RigData& rig, const std::string& name) {
    const auto found = std::ranges::find(rig.bones, name, &RigData::Bone::name);
    if (found == rig.bones.end()) throw std::runtime_error(fmt::format("rig {} has no bone {}", rig.path, name));
    return static_cast<std::size_t>(found - rig.bones.begin());
}

RigData::Slot ReadSlot(const RigData& rig, const json& entry, const std::string& skin) {
    constexpr std::string_view kSkinMark = "{skin}";
    RigData::Slot slot{
        entry.at("name"), BoneIndex(rig, entry.at("bone")), entry.value("display", 0), entry.value("raise", 0), {}};
    for (const json& display : Member(entry, "displays")) {
        // A display that is not an object becomes an empty sprite, which keeps the indexes of
        // those after it.
        std::string sprite = display.is_object() ? display.value("sprite", "") : "";
        if (const std::size_t at = sprite.find(kSkinMark); at != std::string::npos)
            sprite.replace(at, kSkinMark.size(), skin);
        slot.displays.push_back({sprite, sprite.empty() ? Transform{} : ReadPose(display).ToTransform()});
    }
    return slot;
}

RigTrack ReadTrack(const json& tracks, const std::string& name, RigTrack::Blend usual = RigTrack::Blend::Smooth) {
    using enum RigTrack::Blend;
    RigTrack track;
    for (const json& key : Member(tracks, name)) {
        const std::string blend = key.size() > 2 ? key[2] : "";
        track.keys.push_back({key.at(0), key.at(1), blend == "linear" ? Linear : blend == "step" ? Step : usual});
    }
    return track;
}

RigClip ReadClip(const RigData& rig, const json& entry) {
    RigClip clip{entry.at("duration"), entry.value("loop", false), {}, {}};
    // Each bone gets an entry, even without keys, because the pose code finds tracks by bone
    // index.
    for (const RigData::Bone& bone : rig.bones) {
        const json& tracks = Member(Member(entry, "bones"), bone.name);
        clip.bones.push_back({ReadTrack(tracks, "x"), ReadTrack(tracks, "y"), ReadTrack(tracks, "rotation"),
                              ReadTrack(tracks, "scale_x"), ReadTrack(tracks, "scale_y")});
    }
    for (const RigData::Slot& slot : rig.slots) {
        const json& tracks = Member(Member(entry, "slots"), slot.name);
        // Display indexes step by default; blended from 0 to 2 they would pass through picture 1.
        clip.slots.push_back({ReadTrack(tracks, "display", RigTrack::Blend::Step), ReadTrack(tracks, "alpha")});
    }
    return clip;
}

RigData Read(std::string_view path) {
    const json file = ReadWithBase(path);
    RigData rig{.path = std::string(path)};
    for (const json& bone : Member(file, "bones")) {
        // Searches just the bones read so far, so a parent listed after its child throws.
        // PoseBones depends on this order.
        const int parent = bone.contains("parent") ? static_cast<int>(BoneIndex(rig, bone["parent"])) : -1;
        rig.bones.push_back({bone.at("name"), parent, ReadPose(bone)});
    }
    for (const json& slot : Member(file, "slots")) {
        rig.slots.push_back(ReadSlot(rig, slot, file.value("skin", "")));
        if (std::ranges::count(rig.raises, rig.slots.back().raise) == 0) rig.raises.push_back(rig.slots.back().raise);
    }
    const json& clips = Member(file, "clips");
    for (const auto& [name, entry] : clips.items()) {
        // A text names another clip, which may be a text itself.
        const json* clip = &entry;
        // The hop count ends a ring of names; what is left is still a text, and ReadClip throws on
        // it.
        for (std::size_t hops = clips.size(); clip->is_string() && hops > 0; --hops)
            clip = &clips.at(clip->get<std::string>());
        rig.clips[name] = ReadClip(rig, *clip);
    }
    return rig;
}

}  // namespace

float RigTrack::At(float time, float whenUnkeyed) const {
    if (keys.empty()) return whenUnkeyed;
    // Needs keys sorted by time. As next is later than the time asked for and last is not, the
    // divisor below is above zero. Linear keys of 0 at 0 s and 10 at 2 s give 2.5 at 0.5 s.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end() || next->blend == Blend::Step) return last.value;
    const float share = (time - last.time) / (next->time - last.time);
    return Lerp(last.value, next->value, next->blend == Blend::Smooth ? Evaluate(Ease::InOutSine, share) : share);
}

std::shared_ptr<const RigData> RigData::Load(std::string_view path) {
    static std::map<std::string, std::shared_ptr<RigData>> loaded;
    std::shared_ptr<RigData>& rig = loaded[std::string(path)];
    if (!rig) {
        rig = std::make_shared<RigData>(RigData{.path = std::string(path)});
        // Assigned only after a complete read, so a failure leaves the empty rig, which stays in
        // the map and is not read again.
        Faults::Guard([&] { *rig = Read(path); });
    }
    return rig;
}

}  // namespace engine
