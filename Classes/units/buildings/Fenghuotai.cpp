/*
 * Draws how full the tower's silver and food stores are and picks one tip about the territory.
 * refreshStatus derives both heaps from the amounts in m_dto and the limits in m_model, then
 * refreshes the tip, so it has to run again when either changes. The heaps are created on the
 * first refresh and reused; visibility and the selection tint are passed on to them by hand.
 */
#include "units/buildings/Fenghuotai.h"

#include <algorithm>

#include "data/rules/Conf.h"
#include "modes/PenetrateUtil.h"
#include "ui/commands/HeroCommands.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"

namespace {

constexpr int kTipTag = 199;
constexpr int kHeapZ = 1000;
constexpr int kHeapTintAction = 18;

// 0 to 3, by quarters.
int fillLevel(int stored, int capacity) {
    // Four times the share, cut to a whole number: 299 of 400 gives 2, 300 gives 3, and a full
    // store's 4 is clamped to 3. The 64-bit product cannot overflow, and a capacity of 0 counts as
    // empty.
    return capacity > 0 ? static_cast<int>(std::clamp<int64_t>(int64_t{4} * stored / capacity, 0, 3)) : 0;
}

}  // namespace

bool Fenghuotai::init(int level) {
    return Building::init(Code::Fenghuotai, level, 4);
}

void Fenghuotai::refreshStatus() {
    const auto showHeap = [this](Weak<Sprite>& heap, int picturesOf, int level, Vec2 at, float scale) {
        if (!heap) heap = place(Sprite::create(), {.z = kHeapZ, .scale = scale});
        heap->setPicture(fmt::format("{}-1-0000{}.png", picturesOf, level));
        heap->setPosition(at);
    };
    const int silver = fillLevel(m_dto.silverStorage, m_model.maxStoredGold);
    const int food = fillLevel(m_dto.foodStorage, m_model.maxStoredFood);
    showHeap(m_silverHeap, Code::SilverMine, silver, {-52, silver < 3 ? 8 : 4}, 1);
    showHeap(m_foodHeap, Code::FoodStorage, food, {-15, food < 2 ? -12 : -6}, 0.5f);
    refreshStatusTip();
}

const char* Fenghuotai::tipKey() const {
    // The first match wins, so a full store hides the other tips; one full resource is enough.
    if (m_dto.foodStorage == m_model.maxStoredFood || m_dto.silverStorage == m_model.maxStoredGold)
        return "feihuotai.full";
    if (PenetrateUtil::isCanRobCity()) return "feihuotai.isCanRobCity";
    if (PenetrateUtil::isFengHuotaiRecieve()) return "feihuotai.isFengHuotaiRecieve";
    if (PenetrateUtil::isProductFinish()) return "feihuotai.isProductFinish";
    return PenetrateUtil::isCanGarraison() ? "feihuotai.isCanGarraison" : nullptr;
}

void Fenghuotai::refreshStatusTip() {
    if (AIFactory::getInstance()->getWarType() != WarType::Home) return;
    // The old tip goes even when no new one follows, so an outdated message cannot linger.
    removeChildByTag(kTipTag);
    if (const char* key = tipKey()) showStatusBubble(AIUtil::statusBubble(tr(key)), 120, kTipTag);
}

void Fenghuotai::setMeVisible(bool visible) {
    Building::setMeVisible(visible);
    for (Sprite* heap : {m_silverHeap.get(), m_foodHeap.get()}) {
        if (heap) heap->setVisible(visible);
    }
}

void Fenghuotai::updateOK(Node* sender) {
    Building::updateOK(sender);
    refreshStatus();
}

void Fenghuotai::selectAction(bool selected) {
    Building::selectAction(selected);
    tintAsSelected(m_silverHeap, selected, kHeapTintAction);
    tintAsSelected(m_foodHeap, selected, kHeapTintAction);
}

MenuButtons Fenghuotai::genMenuBtns() {
    MenuButtons buttons = Building::genMenuBtns();
    if (AIFactory::getInstance()->getWarType() == WarType::Visit) return buttons;
    buttons.push_back(make<TerrManage>(m_aiId));
    if (PenetrateUtil::cityIsCanHavest()) buttons.push_back(make<ResHavest>(m_aiId));
    return buttons;
}
