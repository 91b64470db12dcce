/*
 * Draws the parts that war report rows have in common, for a subclass to put together. addBoard
 * comes first, because it sets the size and keeps the outcome from which the later calls take
 * their pictures and colours. The troops arrive as text, which is split into entries and then
 * fields, and each usable entry becomes one cell of a horizontal strip.
 */
#include "modes/ReportRow.h"

#include "data/rules/Const.h"
#include "data/rules/Parse.h"
#include "data/rules/StringUtil.h"
#include "pub/ResourceManager.h"
#include "ui/Ui.h"

namespace {

constexpr Color kDarkBrown{76, 28, 1};

// Expects a cell that has its final size, since both marks are placed by its width and height.
void markHero(Node* cell, int level, int stars) {
    cell->place(ui::digits(fmt::format("Lv{}", level), {.size = 13}), {.at = {cell->width() / 2, 7}});
    cell->place(ui::amount("com_star.png", stars, {.size = 12}), {.at = {14, cell->height() - 7}});
}

}  // namespace

Node* ReportRow::addBoard(bool held, const std::string& enemy) {
    m_held = held;
    setContentSize(kSize);
    setAnchorPoint(Anchor::Centre);
    place(ui::slice(held ? "email_r3_c1.png" : "email_r18_c1.png", kSize), {.at = centre()});
    place(ui::picture(held ? "win.png" : "lost.png"), {.at = {78, 90}});
    place(
        ui::holding(ui::picture(held ? "win_bubble.png" : "lost_bubble.png"),
                    ui::label(tr(held ? "wareport_system.held" : "wareport_system.lost"), {.size = 16, .maxWidth = 78}),
                    {0, 3}),
        {.at = {78, 30}});
    const Color nameColor = held ? Color{131, 69, 14} : Color{63, 59, 56};
    return place(ui::label(enemy, {.size = 22, .color = nameColor, .stroke = 0, .maxWidth = 290}),
                 {.at = {162, 130}, .anchor = Anchor::Left});
}

void ReportRow::addTroops(const std::string& text, Listing listing) {
    std::vector<Node*> cells;
    for (const auto entry : Parse::split(text, ";")) {
        const auto fields = Parse::toInts(entry, ",");
        // An entry without numbers gets no cell.
        if (fields.empty()) continue;
        const int code = fields[0];
        auto* cell = cells.emplace_back(ui::picture(m_held ? "email_r17_c9.png" : "email_r17_c18.png"));
        if (Const::whatCode(code) == CodeKind::Soldier || Const::whatCode(code) == CodeKind::Spell) {
            ui::holding(cell, ui::fitted(ResourceManager::getSoldierLogo(code, LogoStyle::WarReport), {44, 52}));
        }
        // The two listings keep the level in different fields. In a line-up "code,12,4" is level
        // 12 with 4 stars, while an army needs "code,1,12,4" to say the same of a hero.
        if (listing == Listing::LineUp) {
            if (fields.size() == 3) markHero(cell, fields[1], fields[2]);
        } else if (Const::isHero(code) && fields.size() == 4) {
            markHero(cell, fields[2], fields[3]);
        } else {
            // An army entry with a code alone is logged and still shown, as x1. An entry
            // "code,20,3" shows x20, and its level is not shown.
            if (fields.size() < 2) Log::write("error !!!  code:{}", entry);
            cell->place(
                ui::digits(fmt::format("x{}", fields.size() < 2 ? 1 : fields[1]), {.size = 16, .outline = kDarkBrown}),
                {.at = {cell->width() / 2, 7}});
        }
    }
    auto* strip = place(ScrollView::create({450, 72}, ScrollView::Direction::Horizontal), {.at = {160, 44}});
    ui::fillList(strip, cells, 2);
    // Needs the filled list, as only then is the content's width known. A strip that fits stays
    // still.
    strip->setScrollEnabled(strip->getContainerSize().width > strip->width());
}

void ReportRow::addTime(int moment, Vec2 position) {
    // At least one second, also when the report's time equals the server's or lies ahead of it.
    const int age = std::max(1, StringUtil::getSecondsServerCurrentTime() - moment);
    place(ui::plain(tr("wareport_system.ago", StringUtil::second2Clock(age)), 18,
                    m_held ? Color{128, 76, 177} : Color{98, 98, 98}),
          {.at = position});
}

Color ReportRow::numberColor() const {
    return m_held ? kDarkBrown : Color{186, 78, 91};
}

Color ReportRow::hintColor() const {
    return m_held ? kDarkBrown : Color{102, 103, 96};
}
