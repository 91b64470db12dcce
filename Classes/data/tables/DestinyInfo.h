#pragma once

#include <cstdint>

#include "data/tables/InfoBase.h"

struct DestinyData {
    std::string name;
    int starNeed = 0;
    std::vector<int> codes;
    int hitpointAdd = 0;
    int damageAdd = 0;
    int speedAdd = 0;
    int angryX = 0;
    int number = 0;  // its line in the table, from 1
};

enum class DestinyBonus { Hitpoints = 1, Damage, Speed, Anger };

// What a destiny needs to know of one of the player's heroes.
struct DestinyHero {
    int code = 0;
    int star = 0;
    bool inCamp = false;
    uint64_t cityId = 0;
};

// The bonuses that heroes gain from owning their companions.
class DestinyInfo : public InfoBase {
public:
    using InfoBase::InfoBase;
    void init();

    const std::vector<DestinyData>& getDestinyX(int heroCode) const;
    static float getDestinyXByType(const std::vector<DestinyData>& destinies, DestinyBonus kind);
    // Without anyPlace, the companions must all stand in hero camps of the same town.
    std::vector<DestinyData> getAvailableDestiny(int heroCode, const std::vector<DestinyHero>& heroes,
                                                 bool anyPlace) const;

    // The same for any list of hero records.
    template <class Records>
    std::vector<DestinyData> getAvailableDestiny(int heroCode, const Records& records, bool anyPlace) const {
        std::vector<DestinyHero> heroes;
        for (const auto& hero : records) {
            heroes.push_back({static_cast<int>(hero.code), static_cast<int>(hero.star), hero.campId != 0,
                              static_cast<uint64_t>(hero.cityId)});
        }
        return getAvailableDestiny(heroCode, heroes, anyPlace);
    }
    const std::map<int, std::vector<DestinyData>>& rows() const { return m_rows; }

private:
    std::map<int, std::vector<DestinyData>> m_rows;
};
