/*
 * Reads armatures from JSON, poses them and writes them out as JSON again. Rig files are read
 * before the armature files, so that an armature can use a rig from whichever file holds it. The
 * armatures are then grouped by output file, and each group goes through its own ArmatureWriter.
 * Poses are relative to the parent bone, with y upwards, and place() climbs the parents to get to
 * the armature's space.
 */
#include "bake/armatures/Armature.h"

#include <algorithm>

namespace bake {

namespace {

constexpr std::string_view kRigSuffix = ".rig.json";

// Good for one write(): the buffer is not cleared, so each output file gets a new writer.
class ArmatureWriter {
public:
    explicit ArmatureWriter(Bake& bake) : m_bake(bake) {}

    std::string write(const std::vector<const Armature*>& armatures)
    {
        m_writer.StartObject();
        objects("armatures", armatures, [&](const Armature* armature) {
            text("name", armature->name);
            m_writer.Key("bounds");
            numbers({armature->bounds.x, armature->bounds.y, armature->bounds.width, armature->bounds.height});
            objects("bones", armature->bones, [&](const Bone& bone) { writeBone(*armature, bone); });
            objects("animations", armature->animations, [&](const Animation& animation) { writeAnimation(animation); });
        });
        m_writer.EndObject();
        return m_buffer.GetString();
    }

private:
    void writeBone(const Armature& armature, const Bone& bone)
    {
        text("name", bone.name);
        number("parent", bone.parent);
        number("z", bone.z);
        objects("pictures", bone.pictures, [&](const std::string& picture) {
            text("picture", picture);
            m_writer.Key("pivot");
            const auto found = m_bake.drawings.find(picture);
            // The picture stays in the list with a pivot of 0, 0, as leaving it out would shift
            // the numbers by which frames refer to the pictures after it.
            if (found == m_bake.drawings.end()) {
                m_bake.report.warning(armature.source + ": no picture '" + picture + "'");
                numbers({0, 0});
                return;
            }
            // The drawing's box and pivot count y downwards, while the written pivot is measured
            // from the box's lower left corner. A box at 10, 20 of 40 by 60 with its pivot at 30,
            // 70 gives 20, 10.
            const Box box = found->second.box.value();
            numbers({found->second.pivot[0] - box.x, box.y + box.height - found->second.pivot[1]});
        });
        const Pose& rest = bone.rest;
        m_writer.Key("rest");
        numbers(
            {rest.x, rest.y, rest.rotation, rest.scaleX, rest.scaleY, rest.opacity, static_cast<double>(rest.frame)});
    }

    void writeAnimation(const Animation& animation)
    {
        text("name", animation.name);
        number("duration", animation.duration);
        m_writer.Key("loop");
        m_writer.Bool(animation.loop);
        objects("events", animation.events, [&](const auto& event) {
            // Times are shares of the duration in memory and absolute in the output: 0.25 of a
            // duration of 2 is written as 0.5.
            number("time", event.first * animation.duration);
            text("name", event.second);
        });
        objects("tracks", animation.tracks, [&](const auto& track) {
            number("bone", track.first);
            m_writer.Key("keys");
            m_writer.StartArray();
            for (const auto& [time, pose] : track.second) {
                // The values have no names, so their order is the format: the time, then the same
                // seven values as in a bone's rest pose.
                numbers({time * animation.duration, pose.x, pose.y, pose.rotation, pose.scaleX, pose.scaleY,
                         pose.opacity, static_cast<double>(pose.frame)});
            }
            m_writer.EndArray();
        });
    }

    template <class Items, class WriteMembers>
    void objects(const char* key, const Items& items, WriteMembers writeMembers)
    {
        m_writer.Key(key);
        m_writer.StartArray();
        for (const auto& item : items) {
            m_writer.StartObject();
            writeMembers(item);
            m_writer.EndObject();
        }
        m_writer.EndArray();
    }

    void text(const char* key, const std::string& value)
    {
        m_writer.Key(key);
        m_writer.String(value.c_str());
    }

    void number(const char* key, double value)
    {
        m_writer.Key(key);
        writeNumber(m_writer, value);
    }

    void numbers(std::initializer_list<double> values)
    {
        m_writer.StartArray();
        for (const double value : values) {
            writeNumber(m_writer, value);
        }
        m_writer.EndArray();
    }

