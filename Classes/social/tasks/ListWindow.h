#pragma once

#include <string>
#include <vector>

#include "ui/MenuBase.h"
#include "ui/TabBar.h"

// A window as high as the screen, with tabs over a list of cards.
class ListWindow : public MenuBase, public SimpleTouchMutex {
public:
    static constexpr float kCardWidth = 867;

    // A blank card.
    static Node* card(float height);

protected:
    // With a tab that does not exist, none is chosen and the list is empty.
    void build(const std::vector<std::string>& captions, int openTab);
    virtual std::vector<Node*> cardsOf(int tab) = 0;

private:
    ScrollView* m_list = nullptr;
};
