/*
 * Turns the text channels of a bone into linear key frames and reads poses back from such keys.
 * Channels gathers raw text by name, and sampleKeys hands it to a Sampler, which parses each
 * channel into a Curve, collects the times at which straight lines need a key and works out the
 * pose at each. Curves run over one cycle, so the Sampler maps between cycle time and animation
 * time in both directions. poseAt then interpolates between neighbouring keys.
 */
#include "bake/armatures/Pose.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace bake {

namespace {

/// Keys are linear, so a jump is two keys this far apart.
constexpr double kJump = 0.002;
// Times closer than this count as the same moment.
constexpr double kRounding = 1e-6;
// An eased span is approximated by this many straight pieces.
constexpr int kStepsPerEase = 5;

/// One channel, such as "~ 0:0 .2:1 1:0".
class Curve {
public:
    // A word is a value or "time:value". Without times, "0 1 2 3" as frames falls at 0, .25, .5
    // and .75, while "0 10 0" as a stepless channel falls at 0, .5 and 1. Equal times are allowed
    // and make a jump.
    Curve(std::string_view text, bool stepped) : m_stepped(stepped)
    {
        if (text.find_first_of("~<>") == 0) {
            m_ease = text.front();
            text.remove_prefix(1);
        }
        const auto words = split(text);
        // Evenly spaced frames each get the same time; other values span the whole of it.
        const double spans = std::max(1.0, static_cast<double>(words.size()) - (stepped ? 0 : 1));
        for (const std::string& word : words) {
            const auto colon = word.find(':');
            const double time = colon == std::string::npos ? static_cast<double>(m_points.size()) / spans
                                                           : toNumber(word.substr(0, colon));
            if (time < 0 || time > 1 || (!m_points.empty() && time < m_points.back()[0])) {
                throw Error("times must rise from 0 to 1");
            }
            // Without a colon, npos + 1 wraps to 0 and the whole word is the value.
            m_points.push_back({time, toNumber(word.substr(colon + 1))});
        }
        if (m_points.empty()) {
            throw Error("has no values");
        }
    }

    double at(double time) const
    {
        // Where two points share a time, this passes both, so the value after the jump holds at
        // that moment. It also keeps the divisor below above zero.
        const auto next = std::ranges::find_if(m_points, [&](Point point) { return point[0] > time + kRounding; });
        if (next == m_points.begin()) {
            return (*next)[1];
        }
        const Point from = *std::prev(next);
        if (next == m_points.end() || m_stepped) {
            return from[1];
        }
        return std::lerp(from[1], (*next)[1], eased((time - from[0]) / ((*next)[0] - from[0])));
    }

    /// The times that straight lines must pass through to follow it.
    std::vector<double> corners() const
    {
        std::vector<double> times{m_points[0][0]};
        for (std::size_t index = 1; index < m_points.size(); ++index) {
            const Point from = m_points[index - 1];
            const Point to = m_points[index];
            // "~ 0:0 .2:1" gives corners at 0, .04, .08, .12, .16 and .2. A span with equal ends
            // is flat and needs no extra ones.
            const int steps = m_ease != 0 && from[1] != to[1] ? kStepsPerEase : 1;
            for (int step = 1; step <= steps; ++step) {
                times.push_back(std::lerp(from[0], to[0], static_cast<double>(step) / steps));
            }
            // The value before the jump needs a key of its own, or the line would slope from the
            // previous point. The result may be out of order or hold duplicates, which the set in
            // times() sorts out.
            if (from[0] == to[0]) {
                times.push_back(to[0] - kJump);
            }
        }
        return times;
    }

private:
    double eased(double share) const
    {
        switch (m_ease) {
        case '~': return share * share * (3 - 2 * share);
        case '<': return share * share;
        case '>': return share * (2 - share);
        default: return share;
        }
    }

    std::vector<Point> m_points;
    char m_ease = 0;
    bool m_stepped;
};

class Sampler {
public:
    explicit Sampler(const Channels& channels) : m_from(channels.during[0]), m_to(channels.during[1])
    {
        for (const auto& entry : channels.values) {
            const std::string& name = entry.first;
            within(name, [&] {
                if (name == "cycles" || name == "phase") {
                    (name == "cycles" ? m_cycles : m_phase) = toNumber(entry.second);
                } else {
                    // Frames hold until the next point, as there is nothing between two pictures.
                    m_curves.emplace(name, Curve(entry.second, name == "frame"));
                }
            });
        }
        if (m_cycles <= 0 || m_to <= m_from) {
            throw Error("'cycles' and the span of 'during' must be above 0");
        }
        // Wraps the phase into 0 to 1, so -.25 becomes .75.
        m_phase -= std::floor(m_phase);
    }

