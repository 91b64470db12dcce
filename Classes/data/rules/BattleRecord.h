#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One entry of a position sample: a soldier with its cell, or a tower by its server id.
struct _replayRecordData {
    uint64_t id = 0;
    int x = 0;
    int y = 0;
    std::string target;  // an alias or a unit id; may be empty
};

// The record of a raid, from which it is fought again. Its text is "header#events#samples":
//   header   "serverId:alias;" for each building, then "code:unitId;" for each defending hero
//   events   "milliseconds,type,fields...;"
//   samples  one a second, closed by "@": "unitId,column,row[,target];" and "towerAlias,targetId;"
// It travels deflated, with its NUL bytes escaped.
struct BattleRecord {
    enum EventType : int {
        Deploy = 1,     // id, code, level, x, y[, star, talent type, talent level]
        Death = 3,      // id, code, side
        End = 4,        //
        Spell = 5,      // code, level, x, y
        HeroSkill = 6,  // side, code, skill level
    };

    struct Event {
        int time = 0;
        int type = End;
        uint64_t id = 0;          // of a deployment or a death
        std::vector<int> fields;  // all that follow the type, at least as many as it needs
    };
    using Sample = std::vector<_replayRecordData>;

    static constexpr bool isBuildingId(uint64_t id) { return id > 10'000'000; }

    static std::string pack(std::string_view text);
    // A record comes from another player: entries that are too short are left out, and what is no record gives nothing.
    static std::optional<BattleRecord> unpack(std::string_view packed);
    static std::optional<BattleRecord> parse(std::string_view text);

    // A sample's target as a building's server id, a defending hero's code or a unit id.
    uint64_t resolve(const std::string& target) const;
    int length() const { return events.empty() ? 0 : events.back().time; }

    std::map<std::string, uint64_t> aliases;  // a building's alias: its server id; a hero's unit id: its code
    std::vector<Event> events;
    std::vector<Sample> samples;
};
