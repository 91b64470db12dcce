#pragma once

#include <map>

#include "pub/Engine.h"

// The three gift packs, each sold once.
class LibaoLayer : public Node {
public:
    static LibaoLayer* create() { return make<LibaoLayer>(); }
    bool init();

    void onEnter() override;
    void onExit() override { Notifications::stopObserving(this); }

private:
    void offer(int code, std::string_view questionKey);
    void purchaseSecceed(int code);

    std::map<int, Node*> m_faces;  // by goods code
};
