/*
 * Shows where a hero's souls can be won and how many the player has towards the cost.
 * HeroFragInfoBox looks up the stages by the hero's code and makes one FragInfoItem for each, or
 * shows a hint if there are none. Each row works out when it is built whether its stage can be
 * played, and a later tap relies on that answer. The attempts are read then too, so an open box
 * does not follow later changes.
 */
#include "hero/souls/HeroFragInfoBox.h"

#include "data/rules/Const.h"
#include "data/tables/Infos.h"
#include "hero/HeroUtil.h"
#include "hero/HeroWidgets.h"
#include "net/Database.h"
#include "ui/ShowUtil.h"

namespace {

constexpr int kChapters = 6;
constexpr int kStagesPerChapterId = 1000;
constexpr int kAttemptsPerDay = 5;

std::string getChaptText(int chapterId) {
    // Whole division gives the chapter: 3000 becomes 3 and uses "herofraginfo.chapter.3". Anything
    // outside 1 to 6, such as 7000, uses the "other" text.
    const int chapter = chapterId / kStagesPerChapterId;
    return tr("herofraginfo.chapter." + (Const::inRange(chapter, 1, kChapters) ? std::to_string(chapter) : "other"));
}

int attemptsLeft(int stageId) {
    const auto& progress = Database::getInstance()->pveServerDatas;
    const auto found = progress.find(stageId);
    // A stage with no progress entry has not been tried, so all 5 attempts are left; a
    // challengeCount of 2 leaves 3.
    return kAttemptsPerDay - (found == progress.end() ? 0 : found->second.challengeCount);
}

}  // namespace

bool FragInfoItem::init(const _PveCheckpointsData& stage) {
    const int passed = playerDto().m_passingCheckpoint;
    Log::write("Database::getInstance()->m_dto.m_passingCheckpoint = {}", passed);
    m_stageId = stage.ID;
    // Compares chapters, not stages: once the player's m_passingCheckpoint lies in the stage's
    // chapter or a later one, the row is playable, even if the stage itself comes after that
    // checkpoint.
    m_playable = infos().pveCheckpointsInfo->getPveCheckpointsData(passed).chapterID >= stage.chapterID;
    auto* look = Sprite::create("frag_drop_bg.png");
    look->place(Sprite::create("frag_drop_flag.png"), {.at = {42, 48}});
    look->place(ui::plain(getChaptText(stage.chapterID), 18), {.at = {80, 64}, .anchor = Anchor::Left});
    look->place(ui::label(stageName(stage), {.size = 21, .color = heroUi::kInk, .stroke = 0, .maxWidth = 170}),
                {.at = {80, 34}, .anchor = Anchor::Left});
    // The attempts are for display. A row with 0 left still opens its stage on a tap; only the
    // chapter locks it.
    look->place(m_playable
                    ? ui::plain(fmt::format("({}/{})", attemptsLeft(stage.ID), kAttemptsPerDay), 20, heroUi::kValue)
                    : ui::plain(tr("herofraginfo.islock"), 20, {180, 50, 40}),
                {.at = {288, 48}});
    setLook(look);
    setTouchPriority(TouchPriority::kPopup);
    onClick({this, &FragInfoItem::itemTouchCallBack});
    return true;
}

void FragInfoItem::itemTouchCallBack() {
    m_playable ? ShowUtil::showCheckpointMaps(m_stageId) : ui::toast(tr("herofraginfo.warm"));
}

bool HeroFragInfoBox::init(const FragItemData& data) {
    setCustomerDefinePriority(TouchPriority::kPopup);
    addWindow({400, 565}, HeroUtil::baseRow(data.code).name, TouchPriority::kPopup);
    // Captures the code by value and nothing of the box, so the callback does not depend on the
    // box or on data.
    const auto showHeroDetail = [code = data.code] { heroUi::showHeroDetail(code); };
    place(
        ui::button(heroUi::soulHead(data.code), Callback::unbound(showHeroDetail), {.priority = TouchPriority::kPopup}),
        {.at = {94, 406}});
    place(ui::plain(tr("herofraginfo.getapproach"), 25, heroUi::kInk), {.at = {268, 428}});
    place(ui::plain(tr("herofraginfo.count", data.soulsHeld, data.cost.soulnumber), 28, heroUi::kValue),
          {.at = {268, 384}});
    addStages(data.code);
    return true;
}

void HeroFragInfoBox::addStages(int heroCode) {
    place(ui::slice("soldierInfoBg.png", {356, 312}), {.at = {200, 182}});
    // The rows are gathered before the list is made, so that an empty result can show the hint in
    // its place.
    std::vector<Node*> rows;
    for (const auto& stage : infos().pveCheckpointsInfo->getPveCheckpointsDataByHeroCode(heroCode)) {
        rows.push_back(make<FragInfoItem>(stage));
    }
    if (rows.empty()) {
        place(ui::label(tr("herofraginfo.droptips"), {.color = heroUi::kInk, .stroke = 0, .box = {320, 0}}),
              {.at = {200, 182}});
        return;
    }
    auto* list = place(ScrollView::create({356, 302}, ScrollView::Direction::Vertical), {.at = {22, 31}});
    list->setTouchPriority(TouchPriority::kPopup - 1);
    ui::fillList(list, rows);
}
