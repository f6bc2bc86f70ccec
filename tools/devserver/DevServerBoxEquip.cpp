// The devserver's hidden weapons: the full list after every entry to the main city, composing from pieces,
// strengthening and advancing with the costs of the client's tables, and placing into the seven slots. A
// role starts with the weapons and slots of fixtures/hidden_weapons.json (none when the file is absent).
// Refusals carry an error code and change nothing.

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/StateJson.h"

#include "app/public/AQPacket.h"
#include "app/public/HiddenWeaponPacket.h"
#include "app/public/PacketEnum.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <map>

namespace devserver {
namespace {

// A cost's `enctype` is compared with this, and an entry of this kind with id 0 stands for the
// weapon's own piece, which `pay` fills in.
constexpr std::uint32_t kBoxCommodity = 4;
// Packets count positions from 1 to 7, stored at index 0 to 6, and position 0 takes a weapon off.
// The last slot is exempt from the rule that two slots may not hold the same `defineid`.
constexpr std::uint32_t kBoxSlots = 7;
// The most weapons composing may bring a role to, placed ones included, since a placed weapon
// stays in the role's map.
constexpr std::uint32_t kBoxBagSize = 200;
// `err` codes of this server.
constexpr std::uint8_t kBoxUnknown = 1;
// Also the answer when a cost is of a kind the server keeps no balance of, because `payAll`
// returns the same false for both.
constexpr std::uint8_t kBoxShort = 2;
// Given when the tables hold no row for the next level or stage, as there is no stored maximum.
constexpr std::uint8_t kBoxAtTop = 3;
// Three refusals share this code: a position above 7, a weapon of the same `defineid` in another
// of the first six slots, and a weapon that is already placed.
constexpr std::uint8_t kBoxBadSlot = 4;
constexpr std::uint8_t kBoxBagFull = 5;

struct BoxCost {
    std::uint32_t enctype = 0;
    std::uint32_t id = 0;
    std::uint32_t num = 0;
};

// `uppath` is the base that a level or stage is added to for the cost lookups. A weapon with
// `pieces` at 0 can't be composed.
struct BoxWeaponRow {
    std::uint32_t uppath = 0;
    std::uint32_t piece = 0;
    std::uint32_t pieces = 0;
};

struct BoxTables {
    std::map<std::uint32_t, BoxWeaponRow> weapons;
    // By uppath + level and uppath + stage.
    std::map<std::uint32_t, std::vector<BoxCost>> levels;
    std::map<std::uint32_t, std::vector<BoxCost>> stages;
};

// Each weapon is keyed by its own uuid, and a slot holds such a uuid or an empty string when free.
// `composed` only rises, as new uuids are numbered from it.
struct BoxRole {
    bool made = false;
    std::map<std::string, pkt::AQItem> weapons;
    std::array<std::string, kBoxSlots> slots;
    std::uint32_t composed = 0;
};
HG_DEVSERVER_FIELDS(BoxRole, made, weapons, slots, composed);

// The tables and the start lists are filled once from files and only read after that; requests
// change nothing but `roles`.
struct BoxServerState {
    bool loaded = false;
    BoxTables tables;
    std::vector<pkt::AQItem> startWeapons;
    std::vector<std::string> startSlots;
    RoleEntries<BoxRole> roles;
};
HG_DEVSERVER_STATE(BoxServerState, "BoxServerState", roles);

// A row without a `use` array gives an empty list, which `pay` then accepts as free for a session
// with a role. A missing number reads as 0, and an amount of 0 is never short.
std::vector<BoxCost> boxCostsOf(const nlohmann::json& row) {
    std::vector<BoxCost> costs;
    const auto use = row.find("use");
    if (use == row.end() || !use->is_array()) {
        return costs;
    }
    for (const nlohmann::json& entry : *use) {
        if (entry.is_object()) {
            costs.push_back({entry.value("enctype", 0u), entry.value("id", 0u), entry.value("num", 0u)});
        }
    }
    return costs;
}

void loadBoxTables(BoxServerState& state, const std::string& dataFolder, const std::string& fixtures) {
    // Set before reading, so that missing tables are logged once and not looked for again on each
    // request.
    state.loaded = true;
    const auto weapons = readJsonFile(dataFolder + "/anqimentbase.json");
    const auto levels = readJsonFile(dataFolder + "/anqi_lvup.json");
    const auto stages = readJsonFile(dataFolder + "/anqi_upstage.json");
    if (!weapons || !weapons->is_object() || !levels || !levels->is_object() || !stages ||
        !stages->is_object()) {
        engine::log::error("devserver: hidden-weapon tables missing in {}; every request is refused",
                           dataFolder);
        // The start weapons stay unread too, so no role ever holds a weapon without a table row
        // behind it.
        return;
    }
    for (const auto& [key, row] : weapons->items()) {
        if (!row.is_object()) {
            continue;
        }
        BoxWeaponRow weapon;
        weapon.uppath = row.value("uppath", 0u);
        // A row without `composeuse` keeps `pieces` at 0, and `handleAQCompose` refuses it on
        // that.
        if (const auto use = row.find("composeuse"); use != row.end() && use->is_object()) {
            weapon.piece = use->value("id", 0u);
            weapon.pieces = use->value("num", 0u);
        }
        // Keyed by the row's own `defineid`, not by its key in the JSON; of two rows with the same
        // one, the later stays.
        state.tables.weapons[row.value("defineid", 0u)] = weapon;
    }
    for (const auto& [key, row] : levels->items()) {
        if (row.is_object()) {
            // The sum is the key: uppath 1000 and level 3 give 1003. Two uppaths must therefore
            // lie further apart than their highest level, or the rows of one would replace those
            // of the other.
            state.tables.levels[row.value("uppath", 0u) + row.value("level", 0u)] = boxCostsOf(row);
        }
    }
    for (const auto& [key, row] : stages->items()) {
        if (row.is_object()) {
            state.tables.stages[row.value("uppath", 0u) + row.value("stage", 0u)] = boxCostsOf(row);
        }
    }
    const auto start = readJsonFile(fixtures + "/hidden_weapons.json");
    if (!start || !start->is_object()) {
        return;
    }
    for (const nlohmann::json& entry : start->value("weapons", nlohmann::json::array())) {
        if (entry.is_object()) {
            state.startWeapons.push_back({entry.value("uuid", std::string()), entry.value("defineid", 0u),
                                          entry.value("level", 0u),
                                          static_cast<std::uint8_t>(entry.value("stage", 0u))});
        }
    }
    for (const nlohmann::json& uuid : start->value("uselist", nlohmann::json::array())) {
        // An entry that is no string still takes up a place, so that the entries after it keep
        // their slot.
        state.startSlots.push_back(uuid.is_string() ? uuid.get<std::string>() : std::string());
    }
}

// The pointer leads into the role's map and stays good while the weapon is in it; adding other
// weapons doesn't move it.
pkt::AQItem* storedBoxOf(BoxRole& role, const std::string& uuid) {
    const auto found = role.weapons.find(uuid);
    return found == role.weapons.end() ? nullptr : &found->second;
}

// `uselist` carries all seven slots, empty ones included, because the place in the list is what
// tells the slot.
pkt::SC_AQList boxFullList(const BoxRole& role) {
    pkt::SC_AQList list;
    list.operate = "updateall";
    for (const auto& [uuid, weapon] : role.weapons) {
        list.items.push_back(weapon);
    }
    list.uselist.assign(role.slots.begin(), role.slots.end());
    return list;
}

class BoxEquipFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;

