#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/socket/IPAddress.h"
#include "net/wire/Message.h"

class Connection;
class SocketException;
class TCPClientSocket;

// How far loading has come. Below TablesLoaded it counts downloaded files; from Player on, each reply sets its own.
namespace LoadState {
enum : int {
    Start = 1,
    TablesLoaded = 30,
    Connecting = 32,
    Connected = 36,
    LoggingIn = 38,
    Player = 39,
    Buildings = 41,
    Troops = 42,
    BarrackQueues = 43,
    Tombstones = 44,
    Achievements = 46,
    Research = 49,
    SpellQueue = 50,
    Spells = 51,
    Mail = 54,
    Campaign = 57,
    Heroes = 58,
    Recruited = 59,
    Items = 60,
    Rewards = 62,
    Recharge = 63,
    Revenge = 65,
    Done = 66,
};
}

// The session with the game server: the login gate, reconnecting, and the states that screens poll.
// Engine thread only. Connection does the socket work on its own threads and posts what it receives.
class Network {
public:
    enum State : int { Connected = 0, Closed = 4 };

    // Counts since the process began.
    struct Traffic {
        uint64_t framesSent = 0;      // written to a socket
        uint64_t framesReceived = 0;  // cut from a socket's bytes
        uint64_t framesHandled = 0;   // of those, done with on the engine thread
    };

    static Network* getInstance();
    ~Network();

    // Resolves the server's name; throws SocketException when it cannot.
    void init(const std::string& host, int port);
    // Starts the send and receive threads; 0 on success. They end with the process.
    int createRecSendThread();
    // Blocks until connected. A failure is also shown to the player.
    bool connect();
    // Ends the session: drops the socket, the queued requests and the replies not yet handled.
    void close();

    int getState() const { return m_state; }
    int getDataLoadState() const { return m_dataLoadState; }
    void setDataLoadState(int state);
    bool getLoginState() const { return m_loginState; }
    void setLoginState(bool loggedIn);

    // Requests wait while there is no connection; between connecting and the login reply, only the login may leave and
    // the others are dropped. Both return the queue's length.
    size_t pushMsg(Message message);
    size_t pushFrontMsg(Message message);
    size_t getMessageCount() const;

    // The oldest rolling notice, or "".
    std::string getOneScrollMessage();
    int getScrollMessageCount() const;

    Traffic traffic() const;
    // True when no thread has work in hand: nothing waits to be written to an open socket, no attempt to connect is
    // running, and all that was received has been handled. Replies may still be on their way.
    bool isIdle() const;
    // True when the threads wait for more: all is written, and all that has arrived is posted to the engine thread.
    bool areThreadsWaiting() const;

    bool m_netAlive = true;

private:
    Network();

    void open(std::shared_ptr<TCPClientSocket> socket);
    void dropConnection();
    void onPeerClosed();
    void onException(const char* where, const SocketException& exception);
    void doAutoConnect(int failures);
    void onReconnectFailed(int failures);
    void onReconnected(std::shared_ptr<TCPClientSocket> socket, int failures);

    std::unique_ptr<Connection> m_connection;
    IPAddress m_serverAddress;
    int m_serverPort = 0;
    State m_state = Closed;
    int m_dataLoadState = LoadState::Start;
    bool m_loginState = false;
};
