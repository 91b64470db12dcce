/*
 * Declares a list card that owns its copy of the record and keeps the button that a ticket claim
 * disables.
 */
#pragma once

#include "net/wire/SocialRecords.h"
#include "pub/Engine.h"

struct AchieveInfo;

// The card of one achievement or task.
class AchievementItem : public Node {
public:
    bool init(const _Achivement& record);
    int getCode() const { return m_record.code; }

private:
    void addProgress(const AchieveInfo& row);
    void recieveShaoDangQuan();

    _Achivement m_record;
    Button* m_button = nullptr;
};
