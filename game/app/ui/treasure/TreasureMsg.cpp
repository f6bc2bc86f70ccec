/*
 * Sends the treasure requests to the server and turns the replies into windows, tips, stored data
 * and events. onModuleLoad registers the reply handlers, and each send function names the reply
 * type that belongs to its request. Handlers that open a window do so before they send their
 * event. The one piece of state kept here, the robRefreshing flag, decides whether a list reply
 * opens the snatch window or only updates it.
 */
#include "app/ui/treasure/TreasureMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/TreasurePacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/treasure/FaBaoData.h"
#include "app/ui/treasure/TreasureEvents.h"
#include "app/ui/treasure/TreasureYJDBData.h"

#include "app/ui/common/CommonServices.h"
#include "app/ui/treasure/TreasureComposeUI.h"
#include "app/ui/treasure/TreasureWindowIds.h"
#include "engine/base/Log.h"
#include "engine/base/StateReset.h"

namespace TreasureMsg {
namespace {

// These two values of err are outcomes of a one-key step and not refusals: the first ends in the
// success event, the second in a delayed retry.
constexpr std::uint32_t kOnekeyCaptured = 111;
constexpr std::uint32_t kOnekeyBusy = 222;

struct OnekeyState {
    bool robRefreshing = false;
};

OnekeyState& onekeyState() {
    static OnekeyState state;
    return state;
}

// A refusal ends here with at most a tip, and an error code without a text shows nothing. Neither
// the window nor the event follows, so listeners keep the list they had.
void RecvS2C_FabaoMulctRequestList(const pkt::S2C_FabaoMulctRequestList& reply) {
    if (reply.errorcode != 0) {
        if (const std::string_view tip = listRefusal(reply.errorcode); !tip.empty()) {
            GlobalFun::showErroTips(std::string(tip));
        }
        return;
    }
    // Opened before the event, so that a new window receives the list.
    if (!onekeyState().robRefreshing) {
        openWindow(eUI::UI_TREASUREROB);
    }
    EventManager::sendEvent(evt::UPDATEDATETREASUREROB{reply.mulctlist, reply.fabaospid});
}

void RecvS2C_FabaoMulctPkResult(const pkt::S2C_FabaoMulctPkResult& reply) {
    if (reply.errorcode != 0) {
        if (const std::string_view tip = snatchRefusal(reply.errorcode); !tip.empty()) {
            GlobalFun::showErroTips(std::string(tip));
        }
        return;
    }
    // Stored for a lost fight as well as a won one, and before the event, so that listeners can
    // read this result. An error reply leaves the earlier result in place.
    FaBaoData::get().data = reply;
    if (reply.success > 0) {
        if (GameScene* scene = GameScene::current()) {
            scene->hideUI(eUI::UI_TREASUREROB);
        }
        // No item kind: the compose listeners, which act for their own kind only, let it pass.
        EventManager::sendEvent(evt::UPDATE_FRAGECOMPOSE{0, ""});
    }
}

void RecvS2C_FabaoMulctPkResult_Mult(const pkt::S2C_FabaoMulctPkResult_Mult& reply) {
    // Opened first, so that the new window is there to receive the results.
    openWindow(eUI::UI_TREASURESAODANG);
    EventManager::sendEvent(evt::UPDATE_TREASURESAODANG{reply.resultlist});
}

// Sorts a step by err: captured sends qdRet 1, 0 sends 2 or 3, busy asks again later, and anything
// else is only logged. For example, err 0 with no card reward gives 2, and err 0 with a fragment
// card that the pool accepts gives 3.
void RecvSC_FabaoMulctOnekeyRet(const pkt::SC_FabaoMulctOnekeyRet& reply) {
    TreasureYJDBData& pool = TreasureYJDBData::get();
    if (reply.err == kOnekeyCaptured) {
        pool.updateSpData(reply.spid);
        EventManager::sendEvent(evt::UPDATE_YJDB_CAPTURESUCCESS{reply, 1});
        return;
    }
    if (reply.err == 0) {
        int qdRet = 2;
        if (!reply.cardreward.empty()) {
            const pkt::CardReward& card = reply.cardreward.front();
            const auto [id, kind] = GlobalFun::rewardType2ItemShowType(card.rewardid, card.rewardtype);
            // The order of the two tests matters: updateSpData changes the pool, so it must run
            // for fragment cards only. Only the first card reward is looked at.
            if (kind == ItemShowType::fabaosp && pool.updateSpData(id)) {
                qdRet = 3;
            }
        }
        EventManager::sendEvent(evt::UPDATE_YJDB_CAPTURESUCCESS{reply, qdRet});
        return;
    }
    if (reply.err == kOnekeyBusy) {
        // The retry lets the server spend an energy item, whatever the step first asked.
        GameScene* scene = GameScene::current();
        // The delayed call needs a scene to run on. Without one no retry is made and no event is
        // sent.
        if (scene == nullptr) {
            engine::log::error("treasure one-key: no scene for the retry of fragment {}", reply.spid);
            return;
        }
        // Copied because the retry runs after this handler has returned, when the reply may be
        // gone.
        const std::uint32_t spid = reply.spid;
        GlobalFun::delayPerform(
            scene, [spid] { SendCS_FabaoMulctOnekey(spid, true); }, kBusyRetryDelay);
        return;
    }
    // The run stalls without a line; the player leaves it with back.
    engine::log::info("treasure one-key: fragment {} refused with err {}", reply.spid, reply.err);
}

void RecvSC_FabaoExchangeRet(const pkt::SC_FabaoExchangeRet& reply) {
    if (reply.err != 0) {
        // Silent for the player, but the smelting layer must take presses again.
        engine::log::info("treasure smelting: exchange for fragment {} refused with err {}", reply.spid,
                          static_cast<int>(reply.err));
        EventManager::sendEvent(evt::RONGLIAN_REFUSED{reply.spid, reply.err});
        return;
    }
    // Falls back to the commodity type if fragments have no reward type of their own, so the award
    // window always gets a value.
    const std::int64_t rewardType =
        GlobalFun::itemShowType2RewardType(ItemShowType::fabaosp).value_or(RewardType::commodity);
    openWindow(eUI::UI_CommonAwardTips,
               CommonAwardTips::Args{.rewards = {CommonAwardTips::make(static_cast<int>(rewardType),
                                                                       static_cast<int>(reply.spid), 1)}});
    // Sent after the award window is opened. An exchange reply thus ends in one of two events,
    // this one or RONGLIAN_REFUSED.
    EventManager::sendEvent(evt::RONGLIAN_GETHG{reply.spid});
}

HG_REGISTER_MODULE(kModule, onModuleLoad);

}  // namespace

void sendRequestList(std::uint32_t fragmentId) {
    SendGamePacket(pkt::C2S_FabaoMulctRequestList{fragmentId}, awaits<pkt::S2C_FabaoMulctRequestList>);
}

void sendStartPk(std::uint32_t pos) {
    SendGamePacket(pkt::C2S_FabaoMulctStartPk{pos}, awaits<pkt::S2C_FabaoMulctPkResult>);
}

void sendStartPkMult(std::uint32_t pos) {
    // The count is fixed at five; the fights come back together in one reply.
    SendGamePacket(pkt::C2S_FabaoMulctStartPk_Mult{.pos = pos, .count = 5},
                   awaits<pkt::S2C_FabaoMulctPkResult_Mult>);
}

// The packet carries autouse as a byte, 1 or 0. The busy retry above also comes through here, with
// autouse set to true.
void SendCS_FabaoMulctOnekey(std::uint32_t spid, bool autouse) {
    SendGamePacket(
        pkt::CS_FabaoMulctOnekey{.spid = spid, .autouse = static_cast<std::uint8_t>(autouse ? 1 : 0)},
        awaits<pkt::SC_FabaoMulctOnekeyRet>);
}

void SendCS_FabaoExchange(const std::string& fabaouuid, std::uint32_t spid) {
    SendGamePacket(pkt::CS_FabaoExchange{.fabaouuid = fabaouuid, .spid = spid},
                   awaits<pkt::SC_FabaoExchangeRet>);
}

void SendCS_FabaoUpColor(const std::string& fabaouuid) {
    SendGamePacket(pkt::CS_FabaoUpColor{fabaouuid}, awaits<pkt::SC_FabaoUpColorRet>);
}

// The list handler reads this flag but does not clear it. Whoever sets it to true must set it
// back, or later list replies will not open the snatch window.
void setRobRefreshing(bool refreshing) {
    onekeyState().robRefreshing = refreshing;
}

bool robRefreshing() {
    return onekeyState().robRefreshing;
}

// An empty view means that there is no text for the code, and the caller then shows no tip. The
// texts are literals, so the returned view stays valid.
std::string_view listRefusal(std::uint32_t errorcode) {
    switch (errorcode) {
        case 1:
            return "这不是碎片";
        case 2:
            return "必须有1个同类碎片";
        case 3:
            return "执行数据库错误";
        case 4:
            return "冷却中";
        default:
            return {};
    }
}

// Numbered apart from listRefusal, so the two must not be swapped: code 4 means a cooldown there
// and too little energy here.
std::string_view snatchRefusal(std::uint32_t errorcode) {
    switch (errorcode) {
        case 1:
            return "没有请求数据2";
        case 2:
            return "免战";
        case 3:
            return "已被抢夺";
        case 4:
            return "精力值不足";
        case 5:
            return "已得到该灵宝";
        default:
            return {};
    }
}

// Only success is passed on, with the uuid telling listeners which treasure changed. Any other err
// ends here without an event or a tip.
void RecvSC_FabaoUpColorRet(const pkt::SC_FabaoUpColorRet& reply) {
    if (reply.err == 0) {
        EventManager::sendEvent(evt::TREASURE_LIANHUNSUCCESS{reply.fabaouuid});
    }
}

void onModuleLoad() {
    // Lets shared code get the arguments for the smelting view without including the compose
    // window's header. They are built anew at each call.
    CommonServices::features().treasureSmeltingArgs = [] {
        return EventArgs::of(TreasureComposeUI::Args{.reselect = false, .smelting = true});
    };
    // Clears the stored fight result when the main scene is left, so that it does not carry over
    // into the next one.
    MainSceneExit::join(MainSceneExit::Step::TreasureData, "FaBaoData", [] { FaBaoData::get().reset(); });
    using ScriptPacketManager::RegistScriptPacket;
    // A reply reaches its handler only through this list, so a new handler needs its own line
    // here.
    RegistScriptPacket(RecvS2C_FabaoMulctRequestList);
    RegistScriptPacket(RecvS2C_FabaoMulctPkResult);
    RegistScriptPacket(RecvS2C_FabaoMulctPkResult_Mult);
    RegistScriptPacket(RecvSC_FabaoMulctOnekeyRet);
    RegistScriptPacket(RecvSC_FabaoExchangeRet);
    RegistScriptPacket(RecvSC_FabaoUpColorRet);
}

}  // namespace TreasureMsg

// Puts the flag back to false on a state reset, so that a refresh cut short does not keep later
// lists from opening the window.
HG_REGISTER_STATE("TreasureMsg", [] { TreasureMsg::onekeyState() = {}; });
