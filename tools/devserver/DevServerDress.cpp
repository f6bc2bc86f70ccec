// The devserver's outfits and constellation (DevServerDress.h).

#include "devserver/DevServerDress.h"
#include "devserver/DevServerCharge.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"

#include "app/public/LineupPacket.h"
#include "app/public/OutfitPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/RewardEnums.h"

#include "engine/base/Clock.h"

#include <memory>
#include <string>

namespace devserver {
namespace {

// Keeps each role's outfits and star level, and answers the requests that wear, strengthen, break
// through, revert and expire outfits or raise the star. Costs and colours come from four JSON
// tables that `add` loads before it registers the handlers. A handler finds the role's entry,
// looks up the table row it needs, charges through `charge` where there is a cost, then changes
// the state and replies. The functions in `dress` work on the same state for other features: one
// stores an outfit for the latest game session, another writes the outfits into a lineup packet.
constexpr std::uint32_t kDressEssence = 40063;
constexpr std::uint32_t kConstellationStone = 40001;
constexpr double kRevertCoupons = 200;
// The only `mtype` whose `endtime` is checked; an outfit of another type does not run out.
constexpr std::uint16_t kTimedOutfit = 2;

std::uint32_t dressNow() {
    return static_cast<std::uint32_t>(engine::Clock::nowSeconds());
}

// A row of a table kept as a list or as an object keyed by id.
const nlohmann::json* dressRow(const nlohmann::json& table, std::uint32_t id) {
    // An object is looked up by the id as decimal text, a list is scanned for a matching
    // `defineid`. Anything else, such as the null value `read` leaves for a table it could not
    // load, gives no row.
    if (table.is_object()) {
        const auto found = table.find(std::to_string(id));
        return found == table.end() ? nullptr : &*found;
    }
    if (table.is_array()) {
        for (const nlohmann::json& row : table) {
            if (row.is_object() && row.value("defineid", 0u) == id) {
                return &row;
            }
        }
    }
    return nullptr;
}

// The end second itself no longer counts: with an `endtime` of 1000 a timed outfit is owned at 999
// and out at 1000.
bool dressOwnedNow(const OwnedOutfit& outfit) {
    return outfit.mtype != kTimedOutfit || outfit.endtime > dressNow();
}

}  // namespace

namespace dress {

DressServerState& state(DevServer& server) {
    return server.featureState<DressServerState>();
}

// Without a game session or a role on it, nothing is stored and the answer is false. Otherwise the
// outfit is stored first and the result is that of the send, so false does not prove that the
// outfit was not given.
bool giveOutfit(DevServer& server, std::uint32_t dressid, std::uint16_t mtype, std::uint32_t endtime) {
    Session* session = server.latestSession(Side::Game);
    Character* role = session != nullptr ? server.roleOf(*session) : nullptr;
    if (role == nullptr) {
        return false;
    }
    // An outfit already owned gets the new type and end time but keeps its `level` and `tplevel`,
    // since only those two fields are written.
    OwnedOutfit& outfit = state(server).roles[role->guid].owned[dressid];
    outfit.mtype = mtype;
    outfit.endtime = endtime;
    return server.send(*session, packetId(PktType::S2C_FormationAddDressPacket),
                       pkt::S2C_FormationAddDressPacket{dressid, mtype, endtime});
}

// Looks the role up without creating an entry: a role that has none keeps the lists already in
// `msg`. Once an entry exists, its outfits replace those lists, even when it owns none.
void fillLineup(DevServer& server, const Character& role, pkt::FormationPartnerPacket& msg) {
    const auto found = state(server).roles.find(role.guid);
    if (found == state(server).roles.end()) {
        return;
    }
    const DressRoleState& outfits = found->second;
    msg.dresslist.clear();
    msg.dresslevellist.clear();
    msg.dresstplevellist.clear();
    // The three lists run in parallel, so each outfit must add one element to each. Timed outfits
    // that ran out are listed too, with their `endtime`.
    for (const auto& [id, outfit] : outfits.owned) {
        msg.dresslist.push_back({static_cast<std::uint16_t>(id), outfit.mtype, outfit.endtime});
        msg.dresslevellist.push_back(outfit.level);
        msg.dresstplevellist.push_back(outfit.tplevel);
    }
    msg.usedress = outfits.usedress;
    msg.sgz = outfits.sgz;
}

}  // namespace dress

namespace {

class DressFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;

