#pragma once

#include "ui/MenuBase.h"

// Locks the screen while a reply is awaited, and gives up after 9.4 s. ShowUtil::showNetLoading shows it.
class NetLoading : public MenuBase {
public:
    static NetLoading* create() { return make<NetLoading>(); }
    bool init();

    void closePanel();

    void onEnter() override;
    void onExit() override;

private:
    void unlock();

    bool m_holdsLock = false;
};