    std::set<double> times() const
    {
        std::set<double> times{0};
        const auto add = [&](double time) {
            if (time >= 0 && time <= 1 + kRounding) {
                // Rounding to a grid merges times that differ by floating-point noise.
                times.insert(std::round(time / kRounding) * kRounding);
            }
        };
        // A span from .2 to .6 needs keys at .198, .2, .6 and .602, so that the bone appears and
        // vanishes at once instead of fading.
        for (const double edge : {m_from - kJump, m_from, m_to, m_to + kJump}) {
            add(edge);
        }
        // timeOf is the inverse of placeInCycle. With 2 cycles and a phase of .5, cycle 1 starts
        // at (1 - .5) / 2 = .25, and a third, partial cycle is needed to reach the end.
        for (int cycle = 0; cycle < m_cycles + m_phase; ++cycle) {
            const auto timeOf = [&](double corner) {
                return std::lerp(m_from, m_to, (cycle + corner - m_phase) / m_cycles);
            };
            add(timeOf(0) - kJump);
            add(timeOf(0));
            for (const auto& [name, curve] : m_curves) {
                for (const double corner : curve.corners()) {
                    add(timeOf(corner));
                }
            }
        }
        return times;
    }

    // Position and rotation add to the rest pose, scale and opacity multiply it, and "frame"
    // replaces its picture. A bone without pictures stays at frame -1.
    Pose pose(double time, Pose rest, int frameCount) const
    {
        const double place = placeInCycle(time);
        const auto value = [&](const char* name, double fallback) {
            const auto curve = m_curves.find(name);
            return curve == m_curves.end() ? fallback : curve->second.at(place);
        };
        rest.x += value("x", 0);
        rest.y += value("y", 0);
        rest.rotation += value("rotation", 0);
        rest.scaleX *= value("scale", 1) * value("scaleX", 1);
        rest.scaleY *= value("scale", 1) * value("scaleY", 1);
        rest.opacity = std::clamp(rest.opacity * value("opacity", 1), 0.0, 1.0);
        rest.frame = std::clamp(static_cast<int>(value("frame", rest.frame)), -1, frameCount - 1);
        if (time < m_from - kRounding || time > m_to + kRounding) {
            rest.opacity = 0;
            rest.frame = -1;
        }
        return rest;
    }

private:
    double placeInCycle(double time) const
    {
        constexpr double kSlack = 1e-4;
        const double share = std::clamp((time - m_from) / (m_to - m_from), 0.0, 1.0);
        // With 2 cycles and no phase, time .5 gives 1 turn and place 0 of the second cycle, while
        // time 1 gives 2 turns and place 1 of that same cycle. The clamp absorbs the slack.
        const double turns = share * m_cycles + m_phase;
        // The very end belongs to the cycle that ends there, any other seam to the one that begins.
        return std::clamp(turns - std::floor(turns + (share > 1 - kSlack ? -2 * kSlack : kSlack)), 0.0, 1.0);
    }

    std::map<std::string, Curve> m_curves;
    double m_from;
    double m_to;
    double m_cycles = 1;
    double m_phase = 0;
};

} // namespace

Point Pose::toParent(Point point) const
{
    // Negated because the formula below turns anticlockwise: at 90 degrees, {1, 0} goes to {0, -1}
    // before the offset is added.
    const double angle = -rotation * std::numbers::pi / 180;
    const Point scaled{point[0] * scaleX, point[1] * scaleY};
    return {x + scaled[0] * std::cos(angle) - scaled[1] * std::sin(angle),
            y + scaled[0] * std::sin(angle) + scaled[1] * std::cos(angle)};
}

// Keeps the text unparsed, so a channel that a later layer replaces is never checked for its
// values.
void Channels::add(const Json& keys)
{
    allowKeys(keys, {"x", "y", "rotation", "scale", "scaleX", "scaleY", "opacity", "frame", "cycles", "phase"});
    for (const auto& [name, value] : entriesOf(keys)) {
        values[name] = textOf(*value);
    }
}

std::vector<Key> sampleKeys(const Channels& channels, const Pose& rest, int frameCount)
{
    const Sampler sampler(channels);
    std::vector<Key> keys;
    for (const double time : sampler.times()) {
        const Pose pose = sampler.pose(time, rest, frameCount);
        // Drops the middle of three equal poses but keeps both ends of a run. Without the last
        // one, the change that follows would start too early.
        if (keys.size() >= 2 && keys.back().pose == pose && keys[keys.size() - 2].pose == pose) {
            keys.pop_back();
        }
        keys.push_back({time, pose});
    }
    return keys;
}

// Needs at least one key and a time not before the first; sampleKeys ensures a key at 0. The frame
// is held from the earlier key, and past the last key its pose stays.
Pose poseAt(const std::vector<Key>& keys, double time)
{
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.end()) {
        return keys.back().pose;
    }
    const Key& from = *std::prev(next);
    Pose pose = from.pose;
    for (const auto field : {&Pose::x, &Pose::y, &Pose::rotation, &Pose::scaleX, &Pose::scaleY, &Pose::opacity}) {
        pose.*field = std::lerp(from.pose.*field, next->pose.*field, (time - from.time) / (next->time - from.time));
    }
    return pose;
}

} // namespace bake
