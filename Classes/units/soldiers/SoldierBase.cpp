#include "units/soldiers/SoldierBase.h"

#include "data/tables/Infos.h"
#include "units/AIUtil.h"

bool SoldierBase::init(int code, int level, int side) {
    m_side = side;
    if (Const::isHero(code)) {
        m_heroRow = infos().heroInfo->getHeroModelData(code, level, 1);
        resetHp(m_heroRow.hitpoints);
    } else {
        m_stats = infos().soldierInfo->getSoldierModelData(code, level);
        resetHp(m_stats.hitpoints);
    }
    m_body = place(Sprite::create(), {.z = 1});
    // PENDING: raid
    return BaseAI::init(code, level);
}

void SoldierBase::setHeroDto(const _HeroDtoData*) {
    // PENDING: raid
}

void SoldierBase::setRecover(int) {
    // PENDING: raid
}

void SoldierBase::recoverOk() {
    // PENDING: raid
}

void SoldierBase::holdAction() {
    // PENDING: raid
}

void SoldierBase::cheerAction() {
    // PENDING: raid
}

void SoldierBase::doDirection(int, int) {
    // PENDING: raid
}

void SoldierBase::setFaceTo4Fight(Vec2) {
    // PENDING: raid
}

void SoldierBase::showUpdate() {
    // PENDING: raid
}

void SoldierBase::walkToRS(int, int) {
    // PENDING: raid
}

void SoldierBase::stopGo() {
    // PENDING: raid
}

bool SoldierBase::isJumping() const {
    // PENDING: raid
    return false;
}

void SoldierBase::findTargetAction() {
    // PENDING: raid
}

void SoldierBase::setTaget() {
    // PENDING: raid
}

BaseAI* SoldierBase::getTarget() const {
    // PENDING: raid
    return nullptr;
}

void SoldierBase::setTarget(BaseAI*) {
    // PENDING: raid
}

void SoldierBase::doDestroy() {
    // PENDING: raid
}

int SoldierBase::pictureCode() const {
    return Const::isHero(m_code) ? m_heroRow.code : m_stats.image;
}

int SoldierBase::damageTaken(int damage) {
    if (!Const::isHero(m_code) || !Const::isTalent(m_talentType, m_talentLevel)) return damage;
    const int percent = infos().talentInfo->getFactorByTalentCodeLevel(m_talentType, m_talentLevel);
    if (m_talentType == Talent::kDodge && (Random::below(100) <= percent || damage == 0)) {
        AIUtil::showTalent(this);
        return 0;
    }
    if (m_talentType == Talent::kToughness) return static_cast<int>(int64_t{damage} * (100 - percent) / 100);
    return damage;
}

int SoldierBase::treatmentTaken(int amount) const {
    return m_healBonusPercent > 0 ? amount + amount * m_healBonusPercent / 100 : amount;
}
