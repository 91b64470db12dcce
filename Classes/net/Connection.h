#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>

#include "net/Network.h"

// The threads under Network: one writes the send queue, one cuts frames, and a short-lived one connects.
// Its functions are called on the engine thread, and so are the listeners. What a socket reported is dropped unheard
// once detach() has been called.
class Connection {
public:
    using Socket = std::shared_ptr<TCPClientSocket>;

    struct Listener {
        std::function<void(Message&)> onMessage;
        std::function<void()> onPeerClosed;
        std::function<void(const SocketException&)> onSendFailed;
    };

    explicit Connection(Listener listener) : m_listener(std::move(listener)) {}
    ~Connection();

    // Throws std::system_error when a thread cannot be started.
    void startThreads();
    // `done` gets null when the attempt failed.
    void connectInBackground(const IPAddress& address, int port, std::function<void(Socket)> done);
    void attach(Socket socket);
    // Also gives up an attempt to connect. The send queue is kept.
    void detach();

    // While the gate is shut, every request but the login is dropped when its turn comes.
    void setGateOpen(bool open);
    size_t push(Message message, bool toFront);
    void removeIf(const std::function<bool(const Message&)>& matches);
    size_t queueLength() const;

    Network::Traffic traffic() const { return {m_framesSent, m_framesReceived, m_framesHandled}; }
    bool isIdle() const;
    bool areThreadsWaiting() const;

private:
    void sendLoop();
    void write(Message message, std::unique_lock<std::mutex>& lock);
    void receiveLoop();
    void receiveUntilClosed(TCPClientSocket& socket, int epoch);
    std::string_view read(TCPClientSocket& socket, std::span<char> buffer);
    bool retire(const Socket& socket);
    void report(int epoch, std::function<void()> news);

    const Listener m_listener;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    // Guarded by m_mutex. A thread keeps its own reference to the socket for as long as it uses it.
    Socket m_socket;
    std::deque<Message> m_sendQueue;
    int m_epoch = 0;  // counts detach(); only the engine thread writes it
    bool m_gateOpen = false;
    bool m_writing = false;
    bool m_reading = false;
    bool m_stopping = false;

    std::atomic<uint64_t> m_framesSent = 0;
    std::atomic<uint64_t> m_framesReceived = 0;
    uint64_t m_framesHandled = 0;
    std::atomic<int> m_unheardReports = 0;
    bool m_connecting = false;
    std::atomic<int> m_runningAttempts = 0;

    // Last, so that they are joined before the rest is destroyed.
    std::jthread m_sendThread;
    std::jthread m_receiveThread;
    std::jthread m_connectThread;
};
