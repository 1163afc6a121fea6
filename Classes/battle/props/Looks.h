#pragma once

// Small visual steps that the objects on the battle map share.

#include "engine/armature/Armature.h"

inline constexpr engine::Vec2 kAnchorFoot{0.5f, 0};
inline constexpr engine::Vec2 kAnchorCenter{0.5f, 0.5f};
inline constexpr engine::Vec2 kAnchorTail{0, 0.5f};
/// The tint of what is ruined, and the dark end of the highlight's pulse.
inline constexpr engine::Color kGreyTint{100, 100, 100};

struct ArmatureLook {
    std::string_view name;
    std::string_view animation; // empty: none yet
    engine::Vec2 anchor = kAnchorFoot;
    engine::Vec2 place;
    int z = 0;
    int tag = engine::kNoTag;
};

engine::Armature* addArmature(engine::Node& parent, const ArmatureLook& look);
/// Shows and replays the child with the look's tag, or adds it if there is none.
engine::Armature* showArmature(engine::Node& parent, const ArmatureLook& look);
/// Does nothing when there is no such child.
void hideChild(const engine::Node& parent, int tag);

/// Sends the armature's events to the onFrameEvent of `owner`, which must outlive it.
template <class Owner>
void reportEventsTo(engine::Armature* armature, Owner* owner)
{
    armature->setEventHandler([owner](const std::string& event) { owner->onFrameEvent(event); });
}

/// Starts or ends the slow pulse of what the player has selected. Null is ignored.
void setHighlight(engine::Node* node, bool on);
/// Pops the node and greys it over `seconds`.
void showRuin(engine::Node& node, float seconds);
/// A pop-up's rise, at the end of which it fades for `fadeSeconds`.
engine::Action floatAway(float fadeSeconds);
/// A box of the map, multiplied by the map's scale as the scene's touches are.
engine::Rect toTouchBox(const engine::Rect& box);
