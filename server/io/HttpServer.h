#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace server {

struct HttpRequest {
    std::string path;
    // The fields of the query and of a form body, decoded.
    std::map<std::string, std::string> fields;

    // Empty when the field is absent.
    std::string field(const std::string& name) const {
        const auto found = fields.find(name);
        return found == fields.end() ? std::string() : found->second;
    }
};

struct HttpResponse {
    static constexpr int kOk = 200;
    static constexpr int kBadRequest = 400;
    static constexpr int kForbidden = 403;
    static constexpr int kNotFound = 404;
    static constexpr int kUnavailable = 503;

    std::string body;
    int status = kOk;
};

// Serves GET and POST on the loopback address. The handler runs on threads of the HTTP server's own.
class HttpServer {
public:
    // Port 0 picks a free one. Throws when the port is taken.
    HttpServer(int port, std::function<HttpResponse(const HttpRequest&)> handler);
    ~HttpServer();

    int port() const { return m_port; }

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    int m_port;
};

}  // namespace server
