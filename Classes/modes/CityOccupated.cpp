/*
 * Shows one held town in two states, producing and ready to collect, and switches between them by
 * a one-second timer. init copies the town record and builds both sets of controls;
 * refreshProduction then shows the set that fits the deadline, measured against server time.
 * Collecting runs from the button through a capacity check to recieveRes, which resets the heroes
 * tied to the town and hands its id to the panel.
 */
#include "modes/CityOccupated.h"

#include "data/rules/Const.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "modes/PenetratePanel.h"
#include "modes/PenetrateUtil.h"
#include "net/Database.h"
#include "pub/ResourceCollect.h"
#include "units/EffectUtil.h"

namespace {

constexpr Size kActionButton{160, 70};
constexpr float kActionY = 110;

}  // namespace

bool CityOccupated::init(const _CityData& town, PenetratePanel* panel) {
    if (!CityPage::init(panel)) return false;
    m_town = town;
    const bool finished = town.productionDeadline < StringUtil::getSecondsServerCurrentTime();
    m_produce = ui::digits("", {.size = 20});
    addFigure(0, tr(finished ? "city.product.finish" : "city.yicaiji"),
              PenetrateUtil::createAmountBoard(PenetrateUtil::resourceOf(town.cityCode), m_produce));
    addTown(town.cityCode, townName(town.cityCode));
    m_collect = place(ui::textButton(tr("city.lingqu"), {this, &CityOccupated::receiveResCallback},
                                     buttonStyle(kActionButton, ButtonColor::Yellow)),
                      {.at = {width() / 2, kActionY}});
    addProduction();
    addSearchOrFullNote();
    schedule(&CityOccupated::refreshProduction, 1.f);
    // Comes after schedule, so that a town already finished cancels its timer in this same call.
    // It needs m_produce, m_collect and the nodes of addProduction, all made above.
    refreshProduction();
    return true;
}

void CityOccupated::addProduction() {
    // A bare node groups what is seen only during production, so that one setVisible call hides
    // the button and both lines.
    m_whileProducing = place(Node::create());
    auto* garrison =
        m_whileProducing->place(ui::textButton(tr("city.garraison"), {this, [this] { m_panel->garrisonCity(m_town); }},
                                               buttonStyle(kActionButton)),
                                {.at = {width() / 2, kActionY}});
    if (PenetrateUtil::isRedundantHero()) {
        Sprite* glow = garrison->place(ui::picture("uijiemian-0.png"), {.at = garrison->centre(), .scale = 1.3f});
        glow->runAction(act::forever(ui::flipbook("uijiemian-{}.png", 15, 0.15f)));
    }

    // Starts the value 5 units past the end of its caption, however wide the translation is: a
    // caption 90 wide from x 35 ends at 125, and the value begins at 130.
    const auto addLine = [this](const char* key, std::string_view value, float y) {
        auto* caption =
            m_whileProducing->place(ui::label(tr(key) + ":", {.size = 20}), {.at = {35, y}, .anchor = Anchor::Left});
        return m_whileProducing->place(ui::digits(value, {.size = 20}),
                                       {.at = {40 + caption->width(), y}, .anchor = Anchor::Left});
    };
    const _Territory* row = infos().vrlRobcity->getTerritory(m_town.cityCode);
    m_timeLeft = addLine("city.left.time", "", height() - 104);
    addLine("city.product.speed", tr("fight.city.speed", row ? row->resourcePerHour : 0), height() - 134);
}

void CityOccupated::refreshProduction() {
    // A deadline of 5000 at server time 4940 leaves 60, so the garrison controls show; at 5000 it
    // is 0 and the collect button takes their place.
    const int left = m_town.productionDeadline - StringUtil::getSecondsServerCurrentTime();
    m_produce->setNumber(PenetrateUtil::resOfProduct(m_town));
    m_timeLeft->setText(StringUtil::restTime4English(Clock::seconds() + left));
    m_whileProducing->setVisible(left > 0);
    m_collect->setVisible(left <= 0);
    if (left <= 0) unschedule(&CityOccupated::refreshProduction);
}

void CityOccupated::receiveResCallback() {
    if (!PenetrateUtil::beaconTower()) return;
    const int resource = PenetrateUtil::resourceOf(m_town.cityCode);
    const Callback collect(this, &CityOccupated::recieveRes);
    // Asks first when the town has more than there is room for, such as 500 against 300. Resources
    // that isRecievedToFenghuotai turns down skip the question.
    if (PenetrateUtil::isRecievedToFenghuotai(resource) &&
        PenetrateUtil::resOfProduct(m_town) > PenetrateUtil::roomInBeaconTower(resource)) {
        return ui::confirm(tr("city.capacity.enough.title"), tr("city.capacity.enough.text"), collect);
    }
    // On the panel, since this page is about to leave it.
    m_panel->place(EffectUtil::newCollectResParticle(1, Const::isJingYanDan(resource) ? CollectKind::Pill : resource),
                   {.at = m_collect->getPosition(), .z = 1});
    collect.post();
}

void CityOccupated::recieveRes() {
    for (_HeroDtoData& hero : Database::getInstance()->heroDtoDatas) {
        if (hero.cityId == m_town.cityId) hero.cityId = hero.campId = 0;
    }
    m_panel->recieveCity(m_town.cityId);
}
