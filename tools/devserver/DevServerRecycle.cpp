// Recycling on the game side: the preview of a decompose or a rebirth, its confirmation, and the wing-gem
// decompose. The server keeps the sample rules below; the client only chooses, previews and confirms.
//
// Sample rules (the server's own, told to the player by the help rows):
// - hero decompose: hero essence 10 x colour^2 + 5 x (level - 1) per hero, and one medium exp pill each;
// - equipment decompose: renown 20 x colour + 10 x (level - 1) per piece;
// - hero rebirth: soul coins 100 x (level - 1) + 500 x breakthrough level back, the hero back at level 1;
// - wing-gem decompose: three gems of the level below for 10 x (L^2 + 1) coupons.
// Other kinds are refused. Decompose takes at most five items, rebirth exactly one; every item must be the
// role's own and outside the lineup. The confirm sends the inventory changes first, then `SC_RecycleOk`.

#include "devserver/DevServerRecycle.h"
#include "devserver/DevServerCharge.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"

#include "app/public/BagPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/RecyclePacket.h"
#include "app/public/enum/RecycleEnums.h"

#include "app/public/enum/RewardEnums.h"
#include "devserver/DevServerShared.h"
#include "devserver/StateJson.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <optional>
#include <set>

namespace devserver {
namespace {

using engine::net::Frame;

// Bag numbers sent in SC_InvertoryItemDel, one for removed heroes and one for removed equipment.
constexpr std::uint32_t kHeroBag = 1;
constexpr std::uint32_t kEquipmentBag = 3;
constexpr std::uint8_t kHeroEssence = RewardType::jh;
constexpr std::uint8_t kRenown = RewardType::wm;
// One pill is returned per decomposed hero, so five heroes come back as a single entry of five.
constexpr std::uint32_t kExpPill = 40007;
constexpr std::size_t kMaxDecompose = 5;
// Flat fee per confirmed request, not per item: one hero or five cost the same 50.
constexpr double kDecomposePrice = 50;
constexpr double kRebirthPrice = 20;
constexpr std::uint32_t kGreenHero = 21101;
constexpr std::uint32_t kWingGemsBack = 3;

// Fills the map from defineid to the value of one column. The map is cleared only after the file
// has been read as an object, so a failed load leaves it as it was.
bool loadColumn(const std::string& path, const char* column, std::map<std::uint32_t, std::uint32_t>& into) {
    const auto table = readJsonFile(path);
    if (!table || !table->is_object()) {
        engine::log::error("devserver: recycling needs the table {}", path);
        return false;
    }
    into.clear();
    for (const auto& [key, row] : table->items()) {
        // Rows without a defineid are skipped, since 0 could not be told from a missing id. When
        // two rows share an id, the later one wins.
        if (row.is_object() && unsignedAt(row, "defineid") != 0) {
            into[unsignedAt(row, "defineid")] = unsignedAt(row, column);
        }
    }
    return true;
}

// A definition the table does not know counts as colour 1 rather than being refused. An unknown
// hero at level 3 is then worth 10 x 1 + 5 x 2 = 20 essence.
std::uint32_t colourIn(const std::map<std::uint32_t, std::uint32_t>& colours, std::uint32_t defineid) {
    const auto found = colours.find(defineid);
    return found != colours.end() ? found->second : 1;
}

// Looks through each slot list for the uuid. Hero and equipment uuids are both checked here, so a
// worn piece is protected in the same way as a hero in the field.
bool inLineup(const LineupState& lineup, const std::string& uuid) {
    return std::any_of(lineup.slots.begin(), lineup.slots.end(), [&uuid](const auto& slots) {
        return std::find(slots.begin(), slots.end(), uuid) != slots.end();
    });
}

// Merges returns of the same type and id into one entry and drops zero amounts, so the lists shown
// and granted hold one row per kind of return. Decomposing a colour 3 hero at level 1 and a colour
// 2 hero at level 5 adds 90 and then 60, giving one essence row of 150 next to one row of two
// pills.
void addReturn(std::vector<pkt::RecycleItem>& list, std::uint8_t type, std::uint32_t id, std::uint32_t num) {
    if (num == 0) {
        return;
    }
    for (pkt::RecycleItem& entry : list) {
        if (entry.itemtype == type && entry.id == id) {
            entry.num += num;
            return;
        }
    }
    list.push_back({type, id, num});
}

// What recycling reads of the client's tables: colours by definition and wing-gem levels.
struct RecycleTables {
    std::map<std::uint32_t, std::uint32_t> heroColour;
    std::map<std::uint32_t, std::uint32_t> equipmentColour;
    std::map<std::uint32_t, std::uint32_t> gemLevel;

