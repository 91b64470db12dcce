#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/rules/Const.h"
#include "data/rules/ValuePair.h"
#include "data/tables/PveCheckpointsInfo.h"

// Searches that several tables share.
namespace RowQueries {

template <class Row>
const Row& rowOf(const Row& row) {
    return row;
}
template <class Key, class Row>
const Row& rowOf(const std::pair<const Key, Row>& entry) {
    return entry.second;
}

// The first row of a list or map that passes a test, or null.
template <class Rows, class Test>
auto* findRow(const Rows& rows, Test test) {
    const auto found = std::ranges::find_if(rows, [&](const auto& entry) { return test(rowOf(entry)); });
    return found == rows.end() ? nullptr : &rowOf(*found);
}

template <class Rows, class Test>
const auto& findRowOrEmpty(const Rows& rows, Test test) {
    const auto* row = findRow(rows, test);
    static const std::remove_cvref_t<decltype(*row)> kEmpty{};
    return row ? *row : kEmpty;
}

template <class Rows, class Test>
auto rowsWhere(const Rows& rows, Test test) {
    std::vector<std::remove_cvref_t<decltype(rowOf(*rows.begin()))>> found;
    for (const auto& entry : rows) {
        if (test(rowOf(entry))) found.push_back(rowOf(entry));
    }
    return found;
}

// The rest serve the soldier and spell tables, whose rows form a ladder of levels for each code.

inline bool isPlayerUnit(int code) {
    return code != 0 && !Const::isHeroNpc(code);
}

// (code, highest level among its rows that pass the test)
template <class Row, class Test>
std::vector<ValuePair> highestLevels(const std::map<std::string, Row>& rows, Test test) {
    std::vector<ValuePair> levels;
    for (const auto& [key, row] : rows) {
        if (!isPlayerUnit(row.code) || !test(row)) continue;
        const auto known = std::ranges::find(levels, row.code, &ValuePair::first);
        if (known == levels.end()) {
            levels.push_back({row.code, row.lv});
        } else {
            known->second = std::max(known->second, row.lv);
        }
    }
    return levels;
}

template <class Row, class Test>
std::vector<int> codesWhere(const std::map<std::string, Row>& rows, Test test) {
    std::vector<int> codes;
    for (const auto& entry : highestLevels(rows, test)) codes.push_back(entry.first);
    return codes;
}

template <class Row>
std::map<std::string, Row> firstRowOfEachCode(const std::map<std::string, Row>& rows) {
    std::map<std::string, Row> firsts;
    int lastCode = 0;
    for (const auto& [key, row] : rows) {
        if (isPlayerUnit(row.code) && std::exchange(lastCode, row.code) != row.code) firsts.emplace(key, row);
    }
    return firsts;
}

// (code, 1 available or 0 locked). A unit opens by passing its stage or by being bought; the starter needs neither.
template <class Row>
std::vector<ValuePair> unlockStates(const std::map<std::string, Row>& rows, const PveCheckpointsInfo& stages, int stage,
                                    const std::vector<ValuePair>& unlocks, int starter) {
    std::vector<ValuePair> states;
    for (const auto& [key, row] : firstRowOfEachCode(rows)) {
        if (row.unlockID < 0) continue;
        const auto research = std::ranges::find(unlocks, row.code, &ValuePair::first);
        if (row.unlockID == 0 || stages.getChapterIdById(row.unlockID) < stages.getChapterIdById(stage)) {
            states.push_back({row.code, 1});
        } else if (research != unlocks.end()) {
            states.push_back({row.code, row.code == starter || research->second > 0});
        }
    }
    return states;
}

}  // namespace RowQueries
