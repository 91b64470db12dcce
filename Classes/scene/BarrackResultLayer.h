#pragma once

#include "data/rules/WarType.h"
#include "pub/Tags.h"
#include "scene/BattleResults.h"
#include "ui/MenuBase.h"

// The screen that closes every battle and sweep. Create it, fill it with one of the forms below and show() it; it lies
// on the top layer, not in the navigator. It leaves only once the player's data have been reloaded.
// BarrackResultLayer.cpp has the forms and the way out, BarrackResultLayerShow.cpp the show.
class BarrackResultLayer : public MenuBase {
public:
    // Posted when a sweep's result closes.
    static constexpr std::string_view kSweepClosed = "refreshSweepCount";

    struct Outcome {
        WarType warType = WarType::Raid;
        bool win = false;
        int stars = 0;
        int glory = 0;   // the size of the change, lost on a defeat
        int silver = 0;  // what the storages kept, as is the rank bonus
        int food = 0;
        HeroResults heroes;
        Drops drops;
        SilverAndFood lost;  // to storages that were full
        // A won raid's glory rank as it began, and what the storages kept of the bonus that the rank brought.
        int gloryRank = 0;
        SilverAndFood rankBonus;
    };

    static BarrackResultLayer* create() { return make<BarrackResultLayer>(); }
    bool init();

    void initWithParrams(Outcome outcome);
    void initWithParramsPVE(bool win, int stars, Stored loot, HeroResults heroes, Drops drops);
    // An elite stage that frees a soldier, or a level of one.
    void initWithParrams4PVESpecial(bool win, int stars, int soldierCode, int soldierLevel, HeroResults heroes,
                                    Drops drops);
    void initWithWipeParrams(Stored loot, HeroResults heroes, Drops drops);
    // The silver and food of each sweep, in order; heroes and drops name theirs by sweepIndex.
    void initWithTenSweep(std::vector<Stored> sweeps, HeroResults heroes, Drops drops);
    // Drops it onto the top layer.
    void show(int tag = TopTag::kBattleResult);

    const Outcome& outcome() const { return m_outcome; }
    // Null until the show has ended.
    Node* getBackButton() const { return m_backButton; }
    bool onTouchBegan(const Touch&) override { return true; }

private:
    void packFoodCoinHonorInDrops();
    void initUI();
    void addBanner();
    void animationOfStars();
    void animationOfResourceNumber();
    void addDrop(const DropItems& drop, Vec2 at);
    bool oneRow() const;
    // Says what storages that were full had no room for, beside the way back at `backX`.
    void addLostLine(float backX);
    float backButtonX() const;
    void displayCanclButton();
    Node* addBackButton(float x);
    void addPvpHonorItem();
    void displaySoldierFreeItem();
    void displayheroItems();
    Node* sweepBand(int sweep) const;
    void scrollUpdate();

    void closeMenuCallback();
    void callBackforSchdule();
    void makeStrongCallBack();

    Outcome m_outcome;
    std::vector<Stored> m_sweeps;
    bool m_isSweep = false;
    bool m_isSpecialCampaign = false;
    int m_unlockSoldierCode = 0;
    int m_unlockSoldierLevel = 0;
    int m_countersRolling = 0;
    int m_sweepsLeft = 0;
    Node* m_content = nullptr;
    Node* m_backButton = nullptr;
    ScrollView* m_sweepList = nullptr;
    Node* m_sweepBackButton = nullptr;
};
