/*
 * Runs the socket traffic on background threads and hands the results to the engine thread. push()
 * fills a queue that sendLoop() empties once attach() has supplied a socket, while receiveLoop()
 * cuts the bytes from the same socket into messages. News goes through report() stamped with an
 * epoch, and detach() moves the epoch on so that older news is dropped. retire() settles which
 * thread ends a socket, so its loss is reported once at most.
 */
#include "net/Connection.h"

#include <array>

#include "net/socket/SocketException.h"
#include "net/socket/TCPClientSocket.h"
#include "net/wire/FrameCutter.h"
#include "pub/Engine.h"

namespace {

constexpr size_t kReadSize = 4096;
// How long the end of the process waits for the last requests, such as the final moves, to be written.
constexpr std::chrono::milliseconds kFlushTimeout{500};

}  // namespace

Connection::~Connection() {
    std::unique_lock lock(m_mutex);
    // Gives the send thread time to empty the queue; without a socket nothing could be written, so
    // the wait ends at once.
    m_changed.wait_for(lock, kFlushTimeout, [this] { return !m_socket || (m_sendQueue.empty() && !m_writing); });
    m_stopping = true;
    // Shutting the socket down releases a receive thread blocked on it, which would otherwise hold
    // up the join when the members are destroyed.
    if (m_socket) retire(m_socket);
    m_changed.notify_all();
}

void Connection::startThreads() {
    // A thread already started is joinable, so a repeated call, or one after a start that threw
    // halfway, adds just what is missing.
    if (!m_receiveThread.joinable()) m_receiveThread = std::jthread([this] { receiveLoop(); });
    if (!m_sendThread.joinable()) m_sendThread = std::jthread([this] { sendLoop(); });
}

void Connection::connectInBackground(const IPAddress& address, int port, std::function<void(Socket)> done) {
    m_connecting = true;
    ++m_runningAttempts;
    // Assigning to a jthread that still runs asks the old thread to stop and joins it first. The
    // epoch is captured here, on the engine thread, before the new thread exists.
    m_connectThread = std::jthread([this, address, port, done, epoch = m_epoch](std::stop_token stop) {
        Socket socket;
        try {
            socket = std::make_shared<TCPClientSocket>(address, port, stop);
        } catch (const SocketException& failure) {
            Log::write("cannot reach {}:{}: {}", address.GetUnmappedAddressString(), port, failure.what());
        }
        report(epoch, [this, done, socket] {
            m_connecting = false;
            done(socket);
        });
        --m_runningAttempts;
    });
}

void Connection::attach(Socket socket) {
    const std::scoped_lock lock(m_mutex);
    m_socket = std::move(socket);
    m_changed.notify_all();
}

void Connection::detach() {
    m_connectThread.request_stop();
    // The attempt's own report carries the old epoch and goes unheard, so it would never clear
    // this flag.
    m_connecting = false;
    const std::scoped_lock lock(m_mutex);
    ++m_epoch;
    if (m_socket) retire(m_socket);
}

void Connection::setGateOpen(bool open) {
    const std::scoped_lock lock(m_mutex);
    m_gateOpen = open;
}

size_t Connection::push(Message message, bool toFront) {
    const std::scoped_lock lock(m_mutex);
    m_sendQueue.insert(toFront ? m_sendQueue.begin() : m_sendQueue.end(), std::move(message));
    m_changed.notify_all();
    return m_sendQueue.size();
}

void Connection::removeIf(const std::function<bool(const Message&)>& matches) {
    const std::scoped_lock lock(m_mutex);
    std::erase_if(m_sendQueue, matches);
}

size_t Connection::queueLength() const {
    const std::scoped_lock lock(m_mutex);
    return m_sendQueue.size();
}

// Covers the engine thread's share too: reports not yet run and frames not yet handled count as
// work.
bool Connection::isIdle() const {
    const std::scoped_lock lock(m_mutex);
    return !m_writing && (!m_socket || m_sendQueue.empty()) && !m_connecting && m_unheardReports == 0 &&
           m_framesHandled == m_framesReceived;
}

