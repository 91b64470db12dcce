/*
 * Puts the layers of the beginner's guide on the top layer, each created and added in one step
 * with no reference kept. The short speech methods only choose a GuideSpeech number and go through
 * showXiaojuSpeechLayer, so a change there reaches them all.
 */
#include "data/rules/Const.h"
#include "scene/TopLayer.h"
#include "social/CartoonStartLayer.h"
#include "social/NewBuildingShowLayer.h"
#include "social/TallHallRenameLayer.h"
#include "ui/Ui.h"
#include "units/GuideTask.h"

namespace {

// Higher than the 1 of the cartoon, so the naming layer lies over it.
constexpr int kNamingZ = 44;

}  // namespace

void TopLayer::showCartoonStartLayer(int page) {
    // The tag allows the cartoon to be found among the children later, which the speeches, added
    // without one, do not offer.
    addChild(CartoonStartLayer::create(page), 1, TopTag::kCartoon);
}

void TopLayer::showNewBuildingShowLayer(int code) {
    addChild(NewBuildingShowLayer::create(code));
}
void TopLayer::showAfterTheFarmGainNewBuildingShowLayer() {
    showNewBuildingShowLayer(Code::Barrack);
}
void TopLayer::showDongzhuoAppearLayer() {
    addChild(NewBuildingShowLayer::createDongzhuoAppearLayer());
}
void TopLayer::showDongzhuoSpeechLayer() {
    addChild(NewBuildingShowLayer::createDongzhuoSpeechLayer());
}
void TopLayer::showXiaojuSpeechLayer(int number) {
    addChild(NewBuildingShowLayer::createXiaojuSpeechLayer(number));
}
void TopLayer::showXiaojuSpeechLayer(const std::string& words, float seconds) {
    addChild(NewBuildingShowLayer::createXiaojuSpeechLayer(words, seconds));
}
void TopLayer::showXiaojuSpeech2Layer() {
    showXiaojuSpeechLayer(GuideSpeech::kAttackRepelled);
}
void TopLayer::showXiaojuDecreeLayer() {
    showXiaojuSpeechLayer(GuideSpeech::kDecree);
}
void TopLayer::showTownHallUpgradeLayer() {
    showXiaojuSpeechLayer(GuideSpeech::kUpgradeTownHall);
}
void TopLayer::showTownHallRenameLayer() {
    addChild(TallHallRenameLayer::create(), kNamingZ, TopTag::kTownNaming);
}
