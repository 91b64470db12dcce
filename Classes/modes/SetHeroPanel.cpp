/*
 * Lets the player put heroes into the arena team and take them out again, working on a list of ids
 * apart from the saved one. A tap on a card or a slot changes that list, after which the slots and
 * the one card concerned are built anew. Saving writes the positions into the heroes' records,
 * sends them to the server and returns to the arena. Leaving with the change flag set asks for
 * confirmation first.
 */
#include "modes/SetHeroPanel.h"

#include <algorithm>

#include "data/rules/Arena.h"
#include "data/tables/HeroInfo.h"
#include "hero/HeroUtil.h"
#include "modes/ArenaWidgets.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "ui/ShowUtil.h"

namespace {

constexpr float kSlotsY = 460;
constexpr Size kCardSize{150, 190};

}  // namespace

bool SetHeroPanel::init() {
    if (!MenuBase::init()) return false;
    // Comes before competitionHeros is read for the saved line-up.
    HeroUtil::setCompetitionHeroData();
    for (const _HeroDtoData& hero : Database::getInstance()->competitionHeros) m_savedLineUp.push_back(hero.uid);
    m_lineUp = m_savedLineUp;

    addWindow(ui::kFullWindow, tr("setHero.title"));
    place(ui::button("com_back.png", {this, &SetHeroPanel::back}, {.mutex = this}), {.at = {65, 597}});
    place(ui::slice("soldierInfoBg1.png", {850, 160}), {.at = {480, kSlotsY}});
    place(ui::picture("competition_arrow.png"), {.at = {520, kSlotsY}});
    initOnCampHero();
    place(ui::textButton(tr("setHero.save"), {this, &SetHeroPanel::sumitCallBack}, {.size = {160, 70}, .mutex = this}),
          {.at = {824, 318}});
    place(ui::label(tr("setHero.describe"), {.size = 22, .color = {254, 251, 163}, .maxWidth = 640}),
          {.at = {400, 318}});
    initHeroScroll();
    return true;
}

// Rebuilds every slot from m_lineUp, removing the old one by its tag. The front hero stands at the
// right: slot 0 is at x 740 and slot 1 at 595.
void SetHeroPanel::initOnCampHero() {
    for (int i = 0; i < Arena::kTeamSize; ++i) {
        removeChildByTag(kFirstSlotTag + i);
        Sprite* slot = place(arenaUi::slot("competition_hero_bg.png", i, 22, {125, 121, 115}),
                             {.at = {740 - 145 * i, kSlotsY}, .tag = kFirstSlotTag + i});
        // A slot past the end of the line-up stays empty, and so does one whose hero is no longer
        // found.
        const _HeroDtoData* hero = i < std::ssize(m_lineUp) ? Database::getInstance()->findHero(m_lineUp[i]) : nullptr;
        if (!hero) continue;
        const Callback takeOut(this, [this, id = hero->uid] { clickOnCampHeroCallBack(id); });
        ui::holding(slot, ui::button(arenaUi::heroHead(*hero), takeOut, {.mutex = this}));
    }
}

void SetHeroPanel::initHeroScroll() {
    auto* frame = place(ui::slice("soldierInfoBg.png", {850, 210}), {.at = {480, 150}});
    auto* view = frame->place(ScrollView::create({838, 200}, ScrollView::Direction::Horizontal), {.at = {6, 4}});
    std::vector<Node*> cards;
    for (const _HeroDtoData& hero : Database::getInstance()->heroDtoDatas) cards.push_back(getHero(hero));
    ui::fillList(view, cards, 0);
    m_cards = view->getContainer();
}

Node* SetHeroPanel::getHero(const _HeroDtoData& hero) {
    constexpr Color kCaption{96, 48, 21};
    Node* card = Node::create(kCardSize);
    // refreshHero finds the card again by this tag.
    card->setTag(hero.code);
    Node* head = arenaUi::heroHead(hero, false, isPlaced(hero.uid));
    // The head of a placed hero is no button, which keeps an id from entering the line-up twice.
    if (!isPlaced(hero.uid)) {
        head = ui::button(head, {this, [this, id = hero.uid] { clickScrollHeroCallBack(id); }},
                          {.mutex = this, .inList = true});
    }
    ui::holding(card, head, {0, 20});
    auto* caption = ui::plain(fmt::format("{} Lv{}", HeroUtil::baseRow(hero.code).name, hero.level), 20, kCaption);
    caption->setMaxWidth(kCardSize.width - 10);
    return ui::holding(card, caption, {0, -62});
}

bool SetHeroPanel::isPlaced(uint64_t heroId) const {
    return std::ranges::count(m_lineUp, heroId) > 0;
}

// Call it after m_lineUp has changed, since slots and card are drawn from it. Replacing the one
// card leaves the others, and the scroll position, as they are.
void SetHeroPanel::refreshHero(uint64_t heroId) {
    initOnCampHero();
    const _HeroDtoData* hero = Database::getInstance()->findHero(heroId);
    Node* old = hero ? m_cards->getChildByTag(hero->code) : nullptr;
    if (!old) return;
    // The old card is removed last because the new one takes over its position.
    m_cards->place(getHero(*hero), {.at = old->getPosition()});
    old->removeFromParent();
}

void SetHeroPanel::clickScrollHeroCallBack(uint64_t heroId) {
    m_changed = true;
    if (std::ssize(m_lineUp) >= Arena::kTeamSize) return;
    m_lineUp.push_back(heroId);
    refreshHero(heroId);
}

void SetHeroPanel::clickOnCampHeroCallBack(uint64_t heroId) {
    m_changed = true;
    std::erase(m_lineUp, heroId);
    refreshHero(heroId);
}

void SetHeroPanel::sumitCallBack() {
    if (m_lineUp.empty()) return ui::toast(tr("setHero.heroNull"));
    // A full team is saved at once, a smaller one only after the player agrees.
    if (arenaUi::isFullTeam(m_lineUp.size())) return doSumit();
    ui::confirm(tr("setHero.lessHeroTitle"), tr("setHero.lessHeroContent"), {this, &SetHeroPanel::doSumit});
}

// Positions count from 1, and 0 takes a hero out. With 7, 8 and 9 saved and 8 and 5 now chosen,
// the text is "8,1;5,2;7,0;9,0;".
void SetHeroPanel::doSumit() {
    std::string text;
    const auto assign = [&text](uint64_t heroId, int position) {
        text += fmt::format("{},{};", heroId, position);
        if (_HeroDtoData* hero = Database::getInstance()->findHero(heroId)) hero->linePosition = position;
    };
    for (int position = 0; const uint64_t heroId : m_lineUp) assign(heroId, ++position);
    for (const uint64_t heroId : m_savedLineUp) {
        // Heroes that were saved and are still placed already got their new position above.
        if (!isPlaced(heroId)) assign(heroId, 0);
    }
    DataInteraction::getInstance()->changeCompetitionHeros(text);
    doBack();
}

// Closing with changes takes the same way as the back button, so it leads to the arena once
// confirmed.
void SetHeroPanel::close() {
    m_changed ? back() : MenuBase::close();
}

void SetHeroPanel::back() {
    if (!m_changed) return doBack();
    ui::confirm(tr("network.prompt"), tr("setHero.noSaveContent"), {this, &SetHeroPanel::doBack});
}

void SetHeroPanel::doBack() {
    ShowUtil::showCompetition();
}
