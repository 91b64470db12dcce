#include <typeinfo>

#include "data/Vars.h"
#include "data/rules/Const.h"
#include "data/rules/Parse.h"
#include "engine/widgets/MessageBox.h"
#include "pub/AudioUtils.h"
#include "pub/Util.h"
#include "units/BaseAI.h"

namespace {

// A child's own children come before the child.
void forEachDescendant(Node* node, const std::function<void(Node*)>& apply) {
    for (Node* child : node->getChildren()) {
        forEachDescendant(child, apply);
        apply(child);
    }
}

}  // namespace

namespace Util {

bool isObjectOK(const Object* object, bool checkCode) {
    if (!object) return false;
    if (!checkCode || typeid(*object) != typeid(BaseAI)) return true;
    return Const::whatCode(static_cast<const BaseAI*>(object)->getCode()) != CodeKind::None;
}

void setParentCenter(Node* node, Node* parent) {
    if (node->getAnchorPoint() != Anchor::Centre) {
        showMessageBox("setParentCenter", "Unmatch AnchorPoint");
        return;
    }
    node->setPosition(parent->centre());
}

void commUIEffectAction(Node* node, Callback callback, bool unscaled) {
    const float scale = unscaled ? 1 : Vars::getInstance()->m_screenFactor;
    node->runAction(act::sequence(act::scaleTo(0.05f, 1.1f * scale), act::scaleTo(0.2f, scale), act::call(callback)));
    AudioUtils::playSound(Sound::kClick);
}

void setOpacityAll(Node* node, int opacity) {
    forEachDescendant(node, [opacity](Node* child) { child->setOpacity(opacity); });
}

void setColorAll(Node* node, Color color) {
    forEachDescendant(node, [color](Node* child) { child->setColor(color); });
}

void runActionAll(Node* node, const Action& action) {
    forEachDescendant(node, [&action](Node* child) { child->runAction(action); });
}

void setColors4all(Sprite* sprite, Color color) {
    sprite->setColor(color);
    for (Node* child : sprite->getChildren()) {
        if (auto* childSprite = dynamic_cast<Sprite*>(child)) setColors4all(childSprite, color);
    }
}

void setMaskFastDoubleClick(Button* button, bool mask) {
    button->setMaskFastDoubleClick(mask);
}

ImageCut cutImagePointParamGen(int size, std::string_view spec) {
    std::vector<int> numbers = Parse::toInts(spec, ",");
    numbers.resize(4);
    const Rect piece(numbers[0], numbers[1], numbers[2], numbers[3]);
    const float middle = size * 0.5f;
    return {{piece.centre().x - middle, middle - piece.centre().y}, {{}, piece.size()}};
}

FramePtr makeSpFrame(const std::string& name, bool fromCache, int size) {
    FramePtr frame = Pictures::find(name);
    const std::string spec = Vars::getInstance()->m_sysConf->getProp(name);
    if (!frame || spec.empty()) return frame;
    const ImageCut cut = cutImagePointParamGen(size, spec);
    if (!fromCache) frame = Pictures::cut(frame, cut.rect);
    frame->offset = cut.offset;
    return frame;
}

std::string resCode2words(int resourceType) {
    return tr(fmt::format("com.res.name.{}", resourceType));
}

std::string aiCode2Name(int code) {
    return tr(fmt::format("code.{}", code));
}

}  // namespace Util
