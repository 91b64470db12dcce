// The battle record, which comes from another player.
#include "data/rules/BattleRecord.h"

// Both readers get the same bytes, and a refused record is skipped.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    const std::string_view bytes(data, size);
    for (const auto& record : {BattleRecord::unpack(bytes), BattleRecord::parse(bytes)}) {
        if (!record) continue;
        for (const BattleRecord::Sample& sample : record->samples) {
            // The result is dropped: what counts is that resolving whatever target was read does
            // not crash.
            for (const _replayRecordData& entry : sample) record->resolve(entry.target);
        }
    }
    return 0;
}
