#pragma once

#include "pub/Engine.h"
#include "scene/BattleResults.h"

// A hero's card on the result screen, centred on the node's origin.
class BattleHeroItem : public Node {
public:
    static BattleHeroItem* create(const heroWarResult& result) { return make<BattleHeroItem>(result); }
    bool init(const heroWarResult& result);

private:
    void addExperience();
    void animationOfLvUp();
    void showFlyAttrNum();

    heroWarResult m_result;
    size_t m_attrStep = 0;  // the next attribute whose rise is shown
};
