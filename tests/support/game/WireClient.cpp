/*
 * Speaks the game's protocol over a plain loopback socket, and adds a test fixture that starts the
 * server and queries its web port. A request is written, the server is synced, and then all
 * waiting bytes are cut into messages. The heads and messages of one exchange are replaced by the
 * next, while the latest message of each id stays.
 */
#include "support/game/WireClient.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int connectTo(int port) {
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(connection);
        throw std::runtime_error("cannot connect to the server");
    }
    const int on = 1;
    // Without this, a small request could be held back until earlier data is acknowledged.
    setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return connection;
}

// Appends what can be read; true once the other side has closed.
bool readAll(int connection, int flags, std::string& bytes) {
    std::array<char, 16384> buffer;
    ssize_t count = 0;
    while ((count = recv(connection, buffer.data(), buffer.size(), flags)) > 0) bytes.append(buffer.data(), count);
    // A count of 0 is an orderly close. On -1, EAGAIN means that nothing more is waiting, and
    // another error, such as a reset, counts as closed. Without MSG_DONTWAIT the loop above runs
    // until the other side closes.
    return count == 0 || errno != EAGAIN;
}

}  // namespace

WireClient::WireClient(LocalServer& server) : m_server(server), m_socket(connectTo(server.gamePort())) {}

WireClient::WireClient(LocalServer& server, const std::string& account, bool reconnecting) : WireClient(server) {
    send(request::Login{.account = account, .relogin = reconnecting});
}

WireClient::~WireClient() {
    close(m_socket);
}

int WireClient::sendMessage(const Message& message) {
    sendBytes(message.enpacket());
    // The reply is the first head of this exchange with the request's sequence number; pushed
    // messages may stand before it. A login carries 0 and leaves the counter alone, so the first
    // request after it has 1.
    const auto reply = std::ranges::find(m_heads, message.getHead().m_seqId, &MessageHead::m_seqId);
    return reply == m_heads.end() ? ErrorId::None : reply->m_errorId;
}

void WireClient::write(std::string_view bytes) {
    ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void WireClient::sendBytes(std::string_view bytes) {
    write(bytes);
    receive();
}

void WireClient::receive() {
    // The sync must come first: once it returns, all replies are written, so a read that does not
    // block finds them.
    m_server.sync();
    std::string bytes;
    m_closed = readAll(m_socket, MSG_DONTWAIT, bytes);
    m_cutter.append(bytes);
    m_heads.clear();
    m_received.clear();
    while (auto message = m_cutter.next()) {
        m_heads.push_back(message->getHead());
        // The copy must be made before the next statement moves the message away.
        m_received.push_back(*message);
        m_latest[message->getHead().m_msgId] = std::move(*message);
    }
}

std::vector<int> WireClient::ids() const {
    std::vector<int> list;
    for (const MessageHead& head : m_heads) list.push_back(head.m_msgId);
    return list;
}

_BuildingDtoData WireClient::building(uint64_t idOrCode) {
    for (const _BuildingDtoData& record : current<reply::Buildings>().items) {
        // The same argument is compared with ids and codes, and the first record that matches
        // either wins.
        if (record.uid == idOrCode || static_cast<uint64_t>(record.code) == idOrCode) return record;
    }
    return {};
}

int WireClient::troops(int code) {
    // One reload serves whichever list is then read from the stored messages.
    reload();
    const auto list = Const::isSpellBullet(code) ? latest<reply::Spells>().items : latest<reply::Troops>().items;
    const auto found = std::ranges::find(list, code, &CodeCount::code);
    return found == list.end() ? 0 : found->count;
}

ServerTest::ServerTest(const LocalServer::Options& options) : server(options) {
    infos().load();
    server.start();
}

ServerTest::WebReply ServerTest::web(std::string_view path, std::string_view form) {
    const std::string request = fmt::format(
        "{} {} HTTP/1.1\r\nConnection: close\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: {}\r\n\r\n{}",
        form.empty() ? "GET" : "POST", path, form.size(), form);
    const int connection = connectTo(server.httpPort());
    send(connection, request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    // This read blocks until the server closes, which the request's "Connection: close" asks for.
    readAll(connection, 0, answer);
    close(connection);
    // From "HTTP/1.1 404 Not Found" the text after the first space gives 404, as stoi skips the
    // blank and stops at the next. An empty answer makes substr throw, which fails the test.
    return {std::stoi(answer.substr(answer.find(' '))), answer.substr(answer.find("\r\n\r\n") + 4)};
}
