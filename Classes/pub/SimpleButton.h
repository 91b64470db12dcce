#pragma once

#include <string_view>

#include "pub/Engine.h"
#include "pub/SimpleTouchMutex.h"

// A button that respects its panel's touch mutex.
class SimpleButton : public Button {
public:
    static SimpleButton* create() { return make<SimpleButton>(); }
    // The button takes the size of its look.
    static SimpleButton* create(Node* look);
    static SimpleButton* create(std::string_view picture);
    // Green, with a caption or with a price.
    static SimpleButton* create(float w, float h, std::string_view caption);
    static SimpleButton* create(float w, float h, int amount, int resourceType);
    static SimpleButton* create(float w, float h, NineSlice* look, std::string_view caption);

    void setLook(Node* look);
    // The mutex belongs to a panel above this button, and so outlives it in the scene.
    void setTouchMutex(SimpleTouchMutex* mutex) { m_touchMutex = mutex; }
    void unTouchClick();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    SimpleTouchMutex* m_touchMutex = nullptr;
};