  private:
    std::string folder_;
    // Keyed by outfit id; only `color` is read from it.
    std::shared_ptr<nlohmann::json> dressRows_;
    // Keyed by the strengthen level a row leads to.
    std::shared_ptr<nlohmann::json> qhRows_;
    // Keyed by the breakthrough level a row leads to.
    std::shared_ptr<nlohmann::json> tpRows_;
    // Keyed by 10000 plus the star level a row leads to.
    std::shared_ptr<nlohmann::json> starRows_;

    std::shared_ptr<nlohmann::json> read(const char* table);
    DressRoleState* roleOutfits(Session& s);
    std::uint32_t colourOf(std::uint32_t dressid);
    void handleFormationUpDressPacket(Session& s, const pkt::C2S_FormationUpDressPacket& request);
    // Strengthen: below twice the role's level, paid with the next row's soul coins and essence.
    void handleFormationQhDress(Session& s, const pkt::CS_FormationQhDress& request);
    // Breakthrough: below the colour's top, paid with the next row's soul coins and items.
    void handleFormationTpDress(Session& s, const pkt::CS_FormationTpDress& request);
    // Revert: gives back what the strengthen rows cost; operate 2 only tells, 1 pays 200 coupons and does it.
    void handleFormationHyDress(Session& s, const pkt::CS_FormationHyDress& request);
    // The worn timed outfit ran out: the own look is worn again and the outfit's entry is sent as it is.
    void handleFormationDressFailure(Session& s, const pkt::CS_FormationDressFailure&);
    // A star: its `need` of constellation stone; the level asked from must be the role's.
    void handleForamtionUpSGZPacket(Session& s, const pkt::C2S_ForamtionUpSGZPacket& request);
};

}  // namespace

// `folder_` must be set before the call. A file that cannot be read yields a null JSON value, not
// a null pointer, so the handlers can dereference the table and simply find no rows.
std::shared_ptr<nlohmann::json> DressFeature::read(const char* table) {
    std::optional<nlohmann::json> json = readJsonFile(folder_ + "/" + table + ".json");
    return std::make_shared<nlohmann::json>(json ? std::move(*json) : nlohmann::json());
}

// Null only when the session has no role; otherwise the entry is made on first use. A handler that
// got a pointer from here may therefore use `roleOf(s)` without testing it again.
DressRoleState* DressFeature::roleOutfits(Session& s) {
    const Character* role = roleOf(s);
    return role == nullptr ? nullptr : &dress::state(*this).roles[role->guid];
}

// The number picks the cost columns: colour 6 reads `bind6` and `item6`. An outfit without a row
// has colour 0.
std::uint32_t DressFeature::colourOf(std::uint32_t dressid) {
    const nlohmann::json* row = dressRow(*dressRows_, dressid);
    return row == nullptr ? 0u : row->value("color", 0u);
}

void DressFeature::handleFormationUpDressPacket(Session& s, const pkt::C2S_FormationUpDressPacket& request) {
    DressRoleState* outfits = roleOutfits(s);
    if (outfits == nullptr) {
        return;
    }
    const auto found = outfits->owned.find(request.dressid);
    // Id 0 takes the outfit off and needs no ownership. The test for a missing entry must come
    // before `found->second` is read.
    if (request.dressid != 0 && (found == outfits->owned.end() || !dressOwnedNow(found->second))) {
        refuse(s, "未拥有该战魄");
        return;
    }
    outfits->usedress = request.dressid;
    send(s, packetId(PktType::S2C_FormationUpDressPacket), pkt::S2C_FormationUpDressPacket{request.dressid});
}

void DressFeature::handleFormationQhDress(Session& s, const pkt::CS_FormationQhDress& request) {
    // The reply starts as a failure, `err` 1, and turns to 0 only after payment. Once the outfit
    // is found, a refusal carries its unchanged level.
    pkt::SC_FormationQhDressRet reply{1, request.dressid, 0};
    DressRoleState* outfits = roleOutfits(s);
    if (outfits == nullptr || !outfits->owned.contains(request.dressid)) {
        send(s, packetId(PktType::SC_FormationQhDressRet), reply);
        return;
    }
    const auto found = outfits->owned.find(request.dressid);
    OwnedOutfit& outfit = found->second;
    reply.level = outfit.level;
    const std::string colour = std::to_string(colourOf(request.dressid));
    // The row of the level to be reached holds the price: going from 5 to 6 pays row 6. A missing
    // row means there is no further level.
    const nlohmann::json* row = dressRow(*qhRows_, outfit.level + 1u);
    const std::uint32_t bind = row == nullptr ? 0 : row->value("bind" + colour, 0u);
    const std::uint32_t items = row == nullptr ? 0 : row->value("item" + colour, 0u);
    // The charge is tried last, so a refusal for the level or the table costs nothing. A role of
    // level 30 can strengthen from 59 to 60 and is refused at 60.
    if (row == nullptr || outfit.level >= 2 * roleOf(s)->level ||
        !charge::payAll(*this, s,
                        {{RewardType::bind, 0, bind}, {RewardType::commodity, kDressEssence, items}})) {
        send(s, packetId(PktType::SC_FormationQhDressRet), reply);
        return;
    }
    reply.err = 0;
    reply.level = ++outfit.level;
    send(s, packetId(PktType::SC_FormationQhDressRet), reply);
}