    bool load(const std::string& dataFolder);
};

// Stops at the first table that cannot be read, and the feature's start then reports failure.
bool RecycleTables::load(const std::string& dataFolder) {
    return loadColumn(dataFolder + "/partnerbase.json", "color", heroColour) &&
           loadColumn(dataFolder + "/equipmentbase.json", "color", equipmentColour) &&
           loadColumn(dataFolder + "/wings_gemstone.json", "level", gemLevel);
}

// Equipment the role no longer owns (decomposed), by uuid.
struct DecomposedEquipment {
    // Confirming an equipment decompose adds to this set instead of shortening the equipment list,
    // so code that reads that list has to check the set as well to know what the role still owns.
    std::set<std::string> uuids;
};
HG_DEVSERVER_STATE(DecomposedEquipment, "DecomposedEquipment", uuids);

class RecycleFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
    void handleRecycle(Session& session, const pkt::CS_Recycle& request);
    void handleRecycleConfirm(Session& session, const pkt::CS_RecycleConfirm& request);
    void handleWingGemFenJie(Session& session, const pkt::CS_WingGemFenJie& request);
    bool start() override { return recycleTables_.load(dataFolder()); }

    bool pushRecycleKit();

  private:
    RecycleTables recycleTables_;
};

}  // namespace

// Binds each request packet to its handler. The packet struct S is deduced from the handler's
// signature, which keeps the decoder and the handler on the same type. A frame that does not
// decode is dropped without an answer.
void RecycleFeature::add() {
    const auto served = [this]<class S>(PacketId type, void (RecycleFeature::*handler)(Session&, const S&)) {
        // The handler pointer is captured by value because the route outlives this call.
        addRoute(packetId(type), [this, handler](Session& session, const Frame& frame) {
            if (const std::optional<S> request = decodeFrame<S>(frame)) {
                (this->*handler)(session, *request);
            }
        });
    };
    served(PktType::CS_Recycle, &RecycleFeature::handleRecycle);
    served(PktType::CS_RecycleConfirm, &RecycleFeature::handleRecycleConfirm);
    served(PktType::CS_WingGemFenJie, &RecycleFeature::handleWingGemFenJie);
}

namespace {

// What one request would return, or the refusal text.
struct RecyclePlan {
    // May already hold entries of earlier items when a later item causes a refusal, so callers
    // must look at the refusal before using the list or the price.
    std::vector<pkt::RecycleItem> returned;
    std::string refusal;
    double price = 0;
};

// Worked out the same way for the preview and the confirmation, so the confirmation pays out exactly what
// the preview showed for items still held.
RecyclePlan planRecycle(const RecycleTables& tables, const DecomposedEquipment& gone,
                        std::map<std::string, pkt::InventoryPartner>& heroes,
                        const std::vector<pkt::InventoryEquipment>& equipment, const LineupState& lineup,
                        std::uint8_t kind, const std::vector<std::string>& uuids) {
    RecyclePlan plan;
    // A repeated uuid would be paid for twice while only one item is removed, so the list must be
    // free of duplicates. Two equal uuids give a set of one against a list of two and are refused,
    // as is an empty list.
    const std::set<std::string> distinct(uuids.begin(), uuids.end());
    if (uuids.empty() || distinct.size() != uuids.size()) {
        plan.refusal = "回收物品有误";
        return plan;
    }
    // Null for a hero the role does not hold and for one in the lineup, so both cases end in the
    // same refusal.
    const auto heroOf = [&heroes, &lineup](const std::string& uuid) -> pkt::InventoryPartner* {
        const auto found = heroes.find(uuid);
        return found == heroes.end() || inLineup(lineup, uuid) ? nullptr : &found->second;
    };
    switch (kind) {
        case RecycleType::WuJiangFenJie:
            if (uuids.size() > kMaxDecompose) {
                plan.refusal = "每次最多可分解五位英雄";
                return plan;
            }
            for (const std::string& uuid : uuids) {
                const pkt::InventoryPartner* hero = heroOf(uuid);
                if (hero == nullptr) {
                    plan.refusal = "英雄不可分解";
                    return plan;
                }
                const std::uint32_t colour = colourIn(tables.heroColour, hero->defineid);
                // A colour 3 hero at level 5 gives 10 x 9 + 5 x 4 = 110 essence.
                addReturn(plan.returned, kHeroEssence, 0, 10 * colour * colour + 5 * (hero->level - 1u));
                addReturn(plan.returned, RewardType::commodity, kExpPill, 1);
            }
            plan.price = kDecomposePrice;
            return plan;
        case RecycleType::ZhuangBeiFenJie:
            if (uuids.size() > kMaxDecompose) {
                plan.refusal = "每次最多可分解五件装备";
                return plan;
            }
            for (const std::string& uuid : uuids) {
                const auto piece =
                    std::find_if(equipment.begin(), equipment.end(),
                                 [&uuid](const pkt::InventoryEquipment& e) { return e.uuid == uuid; });
                // The piece must be in the equipment list, not decomposed before and not in the
                // lineup. The second test is what stops a piece from paying out twice, because the
                // list still contains it.
                if (piece == equipment.end() || gone.uuids.contains(uuid) || inLineup(lineup, uuid)) {
                    plan.refusal = "装备不可分解";
                    return plan;
                }
                // Level 0 is treated as level 1, so the unsigned subtraction cannot wrap. A colour
                // 4 piece gives 80 renown at level 0 or 1 and 100 at level 3.
                const std::uint32_t colour = colourIn(tables.equipmentColour, piece->defineid);
                addReturn(plan.returned, kRenown, 0,
                          20 * colour + 10 * (std::max<std::uint32_t>(piece->level, 1) - 1));
            }
            plan.price = kDecomposePrice;
            return plan;
        case RecycleType::WuJiangChongSheng: {
            const pkt::InventoryPartner* hero = uuids.size() == 1 ? heroOf(uuids.front()) : nullptr;
            // A hero at level 1 without a breakthrough has nothing to give back and would only
            // cost the fee.
            if (hero == nullptr || (hero->level <= 1 && hero->tplevel == 0)) {
                plan.refusal = "英雄不可重生";
                return plan;
            }
            // A hero at level 10 with breakthrough level 2 returns 900 + 1000 = 1900.
            addReturn(plan.returned, RewardType::bind, 0,
                      100 * (hero->level - 1u) + 500 * std::uint32_t{hero->tplevel});
            plan.price = kRebirthPrice;
            return plan;
        }
        default:
            plan.refusal = "暂不支持该回收";
            return plan;
    }
}

}  // namespace

