/*
 * Builds a shop card for a building and starts placing that building when the card is tapped. The
 * front and the description lie on the same button, and showItemDetail() turns between them by
 * hiding one and showing the other. The front is drawn once, from the limits and resources at that
 * moment, while buttonCallback() checks the limits again on each tap. During the beginner guide, a
 * tap also has to match the building that ShopCatalogue names.
 */
#include "social/shop/ShopBuildingItem.h"

#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "pub/Util.h"
#include "social/BeginnerGuider.h"
#include "social/NewGuideTouchHandle.h"
#include "social/ShopMainDisplay.h"
#include "social/ShopUtil.h"
#include "social/shop/ShopCatalogue.h"
#include "ui/ResourceUsingForm.h"
#include "ui/Ui.h"
#include "units/AIUtil.h"
#include "units/Building.h"
#include "units/Surroundings.h"

namespace {

const buildingModelData& firstLevel(int code) {
    return infos().buildingsInfo->getBuildingModelData(code, 1);
}

}  // namespace

bool ShopBuildingItem::init(int code) {
    ShopMenuItem::init(code);
    m_face = makeFace();
    Button* button = addButton(m_face, {this, &ShopBuildingItem::buttonCallback});
    // Both sides are children of one button. The description lies above the front but starts
    // hidden, and the info button is above both.
    m_instruction = button->place(makeInstruction(), {.at = button->centre(), .z = 2});
    m_instruction->setVisible(false);
    m_infoButton =
        button->place(ui::button("com_info.png", {this, &ShopBuildingItem::showItemDetail}, {.inList = true}),
                      {.at = {button->width() - 20, button->height() - 20}, .z = 3});
    return true;
}

int ShopBuildingItem::builtCount() const {
    return static_cast<int>(troopsLayer().getBuildingsByCode(m_code).size());
}

bool ShopBuildingItem::isCanBuilded() const {
    // These two are held back for the whole beginner guide, whatever the town hall and VIP level
    // allow.
    if (vars().m_flagBeginner && (m_code == Code::ArrowTower || m_code == Code::Wall)) return false;
    return builtCount() < Building::allowedCount(m_code) &&
           Util::getVIPLevel() >= infos().vipInfo->getBuildingAvailableLevel(m_code);
}

Node* ShopBuildingItem::makeFace() const {
    const bool grey = !isCanBuilded();
    const buildingModelData& row = firstLevel(m_code);
    Sprite* face = ShopUtil::getItemBg(grey);
    face->place(AIUtil::buildingImage(m_code, 1, 196, 196, grey), {.at = face->centre() + Vec2{0, 28}});
    addTitle(face, 26);
    addPrice(face, row.buildResource, row.buildCost,
             ResourceUsingForm::getInstance()->isResourceEnough(row.buildResource, row.buildCost));
    addAvailability(face);
    return face;
}

void ShopBuildingItem::addAvailability(Node* face) const {
    const buildingModelData& row = firstLevel(m_code);
    const int allowed = Building::allowedCount(m_code);
    if (!isCanBuilded()) {
        // A missing VIP level is reported first and alone, even if the town hall is too low as
        // well.
        if (Util::getVIPLevel() < row.vipLevel) {
            return addCondition(face, tr("shop.unavailable.building", row.vipLevel), kNoteHeight);
        }
        // If none are allowed yet, the town hall note takes the bottom line and the time and count
        // are left out. If some are allowed, say 2 of 2 built, the note moves to mid-height and
        // both still appear below it.
        if (vars().m_townHallLevel < row.townHallLevel) {
            addCondition(face, tr("shop.unavailable.description", row.townHallLevel),
                         allowed > 0 ? face->height() / 2 : kNoteHeight);
            if (allowed == 0) return;
        }
    }
    const std::string clock = StringUtil::second2Clock(row.buildTime);
    addTime(face, clock.empty() ? tr("com.none") : clock);
    face->place(blueLabel(tr("shop.build.num", builtCount(), allowed), 20, 104),
                {.at = {face->width() - 16, kNoteHeight}, .anchor = Anchor::Right});
}

Node* ShopBuildingItem::makeInstruction() const {
    Sprite* back = ui::picture("shop_r20_c5.png", !isCanBuilded());
    addTitle(back, 26);
    back->place(ui::plain(tr(fmt::format("memo.{}", m_code)), 20, ui::kInk, {back->width() - 52, 280}),
                {.at = {26, back->height() - 80}, .anchor = Anchor::TopLeft});
    return back;
}

void ShopBuildingItem::showItemDetail() {
    // A tap during the turn is dropped; a second sequence would swap the sides twice and fight
    // over the scale.
    if (numberOfRunningActions() > 0) return;
    // The sides are swapped when the card has been squeezed to no width, so the change itself is
    // not seen. The whole turn takes 0.4 seconds.
    runAction(act::sequence(act::scaleTo(0.2f, 0, 1), act::call([this] { swapFaces(); }), act::scaleTo(0.2f, 1, 1)));
}

void ShopBuildingItem::swapFaces() {
    // Read before the visibility changes, because all three lines below depend on which side was
    // showing.
    const bool toFront = m_instruction->isVisible();
    m_instruction->setVisible(!toFront);
    m_face->setVisible(toFront);
    m_infoButton->setVisible(toFront);
    if (toFront) ui::playClick();
}

void ShopBuildingItem::buttonCallback() {
    // On the description side, a tap just turns the card back and does not place anything.
    if (m_instruction->isVisible()) return showItemDetail();
    if (!isCanBuilded()) {
        ui::toast(tr("shop.buy.warning"));
        return NewGuideTouchHandle::removeAchivementGuiderView();
    }
    const bool guided = vars().m_flagBeginner;
    // Within the guide, a tap on another building is ignored without a toast.
    if (guided && m_code != ShopCatalogue::buildingForGuide()) return;
    mainScene().placeUnit(m_code);
    if (guided) BeginnerGuider::getInstance()->showNextGuiderView();
    // The shop is hidden and closed last, after the final use of this card's own members.
    if (auto* shop = Navigator::find<ShopMainDisplay>()) {
        shop->setVisible(false);
        Navigator::close(shop);
    }
}
