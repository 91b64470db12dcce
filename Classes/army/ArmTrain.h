#pragma once

#include "pub/Engine.h"

class StrokeLabel;

// The icon of a queue entry, with its count and the mark that invites taking one off.
class ArmTrain : public Sprite {
public:
    static ArmTrain* create(int code) { return make<ArmTrain>(code); }
    bool init(int code);

    // An empty count in the top left corner of a tile.
    static StrokeLabel* addCountLabel(Node* tile);

    int getCode() const { return m_code; }
    void setCurrentNumber(int count);

private:
    int m_code = 0;
    StrokeLabel* m_count = nullptr;
};
