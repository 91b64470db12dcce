/*
 * Ties a window to one building and manages what lies over the window. createFor picks the window
 * by the building's code, bind registers it with the building and then adds background, title and
 * close button, and unbind ends the registration on closing or on leaving the scene. Building,
 * card and bubble are held weakly, so each is checked before it is used or removed.
 */
#include "army/ArmyWindow.h"

#include "army/BarrackPanel.h"
#include "army/LabPanel.h"
#include "army/SpellPanel.h"
#include "platform/sdk/Analytics.h"
#include "ui/Ui.h"
#include "units/Surroundings.h"
#include "units/buildings/TrainingBuilding.h"

namespace {

constexpr int kCloseTag = 100;
constexpr int kCloseZ = 2;
constexpr int kCardZ = 33;
constexpr int kJumpBoxZ = 200;

}  // namespace

ArmyWindow* ArmyWindow::createFor(const TrainingBuilding& building) {
    switch (building.getCode()) {
        case Code::Barrack: return BarrackPanel::create(building.getAiId());
        case Code::SpellForge: return SpellPanel::create(building.getAiId());
        case Code::Lab: return LabPanel::create(building.getAiId());
        default: return nullptr;
    }
}

void ArmyWindow::reportPurchase(std::string_view itemKey, int price) {
    AnalyticsItem::onPurchase(tr(itemKey), 1, price);
    AnalyticsItem::onUse(tr(itemKey), 1);
}

TrainingBuilding* ArmyWindow::bind(int buildingTag) {
    // The cast gives null for a building of another kind too, and then nothing is bound or drawn.
    auto* building = dynamic_cast<TrainingBuilding*>(troopsLayer().getBuilding(buildingTag));
    if (!building) return nullptr;
    m_building = building;
    building->bindWindow(this);
    addBackground(CommponentGen::newBackgroundImg(ui::kFullWindow.width, ui::kFullWindow.height));
    m_title = addTitle("");
    Node* closeButton = addCloseButton();
    closeButton->setTag(kCloseTag);
    closeButton->setZOrder(kCloseZ);
    return building;
}

void ArmyWindow::unbind() {
    // This can run twice, from close and again from onExit; the second time the pointer is already
    // null and nothing happens.
    if (m_building.get()) m_building->unbindWindow(this);
    m_building = nullptr;
}

bool ArmyWindow::isBound() const {
    return m_building.get() && m_building->isRunning();
}

void ArmyWindow::close() {
    MenuBase::close();
    // The base class may keep the window open, so the binding ends only once closing has really
    // begun.
    if (isClosing()) unbind();
}

void ArmyWindow::onExit() {
    unbind();
    if (MainScene::existing()) ui::lockScreen(false);
}

void ArmyWindow::setTitle(std::string_view words) {
    m_title->setText(words);
}

void ArmyWindow::setPendingAction(DataPacket::Type type, int value, int extra) const {
    // The building is used without a check, so this must be called while the window is bound. A
    // new action replaces one still pending.
    vars().m_shareDp = std::make_shared<DataPacket>(type, m_building->getUid(), value, extra);
}

void ArmyWindow::showCard(Node* card) {
    // A new card drops the bubble and the previous card, so cards do not pile up.
    removeJumpBox();
    closeCard();
    m_card = place(card, {.at = centre(), .z = kCardZ});
}

void ArmyWindow::closeCard() {
    if (card()) removeChild(card());
    m_card = nullptr;
}

void ArmyWindow::showJumpBox(Node* box, Vec2 position) {
    removeJumpBox();
    m_jumpBox = place(box, {.at = position, .z = kJumpBoxZ});
}

bool ArmyWindow::removeJumpBox() {
    // The member is cleared before the box is removed, and the old pointer then tells the caller
    // whether there was one.
    Node* box = std::exchange(m_jumpBox, nullptr).get();
    if (box) removeChild(box);
    return box != nullptr;
}

void ArmyWindow::removeCountdown() {
    for (const int tag : {TrainingTag::kCountdownBar, TrainingTag::kTimeCaption, TrainingTag::kTimeLeft,
                          TrainingTag::kFinishCaption, TrainingTag::kFinishButton}) {
        removeChildByTag(tag);
    }
}
