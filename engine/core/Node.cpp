#include "engine/core/Node.h"

#include <algorithm>
#include <numbers>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/draw/Renderer.h"

namespace engine {
namespace {

uint64_t nextArrival() {
    static uint64_t count = 0;
    return ++count;
}

template <class Entry, class Matches>
void cancelFirst(std::vector<std::shared_ptr<Entry>>& entries, Matches matches) {
    const auto found = std::ranges::find_if(entries, matches);
    if (found == entries.end()) return;
    (*found)->over = true;
    entries.erase(found);
}

template <class Entry>
void cancelAll(std::vector<std::shared_ptr<Entry>>& entries) {
    for (const auto& entry : entries) entry->over = true;
    entries.clear();
}

auto hasKey(std::string_view key) {
    return [key](const std::shared_ptr<Timer>& timer) { return timer->key == key; };
}

auto hasTag(int tag) {
    return [tag](const std::shared_ptr<ActionRun>& run) { return run->tag == tag; };
}

}  // namespace

Node* Node::create(Size size) {
    Node* node = create();
    node->setContentSize(size);
    return node;
}

Node::Node() = default;

Node::~Node() {
    stopAllActions();
    unscheduleAll();
    for (const auto& child : m_children) child->m_parent = nullptr;
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->m_z, child->m_tag);
}

void Node::addChild(Node* child, int z) {
    if (child) addChild(child, z, child->m_tag);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child) return;
    child->removeFromParent(false);
    child->m_parent = this;
    child->m_z = z;
    child->m_tag = tag;
    child->m_arrival = nextArrival();
    if (!m_children.empty() && m_children.back()->m_z > z) m_childrenSorted = false;
    m_children.emplace_back(child);
    onChildAdded(child);
    if (m_running) child->enter();
}

void Node::placeChild(Node* child, const Placement& placement) {
    if (!child) return;
    if (placement.at) child->setPosition(*placement.at);
    if (placement.anchor) child->setAnchorPoint(*placement.anchor);
    if (placement.scale) child->setScale(*placement.scale);
    addChild(child, placement.z.value_or(child->m_z), placement.tag.value_or(child->m_tag));
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->m_parent != this) return;
    child->exit();
    if (child->m_parent != this) return;  // a hook has already taken it out
    if (cleanup) child->cancelEverything();
    child->m_parent = nullptr;
    m_children.erase(std::ranges::find(m_children, child, &Ref<Node>::get));
    onChildRemoved(child);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    for (Node* child : getChildren()) removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

std::vector<Node*> Node::getChildren() const {
    sortChildren();
    return {m_children.begin(), m_children.end()};
}

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find(m_children, tag, [](const Ref<Node>& child) { return child->m_tag; });
    return found == m_children.end() ? nullptr : found->get();
}

void Node::setZOrder(int z) {
    if (z == m_z) return;
    m_z = z;
    m_arrival = nextArrival();
    if (m_parent) m_parent->m_childrenSorted = false;
}

void Node::sortChildren() const {
    if (std::exchange(m_childrenSorted, true)) return;
    std::ranges::sort(m_children, {}, [](const Ref<Node>& child) { return std::pair(child->m_z, child->m_arrival); });
}

void Node::enter() {
    if (m_running) return;
    m_running = true;
    if (isListeningToTouch()) Director::get().touches().add(this);
    onEnter();
    for (Node* child : getChildren()) {
        if (m_running && child->m_parent == this) child->enter();
    }
}

void Node::exit() {
    if (!m_running) return;
    m_running = false;
    if (isListeningToTouch()) Director::get().touches().remove(this);
    for (Node* child : getChildren()) {
        if (child->m_parent == this) child->exit();
    }
    onExit();
}

void Node::cancelEverything() {
    stopAllActions();
    unscheduleAll();
    for (const auto& child : m_children) child->cancelEverything();
}

void Node::setPosition(Vec2 position) {
    m_position = position;
    onMoved();
}

void Node::setContentSize(Size size) {
    m_size = size;
    onResized();
}

void Node::setOpacity(int opacity) {
    m_opacity = static_cast<uint8_t>(std::clamp(opacity, 0, 255));
}

