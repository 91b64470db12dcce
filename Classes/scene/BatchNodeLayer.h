#pragma once

#include <map>

#include "pub/Engine.h"

// A layer that groups its sprites by picture, so that each group is drawn in one go.
class BatchNodeLayer : public Sprite {
public:
    // Returns a new sprite of the picture. The z-order and the tag are the group's, set when it joins the layer.
    Sprite* addChildWithBatchNode(const std::string& file, int z = 0, int tag = 0);
    // Looks among the layer's own children first, then among the grouped sprites.
    Node* findChildByTag(int tag) const;
    void removeAllBatchNodeSprite();

private:
    std::map<std::string, Weak<Node>> m_batches;
};
