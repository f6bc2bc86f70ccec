/*
 * Carries the server's guild dungeon replies into the guild state behind legion::actor() and tells
 * the open windows what to redraw. registHandlers has to run first, since it ties every handler
 * here to its packet. A handler writes to the state before it sends its event, because the windows
 * draw from the state and the events sent here carry no data. sendFactionDayLimit is the one
 * request made here, and its answer goes to the lambda in registHandlers.
 */
#include "app/ui/legion/LegionDungeonMsg.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Openers.h"
#include "app/network/NetInit.h"
#include "app/public/LegionPacket.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionDungeonWindows.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/LegionWindowIds.h"

#include "engine/base/Log.h"

namespace LegionDungeonMsg {

void RecvS2C_getDungeonBaseInfo(const pkt::SC_FactionGetDupBaseInfoRet& reply) {
    LegionActor& legion = legion::actor();
    legion.setDungeonBaseInfo(reply);
    legion.showRedPoint();
    EventManager::sendEvent(EVT::UPDATE_LEGION_DGN_INFO);
}

// Code 0 stores the hit's figures, which the result screen reads through getCurAtkCompleteData,
// and counts the attempt. Any other code leaves both alone.
void RecvS2C_startAtk(const pkt::SC_FactionDupStartAtkRet& reply) {
    LegionActor& legion = legion::actor();
    switch (reply.errorcode) {
        case 0:
            legion.setCurAtkCompleteData(reply.thehurt, reply.getjtgx, reply.islastatk);
            legion.addHadAtktimes();
            break;
        case 2:
            GlobalFun::showTips(8006);
            break;
        case 4:
            GlobalFun::showTips(8007);
            break;
        default:
            break;
    }
}

void RecvS2C_syncHp(const pkt::SC_FactionDupSync& sync) {
    legion::actor().syncHp(sync);
}

void RecvS2C_openBox(const pkt::SC_FactionDupOpenBoxRet& reply) {
    LegionActor& legion = legion::actor();
    if (reply.errorcode == 0) {
        GameScene* scene = GameScene::current();
        if (scene != nullptr) {
            if (auto egg = std::dynamic_pointer_cast<HitEgg>(scene->getUI(eUI::UI_HitEgg))) {
                // updateEgg redraws the group tabs and looks up the treasure through getOpenBoxID,
                // so the opened box goes into the state first.
                legion.setIsOpenDgnBox(reply.duppos, reply.boxid, reply.boxgetid);
                egg->updateEgg(reply.boxid, reply.boxgetid);
            }
        }
        EventManager::sendEvent(EVT::LEGION_UPDATE_INFO);
        EventManager::sendEvent(EVT::UPDATE_LEGION_DGN_INFO);
    } else if (reply.errorcode == 4) {
        // The tip says the chest was already taken, so the group's box list is asked for again.
        legion.getBoxInfo(reply.duppos);
        LoginWindows::showTip("宝箱已被领取");
    }
}

void RecvS2C_getBoxInfo(const pkt::SC_FactionDupGetOpenBoxInfoRet& reply) {
    legion::actor().setOpenBoxList(reply.duppos, reply.list);
}

void RecvS2C_setTomorrowTarget(const pkt::SC_FactionDupSetDupIdRet& reply) {
    legion::actor().setNextAtkTarget(reply.setdupid);
    GlobalFun::showTips(8009);
}

void RecvS2C_buyAtkTime(const pkt::SC_FactionDupBuyAtkCountRet& reply) {
    if (reply.errorcode != 0) {
        return;
    }
    legion::actor().addAtkTims(reply.buyatkcount);
    EventManager::sendEvent(EVT::LEGION_BUYTIMERESULT);
}

void RecvS2C_collectReward(const pkt::SC_FactionDupGetTGJLRet& reply) {
    LegionActor& legion = legion::actor();
    std::vector<RewardEntry> entries;
    for (const std::vector<std::int64_t>& reward : legion.getDgnRwdCfgByDgnId(reply.dupid)) {
        // Rows with fewer than three values are left out, as all three are read.
        if (reward.size() >= 3) {
            entries.push_back(
                CommonAwardTips::make(static_cast<int>(reward[0]), static_cast<int>(reward[1]), reward[2]));
        }
    }
    if (!entries.empty()) {
        openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = std::move(entries)});
    } else {
        engine::log::error("guild dungeon: chapter {} of a collected clear reward has no reward rows",
                           reply.dupid);
    }
    // LegionReward::reload and the reward dot both work from the collected chapters, so this one
    // is added before either is redrawn.
    legion.addCollectedData(reply.dupid);
    EventManager::sendEvent(EVT::UPDATE_LEGION_REWARD_LAYER);
    legion.showRedPoint();
}

void sendFactionDayLimit() {
    SendGamePacket(pkt::CS_FactionDayLimit{}, awaits<pkt::SC_FactionDayLimit>);
}

void registHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(RecvS2C_getDungeonBaseInfo);
    RegistScriptPacket(RecvS2C_startAtk);
    RegistScriptPacket(RecvS2C_syncHp);
    RegistScriptPacket(RecvS2C_openBox);
    RegistScriptPacket(RecvS2C_getBoxInfo);
    RegistScriptPacket(RecvS2C_setTomorrowTarget);
    RegistScriptPacket(RecvS2C_buyAtkTime);
    RegistScriptPacket(RecvS2C_collectReward);
    // Only code 2 turns attacking off, and any other answer turns it on again;
    // DungeonMain::touchChapter tests the flag.
    RegistScriptPacket(
        [](const pkt::SC_FactionDayLimit& reply) { legion::actor().setCanAttak(reply.errorcode != 2); });
}

}  // namespace LegionDungeonMsg
