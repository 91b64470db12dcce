/*
 * Throws up a burst of icons with one sound for the whole burst. showAnimate finds the kind's row
 * in kFlights, which supplies the sounds and the picture frames, and flyingIcon gives each icon a
 * random path, spin, size and fade. The icons remove themselves, so the caller has nothing to
 * clear away.
 */
#include "pub/ResourceCollect.h"

#include <algorithm>

#include "pub/AudioUtils.h"
#include "scene/MainScene.h"
#include "scene/TroopsLayer.h"
#include "ui/Ui.h"

namespace {

struct Flight {
    int kind;
    const char* sound;
    const char* soundInBattle;
    const char* frames;
    int frameCount;
    float frameSeconds;
    int loops;
};

constexpr Flight kFlights[] = {
    {ResourceType::Yuanbao, Sound::kCollectYuanbao, Sound::kCollectYuanbao, "gold_collect_{}.png", 5, 0.1f, 4},
    {ResourceType::Silver, Sound::kCollectSilver, Sound::kLootSilver, "silver_collect_{}.png", 5, 0.1f, 4},
    {ResourceType::Food, Sound::kCollectFood, Sound::kLootFood, "food_collect_{}.png", 5, 0.1f, 4},
    {CollectKind::Stamina, Sound::kCollectFood, Sound::kCollectFood, "physical_collect_{}.png", 1, 0.2f, 1},
    {CollectKind::Sweep, Sound::kCollectSilver, Sound::kCollectSilver, "sweep_collect_{}.png", 1, 0.3f, 1},
    {CollectKind::Material, Sound::kCollectFood, Sound::kCollectFood, "meterial_collect_{}.png", 3, 0.3f, 1},
    {CollectKind::Pill, Sound::kCollectFood, Sound::kCollectFood, "exp_2410{}.png", 3, 0.3f, 1},
};

float hundredths(int low, int high) {
    return static_cast<float>(Random::between(low, high)) / 100;
}

// Two nodes share the work: the carrier flies along the path, while the icon inside it spins,
// scales and fades.
Node* flyingIcon(const Flight& flight) {
    auto* carrier = Node::create();
    auto* icon = carrier->place(Sprite::create(), {.scale = hundredths(70, 130)});
    icon->runAction(act::together(
        act::repeat(ui::flipbook(flight.frames, flight.frameCount, flight.frameSeconds), flight.loops),
        act::fadeOut(hundredths(70, 120)), act::rotateTo(1, static_cast<float>(Random::between(-180, 180))),
        act::scaleTo(1, hundredths(70, 130))));

    // The middle of the fountain rises highest.
    const int x = Random::between(-200, 200);
    // An x of 50 can end up to 300 high, an x of 120 or -75 at most 200.
    const Vec2 end(x, Random::between(100, std::abs(x) < 75 ? 300 : 200));
    // One second of flight and the half second of delay outlast the longest fade, 1.2 s, so the
    // icon is invisible before it is removed.
    carrier->runAction(act::sequence(act::eased(act::bezierTo(1, {0, 0}, {0, 300}, end), ease::in(0.4f)),
                                     act::delay(0.5f), act::removeSelf()));
    return carrier;
}

}  // namespace

void ResourceCollect::showAnimate(int count, int kind) {
    const auto* flight = std::ranges::find(kFlights, kind, &Flight::kind);
    // An unknown kind shows nothing and makes no sound.
    if (flight == std::end(kFlights)) return;
    AudioUtils::playSound(MainScene::Instance()->m_troopsLayer->m_inWar ? flight->soundInBattle : flight->sound);
    for (int i = 0; i < count; ++i) addChild(flyingIcon(*flight));
}

int GetRandomInteger(int a, int b) {
    return Random::between(std::min(a, b), std::max(a, b));
}
