// TMX maps: their object groups, which can be read without drawing anything, and a node that draws the tile layers.
#pragma once

#include "engine/core/Text.h"
#include "engine/scene/Node.h"

namespace engine {

struct Picture;

struct MapObject {
    /// The object's attributes ("name", "id", "width" ...) and its custom properties, which win. "x" and "y" are
    /// reported with y up.
    NameMap<std::string> properties;
    /// A polyline's or polygon's offsets from the object's place, as the file has them: y down.
    std::vector<Vec2> polylinePoints;

    bool has(std::string_view key) const { return properties.contains(key); }
    /// `fallback` when the property is absent. A fraction is cut off.
    int intValue(std::string_view key, int fallback = 0) const;
    float floatValue(std::string_view key, float fallback = 0) const;
    Vec2 position() const { return {floatValue("x"), floatValue("y")}; }
};

struct MapData {
    struct Tile {
        const Picture* picture;
        /// Where in the picture, as shares of its size, y up.
        Rect part;
        Rect place;
    };

    /// A missing or malformed file is reported and gives none.
    static std::optional<MapData> load(std::string_view file);

    /// The objects of a group in file order; null when the map has no such group.
    const std::vector<MapObject>* objectGroup(std::string_view name) const;

    Size size;
    NameMap<std::vector<MapObject>> groups;
    /// All visible tile layers, bottom one first.
    std::vector<Tile> tiles;
};

/// Draws a map; anchored at its corner and as large as the map.
class TileMap : public Node {
public:
    /// A map that cannot be loaded stays empty.
    bool init(std::string_view file);
    const MapData& data() const { return m_data; }

protected:
    void draw(Canvas& canvas, const Transform& toScreen, Color tint) override;

private:
    MapData m_data;
};

} // namespace engine
