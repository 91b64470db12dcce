// Achievements, mail, rewards, activities, the special shops and chat.
#include "data/PlayerTables.h"
#include "data/Vars.h"
#include "data/rules/Activities.h"
#include "data/rules/Conf.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "net/Network.h"
#include "net/replies/Handlers.h"
#include "scene/MainScene.h"
#include "scene/MenuLayer.h"
#include "social/ChatPanel.h"
#include "ui/MainUILayer.h"

namespace replies {
namespace {

// Achievements whose table row has this quest type join the end of the list; those of other types
// go to the front.
constexpr int kQuestTypeListedLast = 3;
constexpr int kAchievementReached = 1;

void achivementsListReturn(const reply::Achievements& list) {
    int ordinal = 0;
    // The assignment yields the stored list, so the ordinals are written there and not into the
    // reply. Three achievements get 0, 1 and 2.
    for (auto& achievement : database().achivements = list.items) achievement.ordinal = ordinal++;
    reachLoadState(LoadState::Achievements);
}

// Code and level together identify an entry here, so a new level of a known code is added beside
// the old one. The parameter is a copy because its ordinal is filled in before it is stored.
void replaceAchievement(_Achivement received) {
    auto& all = database().achivements;
    const auto known = std::ranges::find_if(
        all, [&](const auto& other) { return other.code == received.code && other.level == received.level; });
    if (known != all.end()) {
        // The ordinal is the client's own numbering, so it has to be carried over before the entry
        // is overwritten.
        received.ordinal = known->ordinal;
        *known = received;
        return;
    }
    // Read before the insertion, so a list of 12 numbered 0 to 11 gives the newcomer 12. After an
    // insertion at the front, the ordinal no longer equals the position.
    received.ordinal = static_cast<int>(all.size());
    const auto& row = infos().achievementInfo->getSingleAchievement(received.code, received.level);
    all.insert(row.questType == kQuestTypeListedLast ? all.end() : all.begin(), received);
}

void achivementsReplaceReturn(const reply::AchievementsReplaced& list) {
    // Applied one at a time, so of two items with the same code and level the later one stands.
    std::ranges::for_each(list.items, replaceAchievement);
    reachLoadState(LoadState::Achievements);
}

void achivementChangeState(const reply::AchievementChanged& change) {
    const _Achivement& received = change.value;
    auto& all = database().achivements;
    // Matched by code alone, because the level is among the fields that change. The other fields
    // of the entry, its ordinal included, stay as they are, and an unknown code alters nothing in
    // the list.
    if (const auto known = std::ranges::find(all, received.code, &_Achivement::code); known != all.end()) {
        known->level = received.level;
        known->progress = received.progress;
        known->state = received.state;
        known->claimed = received.claimed;
        known->read = received.read;
    }
    // Judged from the received values, so it does not depend on the entry having been found.
    // Players still in the guide get no notification.
    if (!Vars::getInstance()->m_flagBeginner && received.state == kAchievementReached && !received.claimed) {
        postToHud(&MainUILayer::pushAchievementNotification);
    }
}

void messagesReturn(const reply::Mail& received) {
    // A reference to the stored count, which is written back only after the loop; until then it
    // reads as the count before this batch.
    int& storedUnread = database().m_unreadMessageCount;
    // The login's box opens with the notice, and a box too large for one frame comes in parts that each open with it:
    // a part counts on from those before.
    const bool partOfBox = !received.items.empty() && received.items.front().type == MailType::Notice;
    int unread = partOfBox ? storedUnread : 0;
    for (const auto& mail : received.items) {
        if (mail.type == MailType::Notice) {
            // There is one place for the notice: a later one replaces it, and it is neither listed
            // with the mails nor counted as unread.
            database().noticeMessage = mail;
            continue;
        }
        database().systemMessages.push_back(mail);
        // Mail with a status other than 0 is listed but not counted.
        if (mail.status != 0) continue;
        // On top of a count that already stands, another batch adds one at most.
        if (!partOfBox && storedUnread > 0) unread = storedUnread;
        // With 3 already stored and two countable mails outside the box, the second starts from 3
        // again and the result is 4. With 0 stored, the same two give 2.
        if (Activities::countsAsUnread(mail)) ++unread;
    }
    storedUnread = unread;
    postToHudInGame(&MainUILayer::refreshMessageCount2);
    reachLoadState(LoadState::Mail);
}

// Unlike in messagesReturn, each of these mails raises the count, whatever its status, and the
// count is added to directly.
void activityRewardReturn(const reply::ActivityMail& received) {
    for (const auto& mail : received.items) {
        database().systemMessages.push_back(mail);
        ++database().m_unreadMessageCount;
    }
    if (!received.items.empty()) postToHudInGame(&MainUILayer::refreshMessageCount2);
}

void playerRankrewardReturn(const reply::Rewards& rewards) {
    // Filters a copy by a range of kinds with both ends included, keeping the order. The reply
    // mixes several sorts of reward; a kind outside the three ranges below is kept nowhere.
    const auto ofKinds = [&](int first, int last) {
        auto kept = rewards.items;
        std::erase_if(kept, [&](const auto& reward) { return reward.kind < first || reward.kind > last; });
        return kept;
    };
    database().rankRewards = ofKinds(RewardKind::FirstRanking, RewardKind::LastRanking);
    database().signRewards = ofKinds(RewardKind::FirstSignDay, RewardKind::LastSignDay);
    database().weekRewards = ofKinds(RewardKind::WeekBonus, RewardKind::WeekBonus);
    // Remembers which week these sign rewards belong to, by the server's clock and not the
    // device's.
    database().signWeek = Activities::weekStart(StringUtil::getSecondsServerCurrentTime());
    reachLoadState(LoadState::Rewards);
}

void activityStatesReturn(const reply::Activities& activities) {
    // The exchange stores the new list and hands back the old one. The first list is therefore
    // only stored; a later one also sets up the activity table again.
    const bool hadStates = !std::exchange(database().activityMessages, activities.items).empty();
    if (hadStates) infos().activityInfo->init(PlayerTables::finishedActivities());
}

void refreshActivityStatesReturn(const reply::ActivitiesRefreshed& updates) {
    if (updates.items.empty()) return;
    for (const auto& update : updates.items) {
        for (auto& activity : database().activityMessages) {
            // The search goes on after a match, and an id that is not in the list is passed over
            // without being added.
            if (activity.id != update.id) continue;
            activity.endTime = update.endTime;
            activity.finished = update.finished;
            activity.claimed = update.claimed;
        }
    }
    // Called once after the updates are merged, so that finishedActivities sees them together.
    infos().activityInfo->updatePanelActivityDataList(PlayerTables::finishedActivities());
}

void dayRechargeStatusReturn(const reply::DayRecharge& today) {
    playerDto().m_dayRechargeValue = today.goldBought;
    // Despite its name, the state holds the id of the last gift.
    playerDto().m_dayRechargeState = today.lastGiftId;
    postToHudInGame(&MainUILayer::refreshDayRecharge);
}

// The reply's arrival is all that counts: what was bought and both refresh counts start over.
void shopHeroRefresh(const reply::SpecialShopRefreshed&) {
    database().shopHeroBuyStates.clear();
    playerDto().m_heroShopRefreshCount = 0;
    playerDto().m_gloryShopRefreshCount = 0;
}

void shopBackMarketReturn(const reply::BlackMarket& market) {
    database().m_blackMarketCount = market.appeared;
    database().m_blackMarketDeadline = market.deadline;
    database().m_blackMarketState = market.state;
    database().backMarketItems = market.items;
}

void scrollMessageReturn(const reply::ScrollNotice& notice) {
    database().m_scrollMessages.push_back(notice.value);
}

void refreshOpenChat() {
    if (!MainScene::existing()) return;
    // The cast gives null both when no child has the tag and when the child is of another type, so
    // nothing is posted unless the chat panel is open.
    if (auto* panel = dynamic_cast<ChatPanel*>(MainScene::existing()->m_menuLayer->getChildByTag(ChatPanel::kMenuId))) {
        Callback(panel, &ChatPanel::updatePubChatData).post();
    }
}

void recivePublicChatMsg(const reply::Chat& line) {
    // The line gets its time here, from the server clock at arrival.
    database().publicChatDatas.push_back({line.playerId, serverTime(), line.name, line.text});
    refreshOpenChat();
}

void chatRoomInfoReturn(const reply::ChatHistory& history) {
    // The history replaces the lines held so far, and the player's own lines are renamed in the
    // stored copy, not in the reply.
    for (auto& line : database().publicChatDatas = history.items) {
        if (line.playerId == playerDto().m_playerId) line.name = tr("chat.me");
    }
    refreshOpenChat();
}

}  // namespace

// The last entry needs no function, as its reply simply takes the place of one Database member.
Handlers socialHandlers() {
    return {
        on(achivementsListReturn),
        on(achivementsReplaceReturn),
        on(achivementChangeState),
        on(messagesReturn),
        on(activityRewardReturn),
        on(playerRankrewardReturn),
        on(activityStatesReturn),
        on(refreshActivityStatesReturn),
        on(dayRechargeStatusReturn),
        on(shopHeroRefresh),
        on(shopBackMarketReturn),
        on(scrollMessageReturn),
        on(recivePublicChatMsg),
        on(chatRoomInfoReturn),
        replaces<reply::SpecialShopPurchases>(&Database::shopHeroBuyStates),
    };
}

}  // namespace replies
