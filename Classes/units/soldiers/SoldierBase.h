#pragma once

#include <array>
#include <deque>
#include <map>

#include "data/tables/HeroInfo.h"
#include "data/tables/SoldierInfo.h"
#include "units/soldiers/GoalRoad.h"
#include "units/soldiers/Talent.h"

class Building;
class CountdownProgress;
struct _HeroDtoData;

// The animations of a figure. The numbers are also those of the frame ranges in "sys.conf".
namespace Pose {
enum : int { None = -1, Idle, Cheer, Walk, Attack, Ready };
}

// The base of every moving fighter: soldiers, heroes and computer heroes. SoldierBase.cpp builds it and runs its frame;
// the rest is by topic in SoldierAnimation, SoldierWalking, SoldierTargeting, SoldierHits, SoldierHero and
// SoldierDeath. Animations and tints run on the body; moves and scaling on the soldier. Times are milliseconds.
// Directions 0 to 2 face up-right, right and down-right; 3 to 5 are the same pictures mirrored.
class SoldierBase : public BaseAI {
public:
    static constexpr int kFullAnger = 100;
    // Children that others look for.
    static constexpr int kSkillEffectTag = 49;  // no blow lands while it is attached
    static constexpr int kAuraTag = 50;
    static constexpr int kStunMarkTag = 101;

    bool init(int code, int level, int side);
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    // A hero or a computer hero.
    bool isHeroic() const { return Const::isHero(m_code) || Const::isHeroNpc(m_code); }
    // Makes the unit a tower's guard, who fights from where it stands.
    void standGuard(int attackRange, int damagePerHit);
    // Makes the unit a figure for a screen, which only cheers.
    void showUpdate();

    // Poses.
    void doDirection(int kind, int direction);
    void holdAction();
    void cheerAction();
    void walkAction(int direction) { doDirection(Pose::Walk, direction); }
    void attackAction(int direction) { doDirection(Pose::Attack, direction); }
    // The pose is kept until the battle begins.
    void setFaceTo4Fight(Vec2 point);
    int getAnimationKind() const { return m_animationKind; }
    int getDirection() const { return m_direction; }
    // The direction of a blow, for an angle of Util::radian2.
    static int adjustFace2(float angle);

    // Walking. A guard's own position is on its tower; this one is on the map.
    Vec2 getPositionInBattleField() const;
    CPosition getCell() const;
    bool walkToRS(const std::vector<CPosition>& path);
    void walkToRS(int column, int row);
    void stopGo();
    bool isWalking() const { return m_destination.has_value(); }
    bool isJumping() const { return m_jumpCloud.get() != nullptr; }
    // Whether its paths may cross walls and buildings.
    bool ifICanFly() const { return m_wallCrossTime > 0 || m_stats.isFlying != 0; }
    // Throws the unit back from a point.
    void hitToBeFly(Vec2 point);
    // A shorter stun never shortens a running one.
    void setStunTime(int until) { m_stunUntil = std::max(m_stunUntil, until); }
    bool isStunned() const;

    // The goal.
    BaseAI* getTarget() const { return m_goalRoad ? m_goalRoad->target.get() : nullptr; }
    // A goal without a path; null releases it.
    void setTarget(BaseAI* target);
    // Drops the goal, stops, and waits a moment before thinking again.
    void setTaget();
    void findTargetAction();
    virtual Goal findTarget();
    virtual Goal findTarget(bool inRangeOnly);
    bool isTargets(const BaseAI* unit);
    bool isFavourite(int code) const;
    void setFavourite(int code) { m_favourites = {code}; }
    bool hasFavourites() const { return !m_favourites.empty(); }
    // The reach against a unit, or against the present target.
    int getSoAttackRangeOptimize(const BaseAI* unit = nullptr) const;
    static constexpr int kShortSearch = 8;
    static constexpr int kLongSearch = 150;
    GoalRoad roadS2(BaseAI* target, int limit = kShortSearch, bool useCache = true);

    // Blows. True once in an attack animation, at the moment of the hit.
    bool isAttackFrame();
    virtual void hurtYou();

    // Heroes. Without a record, the one that belongs to the hero's side in this war is looked up.
    void setHeroDto(const _HeroDtoData* record = nullptr);
    // With the flag, the anger of a defending hero's own hit grows faster.
    virtual void addAngry(int amount, bool fromHit);
    int getAngry() const { return m_anger; }
    // The countdown of a hero who recovers at home until that server time.
    void setRecover(int endTime);
    void recoverOk();
    // Null unless the hero is recovering.
    CountdownProgress* getRecoveryCountdown() const;

    // The dead stay on the map, unseen, until the logic tick calls doDestroy.
    void destroy() override;
    virtual void doDestroy();
    // Vanishes into a trap, and dies once the smoke has cleared.
    void fallInto(Vec2 pit, const Action& smoke);

