#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class Infos;
class TableLine;

// Base of the data tables: reads a comma-separated file whose first line names the columns.
// A lookup of an absent row answers an empty one; references stay good until the next Infos::load.
class InfoBase {
public:
    explicit InfoBase(const Infos& infos) : m_infos(infos) {}

protected:
    // The second line of some files describes the columns to whoever edits them.
    enum class Header { NamesOnly = 1, Described = 2 };

    // The lines of a file, the header included; fills m_columns.
    std::vector<std::string> initBase(const std::string& fileName);
    void forEachLine(const std::string& fileName, Header header, const std::function<void(const TableLine&)>& visit);

    // "21000-3". Maps with this key run in text order, so a code's first row is its level 1.
    static std::string codeLevelKey(int code, int level);

    template <class Map>
    static const typename Map::mapped_type& rowOrEmpty(const Map& rows, const typename Map::key_type& key) {
        static const typename Map::mapped_type kEmpty{};
        const auto found = rows.find(key);
        return found == rows.end() ? kEmpty : found->second;
    }

    const Infos& m_infos;
    std::map<std::string, size_t, std::less<>> m_columns;
};
