#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Actions.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class Renderer;
struct Timer;

inline constexpr int kNoTag = -1;
inline constexpr int kForever = -1;

// One finger (or the mouse), in window points.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

// A point that may be left out, written as {x, y} when it is not.
struct OptionalPoint : std::optional<Vec2> {
    OptionalPoint() = default;
    OptionalPoint(Vec2 point) : std::optional<Vec2>(point) {}
    OptionalPoint(Number auto x, Number auto y) : OptionalPoint(Vec2(x, y)) {}
};

// How place() adds a child. What is left out keeps the child's own value; name the fields in this order.
struct Placement {
    OptionalPoint at;
    OptionalPoint anchor;
    std::optional<int> z;
    std::optional<int> tag;
    std::optional<float> scale;
};

struct Timing {
    float interval = 0;          // seconds; 0 is every frame
    int repeats = kForever;      // calls after the first
    std::optional<float> delay;  // before the first call; the interval when left out
};

// A member of the scene graph. A parent owns its children, which draw in order of z and then of arrival; negative z
// lies behind the parent. Colour, opacity and the visible flag are each node's own, though nothing below a hidden
// node is drawn. A plain node has size 0 and anchor (0, 0).
class Node : public Object {
public:
    static Node* create() { return make<Node>(); }
    static Node* create(Size size);
    Node();
    ~Node() override;

    // The tree. Adding a node that has a parent moves it. A null child is ignored.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    template <class T>
    T* place(T* child, const Placement& placement = {}) {
        placeChild(child, placement);
        return child;
    }
    // Removal with cleanup also cancels the actions and schedules of the node and of all below it.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* getParent() const { return m_parent; }
    // A copy, in drawing order: the tree may change while it is walked.
    std::vector<Node*> getChildren() const;
    int getChildrenCount() const { return static_cast<int>(m_children.size()); }
    // The first child with the tag; with a type, null unless it is of that type.
    Node* getChildByTag(int tag) const;
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    int getZOrder() const { return m_z; }
    // A changed z puts the node in front of its equals.
    void setZOrder(int z);
    // Whether it is in the scene being shown (or below the notification node).
    bool isRunning() const { return m_running; }

