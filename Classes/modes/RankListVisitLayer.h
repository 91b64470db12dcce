#pragma once

#include "pub/Engine.h"

struct _CityData;
struct _RankingDataItem;

// Stands in for the HUD while the player looks at another town without fighting: whose it is, and the way home.
// Fill it before the war switch, which shows and hides it.
class RankListVisitLayer : public Layer {
public:
    // The ranking that the visit came from, whose value is shown under the name.
    enum Mode : int { NameOnly = -1, Power = 0, Glory = 1, RisingStars = 3, Arena = 4 };

    static RankListVisitLayer* create() { return make<RankListVisitLayer>(); }

    void showPlayer(const _RankingDataItem& row, int mode);
    void changeToGarrisonCity(const _CityData& town);

private:
    void showCaption(const std::vector<Node*>& lines);
    void createBackCityBtn();
    void buttonCallback();
};
