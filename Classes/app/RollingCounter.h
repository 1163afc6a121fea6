#pragma once

#include <optional>

/// The figure on a gold or diamond label while it runs from the old amount to the new one, a step per frame.
///
///     if (m_goldRoll.isRolling()) {
///         showGold(m_goldRoll.step().value_or(UserInfo::getInstance()->m_gold));
///     }
class RollingCounter {
public:
    /// Rolls in elevenths of the change.
    void startGold(int current, int change);
    /// Rolls in ninths of a change above 100, in thirds of one above 20, and otherwise at once.
    void startDiamonds(int current, int change);

    bool isRolling() const { return m_rolling; }

    /// The figure to show in this frame. Nothing once it has passed its target: the roll is then over, and the label
    /// should show the true amount.
    std::optional<int> step();

private:
    void start(int current, int change, int steps);

    bool m_rolling = false;
    long long m_shown = 0;
    long long m_target = 0;
    int m_step = 0;
};
