#pragma once

#include "units/buildings/ContinuousBuilding.h"

// One cell of wall. A straight line of them can be selected, and is then dragged, turned and upgraded as one;
// the line is Vars::m_unions, in order of column or row.
class Wall : public ContinuousBuilding {
public:
    bool init(int level);

    // Joins the picture to the neighbours in Vars::m_mapData.
    void refresh();
    // Works out whether breaking this wall would open something; isClosed remembers the answer.
    bool isCloseWall();
    bool isClosed() const { return m_closed; }

    // Selects the longer line through this wall; false when it has no neighbour.
    bool selectBatch(bool onlyTest = false);
    void rotatBatch();
    void showMenuBtnsRotate();
    MenuButtons genRotationsBtns();
    static std::vector<Wall*> batch();
    // Whether it has a next level that the town hall allows.
    bool canUpgrade() const;

    MenuButtons genMenuBtns() override;
    bool isClickOK(const Touch& touch) override;
    bool isPlaceabledPosition(CPosition cell) override;
    void logLastPos(CPosition cell) override;
    void back2LastPoint() override;
    void sentMoveXY2Server() override;
    void updateOK(Node* sender) override;

private:
    std::vector<Wall*> lineThrough(CPosition direction) const;
    void showJoints(bool left, bool right);
    void setUnions(const std::vector<Wall*>& line, bool alongRow);
    void lineUpAround(CPosition cell);
    void batchSelectEffect();
    bool isInBatch() const;
    static void rememberBatchPlaces();

    static inline bool s_batchAlongRow = false;
    bool m_closed = false;
};
