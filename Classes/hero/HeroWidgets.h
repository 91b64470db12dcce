#pragma once

// How a hero is shown on any screen. Everything is anchored at its centre unless it says otherwise.

#include <functional>

#include "net/wire/TownRecords.h"
#include "pub/ScrollControlButton.h"
#include "ui/Ui.h"

struct heroModelData;

namespace heroUi {

inline constexpr Color kInk{71, 37, 20};
inline constexpr Color kValue{62, 120, 24};
inline constexpr Color kPale{246, 230, 122};

// The quality frame (130 wide) with the portrait alone.
Sprite* portrait(int code, bool grey = false);
// The same with the stars and the career. Reads only the record's code and star.
Sprite* head(const _HeroDtoData& hero, bool grey = false);
// A hero's souls in their frame, 120 wide.
Sprite* soulHead(int code);
// The large picture of a recruit card or the detail popup, fitted to the card's window.
Sprite* painting(int code);
Sprite* stars(int count, bool small, bool grey = false);
Node* nameAndLevel(const _HeroDtoData& hero, float size, Color color);
// The hero standing as on the map, on a shadow, with its feet at the node's origin.
Node* figure(int code, float scale = 1);
// Opens the detail popup of a hero, owned or not, over the other panels.
void showHeroDetail(int code);
// An invisible button that opens the hero's detail popup.
Node* detailButton(const _HeroDtoData& hero, Size size, SimpleTouchMutex* mutex);

// The names of the codes, with commas between them.
std::string namesOf(const std::vector<int>& codes);

// One of the four combat values, as players read it: more is always better.
struct Stat {
    const char* icon;
    const char* titleKey;
    int value = 0;
    std::string note;
};
// Hit points, damage, attack speed and speed.
std::array<Stat, 4> statsOf(const heroModelData& row);
// Icon, title, value and note on a line that starts at the node's origin.
Node* statLine(const Stat& stat, float size);

}  // namespace heroUi

// A hero in a list: its head over its name and level. A grey one takes no touches.
class HeroCell : public ScrollControlButton {
public:
    static constexpr Size kSize{160, 176};
    // Neighbouring captions stay this far apart, so that each name and level reads as its own card's.
    static constexpr float kCaptionGap = 20;

    static HeroCell* create(const _HeroDtoData& hero, bool grey = false) { return make<HeroCell>(hero, grey); }
    bool init(const _HeroDtoData& hero, bool grey);

    const _HeroDtoData& getHeroDto() const { return m_hero; }
    void updateItem(const _HeroDtoData& hero);
    virtual void setSelected(bool selected) { m_highlight->setVisible(selected); }
    bool isSelected() const { return m_highlight->isVisible(); }
    // For marks that belong on the picture.
    Sprite* getHead() const { return m_head; }

private:
    _HeroDtoData m_hero;
    Sprite* m_head = nullptr;
    Sprite* m_highlight = nullptr;
    Node* m_caption = nullptr;
};

// A horizontal list of cells on a dark recess, 900 by 190 and placed by its corner. Cells are made as they come into
// view.
class HeroStrip : public Node {
public:
    static constexpr Size kSize{900, 190};
    using CellMaker = std::function<Node*(int index)>;

    static HeroStrip* create(int count, CellMaker makeCell) { return make<HeroStrip>(count, std::move(makeCell)); }
    bool init(int count, CellMaker makeCell);

    // Null while the cell has not been made.
    Node* getItem(int index) const { return m_view->getContainer()->getChildByTag(index); }
    // Scrolls a cell that lies beyond the first screenful to the middle.
    void reveal(int index);

private:
    void updateCreateItem();

    ScrollView* m_view = nullptr;
    CellMaker m_makeCell;
    int m_count = 0;
};
