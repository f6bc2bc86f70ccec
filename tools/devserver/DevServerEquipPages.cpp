// The equipment star-up, jewel temper and forging requests. Each is checked against what the role holds and
// answered as the client expects: the spent items and money, then the equipment-list update with the
// piece's new record, then the reply (forging has none; its list update is the answer). The outcomes are
// this server's own simple rules: a star-up attempt succeeds when the table's first success ratio plus the
// piece's luck reaches 50 (a failure adds 10 luck), experience fills the star without criticals; a temper
// raises the next hole, an advance adds the stage's base progress; a forge adds one level and the top level
// turns the piece into its gold definition.

#include "devserver/DevServerEquipPages.h"
#include "devserver/DevServerCharge.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerPushes.h"
#include "devserver/DevServerTables.h"

#include "app/public/BagPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/PacketEnum.h"

#include "app/public/enum/RewardEnums.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace devserver {
namespace {

using Json = nlohmann::json;

// Goes into `err` of the star-up reply; the two `kRet` codes below go into `retcode` of the temper
// reply.
constexpr std::uint8_t kErrRefused = 1;
constexpr std::uint32_t kRetShort = 1;
constexpr std::uint32_t kRetNoJewel = 2;
// A jewel whose `quenchlevel` has reached this takes an advance as its next step instead of a
// temper.
constexpr std::uint32_t kHighestTemper = 5;
// The largest `times` a temper request may ask for; a larger one is answered with `kRetNoJewel`
// and changes nothing.
constexpr std::uint32_t kMostTempers = 5;
constexpr std::uint32_t kLuckPerFailure = 10;
// Compared with the row's first `success_ratio` plus the luck, with no random draw: at a ratio of
// 30 the attempts count 30, 40 and 50, so the third succeeds.
constexpr double kSuccessAt = 50;
constexpr float kDefaultSuccessBonus = 100;

// The client's config tables this server reads, loaded once per data folder.
struct PageTables {
    // The tables differ in shape: `upstar` is walked as an array of rows, while `equipmentbase`,
    // `jewel` and `commoditys` are walked or searched as objects.
    Json equipmentbase;
    Json upstar;
    Json jewel;
    Json duanjin;
    Json commoditys;

    static const PageTables& of(const std::string& folder) {
        return tablesOf<PageTables>(folder, "equipment",
                                    {{&PageTables::equipmentbase, "equipmentbase"},
                                     {&PageTables::upstar, "equip_upstar"},
                                     {&PageTables::jewel, "equip_jewel"},
                                     {&PageTables::duanjin, "equip_duanjin"},
                                     {&PageTables::commoditys, "commoditys"}});
    }

    // Number `index` of the array under `key`. A null row, a missing key, a short array or a
    // non-number all give 0, which the star-up reads as "no price" for a cost and as no gain for
    // experience or ratio.
    static double entry(const Json* row, const char* key, std::size_t index) {
        if (row == nullptr || !row->contains(key) || !(*row)[key].is_array() || (*row)[key].size() <= index ||
            !(*row)[key][index].is_number()) {
            return 0;
        }
        return (*row)[key][index].get<double>();
    }

