/*
 * Builds the campaign part of the war screen: a scrolling row of chapter cards, or one chapter's
 * map with its stage flags. Both go through showOnBoard, which swaps the shared m_view, so one
 * replaces the other on the board. Control runs from a card to its map, from a flag to the stage's
 * DescribeBox, and through back() to the cards again. The visibility of m_backHolder tells the two
 * states apart, and refreshTickets reads it, so it has to be set before that call.
 */
#include <algorithm>

#include "data/rules/Campaign.h"
#include "data/tables/Infos.h"
#include "modes/DescribeBox.h"
#include "modes/GameStages.h"
#include "modes/WarEntry.h"
#include "net/Database.h"
#include "social/NewGuideTouchHandle.h"
#include "ui/Ui.h"

namespace {

// In board units: showOnBoard scales the whole view by stretch() afterwards.
constexpr float kViewHeight = 310;
constexpr float kViewBottom = 96;
constexpr float kViewInset = 8;
constexpr float kCardPitch = 365;
// The chapter maps are painted for these places (art/ui/chapters.py).
constexpr float kStagePitch = 190;
constexpr float kFirstFlagX = 55;
// The trails repeat after this many flags, 760 apart, so kTrail has one entry for each place in
// the lap.
constexpr int kStagesPerLap = 4;
constexpr int kFlagsBeforeFocus = 2;
constexpr Color kNameColor{64, 30, 12};
constexpr float kNameSize = 16;
constexpr float kNameGap = 5;
// A flag's name may take the pitch of the flags, less a margin: the flags beside it stand higher or lower.
constexpr float kNameWidth = kStagePitch - 34;
// The name of a flag near an end of the map moves inwards to keep this far from it, since no scroll shows what lies
// past the end.
constexpr float kNameMargin = 6;
// The ticket count sits left of an open stage's box, and its caption shrinks to leave it whole.
constexpr float kTicketsLeft = 20;
constexpr float kTicketsGap = 6;
constexpr float kTicketsClearance = 8;
constexpr Size kTicketIcon{42, 42};

// The dots that lead to a stage, by its index in the lap.
const std::vector<Vec2> kTrail[kStagesPerLap] = {
    {{-100, 100}, {-70, 140}, {-30, 170}},
    {{40, 145}, {58, 115}, {85, 85}, {125, 65}, {160, 45}},
    {{410, 145}, {375, 115}, {340, 85}, {305, 65}, {275, 45}},
    {{460, 220}, {492, 195}, {515, 165}, {535, 125}, {560, 100}},
};

void layTrail(Node* map, int index, bool open) {
    // Integer division drops the place within the lap: index 6 gives 6 / 4 * 4 = 4, so its lap
    // starts at 4 * 190 = 760 and its dots come from entry 2. The dots of index 0 would fall left
    // of the map, so the caller starts at 1.
    const Vec2 lapStart(index / kStagesPerLap * kStagesPerLap * kStagePitch, 0);
    for (const Vec2 point : kTrail[index % kStagesPerLap]) {
        map->place(ui::picture(open ? "gameStages_white_point.png" : "gameStages_gray_point.png"),
                   {.at = lapStart + point, .anchor = Anchor::TopLeft, .scale = 1.25f});
    }
}

// There is no room above the upper flags, so the arrow comes from the side.
void pointAtFlag(Node* flag) {
    // This call comes first, since the position and the turn set below adjust the arrow it puts
    // up.
    ui::pointAt(flag);
    auto* arrow = NewGuideTouchHandle::getAchivementInstance();
    arrow->setPosition(flag->centre() + Vec2(84, 12));
    arrow->setRotation(90);
}

// A stage without a record yields a default one, so stageFlag needs no case for it.
_PVEDtoServerDataExceptBuilding progressOf(int stageId) {
    const auto& stages = Database::getInstance()->pveServerDatas;
    return stages.contains(stageId) ? stages.at(stageId) : _PVEDtoServerDataExceptBuilding{};
}

}  // namespace

