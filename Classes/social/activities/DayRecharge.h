#pragma once

#include "pub/Engine.h"

struct giftModelData;

// The gifts for yuanbao bought today. They are claimed in order, and the page shows the next one.
class DayRecharge : public Node {
public:
    static DayRecharge* create() { return make<DayRecharge>(); }
    bool init();

private:
    void initUI();
    // At midnight the server begins the day's top-up afresh and tells the client. A page built the day before shows
    // what it told instead of claiming, and answers true.
    bool dayHasTurned();
    void addGoal(int bought);
    void addItems(const giftModelData& row);
    void getReward(const giftModelData& row);

    int m_day = 0;
};