    const Json* piece(std::int64_t defineid) const { return tableRow(equipmentbase, defineid); }
    // The star-up row that leads to star + 1, or null.
    const Json* starRow(std::int64_t defineid, std::int64_t star) const {
        // A table of another shape counts as having no rows, so its pieces are treated as being at
        // the top star. Otherwise a piece at star 0 gets the row whose `equip_star` is 1.
        if (!upstar.is_array()) {
            return nullptr;
        }
        for (const Json& entry : upstar) {
            if (entry.is_object() && entry.value("equip_id", std::int64_t{0}) == defineid &&
                entry.value("equip_star", std::int64_t{0}) == star + 1) {
                return &entry;
            }
        }
        return nullptr;
    }
    // The fragment of a piece (of its pre-gold piece for a gold one), 0 without one.
    std::uint32_t fragmentOf(std::int64_t defineid) const {
        // A gold definition is first traced back to the piece whose `goldID` names it, because the
        // fragments are looked up by that earlier id. For any other piece the target stays its own
        // id.
        std::int64_t target = defineid;
        if (equipmentbase.is_object()) {
            for (const auto& [key, entry] : equipmentbase.items()) {
                if (entry.is_object() && entry.value("goldID", std::int64_t{0}) == defineid) {
                    target = entry.value("defineid", defineid);
                }
            }
        }
        // Several commodities may target the same piece; the one with the lowest `sp_partid` wins,
        // so parts 3 and 1 give the item of part 1. A `best` of 0 doubles as "none found yet".
        std::int64_t best = 0;
        std::int64_t bestPart = 0;
        if (commoditys.is_object()) {
            for (const auto& [key, entry] : commoditys.items()) {
                if (!entry.is_object() || entry.value("sp_target", std::int64_t{0}) != target) {
                    continue;
                }
                const std::int64_t part = entry.value("sp_partid", std::int64_t{0});
                if (best == 0 || part < bestPart) {
                    best = entry.value("defineid", std::int64_t{0});
                    bestPart = part;
                }
            }
        }
        return static_cast<std::uint32_t>(best);
    }
    // The `equip_jewel` row of a piece's slot and colour, or null.
    const Json* jewelRow(std::int64_t defineid) const {
        const Json* base = piece(defineid);
        if (base == nullptr || !jewel.is_object()) {
            return nullptr;
        }
        // The key joins slot and colour: `pos` "2" with colour 6 looks up "2_6". `pos` has to be a
        // string in the table, since `value` with a string default throws on another type.
        const std::string key = base->value("pos", std::string()) + "_" +
                                std::to_string(tableNumber<std::int64_t>(base, "color"));
        const auto found = jewel.find(key);
        return found != jewel.end() && found->is_object() ? &*found : nullptr;
    }
};

// Item id -> count of a `Cost` list ({Count, DefineID, RewardType}) or a `use` list ({enctype, id, num}).
void addCosts(std::map<std::uint32_t, std::uint32_t>& into, const Json& list, const char* idKey,
              const char* countKey) {
    // Counts add up over repeated ids and over what `into` already holds: 2 of an item there and 3
    // in the list make 5. Only the id and the count are read, not the entry's type. A list that is
    // no array adds nothing.
    if (!list.is_array()) {
        return;
    }
    for (const Json& entry : list) {
        if (entry.is_object()) {
            into[entry.value(idKey, std::uint32_t{0})] += entry.value(countKey, std::uint32_t{0});
        }
    }
}

}  // namespace

// Stands outside the unnamed namespaces because a member of `DevServer` must be defined in a
// namespace that encloses the class.
std::map<std::string, pkt::InventoryEquipment>& DevServer::developedEquipmentOf(const Character& role) {
    RoleState& state = stateOf(role);
    // An empty store means "not filled yet", so the template pieces are copied in once and later
    // changes live only in the copy. Anything that inserts a piece must come through here first,
    // or the template would no longer be copied.
    if (state.equipment.empty()) {
        for (const pkt::InventoryEquipment& piece : equipmentOf(role)) {
            state.equipment.emplace(piece.uuid, piece);
        }
    }
    // A reference to the stored map itself: what callers change through it stays with the role.
    // Map entries do not move when others are inserted, so a pointer to one piece outlives the
    // adding of another.
    return state.equipment;
}

namespace {

// Serves the three equipment requests. `served` finds the role and decodes the frame, then a
// handler looks up the piece, checks the price with `afford`, takes it with `spend`, and sends the
// changed record with `sendPiece`. The handlers keep no state of their own; progress lives in the
// role's developed pieces.
class EquipPagesFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
    bool pushEquipPagesKit();

  private:
    // Set in `add` before the routes are registered, since each handler picks its tables by it.
    std::string folder_;

