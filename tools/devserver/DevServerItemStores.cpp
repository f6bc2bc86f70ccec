// The item stores' requests: a fragment compose (heroes, equipment and wings from a full stack of fragments)
// and the wing-gem composes (three gems of one level into one of the next, and the batch of one kind). Each
// sends the inventory updates first and then the reply, as the game server does. The fragment counts are the
// client's compose counts; a request the role cannot cover is refused with a tip and gets no reply.

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"

#include "app/public/InventoryPacket.h"
#include "app/public/PacketEnum.h"

#include "devserver/DevServerShared.h"
#include "engine/base/Log.h"

#include <array>
#include <charconv>

namespace devserver {
namespace {

using Json = nlohmann::json;

// Fragments per whole item by quality 1 to 8, as the client's compose counts give them.
constexpr std::array<std::uint32_t, 9> kHeroFragments = {0, 10, 20, 30, 50, 80, 100, 100, 100};
constexpr std::array<std::uint32_t, 9> kEquipmentFragments = {0, 10, 20, 30, 40, 50, 60, 60, 60};
constexpr std::uint32_t kGemsPerCompose = 3;

struct ItemStoreTables {
    Json commoditys;
    Json wings;
    Json gems;

    static const ItemStoreTables& of(const std::string& folder) {
        static std::map<std::string, ItemStoreTables> loaded;
        auto [found, made] = loaded.try_emplace(folder);
        if (made) {
            const auto read = [&](const char* name) {
                std::optional<Json> table = readJsonFile(folder + "/" + name + ".json");
                if (!table || !table->is_object()) {
                    engine::log::error("devserver: item store table {} is missing or not keyed by id", name);
                    return Json::object();
                }
                return *table;
            };
            found->second.commoditys = read("commoditys");
            found->second.wings = read("wings");
            found->second.gems = read("wings_gemstone");
        }
        return found->second;
    }

    static const Json* row(const Json& table, std::uint32_t id) {
        const auto found = table.find(std::to_string(id));
        return found == table.end() || !found->is_object() ? nullptr : &*found;
    }
};

std::int64_t intOf(const Json& row, const char* key) {
    const auto found = row.find(key);
    return found != row.end() && found->is_number_integer() ? found->get<std::int64_t>() : 0;
}

struct Recipe {
    std::uint32_t fragment = 0;
    std::string kind;
    std::uint32_t need = 0;
};

// The fragment that composes into the target, and how many make one; nothing for a target no fragment
// names, or one made of several pieces (treasures compose elsewhere).
std::optional<Recipe> recipeOf(const ItemStoreTables& tables, std::uint32_t target) {
    for (const auto& [key, row] : tables.commoditys.items()) {
        if (!row.is_object() || intOf(row, "sp_target") != target) {
            continue;
        }
        Recipe recipe{static_cast<std::uint32_t>(intOf(row, "defineid")), textAt(row, "pos"), 0};
        const auto quality = static_cast<std::size_t>(std::clamp<std::int64_t>(intOf(row, "color"), 0, 8));
        if (recipe.kind == "partnersp") {
            recipe.need = kHeroFragments[quality];
        } else if (recipe.kind == "equipmentsp") {
            recipe.need = kEquipmentFragments[quality];
        } else if (recipe.kind == "wingsp") {
            const Json* wing = ItemStoreTables::row(tables.wings, target);
            const std::string hecheng = wing != nullptr ? textAt(*wing, "hecheng") : std::string();
            const std::size_t last = hecheng.rfind('-');
            if (last != std::string::npos) {
                std::from_chars(hecheng.data() + last + 1, hecheng.data() + hecheng.size(), recipe.need);
            }
        }
        if (recipe.need == 0) {
            return std::nullopt;
        }
        return recipe;
    }
    return std::nullopt;
}

// The gem of the same kind one level up; nothing at the top.
std::optional<std::uint32_t> nextGem(const ItemStoreTables& tables, std::uint32_t gem) {
    const Json* own = ItemStoreTables::row(tables.gems, gem);
    if (own == nullptr) {
        return std::nullopt;
    }
    for (const auto& [key, row] : tables.gems.items()) {
        if (row.is_object() && textAt(row, "type") == textAt(*own, "type") &&
            intOf(row, "level") == intOf(*own, "level") + 1) {
            return static_cast<std::uint32_t>(intOf(row, "defineid"));
        }
    }
    return std::nullopt;
}

class ItemStoresFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
};

}  // namespace

