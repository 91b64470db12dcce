/*
 * Turns file name patterns, frame counts and timings into actions, sprites and particle systems.
 * Frame animations pass through animateEffect(), which lets animationEffectBase() gather the
 * frames and then wraps them in a repeat. Particle systems start at newCommParticle(), and the
 * named methods mostly supply the values for one effect. fromAtlas() calls checkPlistInit() before
 * it asks for frames; the other methods that use cached frames make no such call.
 */
#include "units/EffectUtil.h"

#include "data/Vars.h"
#include "data/rules/StringUtil.h"
#include "pub/ResourceCollect.h"
#include "pub/Util.h"
#include "units/AIFactory.h"

namespace {

constexpr bool kFromCache = true;
constexpr bool kFromFiles = false;

Action fromAtlas(const std::string& atlas, std::string_view pattern, int count, float delay, int loops = 1) {
    // Must come first, because the frames are looked up while the action is being built, not when
    // it runs.
    AIFactory::getInstance()->checkPlistInit(atlas);
    return EffectUtil::animateEffect(pattern, count, delay, loops, kFromCache);
}

Particles* particlesOf(const std::string& file, int count, const std::string& image) {
    // The count and picture are set after the file has been read, so they take the place of its
    // own values.
    Particles* particles = EffectUtil::newCommParticle(file);
    particles->setMaxParticles(count);
    particles->setPicture(image);
    return particles;
}

}  // namespace

EffectUtil* EffectUtil::getInstance() {
    // Created on the first call and kept until the program ends. The class has only static
    // members, so the instance carries no state.
    static EffectUtil instance;
    return &instance;
}

Animation EffectUtil::animationEffectBase(std::string_view pattern, int count, float delay, bool fromCache,
                                          int canvas) {
    Animation animation{.frameSeconds = delay};
    for (int index = 0; index < count; ++index) {
        // The index is inserted without padding; leading zeros belong to the pattern.
        // "fireball0000%d.png" gives "fireball00003.png" for index 3, while index 10 would make
        // the name one character longer.
        const std::string name = StringUtil::replace(pattern, "%d", std::to_string(index));
        animation.frames.push_back(Util::makeSpFrame(name, fromCache, canvas));
    }
    return animation;
}

Action EffectUtil::animateEffect(std::string_view pattern, int count, float delay, int loops, bool fromCache,
                                 int canvas) {
    const Action once = act::animate(animationEffectBase(pattern, count, delay, fromCache, canvas));
    // Endless play needs an action of its own, and nothing placed after it in a sequence would get
    // its turn.
    return loops == kForever ? act::forever(once) : act::repeat(once, loops);
}

Action EffectUtil::buildingExplodeEffect() {
    // Indices 0 to 10 at 0.06 seconds each make 0.66 seconds.
    return animateEffect("building-explode-%d.png", 11, 0.06f, 1, kFromCache);
}

Action EffectUtil::buildingUpgradeExplodeEffect() {
    // Nine frames use the indices 0 to 8, so a single digit is enough after the fixed zeros.
    return animateEffect("buidingupgrade-0000%d.png", 9, 0.15f, 1, kFromCache);
}

Action EffectUtil::flyingFire() {
    // Loads single image files instead of cached frames. One round takes 0.8 seconds, and it goes
    // on until it is stopped.
    return animateEffect("fireball0000%d.png", 4, 0.2f, kForever, kFromFiles);
}

Action EffectUtil::flyingStone(std::string_view pattern) {
    return animateEffect(pattern, 12, 0.2f, kForever, kFromCache);
}

Action EffectUtil::animation4TrapYunwuEffect(std::string_view pattern) {
    return animateEffect(pattern, 6, 0.2f, 1, kFromCache);
}

Action EffectUtil::animate4TrapEffect(std::string_view pattern) {
    return animateEffect(pattern, 4, 0.1f, 1, kFromCache);
}

Action EffectUtil::fightExplodeAI4TeslaEffect() {
    // The whole effect is over in 0.2 seconds.
    return animateEffect("teslaAIEffect0000%d.png", 4, 0.05f, 1, kFromCache);
}

Action EffectUtil::barractResultSuoEffect() {
    return animateEffect("suoAnimation0000%d.png", 4, 0.2f, 1, kFromFiles);
}

Action EffectUtil::barractResultEffect() {
    // Two frames of 0.2 seconds, 100 times over, last 40 seconds; unlike kForever, this does end.
    return animateEffect("Interface_war_crow%d.png", 2, 0.2f, 100, kFromCache);
}

Action EffectUtil::animate4feiyingbzEffect() {
    return fromAtlas("22002-boom.plist", "baozha-%d.png", 10, 0.07f);
}

Action EffectUtil::dlTreatExplodeEffect() {
    return fromAtlas("23000-treatEffect.plist", "baizuoci-%d.png", 12, 0.05f);
}

Action EffectUtil::imortalFightExplodeEffect() {
    // Twenty frames of 0.05 seconds play for one second.
    return fromAtlas("23001-dragonEffect.plist", "heizuoci-%d.png", 20, 0.05f);
}

Action EffectUtil::animate4Decorations(std::string_view pattern, int count) {
    // The canvas must match the square that the frames were cut from, here 1024 instead of the
    // default 512.
    return animateEffect(pattern, count, 0.2f, kForever, kFromCache, 1024);
}

