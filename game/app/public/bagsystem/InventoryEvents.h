#pragma once

// The client inventory's notices: what a list message changed, for the windows that show it and for the
// bag's window side (app/ui/bag/InventoryReactions), which lights the red points and opens the popups.

#include "app/global/EVT.h"
#include "app/global/EventPayload.h"
#include "app/public/bagsystem/ItemRecords.h"
#include "app/public/config/ConfigRow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What one list message changed in one list: the keys stored and removed (uuids, or the definition ids of
// stacks as text), and whether a full list replaced it; a full list's records are the list itself, and its
// keys are not repeated here. The list handlers return one per list they touched.
struct InventoryChange {
    std::int64_t showType = 0;
    std::string operate;
    bool replacedAll = false;
    std::vector<std::string> stored;
    std::vector<std::string> removed;
};
using InventoryChanges = std::vector<InventoryChange>;

// One list changed; each handler sends its changes last.
HG_EVENT(INVENTORY_CHANGED, (InventoryChange, change));
// A stack list message was handled: the fragment lists whose compose flags it checked, in show-type order.
// Sent before the message's INVENTORY_CHANGED events.
HG_EVENT(INVENTORY_STACKS_HANDLED, (std::vector<std::int64_t>, composeChecked));
// A message of a unique list (heroes, equipment, treasures, wings, soul weapons, soul tools) was handled.
// Sent before the message's INVENTORY_CHANGED events.
HG_EVENT(INVENTORY_LIST_HANDLED, (std::int64_t, showType));
// An awakening or talent message changed a hero: the operate and the hero's attributes before and after
// (its lineup position's figures when it stands in the lineup).
HG_EVENT(HERO_ATTRIBUTES_CHANGED, (std::string, operate), (gamedata::AttrMap, before),
         (gamedata::AttrMap, after));

// A bag check found the hero, equipment or treasure bag full and its caller asked for the dialog; with
// closePopView, the pop view closes after the dialog opens.
HG_EVENT(INVENTORY_BAG_FULL, (std::int64_t, showType), (bool, closePopView));
// An item check came up short and its caller asked for the item's sources.
HG_EVENT(ITEM_SOURCES_WANTED, (std::int64_t, defineid), (std::int64_t, showType));

// An item stack's record (the incoming one when the stack went), with its show type when known.
HG_EVENT(USE_ITEM_CHANGED, (bag::StackPtr, record), (std::optional<std::int64_t>, showType));
// Fragments changed; the inventory always sends false.
HG_EVENT(EQUIP_SP_UPDATE, (bool, flag));
HG_EVENT(KNIGHT_SP_UPDATE, (bool, flag));
// The main hero's record before and after its advance.
HG_EVENT(SHOW_MAIN_HERO_QUALITY_UP, (bag::HeroPtr, before), (bag::HeroPtr, after));
// The first record of an awakening change, a flag the inventory sends false, and whether it was a level-up;
// sent without values when a compose changed only counts.
HG_EVENT(OPEN_WJJX_DATA, (std::optional<bag::HeroPtr>, hero), (std::optional<bool>, flag),
         (std::optional<bool>, levelUp));
HG_EVENT(EQUIPMENTDEV_JL_SUC, (bag::EquipPtr, record));
HG_EVENT(HQ_SOULTOOL_QIANGHUA, (bag::SoulToolPtr, record));
// A soul weapon's development, by operate: the weapon's uuid and its record.
HG_EVENT(HUNBING_QINGHUA_UPDATE, (std::string, uuid), (bag::SoulWpPtr, record));
HG_EVENT(HUNBING_JINJIE_UPDATE, (std::string, uuid), (bag::SoulWpPtr, record));
HG_EVENT(HUNBING_UPSTAR_UPDATE, (std::string, uuid), (bag::SoulWpPtr, record));
HG_EVENT(HUNBING_WASH_UPDATE, (std::string, uuid), (bag::SoulWpPtr, record));
HG_EVENT(HUNBING_CASTSOUL_UPDATE, (std::string, uuid), (bag::SoulWpPtr, record));
HG_EVENT(HUNBING_LOCKATTR_UPDATE, (std::string, uuid), (bag::SoulWpPtr, record));
HG_EVENT(HUNBING_RPATTR_UPDATE, (std::string, uuid), (bag::SoulWpPtr, record));
// A treasure's development, by operate.
HG_EVENT(UPDATE_FABAO_SC_QIANGHUA, (bag::FabaoPtr, record));
HG_EVENT(UPDATE_FABAO_SC_JINLIAN, (bag::FabaoPtr, record));
HG_EVENT(UPDATE_FABAO_SC_FILING, (bag::FabaoPtr, record));
HG_EVENT(FABAODC_SUCCESS, (bag::FabaoPtr, record));

// A fragment compose: the fragment and the target's type id ("partner" for a hero, "" when unknown).
HG_EVENT(UPDATE_FRAGECOMPOSE, (std::int64_t, defineid), (std::string, typeId));
// The show type whose items were sold.
HG_EVENT(EQUIP_SELL_RESULT, (std::int64_t, showType));
