#pragma once

#include <string_view>

#include "engine/core/Node.h"
#include "engine/draw/Pictures.h"

namespace engine {

// A picture stretched to the content size with its corners kept. Anchored at its centre.
class NineSlice : public Node {
public:
    // A size of 0 is the picture's own. `middle` is the part that stretches, counted from the canvas's top left;
    // left out, or not inside the canvas, it is the middle third.
    static NineSlice* create(std::string_view picture, Size size = {}, Rect middle = {}) {
        return make<NineSlice>(picture, size, middle);
    }
    bool init(std::string_view picture, Size size = {}, Rect middle = {});

    // Keeps the size.
    void setPicture(std::string_view picture, Rect middle = {});
    Size getOriginalSize() const;

    std::string pictureName() const override;

protected:
    void draw(Renderer& renderer, const Transform& world) override;

private:
    FramePtr m_frame;
    Rect m_middle;
};

}  // namespace engine
