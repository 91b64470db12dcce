#pragma once

#include <map>
#include <string>

#include "pub/Engine.h"

class BaseAI;

// Records a raid in the format of "data/rules/BattleRecord.h". In any other war the writing calls do nothing.
class RecordMaker : public Object {
public:
    static RecordMaker* getInstance() { return singleton<RecordMaker>(); }

    // Starts the clock and lists the defending town.
    void restart();
    void appear(int id, int code, int level, int x, int y, int star, int talentType, int talentLevel);
    void skillUse(int code, int level, int x, int y);
    void heroSkill(int side, int code, int skillLevel);
    // The id is a building's server id or a soldier's unit id.
    void aiDied(uint64_t id, int code, int level, int side);
    // Notes where everyone stands and what they aim at, at most once a second.
    void markPosition();
    void endWar();

    // Packed for upload.
    std::string getFullRecords() const;
    void freeStrings();
    // "id,code,level,100;" for everything that died but walls.
    const std::string& destroyedList() const { return m_destroyedList; }

private:
    void opmizteUid();
    void addOne(std::string_view event);
    std::string targetField(const BaseAI* target) const;

    std::string m_destroyedList;
    std::string m_samples;
    int m_start = 0;
    std::string m_endLine;
    std::string m_buffer;                       // the header and the events
    std::map<uint64_t, std::string> m_aliases;  // by a building's server id
    int m_lastSample = 0;
};
