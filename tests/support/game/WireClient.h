#pragma once

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "data/rules/Const.h"
#include "data/tables/Infos.h"
#include "net/wire/Codec.h"
#include "net/wire/FrameCutter.h"
#include "net/wire/Replies.h"
#include "net/wire/Requests.h"
#include "support/game/LocalServer.h"

// A bare connection to the local server, for tests of the protocol without the game.
class WireClient {
public:
    explicit WireClient(LocalServer& server);
    // Connects and logs in.
    WireClient(LocalServer& server, const std::string& account, bool reconnecting = false);
    WireClient(const WireClient&) = delete;
    ~WireClient();

    // Sends a request and takes in all that follows. Returns the error id of its reply, 0 when there is none.
    template <class Body>
    int send(const Body& body) {
        return sendMessage(wire::encode(body, Body::kId == Request::Login ? 0 : ++m_seqId));
    }
    // Sends a request and does not wait for the server.
    template <class Body>
    void post(const Body& body) {
        write(wire::encode(body, ++m_seqId).enpacket());
    }
    void sendBytes(std::string_view bytes);
    // Takes in what the server has pushed.
    void receive();
    void reload() { send(request::ReloadPlayer{}); }
    int lastSeqId() const { return m_seqId; }
    bool closedByServer() const { return m_closed; }

    // What arrived in the last exchange.
    const std::vector<MessageHead>& heads() const { return m_heads; }
    std::vector<int> ids() const;

    // The latest message of a kind; throws when none has come.
    template <class Body>
    Body latest() {
        return wire::decode<Body>(m_latest.at(static_cast<int>(Body::kId)));
    }
    // Every message of a kind in the last exchange, in order.
    template <class Body>
    std::vector<Body> each() {
        std::vector<Body> bodies;
        for (Message& message : m_received) {
            if (message.is(Body::kId)) bodies.push_back(wire::decode<Body>(message));
        }
        return bodies;
    }

    // These reload first, so they tell the server's present state.
    template <class Body>
    Body current() {
        reload();
        return latest<Body>();
    }
    PlayerDto player() { return current<reply::Player>().dto; }
    // By id, or the first of a code; an all-zero record when there is none.
    _BuildingDtoData building(uint64_t idOrCode);
    // Soldiers or spells.
    int troops(int code);

private:
    int sendMessage(const Message& message);
    void write(std::string_view bytes);

    LocalServer& m_server;
    int m_socket;
    int m_seqId = 0;
    bool m_closed = false;
    FrameCutter m_cutter;
    std::vector<MessageHead> m_heads;
    std::vector<Message> m_received;
    std::map<int, Message> m_latest;
};

// A running server, and the tables that it uses.
class ServerTest : public testing::Test {
protected:
    struct WebReply {
        int status = 0;
        std::string body;
    };

    explicit ServerTest(const LocalServer::Options& options = {});

    // A GET, or with a form a POST.
    WebReply web(std::string_view path, std::string_view form = {});
    static const buildingModelData& row(int code, int level) {
        return infos().buildingsInfo->getBuildingModelData(code, level);
    }

    LocalServer server;
};
