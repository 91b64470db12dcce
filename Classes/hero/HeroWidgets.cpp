/*
 * Assembles hero pictures, figures and stat lines from the sprites and rows that HeroUtil
 * supplies, and builds the list cell and the scrolling strip on top of them. The free functions
 * return new nodes for the caller to place. A cell wraps a head with a highlight and a caption,
 * while the strip asks its CellMaker for cells only as scrolling brings them near.
 */
#include "hero/HeroWidgets.h"

#include <algorithm>

#include "data/rules/Const.h"
#include "data/tables/Infos.h"
#include "hero/HeroInfoWidget.h"
#include "hero/HeroUtil.h"
#include "pub/Util.h"
#include "units/AIFactory.h"
#include "units/soldiers/SoldierBase.h"

namespace heroUi {
namespace {

constexpr Color kStarOutline{62, 27, 19};
constexpr int kAttackSpeedScale = 100000;
constexpr int kSpeedScale = 10;

// The margin is the total for both sides: a frame 120 wide with margin 15 leaves 105 for the
// picture.
Sprite* fittedInto(Sprite* frame, std::string_view picture, float margin, bool grey = false) {
    return ui::holding(frame, ui::fitted(picture, {frame->width() - margin, frame->height() - margin}, grey), {0, 1});
}

}  // namespace

Sprite* portrait(int code, bool grey) {
    const heroModelData row = HeroUtil::baseRow(code);
    return fittedInto(HeroUtil::getHeroBack(row.quality, grey), fmt::format("logo-normal-{}.png", row.imageCode), 15,
                      grey);
}

Sprite* head(const _HeroDtoData& hero, bool grey) {
    Sprite* frame = portrait(hero.code, grey);
    // Stars and career lie at z 2 so that the highlight a HeroCell adds to the head at z 1 stays
    // beneath them.
    frame->place(stars(hero.star, true, grey), {.at = {14, frame->height() - 14}, .z = 2});
    frame->place(HeroUtil::getHeroCareer(HeroUtil::baseRow(hero.code).career, grey),
                 {.at = {frame->width() - 14, 17}, .z = 2, .scale = 0.9f});
    return frame;
}

Sprite* soulHead(int code) {
    const heroModelData row = HeroUtil::baseRow(code);
    return fittedInto(HeroUtil::getFragHeadBg(row.quality), fmt::format("frag_{}.png", row.imageCode), 15);
}

Sprite* painting(int code) {
    return ui::fitted(fmt::format("recreuti_{}.png", HeroUtil::baseRow(code).imageCode), {176, 236});
}

Sprite* stars(int count, bool small, bool grey) {
    auto* figure = ui::digits(count, {.size = small ? 17.f : 20.f, .outline = kStarOutline});
    return ui::holding(HeroUtil::getHeroStar(small, grey), figure, {0, -1});
}

Node* nameAndLevel(const _HeroDtoData& hero, float size, Color color) {
    return ui::row({ui::plain(HeroUtil::baseRow(hero.code).name, size, color),
                    ui::digits(fmt::format("Lv{}", hero.level), {.size = size, .color = color, .stroke = 0})},
                   size / 3);
}

Node* figure(int code, float scale) {
    auto* stand = Node::create();
    stand->place(Sprite::create("heroManager-display-shadow.png"), {.scale = 0.6f * scale});
    // When the factory makes no unit for the code, the stand shows just the shadow.
    if (SoldierBase* unit = AIFactory::getInstance()->createSoldier(code, 1, Side::Defender)) {
        unit->showUpdate();
        // A flying hero comes down to the ground.
        stand->place(unit, {.at = {0, -unit->getBodyHeight() * scale}, .scale = scale});
    }
    return stand;
}

void showHeroDetail(int code) {
    // Going by code shows the player's own hero if there is one; detailButton shows exactly the
    // record it was given.
    Navigator::show(HeroInfoWidget::create(code), false);
}

Node* detailButton(const _HeroDtoData& hero, Size size, SimpleTouchMutex* mutex) {
    // The callback holds its own copy of the hero, so the button still works after the caller's
    // record has changed or gone.
    return ui::button(Node::create(size),
                      Callback::unbound([hero] { Navigator::show(HeroInfoWidget::create(hero), false); }),
                      {.mutex = mutex, .once = true});
}

std::string namesOf(const std::vector<int>& codes) {
    std::string names;
    for (const int code : codes) {
        // The list can mix heroes and other units, and their names come from different places.
        const std::string name = Const::isHero(code) ? HeroUtil::baseRow(code).name : Util::aiCode2Name(code);
        // Names are joined from the left: for three codes, the first two make one phrase, which is
        // then joined with the third.
        names = names.empty() ? name : tr("hero.list.and", names, name);
    }
    return names;
}

std::array<Stat, 4> statsOf(const heroModelData& row) {
    // Only these two values have a "hero.damage.type" note; for others the note stays empty.
    const bool splashes = row.batchHurt == 1 || row.batchHurt == 2;
    // attackSpeed is divided into the scale, so a smaller table value shows as a higher figure:
    // 800 gives 125 and 1000 gives 100. Zero or less shows 0 and avoids dividing by zero. Speed is
    // scaled down by ten, so 120 shows as 12.
    return {{
        {"Interface_window_Health Point.png", "hero.manager.display.life", row.hitpoints, ""},
        {"Interface_window_Damage value.png", "hero.manager.display.damage", row.damage,
         splashes ? fmt::format("({})", tr(fmt::format("hero.damage.type{}", row.batchHurt))) : ""},
        {"att_speed.png", "hero.manager.display.gongsu", row.attackSpeed > 0 ? kAttackSpeedScale / row.attackSpeed : 0,
         ""},
        {"logo_velocity.png", "hero.manager.display.speed", row.speed / kSpeedScale,
         row.jumpWall == 1 ? tr("hero.jumpWall.text") : ""},
    }};
}

Node* statLine(const Stat& stat, float size) {
    // A healer's damage is negative.
    const char* titleKey = stat.value < 0 ? "hero.manager.display.heal" : stat.titleKey;
    auto* line = Node::create();
    line->place(ui::fitted(stat.icon, {size * 1.75f, size * 1.75f}), {.at = {size * 0.9f, 0}});
    // At size 20 the title starts at 40 and may be 84 wide, ending at 124. The value stands at 114
    // unless the title ends beyond 106; then it starts 8 after the title.
    auto* title =
        line->place(ui::label(tr(titleKey), {.size = size, .color = kInk, .stroke = 0, .maxWidth = size * 4.2f}),
                    {.at = {size * 2, 0}, .anchor = Anchor::Left});
    // Values stand in a column, unless a long title pushes its own aside.
    const float valueX = std::max(size * 5.7f, title->boundingBox().right() + size * 0.4f);
    // The sign is dropped because a negative value already has the healing title.
    auto* value = line->place(ui::digits(std::abs(stat.value), {.size = size * 1.1f, .color = kValue, .stroke = 0}),
                              {.at = {valueX, 0}, .anchor = Anchor::Left});
    line->place(ui::plain(stat.note, 15, kInk), {.at = {value->boundingBox().right() + 4, 0}, .anchor = Anchor::Left});
    return line;
}

}  // namespace heroUi

