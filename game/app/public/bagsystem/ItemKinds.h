#pragma once

// The item model shared with the game server: the seven item kinds, each with a create, a save and a send
// operation, the container registry, and the recycle record of what was invested in an item. The client
// only registers the kinds and the containers; its items are the server's inventory structures as the
// client inventory decodes them. The operations serve a server build and tools, and fix the meaning of the
// list messages the client receives.

#include "app/public/AQPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace itemmodel {

using gamedata::Json;

// A kind: its key (also the `typeid` of its definition rows and the container name), the definition
// table, the list message that carries it and the container's minimum size.
struct ItemKind {
    std::string key;
    std::string table;
    std::string listMessage;
    std::int64_t minSize = 0;
};
// equip, partner, fabao, aq, soulwp, wing, soultool, in registration order.
const std::vector<ItemKind>& itemKinds();

// The inventory structure an item is sent as.
using SentItem = std::variant<pkt::InventoryEquipment, pkt::InventoryPartner, pkt::InventoryFabao,
                              pkt::AQItem, pkt::InventorySoulWp, pkt::InventoryWing, pkt::InventorySoulTool>;

struct ItemOps {
    // Fills every kind field of the base item {typeid, pos, defineid, uuid} from the saved record or its
    // default.
    std::function<Json(Json base, const Json& saved, const Json& row)> create;
    std::function<Json(const Json& item)> save;
    // Sending writes the wing's gem and star-up defaults back into the item, as a server build does.
    std::function<SentItem(Json& item)> send;
};

void RegItemType(const std::string& kind, ItemOps ops);
bool hasItemType(std::string_view kind);
// Registers the seven kinds (once; the module load does it).
void registerItemKinds();

// The definition table of an id: 10000-20000 equipment, 20000-30000 heroes (20000 is equipment), 80000-90000
// wings, 70000-80000 hidden weapons, 90000-100000 soul tools (90000 is a wing). Any other id is a
// programming error (a ScriptError).
std::string_view definitionTableOf(std::int64_t defineid);

// The item, or nothing and a message ("unkown item type " + typeid) when it cannot be built.
std::pair<std::optional<Json>, std::string> CreateItem(const Json& saved);
std::optional<Json> SaveItem(const Json& item);
std::optional<SentItem> SendItem(Json& item);

// Adds what was spent to the item's recycle record: amounts add up; list entries add up, except the
// destiny stone, whose count is replaced.
void RecordRecycleData(Json& item, const Json& spent);

// Containers by name: kind number and minimum size (`BagMgr.Base`).
struct ContainerInfo {
    std::int64_t bagtype = 0;
    std::int64_t maxcnt = 0;
};
namespace BagMgr {
void Register(const std::string& name, std::int64_t bagtype, std::int64_t minSize);
const std::map<std::string, ContainerInfo, std::less<>>& Base();
}  // namespace BagMgr

}  // namespace itemmodel
