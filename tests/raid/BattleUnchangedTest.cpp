#include <bit>
#include <cstdlib>
#include <fstream>

#include "HeavyBattle.h"
#include "units/Battlefield.h"
#include "units/towers/ShootingTower.h"

namespace {

// The largest army that a player fields.
constexpr int kArmy = 260;
// What each frame of the heavy battle gave when it was recorded, a line for each frame: its number and its digest.
constexpr const char* kRecorded = WT_RAID_TESTS "/HeavyBattle.digests";

// Folds numbers into a 64-bit digest, byte by byte.
class Digest {
public:
    void add(int64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            m_value = (m_value ^ static_cast<uint8_t>(value >> (byte * 8))) * 0x100000001b3;
        }
    }
    void add(float value) { add(int64_t{std::bit_cast<int32_t>(value)}); }
    void add(CPosition cell) {
        add(int64_t{cell.column});
        add(int64_t{cell.row});
    }
    uint64_t value() const { return m_value; }

private:
    uint64_t m_value = 0xcbf29ce484222325;
};

int64_t idOf(const BaseAI* unit) {
    return unit ? unit->getAiId() : -1;
}

// Every unit on the field: where it stands, its health, its death, what it aims at, the cell it walks to and its pose.
uint64_t digestOfField() {
    Digest digest;
    Battlefield::forEachUnit([&](const BaseAI* unit) {
        digest.add(int64_t{unit->getAiId()});
        digest.add(int64_t{unit->getCode()});
        digest.add(int64_t{unit->getHp()});
        digest.add(int64_t{unit->getDeathTime()});
        digest.add(unit->getPosition().x);
        digest.add(unit->getPosition().y);
        if (const auto* tower = dynamic_cast<const ShootingTower*>(unit)) digest.add(idOf(tower->getTarget()));
        if (const auto* soldier = dynamic_cast<const SoldierBase*>(unit)) {
            digest.add(idOf(soldier->getTarget()));
            digest.add(soldier->m_reservedCell);
            digest.add(int64_t{soldier->getAnimationKind()});
            digest.add(int64_t{soldier->getDirection()});
        }
    });
    return digest.value();
}

std::vector<uint64_t> recordedDigests() {
    std::vector<uint64_t> digests;
    std::ifstream file(kRecorded);
    int frame = 0;
    std::string digest;
    while (file >> frame >> digest) digests.push_back(std::stoull(digest, nullptr, 16));
    return digests;
}

class BattleUnchanged : public HeavyBattle {
protected:
    // Which units are on the screen decides what is shown, and the battle must not depend on the window.
    BattleUnchanged() { Director::get().setWinSize({1136, 640}); }
};

// Set WT_RECORD_BATTLE to write the digests that the game gives now, once a change is meant to alter the battle.
TEST_F(BattleUnchanged, EveryFrameOfTheHeavyBattlePlaysAsRecorded) {
    stage(kArmy);
    std::vector<uint64_t> played;
    for (int frame = 0; goesOn(frame); ++frame) {
        prepare(frame);
        Director::get().step();
        played.push_back(digestOfField());
    }
    EXPECT_EQ(troops().getChildrenBuildingCntExcept(), 0) << "the town did not fall in time";

    if (std::getenv("WT_RECORD_BATTLE")) {
        std::ofstream file(kRecorded);
        for (size_t frame = 0; frame < played.size(); ++frame)
            file << frame << ' ' << fmt::format("{:016x}\n", played[frame]);
        GTEST_SKIP() << "recorded " << played.size() << " frames in " << kRecorded;
    }
    const std::vector<uint64_t> recorded = recordedDigests();
    ASSERT_FALSE(recorded.empty()) << "nothing recorded in " << kRecorded;
    const auto [first, _] = std::ranges::mismatch(played, recorded);
    if (first != played.end() && first - played.begin() < std::ssize(recorded)) {
        FAIL() << "the battle first differs at frame " << first - played.begin();
    }
    EXPECT_EQ(played.size(), recorded.size()) << "the battle lasted a different number of frames";
}

}  // namespace
