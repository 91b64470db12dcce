/*
 * Routes touches to listening nodes. A new finger gets a contact, is offered to single-touch
 * listeners in priority order, and reaches multi-touch listeners only if nobody swallowed it. The
 * contact remembers who claimed or heard the touch, and later moves, ends and cancels go to those
 * nodes alone. Handlers may stop listening or cancel touches while they run, so delivery works
 * from copies and checks the live state around the calls.
 */
#include "engine/core/TouchDispatcher.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Clock.h"
#include "engine/core/Director.h"

namespace engine {
namespace {

bool holds(const std::vector<Weak<Node>>& nodes, const Node* node) {
    return std::ranges::find(nodes, node, &Weak<Node>::get) != nodes.end();
}

bool drop(std::vector<Weak<Node>>& nodes, const Node* node) {
    return std::erase_if(nodes, [node](const Weak<Node>& other) { return other.get() == node; }) > 0;
}

bool isListening(const Node* node) {
    return node && node->isRunning() && node->isListeningToTouch();
}

}  // namespace

void TouchDispatcher::add(Node* node) {
    std::erase(m_listeners, node);
    // The lower bound lies before equal priorities, so the newest comes first: with 0, 0, 5 in the
    // list, another 5 goes in at index 2.
    m_listeners.insert(std::ranges::lower_bound(m_listeners, node->getTouchPriority(), {}, &Node::getTouchPriority),
                       node);
}

void TouchDispatcher::remove(Node* node) {
    std::erase(m_listeners, node);
    // Touches are copied out before any handler runs, since a handler may change the contacts. The
    // node is already dropped by then, so it is not cancelled twice.
    std::vector<Touch> claimed;
    std::vector<Touch> heard;
    for (auto& [id, contact] : m_contacts) {
        if (drop(contact.claimers, node)) claimed.push_back(contact.touch);
        if (drop(contact.multiListeners, node)) heard.push_back(contact.touch);
    }
    for (const Touch& touch : claimed) node->onTouchCancelled(touch);
    if (!heard.empty()) node->onTouchesCancelled(heard);
}

void TouchDispatcher::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled) cancelAll();
}

void TouchDispatcher::holdNewTouches(float seconds) {
    const int64_t now = Clock::microseconds();
    m_heldFrom = now;
    m_heldUntil = now + std::llround(seconds * 1e6);
}

bool TouchDispatcher::holdsNewTouches() const {
    const int64_t now = Clock::microseconds();
    // The end is exclusive, and a clock reading before the start does not count as held.
    return m_heldFrom <= now && now < m_heldUntil;
}

bool TouchDispatcher::accepts() const {
    return m_enabled && !Director::get().isChangingScene();
}

void TouchDispatcher::began(std::span<const Finger> fingers) {
    // A finger refused here gets no contact, so its later moves and end are ignored too.
    if (!accepts() || holdsNewTouches()) return;
    // A listener that appears because of a touch does not hear that touch.
    Nodes multiListeners = listeners();
    std::erase_if(multiListeners, [](const Weak<Node>& node) { return !node->m_listening.multi; });
    std::vector<Contact> unswallowed;
    for (const Finger& finger : fingers) {
        const Touch touch{finger.id, finger.location, finger.location, finger.location};
        // An id that is already down keeps its first contact.
        if (!m_contacts.emplace(finger.id, Contact{.touch = touch}).second) continue;
        // A handler may have cancelled every touch during the offer; the contact is then gone and
        // must not be created again by the lookup below.
        if (offer(touch) || !m_contacts.contains(finger.id)) continue;
        m_contacts[finger.id].multiListeners = multiListeners;
        unswallowed.push_back(m_contacts[finger.id]);
    }
    tellMultiListeners(unswallowed, &Node::onTouchesBegan);
}

bool TouchDispatcher::offer(const Touch& touch) {
    for (Node* node : listeners()) {
        if (!isListening(node) || !node->m_listening.single || !node->onTouchBegan(touch)) continue;
        // The handler may have stopped its own node listening or cancelled the touch. The node was
        // not yet a claimer, so no other path could tell it, and it is cancelled here.
        if (isListening(node) && m_contacts.contains(touch.id)) {
            m_contacts[touch.id].claimers.emplace_back(node);
        } else {
            node->onTouchCancelled(touch);
        }
        // A claimer that does not swallow lets the loop go on, so several nodes can claim one
        // touch.
        if (node->m_listening.swallows) return true;
    }
    return false;
}

