/*
 * Gives a group of hooks their default behaviour and forwards the shorthand functions to whatever
 * hook is installed when they are called. Because the defaults ask one another through get(),
 * replacing one hook also changes the answers of the defaults that read it: a new playerLevel, for
 * example, moves the default gates at once.
 */
#include "app/public/bagsystem/BagServices.h"

#include "app/global/CoreHooks.h"
#include "app/global/PortSetMaker.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketRecharge.h"
#include "app/public/PacketEnum.h"
#include "app/public/TitlePacket.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/LevelLimit.h"

#include "engine/base/Log.h"

namespace BagServices {
void Hooks::defaults() {
    playerLevel = [] { return std::int64_t{1}; };
    serverTime = [] { return CoreHooks::get().serverTime(); };
    // A gate opens by VIP level or by player level, and a VipLevel of 0 means there is no VIP way
    // in. With VipLevel 3 and OpenLevel 40, a VIP 3 player enters at level 1, while a VIP 2 player
    // waits for level 40. An unknown gate is closed, and the tip flag is ignored here.
    funcIsOpen = [](std::int64_t funcId, bool) {
        const auto* row = gamedata::loader().row<gamedata::LevelLimitRow>(funcId);
        if (row == nullptr) {
            return false;
        }
        const std::int64_t vip = get().vipLevel();
        return (row->VipLevel > 0 && row->VipLevel <= vip) || row->OpenLevel <= get().playerLevel();
    };
    getOpenLevel = [](std::int64_t funcId) {
        const auto* row = gamedata::loader().row<gamedata::LevelLimitRow>(funcId);
        return row == nullptr ? std::int64_t{0} : row->OpenLevel;
    };
    lineupUuid = [](int position, int slot) { return FormationRuntimeMgr::get().uuidAt(position, slot); };
    powerRose = [] { SendGamePacket(pkt::CS_ZdlChange{}); };
    activateBadge = [](std::int64_t badgeId) {
        constexpr std::uint32_t kActivate = 2;
        SendGamePacket(pkt::C2S_BadgeOperate{kActivate, static_cast<std::uint32_t>(badgeId)},
                       awaits<pkt::S2C_BadgeOperate>);
    };
    titleSectionOfItem = [](std::int64_t) { return std::pair<std::int64_t, std::int64_t>{1, 0}; };
    featureJump = [](int index) { engine::log::info("feature jump {} has no target yet", index); };
    jumpToUI = [](std::int64_t getWay, const EventArgs&) {
        engine::log::info("get-way jump {} has no target yet", getWay);
    };
    showTips = [](const std::string& text) { engine::log::info("tip: {}", text); };
}

HG_PORT_SET(Hooks, get);

void reset() {
    get().reset();
}

std::int64_t playerLevel() {
    return get().playerLevel();
}

std::int64_t vipLevel() {
    return get().vipLevel();
}

bool funcIsOpen(std::int64_t funcId, bool showTip) {
    return get().funcIsOpen(funcId, showTip);
}

void showTips(const std::string& text) {
    get().showTips(text);
}

std::vector<std::string> neutralHooks() {
    return get().neutral();
}

// Asks the lineup port, so an installed lineup store also decides who the main hero is. The
// inventory is not searched for an empty uuid.
bag::HeroPtr mainHero() {
    const std::string uuid = lineup().lineupUuid(1, FormationPosType::partner);
    return uuid.empty() ? nullptr : InventoryData::get().GetHeroDataWithUUID(uuid);
}

}  // namespace BagServices
