#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/rules/ResourceType.h"
#include "pub/Engine.h"

// Adds to and spends the player's resources, and offers what is missing for yuanbao. One request is pending at a time.
class ResourceUsingForm : public Object {
public:
    static ResourceUsingForm* getInstance() { return singleton<ResourceUsingForm>(); }

    // Silver and food stop at the storages' capacity. While the guide runs, a spend leaves neither below its allowance.
    void addResource(int type, int delta);
    bool isResourceEnough(int type, int amount) const;
    // How much of that amount the storages have no room for.
    int overflowOf(int type, int amount) const;
    // What the question says the player is about to receive.
    enum class Receiving { Claim, Refund };
    // Some silver or food that the player is about to receive.
    struct Incoming {
        int type = 0;
        int amount = 0;
    };
    // What the player chooses to claim, or to get back by cancelling a soldier, asks this first. When that much silver
    // or food would not fit into the storages, asks whether to go on anyway and answers true; `goOn` runs on yes, and
    // nothing but `onDecline` on no. Beneath the question the box says how much will be lost.
    bool warnIfOverflowing(int type, int amount, const Callback& goOn, Receiving receiving = Receiving::Claim,
                           const Callback& onDecline = {}) const;
    // The same for all that one claim brings: the question is about the first store that overflows, and the box says
    // what each store will lose.
    bool warnIfOverflowing(const std::vector<Incoming>& incoming, const Callback& goOn,
                           Receiving receiving = Receiving::Claim, const Callback& onDecline = {}) const;
    // A command that gives silver or food back asks its own question (a cancel, a sale). When that much would not fit
    // into the storages, the box says beneath the question how much will be lost. `goOn` runs on yes.
    void askBeforeGivingBack(int type, int amount, std::string_view title, std::string_view question,
                             const Callback& goOn) const;

    // True when paid at once; otherwise a dialog or a toast follows. `ok` runs in the frame after the payment, with
    // its target as the sender and Vars::m_shareDp as the payload. Nothing is paid for a target that has gone while
    // the dialog was open: use Callback::unbound for work that must outlive the caller.
    bool useResource(int type, int amount, Callback ok, Callback cancel = {});
    // Sends a request that brings silver or food: at once, or after the request of a payment that waits for the next
    // frame, since a touch of the same batch of events may fill the room that the payment has just made.
    void sendAfterPayments(std::function<void()> send);
    // The same for a job. When no worker is free it first offers to finish, for yuanbao, the job that ends soonest.
    void useWorkerAndResource(int type, int amount, const Callback& ok);
    // Finishes that job once it is paid for. If it ended while the offer was open, the yuanbao come back.
    void freePaidWorker();
    void useYuanbaoWithConfirm(std::string_view title, std::string_view content, int price, Callback ok);

    // For a window with a shortfall dialog of its own: makes the missing silver or food the pending request and answers
    // its price. The dialog's price button then runs thisResNotEnoughAndUseYuanbao.
    int quoteShortfall(int type, int lack, Callback ok);
    void thisResNotEnoughAndUseYuanbao();
    void toBuyYuanbao();
    // The cancel callback stays pending until the next request or payment.
    void whenUserClickCanel();

    void refreshMainUI();
    void refreshFightingUI();

    // The price quoted last.
    int m_yuanbaoNeeded = 0;

private:
    // A line for each part that will not fit, in the colour of a loss.
    std::vector<std::string> lossesOf(const std::vector<Incoming>& incoming) const;
    void beginRequest(Callback ok, Callback cancel);
    void callBack();
    void offerShortfall(int type, int amount);
    void offerWorker();
    void hintRecharge(int amount);
    void buyLack(int type, int lack);
    void storageNotEnough(int type);
    void unitSelectedGuide4CallBack() const;
    Callback payment();

    Callback m_okCallback;
    Callback m_cancelCallback;
    int m_foodLack = 0;
    int m_silverLack = 0;
    int m_ordersToSend = 0;  // payments whose callbacks, which send their requests, wait for the next frame
};
