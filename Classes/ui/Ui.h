#pragma once

// Everything a screen is built from. Each helper makes a node, and place() puts it:
//     place(ui::label(tr("shop.title"), {.size = 30}), {.at = {480, 590}});
//     place(ui::textButton(tr("btn.buy"), {this, &Shop::buy}, {.color = ButtonColor::Yellow}), {.at = {480, 80}});

#include <string>
#include <string_view>
#include <vector>

#include "data/rules/Conf.h"
#include "data/rules/ResourceType.h"
#include "pub/CommponentGen.h"
#include "pub/Engine.h"
#include "pub/SimpleButton.h"
#include "pub/StrokeLabel.h"
#include "pub/Tags.h"
#include "pub/TouchPriority.h"
#include "scene/Navigator.h"
#include "ui/MenuBase.h"

namespace ui {

inline constexpr Color kOutline{38, 35, 31};
inline constexpr Color kInk{88, 56, 17};  // plain text on parchment
inline constexpr Color kGold{255, 228, 0};
inline constexpr Color kShort{255, 0, 0};    // an amount that the player cannot pay
inline constexpr Color kLost{255, 190, 90};  // what the full storages have no room for
inline constexpr Size kFullWindow{960, 640};

// The interface's scale in this window. The navigator applies it to panels.
float scale();

// Texts. Name the fields in this order.
struct TextStyle {
    float size = 24;
    Color color = kWhite;
    Color outline = kOutline;
    float stroke = 2;
    Size box;  // wraps at its width; with a height, the text shrinks to fit
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Centre;
    float maxWidth = 0;  // shrinks a single line to fit
};
StrokeLabel* label(std::string_view words, const TextStyle& style = {});
// In the digits font.
StrokeLabel* digits(std::string_view words, const TextStyle& style = {});
StrokeLabel* digits(int64_t number, const TextStyle& style = {});
// Without an outline. With a box it is a paragraph, set from the top left.
StrokeLabel* plain(std::string_view words, float size = 22, Color color = kInk, Size box = {});
StrokeLabel* title(std::string_view words);

// Pictures.
Sprite* picture(std::string_view name, bool grey = false);
// Scaled to fit into a box.
Sprite* fitted(std::string_view name, Size box, bool grey = false);
// Stretched with its corners kept; the middle third stretches unless another part is given.
NineSlice* slice(std::string_view name, Size size, Rect middle = {});
// Frames `first` to `first + count - 1` of a pattern such as "glow_{}.png", once.
Action flipbook(std::string_view pattern, int count, float frameSeconds, int first = 0);

// Layout. The result has the size of its content and is anchored at its centre; null items are skipped.
Node* row(const std::vector<Node*>& items, float gap = 6);
Node* column(const std::vector<Node*>& items, float gap = 6);
// An icon as high as the digits, and a number. The number is the child ButtonTag::kLabel.
Node* amount(std::string_view icon, int64_t number, const TextStyle& style = {});
// Puts a child on the middle of its parent and answers the parent: frame = ui::holding(frame, portrait).
template <class T>
T* holding(T* parent, Node* child, Vec2 offset = {}) {
    parent->place(child, {.at = parent->centre() + offset});
    return parent;
}
// Lays equally sized items into a scroll view and scrolls to its start. They run along the view's direction,
// `abreast` at a time, and replace what was there.
void fillList(ScrollView* view, const std::vector<Node*>& items, float gap = 8, int abreast = 1);

// Buttons. The handler is called directly, with the button as the sender. Name the fields in this order.
struct ButtonStyle {
    Size size{164, 66};  // of a text or price button
    ButtonColor color = ButtonColor::Green;
    int priority = TouchPriority::kPanel;
    SimpleTouchMutex* mutex = nullptr;
    bool once = false;    // ignores a second click within half a second
    bool inList = false;  // lets the list be dragged over it
    bool silent = false;  // no click sound
};
SimpleButton* button(Node* look, Callback onClick, const ButtonStyle& style = {});
SimpleButton* button(std::string_view name, Callback onClick, const ButtonStyle& style = {});
SimpleButton* textButton(std::string_view caption, Callback onClick, const ButtonStyle& style = {});
// The amount is red when the player cannot pay it.
SimpleButton* priceButton(int price, int resourceType, Callback onClick, const ButtonStyle& style = {});
// At the node's top right corner.
void setRedDot(Node* node, bool shown);
// Moves the shared guide arrow above a node.
void pointAt(Node* node);

// Telling and asking.
void playClick();
void toast(std::string_view words);
void toast(std::string_view words, Color color);
// A dialog over the open panels, with cancel and confirm.
void confirm(std::string_view heading, std::string_view question, Callback onConfirm, Callback onCancel = {});
// Swallows every touch, as during a show that must not be interrupted.
void lockScreen(bool locked);

}  // namespace ui
