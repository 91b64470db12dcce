/*
 * Turns touches into button events and a pressed look. A touch that begins inside sets the pushed
 * state, moves update the highlight, and the end or a cancel clears both before the closing event
 * is sent. Subclasses can change the look by overriding `setHighlighted`, through which every
 * change of highlight passes.
 */
#include "engine/widgets/Button.h"

#include "engine/base/Clock.h"
#include "engine/draw/NineSlice.h"

namespace engine {
namespace {

constexpr int64_t kDoubleClickMs = 500;
constexpr float kPressedScale = 1.06f;
constexpr int kBackgroundZ = -1;

}  // namespace

Button* Button::create(Size size) {
    auto* button = make<Button>();
    button->setContentSize(size);
    return button;
}

Button* Button::create(Node* background) {
    Button* button = create(background->boundingBox().size());
    button->setBackground(background);
    return button;
}

Button::Button() {
    setAnchorPoint(Anchor::Centre);
    listenToTouch(kDefaultPriority);
}

void Button::setBackground(Node* background) {
    removeChild(m_background);
    m_background = place(background, {.anchor = Anchor::Centre, .z = kBackgroundZ});
    onResized();
}

void Button::onResized() {
    if (!m_background) return;
    m_background->setPosition(centre());
    if (dynamic_cast<NineSlice*>(m_background.get())) m_background->setContentSize(getContentSize());
}

void Button::on(Event event, Callback callback) {
    m_handlers.emplace_back(event, std::move(callback));
}

void Button::send(Event event) {
    // A copy, since a handler may add or remove handlers. Such changes take effect from the next
    // event.
    const auto handlers = m_handlers;
    for (const auto& [handled, callback] : handlers) {
        if (handled == event) callback(this);
    }
}

void Button::setEnabled(bool enabled) {
    m_enabled = enabled;
    // Disabling in mid-press ends it without an event. The later moves and the end of that touch
    // are then ignored, because the button is no longer pushed.
    if (!enabled) letGo();
}

void Button::setHighlighted(bool highlighted) {
    m_highlighted = highlighted;
    setPressScale(highlighted && m_zooms ? kPressedScale : 1);
}

void Button::letGo() {
    m_pushed = false;
    setHighlighted(false);
}

bool Button::onTouchBegan(const Touch& touch) {
    // `m_pushed` turns away a second finger during a press.
    if (!m_enabled || m_pushed || !isShown() || !isTouchInside(touch)) return false;
    m_pushed = true;
    setHighlighted(true);
    send(Event::TouchDown);
    return true;
}

void Button::onTouchMoved(const Touch& touch) {
    if (!m_pushed) return;
    setHighlighted(isTouchInside(touch));
    send(m_highlighted ? Event::DragInside : Event::DragOutside);
}

void Button::onTouchEnded(const Touch& touch) {
    if (!m_pushed) return;
    // Hidden since the press began, by itself or with what holds it: the player can no longer see what they touched.
    if (!isShown()) return onTouchCancelled(touch);
    const bool inside = isTouchInside(touch);
    // Done before sending, so that handlers find the button released.
    letGo();
    if (!inside) return send(Event::TouchUpOutside);
    const int64_t now = Clock::milliseconds();
    // A clock set back makes the last click lie ahead; that must not lock the button.
    const int64_t sinceLastClick = now - m_lastClickTime;
    // A masked click doesn't renew the time. With clicks at 1000, 1300 and 1600 ms, the second is
    // dropped and the third passes, being 600 ms after the first. A gap of exactly 500 ms passes
    // too.
    if (m_masksDoubleClick && sinceLastClick >= 0 && sinceLastClick < kDoubleClickMs) return;
    m_lastClickTime = now;
    send(Event::TouchUpInside);
}

void Button::onTouchCancelled(const Touch&) {
    letGo();
    send(Event::TouchCancel);
}

}  // namespace engine