void GameStages::showOnBoard(Node* content, float offset) {
    if (m_view) m_view->removeFromParent();
    // The width is divided by stretch() because the view is scaled by it when placed: 1120 free in
    // a window 960 high (stretch 1.5) makes a view 746.7 wide, which fills 1120 again.
    m_view = ScrollView::create({(width() - 2 * kViewInset) / stretch(), kViewHeight},
                                ScrollView::Direction::Horizontal, content);
    m_view->setTouchPriority(TouchPriority::kPanelButton);
    // The container moves left as the list scrolls right, hence the minus. The clamp lets callers
    // pass an offset past either end: -365 becomes 0, and one that is too large stops at the last
    // full view.
    m_view->setContentOffset({std::min(0.0f, std::max(-offset, m_view->minContainerOffset().x)), 0});
    m_board->place(m_view,
                   {.at = {kViewInset, kViewBottom * stretch()}, .anchor = Anchor::BottomLeft, .scale = stretch()});
}

void GameStages::initStageScrollview() {
    const int openChapter = Campaign::chapterOf(WarEntry::currentPosition());
    auto* cards = Node::create({Campaign::kChapters * kCardPitch + 30, kViewHeight});
    for (int chapter = 1; chapter <= Campaign::kChapters; ++chapter) {
        cards->place(chapterCard(chapter, chapter <= openChapter),
                     {.at = {15 + (chapter - 0.5f) * kCardPitch, kViewHeight / 2 - 4}});
    }
    // Puts the open chapter second from the left, with the one before it still in sight. With
    // chapter 4 open the offset is 730, so card 3 starts at 15; with chapter 1 open it is negative
    // and showOnBoard makes it 0.
    showOnBoard(cards, (openChapter - 2) * kCardPitch);
    m_backHolder->setVisible(false);
    refreshTickets();
    // back() resets m_code, so the arrow to the search does not return when the player leaves a
    // map.
    if (m_code != kPointAtSearch) return;
    NewGuideTouchHandle::removeAchivementGuiderView();
    auto* arrow = NewGuideTouchHandle::getAchivementInstance();
    place(arrow, {.at = m_searchButton->getPosition() - Vec2(150, 0), .z = 9999});
    arrow->setRotation(-90);
}

Node* GameStages::chapterCard(int chapter, bool open) {
    auto* look =
        open ? ui::holding(ui::picture("gameStages_stage_bg.png"),
                           ui::picture(fmt::format("gameStages_{}.png", chapter)))
             : ui::holding(ui::picture("gameStages_stage_locked_bg.png"), ui::picture("gameStages_Lock.png"), {0, 16});
    const auto name = tr(fmt::format("pve.stage.{}.title", chapter));
    look->place(ui::holding(ui::picture("gameStages_title_bg.png"),
                            ui::label(name, {.size = 22, .color = open ? ui::kGold : kWhite, .maxWidth = 270})),
                {.at = {look->width() / 2, 34}});
    // A locked card is a button too, but pressing it does nothing. Whether it is open is captured
    // here, so the cards have to be built again to show progress.
    const auto enter = [this, chapter, open] {
        if (open) initPveScrollveiw(chapter);
    };
    return ui::button(look, {this, enter}, {.inList = true});
}

void GameStages::initPveScrollveiw(int chapter) {
    const int first = Campaign::firstPosition(chapter);
    // The number of flags comes from the language properties; stageFlag looks up a checkpoint for
    // each position from `first` onwards.
    const int count = Conf::language().getPropNumber(fmt::format("pve.stage.{}.count", chapter));
    const int current = WarEntry::currentPosition();
    auto* scenery = ui::picture(fmt::format("gameStages_scroll_bg_{}.png", chapter));
    auto* map = Node::create({scenery->width(), kViewHeight});
    map->place(scenery, {.at = map->centre()});
    for (int index = 0; index < count; ++index) {
        // A trail belongs to the flag it leads to, so the first flag has none, and it turns white
        // once that flag's position is reached.
        if (index > 0) layTrail(map, index, first + index <= current);
        const float x = kFirstFlagX + index * kStagePitch;
        // The tag is the stage's position, by which flagOf finds the flag again. The z of 1 keeps
        // flags above the trails.
        map->place(stageFlag(first + index, x - kNameMargin, map->width() - kNameMargin - x),
                   {.at = {x, index % 2 == 0 ? 220 : 90}, .z = 1, .tag = first + index});
    }
    const bool asked = Campaign::chapterOf(m_code) == chapter;
    // The stage asked for wins, then the current one, then the first of the chapter. For the sixth
    // flag the offset is (5 - 2) * 190 = 570, which leaves two flags to its left.
    const int focus = asked ? m_code : Campaign::chapterOf(current) == chapter ? current : first;
    showOnBoard(map, (focus - first - kFlagsBeforeFocus) * kStagePitch);
    m_view->setBounceable(false);
    m_backHolder->setVisible(true);
    refreshTickets();
    // Has to follow showOnBoard, because flagOf searches the container of the new m_view.
    if (auto* flag = asked ? flagOf(m_code) : nullptr) pointAtFlag(flag);
}

