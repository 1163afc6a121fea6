// A map's source file, completed with all that follows from its courses: lanes, entrances, tunnel hills, the polygon
// of the road and the rally points. docs/content.md describes the source.
#pragma once

#include "bake/core/Xml.h"
#include "bake/maps/Field.h"

namespace bake {

/// From the middle of a road to its edge.
inline constexpr double kRoadHalfWidth = 44;

class MapSource {
public:
    explicit MapSource(const Path& file);

    const std::string& name() const { return m_name; }
    /// A custom property of the map; empty when absent.
    std::string property(const char* name) const;
    /// The middle lane of each way.
    const std::vector<Line>& roads() const { return m_roads; }
    std::vector<pugi::xml_node> objects(const char* group) const;

    /// Makes one picture the map's tile layer. An editor shows `editorFile`, which has one pixel to the point; the game
    /// shows `picture`, or nothing when it is empty.
    void setGround(const std::string& picture, const std::string& editorFile);
    std::string text() const { return xmlText(m_document); }

private:
    void layCourse(pugi::xml_node course, int wayId);
    void addRoadPolygon();
    void addRallyPoints();
    pugi::xml_node addObject(const std::string& group, Spot spot);
    pugi::xml_node addLine(const std::string& group, const Line& line);
    unsigned takeId(const char* counter);

    std::string m_name;
    pugi::xml_document m_document;
    pugi::xml_node m_map;
    std::vector<Line> m_roads;
};

Spot spotOf(pugi::xml_node object);
Line lineOf(pugi::xml_node object);

} // namespace bake
