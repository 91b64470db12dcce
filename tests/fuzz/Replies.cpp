// The frame cutter and every reply handler. The input is tried as a stream, and as the body of the reply that its first
// two bytes pick.
#include "Sandbox.h"
#include "data/Vars.h"
#include "data/tables/Infos.h"
#include "net/Database.h"
#include "net/NetworkCallBack.h"
#include "net/NotificationLayer.h"
#include "net/wire/FrameCutter.h"

namespace {

// Reply ids are 40000 and a group of hundreds, each with at most twenty members.
uint16_t replyId(unsigned char group, unsigned char member) {
    return 40000 + group % 20 * 100 + member % 20;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    static const Sandbox sandbox;
    [[maybe_unused]] static const bool ready = [] {
        Vars::getInstance();
        infos().load();
        return true;
    }();
    if (size < 2) return 0;
    FrameCutter cutter;
    cutter.append(Message({replyId(data[0], data[1])}, {data + 2, size - 2}).enpacket());
    cutter.append({data, size});
    while (auto message = cutter.next()) NetworkCallBack::onRecvMsg(*message);
    Director::get().step();
    // Some replies add to what is there.
    NotificationLayer::getInstance()->clearDataExceptAccount();
    NotificationLayer::getInstance()->removeAllChildren();
    return 0;
}