    soldierModelData m_stats;  // its moveRadius is the guard radius
    heroModelData m_heroRow;
    int m_skillLevel = 0;
    int m_star = 0;
    int m_talentType = -1;
    int m_talentLevel = -1;
    int m_stayInCamp = -1;     // the unit id of its army camp at home
    CPosition m_reservedCell;  // the cell that it last chose to walk to

    // What skills leave on the unit.
    std::map<int, float> m_damageFactors;  // by the giver's unit id
    int m_reflectPercent = 0;
    int m_healBonusPercent = 0;
    // When a spell last touched it; 0 for never.
    int m_wallCrossTime = 0;
    int m_divineBuffTime = 0;
    int m_healGlowTime = 0;

protected:
    // How a class looks and sounds.
    struct Traits {
        const char* attackSound = nullptr;
        int bodyHeight = 0;
        int hpBarLift = 30;
        float shadowScale = 1;
        int shadowOpacity = 255;
        int attackFrame = 5;
        std::optional<int> cheerSeconds;
    };
    static constexpr int kFaintShadow = 130;
    static constexpr int kAngerPerHit = 10;

    void takeTraits(const Traits& traits);
    // Runs every frame while the goal is in range.
    virtual void attackEffect() {}
    // Whether a blow lands now, given that at least that long must pass between two.
    bool landsBlow(int gapMs = 200);
    // The target, unless it has died.
    BaseAI* getLiveTarget() const;
    void playAttackSound() const;
    // Talents act with the last missile of a volley.
    virtual bool isLastOfVolley() const { return true; }
    // The death itself, whether or not its time is already stamped.
    void die();

    int pictureCode() const override;
    int damageTaken(int damage) override;
    int treatmentTaken(int amount) const override;
    void onMoved() override;

    Traits m_traits;
    Goal m_goalRoad;

private:
    friend class Hero;

    // What the divine-soldiers spell has added, to be taken off again.
    struct Strengthening {
        int damage;
        int speed;
    };

    void takeHeroRow(int star);
    void readFavourites();
    bool sufferStun(int now);
    bool castSkill(int now);
    void blinkEffetc(int now);
    void strongerEffect(int now);
    void growStronger();
    void loseStrength();
    void standStill(int now, bool thinks);
    void lookAround();
    void patrol(int now);

    void initialize();
    Animation createAnimationByDirection(int kind, int direction);
    int adjustFace(float angle) const;
    void showShadow(bool shown);

    bool isMoveFinish();
    void walk(int elapsedMs, bool thinks);
    bool faceAlongPath(CPosition from);
    void jumpWall();
    void jumpCallBack();
    static bool isBanGrid(Vec2 point);
    void wanderInCamp();
    CPosition findNoonePlace(const Building& camp) const;

    void markFirstTarget(const BaseAI* target);
    CPosition getNearestGrid(const Building& building) const;
    void pickGuardTarget(int now);
    bool goalInAttackRange(int now);
    void strike(int now, Vec2 targetPosition);
    void chase(int now, const BaseAI& target);
    void reFindTarget();

    // The talent's strength in percent; nothing for a unit without one.
    std::optional<int> talentFactor() const;
    int damageAgainst(const BaseAI& target) const;
    int applyHitTalent(BaseAI& target, int damage);
    void splash(const BaseAI& target, int damage);

    void setHeroDtoByTalentDestiny();
    void applySpawnTalent(int percent);
    void addHeroLabels();
    void initAngerBar(int y);
    void setAnger(int anger);

    bool applyDeathTalent();
    void comeBack(int percent);
    void markHeroFallen() const;
    void leaveRemains() const;
    void endBattleIfDecided() const;

    std::vector<int> m_favourites;
    std::array<std::vector<Action>, Pose::Ready + 1> m_animations;  // by pose, then by drawn direction
    int m_animationKind = Pose::None;
    int m_direction = -1;
    bool m_fightPose = false;
    Weak<Sprite> m_shadow;
    Weak<Sprite> m_healGlow;
    Weak<Sprite> m_jumpCloud;
    Ref<SimpleProcessBar> m_angerBar;

    std::deque<CPosition> m_path;
    std::optional<Vec2> m_destination;
    bool m_knockedBack = false;
    bool m_firstTargetMark = true;
    bool m_enemyInView = false;
    int m_anger = 0;
    int m_lastHitFrame = -1;
    std::optional<Strengthening> m_strengthening;

    int m_stunUntil = 0;
    int m_targetTime = 0;
    int m_lastThinkTime = 0;
    int m_lastUpdateTime = 0;
    int m_lastAttackTime = 0;
    int m_lastHitTime = 0;
    int m_lastReadyTime = 0;
    int m_lastViewCheck = 0;
    int64_t m_lastWanderTime = 0;  // seconds
    int64_t m_lastCheerTime = 0;   // seconds
    int m_cheerInterval = 0;       // seconds
};
