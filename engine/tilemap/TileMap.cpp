/*
 * Turns a TMX document into placed tiles and named groups of objects, and draws the tiles.
 * MapData::load() parses the XML and passes it to readMap(), which needs the map's size and the
 * tile sets before it can read the layers, and then collects the objects. The file counts y
 * downwards, so places are turned to y up while reading, by means of the map's height. Readers
 * throw MalformedContent at the first fault and load() catches it, so a map comes out whole or not
 * at all.
 */
#include "engine/tilemap/TileMap.h"

#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/io/ContentFile.h"
#include "engine/scene/Canvas.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace engine {
namespace {

struct TileSet {
    unsigned firstId;
    // Tile ids count through all sets of a map; this is the id of the set's first tile.
    const Picture* picture;
    /// A tile's size as shares of the picture's.
    Size tile;
    // Whole tiles in a row of the picture, at least one; a narrower strip left at the right edge
    // is not counted.
    unsigned columns;
};

/// The numbers of a list that is separated by commas and blanks.
template <class Number>
std::vector<Number> readNumbers(std::string text, const std::string& place)
{
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<Number> numbers;
    for (Number number; stream >> number;) {
        numbers.push_back(number);
    }
    // Reading stops at the end of the text or at something that is no number, and only the end
    // sets eof. So "1, 2," gives two numbers, an empty text gives none, and "1,x" throws.
    if (!stream.eof()) {
        throw MalformedContent(place + ": expected numbers");
    }
    return numbers;
}

MapObject readObject(pugi::xml_node node, float mapHeight)
{
    MapObject object;
    for (const pugi::xml_attribute attribute : node.attributes()) {
        object.properties.emplace(attribute.name(), attribute.value());
    }
    // An object with a "gid" is placed by its bottom edge and the others by their top edge, so
    // only the others subtract their height. In a map 320 high, y 100 and height 20 give 200, or
    // 220 with a gid.
    const float bottom = mapHeight - object.floatValue("y") - (object.has("gid") ? 0 : object.floatValue("height"));
    // Nine significant digits bring a float back unchanged when floatValue() parses it again.
    object.properties["y"] = format("%.9g", bottom);
    for (const pugi::xml_node property : node.child("properties").children("property")) {
        // Assignment replaces an attribute of the same name. A custom "y" therefore also replaces
        // the converted one and is taken as written.
        object.properties[property.attribute("name").value()] = property.attribute("value").value();
    }
    const pugi::xml_node line = node.child("polyline") ? node.child("polyline") : node.child("polygon");
    const std::string place = format("object %s", node.attribute("id").value());
    const auto numbers = readNumbers<float>(line.attribute("points").value(), place);
    // The bound is written as at + 1 because size() - 1 would wrap around for an object without
    // points.
    for (std::size_t at = 0; at + 1 < numbers.size(); at += 2) {
        object.polylinePoints.emplace_back(numbers[at], numbers[at + 1]);
    }
    return object;
}

TileSet readTileSet(pugi::xml_node node)
{
    const pugi::xml_node image = node.child("image");
    const Size whole{image.attribute("width").as_float(), image.attribute("height").as_float()};
    const Size tile{node.attribute("tilewidth").as_float(), node.attribute("tileheight").as_float()};
    // The negated form also turns away NaN, and absent sizes read as 0 and fail too. What passes
    // has at least one column, so the divisions by columns in readTileLayer are defined.
    if (!(tile.width >= 1 && tile.height >= 1 && whole.width >= tile.width && whole.height >= tile.height)) {
        throw MalformedContent(format("tile set \"%s\": bad sizes", node.attribute("name").value()));
    }
    // The property names a sharper picture than the one that a map editor can show.
    const std::string file = std::filesystem::path(image.attribute("source").value()).filename();
    // The picture is looked up by the bare file name, without the folders of the map editor,
    // unless the property overrides it.
    const std::string name =
        node.child("properties").find_child_by_attribute("name", "picture").attribute("value").as_string(file.c_str());
    // A picture of 256 by 128 with tiles of 32 gives shares of 0.125 and 0.25, and 8 columns.
    return {node.attribute("firstgid").as_uint(1),
            pictures().find(name),
            {tile.width / whole.width, tile.height / whole.height},
            static_cast<unsigned>(whole.width / tile.width)};
}

void readTileLayer(pugi::xml_node layer, const std::vector<TileSet>& sets, Size cell, MapData& map)
{
    const std::string place = format("layer \"%s\"", layer.attribute("name").value());
    const std::size_t columns = layer.attribute("width").as_uint();
    const auto ids = readNumbers<unsigned>(layer.child("data").text().get(), place);
    if (ids.size() != columns * layer.attribute("height").as_uint()) {
        throw MalformedContent(place + ": expected one number for each cell, as CSV");
    }
    for (std::size_t at = 0; at < ids.size(); ++at) {
        // The search runs from the back for the last set that starts at or before the id, which
        // relies on the sets being listed by rising first id. With sets from 1 and 101, id 105
        // belongs to the second, as index 4.
        const auto set =
            std::find_if(sets.rbegin(), sets.rend(), [&](const auto& one) { return one.firstId <= ids[at]; });
        // Id 0 marks an empty cell. Tiles whose set has no picture are left out here, so draw()
        // can use the pointer without a check.
        if (ids[at] == 0 || set == sets.rend() || !set->picture) {
            continue;
        }
        const unsigned index = ids[at] - set->firstId;
        // The row is raised by one because a rectangle's corner is its bottom left. With 8
        // columns, index 10 is column 2 of the second row, and shares of 0.125 and 0.25 put its
        // corner at (0.25, 0.5).
        const Vec2 inSet{index % set->columns, index / set->columns + 1};
        const Vec2 inMap{at % columns, at / columns + 1};
        map.tiles.push_back({set->picture,
                             {{inSet.x * set->tile.width, 1 - inSet.y * set->tile.height}, set->tile},
                             {{inMap.x * cell.width, map.size.height - inMap.y * cell.height}, cell}});
    }
}

MapData readMap(pugi::xml_node root)
{
    const Size cell{root.attribute("tilewidth").as_float(), root.attribute("tileheight").as_float()};
    MapData map;
    map.size = {cell.width * root.attribute("width").as_float(), cell.height * root.attribute("height").as_float()};
    // A document without a map element ends up here too, since its absent attributes read as 0.
    if (!(map.size.width > 0 && map.size.height > 0)) {
        throw MalformedContent("map: it has no size");
    }
    std::vector<TileSet> sets;
    for (const pugi::xml_node set : root.children("tileset")) {
        sets.push_back(readTileSet(set));
    }
    for (const pugi::xml_node layer : root.children("layer")) {
        if (layer.attribute("visible").as_bool(true)) {
            readTileLayer(layer, sets, cell, map);
        }
    }
    for (const pugi::xml_node group : root.children("objectgroup")) {
        // The entry is made even for a group without objects, so that group is found as an empty
        // list. Groups of the same name are joined.
        auto& objects = map.groups[group.attribute("name").value()];
        for (const pugi::xml_node object : group.children("object")) {
            objects.push_back(readObject(object, map.size.height));
        }
    }
    return map;
}

} // namespace

