/*
 * Builds the small pieces that the arena's screens put together: hero portraits, empty team places
 * and an opponent's figures. The builders hand back a new node for the caller to place, while
 * isFullTeam only reads the player's hero list.
 */
#include "modes/ArenaWidgets.h"

#include <algorithm>

#include "data/rules/Arena.h"
#include "data/tables/HeroInfo.h"
#include "hero/HeroUtil.h"
#include "net/Database.h"

namespace arenaUi {

Sprite* heroHead(const _HeroDtoData& hero, bool withLevel, bool grey) {
    const heroModelData row = HeroUtil::baseRow(hero.code);
    Sprite* frame = HeroUtil::getHeroHeadBg(row.quality);
    Sprite* portrait = HeroUtil::getHeroLogo(hero.code);
    // Brings portraits of differing sizes to 98 wide, so one of 196 is halved. The check avoids
    // dividing by zero when the picture has no width.
    if (portrait->width() > 0) portrait->setScale(98 / portrait->width());
    ui::holding(frame, portrait, {0, 1});
    frame->place(ui::picture("heroManager-star.png"), {.at = {20, 102}, .scale = 0.7f});
    frame->place(ui::digits(hero.star, {.size = 20}), {.at = {20, 100}});
    frame->place(HeroUtil::getHeroCareer(row.career), {.at = {104, 22}, .scale = 0.65f});
    if (withLevel) {
        frame->place(ui::digits(fmt::format("Lv{}", hero.level), {.size = 19, .color = ui::kGold}), {.at = {30, 18}});
    }
    frame->setGrey(grey);
    return frame;
}

Sprite* slot(std::string_view picture, int index, float fontSize, Color color) {
    Sprite* place = ui::picture(picture);
    // Places 0, 2, 4 and so on get a caption, and the index itself picks its text.
    if (index % 2 == 0)
        ui::holding(place, ui::plain(tr(fmt::format("competition.hero.rank.{}", index)), fontSize, color));
    return place;
}

Node* standing(const _CompetitionPlayersData& opponent, float fontSize, float gap) {
    const auto line = [fontSize](const char* key, int value) {
        return ui::row(
            {ui::label(tr(key), {.size = fontSize}), ui::digits(value, {.size = fontSize, .color = {209, 249, 167}})},
            2);
    };
    return ui::column({line("competition.palaceLevel", opponent.townHallLevel), line("competition.rank", opponent.rank),
                       line("competition.power", opponent.fightingPower)},
                      gap);
}

// A player with fewer heroes than a team holds is full once all are placed: owning 2, a line-up of
// 2 is enough.
bool isFullTeam(int heroesPlaced) {
    return heroesPlaced >= std::min<int>(Arena::kTeamSize, Database::getInstance()->heroDtoDatas.size());
}

}  // namespace arenaUi
