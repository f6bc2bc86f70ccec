#pragma once

#include "app/global/HookBag.h"

// What the features built below the lineup (outfits, soul weapons, the soul-weapon pavilion, hidden weapons)
// ask of the lineup store and its requests, and the record types and window arguments the lineup shares with
// them. They call these only through the hooks below; each starts as the neutral answer (a logged no-op for
// an action) and is replaced by the lineup when it loads. `reset()` puts the defaults back for the next test.

#include "app/public/bagsystem/FormationRuntime.h"
#include "app/ui/GameUI/WindowId.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Where a uuid is worn: "" answers (true, 0) without searching; otherwise the first match answers (true,
// position), none (false, 0).
struct WornAt {
    bool found = false;
    int position = 0;
    bool operator==(const WornAt&) const = default;
};

// Outfit kind that lasts until its end time.
inline constexpr std::int64_t kTimedDressKind = 2;

// What the lineup windows hand the windows they open that other folders own (the treasure, wing and soul
// weapon info windows, the hidden-weapon and soul-tool windows) and what the windows below the lineup open
// the lineup's own hero window and item picker with: one request each, carried as the opened window's only
// value.
namespace LineupOpen {

// `UI_TREASUREINFO`, `UI_HunBingDescInfoUI`, `UI_WingInfoUI`: a worn or offered item.
struct ItemInfo {
    std::string uuid{};
    bool fromLineup = false;
    int position = 0;
    int slot = 0;
};

// `UI_WingSelectUI`.
struct WingSelect {
    int partnerpos = 0;
    int armpos = 0;
};

// A window that takes a lineup position only (`UI_HQmainUI`, `BoxEquip_Bless`, `BoxEquip_EquipSelectUI` with
// its hidden-weapon slot).
struct Position {
    int position = 0;
};

// `UI_KnightInfo`: one held hero, or the hidden weapon of battle slot 7.
struct HeroInfo {
    std::string guid;
    bool isShowDown = false;
    bool isBoxEquipEnter = false;
    // The page to open on; giving it marks the window as opened from the lineup.
    std::optional<int> pagePos{};
    bool turning = false;
};

// `UI_KnightSelectEquipment`: the items that fit one slot of a lineup position.
struct SelectEquip {
    int position = 1;
    int slot = 2;
};

}  // namespace LineupOpen

namespace LineupServices {

struct Hooks : hookbag::PortSet {
    // The owned outfit of an id as the lineup store keeps it (nothing when the store has none), and the
    // outfit worn (0 for none).
    HG_PORT(ownedDress, std::optional<OwnedDress>(std::int64_t dressId));
    HG_PORT(wornDressId, std::int64_t());
    // (position, slot) of the last slot holding the uuid (`getEquipPos`), nothing when none holds it.
    HG_PORT(wornSlot, std::optional<std::pair<int, int>>(const std::string& uuid));
    // The battle position wearing the soul weapon (`isFormationHb`).
    HG_PORT(soulWeaponWearer, WornAt(const std::string& uuid));
    // A free item of the slot kind is better than the worn one (`checkOneEquiPosNew`).
    HG_PORT(betterFreeItem, bool(int slot, const std::string& wornUuid));
    // The lineup change request (`SendC2S_FormationOperatePacket`).
    HG_PORT(changeSlot, void(const std::string& operate, int position, int slot, const std::string& uuid));
    // The attribute snapshot of the lineup that the attribute popup compares against (`sycnFormation`).
    HG_PORT(snapshotAttributes, void());
};

Hooks& get();

}  // namespace LineupServices

HG_WINDOW_ARGS(BoxEquip_Bless, LineupOpen::Position);
HG_WINDOW_ARGS(BoxEquip_EquipSelectUI, LineupOpen::Position);
HG_WINDOW_ARGS(UI_HQmainUI, LineupOpen::Position);
HG_WINDOW_ARGS(UI_KnightInfo, LineupOpen::HeroInfo);
HG_WINDOW_ARGS(UI_KnightSelectEquipment, LineupOpen::SelectEquip);
