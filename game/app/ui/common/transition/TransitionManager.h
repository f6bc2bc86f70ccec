#pragma once

// The feature jump table (`TransitionManager`): every place that sends the player on to another feature goes
// through it. An entry is found by its jump index; a get-way id (a row of the `getWay` table) names the jump
// index in its `uiid`, so data can point at features. The item-source builders live here too, because a
// source row is nothing but a title and the get-way arguments that jump to it.

#include "app/global/EventArgs.h"
#include "app/global/EventPayload.h"
#include "app/ui/GameUI/WindowId.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// The private (refreshing) shops of `C2S_OpenShop`; the game server shares these numbers.
namespace PrivateShopType {
inline constexpr std::uint8_t Normal = 1;
inline constexpr std::uint8_t JueXing = 2;
}  // namespace PrivateShopType

// The price currencies of the private shops: `UnBind` is the coupons; greater values are a shop's essence.
namespace PrivateShopCostType {
inline constexpr std::int64_t UnBind = 1;
}  // namespace PrivateShopCostType

namespace TransitionManager {

// Get-way ids with a fixed role.
inline constexpr std::int64_t kGetWayDungeonDrops = 5001;
inline constexpr std::int64_t kGetWayStoreItem = 801;
inline constexpr std::int64_t kGetWayNamedItem = 1201;
// The jump of a checkpoint (chapter id, checkpoint id).
inline constexpr std::int64_t kJumpCheckpoint = 50;
// The jump of the guild shop: its source rows are open exactly for a guild member.
inline constexpr std::int64_t kJumpGuildShop = 20;

// One row of an item's source list, as every source window draws it.
struct GetWayItem {
    std::string icon;
    std::string title;
    std::string desc;
    // What `jumpToUI` takes: the item's source entry (get-way id first), for dungeon rows followed by the
    // chapter id and the checkpoint id.
    std::vector<std::int64_t> args;
    bool isOpen = false;
    // Dungeon rows only.
    std::optional<std::int64_t> chapter;
    std::optional<std::int64_t> point;
};
using GetWayList = std::vector<GetWayItem>;

// A jump index as callers hold it: a number, or a number written as text.
using JumpIndex = std::variant<std::int64_t, std::string>;

// What the development jumps (equipment and treasure) take: the thing's uuid and the page.
HG_ARGS(DevelopJump, (std::optional<std::string>, uuid), (std::optional<std::int64_t>, page));

// Runs the entry at the index with the entry's own arguments. Text that is not a number, or an index without
// an entry, does nothing. Only the private-shop jumps 17 and 18 answer: true when the shop was asked for.
std::optional<bool> jump_(const JumpIndex& index, const EventArgs& args = {});
// With the entry's arguments as the struct it declares them in.
template <ArgumentStruct Args>
std::optional<bool> jump_(const JumpIndex& index, const Args& args) {
    return jump_(index, EventPayload::toArgs(args));
}
template <class First, class... Rest>
requires(!std::same_as<std::remove_cvref_t<First>, EventArgs> &&
         !ArgumentStruct<std::remove_cvref_t<First>>) std::optional<bool> jump_(const JumpIndex& index,
                                                                                First&& first,
                                                                                Rest&&... rest) {
    return jump_(index, EventArgs::of(std::forward<First>(first), std::forward<Rest>(rest)...));
}

// Runs the jump that row `getWayId` of `getWay` names, with the further arguments; a get-way id without a
// row does nothing.
std::optional<bool> jumpToUI(std::int64_t getWayId, const EventArgs& further = {});
// With the arguments of an item source row (get-way id first); an empty list does nothing.
std::optional<bool> jumpToUI(const std::vector<std::int64_t>& args);

// The sources of an item, in the order of its `getway` entries, each dungeon-drop entry expanded into the
// item's checkpoints (then its fragment's) sorted by checkpoint id. The reward type or the item kind may be
// missing (the other is derived from it); with both missing, or an item without a config row, no rows.
GetWayList getWayList(std::int64_t defineId, std::optional<std::int64_t> rewardType,
                      std::optional<std::int64_t> showType = std::nullopt);
// Appends the dungeon rows of one item, sorted by checkpoint id, after what `out` already holds.
void getFBRewardGetWay(std::int64_t defineId, std::int64_t rewardType, const std::vector<std::int64_t>& entry,
                       GetWayList& out);

// The table itself: the jump indexes that have an entry, ascending, and the short key of an entry.
std::vector<std::int64_t> jumpIndexes();
std::optional<std::string_view> jumpKey(std::int64_t index);

// --- Entries ---
// The table holds the jumps that only open a window; a jump that needs a feature's data or requests is added
// by that feature from its own folder (HG_FEATURE_JUMPS), so the table includes no feature.

// What an entry answers; only the private-shop jumps answer something.
using JumpEntry = std::function<std::optional<bool>(const EventArgs& args)>;
using AddJump = std::function<void(std::int64_t index, std::string_view key, JumpEntry run)>;
using FeatureJumps = void (*)(const AddJump& add);
inline constexpr std::optional<bool> kNoResult = std::nullopt;

// Called before main by HG_FEATURE_JUMPS; the table is built from them on first use. An index taken twice is
// logged and keeps its first entry.
bool registerFeatureJumps(std::string_view feature, FeatureJumps add);

// An entry that reads its arguments as `Args` (declared with HG_ARGS, fields in argument order) and runs
// `run` with them; arguments that do not read as `Args` are logged and the jump does nothing.
template <ArgumentStruct Args, class Run>
JumpEntry takes(Run run) {
    return [run = std::move(run)](const EventArgs& args) -> std::optional<bool> {
        if (auto typed = EventPayload::fromArgs<Args>(args)) {
            return run(*typed);
        }
        return std::nullopt;
    };
}

// "open n": false, after the function's own closed tip, while function n is closed.
bool gate(std::int64_t functionId);
// An entry that opens a window with no arguments, after an optional open check.
JumpEntry opens(WindowId id, std::optional<std::int64_t> functionId = std::nullopt);
// "<open level of the function><text>", the closed tips that name a level.
std::string levelTip(std::int64_t functionId, std::string_view text);

}  // namespace TransitionManager

// Adds a feature's jumps; the body calls `add(index, key, entry)` for each:
//     HG_FEATURE_JUMPS(Legion) { add(41, "legion", [](const EventArgs&) { ...; return kNoResult; }); }
#define HG_FEATURE_JUMPS(Feature)                                                    \
    static void hgFeatureJumps##Feature(const TransitionManager::AddJump& add);      \
    [[maybe_unused]] static const bool kFeatureJumps##Feature =                      \
        TransitionManager::registerFeatureJumps(#Feature, &hgFeatureJumps##Feature); \
    static void hgFeatureJumps##Feature(const TransitionManager::AddJump& add)
