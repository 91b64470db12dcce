/*
 * Fills one row with the attacker, the troops, the time and what the challenge did to the player's
 * rank.
 */
#include "modes/CompetitionDefendItem.h"

#include "ui/Ui.h"

bool CompetitionDefendItem::init(const _JJCDefendData& report) {
    const bool held = report.win != 0;
    addBoard(held, report.attackerName);
    addTroops(report.heroes, Listing::LineUp);
    addTime(report.time, {820, 126});

    const Color color = held ? Color{41, 90, 21} : Color{195, 59, 59};
    // A lost defence counts as moved whatever rankChange holds. A win with 0 reads as rank kept, a
    // win with 5 as up by 5.
    const bool moved = !held || report.rankChange > 0;
    const char* verdict = !moved ? "pk.report.rankKept" : held ? "pk.report.rankUp" : "pk.report.rankDown";
    Node* change = moved ? ui::row({ui::digits(report.rankChange, {.size = 26, .color = color, .stroke = 0}),
                                    ui::picture(held ? "competition_up.png" : "competition_down.png")})
                         : nullptr;
    place(ui::column({ui::plain(tr(verdict), 24, color), change}), {.at = {684, 78}});
    return true;
}
