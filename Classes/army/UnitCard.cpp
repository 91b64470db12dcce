/*
 * Builds the sheet that describes a unit and covers its army window. describe() runs addSheet(),
 * addGauges() and addFacts() in turn; the first stores the code and level that the other two read.
 * Names and pictures come from Util and ResourceManager, figures from UnitFigures. The forResearch
 * flag switches the same layout between plain values and a comparison with the next level. Both
 * buttons pass on to the parent window.
 */
#include "army/UnitCard.h"

#include "army/ArmyWindow.h"
#include "army/UnitFigures.h"
#include "pub/ResourceManager.h"
#include "pub/SimpleX9ProcessBar.h"
#include "pub/Util.h"
#include "ui/Ui.h"

namespace {

constexpr float kBandY = 597;
constexpr Size kGaugeSize{420, 45};
constexpr Size kFactsSize{548, 236};
constexpr float kFactRowHeight = 44;

// The bar's full length is the value at the top level. With 30 now, 40 next and 80 at the top, a
// research fills 30 of 80, marks 40 with the second fill and reads "30+10"; otherwise it reads
// "30".
Node* makeGauge(const UnitFigures::Gauge& gauge, int level, int topLevel, bool forResearch) {
    const int now = gauge.valueAt(level);
    // At the top level, next equals now, so the gain is 0 and no row past the last is asked for.
    const int next = gauge.valueAt(std::min(level + 1, topLevel));
    const SimpleX9ProcessBar::Look look = forResearch ? SimpleX9ProcessBar::Look{.secondFill = "com_jindutiao1.png"}
                                                      : SimpleX9ProcessBar::Look{.fill = gauge.fill};
    auto* bar = SimpleX9ProcessBar::create(look, now, gauge.valueAt(topLevel), forResearch ? next : 0);
    bar->setSize(kGaugeSize.width, kGaugeSize.height);
    const float y = kGaugeSize.height / 2;
    bar->place(ui::label(tr(forResearch ? gauge.researchKey : gauge.key), {.size = 20}),
               {.at = {20, y}, .anchor = Anchor::Left, .z = 5});
    bar->place(ui::digits(forResearch ? gauge.gainText(now, next) : gauge.text(now), {.size = 20}),
               {.at = {kGaugeSize.width - 14, y}, .anchor = Anchor::Right, .z = 5});
    bar->place(ui::picture(gauge.icon), {.at = {-42, y}});
    return bar;
}

void addFact(Node* box, const UnitFigures::Fact& fact, float left, float right, float y) {
    auto* caption = box->place(ui::plain(tr(fact.key), 20, {76, 28, 1}), {.at = {left, y}, .anchor = Anchor::Left});
    // The value gets what the caption leaves, less a gap of 10: between 20 and 272, a caption 100
    // wide leaves 142.
    box->place(ui::plain(fact.value, 20, {150, 36, 48}), {.at = {right, y}, .anchor = Anchor::Right})
        ->setMaxWidth(right - left - caption->width() - 10);
}

}  // namespace

bool UnitCard::describe(int code, int level) {
    addSheet(code, level, tr("soliderInfoPanel.title", Util::aiCode2Name(code), level), TouchPriority::kPanelButton);
    addGauges(false);
    addFacts(false);
    return true;
}

void UnitCard::addSheet(int code, int level, std::string_view title, int buttonPriority) {
    m_code = code;
    m_level = level;
    // The size comes first, because the positions below are worked out from it.
    setContentSize(ui::kFullWindow);
    place(CommponentGen::newBackgroundImg(width(), height()), {.at = centre()});
    place(ui::title(title), {.at = {width() / 2, kBandY}})->setMaxWidth(680);
    place(ui::button("com_close.png", {this, &UnitCard::close}, {.priority = buttonPriority, .silent = true}),
          {.at = {width() - 55, kBandY}});
    place(ui::button("com_back.png", {this, &UnitCard::back}, {.priority = buttonPriority}), {.at = {75, kBandY}});
}

void UnitCard::addGauges(bool forResearch) {
    const auto gauges = UnitFigures::gaugesOf(m_code);
    const bool two = gauges.size() == 2;
    // Two gauges are centred at 472 and 382, three at 496, 428 and 360.
    float y = two ? 472 : 496;
    for (const auto& gauge : gauges) {
        place(makeGauge(gauge, m_level, Util::getMaxLevelBySoldierSpellCode(m_code), forResearch),
              {.at = {132, y}, .anchor = Anchor::Left});
        y -= two ? 90 : 68;
    }
}

void UnitCard::addFacts(bool forResearch) {
    auto* box = place(CommponentGen::bigBar(kFactsSize.width, kFactsSize.height),
                      {.at = {50, 60}, .anchor = Anchor::BottomLeft});
    constexpr size_t kRows = 3;
    const auto facts = UnitFigures::factsOf(m_code, m_level);
    // The number of facts must be a multiple of three and not zero. Six facts give two columns, so
    // the second row shows facts 2 and 3; three facts give one column whose values reach to 528.
    const size_t abreast = facts.size() / kRows;
    for (size_t row = 0; row < kRows; ++row) {
        const float y = kFactsSize.height - 30 - row * kFactRowHeight;
        addFact(box, facts[row * abreast], 20, abreast == 1 ? 528 : 272, y);
        if (abreast > 1) addFact(box, facts[row * abreast + 1], 306, 528, y);
        box->place(ui::slice("com_hengtiao.png", {kFactsSize.width - 28, 4}), {.at = {box->width() / 2, y - 22}});
    }
    // The text box is 84 high around y 50, so it ends at 92, just under the last dividing line at
    // 96.
    box->place(ui::label(tr(fmt::format("memo.{}", m_code)),
                         {.size = 20, .color = {84, 63, 52}, .stroke = 0, .box = {500, 84}}),
               {.at = {box->width() / 2, 50}});

    // A research leaves room for its price below.
    const Vec2 middle(768, forResearch ? 372 : 310);
    place(ui::picture("army_card_glow.png"), {.at = middle});
    place(ui::fitted(ResourceManager::getSoldierLogo(m_code, LogoStyle::InfoPanel), {310, forResearch ? 330 : 430}),
          {.at = middle});
}

void UnitCard::close() {
    // The cast is unchecked: the card must be a direct child of an ArmyWindow.
    static_cast<ArmyWindow*>(getParent())->close();
}

void UnitCard::back() {
    static_cast<ArmyWindow*>(getParent())->closeCard();
}

void UnitCard::onEnter() {
    listenToTouch(kPriority);
}

bool UnitCard::onTouchBegan(const Touch& touch) {
    // Touches beside the card are declined here; a subclass can claim them too.
    return containsWorldPoint(touch.location);
}