    pkt::InventoryEquipment* pieceOf(const Character& role, const std::string& uuid);
    // The costs as one list: the items, and the money of its type.
    static std::vector<pkt::OneReward> costsOf(const std::map<std::uint32_t, std::uint32_t>& items,
                                               std::uint32_t moneyType, double money);
    // Builds its list through `costsOf` just as `spend` does, so the same arguments check exactly
    // what is later taken.
    bool afford(const RoleState& state, const std::map<std::uint32_t, std::uint32_t>& items,
                std::uint32_t moneyType, double money);
    // Takes what `afford` allowed and pushes the changed counts and balance.
    void spend(Session& session, const std::map<std::uint32_t, std::uint32_t>& items, std::uint32_t moneyType,
               double money);
    void sendPiece(Session& session, const std::string& operate, const pkt::InventoryEquipment& piece);
    void handleEquipUpStar(Session& session, const Character& role, RoleState& state,
                           const pkt::CS_EquipUpStar& request);
    void handleEquipJewelImprove(Session& session, const Character& role, RoleState& state,
                                 const pkt::C2S_EquipJewelImprove& request);
    void handleEquipDuanJin(Session& session, const Character& role, RoleState& state,
                            const pkt::CS_EquipDuanJin& request);
    // The request type S is deduced from the handler's signature, so a route cannot be paired with
    // a handler for another struct. A connection without a role, or a frame that does not decode,
    // is dropped without a reply.
    template <engine::net::Schema S>
    void served(PacketId type,
                void (EquipPagesFeature::*handle)(Session&, const Character&, RoleState&, const S&)) {
        addRoute(packetId(type), [this, handle](Session& session, const engine::net::Frame& frame) {
            const Character* role = roleOf(session);
            if (role == nullptr) {
                return;
            }
            if (const std::optional<S> request = decodeFrame<S>(frame)) {
                (this->*handle)(session, *role, stateOf(*role), *request);
            }
        });
    }
};

}  // namespace

// Points into the role's store, so the handlers change the piece in place; null for a uuid the
// role does not own.
pkt::InventoryEquipment* EquipPagesFeature::pieceOf(const Character& role, const std::string& uuid) {
    auto& pieces = developedEquipmentOf(role);
    const auto found = pieces.find(uuid);
    return found == pieces.end() ? nullptr : &found->second;
}

std::vector<pkt::OneReward> EquipPagesFeature::costsOf(const std::map<std::uint32_t, std::uint32_t>& items,
                                                       std::uint32_t moneyType, double money) {
    // The money entry is present even at amount 0, as for a price in items only. A fractional
    // price is cut to whole units: 99.9 becomes 99.
    std::vector<pkt::OneReward> costs{{moneyType, 0, static_cast<std::uint32_t>(money)}};
    for (const auto& [id, count] : items) {
        costs.push_back({RewardType::commodity, id, count});
    }
    return costs;
}

bool EquipPagesFeature::afford(const RoleState& state, const std::map<std::uint32_t, std::uint32_t>& items,
                               std::uint32_t moneyType, double money) {
    return charge::holds(state, costsOf(items, moneyType, money));
}

void EquipPagesFeature::spend(Session& session, const std::map<std::uint32_t, std::uint32_t>& items,
                              std::uint32_t moneyType, double money) {
    // The result of the payment is not read, so the caller must have had a yes from `afford` for
    // the same arguments, with nothing spent in between.
    charge::payAll(*this, session, costsOf(items, moneyType, money));
}

void EquipPagesFeature::sendPiece(Session& session, const std::string& operate,
                                  const pkt::InventoryEquipment& piece) {
    // Sends the piece as it stands now, so every change to it has to be made before this call.
    send(session, packetId(PktType::S2C_InventoryEquipmentList),
         pkt::SC_InventoryEquipmentList{operate, {piece}});
}