void TouchDispatcher::moved(std::span<const Finger> fingers) {
    deliver(fingers, &Node::onTouchMoved, &Node::onTouchesMoved, false);
}

void TouchDispatcher::ended(std::span<const Finger> fingers) {
    deliver(fingers, &Node::onTouchEnded, &Node::onTouchesEnded, true);
}

void TouchDispatcher::cancelAll() {
    std::vector<Finger> fingers;
    // Passing each touch its own location makes its delta zero.
    for (const auto& [id, contact] : m_contacts) fingers.push_back({id, contact.touch.location});
    deliver(fingers, &Node::onTouchCancelled, &Node::onTouchesCancelled, true);
}

void TouchDispatcher::deliver(std::span<const Finger> fingers, SingleHook single, MultiHook multi, bool isLast) {
    std::vector<Contact> contacts;
    for (const Finger& finger : fingers) {
        const auto found = m_contacts.find(finger.id);
        if (found == m_contacts.end()) continue;
        Touch& touch = found->second.touch;
        // A move from (10, 10) to (13, 14) leaves previous at (10, 10) and a delta of (3, 4).
        touch.previous = std::exchange(touch.location, finger.location);
        contacts.push_back(found->second);
    }
    for (const Contact& contact : contacts) {
        for (Node* node : contact.claimers) {
            // An earlier claimer's handler may have cancelled the touch for this one.
            const auto live = m_contacts.find(contact.touch.id);
            if (live == m_contacts.end() || !holds(live->second.claimers, node)) continue;
            // Dropped before the last call, so a node that stops listening inside it does not get
            // a cancel as well.
            if (isLast) drop(live->second.claimers, node);
            (node->*single)(contact.touch);
        }
        if (isLast) m_contacts.erase(contact.touch.id);
    }
    tellMultiListeners(contacts, multi);
}

void TouchDispatcher::tellMultiListeners(std::span<const Contact> contacts, MultiHook hook) {
    for (Node* node : listeners()) {
        std::vector<Touch> touches;
        for (const Contact& contact : contacts) {
            // A swallowed touch has no multi-touch listeners recorded, so it matches nobody here.
            if (holds(contact.multiListeners, node)) touches.push_back(contact.touch);
        }
        if (!touches.empty() && isListening(node)) (node->*hook)(touches);
    }
}

void TouchDispatcher::wheel(Vec2 location, float notches) {
    constexpr float kZoomPerNotch = 1.12f;
    constexpr Vec2 kReach{100, 0};
    constexpr int kLeftFinger = 1000;
    constexpr int kRightFinger = 1001;

    // The wheel is ignored while any finger is down.
    if (!accepts() || !m_contacts.empty()) return;
    Nodes multiListeners;
    for (Node* node : listeners()) {
        if (!isListening(node)) continue;
        if (node->m_listening.single && node->onWheel(location, notches)) return;
        if (node->m_listening.multi) multiListeners.emplace_back(node);
    }
    const auto fingers = [&](Vec2 now, Vec2 before) {
        return std::vector<Contact>{
            {{kLeftFinger, location - now, location - before, location - kReach}, {}, multiListeners},
            {{kRightFinger, location + now, location + before, location + kReach}, {}, multiListeners}};
    };
    // One notch up spreads each finger from 100 to 112 points from the location; one notch down
    // draws it in to about 89. The whole pinch begins, moves and ends within this call and never
    // enters the contacts.
    const Vec2 spread = kReach * std::pow(kZoomPerNotch, notches);
    tellMultiListeners(fingers(kReach, kReach), &Node::onTouchesBegan);
    tellMultiListeners(fingers(spread, kReach), &Node::onTouchesMoved);
    tellMultiListeners(fingers(spread, spread), &Node::onTouchesEnded);
}

}  // namespace engine
