#pragma once

#include "data/rules/HeroGrowth.h"
#include "pub/Engine.h"

class ScrollProcessBar;
class StrokeLabel;

// The top of the skill page: the hero, and its skill as it would be with the experience of the materials put in.
class HeroUpgradeInfo : public Node {
public:
    static HeroUpgradeInfo* create(Callback onUpgrade) { return make<HeroUpgradeInfo>(std::move(onUpgrade)); }
    bool init(Callback onUpgrade);

    void updateUI(const _HeroDtoData& hero, int bonus);
    void updateBonus(int bonus);
    void playUpgrade();

    const _HeroDtoData& getHeroDto() const { return m_hero; }
    HeroGrowth::Progress preview() const;
    bool isCanUpToNextLv() const { return preview().level > m_hero.skillLevel; }
    bool isAtTopLevel() const;
    Node* getMaterialFlyTo() const { return m_skillIcon; }
    Node* getUpgradeButton() const { return m_upgradeButton; }

private:
    void addHero(int career);
    void addSkillBox();
    // The experience still missing to a skill level.
    int getMaxBonusForLv(int level) const;
    // The part of the bonus that fits below the top level.
    int usefulBonus() const;
    void updateSkillInfo();

    Callback m_onUpgrade;
    _HeroDtoData m_hero;
    int m_skill = 0;
    int m_bonus = 0;
    Node* m_skillIcon = nullptr;
    Node* m_upgradeButton = nullptr;
    ScrollProcessBar* m_bar = nullptr;
    StrokeLabel* m_bonusLabel = nullptr;
    StrokeLabel* m_skillName = nullptr;
    StrokeLabel* m_skillLevel = nullptr;
    StrokeLabel* m_skillText = nullptr;
};
