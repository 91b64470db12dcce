#include "units/buildings/TownHall.h"

#include "data/rules/Conf.h"
#include "pub/Tags.h"
#include "scene/TopLayer.h"
#include "social/NewGuideTouchHandle.h"
#include "ui/MainUILayer.h"
#include "units/Surroundings.h"

namespace {

// A feature that the advisor announces when the town hall reaches its level.
struct Unlock {
    int level;
    const char* speech;
    int hudButton;
};

constexpr Unlock kUnlocks[] = {
    {4, "firstOpenEvilInvade.xiaoju", HudTag::kInvasion},
    {6, "firstOpenCompetition.xiaoju", HudTag::kArena},
};

void announce(const Unlock& unlock, MainUILayer* hud) {
    mainScene().m_topLayer->showXiaojuSpeechLayer(tr(unlock.speech), 8);
    const Node* button = hud->getChildByTag(unlock.hudButton);
    if (!button) return;
    // Taken afresh, so that it stays the shared pointer, which a closing panel or its next use removes.
    NewGuideTouchHandle::removeAchivementGuiderView();
    auto* pointer = NewGuideTouchHandle::getAchivementInstance();
    hud->place(pointer, {.at = button->getPosition() + Vec2{0, 100}, .tag = ButtonTag::kGuidePointer});
}

}  // namespace

void TownHall::updateOK(Node* sender) {
    Building::updateOK(sender);
    vars().m_townHallLevel = m_level;
    MainUILayer* hud = mainScene().mainUI();
    hud->updateShopBtState();
    hud->refreshWithRankingListBtn();
    hud->refreshMakeStrongerBtn();
    hud->refreshCompetitionBtn();
    for (const Unlock& unlock : kUnlocks) {
        if (unlock.level == m_level) announce(unlock, hud);
    }
}
