/*
 * Times one frame of a crowded scene: each round of the timing loop steps the director once and
 * draws the result through a renderer. The scene is built before the loop and swapped for an empty
 * one after it, so neither is timed.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/draw/Renderer.h"

using namespace engine;

namespace {

// The engine's own work for one frame of 2,000 moving sprites of one atlas: actions, transforms and batching.
void MovingSprites(benchmark::State& state) {
    constexpr int kSprites = 2000;
    constexpr float kPoints = 64;
    const std::vector<std::string> names = Pictures::framesOf("temp.plist");
    Scene* scene = Scene::create();
    for (int i = 0; i < kSprites; ++i) {
        auto* sprite = Sprite::create(names.at(i % names.size()));
        // Brings sprites of different widths to the same 64 points: a picture 128 wide gets a
        // scale of 0.5.
        scene->place(sprite, {.at = {Random::below(1036), Random::below(540)}, .scale = kPoints / sprite->width()});
        // The second move undoes the first, so sprites stay near where they began however many
        // rounds run.
        sprite->runAction(act::forever(act::sequence(act::moveBy(1, {100, 100}), act::moveBy(1, {-100, -100}))));
    }
    Director::get().replaceScene(scene);
    Renderer renderer;
    for (auto _ : state) {
        Director::get().step();
        renderer.begin(winSize());
        Director::get().draw(renderer);
    }
    state.counters["draw_calls"] = renderer.drawCalls();
    Director::get().replaceScene(Scene::create());
    Director::get().step();
}
BENCHMARK(MovingSprites)->Unit(benchmark::kMillisecond);

}  // namespace
