#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace server {

using ConnectionId = int;

// The server's one working thread: its TCP connections on the loopback address, its timer and its control input.
// Everything but `call` belongs to the thread that runs the loop.
class EventLoop {
public:
    struct Handlers {
        std::function<void(ConnectionId, std::string_view bytes)> received;
        // Once for every connection, whichever side ended it, and never from inside `send` or `close`.
        std::function<void(ConnectionId)> closed;
        std::function<void()> everySecond;
    };

    explicit EventLoop(Handlers handlers);
    ~EventLoop();

    // Port 0 picks a free one. Returns the port; throws when it is taken.
    int listen(int port);
    // Hands over each line of the standard input, and stops the loop when that input ends.
    void readLines(std::function<void(const std::string&)> handler);
    // Runs until SIGINT, SIGTERM or the end of the input.
    void run();

    void send(ConnectionId id, std::string_view bytes);
    void close(ConnectionId id);
    // Handles everything that the clients have written so far.
    void drain();
    // From another thread: runs `work` on the loop and waits for it. False when the loop has ended first.
    bool call(const std::function<void()>& work);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace server
