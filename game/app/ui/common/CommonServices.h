#pragma once

// What the shared dialogs of this floor (quick use and compose, the awakening-item windows, the stamina and
// energy purchase, the item sources) ask of the features built above them: the bag's item use and
// requests, the hidden weapons, the item store and its mark list, the coin exchange, the sweep and the
// guild. They call these only through the hooks below; each starts as the neutral answer (a logged no-op for
// an action) and is replaced by the owning feature when it loads. `reset()` puts the defaults back for the
// next test.

#include "app/global/EventArgs.h"
#include "app/public/enum/ActivityEnums.h"
#include "app/ui/common/transition/TransitionManager.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace CommonServices {

// One goods of the item store as the store keeps it.
struct StoreOffer {
    std::int64_t id = 0;
    std::int64_t price = 0;
    std::int64_t total = 0;
    // Purchases left; below 0 for no limit.
    std::int64_t buytimes = 0;
};

// What the held pieces of a hidden weapon make.
struct PieceCompose {
    std::int64_t target = 0;
    // Weapons the held pieces compose.
    std::int64_t composable = 0;
    // Room left in the weapon bag.
    std::int64_t room = 0;
};

struct InventoryPort {
    // The bag's item use (`useItemHandle`): its checks, then the use or the quick-use window the item names.
    std::function<void(std::int64_t defineid)> useItem;
    // The bag's requests: use an item (`sendC2S_InventoryUseItem`), compose fragments
    // (`sendMsg_ItemSPCompose`), put an awakening item on a hero (`sendMsg_PartnerAddJXItem`).
    std::function<void(std::int64_t defineid, std::int64_t selectpos, std::int64_t usecount, bool batch)>
        sendUseItem;
    std::function<void(std::int64_t target, std::int64_t count)> composeFragments;
    std::function<void(const std::string& heroUuid, std::int64_t place)> addAwakeningItem;
};

struct HiddenWeaponPort {
    std::function<PieceCompose(std::int64_t piece)> pieceCompose;
    // `requestPieceCompose`.
    std::function<void(std::int64_t count, std::int64_t target)> composePieces;
};

struct ShopPort {
    // The item store's goods of an item (nothing when its list does not hold it), its discount (1 for none),
    // and the purchase (`CSStoreBuyGoods`).
    std::function<std::optional<StoreOffer>(std::int64_t defineid)> storeOffer;
    std::function<double()> storeDiscount;
    std::function<void(std::int64_t storeItemId, std::int64_t count)> buyFromStore;
    // The soul-coin shop's mark list (`tianqiIsSelected`, `SendCS_MarkItem`).
    std::function<bool(std::int64_t defineid)> isItemMarked;
    std::function<void(std::int64_t defineid, bool marked)> markItem;
    // `openMidasShortcut`: true when the coin exchange opened.
    std::function<bool()> openMidasShortcut;
    // The recharge goods whose `idmark` is the id: whether the goods list holds one (`chargeGoodsById`), and
    // its payment (`reCharge`, which logs and pays nothing when there is none).
    std::function<bool(std::int64_t idmark)> hasChargeGoods;
    std::function<void(std::int64_t idmark)> payChargeGoods;
};

struct FeaturePort {
    // The sweep check of an item that the dungeons drop (`openCheckUI` of the sweep pool).
    std::function<void(std::int64_t defineid, std::int64_t showType, std::int64_t rewardType,
                       const TransitionManager::GetWayList& ways)>
        openSweep;
    // The player belongs to a guild.
    std::function<bool()> inGuild;
    // The guild's name, and the pray boxes opened and the rewards collected that the common table message
    // brings (`legion::setOpendBoxList`, `legion::setRewardData`).
    std::function<std::string()> guildName;
    std::function<void(std::vector<std::int64_t> openedBoxes, const std::vector<std::int64_t>& collected)>
        guildTableLists;
    // An activity of the activity centre runs now (`activityCentre::inActivity`).
    std::function<bool(ActivityType kind)> inActivity;
    // The arguments of the treasure compose window on its smelting page (the main city's smelting button).
    std::function<EventArgs()> treasureSmeltingArgs;
};

// Every port in one bag, which the owning features fill; a consumer asks for its own port only.
struct Hooks : InventoryPort, HiddenWeaponPort, ShopPort, FeaturePort {};

Hooks& get();
// The port of each consumer: the quick-use and awakening windows (inventory), the quick compose (hidden
// weapons), the purchase and awakening windows (shop), the item sources and the acquire window (features).
inline InventoryPort& inventory() {
    return get();
}
inline HiddenWeaponPort& hiddenWeapons() {
    return get();
}
inline ShopPort& shop() {
    return get();
}
inline FeaturePort& features() {
    return get();
}
void reset();
// The hooks still at their neutral default (nobody installed them), by name.
std::vector<std::string> neutralHooks();

}  // namespace CommonServices
