/*
 * Runs the game's network code against a loopback socket served by the test, so that replies, half
 * frames and lost connections come exactly when wanted. The fixture starts the network's threads
 * and points them at the peer's port. A session then needs a fixed order: connect, accept on the
 * peer, and a login reply before other requests leave. Two clocks are in play: await gives the
 * threads real time while game time stands still, and advance and waitUntil move game time for
 * timers such as retries and collected moves.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "data/Vars.h"
#include "net/BuildingMoveSender.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "net/NetPromptBox.h"
#include "net/Network.h"
#include "net/NotificationLayer.h"
#include "net/socket/SocketException.h"
#include "net/wire/Codec.h"
#include "net/wire/FrameCutter.h"
#include "net/wire/Replies.h"
#include "net/wire/Requests.h"
#include "support/driver/Driver.h"

namespace {

using testing::ElementsAre;

// An upper limit in real time, reached only when something fails; the waits end as soon as their
// condition holds.
constexpr std::chrono::milliseconds kPatience{30'000};

// The server's end of the socket, worked by the test itself.
class Peer {
public:
    Peer() : m_listener(socket(AF_INET, SOCK_STREAM, 0)) {
        // The port stays 0, so the system picks a free one, and getsockname then tells which.
        // Tests running side by side cannot collide.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        listen(m_listener, 1);
    }
    ~Peer() {
        hangUp();
        close(m_listener);
    }

    void accept() {
        // Polling first turns a missing connection into a failure instead of a test that hangs in
        // accept.
        ASSERT_TRUE(readable(m_listener));
        m_client = ::accept(m_listener, nullptr, nullptr);
        // A new connection starts with an empty cutter, so bytes left from the previous one cannot
        // mix with its frames.
        m_cutter = FrameCutter();
    }
    // The descriptor is replaced by -1, so a second call, or the destructor after a test has hung
    // up, cannot close a number that was given out again.
    void hangUp() { close(std::exchange(m_client, -1)); }
    // On Linux this ends the listening, and later connects are refused, while the descriptor stays
    // open for the destructor.
    void refuseConnections() { shutdown(m_listener, SHUT_RD); }
    void write(std::string_view bytes) { EXPECT_EQ(send(m_client, bytes.data(), bytes.size(), 0), std::ssize(bytes)); }

    // The next frame, which must be a Body.
    template <class Body>
    Body expect() {
        // Asks the cutter before the socket: one recv can bring several frames, and the second
        // would otherwise wait for bytes that never come. It can also bring half a frame, hence
        // the loop.
        auto message = m_cutter.next();
        for (char buffer[512]; !message && readable(m_client); message = m_cutter.next()) {
            const ssize_t count = recv(m_client, buffer, sizeof buffer, 0);
            if (count <= 0) break;
            m_cutter.append({buffer, static_cast<size_t>(count)});
        }
        // Without a frame an empty message is used, so the id check reports the failure instead of
        // an empty optional being read.
        Message frame = message.value_or(Message());
        EXPECT_EQ(frame.getHead().m_msgId, static_cast<int>(Body::kId));
        lastSeqId = frame.getHead().m_seqId;
        return wire::decode<Body>(frame);
    }

    int port = 0;
    int lastSeqId = -1;

private:
    static bool readable(int descriptor) {
        pollfd watch{.fd = descriptor, .events = POLLIN};
        // A hang-up by the other end also counts as readable; recv then returns 0 and ends the
        // loop in expect.
        return poll(&watch, 1, kPatience.count()) == 1;
    }

    int m_listener;
    int m_client = -1;
    FrameCutter m_cutter;
};

class GameConnection : public Driver {
protected:
    GameConnection() {
        Director::get().setNotificationNode(NotificationLayer::getInstance());
        EXPECT_EQ(network.createRecSendThread(), 0);
        network.init("127.0.0.1", peer.port);
    }

    // Lets the network's threads work while the game's clock stands still.
    [[nodiscard]] static bool await(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // A step of zero seconds handles what the threads delivered without running any game
            // timer.
            Director::get().step(0);
        }
        return condition();
    }

    void acceptLogin() {
        peer.write(wire::encode(reply::Login{}).enpacket());
        ASSERT_TRUE(await([&] { return network.getLoginState(); }));
    }

    void logIn() {
        ASSERT_TRUE(network.connect());
        peer.accept();
        acceptLogin();
        // Marks the town as loaded. With it a lost connection is first restored silently; without
        // it the prompt comes at once.
        Vars::getInstance()->m_inGame = true;
    }

    Peer peer;
    Network& network = *Network::getInstance();
    DataInteraction& requests = *DataInteraction::getInstance();
};

TEST_F(GameConnection, OnlyTheLoginLeavesBeforeTheLoginReply) {
    requests.sendHaveMeal();
    EXPECT_EQ(network.getMessageCount(), 1u) << "it waits while there is no connection";
    ASSERT_TRUE(network.connect());
    EXPECT_EQ(network.getDataLoadState(), LoadState::Connected);
    peer.accept();

    // The meal request was queued first, yet the login must be the first frame the peer sees.
    requests.login("liu", "key");
    EXPECT_EQ(peer.expect<request::Login>().account, "liu");
    EXPECT_EQ(peer.lastSeqId, 0);

    acceptLogin();
    requests.sellBuilding(7);
    EXPECT_EQ(peer.expect<request::SellBuilding>().uid, 7u);
    EXPECT_EQ(peer.lastSeqId, 2);
    ASSERT_TRUE(await([&] { return network.isIdle(); }));
    // The login and the sale. The meal request asked for before connecting is not among the frames
    // sent.
    EXPECT_EQ(network.traffic().framesSent, 2u);
    EXPECT_EQ(network.traffic().framesHandled, 1u);
}

TEST_F(GameConnection, ADroppedSocketLogsInAgainSilentlyAndForgetsHalfAFrame) {
    logIn();
    Vars::getInstance()->m_currentAccount = "liu";
    // Only the first 26 bytes of the frame go out. If the client kept them, the login reply on the
    // next socket would be read as their continuation.
    peer.write(wire::encode(reply::ScrollNotice{"cut short"}).enpacket().substr(0, 26));
    peer.hangUp();
    ASSERT_TRUE(await([&] { return !network.getLoginState(); }));
    requests.sendHaveMeal();
    // The test does not call connect here; the client has to do it by itself.
    ASSERT_TRUE(await([&] { return network.getState() == Network::Connected; }));

    peer.accept();
    const auto login = peer.expect<request::Login>();
    EXPECT_EQ(login.account, "liu");
    EXPECT_EQ(login.relogin, 1);
    acceptLogin();
    frames(2);
    EXPECT_EQ(network.getScrollMessageCount(), 0);
    EXPECT_FALSE(find<NetPromptBox>());
}

TEST_F(GameConnection, AServerThatStaysDownPromptsAfterThirtyOneSeconds) {
    logIn();
    // Must come before the hang-up, or a quick reconnect could still reach the listening socket.
    peer.refuseConnections();
    peer.hangUp();
    ASSERT_TRUE(await([&] { return network.getState() == Network::Closed; }));

    const int64_t start = Clock::milliseconds();
    // Each step of game time first lets the threads become idle in real time, so a slow connection
    // attempt does not distort the seconds measured.
    EXPECT_TRUE(waitUntil([&] { return await([&] { return network.isIdle(); }) && find<NetPromptBox>(); }, 40));
    EXPECT_NEAR(Clock::milliseconds() - start, 31'000, 500);
}

TEST_F(GameConnection, BeforeTheTownIsLoadedALostConnectionPromptsAtOnce) {
    ASSERT_TRUE(network.connect());
    peer.accept();
    peer.hangUp();
    EXPECT_TRUE(await([&] { return find<NetPromptBox>() != nullptr; }));
}

TEST_F(GameConnection, ARefusedConnectionPrompts) {
    peer.refuseConnections();
    EXPECT_FALSE(network.connect());
    EXPECT_TRUE(waitUntil([&] { return find<NetPromptBox>() != nullptr; }, 1));
}

TEST_F(GameConnection, RepliesOfAClosedSessionAreNotApplied) {
    logIn();
    peer.write(wire::encode(reply::Resources{1, 2, 3}).enpacket());
    // Waits for the login reply and the resources without stepping the director. With await the
    // resources would be applied before the session is closed. Each turn sleeps 1000 microseconds,
    // so the counter runs in milliseconds.
    for (auto left = kPatience.count(); left > 0 && network.traffic().framesReceived < 2; --left) usleep(1000);
    network.close();
    // The late reply still counts as handled, though its silver must not reach the player.
    ASSERT_TRUE(await([&] { return network.traffic().framesHandled == 2; }));
    frames(2);
    EXPECT_EQ(playerDto().m_silver, 0);
    EXPECT_EQ(network.getState(), Network::Closed);
    EXPECT_FALSE(Vars::getInstance()->m_autoReconnect);
}

TEST_F(GameConnection, MovesLeaveEveryFiveSecondsWithEachBuildingsLastPlace) {
    Database::getInstance()->buildingDtoDatas = {{.uid = 1}};
    auto& moves = *BuildingMoveSender::getInstance();
    moves.init();
    moves.sentDataFromLocal(1, 10, 10);
    moves.sentDataFromLocal(2, 5, 6);
    moves.sentDataFromLocal(1, 12, 14);
    // The local record changes at once; only the sending waits.
    EXPECT_EQ(Database::getInstance()->findBuilding(1)->row, 14);
    advance(4.5f);
    EXPECT_EQ(network.getMessageCount(), 0u);

    logIn();
    advance(6);
    // One frame for each building, with its last place: the move of building 1 to (10, 10) never
    // leaves.
    for (const auto& [uid, column, row] : {request::MoveBuilding{1, 12, 14}, {2, 5, 6}}) {
        EXPECT_THAT(peer.expect<request::MoveBuilding>(), testing::FieldsAre(uid, column, row));
    }
    // The heartbeat serves as an end mark: were a third move sent, it would arrive here instead
    // and fail the id check.
    requests.sendHeatbeat();
    peer.expect<request::Heartbeat>();
}

TEST_F(GameConnection, UploadedTombstonesAreSentOnce) {
    logIn();
    Database::getInstance()->newTombstones = {{3, 4}};
    requests.uploadTombstoneData(1, true);
    requests.uploadTombstoneData(1, false);
    EXPECT_THAT(peer.expect<request::UploadTombstones>().tombstones, ElementsAre(Tombstone{3, 4}));
    // The second upload is still sent but is empty, because the first moved the new tombstone to
    // the list of known ones.
    EXPECT_THAT(peer.expect<request::UploadTombstones>().tombstones, ElementsAre());
    EXPECT_THAT(Database::getInstance()->tombstones, ElementsAre(Tombstone{3, 4}));
}

TEST(Addresses, AnIPv4AddressSurvivesItsMappedForm) {
    IPAddress address;
    address.SetHostName("10.1.2.3");
    IPAddress mapped = address;
    mapped.ConvertToAddressFamily(AF_INET6);
    EXPECT_NE(mapped, address);
    EXPECT_EQ(mapped.GetUnmappedAddressString(), "10.1.2.3");
    mapped.ConvertToAddressFamily(AF_INET);
    EXPECT_EQ(mapped, address);

    mapped.SetHostName("::1", true);
    // The IPv6 loopback is not a mapped address, so there is no IPv4 form to convert it to.
    EXPECT_THROW(mapped.ConvertToAddressFamily(AF_INET), SocketException);
    // The error number is printed in hexadecimal with eight digits: 111 = 6 * 16 + 15, or 6f.
    EXPECT_STREQ(SocketException(SocketException::Unknown, 111).what(),
                 "An unknown error occured (errno = 0x0000006f)\n");
}

}  // namespace