void EquipPagesFeature::handleEquipUpStar(Session& session, const Character& role, RoleState& state,
                                          const pkt::CS_EquipUpStar& request) {
    pkt::SC_EquipUpStarRet reply{request.uuid, request.usetype, 0, 0, 1, 0, 0, 0, 0};
    // A refusal still answers, so that the client's wait ends; `issuc` stays 0.
    const auto refuseWith = [&](const std::string& text) {
        refuse(session, text);
        reply.err = kErrRefused;
        send(session, packetId(PktType::SC_EquipUpStarRet), reply);
    };
    pkt::InventoryEquipment* piece = pieceOf(role, request.uuid);
    if (piece == nullptr) {
        refuseWith("没有这件装备");
        return;
    }
    // The first `exdata` entry holds the star progress. A piece without one starts at star 0 with
    // no experience or luck. The entry is added before `star` is bound below, because growing the
    // list could move its elements.
    if (piece->exdata.empty()) {
        piece->exdata.push_back({0, 0, 0, kDefaultSuccessBonus});
    }
    pkt::EquipExData& star = piece->exdata.front();
    const PageTables& tables = PageTables::of(folder_);
    const Json* row = tables.starRow(piece->defineid, star.upstarlevel);
    // The way of paying: 1 is `bind` money, 2 is `unbind` money, 3 is fragments. Less one, it is
    // the index into the row's `use` and `addexp` lists.
    const int way = request.usetype;
    if (row == nullptr) {
        refuseWith("该装备升星已满级");
        return;
    }
    // Tested before `way - 1` is used as an index, as way 0 would wrap to a huge `std::size_t`.
    if (way < 1 || way > 3) {
        refuseWith("无效的升星方式");
        return;
    }
    const double cost = PageTables::entry(row, "use", static_cast<std::size_t>(way - 1));
    std::map<std::uint32_t, std::uint32_t> items;
    // Way 3 also gets `bind` here, but its money stays 0, so only the fragments are charged.
    std::uint32_t moneyType = way == 2 ? RewardType::unbind : RewardType::bind;
    double money = 0;
    if (way == 3) {
        items[tables.fragmentOf(piece->defineid)] = static_cast<std::uint32_t>(cost);
    } else {
        money = cost;
    }
    // A price of 0 or less also stands for a missing table entry, so a way without a price is
    // refused rather than free.
    if (cost <= 0 || !afford(state, items, moneyType, money)) {
        refuseWith(way == 1 ? "银币不足" : way == 2 ? "礼券不足！" : "碎片不足");
        return;
    }
    // Paid before the outcome is decided: a failed attempt costs as much as a successful one.
    spend(session, items, moneyType, money);
    const double chance = PageTables::entry(row, "success_ratio", 0) + star.upstarlucky;
    if (chance >= kSuccessAt) {
        reply.issuc = 1;
        reply.addexp =
            static_cast<std::uint32_t>(PageTables::entry(row, "addexp", static_cast<std::size_t>(way - 1)));
        star.upstarexp += reply.addexp;
        // Experience beyond the need is dropped and one request raises at most one star: with a
        // need of 100, 90 + 30 gives the next star at 0 experience. Luck is cleared only here, so
        // it carries over successes that do not yet fill the star. Without `equip_maxexp` the need
        // is 1.
        if (star.upstarexp >= tableNumber<std::int64_t>(row, "equip_maxexp", 1)) {
            ++star.upstarlevel;
            star.upstarexp = 0;
            star.upstarlucky = 0;
        }
    } else {
        reply.addlucky = kLuckPerFailure;
        star.upstarlucky += kLuckPerFailure;
    }
    sendPiece(session, "upstar", *piece);
    send(session, packetId(PktType::SC_EquipUpStarRet), reply);
}

