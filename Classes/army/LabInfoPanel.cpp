/*
 * Builds the card for one research step, with its gauges, time and price, and starts the payment
 * when the price button is pressed; the payment then reports to the lab, not to the card.
 */
#include "army/LabInfoPanel.h"

#include "data/Vars.h"
#include "data/rules/StringUtil.h"
#include "net/DataPacket.h"
#include "ui/ResourceUsingForm.h"
#include "ui/Ui.h"
#include "units/buildings/Lab.h"

bool LabInfoPanel::init(int code, int level, Lab* lab) {
    m_lab = lab;
    addSheet(code, level, tr("lab.upgradeInfo", level + 1), kPriority);
    addGauges(true);
    addFacts(true);
    // The row of the present level holds the time and price of the step to level + 1.
    const UnitRow row = unitRow(code, level);
    place(ui::row({ui::plain(tr(Const::isSpellBullet(code) ? "lab.spellResearchTime" : "lab.researchTime")),
                   ui::label(StringUtil::second2Clock(row.researchTime), {.size = 22, .color = {255, 222, 0}})},
                  10),
          {.at = {768, 168}});
    auto* button =
        ui::priceButton(row.research.amount, row.research.resource, {this, &LabInfoPanel::costPromptCallback},
                        {.size = {190, 68}, .priority = kPriority, .once = true});
    place(button, {.at = {768, 104}})->setGrey(lab->m_researching || lab->isLocked(code));
    return true;
}

void LabInfoPanel::costPromptCallback() {
    // The card may outlast the lab or the state it was drawn with, so both are checked again
    // before paying.
    Lab* lab = m_lab.get();
    if (!lab) return;
    if (lab->m_researching) return ui::toast(tr("lab.upgrading.tips"));
    if (lab->isLocked(m_code)) return ui::toast(tr("lab.pleaseFirstLock"));
    const auto [resource, amount] = unitRow(m_code, m_level).research;
    // Stored before the payment starts, because the lab's callback is handed neither the code nor
    // the packet.
    Vars::getInstance()->m_shareDp = std::make_shared<DataPacket>(DataPacket::Research, lab->getUid(), m_code);
    ResourceUsingForm::getInstance()->useResource(resource, amount, {lab, &Lab::labInfoPanelBoxBtnCallBack});
}
