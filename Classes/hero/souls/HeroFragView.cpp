/*
 * Lists the recruitable heroes as cards, with those that can be acted on first. setData works the
 * entries out afresh from the hero table and the player's database, sets the hall's tip from them,
 * sorts them and makes the first eight cards. Scrolling to the foot then adds a row at a time.
 * Cards are made from the front of the sorted entries, so m_cards matches the start of m_entries
 * index for index, and the entries must not be reordered without clearing the cards.
 */
#include "hero/souls/HeroFragView.h"

#include <algorithm>

#include "data/rules/HeroGrowth.h"
#include "data/tables/Infos.h"
#include "hero/HeroUtil.h"
#include "hero/souls/HeroFragItem.h"
#include "net/Database.h"
#include "ui/TabBar.h"
#include "ui/Ui.h"
#include "units/AIFactory.h"
#include "units/buildings/Juyitang.h"

namespace {

constexpr size_t kCardsPerRow = 2;
constexpr float kRowHeight = 165;
constexpr Size kViewSize{880, 472};

// In the order of their codes.
std::vector<FragItemData> soulEntries() {
    std::vector<FragItemData> entries;
    for (const auto& [code, row] : infos().heroInfo->getAllBaseHeroModelData()) {
        if (!HeroGrowth::isRecruitable(row)) continue;
        const _HeroDtoData* owned = HeroUtil::getHeroDto(code);
        // An unowned hero counts as star 0, so one cost lookup serves both composing and starring
        // up.
        FragItemData entry{.heroId = owned ? owned->uid : 0,
                           .code = code,
                           .quality = row.quality,
                           .star = owned ? owned->star : 0,
                           .baseStar = row.star,
                           .soulsHeld = Database::getInstance()->itemCount(code)};
        entry.cost = HeroGrowth::nextStarCost(row, entry.star);
        // Holding exactly the needed souls is enough. A hero at the highest star gets no status,
        // however many souls are held.
        if (entry.soulsHeld >= entry.cost.soulnumber && !entry.hasAllStars()) {
            entry.status = owned ? SoulStatus::CanStarUp : SoulStatus::CanCompose;
        }
        entries.push_back(entry);
    }
    return entries;
}

}  // namespace

bool FragItemData::hasAllStars() const {
    return star >= infos().heroSoul->getMaxStarLv();
}

bool FragItemData::operator<(const FragItemData& other) const {
    // Tuples compare field by field and the greater one is listed first: star-ups (2), then
    // compositions (1), then the rest (0). Cost and code are negated so that the cheaper step and
    // the lower code lead, and the code settles the remaining ties.
    const auto rank = [](const FragItemData& entry) {
        return std::tuple(entry.status, entry.heroId != 0, entry.soulsHeld, entry.star, -entry.cost.soulnumber,
                          entry.quality, -entry.code);
    };
    return rank(*this) > rank(other);
}

int HeroFragView::isCanStarLvUp(int code) {
    if (AIFactory::getInstance()->getWarType() != WarType::Home) return SoulStatus::Nothing;
    for (const FragItemData& entry : soulEntries()) {
        if (entry.status != SoulStatus::Nothing && (code == 0 || entry.code == code)) return entry.status;
    }
    return SoulStatus::Nothing;
}

bool HeroFragView::init() {
    setContentSize(ui::kFullWindow);
    place(ui::slice("soldierInfoBg1.png", {880, 482}), {.at = {480, 301}});
    m_view = place(ScrollView::create(kViewSize, ScrollView::Direction::Vertical), {.at = {40, 65}});
    m_view->onScroll({this, &HeroFragView::scrolled});
    place(ui::label(tr("herofrag.tip"), {.size = 18, .color = {65, 21, 3}, .stroke = 0, .maxWidth = 840}),
          {.at = {480, 40}});
    setData();
    return true;
}

void HeroFragView::setData() {
    // m_cards only points at children of the container, so both are emptied together.
    m_cards.clear();
    m_view->getContainer()->removeAllChildren();
    initFragHeroData();
    addCards(INIT_FRAG_ITEM_NUMS);
    m_view->scrollToTop();
}

void HeroFragView::initFragHeroData() {
    m_entries = soulEntries();
    int tip = SoulStatus::Nothing;
    for (const FragItemData& entry : m_entries) {
        // The last match in code order decides the tip, so this loop has to run before the sort.
        if (entry.status != SoulStatus::Nothing) tip = entry.status;
    }
    if (Juyitang* hall = HeroUtil::getJuyitang()) {
        hall->clearTips();
        hall->showTips(tip);
    }
    std::sort(m_entries.begin(), m_entries.end());
}

void HeroFragView::addCards(size_t count) {
    for (; count > 0 && m_cards.size() < m_entries.size(); --count) {
        m_cards.push_back(m_view->getContainer()->place(HeroFragItem::create(m_entries[m_cards.size()], this)));
    }
    // The integer division rounds the rows up before the float comes in: 7 cards give 8 / 2 = 4
    // rows, 660 high.
    const float height = (m_cards.size() + 1) / kCardsPerRow * kRowHeight;
    m_view->setContainerSize({kViewSize.width, height});
    for (size_t index = 0; index < m_cards.size(); ++index) {
        const size_t row = index / kCardsPerRow;
        // Heights count from the foot, so a taller container moves the old cards too. At 660 the
        // first row's centre is at 577.5.
        m_cards[index]->setPosition({index % kCardsPerRow ? 655 : 225, height - (row + 0.5f) * kRowHeight});
    }
}

void HeroFragView::scrolled() {
    const Vec2 offset = m_view->getContentOffset();
    if (offset.y <= m_view->maxContainerOffset().y - 1 || m_cards.size() == m_entries.size()) return;
    addNewRols(ROW_NUM_PER_ADD);
}

// The rows grow at the foot of the list, where its origin is, so the offset has to follow.
void HeroFragView::addNewRols(size_t rows) {
    // Read before the cards are added, since the correction below needs the old offset and height.
    // A new row takes 165 off the offset, which keeps the same cards in view.
    const Vec2 offset = m_view->getContentOffset();
    const float heightBefore = m_view->getContainerSize().height;
    addCards(rows * kCardsPerRow);
    m_view->setContentOffset(offset - Vec2(0, m_view->getContainerSize().height - heightBefore));
}

HeroFragItem* HeroFragView::getItem(int code, int status) const {
    const auto found = std::ranges::find_if(m_cards, [&](const HeroFragItem* card) {
        // A hero further down the list has no card until the scroll gets there, so null does not
        // mean that the hero is absent from the entries.
        return card->getData().code == code && (status == SoulStatus::Any || card->getData().status == status);
    });
    return found == m_cards.end() ? nullptr : *found;
}

bool HeroFragPanel::init() {
    addBackground(CommponentGen::newBgImgNoHead(ui::kFullWindow.width, ui::kFullWindow.height));
    addCloseButton();
    place(TabBar::create({tr("hero.herofrag")}, {}), {.at = {30, height() - TabBar::kBelowTop}})
        ->tab(0)
        ->setEnabled(false);
    addChild(HeroFragView::create());
    return true;
}
