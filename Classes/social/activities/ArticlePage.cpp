/*
 * Builds two kinds of page from one layout, a title above a scrolling text: the server's notice,
 * and an activity with a quest. An activity adds a progress bar, the time left and, for some
 * codes, a button that leads to where the quest is done. Progress is gathered from the Database,
 * Vars and the player's record while the page is built, so a page shows the state of that moment.
 */
#include "social/activities/ArticlePage.h"

#include <algorithm>

#include "data/Vars.h"
#include "data/rules/Const.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "net/Database.h"
#include "pub/SimpleX9ProcessBar.h"
#include "social/activities/ActivityWidgets.h"
#include "ui/ShowUtil.h"

namespace {

constexpr float kTextWidth = 600;
// The text's top edge stays here and the view grows downwards. A height of 296 puts its bottom at
// 112, above the bar at 76 and the time at 30.
constexpr float kTextTop = 408;

// The windows are closed first, so that they do not cover the building the guide points at.
void guideToTownHall() {
    Navigator::closeAll();
    ShowUtil::unitSelectedGuide(Code::TownHall, GuideKind::Upgrade);
}

struct Jump {
    int activity;
    void (*go)();
};
// An activity whose code is not listed gets no button.
constexpr Jump kJumps[] = {{41001, [] { ShowUtil::showCheckpointMaps(0); }},
                           {41011, ShowUtil::showHeroFragPanel},
                           {41021, guideToTownHall},
                           {41041, ShowUtil::showHeroSkillUpgrade}};

// Tables and notices write "&" for a line break and "@" for an indent.
std::string laidOut(std::string_view content) {
    std::string text;
    // For example, a&@b becomes a, a line break, four spaces and b.
    for (const char letter : content) text += letter == '&' ? "\n" : letter == '@' ? "    " : std::string(1, letter);
    return text;
}

Node* article(std::string_view title, std::string_view content, float viewHeight) {
    Node* page = Node::create(activityUi::kPageSize);
    page->place(ui::label(title, {.size = 30, .color = {173, 250, 243}, .maxWidth = kTextWidth}),
                {.at = {page->width() / 2, page->height() - 36}});
    auto* view = page->place(ScrollView::create({kTextWidth, viewHeight}, ScrollView::Direction::Vertical),
                             {.at = {46, kTextTop - viewHeight}});
    ui::fillList(view, {ui::plain(laidOut(content), 22, kWhite, {kTextWidth, 0})}, 0);
    return page;
}

int getMaxSkillLv() {
    const HeroRecords& heroes = Database::getInstance()->heroDtoDatas;
    // The empty case is answered first because std::ranges::max must not be given an empty range.
    return heroes.empty() ? 0 : std::ranges::max(heroes, {}, &_HeroDtoData::skillLevel).skillLevel;
}

// Raids are the one count taken from the activity messages, from the second entry, so fewer than
// two entries count as 0. So does a quest type without a case.
int progressOf(int questType) {
    const Database& database = *Database::getInstance();
    switch (questType) {
        case Activities::RaidsWon:
            return database.activityMessages.size() < 2 ? 0 : database.activityMessages[1].progress;
        case Activities::HeroesOwned: return static_cast<int>(database.heroDtoDatas.size());
        case Activities::TownHallLevel: return Vars::getInstance()->m_townHallLevel;
        case Activities::FightingPower: return playerDto().m_fightingPower;
        case Activities::SkillLevel: return getMaxSkillLv();
        default: return 0;
    }
}

void setBarProsess(Node* page, const ActivityData& activity) {
    constexpr float kY = 76;
    const int target = activity.questTargetNum;
    // Both the bar and the label use the capped value: 7 of 5 reads 5/5.
    const int value = std::min(progressOf(activity.questType), target);
    auto* bar = page->place(CommponentGen::newSimpleProcessBar1(value, target), {.at = {370, kY}});
    bar->setSize(340, 46);
    page->place(ui::digits(fmt::format("{}/{}", value, target), {.size = 22}), {.at = bar->getPosition()});
    page->place(ui::label(activity.describe, {.size = 26, .maxWidth = 160}),
                {.at = {190, kY}, .anchor = Anchor::Right});
}

void setRestTime(Node* page, int code) {
    const auto& states = Database::getInstance()->activityMessages;
    const auto state = std::ranges::find(states, code, &_ActivityMessage::id);
    // Measured against the server's clock and not the device's, and worked out once, so it does
    // not tick down.
    const int seconds = (state == states.end() ? 0 : state->endTime) - StringUtil::getSecondsServerCurrentTime();
    page->place(ui::label(tr("message.restTime", StringUtil::second2Clock(seconds)), {.size = 24}),
                {.at = {page->width() / 2, 30}});
}

}  // namespace

// A notice may carry language keys, so its title and content go through serverText first. The
// height of its view comes from a table, while activities use a fixed one.
Node* ArticlePage::forNotice() {
    const _SystemMessage& notice = Database::getInstance()->noticeMessage;
    return article(activityUi::serverText(notice.title), activityUi::serverText(notice.content),
                   static_cast<float>(infos().vrlConst->getConstValue("android.notice.height")));
}

Node* ArticlePage::forActivity(const ActivityData& activity) {
    Node* page = article(activity.messageTitle, activity.messageContent, 296);
    setBarProsess(page, activity);
    setRestTime(page, activity.code);
    // The search returns the end of the table when no code matches, and that must be ruled out
    // before the entry is used.
    if (const Jump* jump = std::ranges::find(kJumps, activity.code, &Jump::activity); jump != std::end(kJumps)) {
        page->place(ui::textButton(tr("btn.jumpNet"), Callback::unbound(jump->go), {.size = {120, 60}}),
                    {.at = {614, 74}});
    }
    return page;
}
