/*
 * Lets the player pick pills for one hero and previews the growth before anything is spent. Each
 * pick goes through changePick, which moves the bar and refreshes the texts, while preview works
 * out level and experience from the slots' picks. useCallBack then writes the growth into the
 * database record, tells the server, empties the picks and updates the manager page behind the
 * popup. A gained level starts an animation, during which no further use is accepted.
 */
#include "hero/manager/HeroExpAdd.h"

#include "data/Vars.h"
#include "data/rules/Const.h"
#include "data/tables/Infos.h"
#include "hero/HeroPanel.h"
#include "hero/HeroUtil.h"
#include "hero/HeroWidgets.h"
#include "hero/ItemSlot.h"
#include "hero/manager/HeroManager.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "pub/AudioUtils.h"
#include "pub/ScrollProcessBar.h"
#include "units/AIUtil.h"

namespace {

// The order must match that of heroUi::statsOf, since animationOfLvUp uses one index for both.
constexpr const char* kGainKeys[] = {"barrack.addhp", "barrack.addhurt", "barrack.addatkspd", "barrack.addspeed"};
constexpr float kGainSeconds = 0.8f;

int townHallLevel() {
    return Vars::getInstance()->m_townHallLevel;
}

}  // namespace

// A hero below the cap set by the town hall may grow: with a cap of 30, level 29 passes and 30
// does not. The toast tells a cap that a higher town hall can lift from the final maximum level.
bool HeroExpAdd::mayGrowFrom(int level) {
    if (level < HeroGrowth::levelCap(townHallLevel())) return true;
    ui::toast(tr(level < infos().heroLvInfo->getMaxLevel() ? "heroExp.current.max" : "heroExp.max"));
    return false;
}

bool HeroExpAdd::init(const _HeroDtoData& hero) {
    // A copy, on which the preview is based; the database record changes only in useCallBack.
    m_hero = hero;
    Log::write("m_juniorExpPill ===  {}", HeroGrowth::expOfItem(Code::SmallExpPill));
    setCustomerDefinePriority(TouchPriority::kPopup);
    addWindow({740, 560}, tr("heroExpAdd.title"), TouchPriority::kPopup);
    addHero();
    addBar();
    place(ui::plain(tr("dan.eat.tip"), 20), {.at = {370, 280}});
    initExpButton();
    place(ui::textButton(tr("heroExpAdd.use"), {this, &HeroExpAdd::useCallBack},
                         {.size = {180, 70}, .priority = TouchPriority::kPopup, .mutex = this}),
          {.at = {370, 66}});
    // Comes last because it writes to the labels of addHero and reads the slots of initExpButton.
    refreshUI();
    return true;
}

void HeroExpAdd::addHero() {
    m_head = place(heroUi::head(m_hero), {.at = {170, 380}, .z = 1});
    auto* name = place(ui::plain(HeroUtil::baseRow(m_hero.code).name, 30, heroUi::kInk),
                       {.at = {272, 408}, .anchor = Anchor::Left});
    m_level = place(ui::digits("", {.size = 30, .color = heroUi::kInk, .stroke = 0}),
                    {.at = {name->boundingBox().right() + 16, 408}, .anchor = Anchor::Left});
    const ui::TextStyle gain{.size = 24, .color = {200, 255, 152}};
    // The x of 0 is provisional: refreshUI sets it behind the level text, whose width changes with
    // the number.
    m_levelGain = place(ui::digits("", gain), {.at = {0, 408}, .anchor = Anchor::Left});
    m_expGain = place(ui::digits("", gain), {.at = {520, 350}, .anchor = Anchor::Left});
}

// The bar counts experience from level 1 on, while a hero's exp covers just its current level, so
// the steps of the levels already passed are added. At level 3 with 40 exp and steps of 100 and
// 150 below it, the total is 290. The ladder ends with the step that leads to the level cap.
void HeroExpAdd::addBar() {
    std::vector<int> ladder;
    int total = m_hero.exp;
    for (int level = 1; level < HeroGrowth::levelCap(townHallLevel()); ++level) {
        ladder.push_back(HeroGrowth::expToNextLevel(level));
        if (level < m_hero.level) total += ladder.back();
    }
    m_bar = place(ScrollProcessBar::create(total, std::move(ladder)), {.at = {390, 350}});
    m_bar->setRolling(0.15f);
    m_bar->setForeAndBack("progress-bar-fore1.png", "progress-bar-bg1.png");
}

void HeroExpAdd::initExpButton() {
    // The pills' codes follow one another, so the distance from the first one gives the slot's
    // place (170, then 370) and, in addExpCallBack, the toast's key.
    for (int code = Code::SmallExpPill; code <= Code::LargeExpPill; ++code) {
        auto* slot = ItemSlot::create({.code = code,
                                       .icon = fmt::format("exp_{}.png", code),
                                       .repeatSeconds = 0.2f,
                                       .priority = TouchPriority::kPopup,
                                       .mutex = this,
                                       .onAdd = [this](ItemSlot& pills) { addExpCallBack(pills); },
                                       .onTakeBack = [this](ItemSlot& pills) { reduceExpCallBack(pills); }});
        m_slots.push_back(place(slot, {.at = {170 + 200 * (code - Code::SmallExpPill), 180}, .z = 2}));
    }
}

