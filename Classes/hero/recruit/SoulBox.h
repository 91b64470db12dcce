#pragma once

#include "ui/MenuBase.h"

// The VIP's recruit: souls of the week's hero and of the day's three. The recruit page shows what it gave.
class SoulBox : public MenuBase {
public:
    static SoulBox* create() { return make<SoulBox>(); }
    bool init();

    void closeAll() override { close(); }

private:
    void addHeroes(Node* shelf);
    void recruitCallBack();
};
