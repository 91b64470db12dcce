// The frame cutter and every reply handler. The input is tried as a stream, and as the body of the reply that its first
// byte picks from the handlers' own table; the second byte may give that reply an error, as the server's refusals do.
#include "HandledReplies.h"
#include "Sandbox.h"
#include "data/Vars.h"
#include "data/tables/Infos.h"
#include "net/Database.h"
#include "net/NetworkCallBack.h"
#include "net/NotificationLayer.h"
#include "net/wire/FrameCutter.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    static const Sandbox sandbox;
    static const std::vector<Reply> ids = [] {
        Vars::getInstance();
        infos().load();
        return handledReplies();
    }();
    if (size < 2) return 0;
    constexpr unsigned char kErrorIds = 32;  // a few beyond the last one the server sends
    const auto id = static_cast<uint16_t>(ids[static_cast<unsigned char>(data[0]) % ids.size()]);
    const auto choice = static_cast<unsigned char>(data[1]);
    const auto errorId = static_cast<int16_t>(choice < 128 ? 0 : -(choice % kErrorIds));
    FrameCutter cutter;
    cutter.append(Message({id, errorId}, {data + 2, size - 2}).enpacket());
    cutter.append({data, size});
    while (auto message = cutter.next()) NetworkCallBack::onRecvMsg(*message);
    Director::get().step();
    // Some replies add to what is there.
    NotificationLayer::getInstance()->clearDataExceptAccount();
    NotificationLayer::getInstance()->removeAllChildren();
    return 0;
}
