#pragma once

// A table file is a JSON array of rows, each an array of values. The first row is a header.

#include <rapidjson/fwd.h>

#include <functional>
#include <string>
#include <string_view>

/// One row, whose columns are known to be there and of the right type.
class TableRow {
public:
    explicit TableRow(const rapidjson::Value& values) : m_values(values) {}

    /// An integer column.
    int operator[](unsigned column) const;
    float real(unsigned column) const;
    std::string text(unsigned column) const;

private:
    const rapidjson::Value& m_values;
};

using TableRowHandler = std::function<void(const TableRow&)>;

/// Passes each row after the header to `onRow`. `columnTypes` has a letter per column: 'i' integer, 'r' real,
/// 's' text. A row that does not match is reported and skipped.
///
/// Returns false, having passed nothing, when the file is missing or is no array of rows.
bool readTable(const std::string& file, std::string_view columnTypes, const TableRowHandler& onRow);
