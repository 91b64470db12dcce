#pragma once

#include "social/tasks/ListWindow.h"

// Advice on how to grow stronger, each piece with a button to where it is followed.
class BeStronger : public ListWindow {
public:
    // It opens on tab 0, 1 or 2; for any other number no tab is chosen.
    static BeStronger* create(int tab) { return make<BeStronger>(tab); }
    bool init(int tab);

private:
    std::vector<Node*> cardsOf(int tab) override;
};
