#pragma once

#include "pub/Engine.h"

// The opening story in two pictures. Once the first has come up, a tap starts the guide's first battle.
class CartoonStartLayer : public Layer {
public:
    static CartoonStartLayer* create(int page) { return make<CartoonStartLayer>(page); }
    bool init(int page);

    bool onTouchBegan(const Touch& touch) override;

private:
    void addFog();
    Node* addCaption(const char* key);
    void addPassPicture();
    void initSecondPage();
    void scroll();

    ScrollView* m_view = nullptr;
    float m_pictureHeight = 0;  // of the first picture, as shown
    bool m_busy = true;
    int m_page = 0;
};
