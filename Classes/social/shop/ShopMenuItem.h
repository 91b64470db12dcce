#pragma once

#include <string_view>

#include "pub/Engine.h"

class StrokeLabel;

// What the cards of a shop page share: one button that holds the face, and the widgets on a face.
class ShopMenuItem : public Node {
public:
    static constexpr Size kSize{260, 400};

    bool init(int code);
    int getCode() const { return m_code; }

    void onExit() override;

protected:
    static constexpr Color kBlueInk{18, 116, 157};
    static constexpr float kNoteHeight = 100;  // of the line above the price

    // The handler is not called while a dialog is open; the click has sounded.
    Button* addButton(Node* face, Callback onTap);
    static StrokeLabel* blueLabel(std::string_view words, float size, float maxWidth);
    // The code's name.
    void addTitle(Node* face, float size) const;
    // The currency is a resource type or CommponentGen::kRealMoney. Answers the number.
    static StrokeLabel* addPrice(Node* face, int currency, int price, bool affordable);
    static void addTime(Node* face, std::string_view words);
    // In red: why the card cannot be had.
    static void addCondition(Node* face, std::string_view words, float y);

    int m_code = 0;
};