Node* GameStages::stageFlag(int position, float roomLeft, float roomRight) {
    constexpr Vec2 kStarPlaces[Campaign::kAllStars] = {{6, 48}, {35, 38}, {64, 48}};
    const auto& stage = infos().pveCheckpointsInfo->getPveCheckpointsDataByChapterId(position);
    const auto progress = progressOf(stage.ID);
    const int current = WarEntry::currentPosition();
    // Gray goes by position, blue or red by the stage's own record, which is keyed by the stage's
    // ID and not by its position.
    const char* cloth = position > current ? "gray" : progress.stageType == Campaign::EliteStage ? "blue" : "red";
    auto* look = ui::picture(fmt::format("gameStages_{}_flag.png", cloth));
    if (position < current) look->place(ui::picture("gameStages_flag_bottom.png"), {.at = {35, 14}, .z = -1});
    // Capped at the number of places, so a larger star count cannot read past kStarPlaces.
    for (int star = 0; position <= current && star < std::min(progress.stars, Campaign::kAllStars); ++star) {
        look->place(ui::picture("gameStages_yellow_star.png"), {.at = kStarPlaces[star]});
    }
    auto* name = ui::label(stageName(stage),
                           {.size = kNameSize, .color = kNameColor, .outline = kWhite, .maxWidth = kNameWidth});
    const float halfName = name->width() / 2;
    // Zero when the name fits on both sides. A name 156 wide on the first flag has 49 to its left
    // and needs 78, so it moves 29 to the right. If neither side has room, the left limit wins.
    const float shift = std::max(halfName - roomLeft, std::min(0.0f, roomRight - halfName));
    look->place(name, {.at = {look->width() / 2 + shift, look->height() + kNameGap}, .anchor = Anchor::Bottom});
    return ui::button(look, {this, [this, position] { clickPVECallback(position); }}, {.inList = true});
}

Node* GameStages::flagOf(int position) const {
    return m_view->getContainer()->getChildByTag(position);
}

void GameStages::refreshTickets() {
    // The pointer is cleared along with the node, because the return below may leave no new row
    // and the next call must not remove the old one twice.
    if (m_tickets) std::exchange(m_tickets, nullptr)->removeFromParent();
    const int tickets = playerDto().m_sweepCount;
    if (tickets <= 0 || !m_backHolder->isVisible()) return;
    auto* count = ui::digits(tickets, {.size = 22, .color = {191, 239, 115}});
    const float room = (width() - DescribeBox::kSize.width) / 2 - kTicketsLeft - kTicketsClearance;
    // The caption gets what the icon, the count and two gaps leave over, so the count is made
    // first to know its width. Of a room of 150, a count 20 wide leaves 150 - 42 - 20 - 12 = 76.
    const float captionRoom = room - kTicketIcon.width - count->boundingBox().width - 2 * kTicketsGap;
    m_tickets = ui::row({ui::fitted("sweep.png", kTicketIcon),
                         ui::label(tr("pve.sweepCount"), {.size = 20, .maxWidth = captionRoom}), count},
                        kTicketsGap);
    m_board->place(m_tickets, {.at = {kTicketsLeft, 120 * stretch()}, .anchor = Anchor::Left, .z = 20});
}

// The position is not compared with the player's progress here, so a gray flag leads to the box as
// well.
void GameStages::clickPVECallback(int position) {
    if (isSweepResultUp()) return;
    NewGuideTouchHandle::removeAchivementGuiderView();
    m_reopenCode = position;
    Navigator::show(DescribeBox::create(position), false);
}

void GameStages::back() {
    // Reset before the list is built, since initStageScrollview reads it to decide on the arrow to
    // the search.
    m_code = kChapterList;
    m_reopenCode = 0;
    NewGuideTouchHandle::removeAchivementGuiderView();
    initStageScrollview();
}
