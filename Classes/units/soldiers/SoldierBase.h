#pragma once

#include "data/rules/Grid.h"
#include "data/tables/HeroInfo.h"
#include "data/tables/SoldierInfo.h"
#include "units/BaseAI.h"

struct _HeroDtoData;

namespace Talent {
constexpr int kDodge = 2;
constexpr int kDeathBlast = 4;
constexpr int kToughness = 13;
}  // namespace Talent

// The base of every moving fighter: soldiers, heroes and computer heroes.
class SoldierBase : public BaseAI {
public:
    bool init(int code, int level, int side);

    void setHeroDto(const _HeroDtoData* record = nullptr);
    void setRecover(int endTime);
    void recoverOk();
    void holdAction();
    void cheerAction();
    void doDirection(int kind, int direction);
    void setFaceTo4Fight(Vec2 point);
    void showUpdate();
    void walkToRS(int column, int row);
    void stopGo();
    bool isJumping() const;
    void findTargetAction();
    void setTaget();
    BaseAI* getTarget() const;
    void setTarget(BaseAI* target);
    virtual void doDestroy();

    soldierModelData m_stats;  // its moveRadius is the guard radius
    heroModelData m_heroRow;
    int m_skillLevel = 0;
    int m_star = 0;
    int m_talentType = -1;
    int m_talentLevel = -1;
    int m_healBonusPercent = 0;
    int m_stayInCamp = -1;     // the unit id of its army camp at home
    CPosition m_reservedCell;  // the cell that it last chose to walk to

protected:
    int pictureCode() const override;
    int damageTaken(int damage) override;
    int treatmentTaken(int amount) const override;
};
