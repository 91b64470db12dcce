/*
 * Drives the TCP connections, a one-second timer and line input from one asio context, on the
 * thread that calls `run`. Each wait re-arms itself after its handler, and a ready socket is read
 * or written until the system has no more to give or take. Closing only shuts the socket;
 * `reportClosed` later drops the map entry and tells the owner. `listen` and `readLines` set up
 * waits that make progress only inside `run`.
 */
#include "server/io/EventLoop.h"

#include <unistd.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/posix/stream_descriptor.hpp>
#include <asio/post.hpp>
#include <asio/read_until.hpp>
#include <asio/signal_set.hpp>
#include <asio/steady_timer.hpp>
#include <future>
#include <map>

namespace server {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

// A client that lets this much pile up has stopped reading.
constexpr size_t kMaxUnsentBytes = 16 << 20;

struct Connection {
    ConnectionId id;
    tcp::socket socket;
    std::string unsent;
};
using ConnectionPtr = std::shared_ptr<Connection>;

}  // namespace

// Sockets are non-blocking and only waited on, so that `drain` can read them at any moment.
struct EventLoop::Impl {
    Handlers handlers;
    // Declared before the I/O objects below, which are built on it and must be destroyed before
    // it.
    asio::io_context context;
    tcp::acceptor acceptor{context};
    asio::steady_timer timer{context};
    asio::signal_set signals{context, SIGINT, SIGTERM};
    asio::posix::stream_descriptor input{context};
    std::string inputText;
    std::function<void(const std::string&)> lineHandler;
    std::map<ConnectionId, ConnectionPtr> connections;
    ConnectionId lastId = 0;
    std::atomic<bool> ended = false;

    void awaitClients() {
        acceptor.async_wait(tcp::acceptor::wait_read, [this](asio::error_code error) {
            if (error) return;
            acceptWaiting();
            awaitClients();
        });
    }

    void acceptWaiting() {
        asio::error_code error;
        // The acceptor does not block, so an empty queue ends the loop with an error. Ids count up
        // from 1.
        for (tcp::socket socket = acceptor.accept(error); !error; socket = acceptor.accept(error)) {
            socket.non_blocking(true, error);
            socket.set_option(tcp::no_delay(true), error);
            const auto connection = std::make_shared<Connection>(Connection{++lastId, std::move(socket), {}});
            connections[lastId] = connection;
            awaitBytes(connection);
        }
    }

    void awaitBytes(const ConnectionPtr& connection) {
        // The captured pointer keeps the connection alive while the wait is pending, even after
        // `reportClosed` has erased it.
        connection->socket.async_wait(tcp::socket::wait_read, [this, connection](asio::error_code error) {
            if (error) return;
            readWaiting(*connection);
            if (connection->socket.is_open()) awaitBytes(connection);
        });
    }

    void readWaiting(Connection& connection) {
        std::array<char, 16384> buffer;
        // The handler may close this connection, so the socket is checked before each read. The
        // view it gets points into the local buffer and holds only for that call. 20,000 waiting
        // bytes may come as 16,384 and then 3,616, so the borders between chunks mean nothing.
        while (connection.socket.is_open()) {
            asio::error_code error;
            const size_t count = connection.socket.read_some(asio::buffer(buffer), error);
            if (error == asio::error::would_block) return;
            if (error) return close(connection);
            handlers.received(connection.id, {buffer.data(), count});
        }
    }

    void writeUnsent(const ConnectionPtr& connection) {
        asio::error_code error;
        while (!error && !connection->unsent.empty()) {
            connection->unsent.erase(0, connection->socket.write_some(asio::buffer(connection->unsent), error));
        }
        if (error == asio::error::would_block) {
            connection->socket.async_wait(tcp::socket::wait_write, [this, connection](asio::error_code failed) {
                if (!failed) writeUnsent(connection);
            });
        } else if (error) {
            // What the peer wrote before it left is still to be read; the reading side closes the connection.
            connection->unsent.clear();
        }
    }

