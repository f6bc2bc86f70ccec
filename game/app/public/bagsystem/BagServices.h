#pragma once

#include "app/global/HookBag.h"

// What the item model, the client inventory and the formation runtime read from the features built above
// them (lineup store, titles and badges, night fair, soul-master charts, heart method, atlas, outfits,
// player state) and the window operations they start. They call these only through the hooks below, and so
// does the bag's window side where it answers the inventory's events (app/ui/bag/InventoryReactions); each
// starts as the neutral answer and is replaced by the owning feature when it loads. `reset()` puts the
// defaults back for the next test.

#include "app/global/EventArgs.h"
#include "app/public/bagsystem/ItemRecords.h"
#include "app/public/config/ConfigTypes.h"
#include "app/public/config/HeroTables.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace BagServices {

using gamedata::AttrMap;

// An owned outfit's levels as the outfit feature keeps them (`DressData:getDataByDressID`).
struct DressLevels {
    std::int64_t strengthen = 1;               // `curQHLevelCfg.level`
    std::optional<std::int64_t> breakthrough;  // `curTuPoLevelCfg.level`, only for outfits that break through
};

// One entry of the heart-method attribute data: the owner hero's uuid and its attribute ids.
struct HeartMethodEntry {
    std::string owner;
    std::vector<std::int64_t> attributeIds;
};

// The worn costume as the combined-skill list reads it.
struct CostumeEntry {
    std::int64_t color = 0;
    std::int64_t bothmark = 0;  // the hero definition the costume brings
};

struct PlayerPort {
    // Player state and the server clock.
    HG_PORT(playerLevel, std::int64_t());
    HG_PORT(vipLevel, std::int64_t());
    HG_PORT(stamina, std::int64_t());
    HG_PORT(energy, std::int64_t());
    HG_PORT(serverTime, std::int64_t());
    // `PlayerDataCache.power`: the power the top bar animates from.
    HG_PORT(setCachedPower, void(double power));
    // `parseBaseInfo` of PlayerData: copies the main hero's level and exp into the player state.
    HG_PORT(parseBaseInfo, void());
    // The hero-upgrade reply for the main hero: player level and exp, with the previous values cached.
    HG_PORT(setPlayerLevelExp, void(std::int64_t level, std::int64_t exp));
};

struct FunctionGatePort {
    // Function gates (`funcIsOpen`, `getOpenLevel`); the defaults read `level_limit` against the player.
    HG_PORT(funcIsOpen, bool(std::int64_t funcId, bool showTip));
    HG_PORT(getOpenLevel, std::int64_t(std::int64_t funcId));
};

struct LineupPort {
    // Lineup store: the uuid in a slot of a lineup position ("" for empty). The default reads the
    // formation runtime's own loaded lineup.
    HG_PORT(lineupUuid, std::string(int position, int slot));
    HG_PORT(setMainPartnerUID, void(const std::string& uuid));
    HG_PORT(isFormationShowRedPoint, void());
    // Hero atlas (`sycnHandBookByOne`) and its hidden-weapon records (`HandBook.aq`).
    HG_PORT(handBookSyncHero, void(const gamedata::PartnerBaseRow& row));
    HG_PORT(handBookHasHiddenWeapon, bool(std::int64_t hiddenWeaponId));
    // `checkXiuLianPartner` of the training lands.
    HG_PORT(inTraining, bool(const std::string& heroUuid));
};

struct TeamStatePort {
    // Team-wide states the formation reads.
    HG_PORT(dressLevels, std::optional<DressLevels>(std::int64_t outfitId));
    HG_PORT(curCostumeId, std::int64_t());
    HG_PORT(costumeEntry, std::optional<CostumeEntry>(std::int64_t costumeId));
    HG_PORT(wornTitleAttr, std::optional<AttrMap>());       // nothing when no title is worn
    HG_PORT(equippedBadgeFactor, std::optional<double>());  // nothing when no badge is equipped
    HG_PORT(nightFairBuffIds, std::vector<std::int64_t>());
    // Soul-master charts: chapter -> chart -> stars (summaries left out), activated achievements, base in
    // use.
    HG_PORT(chartStars, std::map<std::int64_t, std::map<std::int64_t, std::int64_t>>());
    HG_PORT(chartAchievements, std::vector<std::int64_t>());
    HG_PORT(battleBase, std::int64_t());
    // Heart method: the last attribute data, the level last received for a hero (by uuid, so that a lineup
    // change does not hand it to the next hero at that position), the lineup position of such a hero.
    HG_PORT(heartMethodData, std::vector<HeartMethodEntry>());
    HG_PORT(heartMethodLevel, std::optional<std::int64_t>(const std::string& heroUuid));
    HG_PORT(heartMethodPosition, std::optional<int>(const std::string& heroUuid));
    // `sendSevenDayUpdateEvent`: tells the server the lineup power rose (CS_ZdlChange by default).
    HG_PORT(powerRose, void());
};