void RecycleFeature::handleRecycle(Session& session, const pkt::CS_Recycle& request) {
    const Character* role = roleOf(session);
    if (role == nullptr) {
        pushZero(session, packetId(PktType::SC_Recycle));
        return;
    }
    // The preview only computes the plan: it takes no payment and removes nothing. The kind and
    // the uuids are echoed in the reply.
    const RecyclePlan plan =
        planRecycle(recycleTables_, roleFeatureState<DecomposedEquipment>(*role), growthHeroesOf(*role),
                    equipmentOf(*role), lineupOf(*role), request.recycletype, request.guidlist);
    if (!plan.refusal.empty()) {
        refuse(session, plan.refusal);
        return;
    }
    send(session, packetId(PktType::SC_Recycle),
         pkt::SC_Recycle{request.recycletype, plan.returned, request.guidlist});
}

void RecycleFeature::handleRecycleConfirm(Session& session, const pkt::CS_RecycleConfirm& request) {
    const Character* role = roleOf(session);
    if (role == nullptr) {
        pushZero(session, packetId(PktType::SC_RecycleOk));
        return;
    }
    RoleState& state = stateOf(*role);
    auto& heroes = growthHeroesOf(*role);
    DecomposedEquipment& gone = roleFeatureState<DecomposedEquipment>(*role);
    // The plan is worked out again from the current state, because the request carries only a kind
    // and uuids and the items may have been used, or put in the lineup, since the preview.
    const RecyclePlan plan = planRecycle(recycleTables_, gone, heroes, equipmentOf(*role), lineupOf(*role),
                                         request.recycletype, request.guidlist);
    if (!plan.refusal.empty()) {
        refuse(session, plan.refusal);
        return;
    }
    // Payment comes after the plan is accepted and before anything changes, so a refused or unpaid
    // request leaves heroes and equipment untouched.
    if (!charge::pay(*this, session, RewardType::unbind, plan.price)) {
        refuse(session, "钻石不足");
        return;
    }
    if (request.recycletype == RecycleType::WuJiangChongSheng) {
        // The lookup cannot throw here: the accepted plan has already found this one hero in the
        // same map.
        pkt::InventoryPartner& hero = heroes.at(request.guidlist.front());
        hero.level = 1;
        hero.curexp = 0;
        hero.tplevel = 0;
        send(session, packetId(PktType::S2C_InventoryPartnerList),
             pkt::SC_InventoryPartnerList{"updateone", {hero}});
    } else {
        // Only the two decompose kinds reach this branch, since the plan refuses every other kind.
        // Each item gets its own delete push.
        for (const std::string& uuid : request.guidlist) {
            const bool hero = request.recycletype == RecycleType::WuJiangFenJie;
            if (hero) {
                // The uuid belongs to the request and not to the map entry, so it is still valid
                // for the push below.
                heroes.erase(uuid);
            } else {
                gone.uuids.insert(uuid);
            }
            send(session, packetId(PktType::SC_InvertoryItemDel),
                 pkt::SC_InvertoryItemDel{hero ? kHeroBag : kEquipmentBag, uuid});
        }
    }
    // The same entries go into the grant and into the final reply, which keeps what is shown equal
    // to what is given.
    std::vector<DungeonReward> returned;
    for (const pkt::RecycleItem& entry : plan.returned) {
        returned.push_back({entry.itemtype, entry.id, entry.num});
    }
    grant(session, state, 0, returned, 0);
    send(session, packetId(PktType::SC_RecycleOk), pkt::SC_RecycleOk{plan.returned, request.guidlist});
}

