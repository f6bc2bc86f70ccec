/*
 * Carries the crystal well's traffic in both directions. Window code calls a send function, and
 * the reply handlers registered at module load write the answer into MysteryWellDataPool, then
 * send an event or open a window. A handler that reads a nonzero error code leaves the pool as it
 * was. The pool has to be written before the update event goes out, because the listening windows
 * read their numbers back from it. Watering and stealing also send their result event on a
 * refusal, since the visiting window stays blocked until it hears back.
 */
#include "app/ui/mystery/well/MysteryWellMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/MysteryWellPacket.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/mystery/MysteryEvents.h"
#include "app/ui/mystery/MysteryMsg.h"
#include "app/ui/mystery/MysteryWindowIds.h"
#include "app/ui/mystery/well/MysteryWellDataPool.h"
#include "app/ui/mystery/well/MysteryWellLogUI.h"
#include "app/ui/mystery/well/MysteryWellOtherUI.h"

#include "engine/base/Log.h"

namespace MysteryWellMsg {

namespace {

MysteryWellDataPool& wellPool() {
    return MysteryWellDataPool::get();
}

// The tip functions return "" for a code without a text, so the check here keeps a blank tip off
// the screen and callers may pass their result straight in.
void wellTip(const std::string& text) {
    if (!text.empty()) {
        GlobalFun::showErroTips(text);
    }
}

}  // namespace

void sendOpenYhzjEvent() {
    SendGamePacket(pkt::CS_YHZJ_OpenDlg{}, awaits<pkt::SC_YHZJ_OpenDlg>);
}

void sendYhzjSort() {
    MysteryMsg::sendNormalRankEvent(SortType::YHZJScore);
    MysteryMsg::sendRankInfoEvent(g_qzmztype::YHZJ);
}

// Slots count from 1 and travel as one byte, here and in the other slot requests. The windows pass
// 1 to kSlots, which fits; a value such as 256 would wrap to 0.
void sendYhzjPlant(int slot) {
    SendGamePacket(pkt::CS_YHZJ_Plant{static_cast<std::uint8_t>(slot)}, awaits<pkt::SC_YHZJ_Plant>);
}

void sendYhzjGain(int slot) {
    SendGamePacket(pkt::CS_YHZJ_Gain{static_cast<std::uint8_t>(slot)}, awaits<pkt::SC_YHZJ_Gain>);
}

void sendYhzjUnlock(int slot, int payment) {
    SendGamePacket(pkt::CS_YHZJ_Unlock{static_cast<std::uint8_t>(slot), static_cast<std::uint8_t>(payment)},
                   awaits<pkt::SC_YHZJ_Unlock>);
}

void sendYhzjOpenWater() {
    SendGamePacket(pkt::CS_YHZJ_OpenWaterDlg{}, awaits<pkt::SC_YHZJ_OpenWaterDlg>);
}

void sendYhzjGoWater(const std::string& playerId) {
    SendGamePacket(pkt::CS_YHZJ_GoWater{playerId}, awaits<pkt::SC_YHZJ_GoWater>);
}

void sendYhzjDoWater(const std::string& ownerId, int slot) {
    SendGamePacket(pkt::CS_YHZJ_DoWater{ownerId, static_cast<std::uint8_t>(slot)},
                   awaits<pkt::SC_YHZJ_DoWater>);
}

// Names no target: the reply brings the chosen owner's id, name and crystals, and its handler
// opens the visiting window from them.
void sendYhzjGoSteal() {
    SendGamePacket(pkt::CS_YHZJ_GoSteal{}, awaits<pkt::SC_YHZJ_GoSteal>);
}

// fromLog is sent as 1 when the visit was opened from the log and as 0 when it came from an
// invasion.
void sendYhzjDoSteal(const std::string& ownerId, int slot, bool fromLog) {
    SendGamePacket(
        pkt::CS_YHZJ_DoSteal{ownerId, static_cast<std::uint8_t>(slot), static_cast<std::uint8_t>(fromLog)},
        awaits<pkt::SC_YHZJ_DoSteal>);
}

void sendYhzjLog() {
    SendGamePacket(pkt::CS_YHZJ_Log{}, awaits<pkt::SC_YHZJ_Log>);
}

void sendYhzjLogSteal(const std::string& playerId) {
    SendGamePacket(pkt::CS_YHZJ_LogSteal{playerId}, awaits<pkt::SC_YHZJ_LogSteal>);
}

void sendYhzjBuy(std::int32_t itemId, std::int32_t count) {
    SendGamePacket(pkt::CS_YHZJ_Buy{itemId, count}, awaits<pkt::SC_YHZJ_Buy>);
}

// Code 0 gives "" just like an unknown code, so a caller has to test for success before it takes
// "" to mean an unexplained refusal.
std::string waterTip(int code) {
    switch (code) {
        case 1:
            return "活动已结束！";
        case 2:
            return "已经收获！";
        case 3:
            return "已经浇过了！";
        default:
            return "";
    }
}

std::string goStealTip(int code) {
    switch (code) {
        case 1:
            return "活动已结束！";
        case 2:
            return "当前没有可入侵的Vashtor！";
        case 3:
            return "礼券不足！";
        default:
            return "";
    }
}

// Each request has its own code table, so the three must not be merged: code 3 means already
// watered in waterTip, too few coupons in goStealTip and already harvested by the owner here.
std::string stealTip(int code) {
    switch (code) {
        case 1:
            return "活动已结束！";
        case 2:
            return "Vashtor，给别人留一点吧！";
        case 3:
            return "该结晶已被对方收获，无法偷取！";
        case 4:
            return "sorry,已被摘取次数达到上限。";
        case 5:
            return "Vashtor，请手下留下情！";
        default:
            return "";
    }
}

// Registers one handler per reply type, then the hooks that start the pool's timer and reset the
// pool. HG_REGISTER_MODULE at the end of the file names it as the module's load function.
void onModuleLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    // This reply replaces the well's whole info, while the later handlers change single values in
    // it. No error code is read here.
    RegistScriptPacket([](const pkt::SC_YHZJ_OpenDlg& info) {
        wellPool().setInfoData(info);
        EventManager::sendEvent(EVT::YHZJ_UPDATE_BASEYHZJ);
    });
    RegistScriptPacket([](const pkt::SC_YHZJ_Plant& reply) {
        if (reply.errorcode != 0) {
            engine::log::info("SC_YHZJ_Plant_Func lose");
            return;
        }
        // Planting uses up one crystal. The handler passes that as a change of -1, whereas the
        // score comes from the reply as a value.
        wellPool().updateCrystalCount(-1, false);
        wellPool().updatePlantScore(reply.plantscore);
        // State 2 is a planted crystal. The reply supplies its remaining time and its type, which
        // the windows need to choose the picture.
        wellPool().updateOneCrystal(2, reply.id, reply.oktime, reply.type);
        EventManager::sendEvent(EVT::YHZJ_UPDATE_BASEYHZJ);
    });
    RegistScriptPacket([](const pkt::SC_YHZJ_Gain& reply) {
        if (reply.errorcode != 0) {
            engine::log::info("SC_YHZJ_Gain_Func lose");
            return;
        }
        // After the harvest the platform goes back to state 1 with no time left: unlocked and
        // empty, so MysteryWellUI::ownLook offers planting again.
        wellPool().updateOneCrystal(1, reply.id, 0);
        wellPool().updateYhzjScore(reply.yhzjscore);
        EventManager::sendEvent(EVT::YHZJ_UPDATE_BASEYHZJ);
    });
    RegistScriptPacket([](const pkt::SC_YHZJ_Unlock& reply) {
        if (reply.errorcode != 0) {
            engine::log::info("SC_YHZJ_Lock_Func lose");
            return;
        }
        // Unlocking moves the platform from state 0 to the same empty state 1 that a harvest
        // leaves behind.
        wellPool().updateOneCrystal(1, reply.id, 0);
        // Updated for either payment, so the handler need not know whether coupons or score were
        // spent.
        wellPool().updatePlantScore(reply.plantscore);
        EventManager::sendEvent(EVT::YHZJ_UPDATE_BASEYHZJ);
    });
    RegistScriptPacket([](const pkt::SC_YHZJ_OpenWaterDlg& reply) {
        if (reply.errorcode != 0) {
            engine::log::info("SC_YHZJ_OpenWater_Func lose");
            return;
        }
        // Only the pool is filled here; unlike the other visiting replies, this one opens no
        // window from the handler.
        wellPool().setWaterListData(reply.WaterPlayerList);
    });
    RegistScriptPacket([](const pkt::SC_YHZJ_GoWater& reply) {
        if (reply.errorcode != 0) {
            engine::log::info("SC_YHZJ_GoWater_Func lose");
            return;
        }
        openWindow(eUI::UI_MysteryWellOther, MysteryWellOtherUI::Args::watering(reply));
    });
    RegistScriptPacket([](const pkt::SC_YHZJ_DoWater& reply) {
        if (reply.errorcode == 0) {
            wellPool().updateWaterCount(-1);
            wellPool().updateWaterTimeCd(reply.watertime);
        } else if (const std::string tip = waterTip(reply.errorcode); !tip.empty()) {
            wellTip(tip);
        } else {
            engine::log::info("SC_YHZJ_DoWater_Func lose");
        }
        // Sent for refusals too, in spite of its name: MysteryWellOtherUI sets busy_ when a button
        // is pressed and clears it only after this event, so leaving it out would block the
        // window.
        EventManager::sendEvent(evt::YHZJ_DOWATER_SUCCESS{reply});
    });
    RegistScriptPacket([](const pkt::SC_YHZJ_GoSteal& reply) {
        if (reply.errorcode != 0) {
            const std::string tip = goStealTip(reply.errorcode);
            if (tip.empty()) {
                engine::log::info("SC_YHZJ_GoSteal_Func lose");
            }
            // An unknown code was logged just above and gives an empty tip, which wellTip drops; a
            // known code shows its text.
            wellTip(tip);
            return;
        }
        // Asks for the player's own well again, because this reply holds the target's data and
        // none of the player's own new values.
        sendOpenYhzjEvent();
        openWindow(eUI::UI_MysteryWellOther, MysteryWellOtherUI::Args::stealing(
                                                 reply.targetid, reply.targetname, reply.CrystalList, false));
        // Goes out after openWindow, because the window registers its listener for this event in
        // build(); sent earlier, the entry effect would have nobody to play it.
        EventManager::sendEvent(EVT::YHZJ_RUQING_BACK);
    });
    RegistScriptPacket([](const pkt::SC_YHZJ_DoSteal& reply) {
        if (reply.errorcode == 0) {
            wellPool().updateYhzjScore(reply.getscore);
            EventManager::sendEvent(EVT::YHZJ_UPDATE_BASEYHZJ);
        } else if (const std::string tip = stealTip(reply.errorcode); !tip.empty()) {
            wellTip(tip);
        } else {
            engine::log::info("SC_YHZJ_DoSteal_Func lose");
        }
        // Sent on every outcome, so the visiting window can accept the next press and, on code 3,
        // take away the crystal that is gone.
        EventManager::sendEvent(evt::YHZJ_DOSTEAL_BACK{reply});
    });
    RegistScriptPacket([](const pkt::SC_YHZJ_Log& reply) {
        // No error code is read, so an empty list opens the log window as well.
        openWindow(eUI::UI_MysteryWellLog, MysteryWellLogUI::Args{.logs = reply.LogPlayerList});
    });
    RegistScriptPacket([](const pkt::SC_YHZJ_LogSteal& reply) {
        if (reply.errorcode != 0) {
            engine::log::info("SC_YHZJ_LogSteal_Func lose");
            return;
        }
        // Same window as an invasion, but marked as coming from the log and without the
        // YHZJ_RUQING_BACK event, so this handler starts no entry effect.
        openWindow(eUI::UI_MysteryWellOther, MysteryWellOtherUI::Args::stealing(
                                                 reply.targetid, reply.targetname, reply.CrystalList, true));
    });
    RegistScriptPacket([](const pkt::SC_YHZJ_Buy& reply) {
        if (reply.errorcode != 0) {
            engine::log::info("SC_YHZJ_Buy_Func lose");
            return;
        }
        wellPool().updateCrystalCount(reply.crystalcount, true);
        EventManager::sendEvent(EVT::YHZJ_UPDATE_BASEYHZJ);
    });
    // Static, so the handler object outlives this function and is still there when ENTER_MAIN is
    // sent later.
    static const EventHandler enterMain([](const EventArgs&) { wellPool().startTimer(); });
    EventManager::registEvent(EVT::ENTER_MAIN, enterMain);
    MainSceneExit::keepForReconnect("MysteryWellDataPool", [] { wellPool().reset(); });
}

}  // namespace MysteryWellMsg

HG_REGISTER_MODULE("app/ui/mystery/well/MysteryWellMsg", MysteryWellMsg::onModuleLoad);
