#pragma once

#include <gmock/gmock.h>

#include "support/driver/Driver.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// An empty running scene, and a list of what happened in it.
class Stage : public Driver {
protected:
    Stage() {
        Director::get().replaceScene(scene);
        frames();
    }

    std::function<void()> note(std::string event) {
        return [this, event] { events.push_back(event); };
    }
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    Ref<Scene> scene = Scene::create();
    std::vector<std::string> events;
};
