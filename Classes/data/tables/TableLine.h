#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/rules/Parse.h"
#include "engine/base/Log.h"

// One line of a table file, read by column name. A name that the header lacks reads the first column, and a cell past
// the end of the line reads as empty.
class TableLine {
public:
    using Header = std::map<std::string, size_t, std::less<>>;

    TableLine(std::string_view line, Header& header) : m_cells(Parse::split(line, ",")), m_header(header) {}

    std::string_view cell(size_t index) const { return index < m_cells.size() ? m_cells[index] : std::string_view(); }
    std::string_view text(std::string_view column) const {
        auto found = m_header.find(column);
        if (found == m_header.end()) {
            engine::Log::write("no column {}", column);
            found = m_header.emplace(column, 0).first;
        }
        return cell(found->second);
    }
    int number(std::string_view column) const { return Parse::toInt(text(column)); }
    double real(std::string_view column) const { return Parse::toDouble(text(column)); }

    // Tables give distances in hundredths of a cell; the map wants pixels.
    int pixels(std::string_view column) const { return Parse::truncate(number(column) * 0.59388); }
    // Tables give damage per second.
    int damagePerHit() const {
        return Parse::truncate(static_cast<double>(number("damage")) * number("attackSpeed") * 0.001);
    }

private:
    std::vector<std::string_view> m_cells;
    Header& m_header;
};

// Ties a column to a field of a row. The field's type decides how the cell is read.
template <class Row>
class Column {
public:
    template <class Field>
    Column(std::string_view name, Field Row::*field)
        : m_read([=](const TableLine& line, Row& row) { convert(line.text(name), row.*field); }) {}
    // With a reader such as &TableLine::pixels.
    Column(std::string_view name, int Row::*field, int (TableLine::*reader)(std::string_view) const)
        : m_read([=](const TableLine& line, Row& row) { row.*field = (line.*reader)(name); }) {}

    void read(const TableLine& line, Row& row) const { m_read(line, row); }

private:
    static void convert(std::string_view cell, int& field) { field = Parse::toInt(cell); }
    static void convert(std::string_view cell, bool& field) { field = Parse::toInt(cell) != 0; }
    static void convert(std::string_view cell, float& field) { field = static_cast<float>(Parse::toDouble(cell)); }
    static void convert(std::string_view cell, std::string& field) { field = cell; }
    static void convert(std::string_view cell, std::vector<int>& field) { field = Parse::toInts(cell); }

    std::function<void(const TableLine&, Row&)> m_read;
};

template <class Row>
using Columns = std::vector<Column<Row>>;

template <class Row>
Row readRow(const TableLine& line, const Columns<Row>& columns) {
    Row row;
    for (const auto& column : columns) column.read(line, row);
    return row;
}

// Entries of a column list for a field of `Row` that has its column's name.
#define COLUMN(field) \
    { #field, &Row::field }
#define PIXEL_COLUMN(field) \
    { #field, &Row::field, &TableLine::pixels }
