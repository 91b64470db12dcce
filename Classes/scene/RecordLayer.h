#pragma once

#include "pub/Engine.h"

// The bar of a battle that is only watched.
// PENDING: raid
class RecordLayer : public Layer {
public:
    void initUi() {}
    void begin() {}
    void end() {}
    void setTip(const std::string& /*words*/) {}
};
