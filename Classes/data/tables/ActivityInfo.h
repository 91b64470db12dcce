#pragma once

#include <cstdint>
#include <mutex>
#include <set>

#include "data/tables/InfoBase.h"

struct _SpeedUpItem {
    int code = 0;
    int factor = 0;
};

struct _ShopSaleItem {
    int code = 0;
    int value1 = 0;
    int value2 = 0;
};

struct ActivityData {
    int code = 0;
    std::string name;
    int messageType = 0;
    std::string messageTitle;
    std::string messageContent;
    std::string extraText1;
    int startTime = 0;
    int endTime = 0;
    std::vector<_SpeedUpItem> speedUps;
    std::string extraText2;
    std::string extraText3;
    int questType = 0;
    int extraValue1 = 0;
    int extraValue2 = 0;
    int extraValue3 = 0;
    int extraValue4 = 0;
    bool shown = true;
    std::vector<_ShopSaleItem> shopSales;
    std::string extraText4;
    std::string extraText5;
    std::string describe;
    int questTargetNum = 0;
};

enum class ActivityKind { SpeedUp = 1, Quest, ShopSale, Bonus };

// The time-limited activities. Replies reload it on the receive thread, so it locks and hands out copies.
class ActivityInfo : public InfoBase {
public:
    using InfoBase::InfoBase;
    void init();

    // finished: the codes of the activities that the player has completed or whose time is up.
    void init(const std::set<int>& finished);
    void updatePanelActivityDataList(const std::set<int>& finished);
    std::vector<ActivityData> getPanelActivityDataList(const std::set<int>& finished);

    std::vector<ActivityData> getActivityDataList() const;
    std::vector<ActivityData> getActivityDataListByType(ActivityKind kind) const;
    // 1 unless a running activity speeds the code up.
    int getSpeedX(int code, int64_t serverTime) const;

    static std::vector<_SpeedUpItem> convertToSpeedUp(std::string_view text);
    static std::vector<_ShopSaleItem> convertToShopSale(std::string_view text);

private:
    mutable std::recursive_mutex m_lock;
    std::vector<ActivityData> m_allList;
    std::vector<ActivityData> m_panelList;
};
