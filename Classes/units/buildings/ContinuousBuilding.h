#pragma once

#include "units/Building.h"

// A piece that is bought in series: confirming one offers the next.
class ContinuousBuilding : public Building {
public:
    void touchEnded(const Touch* touch) override;

private:
    void offerNextPiece();
};
