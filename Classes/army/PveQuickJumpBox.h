#pragma once

#include "army/UnlockBox.h"

// Sells a soldier or spell that the campaign has not unlocked yet. Its parent is the barracks' or the forge's window.
class PveQuickJumpBox : public UnlockBox {
public:
    // The index is the tag of the unit's button in the window.
    static PveQuickJumpBox* create(int index, int code, bool below) {
        return make<PveQuickJumpBox>(index, code, below);
    }
    bool init(int index, int code, bool below);

private:
    void buy();
    void doBuy();
    void animateCallBack();

    int m_index = 0;
    int m_code = 0;
};