  private:
    BoxServerState& server();
    BoxRole& roleOfBox(const Character& role);
    // Costs are paid whole or not at all: false when any part is short. An item of id 0 is `ownPiece`.
    bool pay(Session& s, const std::vector<BoxCost>& costs, std::uint32_t ownPiece);
    void handleAQCompose(Session& s, const pkt::CS_AQCompose& r);
    void handleAQUpLevel(Session& s, const pkt::CS_AQUpLevel& r);
    void handleAQUpStage(Session& s, const pkt::CS_AQUpStage& r);
    void handleAQSetPos(Session& s, const pkt::CS_AQSetPos& r);
};

}  // namespace

// The tables are read on the first call, so handlers must reach the state through here rather than
// through `featureState`.
BoxServerState& BoxEquipFeature::server() {
    const std::string folder = dataFolder();
    const std::string fixtures = options().fixtures;
    BoxServerState& state = featureState<BoxServerState>();
    if (!state.loaded) {
        loadBoxTables(state, folder, fixtures);
    }
    return state;
}

// The start weapons are handed out once, told by `made` and not by an empty map, which is also
// what a role without start weapons has. Start slots past the seventh are ignored and missing ones
// stay empty. A start slot isn't checked against the weapons, so a slot may name a uuid the role
// doesn't hold.
BoxRole& BoxEquipFeature::roleOfBox(const Character& role) {
    BoxServerState& state = server();
    BoxRole& boxes = state.roles[role.guid];
    if (!boxes.made) {
        boxes.made = true;
        for (const pkt::AQItem& weapon : state.startWeapons) {
            boxes.weapons[weapon.uuid] = weapon;
        }
        for (std::size_t slot = 0; slot < kBoxSlots && slot < state.startSlots.size(); ++slot) {
            boxes.slots[slot] = state.startSlots[slot];
        }
    }
    return boxes;
}

