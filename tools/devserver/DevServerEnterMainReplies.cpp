#include "devserver/DevServerFeature.h"

#include "app/public/CommonPacketNightFair.h"
#include "app/public/CommonPacketRecharge.h"
#include "app/public/PacketEnum.h"
#include "app/public/PacketRoutes.h"

namespace devserver {
namespace {

// The awaited replies of the enter-main burst that no feature answers: each request gets its reply with every
// field zero, so that the client's waiting layer ends. Requests that await nothing are not listed and stay
// unanswered.
struct BurstReply {
    PacketId request;
    PacketId reply;
};
constexpr BurstReply kBurstReplies[] = {
    {PktType::CS_GMStoreMain, PktType::SC_GMStoreMain},
    {PktType::CS_InfiniteUnbindMain, PktType::SC_InfiniteUnbindMain},
};

class EnterMainRepliesFeature final : public Feature {
  public:
    using Feature::Feature;

    void add() override {
        for (const BurstReply& entry : kBurstReplies) {
            const std::uint16_t reply = packetId(entry.reply);
            addRoute(packetId(entry.request),
                     [this, reply](Session& s, const engine::net::Frame&) { pushZero(s, reply); });
        }
        // The power change awaits nothing; the server takes it silently.
        takeQuietly(packetId(PktType::CS_ZdlChange));
    }
};

}  // namespace
}  // namespace devserver

HG_DEVSERVER_FEATURE(EnterMainReplies, devserver::EnterMainRepliesFeature);
