#pragma once

#include <cstdint>

#include "data/tables/InfoBase.h"

class Conf;

struct _VIP {
    int level = 0;
    std::string effectId;
    std::vector<int> effectIds;
};

struct _VIPEffect {
    int id = 0;
    int type = 0;
    std::string effect;
    std::vector<int> values;
};

namespace VipEffect {
enum : int { Buildings = 4, StaminaPurchases = 8, StageResets = 11, SweepTickets = 12 };
}  // namespace VipEffect

// What a production bonus is asked for. These are not resource types.
namespace VipOutput {
enum : int { Food = 2, Silver = 3 };
}  // namespace VipOutput

enum class VipSpeed { Training = 0, Research = 1 };

// A player's VIP level, and whether its privileges are in force.
struct VipStanding {
    int level = 0;
    bool active = false;

    static VipStanding of(int level, int vipState, int64_t vipEndTime, int64_t serverTime);
};

// What each VIP level grants.
class VIPInfo : public InfoBase {
public:
    using InfoBase::InfoBase;
    void init();

    static constexpr int kMaxLevel = 15;

    // The experience that a level needs, which the language file holds.
    static int getVIPExp(int level);
    static int getVIPExp(int level, const Conf& language);
    // 1 when the level has no effect of that type.
    int getVipEffectValue(int level, int type) const;
    // The lowest level that unlocks a building, or that lists a value in any effect; 0 when none does.
    int getBuildingAvailableLevel(int code) const;
    int getAvailableLevel(int value) const;

    int getVipSpeedXbyType(VipSpeed kind, int code, VipStanding vip) const;

    const std::map<int, _VIP>& rows() const { return m_vips; }
    const std::map<int, _VIPEffect>& effects() const { return m_effects; }
    static float getVipResOutputSpeedXbyType(int resourceType, VipStanding vip);
    static float getVipGrabResLimitAddXbyType(int resourceType, VipStanding vip);

private:
    int lowestLevelWith(const std::function<bool(const _VIPEffect&)>& matches) const;

    std::map<int, _VIP> m_vips;
    std::map<int, _VIPEffect> m_effects;
};
