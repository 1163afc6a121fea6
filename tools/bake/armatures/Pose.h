// Where a bone is, and the key frames that the sources' terse channels come to.
#pragma once

#include "bake/core/Json.h"
#include "bake/pictures/Drawing.h"

namespace bake {

/// In the parent's space: y up, rotation clockwise in degrees.
struct Pose {
    double x = 0;
    double y = 0;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
    double opacity = 1;
    /// Which of the bone's pictures shows, or -1.
    int frame = -1;

    Point toParent(Point point) const;
    bool operator==(const Pose&) const = default;
};

struct Key {
    /// A fraction of the animation.
    double time = 0;
    Pose pose;
};

/// What a source says of one bone in one animation.
struct Channels {
    /// Adds the channels of a "keys" object, in place of any of the same names.
    void add(const Json& keys);

    std::map<std::string, std::string> values;
    Point during{0, 1};
};

/// Linear key frames that follow `channels` from the resting pose.
std::vector<Key> sampleKeys(const Channels& channels, const Pose& rest, int frameCount);
Pose poseAt(const std::vector<Key>& keys, double time);

} // namespace bake
