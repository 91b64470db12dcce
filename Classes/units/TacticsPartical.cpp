/*
 * Plays a spell at a point of the map and applies its effect over time. init() starts the dark
 * prelude, picks the spell's method by its code and runs the action which that method returns;
 * when it ends, the node removes itself. The methods also lay a picture under the units, which
 * runs and ends by its own actions. The effects on units go through AIUtil.
 */
#include "units/TacticsPartical.h"

#include "data/tables/Infos.h"
#include "pub/AudioUtils.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"
#include "units/Battlefield.h"
#include "units/EffectUtil.h"

using namespace Battlefield;

namespace {

constexpr Size kShadeSize{3 * Grid::kMapWidth, 3 * Grid::kMapHeight};
constexpr float kPreludeSeconds = 0.8f;
constexpr float kFlashTimes[] = {0.2f, 0.4f, 0.5f};
constexpr int kBolts = 6;
constexpr float kBoltSeconds = 0.6f;
constexpr int kFarStone = 120;
constexpr int kNearStone = 96;
constexpr float kCureSeconds = 0.3f;
constexpr float kStrengthenSeconds = 0.5f;

Action frames(const std::string& sheet, std::string_view pattern, int count, int loops) {
    AIFactory::getInstance()->checkPlistInit(sheet);
    return EffectUtil::animateEffect(pattern, count, 0.1f, loops, true);
}

void oneStoneFalling(Vec2 point) {
    // The lightning is drawn 150 above the point, but the blow strikes the point itself, at the
    // moment the picture starts.
    playOverUnits(frames("31000-leidian.plist", "leidian-%d.png", 5, 1), point + Vec2{0, 150}, 0.9f);
    AudioUtils::playSound(Sound::kRockBlast);
    AIUtil::spell4JSTJ(point);
}

}  // namespace

TacticsPartical* TacticsPartical::createWithRockFallingPartical(Vec2 point, int level) {
    return create(Code::RockSpell, point, level);
}

TacticsPartical* TacticsPartical::createWithSoldierCuringPartical(Vec2 point, int level) {
    return create(Code::HealSpell, point, level);
}

TacticsPartical* TacticsPartical::createWithAngelGhostDancingPartical(Vec2 point, int level) {
    return create(Code::RageSpell, point, level);
}

TacticsPartical* TacticsPartical::createWithDriveCloundAndFogPartical(Vec2 point, int level) {
    return create(Code::JumpSpell, point, level);
}

bool TacticsPartical::init(int code, Vec2 point, int level) {
    // Must come before the table lookup below, because the code serves as an index there.
    if (!Const::isSpellBullet(code)) return false;
    m_point = point;
    initWithTacticsParticalPrelude();

    // In the order of the spells' codes.
    constexpr Action (TacticsPartical::*kSpells[])(const Duration&) = {
        &TacticsPartical::fallingRocks, &TacticsPartical::healing, &TacticsPartical::divineSoldiers,
        &TacticsPartical::cloudsAndFog};
    const spellModelData& row = infos().spellInfo->getSpellModelData(code, level);
    // The total time is hits times interval: 10 hits at 300 ms give 3000 ms.
    const Action course = (this->*kSpells[code - Code::RockSpell])(
        {row.deployTimeMS / 1000.0f, row.numberOfHits, row.numberOfHits * row.timeBetweenHitsMS});
    // The added delay keeps the node for at least the 0.8 seconds of the prelude, even if the
    // course takes no time, as with cloudsAndFog().
    runAction(act::sequence(act::together(course, act::delay(kPreludeSeconds)), act::removeSelf()));
    return true;
}

void TacticsPartical::initWithTacticsParticalPrelude() {
    ColorLayer* shade = place(ColorLayer::create(kBlack, 0, kShadeSize), {.at = -kShadeSize.centre()});
    shade->runAction(act::sequence(act::fadeTo(0.1f, 150), act::delay(0.6f), act::fadeTo(0.1f, 0), act::removeSelf()));
    // Each flash turns the shade white for 0.1 seconds, at 0.2, 0.4 and 0.5 seconds. All fall
    // between the two fades, while the shade is at its full opacity of 150.
    for (const float time : kFlashTimes) {
        shade->runAction(
            act::sequence(act::delay(time), act::tintTo(0, kWhite), act::delay(0.1f), act::tintTo(0, kBlack)));
    }
}

