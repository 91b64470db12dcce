#include <sanitizer/allocator_interface.h>

#include "pub/Tags.h"
#include "support/game/RaidJourney.h"

// Only a sanitizer's allocator can say exactly how much is in use.
#if __has_feature(address_sanitizer)
namespace {

using Memory = RaidJourney;

TEST_F(Memory, FiftyRaidsLeaveNoMoreInUseThanFive) {
    server.generateTown(kPlayer, 3);
    size_t afterFive = 0;
    size_t inUse = 0;
    constexpr const char* kStocks = R"({"silver": 100000, "stamina": 999, "troops": {"21000": 100}})";
    server.patch(kPlayer, kStocks);
    logIn();
    for (int raid = 1; raid <= 50; ++raid) {
        tapHud(HudTag::kWar);
        if (findText(tr("btn.cancel"))) tapKey("btn.cancel");
        tapKey("pve.challengeLabel");
        waitForBattlefield();
        const CPosition landing = freeCellTowards({0, 20});
        deploy(Code::Knifer, landing.column, landing.row, 2);
        advance(5);
        tapKey(troops().getStar() > 0 ? "retreat.cancel.titleRetreat" : "retreat.cancel.titleSurrender");
        advance(0.6f);
        confirm();
        waitForResult();
        // The same army and purse wait at home each time, or the fewer soldiers in the camps would hide a leak.
        server.patch(kPlayer, kStocks);
        goHome();
        inUse = __sanitizer_get_current_allocated_bytes();
        if (raid == 5) afterFive = inUse;
    }
    fmt::print("bytes in use: {} after 5 raids, {} after 50\n", afterFive, inUse);
    EXPECT_LT(inUse, afterFive * 1.05);
}

}  // namespace
#endif