bool HeroCell::init(const _HeroDtoData& hero, bool grey) {
    setLook(Node::create(kSize));
    // A grey cell cannot be tapped.
    setEnabled(!grey);
    m_head = place(heroUi::head(hero, grey), {.at = {kSize.width / 2, 104}});
    m_highlight = m_head->place(HeroUtil::getItemSelectedSprite(), {.at = m_head->centre(), .z = 1});
    m_highlight->setVisible(false);
    updateItem(hero);
    return true;
}

void HeroCell::updateItem(const _HeroDtoData& hero) {
    m_hero = hero;
    // The caption is rebuilt on each update; on the first call, from init, there is none to
    // remove.
    if (m_caption) m_caption->removeFromParent();
    m_caption = place(heroUi::nameAndLevel(hero, 22, kWhite), {.at = {kSize.width / 2, 20}});
    // A long name is shrunk to fit the cell, but a short one is never enlarged.
    m_caption->setScale(std::min(1.f, (kSize.width - kCaptionGap) / m_caption->width()));
}

bool HeroStrip::init(int count, CellMaker makeCell) {
    // The count and the maker must be set before updateCreateItem runs, which uses both.
    m_count = count;
    m_makeCell = std::move(makeCell);
    setContentSize(kSize);
    place(ui::slice("soldierInfoBg1.png", kSize), {.at = centre()});
    m_view =
        place(ScrollView::create({kSize.width - 8, kSize.height}, ScrollView::Direction::Horizontal), {.at = {4, 0}});
    // The extra 10 leaves a margin of 5 at each end, matching the offset of 5 given to each cell.
    m_view->setContainerSize({count * HeroCell::kSize.width + 10, kSize.height});
    m_view->onScroll({this, &HeroStrip::updateCreateItem});
    // The first cells are made here, without waiting for a scroll.
    updateCreateItem();
    return true;
}

void HeroStrip::reveal(int index) {
    const float right = (index + 1) * HeroCell::kSize.width;
    if (right <= kSize.width) return;
    // Brings the cell's right edge to about the middle of the strip, but not past the end of the
    // content. If the strip were 700 wide and cells 140, index 6 would end at 980 and the offset
    // would be 350 - 980 = -630, while index 2 would end at 420 and need no scrolling.
    m_view->setContentOffsetInDuration({std::max(kSize.width / 2 - right, m_view->minContainerOffset().x), 0}, 0.5f);
}

void HeroStrip::updateCreateItem() {
    constexpr int kCellsAhead = 3;
    const float pitch = HeroCell::kSize.width;
    const float offset = m_view->getContentOffset().x;
    // The offset goes negative as the content moves left. With the same widths, offset -300 gives
    // a start of 2 and an end of 7 + 3 = 10, so cells 2 to 9 are wanted. The limits at 0 and
    // m_count keep an overscroll from asking for cells that do not exist.
    const int end = std::min(static_cast<int>((kSize.width - offset) / pitch) + kCellsAhead, m_count);
    for (int index = std::max(0, static_cast<int>(-offset / pitch)); index < end; ++index) {
        // Cells already made are kept and skipped, so scrolling back and forth does not make them
        // twice.
        if (getItem(index)) continue;
        m_view->getContainer()->place(m_makeCell(index),
                                      {.at = {(index + 0.5f) * pitch + 5, kSize.height / 2}, .tag = index});
    }
}
