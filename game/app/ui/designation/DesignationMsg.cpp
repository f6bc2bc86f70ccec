/*
 * Connects the title and badge stores to the server, the bag and the main scene. When the module
 * loads, onModuleLoad() registers the reply handlers, fills the title store and installs the hooks
 * and resets. From then on server replies flow into DesignationData or BadgeData, which hold the
 * state. The two send functions go the other way, and each names the reply it waits for, which a
 * handler registered here takes.
 */
#include "app/ui/designation/DesignationMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/DesignationPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/TitlePacket.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/designation/BadgeData.h"
#include "app/ui/designation/DesignationData.h"

namespace DesignationMsg {
namespace {

// The owner of the store's own listeners.
const int kListener = 0;

void registHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    // `AutoSend` or not, the data is taken the same way.
    RegistScriptPacket(
        [](const pkt::S2C_GetTitleData& msg) { DesignationData::get().parseS2C_GetTitleData(msg); });
    RegistScriptPacket(
        [](const pkt::S2C_TitleOperate& msg) { DesignationData::get().parseS2C_TitleOperate(msg); });
    RegistScriptPacket([](const pkt::S2C_ExclusiveTitleList& msg) {
        DesignationData::get().insertExclusiveDatas(msg.exclusivetitlelist);
    });
    RegistScriptPacket([](const pkt::S2C_BadgeListData& msg) { BadgeData::get().updateList(msg.badgelist); });
    RegistScriptPacket([](const pkt::S2C_BadgeOperate& msg) { BadgeData::get().opData(msg); });
}

// Every hook looks its store up when called, so the bag gets current values rather than a copy
// from load time.
void installHooks() {
    BagServices::Hooks& hooks = BagServices::get();
    hooks.wornTitleAttr = [] { return DesignationData::get().wornTitleAttr(); };
    hooks.equippedBadgeFactor = [] { return BadgeData::get().equippedBadgeFactor(); };
    // An item that belongs to no title finds no row and is ignored.
    hooks.updateDesignationStatus = [](std::int64_t itemId) {
        if (const auto row = DesignationData::get().getDataWithCommID(itemId)) {
            DesignationData::get().parseTitleState(row->defineid);
        }
    };
    hooks.badgeOfItem = [](std::int64_t itemId) { return BadgeData::get().getIdByItemDefineid(itemId); };
    // Badge operations have their own numbering: activating is 2 here, while for a title 2 means
    // take off and 5 activate.
    hooks.activateBadge = [](std::int64_t badgeId) {
        constexpr std::uint32_t kActivate = 2;
        BadgeData::send_C2S_BadgeOperate(kActivate, static_cast<std::uint32_t>(badgeId));
    };
    hooks.ownsBadge = [](std::int64_t badgeId) {
        return BadgeData::get().getOneBadgeData(badgeId).has_value();
    };
    // The title id falls back to 0 when the item has none, so a caller must read 0 as no title.
    hooks.titleSectionOfItem = [](std::int64_t itemId) {
        const auto [section, titleId] = DesignationData::get().getSectionByComid(itemId);
        return std::pair<std::int64_t, std::int64_t>{static_cast<std::int64_t>(section), titleId.value_or(0)};
    };
}

}  // namespace

void SendC2S_GetTitleData() {
    SendGamePacket(pkt::C2S_GetTitleData{}, awaits<pkt::S2C_GetTitleData>);
}

void SendC2S_TitleOperate(std::int64_t titleId, std::uint32_t operation) {
    SendGamePacket(
        pkt::C2S_TitleOperate{.OperateType = operation, .TitleID = static_cast<std::uint32_t>(titleId)},
        awaits<pkt::S2C_TitleOperate>);
}

// The title data is set up before the event, hooks and enter-main call that read the store are in
// place.
void onModuleLoad() {
    registHandlers();
    DesignationData::get().initData();
    // The address of kListener serves as the owner key; it stays the same for the whole run.
    EventManager::registEvent(EVT::UPDATE_PRO,
                              EventHandler([](const EventArgs&) { DesignationData::get().showRedPoint(); }),
                              &kListener);
    installHooks();
    EnterMainCall::replace("DesignationData.showRedPoint", [] { DesignationData::get().showRedPoint(); });
    // The worn title and badge change the lineup's power: another account must not inherit them.
    MainSceneExit::keepForReconnect("DesignationData", [] { DesignationData::get().reset(); });
    MainSceneExit::keepForReconnect("BadgeData", [] { BadgeData::get().reset(); });
}

}  // namespace DesignationMsg

HG_REGISTER_MODULE(DesignationMsg::kModule, DesignationMsg::onModuleLoad);
