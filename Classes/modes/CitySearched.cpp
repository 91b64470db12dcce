/*
 * Shows a found town, with what it yields and buttons to view and attack it, while its ready
 * deadline lies ahead. init lays out the figures, the name scroll and the buttons, then starts
 * refreshCountdown, which runs each second and disables both buttons at the deadline. An attack
 * passes the checks of stamina and heroes in fightCallback before the panel takes it on.
 */
#include "modes/CitySearched.h"

#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "modes/PenetratePanel.h"
#include "modes/PenetrateUtil.h"
#include "pub/Util.h"

bool CitySearched::init(const _PenetrateData& town, PenetratePanel* panel, bool justSearched) {
    if (!CityPage::init(panel)) return false;
    m_readyDeadline = town.readyDeadline;
    addFigures(town);
    if (justSearched) addScoutsReport(town.held);

    const std::string name = townName(town.cityCode);
    Sprite* scroll = addTown(town.cityCode, town.held ? tr("city.search.name", town.ownerName, name) : name);
    // The name leaves the middle of the scroll, going 13 up, to make room for the countdown 14
    // below the centre.
    scroll->getChildByTag(ButtonTag::kLabel)->setPositionY(scroll->height() / 2 + 13);
    m_countdown = scroll->place(ui::plain("", 20, {160, 29, 29}), {.at = scroll->centre() - Vec2(0, 14)});
    addActions();
    addSearchOrFullNote();
    schedule(&CitySearched::refreshCountdown, 1.f);
    // Writes to m_countdown, m_view and m_attack, so it must follow addActions. Coming after
    // schedule, it lets a town already expired stop its timer in this same call.
    refreshCountdown();
    return true;
}

void CitySearched::addFigures(const _PenetrateData& town) {
    const _Territory* row = infos().vrlRobcity->getTerritory(town.cityCode);
    if (!row) return;
    addFigure(town.held ? 1 : 0, tr("city.product.speed"),
              PenetrateUtil::createResBoard(&town, row->resourcePerHour, true));
    if (town.held) {
        addFigure(0, tr("city.can.rob"),
                  PenetrateUtil::createResBoard(&town, PenetrateUtil::cityCanRobNum(&town), false));
    } else {
        place(ui::label(tr("city.occpuated.time", row->resourceTotalTime / 3600), {.size = 20}),
              {.at = {kFiguresX, height() - 104}});
    }
}

void CitySearched::addScoutsReport(bool held) {
    constexpr float kShownSeconds = 8;
    const ui::TextStyle style{.color = {245, 250, 121}, .maxWidth = width() - 460};
    place(ui::label(tr(held ? "city.search.have.person" : "city.search.no.person"), style),
          {.at = {width() / 2, height() - 32}})
        ->runAction(act::sequence(act::delay(kShownSeconds), act::hide()));
}

void CitySearched::addActions() {
    m_view = place(ui::textButton(tr("city.chakan"), {m_panel, &PenetratePanel::visitCity},
                                  buttonStyle({130, 55}, ButtonColor::Blue)),
                   {.at = {width() / 2, 156}});
    auto* attack = PenetrateUtil::createFightButton(tr("city.gongda"),
                                                    infos().vrlConst->getConstValue("powerCostPerFight"), 130, 76);
    attack->setTouchMutex(m_panel);
    attack->onClick({this, &CitySearched::fightCallback});
    m_attack = place(attack, {.at = {width() / 2, 84}});
}

void CitySearched::refreshCountdown() {
    // With a deadline of 5000, server time 4990 leaves 10 seconds to show; from 5000 on the result
    // is 0 or less and the buttons go grey.
    const int left = m_readyDeadline - StringUtil::getSecondsServerCurrentTime();
    if (left > 0) return m_countdown->setText(tr("city.search.daojishi", StringUtil::second2DetailClock(left)));
    m_countdown->setText(tr("city.ready.time.over"));
    for (Button* button : {m_view, m_attack}) {
        CommponentGen::changeGray(button);
        button->setEnabled(false);
    }
    unschedule(&CitySearched::refreshCountdown);
}

void CitySearched::fightCallback() {
    // Each failed check ends the tap with its own toast, and too little stamina also leads on to
    // buying more.
    if (!PenetrateUtil::isPowerEnough()) {
        ui::toast(tr("describeBox.notEnoughStrength"));
        return Util::buyPlayerSPP();
    }
    if (!PenetrateUtil::isAvailableHero()) return ui::toast(tr("fht.tishi.hero.no.enough"));
    ui::playClick();
    m_panel->fightCity();
    // For its side effect: it rebuilds the set of heroes who are ready for battle.
    Util::isNoSolider();
}