Transform Node::toParent() const {
    const Vec2 scale = m_scale * m_pressScale;
    Transform transform{.a = scale.x, .d = scale.y};
    if (m_rotation != 0) {
        const float radians = m_rotation * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        transform = {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y};
    }
    const Vec2 pivot(m_anchor.x * m_size.width, m_anchor.y * m_size.height);
    const Vec2 origin = m_position + (m_placedByCorner ? pivot : Vec2()) - transform.apply(pivot);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::toWorld() const {
    return m_parent ? m_parent->toWorld() * toParent() : toParent();
}

bool Node::containsWorldPoint(Vec2 world) const {
    for (const Node* node = this; node; node = node->m_parent) {
        const bool limits = node == this || node->m_clipping;
        if (limits && !Rect({}, node->m_size).contains(node->convertToNodeSpace(world))) return false;
    }
    return true;
}

bool Node::isShown() const {
    return m_visible && (!m_parent || m_parent->isShown());
}

void Node::visit(Renderer& renderer, const Transform& parentWorld) {
    if (!m_visible) return;
    const Transform world = parentWorld * toParent();
    const Renderer::Scope outer = renderer.scope();
    if (m_grey || m_clipping) {
        const Rect clip = m_clipping ? outer.clip.intersection(world.apply(Rect({}, m_size))) : outer.clip;
        renderer.setScope({.clip = clip, .grey = outer.grey || m_grey});
    }
    sortChildren();
    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_z < 0; ++child) (*child)->visit(renderer, world);
    draw(renderer, world);
    for (; child != m_children.end(); ++child) (*child)->visit(renderer, world);
    renderer.setScope(outer);
}

void Node::runAction(const Action& action, int tag) {
    auto run = std::make_shared<ActionRun>(ActionRun{.node = this, .tag = tag});
    // A sequence starts its action at the first step, so that it sees the node as it is by then.
    run->stepper = act::sequence(action).start(*run, {});
    m_actions.push_back(run);
    Scheduler::get().addAction(std::move(run));
}

void Node::stopActionByTag(int tag) {
    cancelFirst(m_actions, hasTag(tag));
}

void Node::stopAllActions() {
    cancelAll(m_actions);
}

bool Node::hasAction(int tag) const {
    return std::ranges::any_of(m_actions, hasTag(tag));
}

int Node::numberOfRunningActions() const {
    return static_cast<int>(m_actions.size());
}

void Node::scheduleUpdate() {
    if (m_update) return;
    m_update = std::make_shared<Timer>(Timer{.node = this});
    Scheduler::get().addUpdate(m_update);
}

void Node::unscheduleUpdate() {
    if (m_update) std::exchange(m_update, nullptr)->over = true;
}

void Node::startTimer(std::string_view key, Timing timing, std::function<void(float)> function) {
    if (const auto found = std::ranges::find_if(m_timers, hasKey(key)); found != m_timers.end()) {
        (*found)->interval = timing.interval;
        (*found)->wait = timing.interval;
        return;
    }
    m_timers.push_back(std::make_shared<Timer>(Timer{.node = this,
                                                     .key = std::string(key),
                                                     .function = std::move(function),
                                                     .interval = timing.interval,
                                                     .repeats = timing.repeats,
                                                     .wait = timing.delay.value_or(timing.interval)}));
    Scheduler::get().addTimer(m_timers.back());
}

void Node::schedule(std::string_view name, Timing timing, std::function<void()> function) {
    startTimer(name, timing, [function = std::move(function)](float) { function(); });
}

void Node::unschedule(std::string_view name) {
    cancelFirst(m_timers, hasKey(name));
}

bool Node::isScheduled(std::string_view name) const {
    return std::ranges::any_of(m_timers, hasKey(name));
}

void Node::unscheduleAll() {
    cancelAll(m_timers);
    unscheduleUpdate();
}

void Node::listenToTouch(int priority, bool swallows) {
    m_listening.single = true;
    m_listening.swallows = swallows;
    Node::setTouchPriority(priority);
}

void Node::listenToMultiTouch(int priority) {
    m_listening.multi = true;
    Node::setTouchPriority(priority);
}

void Node::stopListeningToTouch() {
    if (!isListeningToTouch()) return;
    m_listening.single = false;
    m_listening.multi = false;
    Director::get().touches().remove(this);
}

void Node::setTouchPriority(int priority) {
    m_listening.priority = priority;
    if (m_running && isListeningToTouch()) Director::get().touches().add(this);
}

}  // namespace engine
