/*
 * Sends the team dungeon's requests and handles the replies, keeping the shared pool and the
 * windows in step. Handlers write to the pool first and only then send events or open windows,
 * because those read the pool. Most changes to a room are not applied from their own reply: the
 * handler asks for the base info again, and that reply updates both the main and the room window.
 * The room the player is in is a pair in the pool, the dungeon row and the room id, which leaving
 * clears together. Loading the module registers the handlers and the queries other screens use.
 */
#include "app/ui/GroupDup/GroupDupMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/TeamDupPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/GroupDup/GroupDupDataPool.h"
#include "app/ui/GroupDup/GroupDupEvents.h"
#include "app/ui/GroupDup/GroupDupShared.h"
#include "app/ui/GroupDup/GroupDupWindowIds.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/Rankings.h"
#include "app/ui/common/shop/CommonBuyTimesUI.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/wanfa/Wanfa.h"

namespace {

using groupdup::pool;

// Does nothing when there is no current scene, so handlers may call it whenever a reply arrives.
void closeWindow(WindowId id) {
    if (GameScene* scene = GameScene::current()) {
        scene->closeUI(id);
    }
}

// Drops the row and the id together, so the pool does not keep half of a room. It sends nothing;
// callers ask for the base info afterwards.
void clearRoom() {
    closeWindow(eUI::UI_GROUPDUP_ROOMUI);
    pool().setCurDupCfg(std::nullopt);
    pool().setRoomUuid(std::nullopt);
}

void leaveRoom() {
    clearRoom();
    reqInitGroupDupData();
}

// Entering a room the player did not create: its row and id come with the reply.
void enterRoom(std::uint32_t dupid, const std::string& guid) {
    pool().setCurDupCfg(gamedata::groupDupRowOf(dupid));
    pool().setRoomUuid(guid);
}

// The central refresh: the other handlers get here through `reqInitGroupDupData`. The reply must
// be stored before the red point check and the events, as the main window's `updateUI` reads it
// from the pool.
void Recv_SC_TeamDupMain(const pkt::SC_TeamDupMain& reply) {
    pool().setBaseInfo(reply);
    pool().checkRedpoint();
    EventManager::sendEvent(EVT::GROUPDUP_UPDATE_MAINUI);
    EventManager::sendEvent(EVT::GROUPDUP_UPDATE_ROOMUI);
}

void Recv_SC_TeamDupCreateTeam(const pkt::SC_TeamDupCreateTeam& reply) {
    if (reply.errorcode == 0) {
        // Completes the room: the row was stored when the player asked for it, and the id has to
        // be there before the room window opens.
        pool().setRoomUuid(reply.guid);
        openWindow(eUI::UI_GROUPDUP_ROOMUI);
        return;
    }
    // Takes back the row stored with the request, since no room came of it.
    pool().setCurDupCfg(std::nullopt);
    GlobalFun::showErroTips(GroupDupMsg::createFailedTip(reply.endtime));
}

void Recv_SC_TeamDupCloseTeam(const pkt::SC_TeamDupCloseTeam& reply) {
    if (reply.errorcode == 0) {
        leaveRoom();
    }
}

void Recv_SC_TeamDupBeginBattle(const pkt::SC_TeamDupBeginBattle& reply) {
    if (reply.errorcode == 0) {
        BattleData::setBattleType(eFightType::FT_GROUPDUP_BATTLE);
    } else if (reply.errorcode == 2) {
        // The room no longer exists on this code, so the player is taken out of it as if it had
        // been left. Other error codes change nothing.
        GlobalFun::showErroTips(GroupDupMsg::kRoomClosed);
        leaveRoom();
    }
}

void Recv_SC_TeamDupResult(const pkt::SC_TeamDupResult& reply) {
    pool().setBattleResult(reply);
}

void Recv_SC_TeamDupOnlineFriendList(const pkt::SC_TeamDupOnlineFriendList& reply) {
    if (reply.errorcode == 0) {
        openWindow(eUI::UI_GROUPDUP_INVITATIONUI, reply.onlinelist);
    }
}

void Recv_SC_TeamDupInviteSys(const pkt::SC_TeamDupInviteSys& reply) {
    // Inserted before the event, because the main window shows its mark only if the list is not
    // empty.
    pool().insertInvitation(reply);
    EventManager::sendEvent(EVT::GROUPDUP_INVITATION_TIPS);
}

void Recv_SC_TeamDupInviteAgree(const pkt::SC_TeamDupInviteAgree& reply) {
    switch (reply.errorcode) {
        case 0:
            closeWindow(eUI::UI_GROUPDUP_RECVINVITATIONUI);
            // With the room window already showing, the pool's row and id stay as they are and
            // only the base info is refreshed. Otherwise the room is stored first and its window
            // opened after.
            if (GlobalFun::isUiVisible(eUI::UI_GROUPDUP_ROOMUI)) {
                reqInitGroupDupData();
                return;
            }
            enterRoom(reply.dupid, reply.guid);
            openWindow(eUI::UI_GROUPDUP_ROOMUI);
            return;
        case 1:
            GlobalFun::showErroTips(GroupDupMsg::kRoomGone);
            return;
        case 2:
            GlobalFun::showErroTips(GroupDupMsg::kRoomFull);
            return;
        default:
            return;
    }
}

void Recv_SC_TeamDupGoOut(const pkt::SC_TeamDupGoOut& reply) {
    if (reply.errorcode != 0) {
        return;
    }
    // A captain keeps the room and just refreshes the members; for anyone else the reply means
    // their own exit.
    if (pool().isCaptain()) {
        reqInitGroupDupData();
    } else {
        leaveRoom();
    }
}

void Recv_SC_TeamDupKickOther(const pkt::SC_TeamDupKickOther& reply) {
    if (reply.errorcode != 0) {
        return;
    }
    // As with leaving, the captain stays and refreshes. Another player receiving this is the one
    // removed: the room is cleared, the tip shown and the base info fetched without the room.
    if (pool().isCaptain()) {
        reqInitGroupDupData();
        return;
    }
    clearRoom();
    GlobalFun::showErroTips(GroupDupMsg::kKicked);
    reqInitGroupDupData();
}

void Recv_SC_TeamDupChooseOrder(const pkt::SC_TeamDupChooseOrder& reply) {
    // The new order is not taken from the reply; the refreshed base info brings it to the windows.
    if (reply.errorcode == 0) {
        reqInitGroupDupData();
    }
}

void Recv_SC_TeamDupChooseHero(const pkt::SC_TeamDupChooseHero& reply) {
    if (reply.errorcode == 0) {
        reqInitGroupDupData();
    }
}

void Recv_SC_TeamDupSeek(const pkt::SC_TeamDupSeek& reply) {
    if (reply.errorcode != 0) {
        // Tagged as a seek so that the auto-match window shows the tip for joining and not the one
        // for leaving the queue.
        EventManager::sendEvent(evt::GROUPDUP_MATCH_FAILED{GroupDupMatchKind::kSeek});
        return;
    }
    // A captain already has a room, so its row and id are kept and no success event is sent; the
    // base info alone is refreshed.
    if (pool().isCaptain()) {
        reqInitGroupDupData();
        return;
    }
    // Must come before the event, whose handler in the auto-match window opens the room window.
    enterRoom(reply.roomdupid, reply.guid);
    EventManager::sendEvent(evt::GROUPDUP_MATCH_SUCCESS{GroupDupMatchKind::kSeek});
}

// Both results carry `kCancel`, so a success closes the auto-match window without opening a room.
void Recv_SC_TeamDupCancelSeek(const pkt::SC_TeamDupCancelSeek& reply) {
    if (reply.errorcode == 0) {
        EventManager::sendEvent(evt::GROUPDUP_MATCH_SUCCESS{GroupDupMatchKind::kCancel});
    } else {
        EventManager::sendEvent(evt::GROUPDUP_MATCH_FAILED{GroupDupMatchKind::kCancel});
    }
}

void Recv_SC_TeamDupBuyTimes(const pkt::SC_TeamDupBuyTimes& reply) {
    if (reply.errorcode == 0) {
        reqInitGroupDupData();
    }
}

}  // namespace

