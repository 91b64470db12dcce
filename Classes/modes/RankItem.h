#pragma once

#include "net/wire/SocialRecords.h"
#include "pub/Engine.h"

// A player's row in a ranking. Its button opens a bubble that offers a visit to that player's town.
class RankItem : public Node {
public:
    void showBubble(bool shown) { m_bubble->setVisible(shown); }
    bool isOnBubble(const Touch& touch) const { return m_bubble->containsWorldPoint(touch.location); }

protected:
    // Everything but the mark of the place.
    void addContent(int tab, int index, Size size, Node* logo, std::string_view valuePrefix = {});
    void addPlaceBadge();
    void offerVisit(int visitMode);

    _RankingDataItem m_data;

private:
    void buttonCallback(Node* button);
    bool isClickMySelf() const;
    void visitOthers(int visitMode);

    int m_tab = 0;
    int m_index = 0;
    Node* m_bubble = nullptr;
};

// The rows of the four tabs: glory, war, today's gain in glory, and the arena.
struct RankWSRYItem : RankItem {
    bool init(int index, Size size);
};
struct RankListItem : RankItem {
    bool init(int index, Size size);
};
struct RankMRXRItem : RankItem {
    bool init(int index, Size size);
};
struct RankJJFYItem : RankItem {
    bool init(int index, Size size);
};
