/*
 * Offers stamina at two mealtimes a day. waitingMeal decides for the whole page whether a meal is
 * served now and not yet eaten: initState draws the dishes, hours and button by it, and
 * haveMealCallback asks it again before granting anything. A timer looks at the hour twice a
 * second and redraws when it changes, so an open page follows the mealtimes by itself.
 */
#include "social/activities/HaveMealLayer.h"

#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "modes/WarEntry.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "pub/ResourceCollect.h"
#include "pub/RichText.h"
#include "social/activities/ActivityWidgets.h"

using Activities::Meal;

namespace {

// The numbers are part of the picture names, so Served loads a file ending in -state-1.png;
// reordering these would swap the pictures.
enum DishState { Covered, Served, Eaten };

int staminaPerMeal() {
    return infos().vrlConst->getConstValue("physicalpower");
}

int hourNow() {
    return Activities::beijingHour(StringUtil::getSecondsServerCurrentTime());
}

// Gives the player's own flag to read or set. Anything but Lunch lands on dinner, so None must be
// ruled out first.
int& eatenFlag(Meal meal) {
    return meal == Meal::Lunch ? playerDto().m_lunchTaken : playerDto().m_dinnerTaken;
}

Node* createTimeLogo(int from, int to) {
    Node* line = ui::row({Sprite::create("com_time.png"),
                          ui::label(tr("havemeal.hours", from, to), {.size = 20, .color = {220, 245, 165}})});
    return ui::holding(ui::slice("main_bg_progress.png", {210, 42}), line);
}

}  // namespace

Meal HaveMealLayer::waitingMeal() {
    const Meal served = Activities::mealServedAt(StringUtil::getSecondsServerCurrentTime());
    return served != Meal::None && eatenFlag(served) ? Meal::None : served;
}

bool HaveMealLayer::init() {
    setContentSize(activityUi::kPageSize);
    place(RichText::htmlColorLabels(tr("info.HAVEMEAL", staminaPerMeal()), StrokeLabel::getCharacterFont(), 24, 4),
          {.at = {80, height() - 38}});
    addTable(m_tables[0], width() / 2 - 160);
    addTable(m_tables[1], width() / 2 + 160);
    m_eatButton =
        place(ui::textButton(tr("havemeal.eat"), {this, &HaveMealLayer::haveMealCallback}, {.size = {160, 60}}),
              {.at = {width() / 2, 54}});
    initState();
    schedule(&HaveMealLayer::scheduleCallback, 0.5f);
    return true;
}

void HaveMealLayer::addTable(Table& table, float x) {
    const int opens = Activities::openingHour(table.meal);
    table.hours = place(createTimeLogo(opens, opens + Activities::kMealHours), {.at = {x, 346}});
    table.dish = place(Sprite::create(), {.at = {x, 224}});
    place(ui::label(tr(fmt::format("havemeal.{}", table.name)), {.size = 28}), {.at = {x, 108}});
}

void HaveMealLayer::initState() {
    m_shownHour = hourNow();
    for (const Table& table : m_tables) {
        const int opens = Activities::openingHour(table.meal);
        // A meal that was missed falls back to Covered. With an opening at 12, an hour of 15 and
        // nothing eaten, the dish is covered and its hours are hidden.
        const DishState state = table.meal == waitingMeal()                     ? Served
                                : m_shownHour >= opens && eatenFlag(table.meal) ? Eaten
                                                                                : Covered;
        table.dish->setPicture(fmt::format("{}-state-{}.png", table.name, static_cast<int>(state)));
        table.hours->setVisible(m_shownHour < opens || state == Served);
    }
    activityUi::setUsable(m_eatButton, waitingMeal() != Meal::None);
}

void HaveMealLayer::scheduleCallback() {
    const int hour = hourNow();
    // An hour below the one shown, such as 0 after 23, means midnight has passed. The flags are
    // cleared first so that initState draws the new day.
    if (hour < m_shownHour) eatenFlag(Meal::Lunch) = eatenFlag(Meal::Dinner) = 0;
    if (hour != m_shownHour) initState();
}

void HaveMealLayer::haveMealCallback() {
    if (const Meal meal = waitingMeal(); meal != Meal::None) {
        activityUi::playCollect(this, CollectKind::Stamina, m_eatButton->getPosition() + Vec2{0, 10});
        DataInteraction::getInstance()->sendHaveMeal();
        // Set before initState below, which then turns the button off.
        eatenFlag(meal) = 1;
        WarEntry::changeStamina(staminaPerMeal());
        ui::toast(tr("physicalpower.got", staminaPerMeal()), kWhite);
    }
    // Also runs when no meal is waiting, which brings a page up to date if it was tapped before
    // the timer noticed the new hour.
    initState();
}
