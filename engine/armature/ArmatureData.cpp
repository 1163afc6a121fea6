/*
 * Reads armature files into shared data and keeps it by name for findArmatureData. Within an
 * armature the bones are read before the animations, because tracks and key poses are checked
 * against the bones and their pictures. A value that breaks a rule throws out of the callback
 * given to readJson, which reports it; the armatures before it in the file stay registered.
 */
#include "engine/armature/ArmatureData.h"

#include "engine/Services.h"
#include "engine/armature/Armature.h"
#include "engine/io/ContentFile.h"

#include <algorithm>
#include <set>

namespace engine {
namespace {

std::set<std::string, std::less<>> registeredFiles;
NameMap<ArmatureData> armatures;

/// Reads seven numbers, starting at `first`.
Pose readPose(const JsonView& numbers, std::size_t first, const BoneData& bone)
{
    const auto number = [&](std::size_t offset) { return numbers.at(first + offset).number(); };
    const Pose pose{
        {number(0), number(1)}, number(2), {number(3), number(4)}, number(5), numbers.at(first + 6).integer()};
    // The signed size lets -1, no picture, pass even for a bone that has none.
    if (pose.picture >= std::ssize(bone.parts)) {
        numbers.fail("the bone has no such picture");
    }
    return pose;
}

BoneData readBone(const JsonView& json, std::size_t index)
{
    BoneData bone{.parent = json["parent"].integer(-1), .z = json["z"].integer(0)};
    // Bone 2 may name 0, 1 or -1 as its parent, so a pass in list order meets a parent before its
    // children.
    if (bone.parent >= static_cast<int>(index)) {
        json.fail("a parent must come before its bone");
    }
    const JsonView parts = json["pictures"];
    for (std::size_t at = 0; at < parts.size(); ++at) {
        const JsonView part = parts.at(at);
        const JsonView pivot = part["pivot"];
        const Picture* picture = pictures().find(part["picture"].text());
        // Puts the pivot on the bone's origin: a pivot of (10, 20) places the corner at (-10,
        // -20).
        const Vec2 corner{-pivot.at(0).number(), -pivot.at(1).number()};
        // A missing picture keeps its slot, with an empty size, so that the picture indices in the
        // poses still match.
        bone.parts.push_back({picture, {corner, picture ? picture->size : Size{}}});
    }
    // Has to follow the pictures, since readPose checks the index against them.
    if (json.has("rest")) {
        bone.rest = readPose(json["rest"], 0, bone);
    }
    return bone;
}

void readTrack(const JsonView& json, const std::vector<BoneData>& bones, AnimationData& animation)
{
    // A negative number becomes a huge index here and fails the check below.
    const auto bone = static_cast<std::size_t>(json["bone"].integer());
    if (bone >= bones.size()) {
        json.fail("there is no such bone");
    }
    auto& track = animation.tracks[bone];
    const JsonView keys = json["keys"];
    for (std::size_t at = 0; at < keys.size(); ++at) {
        const JsonView key = keys.at(at);
        // A key is eight numbers: its time, then the seven of the pose.
        track.push_back({key.at(0).number(), readPose(key, 1, bones[bone])});
    }
    // Keys with equal times keep their order in the file.
    std::ranges::stable_sort(track, {}, &AnimationData::Key::time);
}

AnimationData readAnimation(const JsonView& json, const std::vector<BoneData>& bones)
{
    // Keeps the duration above zero, even when the file says 0.
    constexpr float kShortest = 0.001f;
    AnimationData animation{.name = json["name"].text(),
                            .duration = std::max(json["duration"].number(), kShortest),
                            .loops = json["loop"].flag(false)};
    const JsonView events = json["events"];
    for (std::size_t at = 0; at < events.size(); ++at) {
        const JsonView event = events.at(at);
        // An event past the end moves to the end: one at 1.5 in an animation of 1.2 is kept at
        // 1.2.
        animation.events.push_back({std::min(event["time"].number(), animation.duration), event["name"].text()});
    }
    std::ranges::stable_sort(animation.events, {}, &AnimationData::Event::time);

    // readTrack indexes this list by bone, so it needs its full size first. A bone without a track
    // keeps an empty list.
    animation.tracks.resize(bones.size());
    const JsonView tracks = json["tracks"];
    for (std::size_t at = 0; at < tracks.size(); ++at) {
        readTrack(tracks.at(at), bones, animation);
    }
    return animation;
}

ArmatureData readArmature(const JsonView& json)
{
    const JsonView bounds = json["bounds"];
    ArmatureData data{
        .name = json["name"].text(),
        .bounds = {bounds.at(0).number(), bounds.at(1).number(), bounds.at(2).number(), bounds.at(3).number()}};
    const JsonView bones = json["bones"];
    for (std::size_t at = 0; at < bones.size(); ++at) {
        data.bones.push_back(readBone(bones.at(at), at));
        if (!data.bones.back().parts.empty()) {
            data.drawOrder.push_back(at);
        }
    }
    // Among equal z the later bone is drawn later: z values of 0, 2, 0 give the order 0, 2, 1.
    std::ranges::stable_sort(data.drawOrder, {}, [&](std::size_t bone) { return data.bones[bone].z; });

    const JsonView animations = json["animations"];
    for (std::size_t at = 0; at < animations.size(); ++at) {
        data.animations.push_back(readAnimation(animations.at(at), data.bones));
    }
    return data;
}

} // namespace

const AnimationData* ArmatureData::findAnimation(std::string_view animation) const
{
    const auto found = std::ranges::find(animations, animation, &AnimationData::name);
    return found == animations.end() ? nullptr : &*found;
}

void registerArmatures(std::string_view file)
{
    if (registeredFiles.contains(file)) {
        return;
    }
    // Noted before the read, so a file that fails is not read or reported again.
    registeredFiles.emplace(file);
    readJson(file, [](const JsonView& root) {
        const JsonView list = root["armatures"];
        for (std::size_t at = 0; at < list.size(); ++at) {
            ArmatureData data = readArmature(list.at(at));
            // The first armature of a name wins. Map entries do not move and none is erased, so
            // pointers handed out by findArmatureData stay valid while more files are registered.
            armatures.try_emplace(std::string(data.name), std::move(data));
        }
    });
}

const ArmatureData* findArmatureData(std::string_view name)
{
    const auto found = armatures.find(name);
    return found == armatures.end() ? nullptr : &found->second;
}

} // namespace engine
