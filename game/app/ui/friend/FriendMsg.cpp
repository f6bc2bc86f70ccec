/*
 * Turns the client's friend actions into packets and feeds the server's answers into
 * FriendDataPool. A request function sends one packet; its outcome arrives later in one of the
 * handlers, which changes the pool, opens a window or sends an event. The windows therefore read
 * the pool for results, and a true from a request means it was sent, not that the server granted
 * it. onModuleLoad connects the handlers, so it has to run before any reply can be handled.
 */
#include "app/ui/friend/FriendMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/FriendListPacket.h"
#include "app/public/FriendPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/FeatureServices.h"
#include "app/ui/friend/FriendDataPool.h"
#include "app/ui/friend/FriendEvents.h"
#include "app/ui/friend/FriendWindowIds.h"
#include "app/ui/helper/GlobalFunLayout.h"

namespace FriendMsg {
namespace {

FriendDataPool& pool() {
    return FriendDataPool::get();
}

// Deleting, blacklisting and lifting a blacklisting share this packet and differ only in the
// operation code. The direct reply is handled by an empty handler, so nothing changes in the pool
// until a list message arrives.
void sendChangeType(const std::string& playerid, std::uint8_t operation) {
    SendGamePacket(pkt::CS_ChangeFriendType{.playerid = playerid, .friendtype = operation});
}

void showInCurrent(WindowId id, const pkt::SuggistOne& info) {
    openWindow(id, info);
}

void Recv_SC_FriendList(const pkt::SC_FriendList& msg) {
    pool().initFromServer(msg);
    pool().checkNotify();
    // Sent after the pool is filled, because FriendUI answers this event by showing its first tab
    // straight from the pool.
    EventManager::sendEvent(EVT::UPDATE_FRIEND_LIST);
}

void Recv_SC_FriendAdd(const pkt::SC_FriendAdd& msg) {
    for (const pkt::FriendOne& record : msg.friendlist) {
        pool().add(record);
    }
    // Checked once after the whole batch, so a message with several friends leads to one check
    // over the final state.
    pool().checkNotify();
}

void Recv_SC_FriendSync(const pkt::SC_FriendSync& msg) {
    for (const pkt::FriendOne& record : msg.friendlist) {
        pool().updateOne(record);
    }
}

void Recv_SC_SuggistRequest(const pkt::SC_SuggistRequest& msg) {
    pool().refreshSuggist();
    // The window is opened before the event is sent: SuggistFriendUI registers its listener while
    // it is built, and the list travels in the event, not in the pool.
    openWindow(eUI::UI_SuggistFriend);
    EventManager::sendEvent(evt::RECV_SUGGISTFRIEND{msg});
}

// The packet type is taken from each handler's parameter, so a handler's signature decides which
// message reaches it.
void registHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(Recv_SC_FriendList);
    RegistScriptPacket(Recv_SC_FriendAdd);
    RegistScriptPacket([](const pkt::SC_FriendRemove& msg) { pool().removeOne(msg.playerid); });
    RegistScriptPacket(Recv_SC_FriendSync);
    RegistScriptPacket([](const pkt::SC_RequestApplyList& msg) { pool().updateApplyList(msg.applylist); });
    RegistScriptPacket([](const pkt::SC_AddFriendNotify&) { pool().setNewApplyFlag(); });
    // An application the server turns down because of the friend limit is dropped from the pool's
    // applications as well.
    RegistScriptPacket([](const pkt::SC_FriendMax& msg) { pool().removeApplyFriend(msg.playerid); });
    // The lists follow the list messages alone.
    RegistScriptPacket([](const pkt::SC_ChangeFriendType&) {});
    RegistScriptPacket([](const pkt::SC_JingLiGift& msg) { pool().giftJingli(msg.playerid); });
    RegistScriptPacket([](const pkt::SC_JingLiGiftFrom& msg) { pool().receiveGiftFrom(msg.playerid); });
    RegistScriptPacket([](const pkt::SC_GetJingLiGift& msg) { pool().getGiftJingli(msg.list); });
    RegistScriptPacket(Recv_SC_SuggistRequest);
    // The friendly fight arrives as the common battle reply; without a type it ends with no result window.
    RegistScriptPacket(
        [](const pkt::SC_BattleWithOtherPlayer&) { BattleData::setBattleType(eFightType::None); });
    // The reply to reqPalyerInfo. Its info is a SuggistOne, the same record the suggestion window
    // hands to this menu, so the menu takes one kind of argument from both.
    RegistScriptPacket(
        [](const pkt::SC_ReplyChatPlayerInfo& msg) { showInCurrent(eUI::UI_FRIEND_MENU, msg.info); });
}

HG_REGISTER_MODULE("app/ui/friend/FriendMsg", onModuleLoad);

}  // namespace

