/*
 * Shows the week's sign-in cells and pays their prizes. The claimed flags, the counts and the week
 * live in the Database and the player's record; the page keeps just m_today and builds its cells
 * again after a change. A tap on a day goes through getRewardCallBack and a storage check to
 * signToday or offerReSign, and both ways end in sign, which pays. The bonus cell has its own path
 * in tapBonus. A warning or question can stay open over midnight, so their answers ask
 * dayHasTurned before going on.
 */
#include "social/activities/EverydayReward.h"

#include <algorithm>

#include "data/Vars.h"
#include "data/rules/Const.h"
#include "data/rules/StringUtil.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "pub/ResourceCollect.h"
#include "pub/Util.h"
#include "scene/MainScene.h"
#include "social/activities/ActivityWidgets.h"
#include "ui/MainUILayer.h"
#include "ui/ResourceUsingForm.h"
#include "units/EffectUtil.h"

namespace {

constexpr int kMonday = 1;
// The days take cells 1 to 7, which leaves the bonus the last place in two rows of four.
constexpr int kBonusCell = 8;
constexpr Color kDayInk{7, 83, 92};
constexpr Color kBonusInk{196, 83, 33};
constexpr Color kDoneInk{54, 55, 55};

// A resource (`type` is not 0) or an item.
struct Prize {
    int type = 0;
    int itemCode = 0;
    int amount = 0;

    // Whatever is neither a resource nor a material counts as souls. sign plays no collect effect
    // for these; signToday names them in a toast.
    bool isSouls() const { return type == 0 && !Const::isMaterial(itemCode); }
};

// The first positive field wins, in the order gold, silver, food, and the item is the fallback.
// Silver and food grow with the town hall while gold does not: 500 silver at level 12 makes 6000.
Prize prizeOf(const _RankingReward& record) {
    const int level = Vars::getInstance()->m_townHallLevel;
    if (record.gold > 0) return {.type = ResourceType::Yuanbao, .amount = record.gold};
    if (record.silver > 0) return {.type = ResourceType::Silver, .amount = record.silver * level};
    if (record.food > 0) return {.type = ResourceType::Food, .amount = record.food * level};
    return {.itemCode = record.itemCode, .amount = record.itemCount};
}

_RankingReward& recordOf(int day) {
    // Day 1 is entry 0. A day beyond the list makes at throw, where an index would read past the
    // end.
    return Database::getInstance()->signRewards.at(static_cast<size_t>(day - 1));
}

// The first step not yet claimed, or the last.
_RankingReward& shownBonus() {
    // The list must not be empty, since back is undefined then. setEverydayReward makes no bonus
    // cell for an empty list, so a tap can't get here either.
    auto& steps = Database::getInstance()->weekRewards;
    const auto open = std::ranges::find(steps, 0, &_RankingReward::claimed);
    return open == steps.end() ? steps.back() : *open;
}

int serverNow() {
    return StringUtil::getSecondsServerCurrentTime();
}

int reSignPrice() {
    return Activities::reSignPrice(playerDto().m_reSignCount);
}

std::string dayName(int day) {
    return tr(fmt::format("everydayRewar.week.{}", day));
}

Vec2 positionOf(int cell) {
    // Cells count from 1, four to a row. Cell 4 gives x 107 + 160 * 3 = 587 in the upper row; cell
    // 6 gives 5 % 4 = 1, so x 267 in the lower one.
    return {107 + 160 * ((cell - 1) % 4), activityUi::kPageSize.height - (cell <= 4 ? 128 : 348)};
}

void toastSouls(const Prize& prize) {
    ui::toast(tr("messagePanel.getFragReward", prize.amount, Util::aiCode2Name(prize.itemCode)), kWhite);
}

// The heading, the prize and, on a cell that is done, the seal.
void dress(Node* cell, std::string_view heading, const Prize& prize, Color ink, bool done) {
    const float x = cell->width() / 2;
    const auto caption = [&](std::string_view words, float size, float y) {
        cell->place(ui::label(words, {.size = size, .color = done ? kDoneInk : ink, .stroke = 0, .maxWidth = 124}),
                    {.at = {x, y}});
    };
    caption(heading, 18, cell->height() - 26);
    cell->place(prize.type ? activityUi::resourceIcon(prize.type, 66) : activityUi::itemIcon(prize.itemCode, 70),
                {.at = {x, 116}})
        ->setGrey(done);
    caption(fmt::format("{} x{}", prize.isSouls() ? Util::aiCode2Name(prize.itemCode) : "", prize.amount), 19, 63);
    if (done) cell->place(Sprite::create("message_mrfl_get.png"), {.at = {x, 26}});
}

void addRibbon(Node* cell, std::string_view picture, Node* content) {
    cell->place(ui::holding(Sprite::create(picture), content, {0, 1}), {.at = {cell->width() / 2, 26}});
}

}  // namespace

