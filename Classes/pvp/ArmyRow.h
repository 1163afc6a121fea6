#pragma once

#include "engine/Engine.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

/// A row of army slots that is filled from a list. A picked unit flies from its list entry to the next free slot as a
/// button of its own; sent back, it fades away and those behind it move up.
class ArmyRow {
public:
    struct Setup {
        /// Takes the slot buttons. Its space must be the screen's, and it must not outlive the row.
        engine::Node* layer = nullptr;
        engine::Widget* list = nullptr;
        std::vector<engine::Vec2> slotPositions;
        std::function<engine::Widget*(int unit)> listEntry;
        std::function<engine::Button*(int unit)> makeButton;
        /// Called with true when a unit has arrived in its slot, with false when it has gone; may be left out.
        std::function<void(bool arrived)> onSettled;
    };

    explicit ArmyRow(Setup setup);

    /// Picks a unit if there is room for it, or sends it back if it is in a slot. A unit on its way is left alone.
    void addButton(int unit);
    /// Puts a unit straight into the next slot.
    void initAddButton(int unit);
    /// Sends a unit back, unless it is on its way.
    void buttonDisappear(int unit);

    /// In slot order.
    const std::vector<int>& units() const { return m_units; }
    /// The unit in a slot counted from 0; 0 when it is empty.
    int unitAt(std::size_t slot) const { return slot < m_units.size() ? m_units[slot] : 0; }

    /// How many of the slots may be filled; all of them at first.
    std::size_t m_capacity;

private:
    enum class State { Flying, Placed, Leaving };

    struct Token {
        engine::Strong<engine::Button> button;
        State state;
    };

    engine::Button* occupyNextSlot(int unit, State state);
    void buttonMoveLeft(std::size_t slot);
    engine::Vec2 calculateInitialPos(int unit) const;
    engine::Action wayBack(int unit, const engine::Button& button) const;
    void settle(bool arrived) const;

    Setup m_setup;
    std::vector<int> m_units;
    /// Every unit that has a slot button, also while it leaves.
    std::map<int, Token> m_tokens;
};
