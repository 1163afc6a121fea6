/*
 * Loads a map file and completes it in memory, so that a mapper need only draw a few knots for
 * each course. The constructor first lays every course as three lanes of waypoints, then gathers
 * the middle lanes as the roads, and from these derives the road polygon and the rally points
 * where the map has none. That order matters, since each step reads what the one before has added
 * to the XML tree. Everything added goes through addObject, addLine and takeId, which keep the
 * map's id counters right; setGround later puts the painted picture under it all.
 */
#include "bake/maps/MapSource.h"

#include "bake/core/Template.h"

#include <algorithm>
#include <optional>

namespace bake {
namespace {

constexpr double kLaneGap = 22;
// The longest step aimed for between waypoints: knots 100 apart get 3 steps, measured along the
// straight line.
constexpr double kWaypointGap = 46;
constexpr int kMiddleLane = 2;
constexpr int kTunnelEntry = 1;
constexpr int kTunnelExit = 2;
constexpr int kHillShelter = 1;
/// From the middle of a tunnel to the bottom left corner of the hill's picture.
constexpr Spot kHillCorner{-150, 75};

// A missing property gives an empty attribute, which reads as 0, as empty text or as false.
pugi::xml_attribute propertyOf(pugi::xml_node element, const char* name)
{
    return element.child("properties").find_child_by_attribute("name", name).attribute("value");
}

template <class Value>
void setProperty(pugi::xml_node element, const std::string& name, const Value& value)
{
    // Appends without looking for the name, while propertyOf finds the first match; so use it only
    // for a property that the element does not have yet.
    pugi::xml_node list =
        element.child("properties") ? element.child("properties") : element.prepend_child("properties");
    const pugi::xml_node property = list.append_child("property");
    setAttribute(property, "name", name);
    setAttribute(property, "value", value);
}

/// Adds the waypoints of a smooth curve from knot `from` up to, but without, the next knot.
void addCurve(Line& waypoints, const Line& knots, std::size_t from)
{
    const Spot start = knots[from];
    const Spot end = knots[from + 1];
    const double length = std::abs(end - start);
    // A knot's direction runs from the knot before it to the one after, or from or to itself at
    // the ends. Both curves that meet at a knot get the same direction, which avoids a kink. The
    // two knots used must differ, as their distance is a divisor.
    const auto handle = [&](std::size_t knot) {
        const Spot heading = knots[std::min(knot + 1, knots.size() - 1)] - knots[std::max<std::size_t>(knot, 1) - 1];
        return heading / std::abs(heading) * (length / 3);
    };
    const Spot first = start + handle(from);
    const Spot second = end - handle(from + 1);
    const int steps = static_cast<int>(std::ceil(length / kWaypointGap));
    // Stops short of share 1: the end knot is the first waypoint of the next stretch, or is added
    // by layCourse after the last one.
    for (int step = 0; step < steps; ++step) {
        const double share = static_cast<double>(step) / steps;
        const double rest = 1 - share;
        waypoints.push_back(start * (rest * rest * rest) + first * (3 * rest * rest * share) +
                            second * (3 * rest * share * share) + end * (share * share * share));
    }
}

// Moves each waypoint at right angles to the mean of the directions into and out of it.
// Multiplying by (0, distance) is a quarter turn: going right, a distance of 22 moves 22 down.
// Where the line turns straight back the directions cancel and the waypoint stays. One waypoint
// always gives one, which layCourse relies on.
Line shiftedSideways(const Line& line, double distance)
{
    Line shifted;
    const auto unit = [](Spot step) { return step == Spot() ? step : step / std::abs(step); };
    for (std::size_t at = 0; at < line.size(); ++at) {
        const Spot heading = unit(line[std::min(at + 1, line.size() - 1)] - line[at]) +
                             unit(line[at] - line[std::max<std::size_t>(at, 1) - 1]);
        shifted.push_back(line[at] + unit(heading) * Spot(0, distance));
    }
    return shifted;
}

} // namespace

Spot spotOf(pugi::xml_node object)
{
    return {object.attribute("x").as_double(), object.attribute("y").as_double()};
}

// The points are relative to the object: "0,0 30,-10" on an object at 100,50 gives 100,50 and
// 130,40. Fewer than two points is an error.
Line lineOf(pugi::xml_node object)
{
    const auto numbers = split(object.child("polyline").attribute("points").value(), " ,");
    if (numbers.size() < 4) {
        throw Error(std::string("object ") + object.attribute("id").value() + " is no polyline");
    }
    Line line;
    for (std::size_t at = 0; at + 1 < numbers.size(); at += 2) {
        line.push_back(spotOf(object) + Spot(toNumber(numbers[at]), toNumber(numbers[at + 1])));
    }
    return line;
}

MapSource::MapSource(const Path& file)
    : m_name(file.stem().string()), m_document(parseXml(readFile(file))), m_map(m_document.child("map"))
{
    int wayId = 0;
    for (const pugi::xml_node course : objects("course")) {
        layCourse(course, ++wayId);
    }
    // Looks through all groups, so ways drawn by hand count as roads just like those laid from a
    // course.
    for (const pugi::xml_node group : m_map.children("objectgroup")) {
        for (const pugi::xml_node object : group.children("object")) {
            if (propertyOf(object, "wayType").as_int() == kMiddleLane) {
                m_roads.push_back(lineOf(object));
            }
        }
    }
    // nearestOn throws without a line to search, so the steps below depend on this test.
    if (m_roads.empty()) {
        throw Error("has neither a course nor a way");
    }
    if (objects("wayPolygon").empty()) {
        addRoadPolygon();
    }
    addRallyPoints();
}

std::string MapSource::property(const char* name) const
{
    return propertyOf(m_map, name).value();
}

std::vector<pugi::xml_node> MapSource::objects(const char* group) const
{
    const auto found = m_map.find_child_by_attribute("objectgroup", "name", group).children("object");
    // Returns a list of its own, empty when there is no such group, so callers can add objects to
    // the map while they go through it.
    return {found.begin(), found.end()};
}

// Puts a tileset of one tile and a layer of one cell ahead of the first object group. The cell's 1
// is the tileset's firstgid, so no other tileset may claim that number. Call it once, since each
// call adds another pair.
void MapSource::setGround(const std::string& picture, const std::string& editorFile)
{
    const pugi::xml_node firstGroup = m_map.child("objectgroup");
    pugi::xml_node set = m_map.insert_child_before("tileset", firstGroup);
    setAttribute(set, "firstgid", 1);
    setAttribute(set, "name", "ground");
    setAttribute(set, "tilewidth", kMapWidth);
    setAttribute(set, "tileheight", kMapHeight);
    setProperty(set, "picture", picture);
    const pugi::xml_node image = set.append_child("image");
    setAttribute(image, "source", editorFile);
    setAttribute(image, "width", kMapWidth);
    setAttribute(image, "height", kMapHeight);

    pugi::xml_node layer = m_map.insert_child_before("layer", firstGroup);
    setAttribute(layer, "id", takeId("nextlayerid"));
    setAttribute(layer, "name", "ground");
    setAttribute(layer, "width", 1);
    setAttribute(layer, "height", 1);
    const pugi::xml_node data = layer.append_child("data");
    setAttribute(data, "encoding", "csv");
    data.text() = "1";
}

void MapSource::layCourse(pugi::xml_node course, int wayId)
{
    const Line knots = lineOf(course);
    const std::size_t tunnelKnot = propertyOf(course, "tunnel").as_uint();
    std::optional<std::size_t> tunnelWaypoint; // counted from 1, as the game's properties do
    Line waypoints;
    for (std::size_t knot = 0; knot + 1 < knots.size(); ++knot) {
        // The property counts knots from 1, so 3 means the stretch from the third knot to the
        // fourth; 0, which a missing property gives, never matches. A tunnel runs straight, with
        // no waypoints inside it.
        if (knot + 1 == tunnelKnot) {
            waypoints.push_back(knots[knot]);
            // The size after adding is the entry's number counted from 1, and the next waypoint is
            // the exit. With 3 waypoints on each of two curves before it, the tunnel gets
            // shelterId7 and shelterId8.
            tunnelWaypoint = waypoints.size();
        } else {
            addCurve(waypoints, knots, knot);
        }
    }
    waypoints.push_back(knots.back());

    for (int lane = 1; lane <= 3; ++lane) {
        const pugi::xml_node way =
            addLine("way" + std::to_string(wayId), shiftedSideways(waypoints, (lane - kMiddleLane) * kLaneGap));
        setProperty(way, "wayId", wayId);
        setProperty(way, "wayType", lane);
        if (tunnelWaypoint) {
            setProperty(way, "shelterId" + std::to_string(*tunnelWaypoint), kTunnelEntry);
            setProperty(way, "shelterId" + std::to_string(*tunnelWaypoint + 1), kTunnelExit);
        }
    }
    setProperty(addObject("entranceInfo", knots.front()), "wayId", wayId);
    if (tunnelWaypoint) {
        const Spot corner = (knots[tunnelKnot - 1] + knots[tunnelKnot]) / 2.0 + kHillCorner;
        const pugi::xml_node hill = addObject("shelterInfo", corner);
        setProperty(hill, "id", kHillShelter);
        setProperty(hill, "levelId", property("land"));
        setProperty(hill, "posX", corner.real());
        // posY is counted up from the map's lower edge: a corner at y = 200 gives 520.
        setProperty(hill, "posY", kMapHeight - corner.imag());
    }
}

void MapSource::addRoadPolygon()
{
    constexpr double kStep = 24;
    const auto beyondRoad = [this](Spot spot) { return std::abs(nearestOn(m_roads, spot) - spot) - kRoadHalfWidth; };
    // The game takes one polygon. Each further outline hangs on an edge that is walked there and back, which the
    // even-odd rule does not see.
    Line polygon;
    // With outlines a and b the walk is a1 a2 a3 a1, a1, b1 b2 b3 b1, a1: the edge between a1 and
    // b1 is passed once each way.
    for (const Line& outline : outlinesOf(beyondRoad, kStep)) {
        polygon.insert(polygon.end(), outline.begin(), outline.end());
        polygon.push_back(outline.front());
        polygon.push_back(Spot(polygon.front()));
    }
    addLine("wayPolygon", polygon);
}

void MapSource::addRallyPoints()
{
    for (const pugi::xml_node site : objects("towerButtonInfo")) {
        // A rally point set by hand stays. Others go to the nearest spot on a middle lane, as
        // shares of the map's size from its top left: x = 640 becomes 0.5.
        if (!propertyOf(site, "eX")) {
            const Spot rally = nearestOn(m_roads, spotOf(site));
            setProperty(site, "eX", rally.real() / kMapWidth);
            setProperty(site, "eY", rally.imag() / kMapHeight);
        }
    }
}

// Creates the group on first use. The position is rounded to whole points, so whoever needs the
// exact place must allow for that, as addLine does.
pugi::xml_node MapSource::addObject(const std::string& group, Spot spot)
{
    pugi::xml_node layer = m_map.find_child_by_attribute("objectgroup", "name", group.c_str());
    if (!layer) {
        layer = m_map.append_child("objectgroup");
        setAttribute(layer, "id", takeId("nextlayerid"));
        setAttribute(layer, "name", group);
    }
    const pugi::xml_node object = layer.append_child("object");
    setAttribute(object, "id", takeId("nextobjectid"));
    setAttribute(object, "x", std::round(spot.real()));
    setAttribute(object, "y", std::round(spot.imag()));
    return object;
}

pugi::xml_node MapSource::addLine(const std::string& group, const Line& line)
{
    pugi::xml_node object = addObject(group, line.front());
    // Measured from the rounded position, read back from the object, so that rounding does not
    // move the line: a start at 10.4 is stored as 10 with a first point at 0.4.
    setAttribute(object.append_child("polyline"), "points", pointsText(line, spotOf(object)));
    return object;
}

// Hands out the counter's number and stores the next: 40 is returned and 41 left. A map without
// the counter starts at 1.
unsigned MapSource::takeId(const char* counter)
{
    const unsigned id = m_map.attribute(counter).as_uint(1);
    setAttribute(m_map, counter, id + 1);
    return id;
}

} // namespace bake
