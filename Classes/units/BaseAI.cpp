/*
 * Carries a map unit from creation to death. init gives it an identity and a hidden hit-point bar.
 * hurtMe and treatMe then change the hit points, and either redraw the bar through drawHp or end
 * the unit through destroy, so a caller must expect the unit to be gone when they return.
 * Subclasses alter the amounts through damageTaken and treatmentTaken. The frame functions build
 * picture names from code, level and direction for the animations.
 */
#include "units/BaseAI.h"

#include "pub/AudioUtils.h"
#include "pub/SimpleProcessBar.h"
#include "pub/Util.h"
#include "scene/AllWarLayer.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"
#include "units/Surroundings.h"
#include "units/soldiers/Knifer.h"

namespace {

constexpr int kHpBarZ = 1001;
constexpr float kHpBarSeconds = 3;

constexpr std::pair<int, const char*> kDeathSounds[] = {
    {Code::Knifer, "yx88DBsiwang.mp3"}, {Code::Shooter, "yx130.mp3"},     {Code::Thiefer, "yx131.mp3"},
    {Code::ShockMachine, "yx122.mp3"},  {Code::Boomer, "yx77.mp3"},       {Code::FlyBoom, "yx88FYsiwang.mp3"},
    {Code::Taoist, "yx88DSsiwang.mp3"}, {Code::DanceLady, "yx132.mp3"},   {Code::Imortal, "yx133.mp3"},
    {Code::Pikka, "yx88HBQsiwang.mp3"}, {Knifer::kChampion, "yx109.mp3"},
};

// A code that is not in the table dies silently.
void playDeathSound(int code) {
    for (const auto& [dying, sound] : kDeathSounds) {
        if (dying == code) AudioUtils::playSound(sound);
    }
}

}  // namespace

bool BaseAI::init(int code, int level) {
    m_code = code;
    m_level = level;
    m_aiId = AIFactory::getInstance()->getAiId();
    // The qualified call runs this class's version even where a subclass overrides initHpBar.
    BaseAI::initHpBar(50);
    return true;
}

int BaseAI::hurtMe(int damage) {
    if (m_hp <= 0) return 0;
    // A recorded death is not a blow: no talent may soften it.
    const bool inReplay = AIFactory::getInstance()->getWarType() == WarType::Replay;
    const bool recordedDeath = inReplay && damage == kRecordedDeath;
    m_hp -= recordedDeath ? damage : damageTaken(damage);
    if (m_hp > 0) {
        drawHp();
        return m_hp;
    }

    playDeathSound(m_code);
    // In a replay an ordinary hit cannot kill: with 20 points left, a hit of 50 leaves the unit at
    // 1, where it waits for the recorded death.
    if (inReplay && !recordedDeath) {
        m_hp = 1;
    } else {
        destroy();
    }
    return m_hp;
}

int BaseAI::treatMe(int amount, bool showNumber) {
    amount = treatmentTaken(amount);
    if (showNumber) {
        place(AIUtil::flyNum(-amount, FlyStyle::kHitPoints, 80, 1.2f, {}), {.at = {0, 60}, .z = kHpBarZ + 10});
    }
    if (m_hp <= 0 || m_hp == m_maxHp) return 0;

    // Subtracting a negative amount heals, capped at the maximum: 90 of 100 treated with -30 gives
    // 100. A positive amount drains and can kill.
    m_hp = std::min(m_hp - amount, m_maxHp);
    if (m_hp > 0) {
        drawHp();
    } else {
        destroy();
    }
    return m_hp;
}

void BaseAI::destroy() {
    unscheduleUpdate();
    if (m_body) m_body->stopAllActions();
    stopAllActions();
    removeAllChildren();
    // The parent tells a guard from a unit on the troops layer, so this must be asked before the
    // unit is detached.
    if (isOnTower()) {
        removeFromParent();
    } else {
        troopsLayer().removeAi(this, false);
    }
    AIUtil::clearAIFindTargetCache(this);
}

