#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

struct ParticleRecipe;

// Sparks, smoke and the like, from a property list (see ParticleRecipe in the source for its keys).
// It emits from the moment it runs. A missing file gives a system that is finished at once.
class Particles : public Node {
public:
    static constexpr float kEndless = -1;

    static Particles* create(std::string_view plistName) { return make<Particles>(plistName); }
    bool init(std::string_view plistName);

    void setAutoRemoveOnFinish(bool removes) { m_removesItself = removes; }
    // By default particles stay where they were emitted in the parent; grouped ones move with the emitter.
    void setGrouped(bool grouped) { m_grouped = grouped; }
    void setDuration(float seconds) { m_duration = seconds; }
    // Both replace the property list's value, for this system only.
    void setMaxParticles(int count);
    void setPicture(std::string_view picture);
    void stopEmitting() { m_emitting = false; }
    void restart();
    int particleCount() const { return static_cast<int>(m_particles.size()); }

    void update(float dt) override;
    std::string pictureName() const override { return m_name; }

protected:
    void draw(Renderer& renderer, const Transform& world) override;

private:
    struct Particle {
        Vec2 birthplace, position, velocity;
        float age, life, startSize, endSize, startSpin, endSpin, radialAcceleration, tangentialAcceleration;
        float startColor[4], endColor[4];
    };

    void emit();

    std::string m_name;
    std::shared_ptr<const ParticleRecipe> m_recipe;
    FramePtr m_frame;
    std::vector<Particle> m_particles;
    float m_duration = 0;
    float m_elapsed = 0;
    float m_due = 0;
    bool m_emitting = true;
    bool m_grouped = false;
    bool m_removesItself = false;
};

}  // namespace engine