bool EverydayReward::init(SimpleTouchMutex* mutex) {
    m_mutex = mutex;
    setContentSize(activityUi::kPageSize);
    m_cells = place(Node::create());
    openOnToday();
    return true;
}

void EverydayReward::openOnToday() {
    const int now = serverNow();
    m_today = Activities::weekday(now);
    Database& database = *Database::getInstance();
    const int week = Activities::weekStart(now);
    // Compared before the new week is stored. From then on the weeks match, so opening the page
    // again later in the week keeps its signs.
    const bool weekHasTurned = database.signWeek != week;
    database.signWeek = week;
    // True for a claimed day after the first of the week, which relies on the kinds rising in the
    // order of the days. On a Monday, a claimed Thursday cannot belong to the week that has just
    // begun.
    const auto isAhead = [](const _RankingReward& day) { return day.kind > RewardKind::FirstSignDay && day.claimed; };
    // On a Monday such signs are last week's, and so are all those that came before the week turned.
    if (weekHasTurned || (m_today == kMonday && std::ranges::any_of(database.signRewards, isAhead))) {
        // The counts have to go with the flags: an old m_signCount would unlock a bonus in the new
        // week, and an old m_reSignCount would set the price of its first late sign.
        playerDto().m_signCount = playerDto().m_reSignCount = 0;
        for (_RankingReward& day : database.signRewards) day.claimed = 0;
        for (_RankingReward& step : database.weekRewards) step.claimed = 0;
    }
    setEverydayReward();
}

void EverydayReward::setEverydayReward() {
    const Database& database = *Database::getInstance();
    m_cells->removeAllChildren();
    // Records past the seventh get no cell, as the next place is the bonus's. A shorter list
    // leaves the later places empty.
    const int days = std::min(static_cast<int>(database.signRewards.size()), Activities::kDaysInWeek);
    for (int day = kMonday; day <= days; ++day) m_cells->place(dayCell(day), {.at = positionOf(day)});
    if (!database.weekRewards.empty()) m_cells->place(bonusCell(), {.at = positionOf(kBonusCell)});
}

Button* EverydayReward::cellButton(std::string_view picture, bool done, Callback onTap) const {
    Button* cell = ui::button(ui::picture(picture, done), std::move(onTap), {.mutex = m_mutex});
    cell->setEnabled(!done);
    return cell;
}

Node* EverydayReward::dayCell(int day) {
    const bool done = recordOf(day).claimed;
    Button* cell = cellButton("message_mrfl_bg.png", done, {this, [this, day] { getRewardCallBack(day); }});
    dress(cell, dayName(day), prizeOf(recordOf(day)), kDayInk, done);
    // A day still to come stays a plain cell without a ribbon, but it can be tapped, and
    // getRewardCallBack answers with a toast.
    if (done || day > m_today) return cell;

    if (day == m_today) {
        addRibbon(cell, "message_mrfl_blue.png", ui::label(tr("everydayReward.claim"), {.size = 18}));
        EffectUtil::setNodeHeartBeat(cell, true);
    } else {
        // The price depends on how many days were signed late so far, so every missed day shows
        // the same one, and one late sign can change them all.
        addRibbon(cell, "message_mrfl_blue.png",
                  ui::row({ui::label(tr("everydayReward.reSign"), {.size = 16, .maxWidth = 60}),
                           ui::amount("com_gold.png", reSignPrice(), {.size = 16})},
                          3));
        cell->place(Sprite::create("message_mrfl_pass.png"),
                    {.at = {cell->width() - 8, cell->height() - 8}, .scale = 0.8f});
    }
    return cell;
}