void HeroExpAdd::addExpCallBack(ItemSlot& slot) {
    // The level tested is the previewed one, so picking stops as soon as the chosen pills reach
    // the cap. mayGrowFrom shows its own toast, and a slot with no stock stays silent. The toast
    // below is left for a stock that has been picked to the last pill.
    if (!mayGrowFrom(preview().level) || slot.held() == 0 || changePick(slot, 1)) return;
    ui::toast(tr(fmt::format("heroExpAdd.usedUp.{}", slot.code() - Code::SmallExpPill)));
}

// The slot decides first; if it refuses, bar and texts stay as they are. The signed change lets
// taking back use the same path, with the bar running backwards.
bool HeroExpAdd::changePick(ItemSlot& slot, int change) {
    if (!slot.pick(change, m_bar)) return false;
    m_bar->addProcess(change * HeroGrowth::expOfItem(slot.code()));
    refreshUI();
    return true;
}

HeroGrowth::Progress HeroExpAdd::preview() const {
    const int gain = ItemSlot::expOf(m_slots);
    const HeroGrowth::Progress present{m_hero.level, m_hero.exp};
    // Without picks the hero's present values are returned untouched.
    return gain > 0 ? HeroGrowth::afterPills(present, gain, townHallLevel()) : present;
}

void HeroExpAdd::refreshUI() {
    const int exp = ItemSlot::expOf(m_slots);
    const int levels = preview().level - m_hero.level;
    m_level->setText(fmt::format("Lv{}", m_hero.level));
    m_levelGain->setText(fmt::format("+{}", levels));
    m_levelGain->setPositionX(m_level->boundingBox().right() + 4);
    m_levelGain->setVisible(levels > 0);
    m_expGain->setText(tr("heroExpAdd.chosen", exp));
    m_expGain->setVisible(exp > 0);
}

void HeroExpAdd::useCallBack() {
    _HeroDtoData* hero = Database::getInstance()->findHero(m_hero.uid);
    if (m_animating || !hero) return;
    const std::vector<CodeCount> pills = ItemSlot::picksOf(m_slots);
    if (pills.empty()) return ui::toast(tr("heroExpAdd.expPills.nothing"));

    // The hero is read afresh, as it may have changed since the popup opened, and preview starts
    // from m_hero. The old state is kept for the power change and the animation.
    const _HeroDtoData before = m_hero = *hero;
    const HeroGrowth::Progress grown = preview();
    hero->level = grown.level;
    hero->exp = grown.exp;
    m_hero = *hero;
    DataInteraction::getInstance()->sendHeroAddExp(m_hero.uid, pills);
    // Consuming zeroes the picks, so it has to follow both preview and the sending of the list.
    // The bar is left alone, having already moved with each pick.
    for (ItemSlot* slot : m_slots) slot->consume();
    HeroUtil::notePowerChange(before, m_hero);

    // The popup can outlive the hero panel or be open over another page; then there is nothing to
    // update.
    if (auto* manager = HeroPanel::isGone() ? nullptr : HeroPanel::existing()->page<HeroManager>()) {
        manager->updateSelectedItem(m_hero);
    }
    refreshUI();
    m_hero.level > before.level ? animationOfLvUp(before) : ui::toast(tr("heroExpAdd.used"), kWhite);
}

// Compares the four values at the old and new level, with code and star unchanged, and shows the
// gains one after another at 0.8, 1.6, 2.4 and 3.2 seconds. A value that did not grow is skipped
// but keeps its pause. At 4 seconds the popup accepts pills again.
void HeroExpAdd::animationOfLvUp(const _HeroDtoData& before) {
    AudioUtils::playSound(Sound::kReward);
    m_animating = true;
    const Vec2 top(m_head->width() / 2, m_head->height());
    m_head->place(Sprite::create("fight_hero_lv_up_text.png"), {.at = top, .z = 10, .scale = 1.5f})
        ->runAction(
            act::sequence(act::delay(0.3f), act::scaleTo(0.4f, 2.5f), act::scaleTo(0.4f, 1.5f), act::removeSelf()));

    const auto statsAt = [this](int level) {
        return heroUi::statsOf(infos().heroInfo->getHeroModelData(m_hero.code, level, m_hero.star));
    };
    const auto earlier = statsAt(before.level);
    const auto later = statsAt(m_hero.level);
    for (size_t index = 0; index < later.size(); ++index) {
        const int gain = later[index].value - earlier[index].value;
        if (gain < 1) continue;
        runAction(act::sequence(act::delay(kGainSeconds * (index + 1)),
                                act::call([this, words = tr(kGainKeys[index], gain)] { showFlyAttrNum(words); })));
    }
    runAction(act::sequence(act::delay(kGainSeconds * (later.size() + 1)), act::call([this] { m_animating = false; })));
}

void HeroExpAdd::showFlyAttrNum(const std::string& gain) {
    m_head->place(AIUtil::flyNum(gain, 60, kGainSeconds),
                  {.at = {m_head->width() / 2, m_head->height() - 40}, .z = 10});
}
