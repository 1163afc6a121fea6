// The tables and finished maps as the rules see them: rows by column name, and map objects with y up, as the game
// reads them.
#pragma once

#include "bake/core/Files.h"
#include "bake/maps/Field.h"

#include <map>
#include <optional>

namespace bake {

/// One cell: a number, or a text whose number is 0.
struct Cell {
    double number = 0;
    std::string text;
};

class Table {
public:
    Table() = default;
    Table(std::string name, const std::string& text);

    const std::string& name() const { return m_name; }
    /// The rows after the header; a message counts them from 1.
    std::size_t size() const { return m_rows.size(); }
    std::size_t width() const { return m_columns.size(); }
    std::size_t cellsIn(std::size_t row) const { return m_rows.at(row).size(); }
    double number(std::size_t row, const std::string& column) const { return cell(row, column).number; }
    const std::string& text(std::size_t row, const std::string& column) const { return cell(row, column).text; }
    void set(std::size_t row, const std::string& column, Cell value);
    /// The rows whose `column` holds `value`.
    std::vector<std::size_t> rowsWith(const std::string& column, double value) const;
    /// The first row whose columns hold these values.
    std::optional<std::size_t> find(std::initializer_list<std::pair<const char*, double>> values) const;
    void eraseRow(std::size_t row) { m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(row)); }

private:
    const Cell& cell(std::size_t row, const std::string& column) const;
    std::size_t columnOf(const std::string& column) const;

    std::string m_name;
    std::vector<std::string> m_columns;
    std::vector<std::vector<Cell>> m_rows;
};

struct MapObject {
    /// The object's own name, which for a landmark of the scenery is its drawing.
    std::string name;
    Spot at;
    std::map<std::string, std::string> properties;
    /// A polyline's points, placed on the map.
    Line points;

    bool has(const std::string& property) const { return properties.contains(property); }
    /// 0 when absent.
    double number(const std::string& property) const;
};

struct GameMap {
    GameMap() = default;
    GameMap(std::string name, const std::string& text);

    std::string name;
    /// The objects of each group, in the file's order.
    std::map<std::string, std::vector<MapObject>> groups;

    const std::vector<MapObject>& group(const std::string& group) const;
    /// The lanes of way1, way2 ... up to the first that is absent.
    std::vector<std::vector<MapObject>> ways() const;
};

struct Content {
    std::map<std::string, Table> tables;
    std::map<std::string, GameMap> maps;

    /// Throws for a table that is absent.
    const Table& table(const std::string& name) const;
    const GameMap* map(int level) const;
};

/// Reads every table below `tablesFolder` and each map text, by file name.
Content readContent(const Path& tablesFolder, const std::map<std::string, std::string>& mapTexts);

} // namespace bake