struct CollectionPort {
    // Badges (`BadgeData`): the badge an item activates, whether it is owned, the activation request.
    HG_PORT(badgeOfItem, std::optional<std::int64_t>(std::int64_t itemId));
    HG_PORT(ownsBadge, bool(std::int64_t badgeId));
    HG_PORT(activateBadge, void(std::int64_t badgeId));
    // The title an item unlocks, as (section, title id), for the get-way jump 2601.
    HG_PORT(titleSectionOfItem, std::pair<std::int64_t, std::int64_t>(std::int64_t itemId));
    // The new-player guide's `touchEnd` for a window.
    HG_PORT(guideTouchEnd, void(int windowId));
};

struct FeatureRefreshPort {
    // Red points and refreshes of other features.
    HG_PORT(updateDesignationStatus, void(std::int64_t defineid));
    HG_PORT(luckyDrawItemChange, void(std::int64_t defineid));
    HG_PORT(wanFaRedPoint, void());
    HG_PORT(recycleRedPoint, void());
    // Constellation red point inputs: the main hero's level, the number of levels, the need of a level.
    HG_PORT(mainHeroConstellationLevel, std::int64_t());
    HG_PORT(constellationLevelCount, std::int64_t());
    HG_PORT(constellationNeed, std::int64_t(std::int64_t level));
    // Promotion page at hero level 30 (own-account and platform rules live with the activity feature).
    HG_PORT(promotionReached, void());
    // Attribute-change snapshot for `UI_AttrTips`.
    HG_PORT(setAttrTips, void(const AttrMap& before, const AttrMap& after, const std::string& operate));
    // The native ad report after a hero upgrade (own-account edition only).
    HG_PORT(reportUpgrade, void(std::int64_t level));
    // Feature jumps (`jump_` of TransitionManager) and get-way jumps (`jumpToUI`).
    HG_PORT(featureJump, void(int jumpIndex));
    HG_PORT(jumpToUI, void(std::int64_t getWayId, const EventArgs& extra));
};

struct WindowPort {
    // Windows of the running scene.
    HG_PORT(closeUI, void(int windowId));
    HG_PORT(isUiVisible, bool(int windowId));
    HG_PORT(closePopView, void());
    HG_PORT(showTips, void(const std::string& text));
};

// Every port in one bag, which the owning features fill; a consumer asks for its own port only.
struct Hooks : hookbag::PortSet,
               PlayerPort,
               FunctionGatePort,
               LineupPort,
               TeamStatePort,
               CollectionPort,
               FeatureRefreshPort,
               WindowPort {
  private:
    void defaults() override;
};

Hooks& get();
// The port of each consumer within the bag: the player figures, the function gates, the lineup store,
// the team states of the formation runtime, badges and titles, the refreshes of other features, windows.
inline PlayerPort& player() {
    return get();
}
inline FunctionGatePort& functionGates() {
    return get();
}
inline LineupPort& lineup() {
    return get();
}
inline TeamStatePort& teamState() {
    return get();
}
inline CollectionPort& collection() {
    return get();
}
inline FeatureRefreshPort& featureRefresh() {
    return get();
}
inline WindowPort& windows() {
    return get();
}
void reset();
// The hooks still at their neutral default (nobody installed them), by name.
std::vector<std::string> neutralHooks();

// Shorthands.
std::int64_t playerLevel();
std::int64_t vipLevel();
bool funcIsOpen(std::int64_t funcId, bool showTip = false);
void showTips(const std::string& text);
// The held hero at lineup position 1 (the main hero, `getMainPartner` of the lineup store), through the
// lineup port; null while the position is empty.
bag::HeroPtr mainHero();

}  // namespace BagServices
