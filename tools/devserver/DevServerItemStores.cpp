// The item stores' requests: a fragment compose (heroes, equipment and wings from a full stack of fragments)
// and the wing-gem composes (three gems of one level into one of the next, and the batch of one kind). Each
// sends the inventory updates first and then the reply, as the game server does. The fragment counts are the
// client's compose counts; a request the role cannot cover is refused with a tip and gets no reply.
// An item compose follows its `commoditycompose` recipe (the first result of the recipe's list is made; a
// refused one is answered with `err` 1), an awakening-item compose the item's `makeID` (soul coins and the
// materials) and a decompose gives the awakening essence of the item's quality.

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"

#include "app/public/BagPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/enum/RewardEnums.h"

#include "devserver/DevServerShared.h"
#include "engine/base/Log.h"

#include <array>
#include <charconv>

namespace devserver {
namespace {

using Json = nlohmann::json;

// Fragments per whole item by quality 1 to 8, as the client's compose counts give them.
constexpr std::array<std::uint32_t, 9> kHeroFragments = {0, 10, 20, 30, 50, 80, 100, 100, 100};
// Indexed by quality, as above. Slot 0 holds 0, which recipeOf treats as no recipe, so an item
// without a quality cannot be composed for free.
constexpr std::array<std::uint32_t, 9> kEquipmentFragments = {0, 10, 20, 30, 40, 50, 60, 60, 60};
constexpr std::uint32_t kGemsPerCompose = 3;

// The data tables the composes look up, held in memory per data folder. The first three are
// objects keyed by id as text; recipes is a list addressed by position.
struct ItemStoreTables {
    Json commoditys;
    Json wings;
    Json gems;
    Json recipes = Json::array();

    // Reads the files on the first call for a folder and hands out the same tables afterwards, so
    // an edited file is not seen until the process restarts. The reference stays valid because
    // std::map does not move its elements when others are added.
    static const ItemStoreTables& of(const std::string& folder) {
        static std::map<std::string, ItemStoreTables> loaded;
        auto [found, made] = loaded.try_emplace(folder);
        if (made) {
            const auto read = [&](const char* name) {
                std::optional<Json> table = readJsonFile(folder + "/" + name + ".json");
                if (!table || !table->is_object()) {
                    engine::log::error("devserver: item store table {} is missing or not keyed by id", name);
                    // An empty object stands in for a bad table. Lookups then find no row and
                    // requests are refused, with the log line as the only sign of the cause.
                    return Json::object();
                }
                return *table;
            };
            found->second.commoditys = read("commoditys");
            found->second.wings = read("wings");
            found->second.gems = read("wings_gemstone");
            // A list whose row n is recipe n.
            if (std::optional<Json> recipes = readJsonFile(folder + "/commoditycompose.json");
                recipes && recipes->is_array()) {
                found->second.recipes = std::move(*recipes);
            } else {
                engine::log::error(
                    "devserver: the item compose table commoditycompose is missing or no list");
            }
        }
        return found->second;
    }

