/*
 * Scrolls a container node inside a clipped view by drag, fling, wheel or animated glide. A drag
 * moves the container with the finger while `trackSpeed` measures the speed at each step; on
 * release `coast` takes over, slows it down and springs it back if it lies past an end. All of
 * these go through `moveContainer`, which applies the ends when bouncing is off and reports the
 * scroll. Glide, coasting and speed are reset together by `stopScrolling` before a new movement
 * starts.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kGlideTag = -100;
constexpr float kDragThreshold = 8;  // points
constexpr float kWheelPoints = 70;
constexpr float kFriction = 0.95f;        // the share of the speed that is left after a step
constexpr float kOverrunFriction = 0.6f;  // the same past an end
constexpr float kOverrunDrag = 0.4f;      // how much of a drag past an end is followed
constexpr float kSpringBackSeconds = 0.15f;

}  // namespace

bool ScrollView::init(Size viewSize, Direction direction, Node* container) {
    m_direction = direction;
    setContentSize(viewSize);
    setClipping(true);
    setContainer(container ? container : Node::create(viewSize));
    listenToTouch(0, false);
    return true;
}

void ScrollView::setContainer(Node* container) {
    removeChild(m_container);
    m_container = place(container, {.anchor = Anchor::BottomLeft});
}

// The offset is the position of the container's lower left corner. In a view 300 high, content
// 1000 high has a lowest y of -700, where its top edge meets the view's.
Vec2 ScrollView::minContainerOffset() const {
    const Size size = m_container->boundingBox().size();
    return {std::min(0.0f, width() - size.width), height() - size.height};
}

Vec2 ScrollView::maxContainerOffset() const {
    // Content 200 high in a view 300 high gives 100 for both ends, which pins it to the top. The
    // maximum is never below the minimum, as `std::clamp` requires.
    return {0, std::max(0.0f, minContainerOffset().y)};
}

Vec2 ScrollView::alongDirection(Vec2 vector) const {
    return {m_direction == Direction::Vertical ? 0 : vector.x, m_direction == Direction::Horizontal ? 0 : vector.y};
}

// Only along the scrolling direction: across it, the container stays where its owner put it.
Vec2 ScrollView::withinEnds(Vec2 offset) const {
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    return {m_direction == Direction::Vertical ? offset.x : std::clamp(offset.x, low.x, high.x),
            m_direction == Direction::Horizontal ? offset.y : std::clamp(offset.y, low.y, high.y)};
}

void ScrollView::moveContainer(Vec2 offset) {
    m_container->setPosition(m_bounces ? offset : withinEnds(offset));
    didScroll();
    m_onScroll(this);
}

void ScrollView::setContentOffset(Vec2 offset) {
    // Otherwise a running glide or coast would move the container away again.
    stopScrolling();
    moveContainer(offset);
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    stopScrolling();
    const auto glide = [this, offset, from = getContentOffset()](float t) {
        // The last step sets the target itself, since the float sum could miss it slightly and the
        // checks for an overrun compare exactly.
        moveContainer(t < 1 ? from + (offset - from) * t : offset);
    };
    runAction(act::tween(seconds, glide), kGlideTag);
}

void ScrollView::scrollToTop() {
    // The top is the lowest y, because raising the offset moves the content up.
    setContentOffset({getContentOffset().x, minContainerOffset().y});
}

void ScrollView::stopScrolling() {
    stopActionByTag(kGlideTag);
    unschedule(&ScrollView::coast);
    m_velocity = {};
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!m_scrollEnabled || m_dragging || !isShown() || !containsWorldPoint(touch.location)) return false;
    stopScrolling();
    m_dragging = true;
    m_touchMoved = false;
    m_draggedThisStep = {};
    schedule(&ScrollView::trackSpeed);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!m_dragging) return;
    if (!m_touchMoved && touch.location.distanceTo(touch.start) < kDragThreshold) return;
    // The first move past the threshold counts from the start of the touch, so nothing is lost.
    // After an ignored move to 5 points, one to 9 scrolls by 9, not 4.
    const Vec2 from = std::exchange(m_touchMoved, true) ? touch.previous : touch.start;
    Vec2 move = alongDirection(convertToNodeSpace(touch.location) - convertToNodeSpace(from));
    // Past an end, 10 points of finger travel move the container 4.
    if (withinEnds(getContentOffset()) != getContentOffset()) move = move * kOverrunDrag;
    m_draggedThisStep += move;
    moveContainer(getContentOffset() + move);
}

// Averaged over the last steps, so that a finger that has come to rest lets go without a fling.
void ScrollView::trackSpeed() {
    // The sum is emptied at each step, so a step without a move counts as 0. A steady 8 points a
    // step gives speeds 4, 6, 7; at rest the speed halves each step.
    m_velocity = (m_velocity + std::exchange(m_draggedThisStep, {})) / 2;
}

void ScrollView::onTouchEnded(const Touch&) {
    if (!std::exchange(m_dragging, false)) return;
    unschedule(&ScrollView::trackSpeed);
    schedule(&ScrollView::coast);
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    // No fling after a cancel, but `coast` still has to run to bring back a container left past an
    // end.
    m_velocity = {};
    ScrollView::onTouchEnded(touch);
}

void ScrollView::coast() {
    const Vec2 offset = getContentOffset();
    const Vec2 resting = withinEnds(offset);
    // The speed is in points per step. Past an end, 20 falls to 12, 7.2, 4.3, 2.6, 1.6 and 0.9,
    // and then the spring back begins.
    m_velocity = m_velocity * (resting == offset ? kFriction : kOverrunFriction);
    if (m_velocity.length() > 1) {
        moveContainer(offset + m_velocity);
    } else if (resting == offset) {
        stopScrolling();
    } else {
        // This also unschedules `coast`, through `stopScrolling`.
        setContentOffsetInDuration(resting, kSpringBackSeconds);
    }
}

bool ScrollView::onWheel(Vec2 location, float notches) {
    if (!m_scrollEnabled || !isShown() || !containsWorldPoint(location)) return false;
    const float points = notches * kWheelPoints;
    // Positive notches lower y, towards the top of the content. A view that scrolls both ways
    // moves vertically.
    const Vec2 move = m_direction == Direction::Horizontal ? Vec2(points, 0) : Vec2(0, -points);
    // Held within the ends even when bouncing is on, since no release follows to spring it back.
    setContentOffset(withinEnds(getContentOffset() + move));
    return true;
}

}  // namespace engine
