#pragma once

#include "data/rules/Const.h"
#include "pub/Engine.h"

class SimpleProcessBar;

namespace Side {
constexpr int Any = -1;
constexpr int Defender = 0;
constexpr int Attacker = 1;
}  // namespace Side

// The root of everything on the map that can be hit or selected: identity, hit points, side and death.
// A unit's id is its tag on the troops layer. Whoever may outlive a unit watches it through a Weak.
class BaseAI : public Sprite {
public:
    // In a replay only a hit of exactly this size kills, so that units die when the record says so.
    static constexpr int kRecordedDeath = 999999;

    bool init(int code, int level);

    int getAiId() const { return m_aiId; }
    void setAiId(int id) { m_aiId = id; }
    int getCode() const { return m_code; }
    int getLv() const { return m_level; }
    int getSide() const { return m_side; }
    void setSide(int side) { m_side = side; }
    int getHp() const { return m_hp; }
    void setHp(int hp) { m_hp = hp; }
    int getMaxHp() const { return m_maxHp; }
    // Sets the maximum and fills the hit points to it.
    void resetHp(int maximum) { m_hp = m_maxHp = maximum; }
    // Milliseconds; 0 while the unit lives.
    int getDeathTime() const { return m_deathTime; }
    void setDeathTime(int time) { m_deathTime = time; }
    // Pixels above the foot point, where bars and effects go.
    int getBodyHeight() const { return m_bodyHeight; }
    Sprite* getBody() const { return m_body; }
    SimpleProcessBar* getHpBar() const { return m_hpBar; }

    // Buildings snap to the grid here; actions, and callers that hold a plain Node, go round it.
    virtual void setPosition(Vec2 position) { Sprite::setPosition(position); }

    // Both return the hit points left, and may destroy the unit. Healers pass negative amounts.
    virtual int hurtMe(int damage);
    virtual int treatMe(int amount, bool showNumber);
    virtual void destroy();

    virtual void drawHp();
    virtual void initHpBar(int height);
    void hideBar();

    // One picture of an animation; the group is the drawn direction.
    virtual FramePtr renderFrame(int frame, int group);
    FramePtr renderFrame(int frame, int group, int size);
    std::string frameName(int frame, int group) const;
    // The next frame of the body's animation: -1 when one starts, then advanced by the action below.
    int getAnimationFrame() const { return m_animationFrame; }
    void setAnimationFrame(int frame) { m_animationFrame = frame; }
    Action animate(Animation animation);

    // A projectile keeps a Ref to its owner, so a dead owner lasts until the projectile calls releaseMe and goes.
    bool isShotInFlight() const { return m_shotInFlight; }
    void setShotInFlight(bool inFlight) { m_shotInFlight = inFlight; }
    void releaseMe() { m_shotInFlight = false; }

    // Guards stand on their tower rather than on the troops layer, and are never targets.
    bool isOnTower() const;
    bool isInScreenView() const;

    void onExit() override;

protected:
    // The code that the unit's animation frames are named after.
    virtual int pictureCode() const { return m_code; }
    virtual Size viewSize() const;
    // What talents and skills make of a hit or a treatment.
    virtual int damageTaken(int damage) { return damage; }
    virtual int treatmentTaken(int amount) const { return amount; }

    int m_aiId = 0;
    int m_code = 0;
    int m_level = 0;
    int m_bodyHeight = 0;
    int m_hp = 0;
    int m_maxHp = 0;
    int m_side = Side::Defender;
    Ref<SimpleProcessBar> m_hpBar;
    Ref<Sprite> m_body;
    bool m_shotInFlight = false;
    int m_animationFrame = -1;
    int m_deathTime = 0;
    bool m_mayRevive = true;
};
