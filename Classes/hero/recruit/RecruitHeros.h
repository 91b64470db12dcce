#pragma once

#include "net/wire/TownRecords.h"
#include "pub/GameScrollView.h"

class RecruitButton;

// The hero window's recruit page: the ways to recruit (RecruitHeros.cpp) under a stage that shows the prizes
// (RecruitHerosResults.cpp).
class RecruitHeros : public Node, public GameScrollViewDelegate {
public:
    static RecruitHeros* create() { return make<RecruitHeros>(); }
    bool init();

    // Null for the soul box while the player's VIP level hides it.
    RecruitButton* getButton(int kind) const;
    // Sends a recruit that has been paid for. The kind may be a ticket's code.
    void doRecruit(int kind, int price);

    void onExit() override;
    void scrollViewInitPage(Node* page, int index) override;
    void scrollViewScrollEnd(int index) override { setPointColor(index); }

private:
    void addStage();
    void addButtons();
    void clickButtonCallBack(RecruitButton* button);
    void recruitForFree(RecruitButton* button);
    void payAndRecruit(RecruitButton* button);
    void setButtonsEnabled(bool enabled);

    void refreshUI();
    void showResults(bool fresh);
    void recruitAnimate();
    void initScrollview();
    void nextPage();
    void setPointColor(int page);
    void queueSpeeches();
    void setLocked(bool locked);
    void animateCallBack(bool lastCard);

    std::vector<RecruitButton*> m_buttons;
    Node* m_stage = nullptr;
    HeroRecords m_results;
    bool m_animate = false;
    bool m_locked = false;
    GameScrollView* m_pages = nullptr;
    std::vector<Node*> m_dots;
    std::vector<std::string> m_speeches;
};