void BaseAI::initHpBar(int height) {
    // Dropping the old bar first lets the bar be rebuilt at another height without leaving two.
    if (m_hpBar) m_hpBar->removeFromParent();
    if (Const::isHero(m_code) || Const::isHeroNpc(m_code)) {
        m_hpBar = SimpleProcessBar::create("hero_bloodbg.png", "hero_bloodfore_kill.png", 100, 100);

    } else {
        m_hpBar = SimpleProcessBar::create("Interface_war_progress bar bg.png",
                                           "Interface_war_progress bar fore_defender.png", 100, 100);
    }
    m_hpBar->processInFont();
    place(m_hpBar.get(), {.at = {0, height}, .anchor = Anchor::Bottom, .z = kHpBarZ});
    hideBar();
}

void BaseAI::drawHp() {
    if (!m_hpBar) return;
    // Cancelling the pending hide makes the bar stay its full three seconds after the latest
    // change.
    unschedule(&BaseAI::hideBar);
    m_hpBar->setVisible(m_hp < m_maxHp);
    if (m_hp >= m_maxHp) return;

    constexpr Color kBlue{0, 0, 255};
    // In a war, units not on the attacking side show blue whatever their health. Others turn from
    // green to red below 30 percent, so 50 of 200 is red.
    const bool defending = m_side != Side::Attacker && troopsLayer().m_inWar;
    m_hpBar->getChildByTag(SimpleProcessBar::kFillTag)
        ->setColor(defending              ? kBlue
                   : m_hp < 0.3 * m_maxHp ? kRed
                                          : kGreen);
    m_hpBar->setValue(m_hp, m_maxHp);
    scheduleOnce(&BaseAI::hideBar, kHpBarSeconds);
}

void BaseAI::hideBar() {
    m_hpBar->setVisible(false);
}

std::string BaseAI::frameName(int frame, int group) const {
    // Units without a turret use picture level 1 at every level. Code 101, group 2, frame 3 then
    // gives "101-1-20003.png".
    const int pictureLevel = AIFactory::hasTurret(m_code) ? AIFactory::getAiLevelImage(m_level, m_code) : 1;
    return fmt::format("{}-{}-{}00{:02}.png", pictureCode(), pictureLevel, group, frame);
}

FramePtr BaseAI::renderFrame(int frame, int group) {
    return renderFrame(frame, group, 512);
}

FramePtr BaseAI::renderFrame(int frame, int group, int size) {
    AIFactory::getInstance()->checkPlistInit(pictureCode(), std::max(m_level, 1));
    return Util::makeSpFrame(frameName(frame, group), true, size);
}

Action BaseAI::animate(Animation animation) {
    // The action may outlast the unit, so it holds a Weak and does nothing once the unit is gone.
    return act::animate(std::move(animation), [unit = Weak<BaseAI>(this)](int shown) {
        if (unit) unit->m_animationFrame = shown + 1;
    });
}

bool BaseAI::isOnTower() const {
    return getParent() != &troopsLayer();
}

Size BaseAI::viewSize() const {
    return m_body ? m_body->getContentSize() : Size{};
}

bool BaseAI::isInScreenView() const {
    const AllWarLayer* world = mainScene().m_allWarLayer;
    // Converts the map position to screen pixels, then allows a margin for the body. With a body
    // 100 wide on a screen 1000 wide, x may lie between -80 and 1080. Without a body there is no
    // margin.
    const float x = std::floor(getPositionX() * world->getScaleX() + world->getPositionX());
    const float y = std::floor(getPositionY() * world->getScaleY() + world->getPositionY());
    const Size size = viewSize();
    const Size screen = vars().m_winSize;
    return x > -0.8f * size.width && x < screen.width + 0.8f * size.width && y > -1.5f * size.height &&
           y < screen.height + size.height;
}

void BaseAI::onExit() {
    removeAllChildren();
}