void reqFriendList() {
    SendGamePacket(pkt::CS_FriendList{});
}

void reqApplyList() {
    SendGamePacket(pkt::CS_RequestApplyList{});
}

bool reqAddFriend(const std::string& playerid) {
    // A full friend list stops the request here, and the caller learns it from the false; on that
    // path nothing is sent.
    if (pool().FriendFull()) {
        return false;
    }
    SendGamePacket(pkt::CS_AddFriendRequest{playerid});
    return true;
}

bool reqAddFriendByName(const std::string& name) {
    if (pool().FriendFull()) {
        return false;
    }
    // The name is tested against the friends first and the player's own name second, and each
    // refusal shows its own tip. Both tests run on the client, so neither case costs a packet.
    if (pool().isFriendByName(name)) {
        GlobalFun::showErroTips("已经是好友了");
        return false;
    }
    if (name == PlayerData::get().getName()) {
        GlobalFun::showErroTips("不能添加自己为好友");
        return false;
    }
    SendGamePacket(pkt::CS_AddFriendRequestByName{name});
    return true;
}

void reqDeleteFriend(const std::string& playerid) {
    sendChangeType(playerid, FriendType::Delete);
}

void reqBlacklist(const std::string& playerid) {
    sendChangeType(playerid, FriendType::Black);
}

void reqRemoveBlacklist(const std::string& playerid) {
    sendChangeType(playerid, FriendType::BlackDelete);
}

bool agreeAddFriend(const std::string& playerid) {
    if (pool().FriendFull()) {
        return false;
    }
    // The op field carries the decision: 0 accepts, 1 in refuseAddFriend refuses. The awaited
    // SC_FriendAdd is also what puts the new friend into the pool.
    SendGamePacket(pkt::CS_FriendAgree{.playerid = playerid, .op = 0}, awaits<pkt::SC_FriendAdd>);
    return true;
}

void refuseAddFriend(const std::string& playerid) {
    SendGamePacket(pkt::CS_FriendAgree{.playerid = playerid, .op = 1});
}

bool reqSuggistList() {
    if (pool().FriendFull()) {
        return false;
    }
    SendGamePacket(pkt::CS_SuggistRequest{}, awaits<pkt::SC_SuggistRequest>);
    return true;
}

void reqGiftJingli(const std::string& playerid) {
    SendGamePacket(pkt::CS_JingLiGift{playerid}, awaits<pkt::SC_JingLiGift>);
}

void reqGetJingliGift(const std::string& playerid) {
    SendGamePacket(pkt::CS_GetJingLiGift{playerid}, awaits<pkt::SC_GetJingLiGift>);
}

void ReqGetJingliGiftAll() {
    // Uses the same packet and awaited reply as a single collection, so both end in the pool's
    // getGiftJingli with the list the server sends.
    reqGetJingliGift("");
}

void reqFightWithOnePlayer(const std::string& playerid) {
    SendGamePacket(pkt::CS_BattleWithOtherPlayer{playerid}, awaits<pkt::SC_BattleWithOtherPlayer>);
}

void reqLookLineup(const std::string& playerid) {
    SendGamePacket(pkt::CS_LookPlayer{.guid = playerid, .robot = false}, awaits<pkt::SC_LookPlayer>);
}

void reqPalyerInfo(const std::string& playerid) {
    SendGamePacket(pkt::CS_RequestChatPlayerInfo{playerid}, awaits<pkt::SC_ReplyChatPlayerInfo>);
}

void onModuleLoad() {
    // The pool is initialised before the handlers are registered, since they write to it.
    pool().init();
    registHandlers();
    // Gives other features a way to ask for a player's info through FeatureServices, without
    // including the friend code.
    FeatureServices::get().askPlayerInfo = [](const std::string& playerId) { reqPalyerInfo(playerId); };
    MainSceneExit::join(MainSceneExit::Step::FriendPool, "FriendDataPool",
                        [] { FriendDataPool::get().clear(); });
}

void reqSuggistRefresh() {
    // Unlike reqSuggistList, this neither checks the friend limit nor names an awaited reply.
    SendGamePacket(pkt::CS_SuggistRequest{});
}

}  // namespace FriendMsg
