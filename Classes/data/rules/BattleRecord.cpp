/*
 * Turns a raid's record from text into a BattleRecord and back into its packed form for sending.
 * unpack undoes pack and hands the text to parse, which reads the header, the events and the
 * samples in that order. The header fills the aliases that the samples and resolve look up, so it
 * has to come first.
 */
#include "data/rules/BattleRecord.h"

#include "data/rules/Parse.h"
#include "data/rules/StringUtil.h"

namespace {

constexpr size_t kShortestPacked = 10;

// The least number of fields after the type. End and unknown types need none, so readEvents keeps
// them however short they are.
size_t fieldsNeeded(int type) {
    switch (type) {
        case BattleRecord::Deploy: return 5;
        case BattleRecord::Spell: return 4;
        case BattleRecord::Death:
        case BattleRecord::HeroSkill: return 3;
        default: return 0;
    }
}

void readHeader(std::string_view section, BattleRecord& record) {
    for (std::string_view entry : Parse::split(section, ";")) {
        const auto fields = Parse::split(entry, ":");
        // Keyed by alias, the second field, since that is what samples name. A repeated alias
        // keeps its last id.
        if (fields.size() >= 2) record.aliases[std::string(fields[1])] = Parse::toId(fields[0]);
    }
}

void readEvents(std::string_view section, BattleRecord& record) {
    for (std::string_view line : Parse::split(section, ";")) {
        const auto fields = Parse::split(line, ",");
        // A line that gives only a time keeps the default type, End.
        BattleRecord::Event event;
        if (!fields.empty()) event.time = Parse::toInt(fields[0]);
        if (fields.size() >= 2) event.type = Parse::toInt(fields[1]);
        if (fields.size() >= 3) event.id = Parse::toId(fields[2]);
        // Starts at the id again, so "1500,3,7,21000,1" gives the fields 7, 21000 and 1, the three
        // that a death needs. The separate id is there because an int cannot hold every 64-bit id.
        for (size_t i = 2; i < fields.size(); ++i) event.fields.push_back(Parse::toInt(fields[i]));
        if (event.fields.size() >= fieldsNeeded(event.type)) record.events.push_back(std::move(event));
    }
}

void readSamples(std::string_view section, BattleRecord& record) {
    for (std::string_view text : Parse::split(section, "@")) {
        // Added before its entries are read, so a sample without usable entries still holds its
        // place and later ones keep their second.
        BattleRecord::Sample& sample = record.samples.emplace_back();
        for (std::string_view entry : Parse::split(text, ";")) {
            const auto fields = Parse::split(entry, ",");
            if (fields.size() >= 3) {
                sample.push_back({Parse::toId(fields[0]), Parse::toInt(fields[1]), Parse::toInt(fields[2]),
                                  std::string(fields.size() == 4 ? fields[3] : "")});
            } else if (fields.size() == 2) {
                // Two fields mean a tower and its target. The tower has no cell here, and one
                // whose alias the header lacks is left out.
                const auto tower = record.aliases.find(std::string(fields[0]));
                if (tower != record.aliases.end()) sample.push_back({tower->second, 0, 0, std::string(fields[1])});
            }
        }
    }
}

}  // namespace

std::string BattleRecord::pack(std::string_view text) {
    return StringUtil::handleSendToServerCompressStrByStr(StringUtil::compress_string(text));
}

std::optional<BattleRecord> BattleRecord::unpack(std::string_view packed) {
    if (packed.size() < kShortestPacked) return std::nullopt;
    // The reverse order of pack: the escaping comes off first, then the text is inflated.
    return parse(StringUtil::decompress_string(StringUtil::restoreSendToServerCompressStrByStr(packed)));
}

std::optional<BattleRecord> BattleRecord::parse(std::string_view text) {
    const auto sections = Parse::split(text, "#");
    if (sections.size() < 2) return std::nullopt;
    BattleRecord record;
    readHeader(sections[0], record);
    readEvents(sections[1], record);
    // Samples are optional; a record with only a header and events is accepted.
    if (sections.size() > 2) readSamples(sections[2], record);
    return record;
}

uint64_t BattleRecord::resolve(const std::string& target) const {
    const auto alias = aliases.find(target);
    // What is not an alias is read as a number, so a plain unit id resolves to itself.
    return alias != aliases.end() ? alias->second : Parse::toId(target);
}