void reqInitGroupDupData() {
    SendGamePacket(pkt::CS_TeamDupMain{}, awaits<pkt::SC_TeamDupMain>);
}

void reqGroupDupCreateRoom(std::uint32_t dupid) {
    SendGamePacket(pkt::CS_TeamDupCreateTeam{dupid}, awaits<pkt::SC_TeamDupCreateTeam>);
}

void reqGroupDupCloseRoom(const std::string& guid) {
    SendGamePacket(pkt::CS_TeamDupCloseTeam{guid}, awaits<pkt::SC_TeamDupCloseTeam>);
}

void reqGroupDupBeginBattle(const std::string& guid, std::uint8_t type, std::uint32_t dupid) {
    SendGamePacket(pkt::CS_TeamDupBeginBattle{.guid = guid, .dupid = dupid, .type = type},
                   awaits<pkt::SC_TeamDupBeginBattle>);
    // Set as soon as the request is sent, without waiting for the reply; a successful reply sets
    // the same type again.
    BattleData::setBattleType(eFightType::FT_GROUPDUP_BATTLE);
}

void reqGroupDupInvitationList() {
    SendGamePacket(pkt::CS_TeamDupOnlineFriendList{}, awaits<pkt::SC_TeamDupOnlineFriendList>);
}

void reqGroupDupInvite(const std::string& guid, const std::string& recvpid) {
    SendGamePacket(pkt::CS_TeamDupInvite{guid, recvpid});
}

