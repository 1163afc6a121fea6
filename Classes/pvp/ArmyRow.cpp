/*
 * Moves units between a list and a row of slots, with two records that differ on purpose. m_units
 * holds the slot order and loses a unit as soon as it starts to leave; m_tokens keeps it until its
 * button has faded out. A slot is therefore free at once, while the same unit cannot be picked
 * again until it is gone.
 */
#include "pvp/ArmyRow.h"

#include "app/MapLookup.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float FlightSeconds = 0.25f;
constexpr float FadeSeconds = 0.2f;
/// A slot button makes one move at a time.
constexpr int MoveTag = 1;

} // namespace

// m_capacity is declared before m_setup, so the size is read before the setup is moved from.
ArmyRow::ArmyRow(Setup setup) : m_capacity(setup.slotPositions.size()), m_setup(std::move(setup)) {}

void ArmyRow::addButton(int unit)
{
    if (m_tokens.contains(unit)) {
        buttonDisappear(unit);
        return;
    }
    if (m_units.size() >= m_capacity) {
        return;
    }
    Button* button = occupyNextSlot(unit, State::Flying);
    // Reads the slot's place as the destination before the next line puts the button at its list
    // entry.
    button->run(act::moveTo(FlightSeconds, button->position()), MoveTag);
    button->setPosition(calculateInitialPos(unit));
    button->after(FlightSeconds, [this, unit] {
        // The token must still exist here, and it does, because a flying unit cannot be sent back.
        m_tokens.at(unit).state = State::Placed;
        settle(true);
    });
}

void ArmyRow::initAddButton(int unit)
{
    Button* button = occupyNextSlot(unit, State::Placed);
    button->setOpacity(0);
    button->run(act::fadeIn(FadeSeconds));
    settle(true);
}

Button* ArmyRow::occupyNextSlot(int unit, State state)
{
    Button* button = m_setup.makeButton(unit);
    // The current size is the index of the next free slot, so this comes before push_back.
    button->setPosition(m_setup.slotPositions[m_units.size()]);
    m_setup.layer->addChild(button);
    m_units.push_back(unit);
    m_tokens.emplace(unit, Token{button, state});
    return button;
}

void ArmyRow::buttonDisappear(int unit)
{
    Token* token = findIn(m_tokens, unit);
    if (!token || token->state != State::Placed) {
        return;
    }
    token->state = State::Leaving;
    Button* button = token->button;
    button->stopAllActions();
    button->run(
        act::sequence(act::spawn(wayBack(unit, *button), act::fadeOut(FadeSeconds)), act::call([this, unit, button] {
                          m_tokens.erase(unit);
                          settle(false);
                          button->removeFromParent();
                      })));

    const auto freed = m_units.erase(std::ranges::find(m_units, unit));
    // Of units 2, 5, 7, removing 5 leaves 7 at index 1, and the loop starts there.
    for (auto slot = static_cast<std::size_t>(freed - m_units.begin()); slot < m_units.size(); ++slot) {
        buttonMoveLeft(slot);
    }
}

void ArmyRow::buttonMoveLeft(std::size_t slot)
{
    const Vec2 place = m_setup.slotPositions[slot];
    Button* button = m_tokens.at(m_units[slot]).button;
    // Replaces a flight or an earlier move that is still running.
    button->stopActions(MoveTag);
    button->run(act::sequence(act::moveTo(0.1f, place + Vec2{5, 0}), act::moveTo(0.05f, place)), MoveTag);
}

Vec2 ArmyRow::calculateInitialPos(int unit) const
{
    return m_setup.listEntry(unit)->toWorld({});
}

Action ArmyRow::wayBack(int unit, const Button& button) const
{
    const Vec2 entry = calculateInitialPos(unit);
    const Rect view = m_setup.list->worldTransform().apply(m_setup.list->localBounds());
    const float reach = button.contentSize().height / 2;
    // Only the height is compared, with half the button's height as tolerance.
    const bool scrolledAway = entry.y + reach < view.y || entry.y - reach > view.top();
    return scrolledAway ? act::moveBy(0.2f, {0, 50}) : act::moveTo(0.5f, entry);
}

void ArmyRow::settle(bool arrived) const
{
    if (m_setup.onSettled) {
        m_setup.onSettled(arrived);
    }
}