void ItemStoresFeature::add() {
    const std::string folder = dataFolder();
    const auto served = [this]<class S>(PktType type,
                                        std::function<void(Session&, Character&, const S&)> handler) {
        addRoute(packetId(type),
                 [this, handler = std::move(handler)](Session& session, const engine::net::Frame& frame) {
                     Character* role = roleOf(session);
                     if (role == nullptr) {
                         return;
                     }
                     if (const std::optional<S> request = decodeFrame<S>(frame)) {
                         handler(session, *role, *request);
                     }
                 });
    };
    const auto sendStacks = [this](Session& session, RoleState& state,
                                   const std::vector<std::uint32_t>& ids) {
        pkt::SC_InventoryList list{"updateone", {}};
        for (std::uint32_t id : ids) {
            list.items.push_back({id, state.items[id], 0});
        }
        send(session, packetId(PktType::S2C_InventoryList), list);
    };

    served(PktType::CS_InventoryItemSPCompose,
           std::function<void(Session&, Character&, const pkt::CS_InventoryItemSPCompose&)>(
               [this, folder, sendStacks](Session& session, Character& role,
                                          const pkt::CS_InventoryItemSPCompose& request) {
                   const ItemStoreTables& tables = ItemStoreTables::of(folder);
                   const std::optional<Recipe> recipe = recipeOf(tables, request.defineid);
                   if (!recipe || request.count == 0) {
                       refuse(session, "无法合成该物品");
                       return;
                   }
                   RoleState& state = stateOf(role);
                   const std::uint32_t spent = recipe->need * request.count;
                   if (state.items[recipe->fragment] < spent) {
                       refuse(session, "碎片不足，无法合成");
                       return;
                   }
                   state.items[recipe->fragment] -= spent;
                   sendStacks(session, state, {recipe->fragment});
                   for (std::uint8_t i = 0; i < request.count; ++i) {
                       const std::string uuid = role.guid + "-composed-" + std::to_string(++state.composed);
                       if (recipe->kind == "partnersp") {
                           pkt::InventoryPartner hero;
                           hero.defineid = request.defineid;
                           hero.uuid = uuid;
                           hero.level = 1;
                           hero.tmlevel = 1;
                           growthHeroesOf(role)[uuid] = hero;
                           send(session, packetId(PktType::S2C_InventoryPartnerList),
                                pkt::SC_InventoryPartnerList{"updateone", {hero}});
                       } else if (recipe->kind == "equipmentsp") {
                           pkt::InventoryEquipment piece;
                           piece.defineid = request.defineid;
                           piece.uuid = uuid;
                           piece.level = 1;
                           send(session, packetId(PktType::S2C_InventoryEquipmentList),
                                pkt::SC_InventoryEquipmentList{"updateone", {piece}});
                       } else {
                           pkt::InventoryWing wing;
                           wing.defineid = request.defineid;
                           wing.uuid = uuid;
                           wing.level = 1;
                           send(session, packetId(PktType::S2C_InventoryWingList),
                                pkt::SC_InventoryWingList{"updateone", {wing}});
                       }
                   }
                   send(session, packetId(PktType::SC_InventoryItemSPCompose),
                        pkt::SC_InventoryItemSPCompose{request.defineid, request.count});
               }));

    served(PktType::CS_WingGemCompound,
           std::function<void(Session&, Character&, const pkt::CS_WingGemCompound&)>(
               [this, folder, sendStacks](Session& session, Character& role,
                                          const pkt::CS_WingGemCompound& request) {
                   const ItemStoreTables& tables = ItemStoreTables::of(folder);
                   RoleState& state = stateOf(role);
                   std::uint32_t units = 0;
                   std::optional<std::int64_t> level;
                   bool sound = !request.info.empty();
                   std::map<std::uint32_t, std::uint32_t> taken;
                   for (const pkt::WingGemCompound& entry : request.info) {
                       const Json* row = ItemStoreTables::row(tables.gems, entry.defineid);
                       if (row == nullptr || (level && *level != intOf(*row, "level"))) {
                           sound = false;
                           break;
                       }
                       level = intOf(*row, "level");
                       taken[entry.defineid] += entry.count;
                       units += entry.count;
                   }
                   for (const auto& [gem, count] : taken) {
                       sound = sound && state.items[gem] >= count;
                   }
                   // A mixed compose makes the kind of the first gem named.
                   const std::optional<std::uint32_t> made =
                       sound ? nextGem(tables, request.info.front().defineid) : std::nullopt;
                   if (!sound || units != kGemsPerCompose || !made) {
                       refuse(session, "羽石不足或等级不同，无法合成");
                       return;
                   }
                   std::vector<std::uint32_t> changed;
                   for (const auto& [gem, count] : taken) {
                       state.items[gem] -= count;
                       changed.push_back(gem);
                   }
                   ++state.items[*made];
                   changed.push_back(*made);
                   sendStacks(session, state, changed);
                   send(session, packetId(PktType::SC_WingGemCompound), pkt::SC_WingGemCompound{*made});
               }));

    served(PktType::CS_WingGemCompoundMore,
           std::function<void(Session&, Character&, const pkt::CS_WingGemCompoundMore&)>(
               [this, folder, sendStacks](Session& session, Character& role,
                                          const pkt::CS_WingGemCompoundMore& request) {
                   const ItemStoreTables& tables = ItemStoreTables::of(folder);
                   RoleState& state = stateOf(role);
                   const pkt::WingGemCompound entry =
                       request.info.empty() ? pkt::WingGemCompound{} : request.info.front();
                   const std::optional<std::uint32_t> made = nextGem(tables, entry.defineid);
                   if (request.info.size() != 1 || entry.count == 0 || entry.count % kGemsPerCompose != 0 ||
                       state.items[entry.defineid] < entry.count || !made) {
                       refuse(session, "羽石不足，无法合成");
                       return;
                   }
                   state.items[entry.defineid] -= entry.count;
                   state.items[*made] += entry.count / kGemsPerCompose;
                   sendStacks(session, state, {entry.defineid, *made});
                   send(session, packetId(PktType::SC_WingGemCompound), pkt::SC_WingGemCompound{*made});
               }));
}

bool DevServer::pushItems(const std::map<std::uint32_t, std::uint32_t>& added) {
    Session* session = latestSession(Side::Game);
    Character* role = session != nullptr ? roleOf(*session) : nullptr;
    if (role == nullptr) {
        return false;
    }
    RoleState& state = stateOf(*role);
    pkt::SC_InventoryList list{"updateone", {}};
    for (const auto& [id, count] : added) {
        list.items.push_back({id, state.items[id] += count, 0});
    }
    saveState();
    send(*session, packetId(PktType::S2C_InventoryList), list);
    return true;
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(ItemStores, devserver::ItemStoresFeature);