// The answer comes to `Recv_SC_TeamDupInviteAgree`, which enters the room or tells why that
// failed.
void reqGroupDupAgreeInvite(const std::string& sendpid, const std::string& guid) {
    SendGamePacket(pkt::CS_TeamDupInviteAgree{sendpid, guid});
}

void reqGroupDupGoOutRoom(const std::string& guid) {
    SendGamePacket(pkt::CS_TeamDupGoOut{guid});
}

void reqGroupDupKickRoom(const std::string& guid, const std::string& kickpid) {
    SendGamePacket(pkt::CS_TeamDupKickOther{guid, kickpid});
}

void reqGroupDupChangeOrder(const std::string& guid, std::uint8_t posone, std::uint8_t postwo) {
    SendGamePacket(pkt::CS_TeamDupChooseOrder{guid, posone, postwo});
}

void reqGroupDupSelectHero(const std::string& guid, const std::vector<std::uint8_t>& herolist) {
    SendGamePacket(pkt::CS_TeamDupChooseHero{guid, herolist});
}

// The result reaches the caller only as a match event, sent by `Recv_SC_TeamDupSeek`.
void reqGroupDupAutoMatch(std::uint32_t dupid) {
    SendGamePacket(pkt::CS_TeamDupSeek{dupid});
}

void reqGroupDupCancelAutoMatch() {
    SendGamePacket(pkt::CS_TeamDupCancelSeek{});
}

void reqGroupDupBuyRewardTimes(std::uint32_t buytimes) {
    SendGamePacket(pkt::CS_TeamDupBuyTimes{buytimes});
}

void reqGroupDupBuySortData() {
    SendGamePacket(pkt::CS_GetSortData{toIndex(SortType::TeamDupScore)}, awaits<pkt::SC_GetSortData>);
}

