/*
 * Carries talent upgrades and resets between the growth windows and the server. The send functions
 * issue a request and name the reply that ends the wait; the handlers registered in onModuleLoad
 * turn replies into tips, windows and events. A reset takes two round trips: the first reply opens
 * the reset window with its item list, the second closes it and announces the result.
 */
#include "app/ui/wujiangchengzhang/WJjingShengMsg.h"
#include "app/public/HeroTalentPacket.h"
#include "app/ui/wujiangchengzhang/GrowthEvents.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/PYPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/wujiangchengzhang/WJJingShengResetUI.h"

#include "engine/base/Log.h"

namespace WJjingShengMsg {
namespace {

void RecvSC_TalentUpgradeRet(const pkt::SC_TalentUpgradeRet& msg) {
    if (msg.err != 0) {
        const std::string tip = upgradeRefusalText(msg.err);
        if (!tip.empty()) {
            GlobalFun::showErroTips(tip);
        }
        return;
    }
    // Of the reply only the hero's id is used here; the record comes from the inventory. A hero
    // missing there is logged and no event goes out.
    const bag::HeroPtr hero = InventoryData::get().GetHeroDataWithUUID(msg.partner);
    if (!hero) {
        engine::log::error("talent upgrade of hero {}, which the inventory does not hold", msg.partner);
        return;
    }
    EventManager::sendEvent(evt::UPDATE_KNIGHT_DATA{hero});
}

void RecvSC_TalentResetRet(const pkt::SC_TalentResetRet& msg) {
    if (msg.err != 0) {
        return;
    }
    // Without a single item there is nothing to list in the window, so the player gets a tip
    // instead.
    if (msg.itemlist.empty()) {
        GlobalFun::showErroTips("无法重置！");
        return;
    }
    WJJingShengResetUI::Args args;
    args.unbind = msg.unbind;
    args.partner = msg.partner;
    for (const pkt::CostItem& item : msg.itemlist) {
        args.itemlist.push_back({item.itemtype, item.id, item.num});
    }
    args.kind = WJJingShengResetUI::kTalents;
    openWindow(eUI::UI_WJJingShengReset, args);
}

void RecvSC_TalentResetOk(const pkt::SC_TalentResetOk& msg) {
    if (msg.err != 0) {
        return;
    }
    // The scene or the window may already be gone; the event below is sent all the same, so
    // listeners do not depend on the window being open.
    if (GameScene* scene = GameScene::current()) {
        if (scene->getUI(eUI::UI_WJJingShengReset)) {
            scene->closeUI(eUI::UI_WJJingShengReset);
        }
    }
    EventManager::sendEvent(EVT::WJJINGSHNEG_RESET_OK);
}

HG_REGISTER_MODULE("app/ui/wujiangchengzhang/WJjingShengMsg", onModuleLoad);

}  // namespace

std::string upgradeRefusalText(int err) {
    switch (err) {
        case 1:
            return "等级限制";
        case 2:
            return "前置条件不满足";
        case 3:
            return "不能与互斥的同时激活";
        case 4:
            return "不存在改物品";
        case 5:
            return "已升到最高等级";
        default:
            return "";
    }
}

// The position travels as a std::uint8_t, so callers must keep it within 0 to 255.
void sendTalentUprade(const std::string& heroUuid, int position) {
    SendGamePacket(pkt::CS_TalentUpgrade{heroUuid, static_cast<std::uint8_t>(position)},
                   awaits<pkt::SC_TalentUpgradeRet>);
}

void sendTalentReset(const std::string& heroUuid) {
    SendGamePacket(pkt::CS_TalentReset{heroUuid}, awaits<pkt::SC_TalentResetRet>);
}

void sendTalentResetComfirm(const std::string& heroUuid) {
    SendGamePacket(pkt::CS_TalentResetConfirm{heroUuid}, awaits<pkt::SC_TalentResetOk>);
}

void onModuleLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(RecvSC_TalentUpgradeRet);
    RegistScriptPacket(RecvSC_TalentResetRet);
    RegistScriptPacket(RecvSC_TalentResetOk);
}

}  // namespace WJjingShengMsg
