// Builds one armature from its source.
#include "bake/armatures/Armature.h"

#include <algorithm>
#include <numeric>

namespace bake {

namespace {

// Shared limit for rigs that extend rigs, parts that hang from parts and motions built on motions.
// Running past it is how a cycle shows itself, since none of these walks records where it has
// been.
constexpr std::size_t kMaxNesting = 30;

/// Bones by the names that tracks and parents use.
using Scope = std::map<std::string, int>;

class Builder {
public:
    // Follows "extends" from the named rig, so m_rigs runs from the most specific rig to the most
    // general.
    Builder(const Bake& bake, const Rigs& rigs, const Json& source) : m_bake(bake), m_source(source)
    {
        allowKeys(source, {"animations", "sprites", "skin", "rig", "scale", "bounds", "file"});
        for (std::string name = textAt(source, "rig"); !name.empty(); name = textAt(*m_rigs.back(), "extends")) {
            if (!rigs.contains(name) || m_rigs.size() > kMaxNesting) {
                throw Error("no rig '" + name + "', or it extends itself");
            }
            m_rigs.push_back(rigs.at(name));
        }
    }

    // The order of steps matters. Root must exist before the skin, because addPart hands out
    // m_root; the shared skin and sprites must be complete before the animations, which copy their
    // scope and channels; ranking and bounds need the finished bones. The result is moved out, so
    // a builder can build once.
    Armature build(const std::string& name)
    {
        m_armature.name = name;
        for (const Json* file : itemsAt(m_source, "file")) {
            m_armature.files.push_back(textOf(*file));
        }
        if (m_armature.files.empty()) {
            m_armature.files.push_back(name);
        }

        const Point scale = pairAt(m_source, "scale", {1, 1});
        // With a scale of {1, 1}, root is bone 0 and has no parent. Otherwise the "scale" bone
        // takes index 0 and root becomes its child at index 1.
        const int scaler =
            scale == Point{1, 1} ? -1 : addBone({"scale", -1, 0, {}, {.scaleX = scale[0], .scaleY = scale[1]}});
        m_root = addBone({"root", scaler, 0, {}, {}});
        m_shared = skinScope(textAt(m_source, "skin"));
        // This goes into m_shared, a copy, and not into the scope kept in m_skins: scopeOf takes
        // the skin's names out of an animation's scope, and root must survive that.
        m_shared["root"] = m_root;
        for (const Json* sprite : itemsAt(m_source, "sprites")) {
            addSprite(*sprite, m_shared, m_sharedChannels);
        }
        m_sharedBoneCount = std::ssize(m_armature.bones);

        for (const auto& entry : entriesAt(m_source, "animations")) {
            within(entry.first, [&] { addAnimation(entry.first, *entry.second); });
        }
        // What belongs to some animations only is switched on by their tracks.
        for (auto bone = m_sharedBoneCount; bone < std::ssize(m_armature.bones); ++bone) {
            // Has to wait until the animations are sampled. sampleKeys starts from rest.frame, and
            // -1 there would hide a bone that has no "frame" channel even in its own animation.
            m_armature.bones[bone].rest.frame = -1;
        }
        rankBones();
        m_armature.bounds = bounds();
        return std::move(m_armature);
    }

private:
    // Keeps m_drawOrder parallel to the bones. A caller needs the parent's index first, which is
    // what puts parents ahead of their children.
    int addBone(Bone bone)
    {
        m_drawOrder.push_back(m_nextInOrder++);
        m_armature.bones.push_back(std::move(bone));
        return static_cast<int>(m_armature.bones.size()) - 1;
    }

    // The first rig in the chain that has the entry wins, so a rig overrides those it extends.
    const Json* inRig(const char* section, const std::string& name) const
    {
        for (const Json* rig : m_rigs) {
            const Json* entries = member(*rig, section);
            if (const Json* found = entries ? member(*entries, name.c_str()) : nullptr) {
                return found;
            }
        }
        return nullptr;
    }

    // Makes a skin's bones at the first request and gives back the same scope later, so animations
    // can share a skin without duplicate bones. An empty name gives an empty scope. The reference
    // stays valid because std::map does not move its entries.
    const Scope& skinScope(const std::string& name)
    {
        const auto [scope, isNew] = m_skins.try_emplace(name);
        if (isNew && !name.empty()) {
            if (!m_bake.skins.contains(name)) {
                throw Error("no skin '" + name + "'");
            }
            const Skin& skin = m_bake.skins.at(name);
            for (const SkinPart& part : skin.parts) {
                // Parents come first among the bones, but the parts draw in the skin's order.
                const int bone = addPart(skin, part.name, scope->second, 0).first;
                // Take the parts hand and arm, where hand hangs from arm and root is bone 0. Arm
                // becomes bone 1 and hand bone 2, then hand gets order 3 and arm order 4, so hand
                // ranks first.
                m_drawOrder[bone] = m_nextInOrder++;
            }
        }
        return scope->second;
    }

