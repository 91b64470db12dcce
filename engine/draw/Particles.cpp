/*
 * Emits, moves and draws particles as a recipe read from a property list tells it. The recipe is
 * read once per file name and shared through a cache, while settings made on one system stay its
 * own. Each update emits what has fallen due, moves every particle and then drops those whose life
 * is over. Drawing changes no particle: it works out size, spin and colour from the share of its
 * life that each has spent.
 */
#include "engine/draw/Particles.h"

#include <algorithm>
#include <map>
#include <numbers>

#include "engine/base/Immortal.h"
#include "engine/base/Random.h"
#include "engine/draw/Renderer.h"
#include "engine/services/Plist.h"

namespace engine {

// A particle file is a dictionary with these members' names as keys; what is left out is 0.
struct ParticleRecipe {
    using Varied = Vec2;  // "{value,variance}": each particle draws from value - variance .. value + variance
    using Rgba = std::array<float, 4>;  // an array of four numbers from 0 to 1

    std::string picture;
    bool additive;
    int maxParticles;
    float duration;  // seconds of emitting; -1 for ever
    float rate;      // particles a second; 0 keeps maxParticles alive
    Vec2 spread;     // "{x,y}": how far from the emitter a particle may be born
    Vec2 gravity;
    Varied life, angle, speed;  // seconds; degrees anticlockwise from the right; points a second
    Varied radialAcceleration, tangentialAcceleration;
    Varied startSize, endSize, startSpin, endSpin;  // points; degrees clockwise
    Rgba startColor, endColor, colorVariance;
};

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

ParticleRecipe readRecipe(const Plist& file) {
    const auto pair = [&](const char* key) { return file[key].toVec2(); };
    const auto rgba = [&](const char* key) {
        ParticleRecipe::Rgba color{};
        const auto& items = file[key].items();
        // Items beyond the fourth are ignored, and a shorter array leaves the remaining channels
        // at 0.
        for (size_t i = 0; i < std::min(items.size(), color.size()); ++i) color[i] = items[i].toFloat();
        return color;
    };
    // Filled by position, so the order here must follow the members of ParticleRecipe.
    return {file["picture"].text(),
            file["additive"].toBool(),
            file["maxParticles"].toInt(),
            file["duration"].toFloat(),
            file["rate"].toFloat(),
            pair("spread"),
            pair("gravity"),
            pair("life"),
            pair("angle"),
            pair("speed"),
            pair("radialAcceleration"),
            pair("tangentialAcceleration"),
            pair("startSize"),
            pair("endSize"),
            pair("startSpin"),
            pair("endSpin"),
            rgba("startColor"),
            rgba("endColor"),
            rgba("colorVariance")};
}

// A value of 5 with a variance of 2 and a random 0.25 gives 5 + 2 * (0.5 - 1) = 4.
float pick(ParticleRecipe::Varied varied) {
    return varied.y == 0 ? varied.x : varied.x + varied.y * (2 * Random::unit() - 1);
}

}  // namespace

bool Particles::init(std::string_view plistName) {
    m_name = plistName;
    auto& recipe = immortal<std::map<std::string, std::shared_ptr<const ParticleRecipe>>>()[m_name];
    if (!recipe) recipe = std::make_shared<const ParticleRecipe>(readRecipe(Plist::load(plistName)));
    m_recipe = recipe;
    // Without a picture the frame stays null: draw() shows nothing, but update() runs as usual.
    if (!recipe->picture.empty()) m_frame = Pictures::get(recipe->picture);
    // Kept apart from the recipe, so that setDuration() needs no copy of it.
    m_duration = recipe->duration;
    scheduleUpdate();
    return true;
}

void Particles::setMaxParticles(int count) {
    // Changes a copy, because other systems made from the same file share the cached recipe.
    // init() must have set a recipe before.
    auto own = std::make_shared<ParticleRecipe>(*m_recipe);
    own->maxParticles = count;
    m_recipe = std::move(own);
}

void Particles::setPicture(std::string_view picture) {
    m_frame = Pictures::get(picture);
}

void Particles::restart() {
    m_particles.clear();
    m_elapsed = 0;
    m_emitting = true;
}

