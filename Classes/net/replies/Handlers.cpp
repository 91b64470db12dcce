/*
 * Gives the reply handlers their common steps: recording errors, answering the request that a
 * reply belongs to and refreshing the HUD. Requests and replies are matched by m_seqId, under
 * which DataInteraction holds the callback. Callbacks and HUD work are posted instead of run on
 * the spot.
 */
#include "net/replies/Handlers.h"

#include <algorithm>
#include <limits>

#include "data/Vars.h"
#include "data/rules/StringUtil.h"
#include "net/DataInteraction.h"
#include "net/Network.h"
#include "scene/MainScene.h"
#include "scene/TopLayer.h"
#include "ui/MainUILayer.h"

namespace replies {

int serverTime() {
    return StringUtil::getSecondsServerCurrentTime();
}

int secondsUntil(int64_t moment) {
    using Limits = std::numeric_limits<int>;
    // The difference is taken in 64 bits and clamped before the cast, which could otherwise wrap a
    // far moment. At server time 1000, 1060 gives 60 and 940 gives -60.
    return static_cast<int>(std::clamp<int64_t>(moment - serverTime(), Limits::min(), Limits::max()));
}

void reachLoadState(int state) {
    Network::getInstance()->setDataLoadState(state);
}

void recordOutcome(const MessageHead& head) {
    MessageHead& last = Vars::getInstance()->m_head;
    last.m_msgId = head.m_msgId;
    // A success updates the id but keeps an earlier error, which stays until a prompt clears it.
    if (head.m_errorId == ErrorId::None) return;
    last.m_errorId = head.m_errorId;
    Log::write("返回消息错误---消息ID:{},oneMsg->m_head.m_errorId={}", head.m_msgId, head.m_errorId);
}

void runCallback(const MessageHead& head, Payload payload) {
    const Callback callback = DataInteraction::getInstance()->takeCallback(head.m_seqId);
    if (!callback) return;
    // A target need not be a Node, hence the cast. Before the main scene exists the sender can
    // stay null, so callbacks must allow for that.
    Node* sender = dynamic_cast<Node*>(callback.target());
    if (!sender && MainScene::existing()) sender = MainScene::existing()->m_topLayer;
    callback.post(sender, std::move(payload));
}

void dropCallback(const MessageHead& head) {
    DataInteraction::getInstance()->takeCallback(head.m_seqId);
}

_BuildingDtoData lastBuilding() {
    const auto& buildings = database().buildingDtoDatas;
    return buildings.empty() ? _BuildingDtoData{} : buildings.back();
}

MainUILayer* hud() {
    return MainScene::existing() ? MainScene::existing()->mainUI() : nullptr;
}

void postToHud(std::function<void(MainUILayer&)> refresh) {
    if (MainUILayer* layer = hud()) Callback(layer, [layer, refresh = std::move(refresh)] { refresh(*layer); }).post();
}

void postToHudInGame(std::function<void(MainUILayer&)> refresh) {
    // The test is made when posting, not when the refresh runs.
    if (Vars::getInstance()->m_inGame) postToHud(std::move(refresh));
}

}  // namespace replies