void EquipPagesFeature::handleEquipJewelImprove(Session& session, const Character& role, RoleState& state,
                                                const pkt::C2S_EquipJewelImprove& request) {
    pkt::S2C_EquipJewelImprove reply{request.uuid, 0, 0, {}};
    pkt::InventoryEquipment* piece = pieceOf(role, request.uuid);
    const Json* row = piece == nullptr ? nullptr : PageTables::of(folder_).jewelRow(piece->defineid);
    // Catches an unknown uuid, a slot and colour without a jewel row, and a `times` outside 1 to
    // 5. If the piece exists, its unchanged jewel still goes into the reply.
    if (row == nullptr || !(*row)["Upgrade"].is_array() || request.times < 1 ||
        request.times > kMostTempers) {
        reply.retcode = kRetNoJewel;
        if (piece != nullptr) {
            reply.jewel = piece->jewel;
        }
        send(session, packetId(PktType::S2C_EquipJewelImprove), reply);
        return;
    }
    // A reference into the stored piece: the loop raises the jewel step by step, and the items for
    // all steps are taken together after it.
    pkt::EquipJewelData& jewel = piece->jewel;
    const Json& stages = (*row)["Upgrade"];
    const auto holes = static_cast<std::uint32_t>(tableNumber<std::int64_t>(row, "HoleCount", 4));
    std::map<std::uint32_t, std::uint32_t> spent;
    // `upgradelevel` is used directly as the index into `stages`, hence the bound in the loop
    // condition.
    for (std::uint32_t i = 0; i < request.times && jewel.upgradelevel < stages.size(); ++i) {
        const Json& stage = stages[jewel.upgradelevel];
        // Starts from the cost of the steps already accepted, since nothing has been taken yet.
        // With 10 of an item held and 4 needed per step, the totals tested are 4, 8 and 12, so two
        // steps are done.
        std::map<std::uint32_t, std::uint32_t> cost = spent;
        const bool advancing = jewel.quenchlevel >= kHighestTemper;
        // An advance is done only as the first step of a request and only when a next stage
        // exists. A request for 5 that reaches the highest temper after 2 steps stops there and
        // reports 2.
        if (advancing && (i > 0 || jewel.upgradelevel + 1 >= stages.size())) {
            break;
        }
        // An advance takes its cost and its experience values from the stage it leads to, a temper
        // its cost from the current one.
        const Json& source = advancing ? stages[jewel.upgradelevel + 1] : stage;
        if (!advancing &&
            (!stage["Quenching"].is_array() || stage["Quenching"].size() <= jewel.quenchlevel)) {
            break;
        }
        addCosts(cost, advancing ? source["Cost"] : stage["Quenching"][jewel.quenchlevel]["Cost"], "DefineID",
                 "Count");
        if (!afford(state, cost, RewardType::bind, 0)) {
            break;
        }
        // Becomes the running total only once the step is affordable, so a step that breaks the
        // loop adds no cost.
        spent = cost;
        ++reply.times;
        if (advancing) {
            jewel.upgradeexp += source.value("UpgradeBaseExp", std::uint32_t{10});
            // At the defaults of 10 and 100 the tenth advance raises the stage. The new stage
            // starts with all other jewel fields at 0, and surplus experience is dropped.
            if (jewel.upgradeexp >= source.value("UpgradeMaxExp", std::uint32_t{100})) {
                ++jewel.upgradelevel;
                jewel = {jewel.upgradelevel, 0, 0, 0};
            }
        } else if (++jewel.quenchcount >= holes) {
            // One temper fills one hole; with 4 holes every fourth temper raises the level, so 20
            // tempers lead from level 0 to the first advance.
            ++jewel.quenchlevel;
            jewel.quenchcount = 0;
        }
    }
    reply.jewel = jewel;
    // No step was done, so the jewel is unchanged and nothing is owed. The same code answers
    // missing items and a jewel with no further stage.
    if (reply.times == 0) {
        reply.retcode = kRetShort;
        send(session, packetId(PktType::S2C_EquipJewelImprove), reply);
        return;
    }
    spend(session, spent, RewardType::bind, 0);
    sendPiece(session, "jewel", *piece);
    send(session, packetId(PktType::S2C_EquipJewelImprove), reply);
}