// Takes one gem id per request and answers with code 0 and the gems gained, or with the refusal
// code and an empty list.
void RecycleFeature::handleWingGemFenJie(Session& session, const pkt::CS_WingGemFenJie& request) {
    constexpr std::uint32_t kGemsRefused = 1;
    const Character* role = roleOf(session);
    if (role == nullptr || request.idlist.size() != 1) {
        send(session, packetId(PktType::SC_WingGemFenJie), pkt::SC_WingGemFenJie{kGemsRefused, {}});
        return;
    }
    const std::uint32_t gem = request.idlist.front();
    const auto level = recycleTables_.gemLevel.find(gem);
    // Stays empty for an unknown gem and for a gem with no level below it, and both are refused
    // before anything is charged.
    std::optional<std::uint32_t> lower;
    if (level != recycleTables_.gemLevel.end()) {
        for (const auto& [id, gemLevel] : recycleTables_.gemLevel) {
            // Adding one to the candidate avoids subtracting from an unsigned level, which would
            // wrap at 0. Among several gems of the level below, the lowest id is chosen.
            if (gemLevel + 1 == level->second && (!lower || id < *lower)) {
                lower = id;
            }
        }
    }
    // A level 3 gem costs 10 x (9 + 1) = 100. The 0 for an unknown gem is never charged, because
    // no lower gem was found either.
    const double price =
        level != recycleTables_.gemLevel.end() ? 10.0 * (level->second * level->second + 1) : 0;
    // The price and the gem itself are handed over as one cost list, with the three lower gems as
    // the gain. The exchange is tried only once a lower gem is known.
    if (!lower || !charge::exchange(*this, session,
                                    {{RewardType::unbind, 0, static_cast<std::uint32_t>(price)},
                                     {RewardType::commodity, gem, 1}},
                                    {{*lower, kWingGemsBack}})) {
        send(session, packetId(PktType::SC_WingGemFenJie), pkt::SC_WingGemFenJie{kGemsRefused, {}});
        return;
    }
    send(session, packetId(PktType::SC_WingGemFenJie),
         pkt::SC_WingGemFenJie{0, {{RewardType::commodity, *lower, kWingGemsBack}}});
}

// Adds five heroes of one definition to the role on the newest game connection and pushes them in
// a single list.
bool RecycleFeature::pushRecycleKit() {
    Session* session = latestSession(Side::Game);
    Character* role = session != nullptr ? roleOf(*session) : nullptr;
    if (role == nullptr) {
        return false;
    }
    auto& heroes = growthHeroesOf(*role);
    pkt::SC_InventoryPartnerList added{"updateone", {}};
    for (int i = 1; i <= 5; ++i) {
        pkt::InventoryPartner hero;
        hero.defineid = kGreenHero;
        hero.uuid = role->guid + "-green-" + std::to_string(heroes.size() + 1);
        // Levels run from 1 to 5, so decomposing all five adds 5 x (0 + 1 + 2 + 3 + 4) = 50
        // essence to the colour share.
        hero.level = static_cast<std::uint8_t>(i);
        hero.tmlevel = 1;
        heroes[hero.uuid] = hero;
        added.items.push_back(hero);
    }
    send(*session, packetId(PktType::S2C_InventoryPartnerList), added);
    return true;
}

namespace recycle {

bool pushKit(DevServer& server) {
    RecycleFeature* feature = server.feature<RecycleFeature>();
    return feature != nullptr && feature->pushRecycleKit();
}

// Returns the live set of the role's state, not a snapshot, so later decomposes show up through
// the same reference.
const std::set<std::string>& decomposed(DevServer& server, const Character& role) {
    return server.roleFeatureState<DecomposedEquipment>(role).uuids;
}

}  // namespace recycle
}  // namespace devserver

HG_DEVSERVER_FEATURE(Recycle, devserver::RecycleFeature);
