/*
 * Carries the group recharge's traffic between the server and the windows. The two senders issue
 * requests, and the two receivers turn replies into events, with the main reply also driving the
 * top button and its red point. A successful claim requests the main state again, so the claimable
 * marks are always worked out from a server reply. The remaining functions are helpers for tiers
 * and time text.
 */
#include "app/ui/chargeGroup/ChargeGroupMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/ChargeGroupPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/chargeGroup/ChargeGroupEvents.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace ChargeGroup {

void SendCS_ChargeGroupMain() {
    SendGamePacket(pkt::CS_ChargeGroupMain{}, awaits<pkt::SC_ChargeGroupMain>);
}

void SendCS_ChargeGroupGetReward(std::int32_t tier, std::int32_t defineId) {
    SendGamePacket(pkt::CS_ChargeGroupGetReward{tier, defineId}, awaits<pkt::SC_ChargeGroupGetReward>);
}

void RecvSC_ChargeGroupMain(const pkt::SC_ChargeGroupMain& reply) {
    // The button needs both state 1 and error code 0; any other combination hides it.
    if (reply.CGState != 1 || reply.errorcode != 0) {
        EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, false});
    } else {
        EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, true});
        bool red = false;
        for (int tier = 1; tier <= kTiers; ++tier) {
            // One claimable item in any tier is enough, and once it is found the later tiers are
            // not searched.
            red = red || anyClaimable(tierList(reply, tier));
        }
        RedPoint::sendRedPoint(red, eUI::UI_ChargeGroupUI);
    }
    // Sent in both cases, so a listener must check CGState and errorcode itself before using the
    // lists.
    EventManager::sendEvent(evt::CHARGE_GROUP_MAIN{reply});
}

void RecvSC_ChargeGroupGetReward(const pkt::SC_ChargeGroupGetReward& reply) {
    // A refused claim ends here: no refresh is requested and no event is sent.
    if (reply.errorcode != 0) {
        return;
    }
    SendCS_ChargeGroupMain();
    EventManager::sendEvent(evt::CHARGE_GROUP_GET_REWARD{reply});
}

// Returns a reference into the reply, which must outlive its use. Any tier other than 1 or 2
// yields the third list.
const std::vector<pkt::SC_CGOneItem>& tierList(const pkt::SC_ChargeGroupMain& reply, int tier) {
    switch (tier) {
        case 1:
            return reply.OneList;
        case 2:
            return reply.TwoList;
        default:
            return reply.ThreeList;
    }
}

bool anyClaimable(const std::vector<pkt::SC_CGOneItem>& list) {
    return std::any_of(list.begin(), list.end(),
                       [](const pkt::SC_CGOneItem& item) { return item.RewardState == kClaimable; });
}

// The rows still belong to the loaded table, so callers must not delete these pointers. If reading
// throws, the error is logged and the rows gathered so far are returned, possibly none.
std::vector<RechargeRewardRow*> tierRows(int tier) {
    std::vector<RechargeRewardRow*> rows;
    try {
        for (const auto& [key, row] : gamedata::loader().table<RechargeRewardRow>().rows()) {
            if (row->reach == tier) {
                rows.push_back(row.get());
            }
        }
    } catch (const std::exception& error) {
        engine::log::error("group recharge: the table rechargereward cannot be read: {}", error.what());
    }
    return rows;
}

// Hours are not carried into days and no part is padded: 3725 seconds gives 1, 2 and 5, and 90061
// gives 25, 1 and 1.
std::string countdownText(std::int64_t seconds) {
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = (seconds - 3600 * hours) / 60;
    const std::int64_t secs = seconds - 3600 * hours - 60 * minutes;
    return std::to_string(hours) + "小时" + std::to_string(minutes) + "分" + std::to_string(secs) + "秒";
}

namespace {

void chargeGroupLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    // Both receivers must be registered before a reply arrives, since nothing else here calls
    // them.
    RegistScriptPacket(RecvSC_ChargeGroupMain);
    RegistScriptPacket(RecvSC_ChargeGroupGetReward);
    EnterMainCall::replace("SendCS_ChargeGroupMain", SendCS_ChargeGroupMain);
}

}  // namespace

}  // namespace ChargeGroup

HG_REGISTER_MODULE("app/ui/chargeGroup/ChargeGroupMsg", ChargeGroup::chargeGroupLoad);