void EquipPagesFeature::handleEquipDuanJin(Session& session, const Character& role, RoleState& state,
                                           const pkt::CS_EquipDuanJin& request) {
    pkt::InventoryEquipment* piece = pieceOf(role, request.uuid);
    const PageTables& tables = PageTables::of(folder_);
    // Stays null for an unknown piece, which the check below refuses together with colours under 6
    // and pieces under star 5.
    const Json* base = piece == nullptr ? nullptr : tables.piece(piece->defineid);
    // No reply on a refusal: the client's forge button waits for the waiting layer's time-out.
    if (base == nullptr || tableNumber<std::int64_t>(base, "color") < 6 || piece->exdata.empty() ||
        piece->exdata.front().upstarlevel < 5) {
        refuse(session, "该装备不能煅金");
        return;
    }
    // The row of the level to be reached, which holds its price; none means the piece is at the
    // top.
    const Json* row = tableRow(tables.duanjin, piece->djlevel + 1);
    if (row == nullptr) {
        refuse(session, "已经煅金至最高级");
        return;
    }
    std::map<std::uint32_t, std::uint32_t> cost;
    // Only the first `use` entry is charged. It is wrapped in an array of one because `addCosts`
    // takes a list.
    if (const auto use = row->find("use"); use != row->end() && use->is_array() && !use->empty()) {
        addCosts(cost, Json::array({use->front()}), "id", "num");
    }
    if (const auto fragments = static_cast<std::uint32_t>(tableNumber<std::int64_t>(row, "piece"));
        fragments > 0) {
        // Added rather than assigned, in case the fragment is also the item charged above.
        cost[tables.fragmentOf(piece->defineid)] += fragments;
    }
    if (!afford(state, cost, RewardType::bind, 0)) {
        refuse(session, "煅金材料不足");
        return;
    }
    spend(session, cost, RewardType::bind, 0);
    ++piece->djlevel;
    // No row after the new level means the top is reached. If the table ends at 25, forging from
    // 24 finds no row 26 and the piece takes its `goldID`. A piece without one keeps its
    // definition.
    if (tableRow(tables.duanjin, piece->djlevel + 1) == nullptr) {
        if (const std::int64_t gold = tableNumber<std::int64_t>(base, "goldID"); gold > 0) {
            piece->defineid = static_cast<std::uint32_t>(gold);
        }
    }
    sendPiece(session, "duanjin", *piece);
}

void EquipPagesFeature::add() {
    folder_ = dataFolder();

    served(PktType::CS_EquipUpStar, &EquipPagesFeature::handleEquipUpStar);

    served(PktType::C2S_EquipJewelImprove, &EquipPagesFeature::handleEquipJewelImprove);

    served(PktType::CS_EquipDuanJin, &EquipPagesFeature::handleEquipDuanJin);
}

// Gives the newest game connection's role two prepared pieces, then items and both kinds of money;
// false when there is no connection or no role on it.
bool EquipPagesFeature::pushEquipPagesKit() {
    Session* session = latestSession(Side::Game);
    Character* role = session != nullptr ? roleOf(*session) : nullptr;
    if (role == nullptr) {
        return false;
    }
    constexpr std::uint32_t kRedWeapon = 10001;
    constexpr std::uint32_t kMaterial = 40063;
    constexpr std::uint32_t kForgeMaterial = 40385;
    constexpr std::uint32_t kWeaponFragment = 49101;
    // Fetched before the kit pieces are inserted, so that the role's template pieces are in the
    // store as well.
    auto& pieces = developedEquipmentOf(*role);
    pkt::InventoryEquipment star;
    star.defineid = kRedWeapon;
    star.uuid = role->guid + "-kit-star";
    star.level = 1;
    star.jewel = {1, 0, 0, 0};
    pkt::InventoryEquipment forge = star;
    forge.uuid = role->guid + "-kit-forge";
    // Star 5 is the lowest that forging accepts, and the record must exist, as forging does not
    // create one.
    forge.exdata = {{5, 0, 0, kDefaultSuccessBonus}};
    forge.djlevel = 24;
    forge.jewel = {1, 0, 2, 3};
    // Assigned under uuids made from the role's guid, so a second push puts the same two pieces
    // back to their starting values instead of adding more.
    pieces[star.uuid] = star;
    pieces[forge.uuid] = forge;
    send(*session, packetId(PktType::S2C_InventoryEquipmentList),
         pkt::SC_InventoryEquipmentList{"updateone", {star, forge}});
    RoleState& state = stateOf(*role);
    grantKit(*this, *session, state, {{kMaterial, 500}, {kForgeMaterial, 500}, {kWeaponFragment, 100}},
             {{RewardType::bind, 200000}, {RewardType::unbind, 1000}});
    return true;
}

namespace equipPages {

bool pushKit(DevServer& server) {
    EquipPagesFeature* feature = server.feature<EquipPagesFeature>();
    return feature != nullptr && feature->pushEquipPagesKit();
}

}  // namespace equipPages

}  // namespace devserver

HG_DEVSERVER_FEATURE(EquipPages, devserver::EquipPagesFeature);