    void close(Connection& connection) {
        if (!connection.socket.is_open()) return;
        asio::error_code ignored;
        connection.socket.close(ignored);
        // Posted rather than called, because `close` may be running inside a handler or `send`.
        asio::post(context, [this] { reportClosed(); });
    }

    void reportClosed() {
        // Walks a copy, since entries are erased on the way and the handler may change the map
        // too.
        for (const auto& [id, connection] : std::map(connections)) {
            if (connection->socket.is_open()) continue;
            connections.erase(id);
            handlers.closed(id);
        }
    }

    void awaitSecond() {
        // Set after the handler has run, so 0.3 seconds of work put the ticks 1.3 seconds apart.
        timer.expires_after(1s);
        timer.async_wait([this](asio::error_code error) {
            if (error) return;
            handlers.everySecond();
            awaitSecond();
        });
    }

    void awaitLine() {
        asio::async_read_until(input, asio::dynamic_buffer(inputText), '\n',
                               [this](asio::error_code error, size_t size) {
                                   if (error) return context.stop();
                                   // `size` counts the newline: for "ab" and a newline it is 3,
                                   // and the line is "ab". Text read beyond that stays for the
                                   // next wait. A last line without a newline is not handed over.
                                   const std::string line = inputText.substr(0, size - 1);
                                   inputText.erase(0, size);
                                   lineHandler(line);
                                   awaitLine();
                               });
    }
};

EventLoop::EventLoop(Handlers handlers) : m_impl(std::make_unique<Impl>()) {
    m_impl->handlers = std::move(handlers);
}

EventLoop::~EventLoop() = default;

int EventLoop::listen(int port) {
    m_impl->acceptor = tcp::acceptor(m_impl->context, {asio::ip::address_v4::loopback(), static_cast<uint16_t>(port)});
    m_impl->acceptor.non_blocking(true);
    m_impl->awaitClients();
    return m_impl->acceptor.local_endpoint().port();
}

void EventLoop::readLines(std::function<void(const std::string&)> handler) {
    m_impl->lineHandler = std::move(handler);
    // A duplicate, so that closing the descriptor leaves the process's own standard input open.
    m_impl->input.assign(dup(STDIN_FILENO));
    m_impl->awaitLine();
}

void EventLoop::run() {
    m_impl->signals.async_wait([this](asio::error_code, int) { m_impl->context.stop(); });
    m_impl->awaitSecond();
    m_impl->context.run();
    m_impl->ended = true;
    // Takes in what clients wrote before the stop, and reports closings whose posted call did not
    // get to run.
    drain();
}

void EventLoop::send(ConnectionId id, std::string_view bytes) {
    const auto found = m_impl->connections.find(id);
    if (found == m_impl->connections.end()) return;
    std::string& unsent = found->second->unsent;
    // Bytes left from earlier mean that a wait for writing was already started; the new ones just
    // queue behind them.
    const bool waiting = !unsent.empty();
    unsent += bytes;
    if (unsent.size() > kMaxUnsentBytes) return close(id);
    if (!waiting) m_impl->writeUnsent(found->second);
}

void EventLoop::close(ConnectionId id) {
    const auto found = m_impl->connections.find(id);
    if (found != m_impl->connections.end()) m_impl->close(*found->second);
}

void EventLoop::drain() {
    m_impl->acceptWaiting();
    for (const auto& [id, connection] : m_impl->connections) m_impl->readWaiting(*connection);
    m_impl->reportClosed();
}

bool EventLoop::call(const std::function<void()>& work) {
    const auto task = std::make_shared<std::packaged_task<void()>>(work);
    std::future<void> done = task->get_future();
    asio::post(m_impl->context, [task] { (*task)(); });
    // A loop that has stopped does not run the task, so the wait wakes every 20 ms to look at
    // `ended`. On the loop's own thread this would wait forever.
    while (done.wait_for(20ms) != std::future_status::ready) {
        if (m_impl->ended) return false;
    }
    // Rethrows here whatever `work` threw.
    done.get();
    return true;
}

}  // namespace server