bool BoxEquipFeature::pay(Session& s, const std::vector<BoxCost>& costs, std::uint32_t ownPiece) {
    std::vector<pkt::OneReward> prices;
    for (const BoxCost& cost : costs) {
        prices.push_back(
            {cost.enctype, cost.enctype == kBoxCommodity && cost.id == 0 ? ownPiece : cost.id, cost.num});
    }
    // All parts go in one call, which adds up repeated costs before comparing: two entries of 3 of
    // one item need 6 in the bag.
    return charge::payAll(*this, s, prices);
}

void BoxEquipFeature::handleAQCompose(Session& s, const pkt::CS_AQCompose& r) {
    pkt::SC_AQComposeRet reply{kBoxUnknown, r.count, r.target};
    const Character* role = roleOf(s);
    const auto weapon = server().tables.weapons.find(r.target);
    if (role == nullptr || weapon == server().tables.weapons.end() || r.count == 0 ||
        weapon->second.pieces == 0) {
        send(s, packetId(PktType::SC_AQComposeRet), reply);
        return;
    }
    BoxRole& boxes = roleOfBox(*role);
    const std::uint32_t spent = weapon->second.pieces * r.count;
    // Tested before the payment, so a full bag costs nothing. With 195 weapons a count of 5 passes
    // at 200, and 6 is refused at 201.
    if (boxes.weapons.size() + r.count > kBoxBagSize) {
        reply.err = kBoxBagFull;
    } else if (!charge::payAll(*this, s, {{RewardType::commodity, weapon->second.piece, spent}})) {
        reply.err = kBoxShort;
    } else {
        reply.err = 0;
        for (std::uint8_t i = 0; i < r.count; ++i) {
            // The counter is raised first, so a role's third composed weapon ends in "-aq-3" and
            // no composed uuid comes up twice for the role.
            const pkt::AQItem made{role->guid + "-aq-" + std::to_string(++boxes.composed), r.target, 0, 0};
            boxes.weapons[made.uuid] = made;
            // Each weapon is sent by itself, after the payment's bag change and before the reply
            // that closes the request.
            send(s, packetId(PktType::SC_AQInsert), pkt::SC_AQInsert{made});
        }
    }
    send(s, packetId(PktType::SC_AQComposeRet), reply);
}

// Raises the weapon level by level, each step looked up and paid on its own, until the count is
// reached, the table ends or a price is short. Steps already paid for stay: when 5 are asked and
// the third can't be paid, the reply has err 0, count 2 and the level two higher. An error is sent
// only when the first step fails.
void BoxEquipFeature::handleAQUpLevel(Session& s, const pkt::CS_AQUpLevel& r) {
    pkt::SC_AQUpLevelRet reply{kBoxUnknown, r.uuid, 0, 0};
    const Character* role = roleOf(s);
    pkt::AQItem* found = role != nullptr ? storedBoxOf(roleOfBox(*role), r.uuid) : nullptr;
    const BoxTables& tables = server().tables;
    if (found == nullptr || !tables.weapons.contains(found->defineid)) {
        send(s, packetId(PktType::SC_AQUpLevelRet), reply);
        return;
    }
    pkt::AQItem& item = *found;
    const std::uint32_t uppath = tables.weapons.at(item.defineid).uppath;
    reply.err = 0;
    // A count of 0 is taken as one step.
    for (std::uint8_t step = 0; step < std::max<std::uint8_t>(r.count, 1); ++step) {
        const auto row = tables.levels.find(uppath + item.level + 1);
        if (row == tables.levels.end()) {
            reply.err = reply.count == 0 ? kBoxAtTop : 0;
            break;
        }
        // No own piece is passed for levels, so a cost of item id 0 stays 0 here, unlike in
        // `handleAQUpStage`.
        if (!pay(s, row->second, 0)) {
            reply.err = reply.count == 0 ? kBoxShort : 0;
            break;
        }
        ++item.level;
        ++reply.count;
    }
    reply.level = item.level;
    send(s, packetId(PktType::SC_AQUpLevelRet), reply);
}

