#pragma once

#include <string_view>

#include "engine/core/Node.h"
#include "engine/draw/Pictures.h"

namespace engine {

// Shows a growing share of a picture. Anchored at its centre, and empty at first.
class ProgressTimer : public Node {
public:
    enum class From { Left, Right, Bottom, Top };

    static ProgressTimer* create(std::string_view picture, From from = From::Left) {
        return make<ProgressTimer>(picture, from);
    }
    bool init(std::string_view picture, From from);

    void setPicture(std::string_view picture);
    void setFillsFrom(From from) { m_from = from; }
    // 0 to 100; anything else is brought into that range.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }

    std::string pictureName() const override;

protected:
    void draw(Renderer& renderer, const Transform& world) override;

private:
    FramePtr m_frame;
    From m_from = From::Left;
    float m_percentage = 0;
};

namespace act {
// For progress timers.
Action progressTo(float seconds, float percentage);
}  // namespace act

}  // namespace engine