namespace GroupDupMsg {

std::string createFailedTip(std::uint32_t endtime) {
    return "创建房间失败, 请" + getCDTimeStr(endtime) + "后创建。";
}

void tryBuyRewardTimes() {
    const std::int64_t bought = pool().getBuyTimes();
    const std::int64_t allowance = groupDupBuyAllowance(PlayerData::get().getVipLevel());
    // With an allowance of 5 and 3 already bought, 2 remain; with 5 bought the result is 0 and
    // only the tip appears. The signed type lets a count above the allowance give a negative
    // number instead of wrapping round.
    const std::int64_t canBuy = allowance - bought;
    if (canBuy < 1) {
        GlobalFun::showErroTips(kBuyTimesUsedUp);
        return;
    }
    CommonBuyTimesUI::Args args;
    args.callback = confirmBuyRewardTimes;
    args.curtimes = pool().getLeftTimes();
    args.canbuy = canBuy;
    // The price depends on the purchases already made as well as on the chosen count. `bought` is
    // captured by value because the function is called after this one has returned.
    args.calcfun = [bought](std::int64_t count) {
        return static_cast<double>(groupDupBuyPrice(bought, count));
    };
    args.desc = kBuyTimesTitle;
    openWindow(eUI::UI_CommonBuyTimesUI, std::move(args));
}

// Runs when the purchase window confirms. Funds are checked first, so a price above the balance
// leads to the shop hint whatever the count.
void confirmBuyRewardTimes(double price, std::int64_t count) {
    if (PlayerData::get().getUnbind() < price) {
        openWindow(eUI::UI_ShopGoldNotEnough);
        return;
    }
    // Also protects the cast below: a count of -1 would become 4294967295 as an unsigned 32-bit
    // number.
    if (count < 1) {
        return;
    }
    reqGroupDupBuyRewardTimes(static_cast<std::uint32_t>(count));
}

// Replies reach the handlers above only through these registrations, so a new handler needs its
// own line here.
void onModuleLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(Recv_SC_TeamDupMain);
    RegistScriptPacket(Recv_SC_TeamDupCreateTeam);
    RegistScriptPacket(Recv_SC_TeamDupCloseTeam);
    RegistScriptPacket(Recv_SC_TeamDupBeginBattle);
    RegistScriptPacket(Recv_SC_TeamDupResult);
    RegistScriptPacket(Recv_SC_TeamDupOnlineFriendList);
    RegistScriptPacket(Recv_SC_TeamDupInviteSys);
    RegistScriptPacket(Recv_SC_TeamDupInviteAgree);
    RegistScriptPacket(Recv_SC_TeamDupGoOut);
    RegistScriptPacket(Recv_SC_TeamDupKickOther);
    RegistScriptPacket(Recv_SC_TeamDupChooseOrder);
    RegistScriptPacket(Recv_SC_TeamDupChooseHero);
    RegistScriptPacket(Recv_SC_TeamDupSeek);
    RegistScriptPacket(Recv_SC_TeamDupCancelSeek);
    RegistScriptPacket(Recv_SC_TeamDupBuyTimes);
    // These queries are evaluated at each call, so the main city and the hub get the pool's state
    // of that moment.
    MainCity::ports().groupDupInvitations = [] { return GroupDup::hasInvitations(); };
    wanfa::Ports& hub = wanfa::ports();
    hub.groupDupRedPoint = [] { return GroupDup::checkRedpoint(); };
    hub.askGroupDupMain = [] {
        // Asks only while no base info is held, so repeated calls from the hub do not send the
        // request again once it has arrived.
        if (!GroupDup::hasBaseInfo()) {
            reqInitGroupDupData();
        }
    };
    // Kept when the main scene is left; another account must not accept this one's invitations or act in
    // its room.
    MainSceneExit::keepForReconnect("GroupDupDataPool", [] { GroupDupDataPool::get().reset(); });
}

}  // namespace GroupDupMsg

HG_REGISTER_MODULE(GroupDupMsg::kModule, GroupDupMsg::onModuleLoad);
