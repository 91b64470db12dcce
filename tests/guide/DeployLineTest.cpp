#include "guide/Newcomer.h"
#include "scene/EffectLayer.h"
#include "scene/TopLayer.h"

namespace {

class DeployLine : public Newcomer {
protected:
    static bool hintShown() {
        const Node* hint = scene().fightingInterface()->getChildByTag(troops().m_tipTag);
        return hint && hint->isShown() && troops().m_inWar && !BattleLoading::current() &&
               !TopLayer::get()->isMaskingMovie();
    }

    // The edges of the cells beside the buildings, where no troops may land, as far as the window shows them.
    bool lineShown() {
        EffectLayer* layer = scene().m_effectLayerLow;
        const Rect window({}, winSize());
        const auto edges = findAll(
            [&](Node* node) {
                return node->pictureName().starts_with("mapshadow0") && node->pictureName() != "mapshadow00.png" &&
                       window.intersects(node->worldBox());
            },
            layer);
        return layer->isShown() && !edges.empty();
    }
};

TEST_F(DeployLine, TheFirstBattleDrawsTheWhiteLineThatItsHintSpeaksOf) {
    logIn(kNewcomer);
    playUntil("the deploy hint", [this] { return hintShown() && find<NewGuideTouchHandle>(); });
    EXPECT_EQ(task(), GuideTask::kFirstBattle);
    EXPECT_TRUE(lineShown());
    saveShot("first-battle-line");

    // The tap on the troop card must not reach the map beneath and take the line away.
    playUntil("the glove on the field",
              [] { return vars().m_guider && vars().m_guider->getTag() == GloveTag::kOnField; });
    EXPECT_TRUE(lineShown());

    playUntil("the first troops", [] { return !troops().m_sentCounts.empty(); });
    EXPECT_FALSE(hintShown());
    EXPECT_FALSE(lineShown());
}

}  // namespace