Node* EverydayReward::bonusCell() {
    const _RankingReward& step = shownBonus();
    const int signedDays = playerDto().m_signCount;
    Button* cell = cellButton("message_mrfl_reward_bg.png", step.claimed, {this, &EverydayReward::tapBonus});
    dress(cell, tr("everydayReward.bonus", step.value), prizeOf(step), kBonusInk, step.claimed);
    if (step.claimed) return cell;

    addRibbon(cell, "message_mrfl_yellow.png",
              ui::label(tr("everydayReward.getRewardCount", signedDays), {.size = 16, .maxWidth = 112}));
    // With a step of 5 days, 3 signs show just the count on the ribbon; from the fifth on, the box
    // blinks over the cell.
    if (signedDays >= step.value) {
        cell->place(Sprite::create("message_mrfl_box.png"), {.at = cell->centre()})
            ->runAction(act::forever(act::sequence(act::fadeIn(0.5f), act::fadeOut(0.5f))));
    }
    return cell;
}

void EverydayReward::tapBonus() {
    // Looked up again at the tap, because the step on offer may have changed since the cell was
    // built.
    _RankingReward& step = shownBonus();
    if (step.claimed) return setEverydayReward();
    if (playerDto().m_signCount < step.value) return ui::toast(tr("messagePanel.cannot2Reward"));
    toastSouls(prizeOf(step));
    step.claimed = 1;
    DataInteraction::getInstance()->getRankingListReward(RewardKind::WeekBonus, step.value);
    Database::getInstance()->addItem(step.itemCode, step.itemCount);
    // With the step now marked, shownBonus moves on and the cell shows the next one, or the last
    // as done.
    setEverydayReward();
}

bool EverydayReward::dayHasTurned() {
    const int now = serverNow();
    // The weekday alone is not enough: a page left open from one Monday to the next sees the same
    // weekday, and only the start of the week differs.
    if (m_today == Activities::weekday(now) && Database::getInstance()->signWeek == Activities::weekStart(now))
        return false;
    openOnToday();
    return true;
}

void EverydayReward::getRewardCallBack(int day) {
    if (Navigator::hasValidateBoxing() || dayHasTurned()) return;
    if (day > m_today) return ui::toast(tr("messagePanel.notime2Reward"));
    // The storage warning may be answered much later, so the day is tested again here. If it has
    // turned, the tap is dropped and the page already shows the new day.
    const Callback goOn{this, [this, day] {
                            if (dayHasTurned()) return;
                            day == m_today ? signToday() : offerReSign(day);
                        }};
    const Prize prize = prizeOf(recordOf(day));
    // When the warning appears it holds goOn, so goOn runs here only if there is none.
    if (!ResourceUsingForm::getInstance()->warnIfOverflowing(prize.type, prize.amount, goOn)) goOn();
}

void EverydayReward::signToday() {
    DataInteraction::getInstance()->getRankingListReward(recordOf(m_today).kind, m_today);
    if (const Prize prize = prizeOf(recordOf(m_today)); prize.isSouls()) toastSouls(prize);
    sign(m_today);
    Node* hudButton = MainScene::Instance()->mainUI()->getChildByTag(HudTag::kActivities);
    hudButton->stopAllActions();
    // Stopping the actions can leave the button at whatever size the animation had reached, so the
    // scale is put back by hand.
    hudButton->setScale(ui::scale());
}

void EverydayReward::offerReSign(int day) {
    const Callback doSignUp{this, [this, day] {
                                if (dayHasTurned()) return;
                                // The late sign happens in the callback of useResource, so the
                                // count, the report and the prize all wait until the payment calls
                                // back.
                                ResourceUsingForm::getInstance()->useResource(
                                    ResourceType::Yuanbao, reSignPrice(), {this, [this, day] { signUpCallBack(day); }});
                            }};
    ui::confirm(tr("messagePanel.signUp.title"), tr("messagePanel.signUp.content", reSignPrice(), dayName(day)),
                doSignUp);
}

void EverydayReward::signUpCallBack(int day) {
    // Raised before sign, which rebuilds the cells and reads this count for the price on the days
    // still missed.
    ++playerDto().m_reSignCount;
    DataInteraction::getInstance()->reSignUp(recordOf(day).kind);
    sign(day);
}

void EverydayReward::sign(int day) {
    // The flag and the count are set before the rebuild, which draws the seal and the bonus
    // progress from them.
    recordOf(day).claimed = 1;
    ++playerDto().m_signCount;
    setEverydayReward();

    const Prize prize = prizeOf(recordOf(day));
    if (prize.type) {
        ResourceUsingForm::getInstance()->addResource(prize.type, prize.amount);
    } else {
        Database::getInstance()->addItem(prize.itemCode, prize.amount);
    }
    if (!prize.isSouls())
        activityUi::playCollect(this, prize.type ? prize.type : CollectKind::Material, positionOf(day) + Vec2{0, 20},
                                0.8f);
}
