/*
 * Carries the layered tower's traffic both ways: small senders build one packet each, and handlers
 * registered at module load take the replies. Where a reply changes the shared tower state, the
 * handler stores it before sending its event, so listeners read the new values; during a sweep the
 * battle record goes the other way round. Replies about bought boxes and bonuses leave the state
 * alone and only raise an event.
 */
#include "app/ui/Shen_JZDnew/Shen_JZDMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/LayerTowerPacket.h"
#include "app/public/PacketEnum.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/Shen_JZDnew/ShenJZDnewWindowIds.h"
#include "app/ui/Shen_JZDnew/Shen_JZDProtocol.h"
#include "app/ui/Shen_JZDnew/SjzdEvents.h"
#include "app/ui/helper/GlobalFunLayout.h"

namespace {

Shen_JZDProtocol& state() {
    return Shen_JZDProtocol::get();
}

// The handlers are passed without a packet id, so each one's parameter type has to tell which
// reply it takes.
void registHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(SC_GetSJZDAllInfo_Func);
    RegistScriptPacket(SC_GetDetailInfo_Func);
    RegistScriptPacket(SC_SjzdBattleend_Func);
    RegistScriptPacket(SC_BoxAwardInfo_Func);
    RegistScriptPacket(SC_BuyBoxAward_Func);
    RegistScriptPacket(SC_GetChoosePropInfo_Func);
    RegistScriptPacket(SC_GetChooseProp_Func);
    RegistScriptPacket(SC_BuyCisBuyCount_Func);
    RegistScriptPacket(SC_SjzdZheKou_Func);
}

void onModuleLoad() {
    registHandlers();
    MainSceneExit::keepForReconnect("Shen_JZDProtocol", [] { Shen_JZDProtocol::get().reset(); });
}

HG_REGISTER_MODULE("app/ui/Shen_JZDnew/Shen_JZDMsg", onModuleLoad);

}  // namespace

void Msg_JoinLevel(std::uint8_t layer) {
    // Shares its reply type with Msg_GetLayerDetailInfo, so both answers arrive in
    // SC_GetDetailInfo_Func, which does not tell an entry from a plain query.
    SendGamePacket(pkt::CS_Sjzd_EnterLayer{layer}, awaits<pkt::SC_Sjzd_GetLayerDetailInfo>);
}

void Msg_GetLayerDetailInfo(std::uint8_t layer) {
    SendGamePacket(pkt::CS_Sjzd_GetLayerDetailInfo{layer}, awaits<pkt::SC_Sjzd_GetLayerDetailInfo>);
}

void Msg_SelectBattle(std::uint8_t difficulty) {
    SendGamePacket(pkt::CS_Sjzd_Battle{difficulty}, awaits<pkt::SC_Sjzd_BattleEnd>);
}

void Msg_GetChoosePropInfo(std::uint8_t layer) {
    SendGamePacket(pkt::CS_Sjzd_GetChoosePropInfo{layer}, awaits<pkt::SC_Sjzd_GetChoosePropInfo>);
}

void Msg_ChooseProp(std::uint8_t slot, std::uint8_t layer) {
    SendGamePacket(pkt::CS_Sjzd_ChooseProp{slot, layer}, awaits<pkt::SC_Sjzd_ChooseProp>);
}

void Msg_BuyBoxAward(std::uint8_t layer) {
    state().isFangqiBox = false;
    SendGamePacket(pkt::CS_Sjzd_BuyBoxAward{layer}, awaits<pkt::SC_Sjzd_BuyBoxAward>);
}

void Msg_CancelBoxAward(std::uint8_t layer) {
    SendGamePacket(pkt::CS_Sjzd_CancelBoxAward{layer});
    state().isFangqiBox = true;
}

void Msg_ShaoDang(std::uint8_t count) {
    // The answer is an ordinary battle record. SC_SjzdBattleend_Func knows a sweep by IsShaoDang
    // in the state, which is not set here, so the flag must be up before the reply arrives.
    SendGamePacket(pkt::CS_Sjzd_SanXingSaoDang{true, count}, awaits<pkt::SC_Sjzd_BattleEnd>);
}

void Msg_GiveUp() {
    SendGamePacket(pkt::CS_Sjzd_GiveUp{});
}

void Msg_GouMaiCishu() {
    SendGamePacket(pkt::CS_Sjzd_BuyCount{}, awaits<pkt::SC_Sjzd_BuyCount>);
}

void SC_GetSJZDAllInfo_Func(const pkt::SC_Sjzd_GetAllLayerInfo& msg) {
    state().SJZDinitData(msg);
    // Opening comes after SJZDinitData so that the window can read the new layers while it is
    // built. A window already visible is not opened again and has the event below to learn of the
    // change, which goes out once the attempt counts are stored too.
    if (!GlobalFun::isUiVisible(eUI::UI_SJZDNEW_GODADDRESSUI)) {
        openWindow(eUI::UI_SJZDNEW_GODADDRESSUI);
    }
    state().freetimes = msg.freetimes;
    state().unfreetimes = msg.unfreetimes;
    EventManager::sendEvent(evt::SJZD_GETALLINFO{msg});
}

void SC_GetDetailInfo_Func(const pkt::SC_Sjzd_GetLayerDetailInfo& msg) {
    state().LFTinitData(msg);
    EventManager::sendEvent(evt::SJZD_GETONEBYONE{msg});
}

void SC_SjzdBattleend_Func(const pkt::SC_Sjzd_BattleEnd& msg) {
    // The sweep window compares the new record with the one still held.
    if (state().IsShaoDang) {
        EventManager::sendEvent(evt::SJZD_SXSDMSG{msg});
    }
    state().setBattleInfo(msg);
}

void SC_BoxAwardInfo_Func(const pkt::SC_Sjzd_BoxAwardInfo& msg) {
    state().setBoxState(msg);
    EventManager::sendEvent(evt::SJZD_BOXEVENT{msg});
}

void SC_BuyBoxAward_Func(const pkt::SC_Sjzd_BuyBoxAward& msg) {
    if (msg.auto_) {
        EventManager::sendEvent(evt::SJZD_AUTO_BOXINFONMATION{msg});
    } else {
        EventManager::sendEvent(evt::SJZD_BOXINFONMATION{msg});
    }
}

void SC_GetChoosePropInfo_Func(const pkt::SC_Sjzd_GetChoosePropInfo& msg) {
    EventManager::sendEvent(evt::SJZD_SHUXINGSELECT{msg});
}

void SC_GetChooseProp_Func(const pkt::SC_Sjzd_ChooseProp& msg) {
    // The battle record's score stays the score before this choice's purchases.
    if (msg.auto_) {
        EventManager::sendEvent(evt::SJZD_AUTO_REFBUFFER{msg});
    } else {
        EventManager::sendEvent(evt::SJZD_REFBUFFER{msg});
    }
}

void SC_BuyCisBuyCount_Func(const pkt::SC_Sjzd_BuyCount& msg) {
    state().freetimes = msg.freetimes;
    state().unfreetimes = msg.unfreetimes;
    EventManager::sendEvent(evt::SJZD_BUYSJZDCS{msg});
}

void SC_SjzdZheKou_Func(const pkt::SC_Sjzd_ZheKou& msg) {
    // setZhekou stands first so that the factor is stored even while the box window is closed;
    // with the operands swapped it would be skipped. A refused rate sends no event.
    if (state().setZhekou(msg.rate) && GlobalFun::isUiVisible(eUI::UI_SJZDNEW_JSBOX)) {
        EventManager::sendEvent(evt::SJZD_ZHEKOU_ACTIVITY{msg});
    }
}
