#pragma once

#include "modes/ReportRow.h"
#include "net/wire/WarRecords.h"

// The report of a raid on the player's town, with its replay and the revenge: free after a cool-down, or bought.
class DefendreportItem : public ReportRow {
public:
    static DefendreportItem* create(const _FightingRecordData& report) { return make<DefendreportItem>(report); }
    bool init(const _FightingRecordData& report);

    // The glory that the raid won or cost the player: "+8" for a defence held, "-12" for one lost.
    static std::string gloryChangeText(const _FightingRecordData& report);

    // Where the window puts its visit bubble.
    Node* visitIcon() const { return m_visitIcon; }

private:
    void addFigures();
    void addStars();
    void addRevenge();
    int revengeSeconds() const;
    void revegeCDCallback();

    void review(Node* button);
    void doReview();
    void revenge(Node* button);
    void toDoRevenge();
    void doRevenge();

    _FightingRecordData m_report;
    Node* m_visitIcon = nullptr;
    Node* m_paidRevenge = nullptr;
    Node* m_freeRevenge = nullptr;
    BitmapLabel* m_countdown = nullptr;
};