// One stage per request, with the cost row found under uppath plus the next stage. The weapon's
// own piece is passed along, so a single table row can serve weapons that use different pieces.
void BoxEquipFeature::handleAQUpStage(Session& s, const pkt::CS_AQUpStage& r) {
    pkt::SC_AQUpStageRet reply{kBoxUnknown, r.uuid, 0};
    const Character* role = roleOf(s);
    pkt::AQItem* found = role != nullptr ? storedBoxOf(roleOfBox(*role), r.uuid) : nullptr;
    const BoxTables& tables = server().tables;
    if (found == nullptr || !tables.weapons.contains(found->defineid)) {
        send(s, packetId(PktType::SC_AQUpStageRet), reply);
        return;
    }
    pkt::AQItem& item = *found;
    const BoxWeaponRow& row = tables.weapons.at(item.defineid);
    const auto stage = tables.stages.find(row.uppath + item.stage + 1u);
    if (stage == tables.stages.end()) {
        reply.err = kBoxAtTop;
    } else if (!pay(s, stage->second, row.piece)) {
        reply.err = kBoxShort;
    } else {
        reply.err = 0;
        ++item.stage;
    }
    // Filled on a refusal as well, where it is the unchanged stage.
    reply.stage = item.stage;
    send(s, packetId(PktType::SC_AQUpStageRet), reply);
}

void BoxEquipFeature::handleAQSetPos(Session& s, const pkt::CS_AQSetPos& r) {
    pkt::SC_AQSetPosRet reply{kBoxUnknown, r.uuid, r.pos};
    const Character* role = roleOf(s);
    BoxRole* boxes = role != nullptr ? &roleOfBox(*role) : nullptr;
    if (boxes == nullptr || !boxes->weapons.contains(r.uuid)) {
        send(s, packetId(PktType::SC_AQSetPosRet), reply);
        return;
    }
    // This bound also keeps the index `r.pos - 1` below within the seven slots.
    if (r.pos > kBoxSlots) {
        reply.err = kBoxBadSlot;
        send(s, packetId(PktType::SC_AQSetPosRet), reply);
        return;
    }
    const std::uint32_t defineid = boxes->weapons.at(r.uuid).defineid;
    // Positions 1 to 6 may not hold two weapons of one `defineid`; position 7 skips the check and
    // isn't looked at by it. The target slot is left out, since its weapon is about to be
    // replaced.
    if (r.pos >= 1 && r.pos < kBoxSlots) {
        for (std::size_t slot = 0; slot + 1 < kBoxSlots; ++slot) {
            const std::string& other = boxes->slots[slot];
            // `contains` has to come before `at`, which throws for an empty slot or a uuid the
            // role doesn't hold.
            if (slot + 1 != r.pos && other != r.uuid && boxes->weapons.contains(other) &&
                boxes->weapons.at(other).defineid == defineid) {
                reply.err = kBoxBadSlot;
                send(s, packetId(PktType::SC_AQSetPosRet), reply);
                return;
            }
        }
    }
    const auto standing = std::find(boxes->slots.begin(), boxes->slots.end(), r.uuid);
    // The client writes only the slot of the reply, so a placed weapon must come off before it moves.
    if (r.pos != 0 && standing != boxes->slots.end()) {
        reply.err = kBoxBadSlot;
        send(s, packetId(PktType::SC_AQSetPosRet), reply);
        return;
    }
    reply.err = 0;
    if (r.pos == 0) {
        // Taking off a weapon that is in no slot changes nothing and still answers err 0.
        if (standing != boxes->slots.end()) {
            standing->clear();
        }
    } else {
        // A weapon already in this slot is replaced without a message of its own; it stays among
        // the role's weapons.
        boxes->slots[r.pos - 1u] = r.uuid;
    }
    send(s, packetId(PktType::SC_AQSetPosRet), reply);
}

void BoxEquipFeature::add() {
    // `roleOfBox` makes the role's entry here if need be, so the first list already shows the
    // start weapons.
    pushAtEnterMain([this](Session& s, const Character& role) {
        send(s, packetId(PktType::SC_AQList), boxFullList(roleOfBox(role)));
    });
    answer(PktType::CS_AQCompose, &BoxEquipFeature::handleAQCompose);
    answer(PktType::CS_AQUpLevel, &BoxEquipFeature::handleAQUpLevel);
    answer(PktType::CS_AQUpStage, &BoxEquipFeature::handleAQUpStage);
    answer(PktType::CS_AQSetPos, &BoxEquipFeature::handleAQSetPos);
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(BoxEquip, devserver::BoxEquipFeature);
