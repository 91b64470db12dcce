#pragma once

#include "pub/SimpleButton.h"

struct _RecruitHerosData;

// One of the four ways to recruit, with its price and the wait for its next free use. It follows its offer by itself.
class RecruitButton : public SimpleButton {
public:
    static RecruitButton* create(int kind) { return make<RecruitButton>(kind); }
    bool init(int kind);

    // Null while the server has named none; good until the next reply.
    _RecruitHerosData* offer() const;
    bool isFree() const;
    // The code of the ticket that would pay, or 0.
    int ticket() const;
    int resource() const;
    int kind() const { return m_kind; }
    void refresh();

private:
    int secondsToWait() const;
    Node* makeCost() const;
    std::string tipText() const;

    int m_kind = 0;
    Node* m_face = nullptr;
};
