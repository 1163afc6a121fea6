#pragma once

#include "app/SceneObject.h"

/// The tutorials that a TeachHand has texts for.
namespace TeachType {
inline constexpr int HandOnly = 0;
inline constexpr int Campaign = 1;
inline constexpr int Defence = 2;
inline constexpr int Attack = 3;
inline constexpr int Sweep = 4;
} // namespace TeachType

/// The tutorial's hand, which points at the node's position, with the text of one step in a box beside it.
class TeachHand : public SceneObject {
public:
    static TeachHand* create(int type, int step) { return engine::make<TeachHand>(type, step); }
    bool init(int type, int step);

private:
    void onEnter() override;
    void addTextBox(const std::string& key, engine::Vec2 position);

    engine::Strong<engine::Node> m_hand;
};

/// Adds a hand that points at `position`, for a hint of a single step.
inline TeachHand* addTeachHand(engine::Node* parent, engine::Vec2 position, int z, int type = TeachType::HandOnly)
{
    TeachHand* hand = TeachHand::create(type, 0);
    hand->setPosition(position);
    parent->addChild(hand, z);
    return hand;
}
