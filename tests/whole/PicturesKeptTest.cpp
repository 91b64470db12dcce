// A long game drawn under a small budget of pictures: what a screen shows keeps its pictures.
#include <limits>

#include "engine/draw/Texture.h"
#include "engine/host/Surface.h"
#include "pub/Tags.h"
#include "scene/FightingInterface.h"
#include "scene/FightingItem.h"
#include "scene/FightingSelectedBox.h"
#include "scene/Navigator.h"
#include "support/game/RaidJourney.h"
#include "ui/MainUILayer.h"

namespace {

constexpr int kPanels[] = {HudTag::kWar,        HudTag::kShop,     HudTag::kTasks,      HudTag::kWarReports,
                           HudTag::kRanking,    HudTag::kSettings, HudTag::kActivities, HudTag::kVip,
                           HudTag::kRecruit,    HudTag::kInvasion, HudTag::kArena,      HudTag::kBag,
                           HudTag::kFirstCharge};
// Far less than the town alone shows, so that every picture not drawn lately goes as soon as a new one comes.
constexpr size_t kSmallBudget = 8 << 20;

class PicturesKept : public RaidJourney {
protected:
    // The budget, 8 << 20 or 8,388,608 bytes, is in force before the test body logs in, so the
    // whole game is drawn under it.
    PicturesKept() {
        Driver::surface();
        Pictures::setBudget(kSmallBudget);
    }
    // The budget is set through a static call and would outlast this fixture, so it is lifted
    // again for tests that run later in the same process.
    ~PicturesKept() override { Pictures::setBudget(std::numeric_limits<size_t>::max()); }

    // Draws after each step, so that pictures are fetched and dropped all through the game and not
    // just at the checks.
    void afterStep() override {
        RaidJourney::afterStep();
        surface().draw();
        const size_t held = Texture::pictureBytes();
        // Fewer bytes than after the step before means that pictures were freed: 9 MB and then 7
        // MB sets the flag, and it stays set. A step that frees less than it loads goes unnoticed.
        m_someFreed |= held < m_held;
        m_held = held;
    }

    // Each sprite in the window shows a picture that is on the surface.
    void expectNoBlankPicture(std::string_view where) {
        surface().draw();
        const Rect window({}, winSize());
        // Width and height must both be above zero, so a sprite that merely touches the window's
        // edge is left out.
        const auto onScreen = [&](Node* node) {
            auto* sprite = dynamic_cast<Sprite*>(node);
            return sprite && sprite->getFrame() && sprite->getOpacity() > 0 &&
                   sprite->worldBox().intersection(window).width > 0 &&
                   sprite->worldBox().intersection(window).height > 0;
        };
        int checked = 0;
        for (Node* node : findAll(onScreen)) {
            const FramePtr& frame = static_cast<Sprite*>(node)->getFrame();
            // A failure here leaves the function, because the next lines go through the pointer.
            ASSERT_NE(frame->texture, nullptr) << where << ": " << frame->name;
            EXPECT_TRUE(frame->texture->isUploaded()) << where << ": " << frame->name;
            EXPECT_GT(frame->texture->pixelSize().width, 0) << where << ": " << frame->name;
            ++checked;
        }
        // Without this, a screen with no matching sprite would pass unchecked.
        EXPECT_GT(checked, 0) << where;
    }

    void openAndCloseEveryPanel() {
        for (const int tag : kPanels) {
            tapHud(tag);
            advance(1);
            expectNoBlankPicture(fmt::format("panel {}", tag));
            Navigator::closeAll();
            advance(1);
            expectNoBlankPicture(fmt::format("town after panel {}", tag));
        }
    }

    void raid() {
        tapHud(HudTag::kWar);
        if (findText(tr("btn.cancel"))) tapKey("btn.cancel");
        tapKey("pve.challengeLabel");
        waitForBattlefield();
        expectNoBlankPicture("scouting");
        const auto items = scene().fightingInterface()->troopBar()->items();
        // Stops before front() is called on an empty list.
        ASSERT_FALSE(items.empty());
        const CPosition landing = freeCellTowards({0, 20});
        deploy(items.front()->getCode(), landing.column, landing.row, 10);
        advance(6);
        expectNoBlankPicture("battle");
        // The button's label depends on the stars won: none gives surrender, one or more gives
        // retreat.
        tapKey(troops().getStar() > 0 ? "retreat.cancel.titleRetreat" : "retreat.cancel.titleSurrender");
        advance(0.6f);
        confirm();
        waitForResult();
        expectNoBlankPicture("result");
        goHome();
        expectNoBlankPicture("home");
    }

    bool m_someFreed = false;

private:
    // Starting from zero, the first step can't count as a drop.
    size_t m_held = 0;
};

TEST_F(PicturesKept, EveryPanelAndABattleInTurnShowEachPictureThoughTheBudgetIsPassed) {
    server.patch(kVeteran, R"({"silver": 9000000, "troops": {"21000": 60}})");
    logIn(kVeteran);
    // The second round shows the same screens again, after their pictures may have been freed.
    for (int round = 0; round < 2; ++round) {
        openAndCloseEveryPanel();
        raid();
    }
    EXPECT_TRUE(m_someFreed) << "the budget was never passed";
    EXPECT_GT(Texture::pictureBytes(), 0);
}

}  // namespace