// Looks at the threads alone and leaves out posted reports, so it can turn true while the engine
// thread is blocked polling it.
bool Connection::areThreadsWaiting() const {
    const std::scoped_lock lock(m_mutex);
    if (m_writing || m_reading || m_runningAttempts > 0) return false;
    return !m_socket || (m_sendQueue.empty() && !m_socket->hasInput(false));
}

void Connection::sendLoop() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || (m_socket && !m_sendQueue.empty()); });
        if (m_stopping) return;
        Message message = std::move(m_sendQueue.front());
        // The message leaves the queue before it is written, so one whose write fails is not sent
        // again. The lock is held until write() sets m_writing, so no observer sees an empty queue
        // and an idle writer in between.
        m_sendQueue.pop_front();
        if (m_gateOpen || message.is(Request::Login)) {
            write(std::move(message), lock);
        } else {
            Log::write("发送数据 消息号 {}", message.getHead().m_msgId);
            Log::line("Network::getInstance()->getLoginState() == false return");
        }
        m_changed.notify_all();
    }
}

// Lets go of the lock for the time of the write.
void Connection::write(Message message, std::unique_lock<std::mutex>& lock) {
    const Socket socket = m_socket;
    m_writing = true;
    lock.unlock();
    try {
        socket->SendData(message.enpacket());
        ++m_framesSent;
        lock.lock();
    } catch (const SocketException& failure) {
        lock.lock();
        // retire() succeeds only if this socket is still the current one, so m_epoch is still the
        // epoch it belongs to.
        if (retire(socket)) report(m_epoch, [this, failure] { m_listener.onSendFailed(failure); });
    }
    m_writing = false;
}

void Connection::receiveLoop() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || m_socket; });
        if (m_stopping) return;
        const Socket socket = m_socket;
        // Taken under the same lock as the socket, so the two belong together even if detach()
        // runs right afterwards.
        const int epoch = m_epoch;
        lock.unlock();
        receiveUntilClosed(*socket, epoch);
        lock.lock();
        // False after detach() or a failed write has ended the socket, which keeps the loss from
        // being reported twice.
        if (retire(socket)) report(epoch, m_listener.onPeerClosed);
        m_reading = false;
    }
}

void Connection::receiveUntilClosed(TCPClientSocket& socket, int epoch) {
    FrameCutter cutter;  // half a frame ends with its connection
    std::array<char, kReadSize> buffer;
    for (std::string_view bytes; !(bytes = read(socket, buffer)).empty();) {
        cutter.append(bytes);
        // One read can complete several frames, and a frame longer than 4096 bytes needs more than
        // one read.
        while (auto message = cutter.next()) {
            ++m_framesReceived;
            report(epoch, [this, frame = std::move(*message)]() mutable { m_listener.onMessage(frame); });
            // Posted apart from report(), so frames dropped by detach() count as handled too. With
            // three received and two of them dropped, the count still reaches three and isIdle()
            // can turn true.
            post([this] { ++m_framesHandled; });
        }
    }
}

// Marks the thread as busy before it takes bytes from the socket, so that they are never in neither place.
std::string_view Connection::read(TCPClientSocket& socket, std::span<char> buffer) {
    std::unique_lock lock(m_mutex);
    m_reading = false;
    lock.unlock();
    socket.hasInput(true);
    lock.lock();
    m_reading = true;
    lock.unlock();
    return socket.RecvData(buffer);
}

// With the lock held. False when somebody else has already ended this socket, and reported it if that was due.
bool Connection::retire(const Socket& socket) {
    // Comparing the pointers keeps a thread that is late with an old socket from closing the one
    // attached since.
    if (socket != m_socket) return false;
    m_socket->Shutdown();
    m_socket.reset();
    m_changed.notify_all();
    return true;
}

void Connection::report(int epoch, std::function<void()> news) {
    // Counted before posting and taken back after the news has run, so isIdle() sees no gap in
    // between.
    ++m_unheardReports;
    post([this, epoch, news = std::move(news)] {
        if (epoch == m_epoch) news();
        --m_unheardReports;
    });
}