    /// Gives the part's bone and joint. A name that the skin lacks is a bare joint, placed where its parent is.
    std::pair<int, Point> addPart(const Skin& skin, const std::string& name, Scope& scope, std::size_t depth)
    {
        if (name == "root") {
            return {m_root, {}};
        }
        if (depth > kMaxNesting) {
            throw Error("the part '" + name + "' is its own parent");
        }
        const auto found = std::ranges::find(skin.parts, name, &SkinPart::name);
        SkinPart part = found == skin.parts.end() ? SkinPart{} : *found;
        // The skin's own parent comes first, then the rig's "parents", then root.
        if (part.parent.empty()) {
            const Json* parent = inRig("parents", name);
            part.parent = parent ? textOf(*parent) : "root";
        }
        // Runs even when the part already has a bone, because the joint that is returned may
        // depend on the parent's.
        const auto [parent, origin] = addPart(skin, part.parent, scope, depth + 1);
        const Point joint = part.frames.empty() ? origin : part.joint;
        if (!scope.contains(name)) {
            // Joints are in the skin's space, but a rest pose is relative to the parent: a joint
            // at {30, 50} under a parent at {10, 45} rests at {20, 5}. A part without frames has
            // its parent's joint and rests at {0, 0}.
            const Pose rest{.x = joint[0] - origin[0],
                            .y = joint[1] - origin[1],
                            .frame = part.hidden || part.frames.empty() ? -1 : 0};
            scope[name] = addBone({name, parent, 0, part.frames, rest});
        }
        return {scope[name], joint};
    }

    // Indexing the scope directly would enter an unknown name as bone 0, so a missing name raises
    // an error here.
    static int boneNamed(const Scope& scope, const std::string& name)
    {
        if (!scope.contains(name)) {
            throw Error("no part or sprite '" + name + "'");
        }
        return scope.at(name);
    }

    void addSprite(const Json& sprite, Scope& scope, std::map<int, Channels>& channels)
    {
        allowKeys(sprite, {"picture", "name", "parent", "at", "rotation", "scale", "opacity", "z", "keys", "during"});
        Bone bone;
        bone.name = textAt(sprite, "name", "sprite" + std::to_string(m_armature.bones.size()));
        // Looked up before the sprite enters the scope, so a parent must be a part or a sprite
        // listed earlier.
        bone.parent = boneNamed(scope, textAt(sprite, "parent", "root"));
        bone.z = static_cast<int>(numberAt(sprite, "z", 0));
        for (const Json* picture : itemsAt(sprite, "picture")) {
            bone.pictures.push_back(textOf(*picture));
        }
        const Point at = pairAt(sprite, "at", {0, 0});
        const Point scale = pairAt(sprite, "scale", {1, 1});
        bone.rest = {at[0],
                     at[1],
                     numberAt(sprite, "rotation", 0),
                     scale[0],
                     scale[1],
                     numberAt(sprite, "opacity", 1),
                     bone.pictures.empty() ? -1 : 0};

        const int index = addBone(bone);
        scope[bone.name] = index;
        // Indexing creates the entry even for a sprite without "keys", and that entry is what
        // earns the bone a track in addAnimation.
        channels[index].during = pairAt(sprite, "during", {0, 1});
        if (const Json* keys = member(sprite, "keys")) {
            channels[index].add(*keys);
        }
    }

    /// The rig's motion, if the animation names one, and then the animation's own keys.
    std::vector<const Json*> layersOf(const Json& source) const
    {
        // Each motion goes in at the front, so the most basic comes first and later layers
        // override it: an animation on "walk", itself built on "step", gives step, walk,
        // animation. A source that is plain text names the motion and adds no layer of its own.
        std::vector<const Json*> layers;
        if (source.IsObject()) {
            layers.push_back(&source);
        }
        for (std::string name = source.IsObject() ? textAt(source, "motion") : textOf(source); !name.empty();
             name = textAt(*layers.front(), "motion")) {
            const Json* motion = inRig("motions", name);
            if (!motion || layers.size() > kMaxNesting) {
                throw Error("the rig has no motion '" + name + "', or it is built on itself");
            }
            layers.insert(layers.begin(), motion);
        }
        return layers;
    }

    /// The bones that an animation can name. A skin of its own takes the place of the armature's.
    Scope scopeOf(const Json& source, std::map<int, Channels>& channels)
    {
        Scope scope = m_shared;
        const std::string skin = source.IsObject() ? textAt(source, "skin") : "";
        if (skin.empty() || skin == textAt(m_source, "skin")) {
            return scope;
        }
        for (const auto& [name, bone] : skinScope(textAt(m_source, "skin"))) {
            // The armature's own skin still has its bones, so it must be hidden for this
            // animation, and its names are freed for the new skin.
            channels[bone].values["frame"] = "-1";
            scope.erase(name);
        }
        for (const auto& [name, bone] : skinScope(skin)) {
            // An empty entry is enough: the bone is then sampled from its rest pose, which still
            // shows its first picture at this stage.
            channels.try_emplace(bone);
            scope[name] = bone;
        }
        return scope;
    }

