#pragma once

#include "data/rules/ValuePair.h"
#include "units/buildings/TrainingBuilding.h"

// Researches the next levels of soldiers and spells, one at a time.
class Lab : public TrainingBuilding {
public:
    // The setting that holds the code of a research that ended while no window was open.
    static constexpr const char* kUnseenCompletion = "animation4Complete";

    bool init(int level);

    void initData() override;
    std::optional<Job> currentJob() const override;
    static SpeedBonus::Pace researchPace(int code);
    // The seconds of research counted each second now.
    static int getUpgradingSpeedX(int code);
    static void upgradeSoldierSpell(int code);
    // Rebuilds m_researchList.
    void initCanTrainQueue();
    // True, too, for what is not listed.
    bool isLocked(int code) const;

    // Start or finish the research of the pending action, which has been paid for.
    void labInfoPanelBoxBtnCallBack();
    void labPanelFastFinishUpgradingBoxBtnCallBack();

    // Leaves every window for the shop's first page.
    static void enteringShopBoxBtnCallBack();

    void updateOK(Node* sender) override;

    std::vector<ValuePair> m_researchList;  // (code, 1 reachable or 0 behind a campaign stage)
    bool m_researching = false;
    int m_researchCode = 0;
    int m_researchLevel = 0;  // before the research
    int m_researchLeftTime = 0;

private:
    Command command() const override { return {"main ui_r9_c18.png", "btn.labing"}; }
    SpeedBonus::Pace paceFor(int code) const override { return researchPace(code); }
    std::string_view statusKey() const override;
    void trainningtimeloop(int seconds) override;

    void startUpgrading(int code, int level, int seconds);
    void finishResearch();
};
