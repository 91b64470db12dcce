/*
 * Keeps one batch node per picture file, created on first use and held weakly, and adds the
 * sprites of that picture to it.
 */
#include "scene/BatchNodeLayer.h"

Sprite* BatchNodeLayer::addChildWithBatchNode(const std::string& file, int z, int tag) {
    Weak<Node>& batch = m_batches[file];
    // A batch that has died or left the layer is replaced, and the reference stores the new one in
    // the map.
    if (!batch || !batch->getParent()) batch = place(BatchNode::create(), {.z = z, .tag = tag});
    return batch->place(Sprite::create(file));
}

Node* BatchNodeLayer::findChildByTag(int tag) const {
    if (Node* own = getChildByTag(tag)) return own;
    for (const auto& [file, batch] : m_batches) {
        if (!batch || !batch->getParent()) continue;
        if (Node* sprite = batch->getChildByTag(tag)) return sprite;
    }
    return nullptr;
}

void BatchNodeLayer::removeAllBatchNodeSprite() {
    for (const auto& [file, batch] : m_batches) {
        if (batch) batch->removeAllChildren();
    }
}
