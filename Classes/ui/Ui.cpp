/*
 * Builds the nodes that screens are made of, such as labels, pictures, rows, lists and buttons,
 * and offers shortcuts for toasts, dialogs and the screen lock. The text helpers meet in styled,
 * row and column in stack, and the buttons in the button overload that takes a look node. Little
 * state is kept here: the title font is mapped once, and the guide arrow is shared through
 * NewGuideTouchHandle.
 */
#include "ui/Ui.h"

#include <algorithm>

#include "data/Vars.h"
#include "pub/AudioUtils.h"
#include "pub/GraySprite.h"
#include "pub/ScrollControlButton.h"
#include "scene/MainScene.h"
#include "scene/MenuLayer.h"
#include "scene/TopLayer.h"
#include "social/NewGuideTouchHandle.h"
#include "ui/ValidateBox.h"

namespace ui {
namespace {

// The static initialiser runs on the first call only, so the font file is mapped once, and not
// before a title is needed.
const char* titleFont() {
    static const char* const name = [] {
        constexpr int kSimplifiedChineseFace = 2;
        mapFont("title", "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc", kSimplifiedChineseFace);
        return "title";
    }();
    return name;
}

StrokeLabel* styled(std::string_view words, const char* font, const TextStyle& style) {
    auto* label = StrokeLabel::create(words, style.size, font, style.stroke, style.color, style.outline, style.box,
                                      style.align, style.verticalAlign);
    if (style.maxWidth > 0) label->setMaxWidth(style.maxWidth);
    return label;
}

// Moves the node by the distance from its box's centre to the point, so its anchor and scale do
// not matter. The point is in the parent's coordinates.
void centreOn(Node* node, Vec2 point) {
    node->setPosition(node->getPosition() + point - node->boundingBox().centre());
}

// Takes the items by value because it erases the nulls from its own copy.
Node* stack(std::vector<Node*> items, float gap, bool horizontal) {
    std::erase(items, nullptr);
    const auto along = [horizontal](Rect box) { return horizontal ? box.width : box.height; };
    const auto across = [horizontal](Rect box) { return horizontal ? box.height : box.width; };
    // Starting at -gap cancels the one gap too many that the loop adds: three items 10 long with a
    // gap of 6 give -6 + 3 * 16 = 42. Without items the group has size 0.
    float length = items.empty() ? 0 : -gap;
    float breadth = 0;
    for (const auto* item : items) {
        length += along(item->boundingBox()) + gap;
        breadth = std::max(breadth, across(item->boundingBox()));
    }
    auto* group = Node::create(horizontal ? Size(length, breadth) : Size(breadth, length));
    group->setAnchorPoint(Anchor::Centre);
    float used = 0;
    for (auto* item : items) {
        const float middle = used + along(item->boundingBox()) / 2;
        used += along(item->boundingBox()) + gap;
        // y grows upwards, so a column measures from the top with length - middle, which puts the
        // first item highest.
        centreOn(group->place(item), horizontal ? Vec2(middle, breadth / 2) : Vec2(breadth / 2, length - middle));
    }
    return group;
}

NineSlice* standardLook(const ButtonStyle& style) {
    return CommponentGen::newButtonBackground(style.size.width, style.size.height, style.color);
}

}  // namespace

float scale() {
    return Vars::getInstance()->m_screenFactor;
}

StrokeLabel* label(std::string_view words, const TextStyle& style) {
    return styled(words, StrokeLabel::getCharacterFont(), style);
}

StrokeLabel* digits(std::string_view words, const TextStyle& style) {
    return styled(words, StrokeLabel::getIMPACTFont(), style);
}

StrokeLabel* digits(int64_t number, const TextStyle& style) {
    return digits(std::to_string(number), style);
}

StrokeLabel* plain(std::string_view words, float size, Color color, Size box) {
    return label(words, {.size = size,
                         .color = color,
                         .stroke = 0,
                         .box = box,
                         .align = box.width > 0 ? Align::Left : Align::Centre,
                         .verticalAlign = VerticalAlign::Top});
}

StrokeLabel* title(std::string_view words) {
    return styled(words, titleFont(), {.size = 35, .stroke = 3});
}

Sprite* picture(std::string_view name, bool grey) {
    if (!grey) return Sprite::create(name);
    Sprite* sprite = GraySprite::create(name);
    // A grey picture that cannot be made becomes an empty sprite, so callers such as fitted can
    // use the result without a null test.
    return sprite ? sprite : Sprite::create();
}

Sprite* fitted(std::string_view name, Size box, bool grey) {
    auto* sprite = picture(name, grey);
    // The smaller ratio keeps the whole picture inside: 100 x 50 in a 40 x 40 box scales by
    // min(0.4, 0.8) and becomes 40 x 20. An empty sprite has width 0 and is left alone, which
    // avoids dividing by it.
    if (sprite->width() > 0) sprite->setScale(std::min(box.width / sprite->width(), box.height / sprite->height()));
    return sprite;
}

NineSlice* slice(std::string_view name, Size size, Rect middle) {
    return NineSlice::create(name, size, middle);
}

Action flipbook(std::string_view pattern, int count, float frameSeconds, int first) {
    Animation animation{.frameSeconds = frameSeconds};
    for (int index = first; index < first + count; ++index) {
        // Frames that are not found are skipped.
        if (auto frame = Pictures::get(fmt::format(fmt::runtime(pattern), index))) animation.frames.push_back(frame);
    }
    // With no frames at all, a delay of the full length takes their place, so a sequence around it
    // keeps its timing: 3 frames of 0.2 seconds become a wait of 0.6.
    return animation.frames.empty() ? act::delay(frameSeconds * count) : act::animate(std::move(animation));
}

Node* row(const std::vector<Node*>& items, float gap) {
    return stack(items, gap, true);
}

Node* column(const std::vector<Node*>& items, float gap) {
    return stack(items, gap, false);
}

Node* amount(std::string_view icon, int64_t number, const TextStyle& style) {
    auto* figure = digits(number, style);
    // The tag lets a caller find the number later and change it.
    figure->setTag(ButtonTag::kLabel);
    const float side = style.size * 1.5f;
    return row({fitted(icon, {side, side}), figure}, 4);
}

// Unlike row and column, this does not skip null items, and abreast must be at least 1. The first
// item's size sets the cell for the whole list.
void fillList(ScrollView* view, const std::vector<Node*>& items, float gap, int abreast) {
    auto* container = view->getContainer();
    container->removeAllChildren();
    const bool vertical = view->getDirection() == ScrollView::Direction::Vertical;
    const Size item = items.empty() ? Size() : items.front()->boundingBox().size();
    const Size cell(item.width + gap, item.height + gap);
    const int count = static_cast<int>(items.size());
    // Rounds up so that a last, partly filled line counts: 7 items, 3 abreast, give (7 + 2) / 3 =
    // 3 lines.
    const int lines = (count + abreast - 1) / abreast;
    const Size grid =
        vertical ? Size(cell.width * abreast, cell.height * lines) : Size(cell.width * lines, cell.height * abreast);
    // The container is never smaller than the view along the scrolling direction, so a short list
    // starts at the top or left edge.
    const Size whole = vertical ? Size(view->width(), std::max(grid.height, view->height()))
                                : Size(std::max(grid.width, view->width()), view->height());
    const Vec2 topLeft =
        vertical ? Vec2((whole.width - grid.width) / 2, whole.height) : Vec2(0, (whole.height + grid.height) / 2);
    for (int i = 0; i < count; ++i) {
        // Item 5 with 3 abreast goes to column 2, row 1 in a vertical list, and to column 1, row 2
        // in a horizontal one.
        const Vec2 slot = vertical ? Vec2(i % abreast, i / abreast) : Vec2(i / abreast, i % abreast);
        centreOn(container->place(items[i]),
                 topLeft + Vec2((slot.x + 0.5f) * cell.width, -(slot.y + 0.5f) * cell.height));
    }
    view->setContainerSize(whole);
    view->stopScrolling();
    // The offset counts from the bottom, so a 1000 high list in a 400 high view needs 400 - 1000 =
    // -600 to show its top. In a horizontal list both heights are equal and the offset is 0.
    view->setContentOffset({0, view->height() - whole.height});
}

SimpleButton* button(Node* look, Callback onClick, const ButtonStyle& style) {
    auto* result = style.inList ? ScrollControlButton::create() : SimpleButton::create();
    result->setLook(look);
    result->setTouchPriority(style.priority);
    result->setTouchMutex(style.mutex);
    result->setMaskFastDoubleClick(style.once);
    // The sound is attached before the caller's handler. A button in a list gets none here, even
    // when silent is false.
    if (!style.silent && !style.inList) result->onClick(Callback::unbound([] { playClick(); }));
    result->onClick(std::move(onClick));
    return result;
}

SimpleButton* button(std::string_view name, Callback onClick, const ButtonStyle& style) {
    return button(Sprite::create(name), std::move(onClick), style);
}

SimpleButton* textButton(std::string_view caption, Callback onClick, const ButtonStyle& style) {
    auto* result = button(standardLook(style), std::move(onClick), style);
    CommponentGen::addCaption(result, caption, style.color);
    return result;
}

SimpleButton* priceButton(int price, int resourceType, Callback onClick, const ButtonStyle& style) {
    auto* result = button(standardLook(style), std::move(onClick), style);
    CommponentGen::addPrice(result, price, resourceType, style.color);
    return result;
}

void setRedDot(Node* node, bool shown) {
    // Removing the old dot first keeps repeated calls from piling up dots, and makes hiding a dot
    // that is not there harmless.
    node->removeChildByTag(ButtonTag::kRedDot);
    if (!shown) return;
    node->place(Sprite::create("com_tishi_round.png"),
                {.at = {node->width() - 6, node->height() - 6}, .z = ButtonTag::kRedDot, .tag = ButtonTag::kRedDot});
}

void pointAt(Node* node) {
    // The arrow is shared, so it is taken down from its former place before it gets a new parent.
    NewGuideTouchHandle::removeAchivementGuiderView();
    auto* arrow = NewGuideTouchHandle::getAchivementInstance();
    node->place(arrow, {.at = {node->width() / 2, node->height() + arrow->height() / 3}, .z = ButtonTag::kRedDot + 1});
}

void playClick() {
    AudioUtils::playSound(Sound::kClick);
}

void toast(std::string_view words) {
    TopLayer::warnYou(words);
}

void toast(std::string_view words, Color color) {
    TopLayer::warnYou(words, color);
}

void confirm(std::string_view heading, std::string_view question, Callback onConfirm, Callback onCancel) {
    // ValidateBox takes the cancel callback before the confirm one, the reverse of this function's
    // order.
    Navigator::show(ValidateBox::create(heading, question, std::move(onCancel), std::move(onConfirm)), false);
}

void lockScreen(bool locked) {
    MainScene::Instance()->m_menuLayer->lockScreen(locked);
}

}  // namespace ui
