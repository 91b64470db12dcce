#include "engine/core/Layer.h"

#include "engine/core/Director.h"
#include "engine/draw/Renderer.h"

namespace engine {

Layer::Layer() {
    setAnchorPoint(Anchor::Centre);
    setPlacedByCorner(true);
    setContentSize(winSize());
}

ColorLayer* ColorLayer::create(Color color, int opacity) {
    return create(color, opacity, winSize());
}

ColorLayer* ColorLayer::create(Color color, int opacity, Size size) {
    auto* layer = make<ColorLayer>();
    layer->setColor(color);
    layer->setOpacity(opacity);
    layer->setContentSize(size);
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const Transform& world) {
    renderer.fill(world, Rect({}, getContentSize()), {getColor(), getOpacity()});
}

}  // namespace engine