Action EffectUtil::animate4FireyGrognFightEffect(std::string_view pattern) {
    return animateEffect(pattern, 12, 0.1f, 1, kFromCache);
}

Action EffectUtil::animate4PageryMandarinEffect(std::string_view pattern) {
    // One round of nine frames takes 2.7 seconds and repeats until the action is stopped.
    return animateEffect(pattern, 9, 0.3f, kForever, kFromCache, 1024);
}

Action EffectUtil::animate4JetFireFightEffect(std::string_view pattern) {
    return animateEffect(pattern, 10, 0.1f, 1, kFromCache, 1024);
}

Sprite* EffectUtil::genRingGuideEffect() {
    auto* ring = Sprite::create();
    // The sprite has no picture of its own; the animation supplies it. As the loop is endless,
    // whoever shows the ring must also take it away.
    ring->runAction(fromAtlas("buttonTips.plist", "jiemian-0000%d.png", 7, 0.15f, kForever));
    return ring;
}

Sprite* EffectUtil::toFightHear() {
    auto* mark = Sprite::create("war_jian.png");
    // Each bob goes down and back up by 50 in one second, so the mark ends where it began. Three
    // bobs and the fade take 3.1 seconds, after which the sprite removes itself.
    const Action bob = act::sequence(act::moveBy(0.5f, {0, -50}), act::moveBy(0.5f, {0, 50}));
    mark->runAction(act::sequence(act::repeat(bob, 3), act::fadeOut(0.1f), act::removeSelf()));
    return mark;
}

Sprite* EffectUtil::somebodyDead() {
    auto* ghost = Sprite::create("war_deadbody.png");
    // Rising and fading run side by side for four seconds; removal has to wait for both.
    ghost->runAction(act::sequence(act::together(act::moveBy(4, {0, 50}), act::fadeOut(4)), act::removeSelf()));
    return ghost;
}

Node* EffectUtil::newCollectResParticle(int count, int resourceType) {
    auto* icons = ResourceCollect::create();
    icons->showAnimate(count, resourceType);
    icons->setScale(1.2f);
    return icons;
}

Action EffectUtil::releaseCallBack(Node* node) {
    // Belongs at the end of a sequence: when run on the same node, releaseSelf() stops that
    // sequence as well, and later steps are lost.
    return act::call(Callback{node, [node] { releaseSelf(node); }});
}

void EffectUtil::releaseSelf(Node* node) {
    // The actions are stopped first, since the node may not outlive its removal from the parent.
    node->stopAllActions();
    node->removeFromParent();
}

void EffectUtil::setNodeHeartBeat(Node* node, bool unscaled) {
    // The tag keeps a second call from starting another beat on top of the first, so repeated
    // calls are harmless.
    if (!node || node->hasAction(s_heartBeatTag)) return;
    const float rest = unscaled ? 1 : Vars::getInstance()->m_screenFactor;
    // One beat lasts 3.02 seconds, of which 2.3 are rest. The scales are absolute: with a screen
    // factor of 0.5 the node goes to 0.6, 0.55, 0.6 and back to 0.5, whatever its scale was
    // before.
    node->runAction(
        act::forever(act::sequence(act::scaleTo(0.01f, 1.2f * rest), act::scaleTo(0.2f, 1.1f * rest),
                                   act::scaleTo(0.01f, 1.2f * rest), act::scaleTo(0.5f, rest), act::delay(2.3f))),
        s_heartBeatTag);
}

Particles* EffectUtil::newCommParticle(const std::string& file) {
    auto* particles = Particles::create(file);
    // Set here so that each particle system made by this class cleans up after itself.
    particles->setAutoRemoveOnFinish(true);
    return particles;
}

Particles* EffectUtil::newBuildingClickEffect() {
    return newCommParticle("leave_partical.plist");
}

Particles* EffectUtil::newTigerAttackSmoke() {
    return newCommParticle("tigerCannonAttackSmoke.plist");
}

Particles* EffectUtil::newBuildingDestroySmoke() {
    return newCommParticle("smoke.plist");
}

Particles* EffectUtil::newStoneSmoke() {
    return newCommParticle("rock_smoke.plist");
}

Particles* EffectUtil::newWhiteExplode() {
    return newCommParticle("dust.plist");
}

Particles* EffectUtil::effectOfTreatParticle() {
    return newCommParticle("effect4TreatInDanceLady.plist");
}

Particles* EffectUtil::lightOfStarsParticle() {
    return newCommParticle("lightOfStarsPartical.plist");
}

Particles* EffectUtil::loading2barrackFireParticle() {
    return newCommParticle("loading2barrack4.plist");
}

Particles* EffectUtil::coloredRibbonParticle(const std::string& image) {
    Particles* ribbons = newCommParticle("colorBones01.plist");
    // Replaces the picture that the particle file names, so one file serves ribbons of several
    // looks.
    ribbons->setPicture(image);
    return ribbons;
}

Particles* EffectUtil::getRes4warParticle(int count, const std::string& image) {
    return particlesOf("getGoldEffect02.plist", count, image);
}

Particles* EffectUtil::newstoneOfBombParticle(int count, const std::string& image) {
    return particlesOf("stoneofbomb.plist", count, image);
}

Particles* EffectUtil::thefirework4winParticle(int count, const std::string& image) {
    return particlesOf("barractResult4win.plist", count, image);
}
