/*
 * Draws one mail and pays out what it brings. init turns the mail into a list of rewards, and that
 * one list drives the icons, the storage check and the crediting. A claim goes from getReward, by
 * way of a storage warning if there is one, to claim, which credits the player, tells the server,
 * marks the stored mail and sets the timer that leads to m_onSettled. The cell works on its own
 * copy of the mail, so markHandled has to find the stored record by id.
 */
#include "social/activities/EmailCell.h"

#include <algorithm>

#include "data/rules/Const.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "pub/ResourceCollect.h"
#include "scene/MainScene.h"
#include "social/activities/ActivityWidgets.h"
#include "social/tasks/AchieveUtil.h"
#include "ui/MainUILayer.h"
#include "ui/ResourceUsingForm.h"

namespace {

constexpr float kIconSide = 42;
constexpr Vec2 kButtonAt{750, 92};
constexpr float kSettleSeconds = 1.5f;

}  // namespace

bool EmailCell::init(const _SystemMessage& mail, Callback onSettled) {
    m_mail = mail;
    m_onSettled = std::move(onSettled);
    // The extra item is folded into the copy's item or fragment fields, so sortReward needs no
    // case for it. This has to come before the rewards are listed.
    if (mail.extraItemCount > 0) {
        const bool material = Const::isMaterial(mail.extraItemCode);
        (material ? m_mail.itemCode : m_mail.fragmentCode) = mail.extraItemCode;
        (material ? m_mail.itemCount : m_mail.fragmentCount) = mail.extraItemCount;
    }
    m_rewards = isGift() ? giftRewards() : sortReward();

    setContentSize(kSize);
    place(ui::slice("message_email_cell.png", kSize), {.at = centre()});
    place(Sprite::create("message_email_present.png"), {.at = {76, height() / 2}});
    place(ui::plain(activityUi::serverText(mail.content), 23, {131, 69, 14}, {500, 86}),
          {.at = {150, height() - 14}, .anchor = Anchor::TopLeft});
    // A gift mail gets its button whatever its status. Other mails need a reward and status 0. An
    // expiring mail that passes this test shows the button and no countdown, as both stand at x
    // 750.
    if (isGift() || (!m_rewards.empty() && mail.status == 0)) {
        setReward();
    } else if (mail.type == MailType::Expiring) {
        addDeletionCountdown();
    }
    return true;
}

// The order here is the order on the cell, from the right edge leftwards. Entries with a count
// below 1 are dropped, so a mail with no silver leaves no gap.
std::vector<EmailCell::Reward> EmailCell::sortReward() const {
    std::vector<Reward> rewards{{Reward::Resource, ResourceType::Exp, m_mail.exp},
                                {Reward::Resource, ResourceType::Silver, m_mail.silver},
                                {Reward::Resource, ResourceType::Food, m_mail.food},
                                {Reward::Hero, m_mail.heroCode, m_mail.heroCount},
                                {Reward::Item, m_mail.fragmentCode, m_mail.fragmentCount},
                                {Reward::Item, m_mail.itemCode, m_mail.itemCount},
                                {Reward::SweepTickets, 0, m_mail.sweepTickets},
                                {Reward::Resource, ResourceType::Yuanbao, m_mail.gold},
                                {Reward::GloryCoins, 0, m_mail.gloryCoin},
                                {Reward::ArenaCoins, 0, m_mail.heroCoin}};
    std::erase_if(rewards, [](const Reward& reward) { return reward.count < 1; });
    return rewards;
}

// A gift mail carries only an id, and its type decides which table the id belongs to. init calls
// this only when isGift holds, so the second branch means a spending gift.
std::vector<EmailCell::Reward> EmailCell::giftRewards() const {
    const giftModelData& row = m_mail.type == MailType::Gift
                                   ? infos().giftInfo->getGiftModelData(m_mail.giftId)
                                   : infos().seventRechargeInfo->getGiftModelData(m_mail.giftId);
    std::vector<Reward> rewards;
    for (const gift& item : row.items) {
        rewards.push_back(
            {item.type == Activities::kResourceGift ? Reward::Resource : Reward::Item, item.code, item.count});
    }
    return rewards;
}

Node* EmailCell::iconOf(const Reward& reward) {
    const auto fitted = [](std::string_view picture) { return ui::fitted(picture, {kIconSide, kIconSide}); };
    switch (reward.kind) {
        case Reward::Resource:
            return reward.code == ResourceType::Exp ? fitted("message_r6_c6.png")
                                                    : activityUi::resourceIcon(reward.code, kIconSide);
        case Reward::Hero: return fitted(fmt::format("frag_{}.png", reward.code));
        case Reward::Item: return activityUi::itemIcon(reward.code, kIconSide);
        case Reward::SweepTickets: return fitted("sweep.png");
        case Reward::GloryCoins: return fitted("glory-coin.png");
        case Reward::ArenaCoins: return fitted("jjc-coin.png");
    }
    // Reached only by a kind outside the enum, since each case above returns.
    return nullptr;
}

