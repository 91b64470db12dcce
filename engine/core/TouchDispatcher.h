#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

// Hands a host's fingers to the nodes that listen, by the rules given in Node.h. Listeners may come, go and change
// priority while it does.
class TouchDispatcher {
public:
    // The id of the touches that a mouse makes.
    static constexpr int kMouse = -1;
    // How long no new touch begins after a tap that answered a question: the box is gone at once, and a hurried
    // second tap would land on whatever lay beneath it.
    static constexpr float kHoldAfterAnswer = 0.5f;

    struct Finger {
        int id;
        Vec2 location;
    };

    void began(std::span<const Finger> fingers);
    void moved(std::span<const Finger> fingers);
    void ended(std::span<const Finger> fingers);
    void cancelAll();
    // Positive notches roll away from the user: they spread the pinch.
    void wheel(Vec2 location, float notches);
    void setEnabled(bool enabled);
    // Touches under way go on; a finger that comes down meanwhile is not heard at all, nor its moves and its lift.
    void holdNewTouches(float seconds);
    bool holdsNewTouches() const;

    // For Node. Adding a listener again makes it the latest of its priority.
    void add(Node* node);
    void remove(Node* node);

private:
    using Nodes = std::vector<Weak<Node>>;
    using SingleHook = void (Node::*)(const Touch&);
    using MultiHook = void (Node::*)(std::span<const Touch>);

    // A touch under way, and who hears the rest of it.
    struct Contact {
        Touch touch;
        Nodes claimers;
        Nodes multiListeners;
    };

    bool accepts() const;
    Nodes listeners() const { return {m_listeners.begin(), m_listeners.end()}; }
    // True when it was swallowed.
    bool offer(const Touch& touch);
    void deliver(std::span<const Finger> fingers, SingleHook single, MultiHook multi, bool isLast);
    void tellMultiListeners(std::span<const Contact> contacts, MultiHook hook);

    std::vector<Node*> m_listeners;  // in the order served; all are running, and so alive
    std::map<int, Contact> m_contacts;
    bool m_enabled = true;
    // On the clock, which a device may set back: a hold is only the time between these.
    int64_t m_heldFrom = 0;
    int64_t m_heldUntil = 0;
};

}  // namespace engine