void Particles::emit() {
    const ParticleRecipe& recipe = *m_recipe;
    // The birthplace is in the parent's space and the position counts from it, so that draw() can
    // leave particles behind when the emitter moves. The age is left out and so starts at 0.
    const float angle = pick(recipe.angle) * kRadiansPerDegree;
    Particle particle{.birthplace = getPosition(),
                      .position = {pick({0, recipe.spread.x}), pick({0, recipe.spread.y})},
                      .velocity = Vec2(std::cos(angle), std::sin(angle)) * pick(recipe.speed),
                      .life = pick(recipe.life),
                      .startSize = pick(recipe.startSize),
                      .endSize = pick(recipe.endSize),
                      .startSpin = pick(recipe.startSpin),
                      .endSpin = pick(recipe.endSpin),
                      .radialAcceleration = pick(recipe.radialAcceleration),
                      .tangentialAcceleration = pick(recipe.tangentialAcceleration)};
    for (size_t channel = 0; channel < recipe.startColor.size(); ++channel) {
        // One shift serves both ends of a channel, so a particle keeps its tint as it fades from
        // one colour to the other.
        const float shift = pick({0, recipe.colorVariance[channel]});
        particle.startColor[channel] = std::clamp(recipe.startColor[channel] + shift, 0.0f, 1.0f);
        particle.endColor[channel] = std::clamp(recipe.endColor[channel] + shift, 0.0f, 1.0f);
    }
    m_particles.push_back(particle);
}

void Particles::update(float dt) {
    const ParticleRecipe& recipe = *m_recipe;
    if (m_emitting) {
        const auto most = static_cast<float>(recipe.maxParticles);
        // With no rate given, 100 particles that live 2 seconds need 50 a second to stay at full
        // number. The floor of 0.01 keeps a life of 0 from dividing by zero.
        const float rate = recipe.rate > 0 ? recipe.rate : most / std::max(recipe.life.x, 0.01f);
        // Fractions carry over between frames: at 50 a second and 60 frames a second, 0.83 is due
        // after the first frame and 1.67 after the second, which emits one and keeps 0.67. The cap
        // stops a full system or a long frame from saving up more than the maximum.
        for (m_due = std::min(m_due + rate * dt, most); m_due >= 1 && particleCount() < recipe.maxParticles; --m_due)
            emit();
        m_elapsed += dt;
        // A negative duration never ends; a duration of 0 ends after a single update.
        m_emitting = m_duration < 0 || m_elapsed < m_duration;
    }
    for (Particle& particle : m_particles) {
        const float distance = particle.position.length();
        // A particle exactly on its birthplace has no direction, so only gravity acts on it.
        const Vec2 outward = distance > 0 ? particle.position / distance : Vec2();
        const Vec2 sideways(-outward.y, outward.x);
        particle.velocity +=
            (recipe.gravity + outward * particle.radialAcceleration + sideways * particle.tangentialAcceleration) * dt;
        particle.position += particle.velocity * dt;
        particle.age += dt;
    }
    // Survivors have an age below their life, so the division in draw() has a life above 0 and
    // gives a share below 1.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    // Comes last, so that no member is touched once the node has left its parent.
    if (!m_emitting && m_particles.empty() && m_removesItself) removeFromParent();
}

void Particles::draw(Renderer& renderer, const Transform& world) {
    if (!m_frame) return;
    // The world transform contains the emitter's own place, so birthplaces are brought from the
    // parent's space into the node's to cancel it. Grouped particles skip this and follow the
    // emitter.
    const Transform fromParent = toParent().inverse();
    const Size canvas = m_frame->originalSize;
    for (const Particle& particle : m_particles) {
        const float t = particle.age / particle.life;
        const Vec2 at = particle.position + (m_grouped ? Vec2() : fromParent.apply(particle.birthplace));
        const float spin = std::lerp(particle.startSpin, particle.endSpin, t) * kRadiansPerDegree;
        // The recipe's size is the width and the height keeps the picture's proportions: a canvas
        // of 64 by 32 at size 16 is drawn 16 by 8. A size that falls below 0 counts as 0.
        const Size size = canvas * (std::max(0.0f, std::lerp(particle.startSize, particle.endSize, t)) / canvas.width);
        const auto channel = [&](int i) {
            // emit() has clamped both ends to 0 to 1, so the result fits a byte.
            return static_cast<uint8_t>(255 * std::lerp(particle.startColor[i], particle.endColor[i], t));
        };
        // The signs of the sines make a positive spin turn clockwise, against the anticlockwise
        // angle of emission.
        const Transform own{std::cos(spin), -std::sin(spin), std::sin(spin), std::cos(spin), at.x, at.y};
        renderer.part(*m_frame, world * own, Rect(-size.centre(), size), Rect({}, canvas),
                      {{channel(0), channel(1), channel(2)}, channel(3) * getOpacity() / 255, m_recipe->additive});
    }
}

}  // namespace engine
