/*
 * Fetches a table's text through its Infos, maps the column names to positions and hands each data
 * line to the visitor of the derived table.
 */
#include "data/tables/InfoBase.h"

#include <fmt/core.h>

#include "data/tables/Infos.h"
#include "data/tables/TableLine.h"

std::vector<std::string> InfoBase::initBase(const std::string& fileName) {
    const std::string text = m_infos.readFile(fileName);
    const auto lines = Parse::split(Parse::trim(text), "\n");
    if (lines.empty()) return {};
    size_t index = 0;
    for (const auto name : Parse::split(lines.front(), ",")) m_columns[std::string(Parse::trim(name))] = index++;
    return {lines.begin(), lines.end()};
}

void InfoBase::forEachLine(const std::string& fileName, Header header,
                           const std::function<void(const TableLine&)>& visit) {
    const auto lines = initBase(fileName);
    // The header's value is the index of the first data line: NamesOnly starts at 1, Described at
    // 2.
    for (auto i = static_cast<size_t>(header); i < lines.size(); ++i) visit(TableLine(lines[i], m_columns));
}

std::string InfoBase::codeLevelKey(int code, int level) {
    return fmt::format("{}-{}", code, level);
}
