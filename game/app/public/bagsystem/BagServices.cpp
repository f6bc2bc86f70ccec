#include "app/public/bagsystem/BagServices.h"

#include "app/global/CoreHooks.h"
#include "app/global/HookDefaults.h"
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

Hooks makeDefaults() {
    Hooks hooks;
    hooks.playerLevel = [] { return std::int64_t{1}; };
    hooks.vipLevel = [] { return std::int64_t{0}; };
    hooks.stamina = [] { return std::int64_t{0}; };
    hooks.energy = [] { return std::int64_t{0}; };
    hooks.serverTime = [] { return CoreHooks::get().serverTime(); };
    hooks.setCachedPower = [](double) {};
    hooks.parseBaseInfo = [] {};
    hooks.setPlayerLevelExp = [](std::int64_t, std::int64_t) {};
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
    hooks.setMainPartnerUID = [](const std::string&) {};
    hooks.isFormationShowRedPoint = [] {};
    hooks.handBookSyncHero = [](const gamedata::PartnerBaseRow&) {};
    hooks.handBookHasHiddenWeapon = [](std::int64_t) { return false; };
    hooks.inTraining = [](const std::string&) { return false; };
    hooks.dressLevels = [](std::int64_t) { return std::optional<DressLevels>(); };
    hooks.curCostumeId = [] { return std::int64_t{0}; };
    hooks.costumeEntry = [](std::int64_t) { return std::optional<CostumeEntry>(); };
    hooks.wornTitleAttr = [] { return std::optional<AttrMap>(); };
    hooks.equippedBadgeFactor = [] { return std::optional<double>(); };
    hooks.nightFairBuffIds = [] { return std::vector<std::int64_t>(); };
    hooks.chartStars = [] { return std::map<std::int64_t, std::map<std::int64_t, std::int64_t>>(); };
    hooks.chartAchievements = [] { return std::vector<std::int64_t>(); };
    hooks.battleBase = [] { return std::int64_t{0}; };
    hooks.heartMethodData = [] { return std::vector<HeartMethodEntry>(); };
    hooks.heartMethodLevel = [](const std::string&) { return std::optional<std::int64_t>(); };
    hooks.heartMethodPosition = [](const std::string&) { return std::optional<int>(); };
    hooks.powerRose = [] { SendGamePacket(pkt::CS_ZdlChange{}); };
    hooks.badgeOfItem = [](std::int64_t) { return std::optional<std::int64_t>(); };
    hooks.ownsBadge = [](std::int64_t) { return false; };
    hooks.activateBadge = [](std::int64_t badgeId) {
        constexpr std::uint32_t kActivate = 2;
        SendGamePacket(pkt::C2S_BadgeOperate{kActivate, static_cast<std::uint32_t>(badgeId)},
                       awaits<pkt::S2C_BadgeOperate>);
    };
    hooks.titleSectionOfItem = [](std::int64_t) { return std::pair<std::int64_t, std::int64_t>{1, 0}; };
    hooks.guideTouchEnd = [](int) {};
    hooks.updateDesignationStatus = [](std::int64_t) {};
    hooks.luckyDrawItemChange = [](std::int64_t) {};
    hooks.wanFaRedPoint = [] {};
    hooks.recycleRedPoint = [] {};
    hooks.mainHeroConstellationLevel = [] { return std::int64_t{0}; };
    hooks.constellationLevelCount = [] { return std::int64_t{0}; };
    hooks.constellationNeed = [](std::int64_t) { return std::int64_t{0}; };
    hooks.promotionReached = [] {};
    hooks.setAttrTips = [](const AttrMap&, const AttrMap&, const std::string&) {};
    hooks.reportUpgrade = [](std::int64_t) {};
    hooks.featureJump = [](int index) { engine::log::info("feature jump {} has no target yet", index); };
    hooks.jumpToUI = [](std::int64_t getWay, const EventArgs&) {
        engine::log::info("get-way jump {} has no target yet", getWay);
    };
    hooks.showUI = [](int windowId, const EventArgs&) {
        engine::log::info("window {} requested before the window layer is there", windowId);
    };
    hooks.closeUI = [](int) {};
    hooks.isUiVisible = [](int) { return false; };
    hooks.closePopView = [] {};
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
    const Hooks fresh = makeDefaults();
    const Hooks& current = get();
    std::vector<std::string> names;
    HG_NEUTRAL_HOOK(names, current, fresh, playerLevel);
    HG_NEUTRAL_HOOK(names, current, fresh, vipLevel);
    HG_NEUTRAL_HOOK(names, current, fresh, stamina);
    HG_NEUTRAL_HOOK(names, current, fresh, energy);
    HG_NEUTRAL_HOOK(names, current, fresh, serverTime);
    HG_NEUTRAL_HOOK(names, current, fresh, setCachedPower);
    HG_NEUTRAL_HOOK(names, current, fresh, parseBaseInfo);
    HG_NEUTRAL_HOOK(names, current, fresh, setPlayerLevelExp);
    HG_NEUTRAL_HOOK(names, current, fresh, funcIsOpen);
    HG_NEUTRAL_HOOK(names, current, fresh, getOpenLevel);
    HG_NEUTRAL_HOOK(names, current, fresh, lineupUuid);
    HG_NEUTRAL_HOOK(names, current, fresh, setMainPartnerUID);
    HG_NEUTRAL_HOOK(names, current, fresh, isFormationShowRedPoint);
    HG_NEUTRAL_HOOK(names, current, fresh, handBookSyncHero);
    HG_NEUTRAL_HOOK(names, current, fresh, handBookHasHiddenWeapon);
    HG_NEUTRAL_HOOK(names, current, fresh, inTraining);
    HG_NEUTRAL_HOOK(names, current, fresh, dressLevels);
    HG_NEUTRAL_HOOK(names, current, fresh, curCostumeId);
    HG_NEUTRAL_HOOK(names, current, fresh, costumeEntry);
    HG_NEUTRAL_HOOK(names, current, fresh, wornTitleAttr);
    HG_NEUTRAL_HOOK(names, current, fresh, equippedBadgeFactor);
    HG_NEUTRAL_HOOK(names, current, fresh, nightFairBuffIds);
    HG_NEUTRAL_HOOK(names, current, fresh, chartStars);
    HG_NEUTRAL_HOOK(names, current, fresh, chartAchievements);
    HG_NEUTRAL_HOOK(names, current, fresh, battleBase);
    HG_NEUTRAL_HOOK(names, current, fresh, heartMethodData);
    HG_NEUTRAL_HOOK(names, current, fresh, heartMethodLevel);
    HG_NEUTRAL_HOOK(names, current, fresh, heartMethodPosition);
    HG_NEUTRAL_HOOK(names, current, fresh, powerRose);
    HG_NEUTRAL_HOOK(names, current, fresh, badgeOfItem);
    HG_NEUTRAL_HOOK(names, current, fresh, ownsBadge);
    HG_NEUTRAL_HOOK(names, current, fresh, activateBadge);
    HG_NEUTRAL_HOOK(names, current, fresh, titleSectionOfItem);
    HG_NEUTRAL_HOOK(names, current, fresh, guideTouchEnd);
    HG_NEUTRAL_HOOK(names, current, fresh, updateDesignationStatus);
    HG_NEUTRAL_HOOK(names, current, fresh, luckyDrawItemChange);
    HG_NEUTRAL_HOOK(names, current, fresh, wanFaRedPoint);
    HG_NEUTRAL_HOOK(names, current, fresh, recycleRedPoint);
    HG_NEUTRAL_HOOK(names, current, fresh, mainHeroConstellationLevel);
    HG_NEUTRAL_HOOK(names, current, fresh, constellationLevelCount);
    HG_NEUTRAL_HOOK(names, current, fresh, constellationNeed);
    HG_NEUTRAL_HOOK(names, current, fresh, promotionReached);
    HG_NEUTRAL_HOOK(names, current, fresh, setAttrTips);
    HG_NEUTRAL_HOOK(names, current, fresh, reportUpgrade);
    HG_NEUTRAL_HOOK(names, current, fresh, featureJump);
    HG_NEUTRAL_HOOK(names, current, fresh, jumpToUI);
    HG_NEUTRAL_HOOK(names, current, fresh, showUI);
    HG_NEUTRAL_HOOK(names, current, fresh, closeUI);
    HG_NEUTRAL_HOOK(names, current, fresh, isUiVisible);
    HG_NEUTRAL_HOOK(names, current, fresh, closePopView);
    HG_NEUTRAL_HOOK(names, current, fresh, showTips);
    return names;
}

bag::HeroPtr mainHero() {
    const std::string uuid = lineup().lineupUuid(1, FormationPosType::partner);
    return uuid.empty() ? nullptr : InventoryData::get().GetHeroDataWithUUID(uuid);
}

}  // namespace BagServices