Sprite* TacticsPartical::addGroundPicture(float scale) {
    // Starts without a picture, which the caller supplies. It is placed in the layer under the
    // units and not in this node, so the caller's actions must end with its removal.
    return underUnits().place(Sprite::create(), {.at = m_point, .scale = scale});
}

// Kinds 1 and 2 give a far corner, 3 to 6 a near point on the right, and the rest one on the left.
Vec2 TacticsPartical::getStonePosition(Vec2 around) {
    const int kind = Random::between(1, 10);
    if (kind <= 2) {
        // The far corners: an odd draw sends the left stone down, an even one the right stone.
        const bool down = (Random::below(2) == 1) == (kind == 1);
        return around + Vec2{kind == 1 ? -kFarStone : kFarStone, down ? -kFarStone : kFarStone};
    }
    const int across = Random::below(kNearStone);
    const int up = Random::below(kNearStone);
    const bool upwards = kind <= 4 || kind == 7 || kind == 8;
    // With across 40 and up 10, kind 3 gives an offset of (41, 11) and kind 10 one of (-39, -9).
    return around + Vec2{(kind <= 6 ? across : -across) + 1, (upwards ? up : -up) + 1};
}

Action TacticsPartical::fallingRocks(const Duration& duration) {
    Sprite* ring = addGroundPicture(1.6f);
    ring->setPicture("31000-circle.png");
    ring->setVisible(false);
    ring->runAction(
        act::sequence(act::delay(duration.deploySeconds), act::show(), act::scaleTo(0.6f, 0), act::removeSelf()));

    // The first bolt falls half a second after the ring appears, just before the ring has shrunk
    // to nothing.
    std::vector<Action> course{act::delay(duration.deploySeconds + 0.5f)};
    for (int bolt = 0; bolt < kBolts; ++bolt) {
        // The first bolt hits the chosen point and the others scatter around it. The points are
        // drawn now, while the course is built, not when the bolts fall.
        course.push_back(
            act::call([point = bolt == 0 ? m_point : getStonePosition(m_point)] { oneStoneFalling(point); }));
        course.push_back(act::delay(kBoltSeconds));
    }
    return act::sequence(course);
}

Action TacticsPartical::healing(const Duration& duration) {
    AudioUtils::playSound(Sound::kHealingSpell);
    addGroundPicture(2)->runAction(act::sequence(
        act::delay(duration.deploySeconds), frames("soldierCuring.plist", "xuanwu-%d.png", 25, 5), act::removeSelf()));
    // Healing begins at once, without waiting for the deploy time, and repeats every 0.3 seconds:
    // 10 hits take 3 seconds. The picture's length does not depend on the hits; its five rounds
    // take 12.5 seconds.
    return act::repeat(act::sequence(act::call([this] { AIUtil::spell4Cure(m_point); }), act::delay(kCureSeconds)),
                       duration.hits);
}

// The strength lasts as long as its picture does.
Action TacticsPartical::divineSoldiers(const Duration& duration) {
    constexpr int kLoopMs = 2000;
    // Only whole rounds are played: 5000 ms give two rounds, or 4 seconds. kLoopMs has to match
    // the 20 frames of 0.1 seconds.
    const int loops = duration.milliseconds / kLoopMs;
    const float wait = duration.deploySeconds + 0.3f;
    AudioUtils::playSound(Sound::kDivineSoldiersSpell);
    addGroundPicture(2.1f)->runAction(
        act::sequence(act::delay(wait), frames("sbtj.plist", "baihu-%d.png", 20, loops), act::removeSelf()));
    // The returned delay keeps the node alive, and with it these calls every half second.
    schedule(&TacticsPartical::sbtjUpdate, {.interval = kStrengthenSeconds, .delay = 0.01f});
    return act::delay(wait + loops * kLoopMs / 1000.0f);
}

void TacticsPartical::sbtjUpdate() {
    AIUtil::spell4SBTJ(m_point);
}

Action TacticsPartical::cloudsAndFog(const Duration& duration) {
    constexpr int kLoopMs = 1500;
    AudioUtils::playSound(Sound::kFogSpell);
    addGroundPicture(2)->runAction(
        act::sequence(act::delay(duration.deploySeconds),
                      frames("tyjw.plist", "yun-%d.png", 15, duration.milliseconds / kLoopMs), act::removeSelf()));
    // The effect is applied once and immediately; only the picture waits for the deploy time and
    // then plays on without this node.
    AIUtil::spell4TYJW(m_point);
    return act::delay(0);
}
