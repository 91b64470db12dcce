#pragma once

#include <functional>

#include "engine/core/Layer.h"

namespace engine {

// A clipped window onto a larger container, dragged with inertia (touch priority 0, not swallowing).
// The view's content size is the window; the container is its direct child, and the offset is the container's position.
// Put the scrolling things into the container.
class ScrollView : public Layer {
public:
    enum class Direction { Horizontal, Vertical, Both };

    // Without a container it makes an empty one.
    static ScrollView* create(Size viewSize, Direction direction, Node* container = nullptr) {
        return make<ScrollView>(viewSize, direction, container);
    }
    bool init(Size viewSize = {200, 200}, Direction direction = Direction::Both, Node* container = nullptr);

    Node* getContainer() const { return m_container; }
    void setContainer(Node* container);
    Size getContainerSize() const { return m_container->getContentSize(); }
    void setContainerSize(Size size) { m_container->setContentSize(size); }
    Direction getDirection() const { return m_direction; }
    void setDirection(Direction direction) { m_direction = direction; }
    // Whether a drag may pull the container past its ends, to spring back.
    void setBounceable(bool bounces) { m_bounces = bounces; }
    void setScrollEnabled(bool enabled) { m_scrollEnabled = enabled; }

    Vec2 getContentOffset() const { return m_container->getPosition(); }
    void setContentOffset(Vec2 offset);
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    // The lowest offset shows the container's top right end; the highest, its bottom left.
    // A container smaller than the view rests at the top left.
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    void scrollToTop();
    void stopScrolling();

    // Hears every move: dragged, coasting, animated or set.
    void onScroll(Callback callback) { m_onScroll = std::move(callback); }
    bool isDragging() const { return m_dragging; }
    // Whether the present or last touch went far enough to count as a drag.
    bool isTouchMoved() const { return m_touchMoved; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool onWheel(Vec2 location, float notches) override;

protected:
    virtual void didScroll() {}

private:
    Vec2 alongDirection(Vec2 vector) const;
    Vec2 withinEnds(Vec2 offset) const;
    void moveContainer(Vec2 offset);
    void trackSpeed();
    void coast();

    Ref<Node> m_container;
    Callback m_onScroll;
    Direction m_direction = Direction::Both;
    Vec2 m_velocity;  // points a step
    Vec2 m_draggedThisStep;
    bool m_bounces = true;
    bool m_scrollEnabled = true;
    bool m_dragging = false;
    bool m_touchMoved = false;
};

}  // namespace engine
