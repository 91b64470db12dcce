/*
 * Fills the box once, in init, from the stored list of arena opponents: name on top, standing in
 * the middle, a strip of hero heads at the bottom.
 */
#include "modes/DetailPanel.h"

#include "modes/ArenaWidgets.h"
#include "net/Database.h"

bool DetailPanel::init(int index) {
    const auto& opponents = Database::getInstance()->competitionPlayers;
    // The index is tested before the list is read at it; std::ssize keeps both sides of the
    // comparison signed.
    if (!MenuBase::init() || index < 0 || index >= std::ssize(opponents)) return false;
    const _CompetitionPlayersData& opponent = opponents[index];
    setCustomerDefinePriority(TouchPriority::kEngineMenu + 1);
    addBackground(ui::slice("gameStage_box_bg.png", {488, 340}));

    auto* name = ui::label(opponent.name, {.size = 28, .color = arenaUi::kName, .maxWidth = 260});
    place(ui::holding(ui::picture("detail_name_bg.png"), name), {.at = {width() / 2, 286}});
    place(arenaUi::standing(opponent, 22, 1), {.at = {width() / 2, 196}});
    Sprite* strip = place(ui::picture("detail_hero_bg.png"), {.at = {width() / 2, 80}});
    // Heads stand 90 apart: x 48, 138, 228.
    for (float x = 48; const _HeroDtoData& hero : opponent.heroes) {
        strip->place(arenaUi::heroHead(hero), {.at = {x, strip->height() / 2}, .scale = 0.7f});
        x += 90;
    }
    return true;
}