void DressFeature::handleFormationTpDress(Session& s, const pkt::CS_FormationTpDress& request) {
    pkt::SC_FormationTpDress reply{1, request.dressid, 0};
    DressRoleState* outfits = roleOutfits(s);
    if (outfits == nullptr || !outfits->owned.contains(request.dressid)) {
        send(s, packetId(PktType::SC_FormationTpDress), reply);
        return;
    }
    const auto found = outfits->owned.find(request.dressid);
    OwnedOutfit& outfit = found->second;
    reply.level = outfit.tplevel;
    const std::uint32_t colour = colourOf(request.dressid);
    // Colour 5 stops at 3, colour 6 at 5, colour 7 and up at 10. Lower colours get 0, so the
    // comparison below refuses them at once.
    const std::uint16_t top = colour == 5 ? 3 : colour == 6 ? 5 : colour >= 7 ? 10 : 0;
    const nlohmann::json* row = dressRow(*tpRows_, outfit.tplevel + 1u);
    const std::string c = std::to_string(colour);
    std::vector<pkt::OneReward> costs{{RewardType::bind, 0, row == nullptr ? 0 : row->value("bind" + c, 0u)}};
    // Without a row the loop runs over an empty array and the coin cost stays 0; the check after
    // it refuses before those costs are charged.
    for (const nlohmann::json& cost :
         row == nullptr ? nlohmann::json::array() : row->value("item" + c, nlohmann::json::array())) {
        costs.push_back({RewardType::commodity, cost.value("id", 0u), cost.value("num", 0u)});
    }
    if (row == nullptr || outfit.tplevel >= top || !charge::payAll(*this, s, costs)) {
        send(s, packetId(PktType::SC_FormationTpDress), reply);
        return;
    }
    reply.err = 0;
    reply.level = ++outfit.tplevel;
    send(s, packetId(PktType::SC_FormationTpDress), reply);
}

void DressFeature::handleFormationHyDress(Session& s, const pkt::CS_FormationHyDress& request) {
    pkt::SC_FormationHyDressRet reply{};
    reply.err = 1;
    reply.dressid = request.dressid;
    reply.operate = request.operate;
    DressRoleState* outfits = roleOutfits(s);
    if (outfits == nullptr || !outfits->owned.contains(request.dressid) ||
        (request.operate != 1 && request.operate != 2)) {
        send(s, packetId(PktType::SC_FormationHyDressRet), reply);
        return;
    }
    const auto found = outfits->owned.find(request.dressid);
    OwnedOutfit& outfit = found->second;
    const std::string colour = std::to_string(colourOf(request.dressid));
    double bind = 0;
    std::uint32_t essence = 0;
    // Starts at 2 because row 2 is the price of leaving level 1, the level a revert goes back to.
    // An outfit at level 4 sums rows 2, 3 and 4.
    for (std::uint32_t level = 2; level <= outfit.level; ++level) {
        if (const nlohmann::json* row = dressRow(*qhRows_, level)) {
            bind += row->value("bind" + colour, 0.0);
            essence += row->value("item" + colour, 0u);
        }
    }
    // Adds up equal item ids across the breakthrough rows, so 3 and 5 of one item come back as a
    // single entry of 8. These rows start at 1, as an outfit without a breakthrough stands at 0.
    std::map<std::uint32_t, std::uint32_t> items;
    for (std::uint32_t level = 1; level <= outfit.tplevel; ++level) {
        if (const nlohmann::json* row = dressRow(*tpRows_, level)) {
            bind += row->value("bind" + colour, 0.0);
            for (const nlohmann::json& cost : row->value("item" + colour, nlohmann::json::array())) {
                items[cost.value("id", 0u)] += cost.value("num", 0u);
            }
        }
    }
    // An outfit at its base levels has nothing to give back and is refused before the fee. Operate
    // 2 never reaches `pay`, because the test for operate 1 cuts the evaluation short.
    if ((outfit.level <= 1 && outfit.tplevel == 0) ||
        (request.operate == 1 && !charge::pay(*this, s, RewardType::unbind, kRevertCoupons))) {
        send(s, packetId(PktType::SC_FormationHyDressRet), reply);
        return;
    }
    reply.err = 0;
    reply.level = 1;
    reply.tplevel = 0;
    reply.getbind = static_cast<std::uint32_t>(bind);
    reply.getitem = essence;
    for (const auto& [id, num] : items) {
        reply.item.push_back({static_cast<std::uint32_t>(RewardType::commodity), id, num});
    }
    if (request.operate == 1) {
        std::vector<DungeonReward> back{{RewardType::commodity, kDressEssence, essence}};
        for (const auto& [id, num] : items) {
            back.push_back({RewardType::commodity, id, num});
        }
        // A colour without an essence cost, or a row with a `num` of 0, would otherwise leave
        // empty rewards in the grant.
        std::erase_if(back, [](const DungeonReward& one) { return one.count == 0; });
        grant(s, stateOf(*roleOf(s)), 0, back, bind);
        outfit.level = 1;
        outfit.tplevel = 0;
    } else {
        // Nothing was changed for operate 2, so the base levels set above are replaced by the
        // present ones, while the amounts stay as the preview.
        reply.level = static_cast<std::uint8_t>(outfit.level);
        reply.tplevel = outfit.tplevel;
    }
    send(s, packetId(PktType::SC_FormationHyDressRet), reply);
}