void EmailCell::setReward() {
    // Rewards stand 150 apart until they would overrun 680. Four keep 150; five get 136 and stand
    // at x 710, 574, 438, 302 and 166, with 88 left for each count after the icon and a gap of 6.
    // The lower bound of 1 avoids a division by zero for a gift without items.
    const float pitch = std::min(150.0f, 680 / static_cast<float>(std::max<size_t>(m_rewards.size(), 1)));
    Vec2 at{710, 36};
    for (const Reward& reward : m_rewards) {
        place(iconOf(reward), {.at = at});
        place(ui::digits(reward.count,
                         {.size = 20, .color = {107, 53, 11}, .stroke = 0, .maxWidth = pitch - kIconSide - 6}),
              {.at = at + Vec2{26, -2}, .anchor = Anchor::Left});
        at.x -= pitch;
    }
    // Only the button's words depend on this; the tap leads to getReward either way.
    const bool valuable = isGift() || m_mail.food > 0 || m_mail.silver > 0 || m_mail.gold > 0;
    m_claimButton = place(ui::textButton(tr(valuable ? "btn.getReward" : "btn.confirm"), {this, &EmailCell::getReward},
                                         {.size = {140, 60}, .inList = true}),
                          {.at = kButtonAt});
}

void EmailCell::addDeletionCountdown() {
    const std::string left = StringUtil::second2Clock(m_mail.deleteTime - StringUtil::getSecondsServerCurrentTime());
    place(ui::label(tr("label.deleteRestTime", left),
                    {.size = 22, .color = {186, 78, 91}, .stroke = 0, .box = {170, 70}}),
          {.at = {kButtonAt.x, height() / 2}});
}

void EmailCell::getReward() {
    if (Navigator::hasValidateBoxing()) return;
    // Only resources go to the storage check; items, heroes, tickets and coins are credited
    // without one.
    std::vector<ResourceUsingForm::Incoming> resources;
    for (const Reward& reward : m_rewards) {
        if (reward.kind == Reward::Resource) resources.push_back({reward.code, reward.count});
    }
    // A true answer means the warning has taken over and holds claim as its callback. Calling
    // claim here as well would pay the mail twice.
    if (!ResourceUsingForm::getInstance()->warnIfOverflowing(resources, {this, &EmailCell::claim})) claim();
}

void EmailCell::claim() {
    for (const Reward& reward : m_rewards) credit(reward);
    ui::toast(tr("message.getReward"), kWhite);
    // Activity rewards are reported through a call of their own; the other mails send their type
    // along with the id.
    if (m_mail.type == MailType::ActivityReward) {
        DataInteraction::getInstance()->updateActivityStates(m_mail.id, 1);
    } else {
        DataInteraction::getInstance()->updateMessageStatus(m_mail.id, m_mail.type, 1, 1);
    }
    // The cell stays up until the list is rebuilt, and a second tap in that time would credit
    // everything again.
    activityUi::setUsable(m_claimButton, false);
    CommponentGen::setText(m_claimButton, tr("btn.getRewardAllready"));
    markHandled();
    // The timer repeats, so when an open box holds the callback back at one tick, the next tick
    // tries again 1.5 seconds later.
    schedule(&EmailCell::effectShowCallBack, kSettleSeconds);
}

void EmailCell::credit(const Reward& reward) {
    // Resource types are passed on as collect kinds unchanged, so the two sets of numbers must
    // agree. Exp is left out by the caller.
    const auto play = [this](int kind) { activityUi::playCollect(this, kind, kButtonAt - Vec2{0, 30}, 0.5f); };
    PlayerDto& player = playerDto();
    switch (reward.kind) {
        case Reward::Resource:
            ResourceUsingForm::getInstance()->addResource(reward.code, reward.count);
            if (reward.code != ResourceType::Exp) play(reward.code);
            break;
        case Reward::Hero: break;  // the server adds it
        case Reward::Item:
            Database::getInstance()->addItem(reward.code, reward.count);
            if (Const::isMaterial(reward.code) || Const::isCard(reward.code)) play(CollectKind::Material);
            break;
        case Reward::SweepTickets:
            AchieveUtil::addSweepTickets(reward.count);
            play(CollectKind::Sweep);
            break;
        case Reward::GloryCoins: player.m_gloryCoin += reward.count; break;
        case Reward::ArenaCoins: player.m_heroCoin += reward.count; break;
    }
}

void EmailCell::markHandled() const {
    Database& database = *Database::getInstance();
    // Only a record still at status 0 matches, so handling the same mail twice lowers the unread
    // count once at most. A mail that is not in the list ends at the return below, with the count
    // and its display untouched.
    const auto stored = std::ranges::find_if(database.systemMessages, [this](const _SystemMessage& mail) {
        return mail.id == m_mail.id && mail.status == 0;
    });
    if (stored == database.systemMessages.end()) return;
    stored->status = 1;
    if (Activities::countsAsUnread(*stored))
        database.m_unreadMessageCount = std::max(0, database.m_unreadMessageCount - 1);
    MainScene::Instance()->mainUI()->refreshMessageCount();
}

// An open storage warning belongs to another row, which a new list would not hold.
void EmailCell::effectShowCallBack() {
    if (!Navigator::hasValidateBoxing()) m_onSettled();
}
