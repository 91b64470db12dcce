#pragma once

#include "ui/MenuBase.h"

// The full-screen celebration of a result. The screen stays locked until its button is pressed.
class ShowHeroCompositionStars : public MenuBase {
public:
    // NewHero shows the first recruit result, and GloryRank the player's rank: they need no hero id.
    enum Type { NewHero = 1, StarUp, SkillUp, GloryRank };

    static ShowHeroCompositionStars* create(int type, uint64_t heroId) {
        return make<ShowHeroCompositionStars>(type, heroId);
    }
    bool init(int type, uint64_t heroId);

    void onEnter() override;
    void onExit() override;

private:
    void addLights();
    void addNewHero();
    void addGrownHero();
    void addGloryRank();
    void addResult(std::string_view heading, std::string_view subheading, Node* picture, Node* caption);
    bool completesTask() const;
    void confirmCallBack();

    int m_type = 0;
    uint64_t m_heroId = 0;
};
