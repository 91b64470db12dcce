#pragma once

#include <utility>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

// A control button: its content rectangle takes touches (priority 1, swallowing) while it is enabled and shown, and
// its children are its looks. Anchored at its centre; it swells a little while pressed.
class Button : public Node {
public:
    enum class Event { TouchDown, DragInside, DragOutside, TouchUpInside, TouchUpOutside, TouchCancel };
    static constexpr int kDefaultPriority = 1;

    static Button* create(Size size = {});
    // Takes the background's size.
    static Button* create(Node* background);
    Button();

    // Replaces the background, which is kept centred behind the children; a nine-slice is stretched to the button.
    void setBackground(Node* background);
    Node* getBackground() const { return m_background; }

    // Adds a handler; it is called directly, with the button as sender.
    void on(Event event, Callback callback);
    void onClick(Callback callback) { on(Event::TouchUpInside, std::move(callback)); }
    void removeHandlers() { m_handlers.clear(); }
    void send(Event event);

    bool isEnabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled);
    bool isHighlighted() const { return m_highlighted; }
    virtual void setHighlighted(bool highlighted);
    bool isPushed() const { return m_pushed; }
    void setZoomOnTouchDown(bool zooms) { m_zooms = zooms; }
    // With the mask, a click less than 0.5 s after the last accepted one sends nothing.
    void setMaskFastDoubleClick(bool masks) { m_masksDoubleClick = masks; }
    bool isTouchInside(const Touch& touch) const { return containsWorldPoint(touch.location); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    void onTouchCancelled(const Touch& touch) override;

protected:
    // Ends the pushed state and the highlight without sending anything.
    void letGo();
    void onResized() override;

private:
    Weak<Node> m_background;
    std::vector<std::pair<Event, Callback>> m_handlers;
    int64_t m_lastClickTime = 0;
    bool m_enabled = true;
    bool m_highlighted = false;
    bool m_pushed = false;
    bool m_zooms = true;
    bool m_masksDoubleClick = false;
};

}  // namespace engine
