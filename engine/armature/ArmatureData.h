// What the instances of an armature share: bones, pictures, key frames and events.
#pragma once

#include "engine/scene/Pictures.h"

#include <vector>

namespace engine {

/// A bone's state in its parent's space.
struct Pose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    float opacity = 1;
    /// An index into the bone's pictures; -1 for none.
    int picture = -1;
};

struct BoneData {
    struct Part {
        /// Null when it is missing.
        const Picture* picture;
        /// In the bone's space.
        Rect place;
    };

    /// An earlier bone, or -1.
    int parent = -1;
    int z = 0;
    std::vector<Part> parts;
    Pose rest;
};

struct AnimationData {
    struct Key {
        float time;
        Pose pose;
    };
    struct Event {
        float time;
        std::string name;
    };

    std::string name;
    float duration = 0;
    bool loops = false;
    /// By time, none later than the duration.
    std::vector<Event> events;
    /// One list for each bone, by time; a bone without keys holds its rest pose.
    std::vector<std::vector<Key>> tracks;
};

struct ArmatureData {
    std::string name;
    Rect bounds;
    std::vector<BoneData> bones;
    /// The bones that have pictures, back to front.
    std::vector<std::size_t> drawOrder;
    std::vector<AnimationData> animations;

    const AnimationData* findAnimation(std::string_view animation) const;
};

/// Null when no registered file holds it. The data stays for the life of the process.
const ArmatureData* findArmatureData(std::string_view name);

} // namespace engine
