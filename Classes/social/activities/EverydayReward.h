#pragma once

#include "pub/Engine.h"

class SimpleTouchMutex;
struct _RankingReward;

// The week's sign-in: a cell for each day from Monday (1) to Sunday (7), and one for the bonus of signing often.
// A missed day can be signed later for yuanbao.
class EverydayReward : public Node {
public:
    static EverydayReward* create(SimpleTouchMutex* mutex) { return make<EverydayReward>(mutex); }
    bool init(SimpleTouchMutex* mutex);

private:
    void openOnToday();
    // Left open over midnight, the page offers a day that the server no longer gives, and a question about a day may
    // be answered then: the page opens on the new day instead, and answers true. Left open into another week, it shows
    // the signs of the week gone by as well, which the new week clears.
    bool dayHasTurned();
    void setEverydayReward();
    Node* dayCell(int day);
    Node* bonusCell();
    Button* cellButton(std::string_view picture, bool done, Callback onTap) const;

    void getRewardCallBack(int day);
    void tapBonus();
    void signToday();
    void offerReSign(int day);
    void signUpCallBack(int day);
    void sign(int day);

    SimpleTouchMutex* m_mutex = nullptr;
    Node* m_cells = nullptr;
    int m_today = 0;
};
