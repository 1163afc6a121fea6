#include "engine/scene/Action.h"

#include "engine/scene/Node.h"

namespace engine::act {
namespace {

/// Frame times that should add up to a duration fall short of it by a rounding error.
constexpr double kTimeTolerance = 1e-5;

/// Takes a starting value from the node, then applies it with a share that grows from 0 to 1.
template <class Begin, class Apply>
class Tween final : public ActionStep {
public:
    Tween(float seconds, Begin begin, Apply apply) : m_begin(begin), m_apply(std::move(apply)), m_seconds(seconds) {}

    void start(Node& node) override
    {
        m_from = m_begin(node);
        m_elapsed = 0;
    }

    std::optional<float> advance(Node& node, float dt, const bool&) override
    {
        m_elapsed += dt;
        if (m_elapsed + kTimeTolerance < m_seconds) {
            m_apply(node, m_from, static_cast<float>(m_elapsed / m_seconds));
            return std::nullopt;
        }
        m_apply(node, m_from, 1.0f);
        return std::clamp(static_cast<float>(m_elapsed - m_seconds), 0.0f, dt);
    }

private:
    Begin m_begin;
    Apply m_apply;
    std::invoke_result_t<Begin, Node&> m_from{};
    float m_seconds;
    double m_elapsed = 0;
};

template <class Begin, class Apply>
Action tween(float seconds, Begin begin, Apply apply)
{
    return std::make_unique<Tween<Begin, Apply>>(seconds, begin, std::move(apply));
}

class Sequence final : public ActionStep {
public:
    explicit Sequence(std::vector<Action> steps) : m_steps(std::move(steps)) {}

    void start(Node&) override
    {
        m_current = 0;
        m_currentStarted = false;
    }

    std::optional<float> advance(Node& node, float dt, const bool& stopped) override
    {
        for (; m_current < m_steps.size(); ++m_current, m_currentStarted = false) {
            if (stopped || !node.isRunning()) {
                return std::nullopt;
            }
            if (!std::exchange(m_currentStarted, true)) {
                m_steps[m_current]->start(node);
            }
            const auto left = m_steps[m_current]->advance(node, dt, stopped);
            if (!left) {
                return std::nullopt;
            }
            dt = *left;
        }
        return dt;
    }

private:
    std::vector<Action> m_steps;
    std::size_t m_current = 0;
    bool m_currentStarted = false;
};

class Spawn final : public ActionStep {
public:
    explicit Spawn(std::vector<Action> steps) : m_steps(std::move(steps)) {}

    void start(Node& node) override
    {
        m_unfinished.clear();
        for (const Action& step : m_steps) {
            step->start(node);
            m_unfinished.push_back(step.get());
        }
    }

    std::optional<float> advance(Node& node, float dt, const bool& stopped) override
    {
        float leastLeft = dt;
        std::erase_if(m_unfinished, [&](ActionStep* step) {
            const auto left = stopped ? std::nullopt : step->advance(node, dt, stopped);
            leastLeft = std::min(leastLeft, left.value_or(0));
            return left.has_value();
        });
        return m_unfinished.empty() ? std::optional(leastLeft) : std::nullopt;
    }

private:
    std::vector<Action> m_steps;
    std::vector<ActionStep*> m_unfinished;
};

class Repeat final : public ActionStep {
public:
    /// Without `times` it never ends.
    Repeat(Action step, std::optional<int> times) : m_step(std::move(step)), m_times(times) {}

    void start(Node& node) override
    {
        m_done = 0;
        m_step->start(node);
    }

    std::optional<float> advance(Node& node, float dt, const bool& stopped) override
    {
        while (!m_times || m_done < *m_times) {
            const auto left = m_step->advance(node, dt, stopped);
            if (!left || stopped) {
                return std::nullopt;
            }
            m_step->start(node);
            if (m_times) {
                ++m_done;
            } else if (*left >= dt) {
                // A step that takes no time runs once a frame.
                return std::nullopt;
            }
            dt = *left;
        }
        return dt;
    }

private:
    Action m_step;
    std::optional<int> m_times;
    int m_done = 0;
};

constexpr auto kPosition = [](Node& node) { return node.position(); };
constexpr auto kNothing = [](Node&) { return 0; };

/// Exact at both ends.
Vec2 between(Vec2 from, Vec2 to, float share)
{
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

int between(int from, int to, float share)
{
    return static_cast<int>(std::lround(std::lerp(static_cast<float>(from), static_cast<float>(to), share)));
}

Vec2 onCurve(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float share)
{
    const float rest = 1 - share;
    return start * (rest * rest * rest) + control1 * (3 * rest * rest * share) + control2 * (3 * rest * share * share) +
           end * (share * share * share);
}

template <class Begin>
Action fade(float seconds, Begin begin, int opacity)
{
    return tween(seconds, begin,
                 [opacity](Node& node, int from, float share) { node.setOpacity(between(from, opacity, share)); });
}

} // namespace

Action moveTo(float seconds, Vec2 position)
{
    return tween(seconds, kPosition,
                 [position](Node& node, Vec2 from, float share) { node.setPosition(between(from, position, share)); });
}

Action moveBy(float seconds, Vec2 offset)
{
    return tween(seconds, kPosition,
                 [offset](Node& node, Vec2 from, float share) { node.setPosition(from + offset * share); });
}

Action scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY)
{
    const auto begin = [](Node& node) { return Vec2{node.scaleX(), node.scaleY()}; };
    return tween(seconds, begin, [to = Vec2{scaleX, scaleY}](Node& node, Vec2 from, float share) {
        const Vec2 scale = between(from, to, share);
        node.setScale(scale.x, scale.y);
    });
}

Action fadeTo(float seconds, int opacity)
{
    const auto begin = [](Node& node) { return node.opacity(); };
    return fade(seconds, begin, opacity);
}

Action fadeIn(float seconds)
{
    return fade(seconds, kNothing, 255);
}

Action fadeOut(float seconds)
{
    const auto begin = [](Node&) { return 255; };
    return fade(seconds, begin, 0);
}

Action tintTo(float seconds, Color color)
{
    const auto begin = [](Node& node) { return node.color(); };
    return tween(seconds, begin, [color](Node& node, Color from, float share) {
        const auto channel = [share](int one, int two) { return static_cast<std::uint8_t>(between(one, two, share)); };
        node.setColor({channel(from.r, color.r), channel(from.g, color.g), channel(from.b, color.b)});
    });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end)
{
    return tween(seconds, kPosition, [=](Node& node, Vec2 from, float share) {
        node.setPosition(onCurve(from, control1, control2, end, share));
    });
}

Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end)
{
    return tween(seconds, kPosition, [=](Node& node, Vec2 from, float share) {
        node.setPosition(from + onCurve({}, control1, control2, end, share));
    });
}

Action delay(float seconds)
{
    return tween(seconds, kNothing, [](Node&, int, float) {});
}

Action call(std::function<void()> callback)
{
    return tween(0, kNothing, [callback = std::move(callback)](Node&, int, float) { callback(); });
}

Action repeat(Action action, int times)
{
    return std::make_unique<Repeat>(std::move(action), times);
}

Action forever(Action action)
{
    return std::make_unique<Repeat>(std::move(action), std::nullopt);
}

Action sequenceOf(std::vector<Action> actions)
{
    return std::make_unique<Sequence>(std::move(actions));
}

Action spawnOf(std::vector<Action> actions)
{
    return std::make_unique<Spawn>(std::move(actions));
}

} // namespace engine::act
