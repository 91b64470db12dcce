#pragma once

#include "pub/Engine.h"

// Presents a new building, the enemy warlord or a word from the advisor.
// PENDING: guide
class NewBuildingShowLayer : public Layer {
public:
    static NewBuildingShowLayer* create(int /*code*/) { return make<NewBuildingShowLayer>(); }
    static NewBuildingShowLayer* createDongzhuoAppearLayer() { return make<NewBuildingShowLayer>(); }
    static NewBuildingShowLayer* createDongzhuoSpeechLayer() { return make<NewBuildingShowLayer>(); }
    static NewBuildingShowLayer* createXiaojuSpeechLayer(int /*number*/) { return make<NewBuildingShowLayer>(); }
    static NewBuildingShowLayer* createXiaojuSpeechLayer(const std::string& /*words*/, float /*seconds*/) {
        return make<NewBuildingShowLayer>();
    }
};