    Bake& m_bake;
    rapidjson::StringBuffer m_buffer;
    JsonWriter m_writer{m_buffer};
};

JsonDocument readSource(const Path& file)
{
    const JsonDocument source = readJson(file);
    return expandJson(source, passesOf(source, {}).at(0));
}

} // namespace

std::vector<Pose> Armature::poses(const Animation& animation, double time) const
{
    std::vector<Pose> result;
    for (const Bone& bone : bones) {
        const auto track = animation.tracks.find(static_cast<int>(result.size()));
        Pose pose = track == animation.tracks.end() ? bone.rest : poseAt(track->second, time);
        // The parent's pose must already be in result, so parents have to come before their
        // children in bones. Its opacity includes its own parents', so three bones at 0.5 in a
        // chain show at 0.5, 0.25 and 0.125.
        pose.opacity *= bone.parent < 0 ? 1 : result[bone.parent].opacity;
        result.push_back(pose);
    }
    return result;
}

Point Armature::place(const std::vector<Pose>& poses, int bone, Point point) const
{
    // A negative parent marks a root and ends the climb; a negative bone gives the point back
    // unchanged.
    for (; bone >= 0; bone = bones[bone].parent) {
        point = poses[bone].toParent(point);
    }
    return point;
}

Box Armature::extent(const Bake& bake, const std::vector<std::vector<Pose>>& moments) const
{
    std::vector<double> xs;
    std::vector<double> ys;
    for (const auto& moment : moments) {
        for (int bone = 0; bone < std::ssize(bones); ++bone) {
            const auto found = moment[bone].frame < 0 ? bake.drawings.end()
                                                      : bake.drawings.find(bones[bone].pictures[moment[bone].frame]);
            if (found == bake.drawings.end()) {
                continue;
            }
            const Box box = found->second.box.value();
            for (const double x : {box.x, box.x + box.width}) {
                for (const double y : {box.y, box.y + box.height}) {
                    // All four corners count, as a turned bone can make any of them the outermost.
                    // Pictures have y downwards, so the y difference is the other way round.
                    const Point corner = place(moment, bone, {x - found->second.pivot[0], found->second.pivot[1] - y});
                    xs.push_back(corner[0]);
                    ys.push_back(corner[1]);
                }
            }
        }
    }
    if (xs.empty()) {
        return {};
    }
    const auto [left, right] = std::ranges::minmax(xs);
    const auto [bottom, top] = std::ranges::minmax(ys);
    return {left, bottom, right - left, top - bottom};
}

std::vector<Armature> readArmatures(Bake& bake)
{
    // A deque leaves its documents in place as it grows, which matters because the rigs point into
    // them. They have to live until the last armature is built.
    std::deque<JsonDocument> rigFiles;
    Rigs rigs;
    for (const Path& file : listFiles(bake.source / "armatures", kRigSuffix)) {
        bake.report.attempt(bake.nameOf(file), [&] {
            for (const auto& [name, rig] : entriesOf(rigFiles.emplace_back(readSource(file)))) {
                if (!rigs.emplace(name, rig).second) {
                    throw Error("another file also has a rig '" + name + "'");
                }
            }
        });
    }

    std::vector<Armature> armatures;
    const auto add = [&](const std::string& file, const std::string& name, const Json& source) {
        // Names are unique across files. The message starts with a verb because the attempt around
        // it already names the file and the armature.
        if (const auto other = std::ranges::find(armatures, name, &Armature::name); other != armatures.end()) {
            throw Error("is also defined in " + other->source);
        }
        armatures.emplace_back(buildArmature(bake, rigs, name, source)).source = file;
    };
    for (const Path& path : listFiles(bake.source / "armatures", ".json")) {
        const std::string file = bake.nameOf(path);
        // Rig files also end in .json and so turn up in this list, but the first loop has read
        // them.
        if (file.ends_with(kRigSuffix)) {
            continue;
        }
        bake.report.attempt(file, [&] {
            const JsonDocument document = readSource(path);
            for (const auto& entry : entriesOf(document)) {
                // Each entry has an attempt of its own, so one faulty armature does not cost the
                // others in its file.
                bake.report.attempt(file + ": " + entry.first, [&] { add(file, entry.first, *entry.second); });
            }
        });
    }
    return armatures;
}

void writeArmatures(Bake& bake, Output& output)
{
    const std::vector<Armature> armatures = readArmatures(bake);
    std::map<std::string, std::vector<const Armature*>> files;
    for (const Armature& armature : armatures) {
        for (const std::string& file : armature.files) {
            // A file may be listed with or without its ending: hero and hero.ExportJson lead to
            // the same output. An armature with several files is written to each. The pointers
            // hold because the vector no longer changes.
            files[file.ends_with(".ExportJson") ? file : file + ".ExportJson"].push_back(&armature);
        }
    }
    for (const auto& entry : files) {
        bake.report.attempt(entry.second.front()->source,
                            [&] { output.write(entry.first, ArmatureWriter(bake).write(entry.second)); });
    }
}

} // namespace bake
