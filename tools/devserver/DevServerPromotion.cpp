// The devserver's answers for the referral messages. Sample rules: a role binds once, to a referrer the state
// knows; the newcomer reward is claimed once after binding; a stage is claimed while it has open claims.

#include "devserver/DevServerPromotion.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"

#include "app/public/ActivityPagePacket.h"
#include "app/public/CommonPacketActivity.h"
#include "app/public/PacketEnum.h"

#include "engine/base/Log.h"

namespace devserver {

namespace {

class PromotionFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
};

}  // namespace

// Registers the enter-main push and the five request handlers. The two helper lambdas are locals
// of this method while the handlers run after it has returned, so they are captured by copy; a
// capture by reference would dangle.
void PromotionFeature::add() {
    // Returns the address of the entry inside the feature state, so what a handler changes through
    // it is kept for later requests. Null means the session has no role, and every caller checks
    // for that.
    const auto roleOfPromotion = [this](Session& session) -> PromotionRole* {
        const Character* role = roleOf(session);
        if (role == nullptr) {
            return nullptr;
        }
        return &featureState<PromotionState>().roles[role->guid];
    };
    // The values are matched to the packet by position, so their order has to follow the packet's
    // fields.
    const auto record = [](const PromotionRole& role) {
        return pkt::SC_TGQueryEnc{role.tgnum, static_cast<std::uint8_t>(role.bound ? 1 : 0),
                                  "0",        static_cast<std::uint8_t>(role.claimed ? 1 : 0),
                                  role.times, role.getalready};
    };

    pushAtEnterMain([this, roleOfPromotion, record](Session& s, const Character&) {
        // The open flag only holds back this unasked push; a client that sends the query is
        // answered either way.
        if (!featureState<PromotionState>().open) {
            return;
        }
        if (PromotionRole* role = roleOfPromotion(s)) {
            send(s, packetId(PktType::SC_TGQueryEnc), record(*role));
        }
    });

    builtIn<pkt::CS_TGQueryEnc>(packetId(PktType::CS_TGQueryEnc),
                                [this, roleOfPromotion, record](Session& s, const pkt::CS_TGQueryEnc&) {
                                    if (PromotionRole* role = roleOfPromotion(s)) {
                                        send(s, packetId(PktType::SC_TGQueryEnc), record(*role));
                                    }
                                });

    // A lookup only: it shows whom an id belongs to and binds nothing. The sample id 10086 is
    // answered with server id "3" and that referrer's name.
    builtIn<pkt::CS_TGTryBind>(
        packetId(PktType::CS_TGTryBind), [this](Session& s, const pkt::CS_TGTryBind& request) {
            const PromotionState& state = featureState<PromotionState>();
            const auto found = state.referrers.find(request.playerid);
            // An unknown id is refused the client's way: a server id that no server list holds.
            send(s, packetId(PktType::SC_TGTryBind),
                 found == state.referrers.end()
                     ? pkt::SC_TGTryBind{"0", ""}
                     : pkt::SC_TGTryBind{std::to_string(found->second.serverid), found->second.playername});
        });

    builtIn<pkt::CS_TGBind>(
        packetId(PktType::CS_TGBind), [this, roleOfPromotion](Session& s, const pkt::CS_TGBind& request) {
            PromotionRole* role = roleOfPromotion(s);
            // A role can bind once, and only to an id the state lists. A refusal is logged and
            // sends nothing back.
            if (role == nullptr || role->bound ||
                !featureState<PromotionState>().referrers.contains(request.playerid)) {
                engine::log::info("devserver: the bind to {} is refused", request.playerid);
                return;
            }
            // Only the fact of the bind is recorded, not which referrer was chosen.
            role->bound = true;
            send(s, packetId(PktType::SC_TGBind), pkt::SC_TGBind{});
        });

    builtIn<pkt::CS_GetBindEnc>(packetId(PktType::CS_GetBindEnc),
                                [this, roleOfPromotion](Session& s, const pkt::CS_GetBindEnc&) {
                                    PromotionRole* role = roleOfPromotion(s);
                                    // The claim needs an earlier bind and works once; setting
                                    // claimed before the reply makes a repeated request end here.
                                    if (role == nullptr || !role->bound || role->claimed) {
                                        engine::log::info("devserver: the newcomer reward is refused");
                                        return;
                                    }
                                    role->claimed = true;
                                    send(s, packetId(PktType::SC_GetBindEnc), pkt::SC_GetBindEnc{});
                                });

    builtIn<pkt::CS_TGGetEnc>(
        packetId(PktType::CS_TGGetEnc), [this, roleOfPromotion](Session& s, const pkt::CS_TGGetEnc& request) {
            PromotionRole* role = roleOfPromotion(s);
            // Stage ids count from 1 and the vectors from 0, so id 3 uses index 2. Id 0 is mapped
            // to 0 to keep the subtraction from wrapping and is then refused below.
            const std::size_t at = request.encid == 0 ? 0 : request.encid - 1u;
            // The order matters: the role and both sizes are tested before times is indexed. A
            // role whose vectors are still empty, as they are by default, has every stage claim
            // refused.
            if (role == nullptr || request.encid == 0 || at >= role->times.size() ||
                at >= role->getalready.size() || role->times[at] <= 0) {
                engine::log::info("devserver: the stage claim {} is refused", request.encid);
                return;
            }
            // One claim moves from open to taken, so the sum of the two counters stays the same: 2
            // open and 0 taken become 1 and 1.
            --role->times[at];
            ++role->getalready[at];
            send(s, packetId(PktType::SC_TGGetEnc), pkt::SC_TGGetEnc{request.encid});
        });
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(Promotion, devserver::PromotionFeature);
