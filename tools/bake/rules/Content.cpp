/*
 * Loads the JSON tables and the map texts into memory and answers lookups on them. readContent()
 * builds one Table per file and one GameMap per text, and the rest works on those. An unknown
 * table or column throws, while a missing cell, property, group or map gives an empty answer. Map
 * positions are turned from y down to y up while reading, so later code sees just the one
 * direction.
 */
#include "bake/rules/Content.h"

#include "bake/core/Xml.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <sstream>

namespace bake {

namespace {

Cell cellOf(const rapidjson::Value& value)
{
    if (value.IsNumber()) {
        return {value.GetDouble(), {}};
    }
    if (value.IsString()) {
        return {0, value.GetString()};
    }
    // Null, true, false and nested values become an empty cell, the same as one that is absent.
    return {};
}

Line pointsOf(const char* text, Spot origin)
{
    Line line;
    std::istringstream points(text);
    double x = 0;
    double y = 0;
    char comma = 0;
    // Points are relative to the object and still have y down, hence the minus: with the origin at
    // y 220, the point 10,30 lands at y 190. Reading ends at the first pair that does not parse.
    while (points >> x >> comma >> y) {
        line.push_back(origin + Spot{x, -y});
    }
    return line;
}

} // namespace

Table::Table(std::string name, const std::string& text) : m_name(std::move(name))
{
    rapidjson::Document document;
    document.Parse<rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag>(text.c_str());
    if (document.HasParseError()) {
        throw Error("line " + std::to_string(lineAt(text, document.GetErrorOffset())) + ": " +
                    rapidjson::GetParseError_En(document.GetParseError()));
    }
    // The tests run in this order because the first element may be looked at only in an array that
    // is not empty.
    if (!document.IsArray() || document.Empty() || !document[0].IsArray()) {
        throw Error("must hold a header and rows");
    }
    for (const auto& column : document[0].GetArray()) {
        m_columns.push_back(cellOf(column).text);
    }
    for (rapidjson::SizeType index = 1; index < document.Size(); ++index) {
        // The row is added before its kind is checked, so an entry that is no array still counts
        // as an empty row and the numbering keeps in step with the file.
        std::vector<Cell>& row = m_rows.emplace_back();
        if (document[index].IsArray()) {
            for (const auto& value : document[index].GetArray()) {
                row.push_back(cellOf(value));
            }
        }
    }
}

std::size_t Table::columnOf(const std::string& column) const
{
    const auto found = std::ranges::find(m_columns, column);
    if (found == m_columns.end()) {
        throw Error(m_name + " has no column '" + column + "'");
    }
    return static_cast<std::size_t>(found - m_columns.begin());
}

const Cell& Table::cell(std::size_t row, const std::string& column) const
{
    static const Cell kAbsent;
    // The column is looked up first, so a wrong name throws even where the row is too short to
    // have the cell.
    const std::size_t index = columnOf(column);
    return index < m_rows.at(row).size() ? m_rows[row][index] : kAbsent;
}

void Table::set(std::size_t row, const std::string& column, Cell value)
{
    const std::size_t index = columnOf(column);
    // Grows the row but does not shrink it: setting column 4 in a row of 2 cells makes 5, with
    // columns 2 and 3 empty.
    m_rows.at(row).resize(std::max(m_rows[row].size(), index + 1));
    m_rows[row][index] = std::move(value);
}

std::vector<std::size_t> Table::rowsWith(const std::string& column, double value) const
{
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < size(); ++row) {
        // The comparison is exact. Texts and absent cells have the number 0, so a search for 0
        // finds their rows too.
        if (number(row, column) == value) {
            rows.push_back(row);
        }
    }
    return rows;
}

std::optional<std::size_t> Table::find(std::initializer_list<std::pair<const char*, double>> values) const
{
    for (std::size_t row = 0; row < size(); ++row) {
        // With no values given, the first row matches.
        if (std::ranges::all_of(values, [&](const auto& value) { return number(row, value.first) == value.second; })) {
            return row;
        }
    }
    return std::nullopt;
}

double MapObject::number(const std::string& property) const
{
    const auto found = properties.find(property);
    // A text that does not start with a number also gives 0, so has() is needed to tell a missing
    // property from a zero.
    return found == properties.end() ? 0 : std::atof(found->second.c_str());
}

GameMap::GameMap(std::string mapName, const std::string& text) : name(std::move(mapName))
{
    const pugi::xml_document document = parseXml(text);
    const pugi::xml_node map = document.child("map");
    // The map's height in pixels, needed to turn y over: 20 rows of 16 make 320, and an object at
    // y 100 in the file ends up at 220.
    const double height = map.attribute("height").as_double() * map.attribute("tileheight").as_double();
    for (const pugi::xml_node group : map.children("objectgroup")) {
        // Groups of the same name are joined into one list.
        std::vector<MapObject>& objects = groups[group.attribute("name").value()];
        for (const pugi::xml_node element : group.children("object")) {
            MapObject& object = objects.emplace_back();
            object.name = element.attribute("name").value();
            object.at = {element.attribute("x").as_double(), height - element.attribute("y").as_double()};
            for (const pugi::xml_node property : element.child("properties").children("property")) {
                object.properties[property.attribute("name").value()] = property.attribute("value").value();
            }
            if (const pugi::xml_node line = element.child("polyline")) {
                // Relies on object.at being set already, as the points are placed from it.
                object.points = pointsOf(line.attribute("points").value(), object.at);
            }
        }
    }
}

const std::vector<MapObject>& GameMap::group(const std::string& group) const
{
    static const std::vector<MapObject> kNone;
    const auto found = groups.find(group);
    return found == groups.end() ? kNone : found->second;
}

std::vector<std::vector<MapObject>> GameMap::ways() const
{
    std::vector<std::vector<MapObject>> ways;
    // The next number follows from the lanes found so far, so with way1, way2 and way4 the result
    // has two lanes.
    while (groups.contains("way" + std::to_string(ways.size() + 1))) {
        ways.push_back(group("way" + std::to_string(ways.size() + 1)));
    }
    return ways;
}

const Table& Content::table(const std::string& name) const
{
    const auto found = tables.find(name);
    if (found == tables.end()) {
        throw Error("no table " + name);
    }
    return found->second;
}

const GameMap* Content::map(int level) const
{
    // Level 3 is looked up as map_0_3.tmx. Unlike table(), this returns null when there is none,
    // so the caller has to check.
    const auto found = maps.find("map_0_" + std::to_string(level) + ".tmx");
    return found == maps.end() ? nullptr : &found->second;
}

Content readContent(const Path& tablesFolder, const std::map<std::string, std::string>& mapTexts)
{
    Content content;
    for (const Path& file : listFiles(tablesFolder, ".json")) {
        const std::string name = file.filename().string();
        // Tables are keyed by file name without the folder, and emplace() keeps the first if a
        // name comes twice.
        content.tables.emplace(name, within(name, [&] { return Table(name, readFile(file)); }));
    }
    for (const auto& [name, text] : mapTexts) {
        // Captured by name: not every compiler lets a lambda capture a structured binding.
        content.maps.emplace(name, within(name, [&name = name, &text = text] { return GameMap(name, text); }));
    }
    return content;
}

} // namespace bake