    void addAnimation(const std::string& name, const Json& source)
    {
        Animation animation;
        animation.name = name;
        // Starts from the shared sprites' channels. Each layer then replaces channels by name, so
        // an animation that gives "x" alone keeps the "rotation" of its motion.
        std::map<int, Channels> channels = m_sharedChannels;
        Scope scope = scopeOf(source, channels);
        Variables marks;
        for (const Json* layer : layersOf(source)) {
            allowKeys(*layer, {"duration", "loop", "events", "sprites", "tracks", "skin", "motion", "marks"});
            animation.duration = numberAt(*layer, "duration", animation.duration);
            if (const Json* loop = member(*layer, "loop")) {
                animation.loop = flagOf(*loop);
            }
            // Marks gather over the layers and are read before the layer's events, which can
            // therefore use marks from this layer and earlier ones, but not from later ones.
            if (const Json* own = member(*layer, "marks")) {
                addVariables(*own, marks);
            }
            // Sprites come before tracks so that the layer's tracks can name them.
            for (const Json* sprite : itemsAt(*layer, "sprites")) {
                addSprite(*sprite, scope, channels);
            }
            for (const auto& track : entriesAt(*layer, "tracks")) {
                // A motion may move parts that this armature lacks, and those tracks are skipped.
                // An unknown name in the animation's own tracks is an error.
                if (layer == &source || scope.contains(track.first)) {
                    within(track.first, [&] { channels[boneNamed(scope, track.first)].add(*track.second); });
                }
            }
            addEvents(*layer, marks, animation);
        }
        if (animation.duration <= 0) {
            throw Error("the duration must be above 0");
        }
        // Sampling waits until the layers are merged, since a later one may still replace a
        // channel. Bones without an entry get no track.
        for (const auto& entry : channels) {
            const Bone& bone = m_armature.bones[entry.first];
            animation.tracks[entry.first] = within(
                bone.name, [&] { return sampleKeys(entry.second, bone.rest, static_cast<int>(bone.pictures.size())); });
        }
        m_armature.animations.push_back(std::move(animation));
    }

    static void addEvents(const Json& layer, const Variables& marks, Animation& animation)
    {
        for (const auto& [event, times] : entriesAt(layer, "events")) {
            for (const Json* moment : itemsAt(layer["events"], event.c_str())) {
                const double time = evaluate(textOf(*moment), marks);
                if (time < 0 || time > 1) {
                    throw Error("the time of '" + event + "' must be a fraction of the duration, from 0 to 1");
                }
                animation.events.emplace(time, event);
            }
        }
    }

    void rankBones()
    {
        auto& bones = m_armature.bones;
        std::vector<std::size_t> order(bones.size());
        std::iota(order.begin(), order.end(), 0);
        // The counter behind m_drawOrder never repeats a number, so no two pairs are equal and the
        // result is fixed. Bones with z 0, -1, 0 in that draw order end with ranks 1, 0, 2.
        std::ranges::sort(order, {}, [&](std::size_t bone) { return std::pair(bones[bone].z, m_drawOrder[bone]); });
        for (int rank = 0; rank < std::ssize(order); ++rank) {
            bones[order[rank]].z = rank;
        }
    }

    // Bounds given in the source win. This must run after the bones of single animations are
    // switched off, or their pictures would count towards the resting box.
    Box bounds() const
    {
        if (const auto given = itemsAt(m_source, "bounds"); !given.empty()) {
            if (given.size() != 4) {
                throw Error("bounds: four numbers are expected");
            }
            return {numberOf(*given[0]), numberOf(*given[1]), numberOf(*given[2]), numberOf(*given[3])};
        }
        const Box resting = m_armature.extent(m_bake, {m_armature.poses({}, 0)});
        // No width means that nothing shows at rest, so the start, middle and end of the first
        // animation stand in.
        if (resting.width > 0 || m_armature.animations.empty()) {
            return resting;
        }
        const Animation& first = m_armature.animations.front();
        return m_armature.extent(
            m_bake, {m_armature.poses(first, 0), m_armature.poses(first, 0.5), m_armature.poses(first, 1)});
    }

    const Bake& m_bake;
    const Json& m_source;
    /// The rig, then those that it extends.
    std::vector<const Json*> m_rigs;
    Armature m_armature;
    int m_root = 0;
    std::map<std::string, Scope> m_skins;
    Scope m_shared;
    // Keys and spans of the armature's own sprites, copied into each animation.
    std::map<int, Channels> m_sharedChannels;
    std::ptrdiff_t m_sharedBoneCount = 0;
    // By bone index; it settles the rank among bones of equal z.
    std::vector<int> m_drawOrder;
    int m_nextInOrder = 0;
};

} // namespace

Armature buildArmature(const Bake& bake, const Rigs& rigs, const std::string& name, const Json& source)
{
    return Builder(bake, rigs, source).build(name);
}

} // namespace bake
