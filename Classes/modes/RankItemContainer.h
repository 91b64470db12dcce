#pragma once

#include "pub/Engine.h"

class RankItem;

// The content of a ranking's scroll view. It is as tall as all rows, but makes each only as it nears the view.
class RankItemContainer : public Node {
public:
    static constexpr float kRowHeight = 90;

    static RankItemContainer* create(float width, int tab) { return make<RankItemContainer>(width, tab); }
    bool init(float width, int tab);

    // Rows are tagged with their index.
    void updateItems(float offsetY, float viewHeight);
    // A touch beside the open visit bubble closes it.
    void handleTouch(const Touch& touch);
    // Opens the visit bubble of this row, or of none, and closes the last.
    void setSelectedItem(RankItem* row);

private:
    RankItem* createItem(int index) const;

    int m_tab = 0;
    RankItem* m_selected = nullptr;
};