    // Null both for an id without a row and for a row that is not an object, so callers can read
    // fields without another check. The pointer leads into the table and owns nothing.
    static const Json* row(const Json& table, std::uint32_t id) {
        const auto found = table.find(std::to_string(id));
        return found == table.end() || !found->is_object() ? nullptr : &*found;
    }
};

// A missing key, a fraction and a number written as text all read as 0. Callers lean on this: a
// row without a color gets quality 0.
std::int64_t intOf(const Json& row, const char* key) {
    const auto found = row.find(key);
    return found != row.end() && found->is_number_integer() ? found->get<std::int64_t>() : 0;
}

// A number written as a number or as decimal text (the `makeID` lists hold both); 0 for anything else.
std::uint32_t idOf(const Json& value) {
    // The parser stores non-negative whole numbers as unsigned, so a negative number fails this
    // test and ends up as 0.
    if (value.is_number_unsigned()) {
        return value.get<std::uint32_t>();
    }
    return value.is_string() ? decimalOf(value.get<std::string>()).value_or(0) : 0;
}

// A {reward type, id, count} triple of a recipe; nothing when it is not one.
std::optional<DungeonReward> tripleOf(const Json& entry) {
    if (!entry.is_array() || entry.size() != 3) {
        return std::nullopt;
    }
    return DungeonReward{idOf(entry[0]), idOf(entry[1]), idOf(entry[2])};
}

// One way to compose a target: the fragment's id, the fragment's pos text, which decides what is
// made, and the fragments needed for one piece.
struct Recipe {
    std::uint32_t fragment = 0;
    std::string kind;
    std::uint32_t need = 0;
};

// The fragment that composes into the target, and how many make one; nothing for a target no fragment
// names, or one made of several pieces (treasures compose elsewhere).
std::optional<Recipe> recipeOf(const ItemStoreTables& tables, std::uint32_t target) {
    // A linear search, since the table is keyed by the fragment and the request names the target.
    // The first matching row decides, even when it yields no recipe. Keys are text, so "10" is
    // visited before "9".
    for (const auto& [key, row] : tables.commoditys.items()) {
        if (!row.is_object() || intOf(row, "sp_target") != target) {
            continue;
        }
        Recipe recipe{static_cast<std::uint32_t>(intOf(row, "defineid")), textAt(row, "pos"), 0};
        // Clamped to 0 to 8, the valid indexes of the nine-slot fragment tables, so a stray color
        // cannot read past them.
        const auto quality = static_cast<std::size_t>(std::clamp<std::int64_t>(intOf(row, "color"), 0, 8));
        if (recipe.kind == "partnersp") {
            recipe.need = kHeroFragments[quality];
        } else if (recipe.kind == "equipmentsp") {
            recipe.need = kEquipmentFragments[quality];
        } else if (recipe.kind == "wingsp") {
            const Json* wing = ItemStoreTables::row(tables.wings, target);
            const std::string hecheng = wing != nullptr ? textAt(*wing, "hecheng") : std::string();
            // The count is the number after the last dash: a text of "15-40" gives 40. Without a
            // dash, or without digits after it, need stays 0.
            const std::size_t last = hecheng.rfind('-');
            if (last != std::string::npos) {
                std::from_chars(hecheng.data() + last + 1, hecheng.data() + hecheng.size(), recipe.need);
            }
        }
        // Catches quality 0, an unreadable wing count and each pos other than the three above. The
        // compose handler can therefore take whatever is neither hero nor equipment as a wing.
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

// Ties each request type to its handler. The handlers follow one pattern: look up the recipe,
// check it, take the costs, and only then hand out the result and reply, so a refused request
// costs nothing.
class ItemStoresFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;

  private:
    // Set in add before the routes exist, and the key under which the handlers find their tables.
    std::string folder_;

    void handleInventoryItemSPCompose(Session& session, Character& role,
                                      const pkt::CS_InventoryItemSPCompose& request);
    void handleWingGemCompound(Session& session, Character& role, const pkt::CS_WingGemCompound& request);
    void handleWingGemCompoundMore(Session& session, Character&, const pkt::CS_WingGemCompoundMore& request);
    void handleCommodityCompose(Session& session, Character& role, const pkt::CS_CommodityCompose& r);
    void handleJxItemCOmpose(Session& session, Character& role, const pkt::CS_JxItemCOmpose& r);
    void handleJxItemDepose(Session& session, Character& role, const pkt::CS_JxItemDepose& r);
    // Wraps a handler in a route that supplies the role and the decoded request. A session without
    // a role, or a frame that does not decode, is dropped without a reply, so handlers can rely on
    // both being there.
    template <engine::net::Schema S>
    void served(PacketId type, void (ItemStoresFeature::*handle)(Session&, Character&, const S&)) {
        addRoute(packetId(type), [this, handle](Session& session, const engine::net::Frame& frame) {
            Character* role = roleOf(session);
            if (role == nullptr) {
                return;
            }
            if (const std::optional<S> request = decodeFrame<S>(frame)) {
                (this->*handle)(session, *role, *request);
            }
        });
    }
};

}  // namespace

// Composes request.count whole items from fragments of one kind. The batch is paid for at once and
// the pieces are then made and announced one by one.
void ItemStoresFeature::handleInventoryItemSPCompose(Session& session, Character& role,
                                                     const pkt::CS_InventoryItemSPCompose& request) {
    const ItemStoreTables& tables = ItemStoreTables::of(folder_);
    const std::optional<Recipe> recipe = recipeOf(tables, request.defineid);
    if (!recipe || request.count == 0) {
        refuse(session, "无法合成该物品");
        return;
    }
    RoleState& state = stateOf(role);
    // The recipe's need is for a single piece and request.count is passed as the multiplier: two
    // heroes of quality 3 take 2 times 30, or 60 fragments. Nothing has been made yet at this
    // point, so a role that is short can simply be turned away.
    if (!charge::payAll(*this, session, {{RewardType::commodity, recipe->fragment, recipe->need}},
                        request.count)) {
        refuse(session, "碎片不足，无法合成");
        return;
    }
    for (std::uint8_t i = 0; i < request.count; ++i) {
        // The counter lives in the role's state and goes up for each piece, so pieces of one
        // batch, and of later ones, get different uuids.
        const std::string uuid = role.guid + "-composed-" + std::to_string(++state.composed);
        if (recipe->kind == "partnersp") {
            pkt::InventoryPartner hero;
            hero.defineid = request.defineid;
            hero.uuid = uuid;
            hero.level = 1;
            hero.tmlevel = 1;
            // The hero is also entered among the role's growth heroes under its uuid, besides
            // being sent to the client.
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
}

// Composes three gems that share a level but may differ in kind, named in one or more entries. All
// checks come before the exchange.
void ItemStoresFeature::handleWingGemCompound(Session& session, Character& role,
                                              const pkt::CS_WingGemCompound& request) {
    const ItemStoreTables& tables = ItemStoreTables::of(folder_);
    RoleState& state = stateOf(role);
    std::uint32_t units = 0;
    std::optional<std::int64_t> level;
    bool sound = !request.info.empty();
    std::map<std::uint32_t, std::uint32_t> taken;
    // The first entry sets the level and later ones must match it. An unknown gem or a different
    // level ends the loop, and sound then blocks the rest.
    for (const pkt::WingGemCompound& entry : request.info) {
        const Json* row = ItemStoreTables::row(tables.gems, entry.defineid);
        if (row == nullptr || (level && *level != intOf(*row, "level"))) {
            sound = false;
            break;
        }
        level = intOf(*row, "level");
        // Adds up repeated entries for the same gem, so 2 and 1 of one gem are checked as a single
        // cost of 3. Checked apart, each could pass against the same stock.
        taken[entry.defineid] += entry.count;
        units += entry.count;
    }
    std::vector<pkt::OneReward> costs;
    for (const auto& [gem, count] : taken) {
        costs.push_back({RewardType::commodity, gem, count});
    }
    sound = sound && charge::holds(state, costs);
    // A mixed compose makes the kind of the first gem named.
    const std::optional<std::uint32_t> made =
        sound ? nextGem(tables, request.info.front().defineid) : std::nullopt;
    if (!sound || units != kGemsPerCompose || !made) {
        refuse(session, "羽石不足或等级不同，无法合成");
        return;
    }
    // holds has already confirmed these same costs, so the exchange follows without another
    // refusal.
    charge::exchange(*this, session, costs, {{*made, 1}});
    send(session, packetId(PktType::SC_WingGemCompound), pkt::SC_WingGemCompound{*made});
}

// Turns a stack of one gem into the next level at three to one: 9 gems give 3. The reply names the
// gem made but not how many.
void ItemStoresFeature::handleWingGemCompoundMore(Session& session, Character&,
                                                  const pkt::CS_WingGemCompoundMore& request) {
    const ItemStoreTables& tables = ItemStoreTables::of(folder_);
    // An empty request becomes a default entry, so the lookup below can run before the list's size
    // is tested.
    const pkt::WingGemCompound entry = request.info.empty() ? pkt::WingGemCompound{} : request.info.front();
    const std::optional<std::uint32_t> made = nextGem(tables, entry.defineid);
    // The exchange has to stay last, because it is the test that takes the gems. The earlier ones
    // make sure that made has a value and that the division leaves no remainder.
    if (request.info.size() != 1 || entry.count == 0 || entry.count % kGemsPerCompose != 0 || !made ||
        !charge::exchange(*this, session, {{RewardType::commodity, entry.defineid, entry.count}},
                          {{*made, entry.count / kGemsPerCompose}})) {
        refuse(session, "羽石不足，无法合成");
        return;
    }
    send(session, packetId(PktType::SC_WingGemCompound), pkt::SC_WingGemCompound{*made});
}

void ItemStoresFeature::handleCommodityCompose(Session& session, Character& role,
                                               const pkt::CS_CommodityCompose& r) {
    const Json& recipes = ItemStoreTables::of(folder_).recipes;
    // Recipe ids start at 1 and the list at 0, so id 1 reads the first row. Id 0 and ids past the
    // end leave recipe null, and the lookups below then come out empty.
    const Json* recipe = r.defineid >= 1 && static_cast<std::size_t>(r.defineid) <= recipes.size()
                             ? &recipes[r.defineid - 1]
                             : nullptr;
    RoleState& state = stateOf(role);
    const std::optional<DungeonReward> source =
        recipe ? tripleOf(recipe->value("src", Json())) : std::nullopt;
    const std::optional<DungeonReward> price = recipe ? tripleOf(recipe->value("use", Json())) : std::nullopt;
    const Json results = recipe ? recipe->value("dec", Json::array()) : Json::array();
    const std::uint32_t times = r.count;
    // Starts out as a refusal with err 1 and no rewards; the success path overwrites both. Unlike
    // the other composes, this one answers a refusal with its reply packet.
    pkt::SC_CommodityCompose reply{1, {}};
    // The price and the made count `times` over stay within a count's range, or nothing is made.
    const std::uint64_t most = std::numeric_limits<std::uint32_t>::max();
    // Multiplied in 64 bits: 3000000000 times 2 is 6000000000 and is refused, where 32 bits would
    // wrap to 1705032704 and slip through. payAll comes last, so nothing is taken for a recipe
    // that fails an earlier test.
    if (!source || !price || !results.is_array() || results.empty() || !results[0].is_object() ||
        times == 0 || std::uint64_t{numberAt<std::uint32_t>(results[0], "num")} * times > most ||
        !charge::payAll(*this, session,
                        {{RewardType::commodity, source->defineId, source->count},
                         {price->rewardType, price->defineId, price->count}},
                        times)) {
        engine::log::info("devserver: item compose {} x{} refused", r.defineid, times);
        send(session, packetId(PktType::SC_CommodityCompose), reply);
        return;
    }
    const DungeonReward made{numberAt<std::uint32_t>(results[0], "enctype"),
                             numberAt<std::uint32_t>(results[0], "id"),
                             numberAt<std::uint32_t>(results[0], "num") * times};
    grant(session, state, 0, {made}, 0);
    reply.err = 0;
    reply.Rewards.push_back({made.rewardType, made.defineId, made.count});
    send(session, packetId(PktType::SC_CommodityCompose), reply);
}

// Makes one item per request from the costs listed in its makeID; an unknown item is treated like
// one with an empty list.
void ItemStoresFeature::handleJxItemCOmpose(Session& session, Character& role,
                                            const pkt::CS_JxItemCOmpose& r) {
    const Json* item = ItemStoreTables::row(ItemStoreTables::of(folder_).commoditys, r.defineid);
    const Json make = item != nullptr ? item->value("makeID", Json::array()) : Json::array();
    RoleState& state = stateOf(role);
    // Entry 1 holds the price in soul coins; the materials follow.
    const bool composable = make.is_array() && make.size() > 3 && make[0].is_array() && make[0].size() == 2;
    const double price = composable ? idOf(make[0][1]) : 0;
    std::vector<pkt::OneReward> costs{{RewardType::bind, 0, static_cast<std::uint32_t>(price)}};
    bool sound = composable;
    // Starts at 1 because entry 0 was the price. Each material is an id and count pair, and one
    // malformed entry stops the loop and refuses the whole compose before anything is paid.
    for (std::size_t i = 1; sound && i < make.size(); ++i) {
        sound = make[i].is_array() && make[i].size() == 2;
        if (sound) {
            costs.push_back({RewardType::commodity, idOf(make[i][0]), idOf(make[i][1])});
        }
    }
    if (!sound || !charge::payAll(*this, session, costs)) {
        // The tip tells an item that has no usable recipe from a role that could not pay.
        refuse(session, composable ? "材料不足，无法合成" : "该物品不能合成");
        return;
    }
    grant(session, state, 0, {DungeonReward{RewardType::commodity, r.defineid, 1}}, 0);
    send(session, packetId(PktType::SC_JxItemCOmposeRet), pkt::SC_JxItemCOmposeRet{r.defineid});
}

// Breaks up r.count items of one id. Only items whose pos is jxcom qualify, which keeps other
// commodities from being turned into essence.
void ItemStoresFeature::handleJxItemDepose(Session& session, Character& role, const pkt::CS_JxItemDepose& r) {
    const Json* item = ItemStoreTables::row(ItemStoreTables::of(folder_).commoditys, r.defineid);
    RoleState& state = stateOf(role);
    if (item == nullptr || textAt(*item, "pos") != "jxcom" || r.count == 0 ||
        !charge::payAll(*this, session, {{RewardType::commodity, r.defineid, r.count}})) {
        refuse(session, "觉醒道具不足");
        return;
    }
    const auto quality = static_cast<std::size_t>(std::clamp<std::int64_t>(intOf(*item, "color"), 0, 8));
    // The essence per item is looked up by quality and multiplied by the count; the reply carries
    // this total rather than the value of one.
    const auto essence = static_cast<std::uint32_t>(JxItemDepose[quality]) * r.count;
    grant(session, state, 0, {DungeonReward{RewardType::sh, 0, essence}}, 0);
    send(session, packetId(PktType::SC_JxItemDeposeRet), pkt::SC_JxItemDeposeRet{r.defineid, essence});
}

void ItemStoresFeature::add() {
    // Has to precede any request, since the handlers read folder_ when they run, not when they are
    // registered.
    folder_ = dataFolder();

    served(PktType::CS_InventoryItemSPCompose, &ItemStoresFeature::handleInventoryItemSPCompose);

    served(PktType::CS_WingGemCompound, &ItemStoresFeature::handleWingGemCompound);

    served(PktType::CS_WingGemCompoundMore, &ItemStoresFeature::handleWingGemCompoundMore);
    served(PktType::CS_CommodityCompose, &ItemStoresFeature::handleCommodityCompose);
    served(PktType::CS_JxItemCOmpose, &ItemStoresFeature::handleJxItemCOmpose);
    served(PktType::CS_JxItemDepose, &ItemStoresFeature::handleJxItemDepose);
}

// Gives commodities, as id to count, to the role of the latest game session. Returns false and
// grants nothing when there is no such session or it has no role yet.
bool DevServer::pushItems(const std::map<std::uint32_t, std::uint32_t>& added) {
    Session* session = latestSession(Side::Game);
    Character* role = session != nullptr ? roleOf(*session) : nullptr;
    if (role == nullptr) {
        return false;
    }
    std::vector<DungeonReward> rewards;
    for (const auto& [id, count] : added) {
        rewards.push_back({RewardType::commodity, id, count});
    }
    grant(*session, stateOf(*role), 0, rewards, 0);
    // Saved after the grant, so the stored state includes the new items.
    saveState();
    return true;
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(ItemStores, devserver::ItemStoresFeature);
