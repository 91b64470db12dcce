#pragma once

#include <functional>
#include <map>

#include "engine/widgets/ScrollView.h"

namespace engine {

// A list of equal cells, top down or left to right, of which only those in view exist.
class TableView : public ScrollView {
public:
    struct Source {
        Size cellSize;
        std::function<int()> count;
        // Fills an empty node of the cell size, whose origin is its bottom left.
        std::function<void(Node* cell, int index)> fill;
        // Optional: a tap that was no drag.
        std::function<void(int index)> tapped;
    };

    static TableView* create(Size viewSize, Direction direction, Source source) {
        return make<TableView>(viewSize, direction, std::move(source));
    }
    bool init(Size viewSize, Direction direction, Source source);

    // Builds the cells anew, keeping the distance scrolled from the start.
    void reloadData();
    // Null when out of view.
    Node* cellAtIndex(int index) const;

    void onTouchEnded(const Touch& touch) override;

protected:
    void didScroll() override;

private:
    Rect cellBox(int index) const;

    Source m_source;
    int m_count = 0;
    std::map<int, Ref<Node>> m_cells;
};

}  // namespace engine
