#pragma once

#include <string_view>

#include "ui/Ui.h"

class PenetratePanel;

// What the pages of the territory panel share. A page is as large as its panel, and never outlives it.
class CityPage : public Layer {
protected:
    static constexpr float kFiguresX = 120;

    // Adds the button to the defence reports.
    bool init(PenetratePanel* panel);

    // The name on its scroll at the top, and the town's picture.
    Sprite* addTown(int townCode, std::string_view name);
    // A board at the top left under its caption, `line` such pairs down.
    void addFigure(int line, std::string_view caption, Node* board);
    // The search button with its countdown, or a note when the player holds all the towns that are allowed.
    void addSearchOrFullNote();
    void addSearchBlock();
    ui::ButtonStyle buttonStyle(Size size, ButtonColor color = ButtonColor::Green) const;
    static std::string townName(int townCode);

    PenetratePanel* m_panel = nullptr;
    Button* m_freeSearch = nullptr;

private:
    void refreshSearch();

    Node* m_paidSearch = nullptr;
    StrokeLabel* m_searchCountdown = nullptr;
};
