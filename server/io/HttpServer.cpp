/*
 * Passes GET and POST requests to one handler and sends back its text. The constructor binds the
 * port on the caller's thread, so that a failure throws there, and then starts a thread that
 * listens until the destructor stops and joins it. Handler calls come from a pool of three threads
 * and may overlap.
 */
#include "server/io/HttpServer.h"

#include <fmt/core.h>
#include <httplib.h>

namespace server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kThreads = 3;
constexpr size_t kMaxBodyBytes = 1 << 20;

}  // namespace

struct HttpServer::Impl {
    httplib::Server server;
    std::thread thread;
    std::atomic<bool> ended = false;
};

HttpServer::HttpServer(int port, std::function<HttpResponse(const HttpRequest&)> handler)
    : m_impl(std::make_unique<Impl>()), m_port(port) {
    httplib::Server& server = m_impl->server;
    const auto serve = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        // Building a map from the library's multimap keeps the first value of a repeated field:
        // a=1&a=2 gives 1.
        const HttpResponse answer = handler({request.path, {request.params.begin(), request.params.end()}});
        response.status = answer.status;
        response.set_content(answer.body, "text/plain; charset=utf-8");
    };
    server.Get(".*", serve).Post(".*", serve);
    // One request per connection, so that an idle client does not hold one of the few threads.
    server.set_payload_max_length(kMaxBodyBytes).set_keep_alive_max_count(1).set_tcp_nodelay(true);
    // The library's own options would let two servers share one port.
    server.set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // The library takes ownership of the raw pointer and deletes it.
    server.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kThreads).release(); };

    if (port == 0) m_port = server.bind_to_any_port(kLoopback);
    if (port == 0 ? m_port < 0 : !server.bind_to_port(kLoopback, port)) {
        throw std::runtime_error(fmt::format("cannot listen on HTTP port {}", port));
    }
    m_impl->thread = std::thread([this] {
        m_impl->server.listen_after_bind();
        // Lets the destructor go on when listening has ended by itself.
        m_impl->ended = true;
    });
}

HttpServer::~HttpServer() {
    // Stopping has no effect before the listening has begun.
    while (!m_impl->server.is_running() && !m_impl->ended) std::this_thread::yield();
    m_impl->server.stop();
    m_impl->thread.join();
}

}  // namespace server
