#pragma once

#include "app/global/HookBag.h"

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
    HG_PORT(useItem, void(std::int64_t defineid));
    // The bag's requests: use an item (`sendC2S_InventoryUseItem`), compose fragments
    // (`sendMsg_ItemSPCompose`), put an awakening item on a hero (`sendMsg_PartnerAddJXItem`).
    HG_PORT(sendUseItem,
            void(std::int64_t defineid, std::int64_t selectpos, std::int64_t usecount, bool batch));
    HG_PORT(composeFragments, void(std::int64_t target, std::int64_t count));
    HG_PORT(addAwakeningItem, void(const std::string& heroUuid, std::int64_t place));
};

struct HiddenWeaponPort {
    HG_PORT(pieceCompose, PieceCompose(std::int64_t piece));
    // `requestPieceCompose`.
    HG_PORT(composePieces, void(std::int64_t count, std::int64_t target));
};

struct ShopPort {
    // The item store's goods of an item (nothing when its list does not hold it), its discount (1 for none),
    // and the purchase (`CSStoreBuyGoods`).
    HG_PORT(storeOffer, std::optional<StoreOffer>(std::int64_t defineid));
    HG_PORT(storeDiscount, double());
    HG_PORT(buyFromStore, void(std::int64_t storeItemId, std::int64_t count));
    // The soul-coin shop's mark list (`tianqiIsSelected`, `SendCS_MarkItem`).
    HG_PORT(isItemMarked, bool(std::int64_t defineid));
    HG_PORT(markItem, void(std::int64_t defineid, bool marked));
    // `openMidasShortcut`: true when the coin exchange opened.
    HG_PORT(openMidasShortcut, bool());
    // The recharge goods whose `idmark` is the id: whether the goods list holds one (`chargeGoodsById`), and
    // its payment (`reCharge`, which logs and pays nothing when there is none).
    HG_PORT(hasChargeGoods, bool(std::int64_t idmark));
    HG_PORT(payChargeGoods, void(std::int64_t idmark));
};

struct FeaturePort {
    // The sweep check of an item that the dungeons drop (`openCheckUI` of the sweep pool).
    HG_PORT(openSweep, void(std::int64_t defineid, std::int64_t showType, std::int64_t rewardType,
                            const TransitionManager::GetWayList& ways));
    // The player belongs to a guild.
    HG_PORT(inGuild, bool());
    // The guild's name, and the pray boxes opened and the rewards collected that the common table message
    // brings (`legion::setOpendBoxList`, `legion::setRewardData`).
    HG_PORT(guildName, std::string());
    HG_PORT(guildTableLists,
            void(std::vector<std::int64_t> openedBoxes, const std::vector<std::int64_t>& collected));
    // An activity of the activity centre runs now (`activityCentre::inActivity`).
    HG_PORT(inActivity, bool(ActivityType kind));
    // The arguments of the treasure compose window on its smelting page (the main city's smelting button).
    HG_PORT(treasureSmeltingArgs, EventArgs());
};

// Every port in one bag, which the owning features fill; a consumer asks for its own port only.
struct Hooks : hookbag::PortSet, InventoryPort, HiddenWeaponPort, ShopPort, FeaturePort {
  private:
    void defaults() override;
};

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