// The fallback serves only an absent property; a value that does not start with a number gives 0.
int MapObject::intValue(std::string_view key, int fallback) const
{
    const auto found = properties.find(key);
    return found == properties.end() ? fallback : static_cast<int>(std::strtol(found->second.c_str(), nullptr, 10));
}

float MapObject::floatValue(std::string_view key, float fallback) const
{
    const auto found = properties.find(key);
    return found == properties.end() ? fallback : std::strtof(found->second.c_str(), nullptr);
}

std::optional<MapData> MapData::load(std::string_view file)
{
    pugi::xml_document document;
    if (!loadXml(file, document)) {
        return std::nullopt;
    }
    try {
        return readMap(document.child("map"));
    } catch (const MalformedContent& error) {
        reportMalformed(file, error.what());
        return std::nullopt;
    }
}

// The pointer leads into this MapData and lasts only as long as the group stays in it.
const std::vector<MapObject>* MapData::objectGroup(std::string_view name) const
{
    const auto found = groups.find(name);
    return found == groups.end() ? nullptr : &found->second;
}

// Succeeds even when the map cannot be loaded; the node then has no tiles and no size.
bool TileMap::init(std::string_view file)
{
    m_data = MapData::load(file).value_or(MapData{});
    setContentSize(m_data.size);
    return true;
}

void TileMap::draw(Canvas& canvas, const Transform& toScreen, Color tint)
{
    for (const MapData::Tile& tile : m_data.tiles) {
        canvas.draw(*tile.picture, tile.part, tile.place, toScreen, tint);
    }
}

} // namespace engine