void DressFeature::handleFormationDressFailure(Session& s, const pkt::CS_FormationDressFailure&) {
    DressRoleState* outfits = roleOutfits(s);
    if (outfits == nullptr) {
        return;
    }
    pkt::SC_FormationDressFailure reply;
    // Lists each timed outfit that has run out, not just the worn one. The entries stay in
    // `owned`, so a later request lists them again; the worn id is cleared only if it is among
    // them.
    for (const auto& [id, outfit] : outfits->owned) {
        if (outfit.mtype == kTimedOutfit && !dressOwnedNow(outfit)) {
            reply.dresslist.push_back({static_cast<std::uint16_t>(id), outfit.mtype, outfit.endtime});
            if (outfits->usedress == id) {
                outfits->usedress = 0;
            }
        }
    }
    reply.usedress = outfits->usedress;
    send(s, packetId(PktType::SC_FormationDressFailure), reply);
}

void DressFeature::handleForamtionUpSGZPacket(Session& s, const pkt::C2S_ForamtionUpSGZPacket& request) {
    DressRoleState* role = roleOutfits(s);
    if (role == nullptr) {
        return;
    }
    // Star level 0 looks up row 10001, level 1 row 10002; past the last row there is nothing to
    // buy.
    const nlohmann::json* row = dressRow(*starRows_, 10000 + role->sgz + 1);
    const std::uint32_t need = row == nullptr ? 0 : row->value("need", 0u);
    // Comparing the level asked from keeps a repeated request from paying twice: after 4 has
    // become 5, a second request from 4 is not charged. The reply goes out either way and carries
    // the level that now holds.
    if (row != nullptr && request.sgzlevel == role->sgz &&
        charge::payAll(*this, s, {{RewardType::commodity, kConstellationStone, need}})) {
        ++role->sgz;
    }
    send(s, packetId(PktType::S2C_PlayerFormationSgzLevel), pkt::FormationSGZUpdatePacket{role->sgz});
}

void DressFeature::add() {
    // Set first, since `read` builds each path from it. The tables are read once here, and the
    // handlers use these copies from then on.
    folder_ = dataFolder();
    dressRows_ = read("dress");
    qhRows_ = read("dressqianghua");
    tpRows_ = read("dresstupo");
    starRows_ = read("sanguozhi");
    answer(PktType::C2S_FormationUpDressPacket, &DressFeature::handleFormationUpDressPacket);
    answer(PktType::CS_FormationQhDress, &DressFeature::handleFormationQhDress);
    answer(PktType::CS_FormationTpDress, &DressFeature::handleFormationTpDress);
    answer(PktType::CS_FormationHyDress, &DressFeature::handleFormationHyDress);
    answer(PktType::CS_FormationDressFailure, &DressFeature::handleFormationDressFailure);
    answer(PktType::C2S_ForamtionUpSGZPacket, &DressFeature::handleForamtionUpSGZPacket);
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(Dress, devserver::DressFeature);
