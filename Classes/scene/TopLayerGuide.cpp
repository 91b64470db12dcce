#include "data/rules/Const.h"
#include "scene/TopLayer.h"
#include "social/CartoonStartLayer.h"
#include "social/NewBuildingShowLayer.h"
#include "social/TallHallRenameLayer.h"
#include "ui/Ui.h"

namespace {

// The advisor's numbered speeches.
constexpr int kAfterAttackSpeech = 4;
constexpr int kDecreeSpeech = 5;
constexpr int kTownHallSpeech = 6;

constexpr int kNamingZ = 44;

Node* centred(Node* layer) {
    layer->setPosition(layer->getPosition() + winSize().centre() - layer->boundingBox().centre());
    return layer;
}

}  // namespace

void TopLayer::showCartoonStartLayer(int page) {
    centred(place(CartoonStartLayer::create(page), {.z = 1, .tag = TopTag::kCartoon, .scale = ui::scale()}));
}

void TopLayer::showNewBuildingShowLayer(int code) { addChild(centred(NewBuildingShowLayer::create(code))); }
void TopLayer::showAfterTheFarmGainNewBuildingShowLayer() { showNewBuildingShowLayer(Code::Barrack); }
void TopLayer::showDongzhuoAppearLayer() { addChild(centred(NewBuildingShowLayer::createDongzhuoAppearLayer())); }
void TopLayer::showDongzhuoSpeechLayer() { addChild(NewBuildingShowLayer::createDongzhuoSpeechLayer()); }
void TopLayer::showXiaojuSpeechLayer(int number) { addChild(NewBuildingShowLayer::createXiaojuSpeechLayer(number)); }
void TopLayer::showXiaojuSpeechLayer(const std::string& words, float seconds) {
    addChild(NewBuildingShowLayer::createXiaojuSpeechLayer(words, seconds));
}
void TopLayer::showXiaojuSpeech2Layer() { showXiaojuSpeechLayer(kAfterAttackSpeech); }
void TopLayer::showXiaojuDecreeLayer() { showXiaojuSpeechLayer(kDecreeSpeech); }
void TopLayer::showTownHallUpgradeLayer() { showXiaojuSpeechLayer(kTownHallSpeech); }
void TopLayer::showTownHallRenameLayer() { addChild(TallHallRenameLayer::create(), kNamingZ, TopTag::kTownNaming); }
