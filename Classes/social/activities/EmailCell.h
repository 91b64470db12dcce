#pragma once

#include <vector>

#include "net/wire/SocialRecords.h"
#include "pub/Engine.h"

// One mail of the list, with what it brings and the button that claims it.
class EmailCell : public Node {
public:
    static constexpr Size kSize{850, 156};

    // `onSettled` runs a moment after the claim, when the list may be rebuilt.
    static EmailCell* create(const _SystemMessage& mail, Callback onSettled) {
        return make<EmailCell>(mail, std::move(onSettled));
    }
    bool init(const _SystemMessage& mail, Callback onSettled);

private:
    struct Reward {
        enum Kind { Resource, Hero, Item, SweepTickets, GloryCoins, ArenaCoins };

        Kind kind;
        int code;  // a resource type, or the code of a hero or item
        int count;
    };

    bool isGift() const { return m_mail.type == MailType::Gift || m_mail.type == MailType::SpendingGift; }
    std::vector<Reward> sortReward() const;
    std::vector<Reward> giftRewards() const;
    static Node* iconOf(const Reward& reward);
    void setReward();
    void addDeletionCountdown();

    void getReward();
    void claim();
    void credit(const Reward& reward);
    void markHandled() const;
    void effectShowCallBack();

    _SystemMessage m_mail;
    std::vector<Reward> m_rewards;
    Callback m_onSettled;
    Button* m_claimButton = nullptr;
};
