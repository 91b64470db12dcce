/*
 * Shows the gift packs as tappable faces and takes each one through its purchase. A tap leads to
 * offer(), which asks for confirmation and hands the goods code to OCBridge. The result comes back
 * as a notification, heard from onEnter() until onExit(), and purchaseSecceed() then records the
 * sale and greys the face.
 */
#include "social/activities/LibaoLayer.h"

#include "pub/OCBridge.h"
#include "social/activities/ActivityWidgets.h"
#include "social/activities/PaidGoods.h"
#include "ui/PromptBox.h"

namespace {

struct Pack {
    int code;
    const char* questionKey;
};
constexpr Pack kPacks[] = {{Activities::kElitePack, "libao.purchase.jingying"},
                           {Activities::kLegendPack, "libao.purchase.chuanqi"},
                           {Activities::kPeerlessPack, "libao.purchase.wushuang"}};

}  // namespace

bool LibaoLayer::init() {
    setContentSize(activityUi::kPageSize);
    activityUi::addHeader(this, "libao-zhaozhi.png", tr("libao.xiangou") + "\n" + tr("libao.jihuinande"));
    float x = width() / 2 - 220;
    for (const Pack& pack : kPacks) {
        // Kept by goods code so that purchaseSecceed() can grey this face without rebuilding the
        // page.
        Node* face = m_faces[pack.code] = PaidGoods::packFace(pack.code);
        face->setScale(0.85f);
        place(ui::button(face, {this, [this, pack] { offer(pack.code, pack.questionKey); }}, {.inList = true}),
              {.at = {x, height() / 2 - 40}});
        x += 220;
    }
    return true;
}

void LibaoLayer::onEnter() {
    for (const Pack& pack : kPacks)
        PaidGoods::observePurchase(pack.code, {this, [this, code = pack.code] { purchaseSecceed(code); }});
}

void LibaoLayer::offer(int code, std::string_view questionKey) {
    if (!PaidGoods::checkUnsold(code)) return;
    const Callback purchase{this, [code] {
                                // Checked on confirming, not before the prompt, so that the hero
                                // count is the one at the moment of buying.
                                if (PaidGoods::checkHeroRoom(code)) OCBridge::buy(code);
                            }};
    Navigator::show(PromptBox::create(tr("libao.purchase.title"), tr(questionKey), tr("btn.confirm"), tr("btn.cancel"),
                                      purchase, {}),
                    false);
}

void LibaoLayer::purchaseSecceed(int code) {
    // Once the count is above zero, checkUnsold() turns further taps on this pack away.
    ++PaidGoods::purchaseCount(code);
    m_faces.at(code)->setGrey(true);
    PaidGoods::celebratePack();
}
