/*
 * Declares the month card page, which listens for payments from onEnter() to onExit() and rebuilds
 * its cards when one arrives.
 */
#pragma once

#include "data/rules/Activities.h"
#include "pub/Engine.h"

// The two month cards: buying them, claiming each day's yuanbao, and the reminder to renew.
class YueKaLayer : public Node {
public:
    static YueKaLayer* create() { return make<YueKaLayer>(); }
    bool init();

    void onEnter() override;
    void onExit() override { Notifications::stopObserving(this); }

private:
    using MonthCard = Activities::MonthCard;

    void showCards();
    void addCard(const MonthCard& card, float x);
    Node* createYueKaSprite(const MonthCard& card);
    void offer(const MonthCard& card);
    void ask(int code, std::string_view title, std::string_view question, Callback onCancel);
    void receiveRewardCallback(const MonthCard& card, Button* button);
    void tishiUpdate();
    void purchaseSecceed(int code);

    // Holds the cards, their claim buttons and day labels; showCards() empties it, so pointers to
    // its children do not outlast a rebuild.
    Node* m_cards = nullptr;
};
