#pragma once

#include "data/tables/PveCheckpointsInfo.h"
#include "net/wire/WarRecords.h"
#include "ui/MenuBase.h"

// A stage's story, cost and prizes, over the war screen. From here the stage is fought, swept or reset.
// DescribeBox.cpp shows it, DescribeBoxActions.cpp has what the buttons do.
class DescribeBox : public MenuBase, public SimpleTouchMutex {
public:
    // It stands in the middle of the war screen, which keeps what it shows beside it clear of this.
    static constexpr Size kSize{680, 440};

    static DescribeBox* create(int position) { return make<DescribeBox>(position); }
    bool init(int position);

    void closeAll() override;

private:
    void addStory();
    void addFacts();
    void addDrops(bool open);
    void addDropBox(Node* look, const std::string& explanation);
    void initButton();
    Button* challengeButton();
    Button* sweepButton(const std::string& caption, int sweeps, bool usable, void (DescribeBox::*handler)());

    bool isElite() const;
    bool isFoughtOut() const;
    bool hasResetLeft() const;
    int runLength() const;
    void restButtonsBut(const Button* pressed);
    void pveCallback();
    void doPVE();
    void resetStageCount();
    void doResetPVE();
    void sweepCallback();
    void tenSweepCallBack();
    void paySweeps(int sweeps, Callback sweep);
    void doSweep();
    void doTenSweep();

    _PveCheckpointsData m_stage;
    _PVEDtoServerDataExceptBuilding m_pveDtoData;
    int m_dropBoxes = 0;
    StrokeLabel* m_fightsLabel = nullptr;
    Button* m_challengeButton = nullptr;
    Button* m_sweepButton = nullptr;
    Button* m_tenSweepButton = nullptr;
};
