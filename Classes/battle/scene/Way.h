// The lanes that monsters walk, as the map draws them.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <vector>

/// What happens to a monster that reaches a waypoint.
namespace WayPointType {

inline constexpr int Plain = 0;
inline constexpr int TunnelEntry = 1;
inline constexpr int TunnelExit = 2;
inline constexpr int DrawInFront = 3;
inline constexpr int DrawByDepth = 4;

} // namespace WayPointType

namespace Lane {

inline constexpr int Random = 0; // in a wave row: drawn for each monster
inline constexpr int First = 1;
inline constexpr int Middle = 2; // the bosses' lane
inline constexpr int Last = 3;
inline constexpr int Hidden = 4; // in a wave row: the middle lane, out of every defender's reach

} // namespace Lane

/// The two ways of the PvP map.
namespace PvpWay {

inline constexpr int ToCastle = 1;
inline constexpr int ToGoldMine = 2;

} // namespace PvpWay

struct WayPoint {
    int m_pointType = WayPointType::Plain;
    engine::Vec2 m_position;
};

/// One lane of a way. It has at least one point.
class Way : public engine::Object {
public:
    static Way* create() { return engine::make<Way>(); }
    /// The key under which DataModel keeps a lane.
    static constexpr int key(int wayId, int lane) { return wayId * 10 + lane; }

    void ClearAndRelease() { m_points.clear(); }
    int lastIndex() const { return static_cast<int>(m_points.size()) - 1; }

    std::vector<WayPoint> m_points;
    int m_wayId = 0;
};
