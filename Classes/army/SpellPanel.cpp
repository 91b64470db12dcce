/*
 * Fills the queue window with the state of the spell forge. init() binds the forge, creates the
 * widgets of its own and hands over to build(); from then on the base class asks the overrides for
 * data and passes actions back. The forge holds the queue, the finished spells and the capacity,
 * and this window only reads them or forwards requests. Touches go to the shared press handling,
 * with stricter rules for holding.
 */
#include "army/SpellPanel.h"

#include <algorithm>

#include "army/SpellInfoPanel.h"
#include "pub/ResourceManager.h"
#include "ui/Ui.h"
#include "units/buildings/Spell.h"

namespace {

constexpr int kPerRow = 4;
constexpr float kMargin = 157;
constexpr size_t kSlots = 6;
constexpr Size kSlotSize{118, 118};

void fillSlot(Node* slot, int code, int count) {
    ui::holding(slot, ui::fitted(ResourceManager::getSoldierLogo(code, LogoStyle::NormalSmall), {96, 96}));
    slot->place(ui::digits(fmt::format("{}X", count), {.size = 22, .color = {187, 248, 163}}),
                {.at = {15, slot->height() - 10}, .anchor = Anchor::TopLeft});
}

}  // namespace

bool SpellPanel::init(int buildingTag) {
    m_forge = bindTo<Spell>(buildingTag);
    if (!m_forge) return false;
    // This line and m_slots must exist before build(), whose first refresh already reaches
    // refreshDetails().
    m_finishedLine = place(ui::plain("", 21), {.at = {76, 211}, .anchor = Anchor::Left});
    m_slots = place(Node::create());
    build(m_forge, {.upgradingKey = "spell.upgrading",
                    .spendingEvent = "统计银两",
                    .finishNowKey = "yuanbao.onekeyCompleteTrainingSpell",
                    .queueRight = 680,
                    .queueGap = 20,
                    .repeatSeconds = 0.1f,
                    .holdsQueueIcons = false});
    return true;
}

const std::vector<ValuePair>& SpellPanel::reloadOffers() {
    // Brings m_canTrainSpells up to date before a reference to it is returned; the base class
    // copies the list.
    m_forge->refreshSpellQueue();
    return m_forge->m_canTrainSpells;
}

Vec2 SpellPanel::buttonPosition(int index, Size size) const {
    // Spreads four buttons between the margins, then moves from corner to centre. In a window 960
    // wide, buttons 124 wide start at 157, 331, 505 and 679, and the last ends at 803, which is
    // 960 - 157.
    return Vec2(kMargin + index * (width() - 2 * kMargin - size.width) / (kPerRow - 1), 234) + size.centre();
}

std::vector<ValuePair> SpellPanel::queue() const {
    std::vector<ValuePair> icons;
    // Equal neighbours are not merged, so an icon's position is also its index in m_produceQueue,
    // as offerCancel() is given it.
    for (const int code : m_forge->m_produceQueue) icons.push_back({code, 1});
    return icons;
}

int SpellPanel::queueSeconds() const {
    return m_forge->m_trainLeftTime;
}

int SpellPanel::shownCount(int code) const {
    // Shows 0 or 1, however many of the spell are queued.
    return std::min(findTheTrainNumberBySoldierId(code), 1);
}

// The code is ignored: the forge gives one answer for all spells.
bool SpellPanel::hasRoomFor(int) const {
    return m_forge->hasRoom();
}

std::string SpellPanel::prompt() const {
    return tr(m_forge->hasRoom() ? "spell.promptSpellCanTrain" : "spell.promptSpellFull");
}

void SpellPanel::refreshDetails() {
    setTitle(tr("spell.spellInfo", m_forge->m_spellSpace, m_forge->m_spellCapacity));
    m_finishedLine->setText(tr("spell.spellTrainedInfo", m_forge->finishedCount(), m_forge->m_spellCapacity));
    refreshFinishedSoldierUI();
}

void SpellPanel::refreshFinishedSoldierUI() {
    m_slots->removeAllChildren();
    const auto& finished = m_forge->m_trainedSpells;
    for (size_t i = 0; i < kSlots; ++i) {
        // Slots are 138 apart, with centres at 135, 273 and so on to 825. Those without a finished
        // spell stay empty, and a seventh kind would not be shown.
        Node* slot = m_slots->place(ui::slice("com_button2.png", kSlotSize),
                                    {.at = {76 + i * (kSlotSize.width + 20) + kSlotSize.width / 2, 134}});
        if (i < finished.size()) fillSlot(slot, finished[i].first, finished[i].second);
    }
}

Node* SpellPanel::makeCard(int code, int level) const {
    return SpellInfoPanel::create(code, level);
}

void SpellPanel::handleTrainSoldierTouch(size_t position) {
    m_forge->offerCancel(position);
}

void SpellPanel::tellNoRoom() const {
    ui::toast(tr("spell.promptSpaceIsNotEnough"));
}

Callback SpellPanel::whenPaid() {
    // The target is the forge, not this window.
    return {m_forge, &Spell::doHandleSoldierTouch};
}

void SpellPanel::finishAll() {
    m_forge->finishAll();
}

bool SpellPanel::onTouchBegan(const Touch& touch) {
    beginPress(touch);
    // Claims the touch even when it hit nothing.
    return true;
}

// Spells are dear: only a finger that lies still keeps ordering.
void SpellPanel::onTouchMoved(const Touch& touch) {
    // Any movement ends the repeats, but the press survives inside the button and its lift still
    // orders one.
    stopRepeating(touch.id);
    movePress(touch);
}