    // Geometry. The position is where the anchor lies in the parent; rotation is clockwise, in degrees.
    Vec2 getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPosition(Vec2 position);
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }
    Vec2 getAnchorPoint() const { return m_anchor; }
    void setAnchorPoint(Vec2 anchor) { m_anchor = anchor; }
    // Placed by its corner, a node still scales and turns about its anchor. Layers start so.
    void setPlacedByCorner(bool byCorner) { m_placedByCorner = byCorner; }
    Size getContentSize() const { return m_size; }
    void setContentSize(Size size);
    float width() const { return m_size.width; }
    float height() const { return m_size.height; }
    // The middle of the content, in the node's own space: where a centred child goes.
    Vec2 centre() const { return m_size.centre(); }
    float getScale() const { return m_scale.x; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScaleX(float scale) { m_scale.x = scale; }
    void setScaleY(float scale) { m_scale.y = scale; }
    float getRotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }

    Transform toParent() const;
    Transform toWorld() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return toWorld().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return toWorld().inverse().apply(world); }
    // The content's box in the parent's space, and in the window's.
    Rect boundingBox() const { return toParent().apply(Rect({}, m_size)); }
    Rect worldBox() const { return toWorld().apply(Rect({}, m_size)); }
    // Whether a window point lies on the content and is not clipped away by an ancestor.
    bool containsWorldPoint(Vec2 world) const;

    // Looks.
    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    // Visible, and so is every ancestor.
    bool isShown() const;
    Color getColor() const { return m_color; }
    virtual void setColor(Color color) { m_color = color; }
    int getOpacity() const { return m_opacity; }
    virtual void setOpacity(int opacity);
    // Draws the node and all below it without colour.
    void setGrey(bool grey) { m_grey = grey; }
    bool isGrey() const { return m_grey; }
    // Draws nothing, of itself or its children, outside the content rectangle.
    void setClipping(bool clipping) { m_clipping = clipping; }
    bool isClipping() const { return m_clipping; }
    // What a test can find the node by.
    virtual std::string pictureName() const { return {}; }
    virtual std::string visibleText() const { return {}; }

    // Actions and schedules wait while the node is not running, and first step in the frame after they are started.
    void runAction(const Action& action, int tag = kNoTag);
    void stopActionByTag(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    int numberOfRunningActions() const;

    // update() is called every frame, in the order in which nodes asked for it.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    // A schedule is known by its member function, which takes () or (float secondsSinceLastCall), or by a name.
    // Scheduling it again only changes its interval; one that is making its last call starts afresh.
    template <class T, class... Dt>
    void schedule(void (T::*member)(Dt...), Timing timing) {
        startTimer(keyOf(member), timing, [self = static_cast<T*>(this), member]([[maybe_unused]] float dt) {
            (self->*member)(static_cast<Dt>(dt)...);
        });
    }
    template <class T, class... Dt>
    void schedule(void (T::*member)(Dt...), float interval = 0) {
        schedule(member, Timing{.interval = interval});
    }
    template <class T, class... Dt>
    void scheduleOnce(void (T::*member)(Dt...), float delay) {
        schedule(member, Timing{.interval = delay, .repeats = 0});
    }
    template <class T, class... Dt>
    void unschedule(void (T::*member)(Dt...)) {
        unschedule(keyOf(member));
    }
    template <class T, class... Dt>
    bool isScheduled(void (T::*member)(Dt...)) const {
        return isScheduled(keyOf(member));
    }
    void schedule(std::string_view name, Timing timing, std::function<void()> function);
    void unschedule(std::string_view name);
    bool isScheduled(std::string_view name) const;
    // The per-frame update too.
    void unscheduleAll();

    // Touches reach a listening node while it is running, hidden or not. Lower priorities are served first, and
    // among equals the node that began listening (or entered the scene) last: children before their parent.
    // A single-touch listener claims a touch by answering true from onTouchBegan, and then hears the rest of it;
    // if it swallows, nobody after it does. Multi-touch listeners come last and get what was not swallowed.
    void listenToTouch(int priority, bool swallows = true);
    void listenToMultiTouch(int priority);
    void stopListeningToTouch();
    bool isListeningToTouch() const { return m_listening.single || m_listening.multi; }
    int getTouchPriority() const { return m_listening.priority; }
    virtual void setTouchPriority(int priority);
    void setSwallowsTouches(bool swallows) { m_listening.swallows = swallows; }
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    // Also called for a claimed touch whose listener leaves the scene or stops listening.
    virtual void onTouchCancelled(const Touch&) {}
    virtual void onTouchesBegan(std::span<const Touch>) {}
    virtual void onTouchesMoved(std::span<const Touch>) {}
    virtual void onTouchesEnded(std::span<const Touch>) {}
    virtual void onTouchesCancelled(std::span<const Touch>) {}
    // The mouse wheel is offered to single-touch listeners; if none answers true, multi-touch listeners get a pinch.
    virtual bool onWheel(Vec2 /*location*/, float /*notches*/) { return false; }
    // Every running node that listens hears the back key.
    void listenToBackKey(bool listens = true) { m_listening.backKey = listens; }
    virtual void onBackKey() {}

    // Hooks; none needs its base class's version called unless that class says so.
    // onEnter runs before the children enter, onExit after they have left.
    virtual void onEnter() {}
    virtual void onExit() {}

protected:
    virtual void onMoved() {}
    virtual void onResized() {}
    virtual void onChildAdded(Node* /*child*/) {}
    virtual void onChildRemoved(Node* /*child*/) {}
    // Draws the node itself; `world` maps its own space to the window.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*world*/) {}
    // A scale on top of the node's own, for the feedback of a press.
    void setPressScale(float scale) { m_pressScale = scale; }

private:
    friend class Director;
    friend class Scheduler;
    friend class TouchDispatcher;

    struct Listening {
        bool single = false;
        bool multi = false;
        bool swallows = true;
        bool backKey = false;
        int priority = 0;
    };

    template <class Member>
    static std::string_view keyOf(const Member& member) {
        return {reinterpret_cast<const char*>(&member), sizeof member};
    }
    void startTimer(std::string_view key, Timing timing, std::function<void(float)> function);
    void placeChild(Node* child, const Placement& placement);
    void sortChildren() const;
    void enter();
    void exit();
    void cancelEverything();
    void visit(Renderer& renderer, const Transform& parentWorld);

    Node* m_parent = nullptr;
    mutable std::vector<Ref<Node>> m_children;
    mutable bool m_childrenSorted = true;
    int m_tag = kNoTag;
    int m_z = 0;
    uint64_t m_arrival = 0;
    Vec2 m_position;
    Vec2 m_anchor;
    Size m_size;
    Vec2 m_scale{1, 1};
    float m_pressScale = 1;
    float m_rotation = 0;
    Color m_color;
    uint8_t m_opacity = 255;
    bool m_placedByCorner = false;
    bool m_visible = true;
    bool m_grey = false;
    bool m_clipping = false;
    bool m_running = false;
    Listening m_listening;
    std::vector<std::shared_ptr<ActionRun>> m_actions;
    std::vector<std::shared_ptr<Timer>> m_timers;
    std::shared_ptr<Timer> m_update;
};

}  // namespace engine
