#pragma once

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
    std::function<std::int64_t()> playerLevel;
    std::function<std::int64_t()> vipLevel;
    std::function<std::int64_t()> stamina;
    std::function<std::int64_t()> energy;
    std::function<std::int64_t()> serverTime;
    // `PlayerDataCache.power`: the power the top bar animates from.
    std::function<void(double power)> setCachedPower;
    // `parseBaseInfo` of PlayerData: copies the main hero's level and exp into the player state.
    std::function<void()> parseBaseInfo;
    // The hero-upgrade reply for the main hero: player level and exp, with the previous values cached.
    std::function<void(std::int64_t level, std::int64_t exp)> setPlayerLevelExp;
};

struct FunctionGatePort {
    // Function gates (`funcIsOpen`, `getOpenLevel`); the defaults read `level_limit` against the player.
    std::function<bool(std::int64_t funcId, bool showTip)> funcIsOpen;
    std::function<std::int64_t(std::int64_t funcId)> getOpenLevel;
};

struct LineupPort {
    // Lineup store: the uuid in a slot of a lineup position ("" for empty). The default reads the
    // formation runtime's own loaded lineup.
    std::function<std::string(int position, int slot)> lineupUuid;
    std::function<void(const std::string& uuid)> setMainPartnerUID;
    std::function<void()> isFormationShowRedPoint;
    // Hero atlas (`sycnHandBookByOne`) and its hidden-weapon records (`HandBook.aq`).
    std::function<void(const gamedata::PartnerBaseRow& row)> handBookSyncHero;
    std::function<bool(std::int64_t hiddenWeaponId)> handBookHasHiddenWeapon;
    // `checkXiuLianPartner` of the training lands.
    std::function<bool(const std::string& heroUuid)> inTraining;
};

struct TeamStatePort {
    // Team-wide states the formation reads.
    std::function<std::optional<DressLevels>(std::int64_t outfitId)> dressLevels;
    std::function<std::int64_t()> curCostumeId;
    std::function<std::optional<CostumeEntry>(std::int64_t costumeId)> costumeEntry;
    std::function<std::optional<AttrMap>()> wornTitleAttr;       // nothing when no title is worn
    std::function<std::optional<double>()> equippedBadgeFactor;  // nothing when no badge is equipped
    std::function<std::vector<std::int64_t>()> nightFairBuffIds;
    // Soul-master charts: chapter -> chart -> stars (summaries left out), activated achievements, base in
    // use.
    std::function<std::map<std::int64_t, std::map<std::int64_t, std::int64_t>>()> chartStars;
    std::function<std::vector<std::int64_t>()> chartAchievements;
    std::function<std::int64_t()> battleBase;
    // Heart method: the last attribute data, the level last received for a hero (by uuid, so that a lineup
    // change does not hand it to the next hero at that position), the lineup position of such a hero.
    std::function<std::vector<HeartMethodEntry>()> heartMethodData;
    std::function<std::optional<std::int64_t>(const std::string& heroUuid)> heartMethodLevel;
    std::function<std::optional<int>(const std::string& heroUuid)> heartMethodPosition;
    // `sendSevenDayUpdateEvent`: tells the server the lineup power rose (CS_ZdlChange by default).
    std::function<void()> powerRose;
};

struct CollectionPort {
    // Badges (`BadgeData`): the badge an item activates, whether it is owned, the activation request.
    std::function<std::optional<std::int64_t>(std::int64_t itemId)> badgeOfItem;
    std::function<bool(std::int64_t badgeId)> ownsBadge;
    std::function<void(std::int64_t badgeId)> activateBadge;
    // The title an item unlocks, as (section, title id), for the get-way jump 2601.
    std::function<std::pair<std::int64_t, std::int64_t>(std::int64_t itemId)> titleSectionOfItem;
    // The new-player guide's `touchEnd` for a window.
    std::function<void(int windowId)> guideTouchEnd;
};

struct FeatureRefreshPort {
    // Red points and refreshes of other features.
    std::function<void(std::int64_t defineid)> updateDesignationStatus;
    std::function<void(std::int64_t defineid)> luckyDrawItemChange;
    std::function<void()> wanFaRedPoint;
    std::function<void()> recycleRedPoint;
    // Constellation red point inputs: the main hero's level, the number of levels, the need of a level.
    std::function<std::int64_t()> mainHeroConstellationLevel;
    std::function<std::int64_t()> constellationLevelCount;
    std::function<std::int64_t(std::int64_t level)> constellationNeed;
    // Promotion page at hero level 30 (own-account and platform rules live with the activity feature).
    std::function<void()> promotionReached;
    // Attribute-change snapshot for `UI_AttrTips`.
    std::function<void(const AttrMap& before, const AttrMap& after, const std::string& operate)> setAttrTips;
    // The native ad report after a hero upgrade (own-account edition only).
    std::function<void(std::int64_t level)> reportUpgrade;
    // Feature jumps (`jump_` of TransitionManager) and get-way jumps (`jumpToUI`).
    std::function<void(int jumpIndex)> featureJump;
    std::function<void(std::int64_t getWayId, const EventArgs& extra)> jumpToUI;
};

struct WindowPort {
    // Windows of the running scene.
    std::function<void(int windowId, const EventArgs& args)> showUI;
    std::function<void(int windowId)> closeUI;
    std::function<bool(int windowId)> isUiVisible;
    std::function<void()> closePopView;
    std::function<void(const std::string& text)> showTips;
};

// Every port in one bag, which the owning features fill; a consumer asks for its own port only.
struct Hooks : PlayerPort,
               FunctionGatePort,
               LineupPort,
               TeamStatePort,
               CollectionPort,
               FeatureRefreshPort,
               WindowPort {};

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
template <class... Values>
void showUI(int windowId, Values&&... values) {
    static_assert(sizeof...(Values) <= 1,
                  "a window takes its arguments as one typed struct, not loose values");
    get().showUI(windowId, EventArgs::of(std::forward<Values>(values)...));
}

}  // namespace BagServices
