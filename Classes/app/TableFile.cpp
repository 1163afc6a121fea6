/*
 * Reads a JSON table through the engine's file service and passes its data rows to a callback. The
 * shape of the whole document is checked first, then the column types of each row, and only a row
 * that passes is wrapped in a TableRow, whose accessors therefore read without checks of their
 * own.
 */
#include "app/TableFile.h"

#include "engine/Services.h"
#include "engine/core/Log.h"

#include <rapidjson/document.h>

#include <algorithm>

namespace {

bool isOfType(const rapidjson::Value& value, char type)
{
    // A real column also takes a whole number such as 5, but an integer column rejects 5.0. Any
    // letter other than 'i' and 'r' is treated as text.
    return type == 'i' ? value.IsInt() : type == 'r' ? value.IsNumber() : value.IsString();
}

bool matches(const rapidjson::Value& row, std::string_view columnTypes)
{
    // The size is tested first because std::equal reads one value per column letter. Extra values
    // are allowed: "isss" accepts a row of five.
    return row.Size() >= columnTypes.size() &&
           std::equal(columnTypes.begin(), columnTypes.end(), row.Begin(),
                      [](char type, const rapidjson::Value& value) { return isOfType(value, type); });
}

bool isArrayOfRows(const rapidjson::Document& table)
{
    // The test for an empty table must precede Begin() + 1, which would otherwise pass the end.
    return !table.HasParseError() && table.IsArray() && !table.Empty() &&
           std::all_of(table.Begin() + 1, table.End(), [](const rapidjson::Value& row) { return row.IsArray(); });
}

} // namespace

int TableRow::operator[](unsigned column) const
{
    return m_values[column].GetInt();
}

float TableRow::real(unsigned column) const
{
    return static_cast<float>(m_values[column].GetDouble());
}

std::string TableRow::text(unsigned column) const
{
    return m_values[column].GetString();
}

bool readTable(const std::string& file, std::string_view columnTypes, const TableRowHandler& onRow)
{
    const auto bytes = engine::files().read(file);
    if (!bytes) {
        return false;
    }
    // Parsed without recursion, so that no nesting in a downloaded file can exhaust the stack.
    rapidjson::Document table;
    table.Parse<rapidjson::kParseIterativeFlag>(bytes->c_str());
    if (!isArrayOfRows(table)) {
        engine::reportMalformed(file, "not an array of rows");
        return false;
    }
    for (rapidjson::SizeType index = 1; index < table.Size(); ++index) {
        if (matches(table[index], columnTypes)) {
            // The row refers to values inside `table`, so a handler must copy whatever it keeps.
            onRow(TableRow(table[index]));
        } else {
            engine::reportMalformed(file, engine::format("row %u is short or holds a value of the wrong type", index));
        }
    }
    return true;
}
