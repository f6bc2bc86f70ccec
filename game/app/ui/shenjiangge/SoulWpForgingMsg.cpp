/*
 * Links the forge to the network and to the red point of the main screen. Requests go out with the
 * reply type they await; each reply is passed on unchanged as an event, so the page listens
 * without knowing the packet handlers. The registration at the end ties both handlers and the
 * red-point check into the client.
 */
#include "app/ui/shenjiangge/SoulWpForgingMsg.h"
#include "app/public/SoulWeaponForgingPacket.h"
#include "app/ui/helper/RedPointEvents.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/common/FeatureServices.h"
#include "app/ui/shenjiangge/Shenjiangge.h"
#include "app/ui/shenjiangge/SoulWpForgingEvents.h"

namespace {

constexpr std::int64_t kForgedSoulWpItem = 40688;
constexpr std::int64_t kForgingPavilionFunction = 111;

void RecvOpenSoulWpForgingResult(const pkt::SC_SoulWpForgingOpenUIRet& msg) {
    EventManager::sendEvent(evt::SOULWP_OPEN_FORGING_OK{msg});
}

void RecvSoulWpForgingResult(const pkt::SC_SoulWpForgingResult& msg) {
    EventManager::sendEvent(evt::SOULWP_FORGING_OK{msg});
}

}  // namespace

void SendOpenSoulWpForging() {
    SendGamePacket(pkt::CS_SoulWpForgingOpenUI{}, awaits<pkt::SC_SoulWpForgingOpenUIRet>);
}

// The kind is a craftsman's number for one forging, or 20 or 200 for a batch; one reply type
// answers them all.
void SendSoulWpForging(std::uint8_t kind) {
    SendGamePacket(pkt::CS_SoulWpForging{kind}, awaits<pkt::SC_SoulWpForgingResult>);
}

void registerSoulWpForgingHandlers() {
    ScriptPacketManager::RegistScriptPacket(RecvOpenSoulWpForgingResult);
    ScriptPacketManager::RegistScriptPacket(RecvSoulWpForgingResult);
    EnterMainCall::replace("shenJiangGeRedPoint", [] { shenJiangGeRedPoint(); });
    // Lets the main city open the pavilion on a given page without building ManageArgs itself.
    MainCity::ports().pavilionArgs = [](int page) {
        return EventArgs::of(shenjiangge::ManageArgs{.page = page});
    };
}

// Lights the point when a forged item is held or fragments can be composed, provided function 111
// is open. The off state is sent too, because a point lit earlier would otherwise stay on after
// the last item is sold.
void shenJiangGeRedPoint() {
    const bool held = InventoryData::get().GetItemCount(ItemShowType::nomalcom, kForgedSoulWpItem) > 0;
    const bool composable = FeatureServices::get().fragmentsComposable(ItemShowType::soulwpsp);
    if ((held || composable) && GlobalFun::funcIsOpen(kForgingPavilionFunction)) {
        RedPoint::sendRedPoint(true, eUI::UI_SHENJIANGGEMANAGEUI);
    } else {
        RedPoint::sendRedPoint(false, eUI::UI_SHENJIANGGEMANAGEUI);
    }
}

HG_REGISTER_MODULE(kSoulWpForgingModule, registerSoulWpForgingHandlers);
