/*
 * Lays out one window for both the information and the upgrade form of a building. build reads the
 * table rows for the present, next and last level before it adds any content, since the bars,
 * details and lists draw on them. Towers get a block of text lines that can be redrawn by itself,
 * which is how the crossbow's button shows its other mode.
 */
#include "army/InfoPanel.h"

#include "data/tables/Infos.h"
#include "pub/Util.h"
#include "ui/Ui.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"
#include "units/Building.h"
#include "units/Surroundings.h"

namespace {

constexpr Color kDescriptionInk{65, 21, 3};
// These ranges are already in tiles and do not pass through tilesOf.
constexpr int kCrossbowGroundRange = 14;
constexpr int kCrossbowAirRange = 11;

// A caption on the left and a value on the right, over a rule.
Node* defendTowerDetailMake(std::string_view text) {
    // "Range@9" puts "Range" on the left and "9" on the right. Each text needs the mark: without
    // it npos + 1 wraps to 0 and the whole text stands on both sides.
    const size_t mark = text.find('@');
    Node* line = ui::slice("com_hengtiao.png", {548, 4}, {1, 1, 546, 2});
    line->place(ui::plain(text.substr(0, mark), 20, {76, 28, 1}), {.at = {20, 18}, .anchor = Anchor::Left});
    line->place(ui::plain(text.substr(mark + 1), 20, {150, 36, 50}), {.at = {526, 18}, .anchor = Anchor::Right});
    return line;
}

std::string targetsText(bool ground, bool air) {
    if (ground) return tr(air ? "soliderInfoPanel.groundAndAir" : "soliderInfoPanel.ground");
    return air ? tr("soliderInfoPanel.Air") : "";
}

std::string aimModeText(bool air) {
    // The format writes the flag as 0 or 1, so air mode reads the key info.xbow.type.1.
    return tr(fmt::format("info.xbow.type.{:d}", air));
}

}  // namespace

bool InfoPanel::init(int buildingTag) {
    return build(buildingTag, Form::Info);
}

bool InfoPanel::build(int buildingTag, Form form) {
    m_building = troopsLayer().getBuilding(buildingTag);
    if (!m_building) return false;
    m_form = form;
    m_code = m_building->getCode();
    // A building at level 0 is described by the row of level 1, and its next level is then 2.
    m_level = std::max(m_building->getLv(), 1);
    const BuildingsInfo& table = *infos().buildingsInfo;
    m_model = table.getBuildingModelData(m_code, m_level);
    m_next = table.getBuildingModelData(m_code, m_level + 1);
    m_max = table.getMaxLvModelData(m_code);

    addWindow(ui::kFullWindow,
              isInfoPanel() ? tr("info.tip.lv", Util::aiCode2Name(m_code), m_level) : tr("upgrade.title", m_level + 1));
    if (isInfoPanel() || m_code != Code::TownHall) {
        place(CommponentGen::bigBar(882, 221), {.at = {38, 46}, .anchor = Anchor::BottomLeft});
    }
    // The upgrade form shows the building as it will look, in keeping with its title, which names
    // the level to be reached.
    place(AIUtil::buildingImage(m_code, isInfoPanel() ? m_level : m_level + 1, 320, 250, false), {.at = {250, 410}});
    addBars();
    if (isTower()) addTowerDetails();
    makeList();
    // The upgrade form gets neither of the two; in the information form the territory cards take
    // the place of the description.
    if (isInfoPanel()) m_code == Code::Fenghuotai ? addTerritoryCards() : addDescription();
    return true;
}

bool InfoPanel::isTower() const {
    // The range of codes alone is not enough, so the wall and the traps are taken out separately.
    return Const::inRange(m_code, Code::TigerCannon, Code::XBow) && m_code != Code::Wall &&
           !Const::isTrapsBuilding(m_code);
}

int InfoPanel::tilesOf(int range) {
    constexpr double kPixelsPerTile = 59.388;
    // Rounds to the nearest tile: 530 / 59.388 is 8.92 and gives 9, where a bare cast would give
    // 8.
    return static_cast<int>(std::lround(range / kPixelsPerTile));
}

// It takes the whole frame, or the foot of it under a list or a tower's details.
void InfoPanel::addDescription() {
    const bool sharesFrame = isTower() || m_code == Code::Camp || m_code == Code::SpellForge;
    const Size box{830, sharesFrame ? 48 : 200};
    place(ui::label(tr(fmt::format("memo.{}", m_code)),
                    {.size = sharesFrame ? 18.f : 22.f, .color = kDescriptionInk, .stroke = 0, .box = box}),
          {.at = {width() / 2, 54}, .anchor = Anchor::Bottom});
}

void InfoPanel::addTowerDetails() {
    m_towerDetails = place(Node::create(), {.at = {isInfoPanel() ? 468 : 340, isInfoPanel() ? 226 : 202}});
    // The text starts with the mode that the tower is really in; from then on the flag belongs to
    // the window alone.
    m_describesAirMode = m_building->getDto().extraState != 0;
    showTowerDetails();
    // The mode button is for the crossbow's information form, and is left out on a visit.
    if (m_code != Code::XBow || !isInfoPanel() || AIFactory::getInstance()->getWarType() == WarType::Visit) return;
    place(ui::textButton(aimModeText(m_describesAirMode), {this, &InfoPanel::setXBowDesc}, {.size = {130, 60}}),
          {.at = {830, 200}});
}

void InfoPanel::showTowerDetails() {
    const bool crossbow = m_code == Code::XBow;
    std::string range = std::to_string(tilesOf(m_model.attackRange));
    // A least range below 1 counts as none. With 120 and 650 the text becomes "2-11".
    if (m_model.minAttackRange >= 1) range = fmt::format("{}-{}", tilesOf(m_model.minAttackRange), range);
    // For the crossbow the mode decides the range, so the table's value is replaced.
    if (crossbow) range = std::to_string(m_describesAirMode ? kCrossbowAirRange : kCrossbowGroundRange);
    const std::string lines[] = {
        tr("info.range", range),
        tr("info.damage.type",
           tr(m_model.damageRadius < 1 ? "soliderInfoPanel.singleDamage" : "soliderInfoPanel.groupDamage")),
        tr("info.targets",
           crossbow ? targetsText(true, m_describesAirMode) : targetsText(m_model.groundTargets, m_model.airTargets)),
        tr("info.fav.target",
           m_model.preferredTarget > 0 ? Util::aiCode2Name(m_model.preferredTarget) : tr("info.any")),
    };
    // The old lines must go first, because each new line takes its height from the number of
    // children: 0, -38, -76 and -114.
    m_towerDetails->removeAllChildren();
    for (const std::string& line : lines) {
        m_towerDetails->place(defendTowerDetailMake(line), {.at = {0, -38 * m_towerDetails->getChildrenCount()}});
    }
}

// Describes the other mode; the tower itself stays as it is.
void InfoPanel::setXBowDesc(Node* button) {
    m_describesAirMode = !m_describesAirMode;
    // The cast relies on this handler being attached to a text button, as addTowerDetails does.
    CommponentGen::setText(static_cast<Button*>(button), aimModeText(m_describesAirMode));
    showTowerDetails();
}
