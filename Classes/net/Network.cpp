/*
 * Keeps the session with the game server on top of Connection, which reports back through the
 * listener given to it in the constructor. The address has to be set by init before connecting. A
 * lost connection is either retried in the background with growing pauses, if the player is in the
 * game, or reported at once. Every way of ending a connection goes through dropConnection, so the
 * state, login gate, retry timer and reconnect flag change together.
 */
#include "net/Network.h"

#include <cerrno>

#include "data/Vars.h"
#include "net/Connection.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "net/NetworkCallBack.h"
#include "net/socket/SocketException.h"
#include "net/socket/TCPClientSocket.h"
#include "pub/AudioUtils.h"

namespace {

// The first attempt is made at once with 0 failures, the fifth with 4. After the fifth failure,
// the 16 s pause still passes before doAutoConnect sees the count of 5 and gives up, so the pauses
// add up to 31 s.
constexpr int kReconnectAttempts = 5;
constexpr std::string_view kReconnectTimer = "reconnect";

// 1, 2, 4, 8 and 16 s.
float secondsAfterFailure(int failures) {
    // Failures count from 1 here, hence the half: 0.5 * 2 for the first, 0.5 * 32 for the fifth.
    return 0.5f * static_cast<float>(1 << failures);
}

// It outlives every scene and is never paused.
Node& timerNode() {
    return *Director::get().getOverlay();
}

}  // namespace

Network* Network::getInstance() {
    static Network instance;
    return &instance;
}

Network::Network()
    : m_connection(std::make_unique<Connection>(Connection::Listener{
          .onMessage = [](Message& message) { NetworkCallBack::onRecvMsg(message); },
          .onPeerClosed = [this] { onPeerClosed(); },
          .onSendFailed =
              [this](const SocketException& failure) {
                  // The flag has to be set before onException, which reads it to choose between a
                  // new login and the general prompt. The connection is dropped in between, so the
                  // state reported is Closed.
                  if (failure.systemError() == EPIPE) Vars::getInstance()->m_sigPipeReceived = true;
                  dropConnection();
                  onException("sendThread", failure);
              },
      })) {}

// Defined here because the header only declares Connection, and unique_ptr needs the complete type
// to delete it.
Network::~Network() = default;

void Network::init(const std::string& host, int port) {
    m_serverAddress.SetHostName(host);
    m_serverPort = port;
}

int Network::createRecSendThread() {
    try {
        // A thread that cannot be started throws std::system_error; its code becomes the return
        // value, so callers need no handler of their own.
        m_connection->startThreads();
        return 0;
    } catch (const std::system_error& failure) {
        return failure.code().value();
    }
}

bool Network::connect() {
    // Ends the old socket and any retry still pending, so a late retry cannot replace the socket
    // opened here.
    dropConnection();
    try {
        open(std::make_shared<TCPClientSocket>(m_serverAddress, m_serverPort));
    } catch (const SocketException& failure) {
        onException("connectThread", failure);
        return false;
    }
    // Set only on success. LoadingScene::update waits for this state to log in, so after a failure
    // loading does not go on.
    setDataLoadState(LoadState::Connected);
    return true;
}

void Network::close() {
    dropConnection();
    // dropConnection leaves the queue alone, so that waiting requests survive a reconnection. Here
    // the session is over, and they must not reach the next one.
    m_connection->removeIf([](const Message&) { return true; });
    AudioUtils::stopBgMusic();
    Log::line("进入Network::close()");
}

void Network::setDataLoadState(int state) {
    m_dataLoadState = state;
    Log::write("the setDataLoadState is {}", state);
}

void Network::setLoginState(bool loggedIn) {
    m_loginState = loggedIn;
    // The gate follows the flag in this one place; setting m_loginState alone would leave
    // Connection with the old rule for what may be sent.
    m_connection->setGateOpen(loggedIn);
}

size_t Network::pushMsg(Message message) {
    return m_connection->push(std::move(message), false);
}

size_t Network::pushFrontMsg(Message message) {
    return m_connection->push(std::move(message), true);
}

size_t Network::getMessageCount() const {
    return m_connection->queueLength();
}

std::string Network::getOneScrollMessage() {
    auto& notices = Database::getInstance()->m_scrollMessages;
    if (notices.empty()) return {};
    std::string oldest = std::move(notices.front());
    notices.pop_front();
    return oldest;
}

int Network::getScrollMessageCount() const {
    return static_cast<int>(Database::getInstance()->m_scrollMessages.size());
}

Network::Traffic Network::traffic() const {
    return m_connection->traffic();
}

bool Network::areThreadsWaiting() const {
    return m_connection->areThreadsWaiting();
}

bool Network::isIdle() const {
    return m_connection->isIdle();
}

void Network::open(std::shared_ptr<TCPClientSocket> socket) {
    Log::line("----socket connect success==============");
    m_netAlive = true;
    m_state = Connected;
    m_connection->attach(std::move(socket));
}

// Also ends a reconnection that is under way.
void Network::dropConnection() {
    m_connection->detach();
    m_state = Closed;
    setLoginState(false);
    // Without this, a retry already scheduled would still fire after the session was closed or
    // connected anew.
    timerNode().unschedule(kReconnectTimer);
    Vars::getInstance()->m_autoReconnect = false;
}

void Network::onPeerClosed() {
    Log::line("---------exit recv--------");
    dropConnection();
    Vars& vars = *Vars::getInstance();
    if (vars.m_inGame) {
        Log::line("进入autoConnect 000");
        NetworkCallBack::onConnectionLost();
        // Comes after dropConnection, which clears this flag.
        vars.m_autoReconnect = true;
        doAutoConnect(0);
    } else {
        // Cleared so that the prompt reports the lost connection and not an error left from an
        // earlier reply.
        vars.m_head.m_errorId = ErrorId::None;
        NetworkCallBack::doHandleException();
    }
}

void Network::onException(const char* where, const SocketException& exception) {
    NetworkCallBack::onException(m_state, where, exception);
}

void Network::doAutoConnect(int failures) {
    if (failures == kReconnectAttempts) {
        Vars::getInstance()->m_autoReconnect = false;
        // The code is Unknown, not NotConnected, so NetworkCallBack answers with the general
        // prompt and not a new login.
        onException("connectThread", SocketException(SocketException::Unknown));
        return;
    }
    m_connection->connectInBackground(m_serverAddress, m_serverPort, [this, failures](Connection::Socket socket) {
        if (socket) {
            onReconnected(std::move(socket), failures);
        } else {
            onReconnectFailed(failures + 1);
        }
    });
}

void Network::onReconnectFailed(int failures) {
    Log::write("----socket connect success count0 is {}", failures);
    // One timer per failure: the next is set only if the attempt it starts fails too.
    timerNode().schedule(kReconnectTimer, {.interval = secondsAfterFailure(failures), .repeats = 0},
                         [this, failures] { doAutoConnect(failures); });
}

void Network::onReconnected(std::shared_ptr<TCPClientSocket> socket, int failures) {
    Log::write("----socket connect success count is {}", failures);
    Vars& vars = *Vars::getInstance();
    vars.m_autoReconnect = false;
    // Time checks still queued from before the loss are taken out; other requests stay in the
    // queue.
    m_connection->removeIf([](const Message& message) { return message.is(Request::CheckServerTime); });
    // Queued before open attaches the socket, so the login is already waiting when the new
    // connection can send.
    DataInteraction::getInstance()->login(vars.m_currentAccount, vars.m_loginName, true);
    open(std::move(socket));
}
