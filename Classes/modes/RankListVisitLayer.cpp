/*
 * Draws the overlay shown on someone else's town or on an occupied one: a caption at the top left
 * and a button that leads home. showPlayer() and changeToGarrisonCity() only choose the lines;
 * showCaption() then rebuilds the whole layer, so the two can follow each other in any order.
 */
#include "modes/RankListVisitLayer.h"

#include "data/rules/Const.h"
#include "data/tables/Infos.h"
#include "modes/PenetrateUtil.h"
#include "net/wire/SocialRecords.h"
#include "net/wire/WarRecords.h"
#include "scene/MainScene.h"
#include "scene/TextLabelLayer.h"
#include "ui/Ui.h"
#include "units/AIFactory.h"

namespace {

// The icon is scaled to 46 high: a picture of 92 gets 0.5. A missing icon, or one of height 0, is
// left out, which also avoids dividing by zero.
Node* valueBar(Node* icon, int value) {
    auto* ground = ui::slice("main_bg_progress.png", {179, 36});
    ground->setColor({255, 0, 255});
    auto* bar = ui::row({ground});
    ui::holding(bar, ui::digits(value, {.size = 20}), {20, 0});
    if (icon && icon->height() > 0) bar->place(icon, {.at = {20, 19}, .scale = 46 / icon->height()});
    return bar;
}

const char* rankingIcon(int mode) {
    if (mode == RankListVisitLayer::Glory) return "main_glory.png";
    return mode == RankListVisitLayer::RisingStars ? "rank-MRXR-logo.png" : "RankList_goHome_war.png";
}

}  // namespace

void RankListVisitLayer::showPlayer(const _RankingDataItem& row, int mode) {
    showCaption({ui::label(row.name, {.size = 26, .stroke = 3}),
                 mode == NameOnly ? nullptr : valueBar(ui::picture(rankingIcon(mode)), row.value)});
}

// A town that the table lacks gets an empty caption, but still the button home. The produce is
// worked out once, at this call, and does not count on while shown.
void RankListVisitLayer::changeToGarrisonCity(const _CityData& town) {
    const _Territory* row = infos().vrlRobcity->getTerritory(town.cityCode);
    if (!row) return showCaption({});
    Node* icon = Const::isExpPill(row->resourceType) ? CommponentGen::newJingYanDan(row->resourceType)
                                                     : CommponentGen::newPriceIcon(row->resourceType);
    showCaption({ui::label(territoryName(*row), {.size = 26, .stroke = 3}), ui::label(tr("city.yicaiji"), {.size = 16}),
                 valueBar(icon, PenetrateUtil::resOfProduct(town))});
}

// Removes the old home button along with the old lines, so the button is made anew each time. The
// size is divided by the scale that is then set, so the scaled layer covers the window: 1600 by
// 900 at scale 2 gives 800 by 450.
void RankListVisitLayer::showCaption(const std::vector<Node*>& lines) {
    removeAllChildren();
    setContentSize({winSize().width / ui::scale(), winSize().height / ui::scale()});
    setScale(ui::scale());
    setPosition(winSize().centre() - centre());
    place(ui::column(lines), {.at = {24, height() - 16}, .anchor = Anchor::TopLeft});
    createBackCityBtn();
}

void RankListVisitLayer::createBackCityBtn() {
    auto* look = ui::holding(ui::picture("main_r17_c1.png"), ui::picture("RankList_goHome_logo.png"), {0, 10});
    ui::holding(look, ui::label(tr("visit.goHome"), {.size = 28, .outline = {153, 61, 0}, .maxWidth = 110}), {0, -34});
    place(ui::button(look, {this, &RankListVisitLayer::buttonCallback}, {.priority = TouchPriority::kHud}),
          {.at = {80, 80}});
}

// Closes open windows and clears the tip texts before the switch, so that neither is carried over
// to the home map.
void RankListVisitLayer::buttonCallback() {
    Navigator::closeAll();
    MainScene::Instance()->m_textLabelLayer->clearTipText();
    AIFactory::getInstance()->swiftHome();
}
