#include "pub/AudioUtils.h"
#include "pub/Util.h"
#include "scene/BaseMapLayer.h"
#include "scene/EffectLayer.h"
#include "scene/TextLabelLayer.h"
#include "units/Building.h"
#include "units/BuildingOptUI.h"
#include "units/EffectUtil.h"
#include "units/Surroundings.h"

namespace {

constexpr int kBodyTintAction = 16;
// Footprints' hit areas overlap at their edges, and one tap must not select two buildings.
constexpr int kSelectionGapMs = 150;

}  // namespace

bool Building::isSelected() const {
    return m_optUI->isVisible() && m_optUI->getGreenGrid()->isVisible();
}

bool Building::isBeingMoved() const {
    return m_optUI->isVisible() && (m_isMoved || m_optUI->showsInvalidPlace() || isPlacingNew());
}

bool Building::isPlacingNew() const {
    return m_optUI->getOkButton()->isVisible();
}

bool Building::isKnownToServer() const {
    return getUid() != 0 && !isPlacingNew();
}

bool Building::setSelectedEffect(bool selected, bool keepAnimation) {
    if (vars().hasThisInUnions(m_aiId)) return true;
    if (!selected) {
        deselect(keepAnimation);
        return true;
    }
    if (!m_optUI->isVisible() && !select()) return false;
    AudioUtils::playBuildingCicked(m_code);
    return true;
}

bool Building::select() {
    vars().m_selectedBuildingId = m_aiId;
    const int now = Util::millisecondNow();
    // A bought building is put in hand by the shop, not by a touch; refused, it would stand unpaid and out of reach.
    if (!isPlacingNew() && now - vars().m_lastSelectTime < kSelectionGapMs) return false;
    vars().m_lastSelectTime = now;

    if (Building* previous = Util::getBuildingSelected()) previous->setSelectedEffect(false);
    Util::clearAllBuildingSelected(m_aiId);
    m_optUI->setVisible(true);
    if (m_dto.uid != 0) m_lastPosition = getPosition();
    // On a full map a new building may have found no free place.
    m_optUI->canBePlant(!isPlacingNew() || isPlaceabledPosition(getCell()));
    if (!isPlacingNew()) {
        runAction(act::sequence(act::scaleTo(0.06f, 1.2f), act::scaleTo(0.09f, 1)));
        selectAction(true);
        mainScene().m_effectLayerTop->place(EffectUtil::newBuildingClickEffect(), {.at = getPosition()});
        mainScene().m_textLabelLayer->setTipText(m_aiId);
    }
    mainScene().m_baseMapLayer->showScrop(this);
    return true;
}

void Building::deselect(bool keepAnimation) {
    MainScene& scene = mainScene();
    const bool wasShown = m_optUI->isVisible();
    // A drag that was never dropped has not reached the server.
    if (wasShown && m_dto.uid != 0 && m_lastPosition != Vec2{} && getPosition() != m_lastPosition) {
        back2LastPoint();
        refreshTownLayout();
    }
    if (vars().m_selectedBuildingId == m_aiId) vars().m_selectedBuildingId = -1;
    if (scene.m_textLabelLayer->getTipBuildingTag() == m_aiId) scene.m_textLabelLayer->clearTipText();
    if (!isPlacingNew()) {
        m_optUI->setVisible(false);
        m_touching = false;
    }
    // The scene keeps the command bar and the range circles for as long as it finds a selected building.
    if (wasShown) scene.mSetClose();
    scene.m_baseMapLayer->hideScrop();
    if (!keepAnimation) selectAction(false);
}

void Building::leaveBatchSelection() {
    m_optUI->setVisible(false);
    m_touching = false;
    m_wasSelected = false;
    selectAction(false);
}

Action Building::getSelectActionSeq() {
    return act::repeat(act::sequence(act::tintTo(0.8f, {120, 120, 120}), act::tintTo(0.8f, kWhite)), 100);
}

void Building::tintAsSelected(Sprite* sprite, bool selected, int actionTag) {
    if (!sprite) return;
    sprite->stopActionByTag(actionTag);
    sprite->setColor(kWhite);
    if (selected) sprite->runAction(getSelectActionSeq(), actionTag);
}

void Building::selectAction(bool selected) {
    tintAsSelected(m_body, selected, kBodyTintAction);
}
