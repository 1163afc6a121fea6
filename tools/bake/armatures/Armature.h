// Armatures as the game loads them, and the step that builds them from rigs, skins and keyed sprites.
#pragma once

#include "bake/Bake.h"
#include "bake/armatures/Pose.h"

namespace bake {

struct Bone {
    std::string name;
    /// An earlier bone, or -1.
    int parent = -1;
    int z = 0;
    std::vector<std::string> pictures;
    Pose rest;
};

struct Animation {
    std::string name;
    double duration = 1;
    bool loop = false;
    /// By time, as a fraction of the duration.
    std::multimap<double, std::string> events;
    /// By bone.
    std::map<int, std::vector<Key>> tracks;
};

struct Armature {
    /// Every bone's pose at a moment of an animation.
    std::vector<Pose> poses(const Animation& animation, double time) const;
    /// A point of a bone's space in the armature's.
    Point place(const std::vector<Pose>& poses, int bone, Point point) const;
    /// The box of the pictures that show in any of the given sets of poses, y up.
    Box extent(const Bake& bake, const std::vector<std::vector<Pose>>& moments) const;

    std::string name;
    std::string source;
    std::vector<std::string> files;
    Box bounds;
    std::vector<Bone> bones;
    std::vector<Animation> animations;
};

/// Rigs by name.
using Rigs = std::map<std::string, const Json*>;

Armature buildArmature(const Bake& bake, const Rigs& rigs, const std::string& name, const Json& source);
std::vector<Armature> readArmatures(Bake& bake);
void writeArmatures(Bake& bake, Output& output);

} // namespace bake
