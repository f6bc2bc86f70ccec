/*
 * Sends the voucher requests, handles their replies and works out what a good costs. Claim and
 * payment results become floating tips, while the log is passed on as an event for the log window.
 * Prices and name lookups work from the goods list, and the reply handlers are registered when the
 * module loads.
 */
#include "app/ui/daijinquan/DaiJinQuanMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/VoucherPacket.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/daijinquan/DaiJinQuanEvents.h"
#include "app/ui/daijinquan/DaijinquanWindowIds.h"

#include "engine/platform/Native.h"

namespace DaiJinQuan {

void CSGetDJQEnc() {
    SendGamePacket(pkt::CS_GetDJQEnc{}, awaits<pkt::SC_GetDJQEncRet>);
}

void CSGetDJQLog() {
    SendGamePacket(pkt::CS_GetDJQLog{}, awaits<pkt::SC_GetDJQLogRet>);
}

void CSDJQListQuest() {
    SendGamePacket(pkt::CS_DJQListQuest{}, awaits<pkt::SC_DJQList>);
}

// A product name that matches no good in the last list is passed over without a tip.
void RecvSC_ChargeOk_DJQ(const pkt::SC_ChargeOk_DJQ& msg) {
    // The product name only picks a good; the order number is not read.
    if (const auto good = goodNamed(msg.productname)) {
        floatTip("代金券充值成功!,获得" + std::to_string(good->getdjq) + "代金券!");
    }
}

void RecvSC_GetDJQEncRet(const pkt::SC_GetDJQEncRet& msg) {
    floatTip("获得" + std::to_string(msg.djq) + "代金券!");
    // Without a current scene there is no window to close, and the tip alone reports the claim.
    if (GameScene* scene = GameScene::current()) {
        scene->closeUI(eUI::UI_DAIJINQUAN_GOANDGET);
    }
}

void RecvSC_GetDJQLogRet(const pkt::SC_GetDJQLogRet& msg) {
    EventManager::sendEvent(evt::DAIJINQUAN_CHARGE_LIST{msg});
}

std::uint32_t price(std::uint32_t worthmoney, std::uint32_t factor) {
    // Widened to 64 bits before multiplying, since the product of two 32-bit values can exceed 32
    // bits.
    const std::uint64_t scaled = static_cast<std::uint64_t>(worthmoney) * factor;
    // Adding 9999 makes the division round up: 99 at factor 8500 gives 841500, or 84.15, and is
    // charged as 85. An exact 95.00 stays 95.
    return static_cast<std::uint32_t>((scaled + 9999) / 10000);
}

std::uint32_t priceOf(const pkt::OneDJQ& good, const pkt::SC_DJQList& list) {
    return price(good.worthmoney, good.first == 0 ? list.djqfirstdiscount : list.djqdiscount);
}

// Returns a copy of the first match, so if two goods share a name the earlier one wins.
std::optional<pkt::OneDJQ> goodNamed(std::string_view name) {
    for (const pkt::OneDJQ& good : GDaiJInQuanData().djqlist) {
        if (good.name == name) {
            return good;
        }
    }
    return std::nullopt;
}

bool asksForList() {
    const engine::TargetPlatform platform = engine::Native::get().targetPlatform();
    return platform == engine::TargetPlatform::Android || platform == engine::TargetPlatform::Windows;
}

void floatTip(const std::string& text) {
    openWindow(eUI::UI_CommonUIShowTips, CommonUIShowTips::Args{.text = text});
}

// The list reply is not among the handlers registered here, although CSDJQListQuest awaits it.
void onModuleLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(RecvSC_ChargeOk_DJQ);
    RegistScriptPacket(RecvSC_GetDJQEncRet);
    RegistScriptPacket(RecvSC_GetDJQLogRet);
}

}  // namespace DaiJinQuan

HG_REGISTER_MODULE("app/ui/daijinquan/DaiJinQuanMsg", DaiJinQuan::onModuleLoad);
