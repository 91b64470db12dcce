#pragma once

#include "engine/core/Node.h"

namespace engine {

// A node of the window's size that is placed by its corner but scales about its centre.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
};

// The root of what the director shows.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
};

// A layer filled with its colour; it may be far larger than the window.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color color, int opacity = 255);
    static ColorLayer* create(Color color, int opacity, Size size);

protected:
    void draw(Renderer& renderer, const Transform& world) override;
};

// Groups sprites of one atlas. The renderer batches wherever it can, so this only names the intent.
using BatchNode = Node;

}  // namespace engine
