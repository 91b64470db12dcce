/*
 * Passes what the connection reports to the code that deals with it. A message is checked for an
 * error and then given to the handler for its id, while socket failures and the graver errors end
 * the session through a prompt of NotificationLayer. Vars carries the error id and the broken pipe
 * flag between these steps and the network code.
 */
#include "net/NetworkCallBack.h"

#include "data/Vars.h"
#include "data/tables/Infos.h"
#include "net/NotificationLayer.h"
#include "net/replies/Handlers.h"
#include "net/socket/SocketException.h"
#include "scene/MainScene.h"
#include "scene/TroopsLayer.h"

namespace {

using namespace replies;

const Handlers& allHandlers() {
    // Built on the first call and kept. merge leaves existing entries alone, so if two topics
    // listed the same id, the earlier one would win.
    static const Handlers all = [] {
        Handlers table;
        for (auto topic : {sessionHandlers, townHandlers, warHandlers, heroHandlers, socialHandlers}) {
            table.merge(topic());
        }
        return table;
    }();
    return all;
}

// The handlers of these, or the screens that asked, deal with errors themselves.
bool skipsErrorCheck(Reply id) {
    return id == Reply::Login || id == Reply::PlayerNameSet || id == Reply::RandomName || id == Reply::VisitedTown ||
           id == Reply::Opponent;
}

void endSession(void (NotificationLayer::*how)()) {
    Callback(NotificationLayer::getInstance(), how).post();
    database().achivements.clear();  // the next login sends them again
}

}  // namespace

void NetworkCallBack::onRecvMsg(Message& message) {
    const auto id = static_cast<Reply>(message.getHead().m_msgId);
    // An error does not stop the message: its handler still runs afterwards. An id without a
    // handler is ignored.
    if (!skipsErrorCheck(id)) messageErrorCheck(message);
    if (const auto handler = allHandlers().find(id); handler != allHandlers().end()) handler->second(message);
}

void NetworkCallBack::onException(int state, const char* where, const SocketException& exception) {
    Log::line("网络出现异常 NetworkCallBack::onException");
    Log::write("Network Exception : 网络状态：{},来自：{},具体原因代号：{},具体原因：{}", state, where,
               exception.code(), exception.what());
    Vars& vars = *Vars::getInstance();
    // Both must hold. The flag is cleared on use, so one broken pipe leads to one new login.
    if (exception.code() == SocketException::NotConnected && vars.m_sigPipeReceived) {
        vars.m_sigPipeReceived = false;
        Log::line("sigpiple 进入重连＝＝＝＝＝＝");
        doHandleSigpipeException();
    } else {
        vars.m_head.m_errorId = ErrorId::None;
        doHandleException();
    }
}

void NetworkCallBack::messageErrorCheck(const Message& message) {
    const int errorId = message.getHead().m_errorId;
    if (errorId == ErrorId::None) return;
    recordOutcome(message.getHead());
    // The constants table decides by the error's name: any value but 0 ends the session, while 0
    // leaves the error merely recorded.
    if (infos().vrlConst->getConstValue(ErrorId::text(errorId)) != 0) doHandleException();
}

void NetworkCallBack::doHandleException() {
    endSession(&NotificationLayer::netExceptionPrompt);
}

void NetworkCallBack::onConnectionLost() {
    // There is no main scene before the first town is built, and then there is nothing to tell.
    if (MainScene* scene = MainScene::existing()) scene->m_troopsLayer->connectionLost();
}

void NetworkCallBack::doHandleSigpipeException() {
    endSession(&NotificationLayer::reLoginForSigpipe);
    Log::line("doHandleSigpipeException=====");
}
