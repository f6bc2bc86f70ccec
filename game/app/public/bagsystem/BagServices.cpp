#include "app/public/bagsystem/BagServices.h"

#include "app/global/CoreHooks.h"
#include "app/global/HookBag.h"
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
namespace {

constexpr auto kFields = HG_HOOK_FIELDS(
    Hooks, playerLevel, vipLevel, stamina, energy, serverTime, setCachedPower, parseBaseInfo,
    setPlayerLevelExp, funcIsOpen, getOpenLevel, lineupUuid, setMainPartnerUID, isFormationShowRedPoint,
    handBookSyncHero, handBookHasHiddenWeapon, inTraining, dressLevels, curCostumeId, costumeEntry,
    wornTitleAttr, equippedBadgeFactor, nightFairBuffIds, chartStars, chartAchievements, battleBase,
    heartMethodData, heartMethodLevel, heartMethodPosition, powerRose, badgeOfItem, ownsBadge, activateBadge,
    titleSectionOfItem, guideTouchEnd, updateDesignationStatus, luckyDrawItemChange, wanFaRedPoint,
    recycleRedPoint, mainHeroConstellationLevel, constellationLevelCount, constellationNeed, promotionReached,
    setAttrTips, reportUpgrade, featureJump, jumpToUI, showUI, closeUI, isUiVisible, closePopView, showTips);

Hooks makeDefaults() {
    Hooks hooks = kFields.unset(hookbag::kQuiet);
    hooks.playerLevel = [] { return std::int64_t{1}; };
    hooks.serverTime = [] { return CoreHooks::get().serverTime(); };
    hooks.funcIsOpen = [](std::int64_t funcId, bool) {
        const auto* row = gamedata::loader().row<gamedata::LevelLimitRow>(funcId);
        if (row == nullptr) {
            return false;
        }
        const std::int64_t vip = get().vipLevel();
        return (row->VipLevel > 0 && row->VipLevel <= vip) || row->OpenLevel <= get().playerLevel();
    };
    hooks.getOpenLevel = [](std::int64_t funcId) {
        const auto* row = gamedata::loader().row<gamedata::LevelLimitRow>(funcId);
        return row == nullptr ? std::int64_t{0} : row->OpenLevel;
    };
    hooks.lineupUuid = [](int position, int slot) {
        return FormationRuntimeMgr::get().uuidAt(position, slot);
    };
    hooks.powerRose = [] { SendGamePacket(pkt::CS_ZdlChange{}); };
    hooks.activateBadge = [](std::int64_t badgeId) {
        constexpr std::uint32_t kActivate = 2;
        SendGamePacket(pkt::C2S_BadgeOperate{kActivate, static_cast<std::uint32_t>(badgeId)},
                       awaits<pkt::S2C_BadgeOperate>);
    };
    hooks.titleSectionOfItem = [](std::int64_t) { return std::pair<std::int64_t, std::int64_t>{1, 0}; };
    hooks.featureJump = [](int index) { engine::log::info("feature jump {} has no target yet", index); };
    hooks.jumpToUI = [](std::int64_t getWay, const EventArgs&) {
        engine::log::info("get-way jump {} has no target yet", getWay);
    };
    hooks.showUI = [](int windowId, const EventArgs&) {
        engine::log::info("window {} requested before the window layer is there", windowId);
    };
    hooks.showTips = [](const std::string& text) { engine::log::info("tip: {}", text); };
    return hooks;
}

Hooks& instance() {
    static Hooks hooks = makeDefaults();
    return hooks;
}

}  // namespace

Hooks& get() {
    return instance();
}

void reset() {
    instance() = makeDefaults();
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
    return kFields.neutral(get(), makeDefaults());
}

bag::HeroPtr mainHero() {
    const std::string uuid = lineup().lineupUuid(1, FormationPosType::partner);
    return uuid.empty() ? nullptr : InventoryData::get().GetHeroDataWithUUID(uuid);
}

}  // namespace BagServices
