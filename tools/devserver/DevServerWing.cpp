// The devserver's wing development (DevServerWing.h).

#include "devserver/DevServerWing.h"
#include "devserver/DevServerCharge.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"

#include "app/public/BagPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/WingPacket.h"
#include "app/public/enum/RewardEnums.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace devserver {
namespace {

// The index is the stone's grade and ties three things together: this id, the worth at the same
// place in `kWingStoneExp`, and the request's `jls1` to `jls4`. Changing the order in one place
// alone would spend one stone and credit another.
constexpr std::array<std::uint32_t, 4> kWingStoneIds = {40471, 40472, 40473, 40474};
// Refine experience for one stone of each grade, three times the grade below. Two stones of the
// first grade and one of the third give 2 * 1 + 1 * 9 = 11.
constexpr std::array<std::uint32_t, 4> kWingStoneExp = {1, 3, 9, 27};
constexpr std::uint32_t kWingStarExp = 50;

// Level and breakthrough form the key together, as a tenth level can have both an ordinary row and
// a breakthrough row. A row without a `breakthrough` field counts as ordinary. The result points
// into `rows`, so it lives only as long as the table; null means no such row or no usable table.
const nlohmann::json* wingQhRow(const nlohmann::json& rows, std::uint32_t level, int breakthrough) {
    if (!rows.is_array()) {
        return nullptr;
    }
    for (const nlohmann::json& row : rows) {
        if (row.value("level", 0u) == level && row.value("breakthrough", 0) == breakthrough) {
            return &row;
        }
    }
    return nullptr;
}

// The next strengthen level the rows have above `level`; 0 at the top.
std::uint32_t wingNextLevel(const nlohmann::json& rows, std::uint32_t level) {
    // Zero doubles as "nothing found yet", so a row with level 0 can never be a target.
    std::uint32_t next = 0;
    if (rows.is_array()) {
        for (const nlohmann::json& row : rows) {
            const std::uint32_t at = row.value("level", 0u);
            // Keeps the smallest level above the current one, so the rows need not be sorted and
            // may have gaps: with rows for 1, 2 and 5, a wing at 2 goes to 5. Breakthrough rows
            // are passed over because they do not raise the level.
            if (row.value("breakthrough", 0) == 0 && at > level && (next == 0 || at < next)) {
                next = at;
            }
        }
    }
    return next;
}

// Colour 1 stands in for a wing the table does not know. The colour picks the refining column and
// caps the stars, so the fallback gives such a wing the lowest cap instead of an error.
std::uint32_t wingColour(const nlohmann::json& wings, std::uint32_t defineid) {
    const std::string key = std::to_string(defineid);
    return wings.is_object() && wings.contains(key) ? wings.at(key).value("color", 1u) : 1u;
}

}  // namespace

namespace wing {

WingServerState& state(DevServer& server) {
    return server.featureState<WingServerState>();
}

// The wing is taken by value because a missing uuid is filled in before it is stored. A uuid the
// role already owns replaces that wing.
bool giveWing(DevServer& server, pkt::InventoryWing wing) {
    Session* session = server.latestSession(Side::Game);
    Character* role = session != nullptr ? server.roleOf(*session) : nullptr;
    if (role == nullptr) {
        return false;
    }
    WingServerState& wings = state(server);
    if (wing.uuid.empty()) {
        // The counter is part of the saved state, so generated ids go on from the last one. With 4
        // made so far, a role with guid `r1` gets `r1-wing-5`.
        wing.uuid = role->guid + "-wing-" + std::to_string(++wings.made);
    }
    // Stored before it is sent, so a request that answers the push already finds the wing.
    wings.roles[role->guid][wing.uuid] = wing;
    return server.send(*session, packetId(PktType::S2C_InventoryWingList),
                       pkt::SC_InventoryWingList{"updateone", {wing}});
}

}  // namespace wing

namespace {

// Holds only the client's tables. The wings themselves live in `WingServerState`, which `giveWing`
// and the handlers share. Each handler finds its wing through `owned`, changes it in place and
// pushes it before the answer.
class WingFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;

  private:
    // The client's wing tables, read when the routes are added.
    std::shared_ptr<nlohmann::json> qhRows_;
    // Keyed by the refine level to reach, written as text. The strengthen and feathering tables
    // are arrays that are searched row by row instead.
    std::shared_ptr<nlohmann::json> jlRows_;
    std::shared_ptr<nlohmann::json> wingRows_;
    std::shared_ptr<nlohmann::json> upstarRows_;
    std::shared_ptr<nlohmann::json> gemRows_;
    // Keyed by gem level, not by gem id, so a removal goes through `gemRows_` first.
    std::shared_ptr<nlohmann::json> removeRows_;
    std::shared_ptr<nlohmann::json> read(const char* table);
    // The pointer leads into the shared state, so writes through it change the stored wing at
    // once. Null means that the session has no role or the role does not own the uuid. A result
    // that is not null therefore also proves that there is a role.
    pkt::InventoryWing* owned(Session& s, const std::string& uuid);
    void pushWing(Session& s, const char* operate, const pkt::InventoryWing& wing);
    // One step: pays the row's cost; false when the role cannot.
    bool pay(Session& s, const nlohmann::json& row);
    // Strengthens up to `steps` times (a due breakthrough is one step); the number done.
    int strengthen(Session& s, pkt::InventoryWing& wing, int steps);
    void answerStrengthen(Session& s, const std::string& uuid, int steps);
    void handleWingQianghua(Session& s, const pkt::CS_WingQianghua& request);
    void handleWingQianghuaTen(Session& s, const pkt::CS_WingQianghuaTen& request);
    // Refining: the stones the role holds are spent, their experience raises the refine level through the
    // rows of the wing's colour.
    void handleWingJinglian(Session& s, const pkt::CS_WingJinglian& request);
    // Feathering: a fixed gain a try; the star comes with the row's experience, at most the wing's colour.
    void handleWingUpdateStar(Session& s, const pkt::CS_WingUpdateStar& request);
    // Advance: a wing with a star becomes the wing of the next colour in its feathering family.
    void handleWingJinjie(Session& s, const pkt::CS_WingJinjie& request);
    void handleWingInlay(Session& s, const pkt::CS_WingInlay& request);
};

}  // namespace

// The returned pointer is never null. A table that could not be read becomes a null JSON value,
// which the `is_array` and `is_object` checks in the handlers treat as a table without rows.
std::shared_ptr<nlohmann::json> WingFeature::read(const char* table) {
    const std::string folder = dataFolder();
    std::optional<nlohmann::json> json = readJsonFile(folder + "/" + table + ".json");
    return std::make_shared<nlohmann::json>(json ? std::move(*json) : nlohmann::json());
}

pkt::InventoryWing* WingFeature::owned(Session& s, const std::string& uuid) {
    const Character* role = roleOf(s);
    if (role == nullptr) {
        return nullptr;
    }
    auto& wings = wing::state(*this).roles[role->guid];
    const auto found = wings.find(uuid);
    return found != wings.end() ? &found->second : nullptr;
}

void WingFeature::pushWing(Session& s, const char* operate, const pkt::InventoryWing& wing) {
    send(s, packetId(PktType::S2C_InventoryWingList), pkt::SC_InventoryWingList{operate, {wing}});
}

// Collects the whole `use` list before paying, so the row is charged in a single call. A `bind`
// entry is money and carries id 0; other entries are treated as items with their own id. A row
// without `use` passes an empty list.
bool WingFeature::pay(Session& s, const nlohmann::json& row) {
    std::vector<pkt::OneReward> costs;
    for (const nlohmann::json& entry : row.value("use", nlohmann::json::array())) {
        const auto num = entry.value("num", 0u);
        costs.push_back(entry.value("enctype", 0) == RewardType::bind
                            ? pkt::OneReward{RewardType::bind, 0, num}
                            : pkt::OneReward{RewardType::commodity, entry.value("id", 0u), num});
    }
    return charge::payAll(*this, s, costs);
}

// The caller must have got `wing` from `owned`, because the role is used here without a null
// check.
int WingFeature::strengthen(Session& s, pkt::InventoryWing& wing, int steps) {
    const Character* role = roleOf(s);
    int done = 0;
    for (; done < steps; ++done) {
        // A breakthrough is due at a multiple of ten while `tplevel` lags behind. At level 20 with
        // `tplevel` 1, 1 < 20 / 10 holds; after the breakthrough `tplevel` is 2 and ordinary steps
        // go on.
        const bool breakthrough = wing.level > 0 && wing.level % 10 == 0 && wing.tplevel < wing.level / 10;
        // A breakthrough row is filed under the level the wing has now, an ordinary row under the
        // level it will reach.
        const std::uint32_t next = breakthrough ? wing.level : wingNextLevel(*qhRows_, wing.level);
        const nlohmann::json* row = next == 0 ? nullptr : wingQhRow(*qhRows_, next, breakthrough ? 1 : 0);
        // Payment comes last in the condition, so a missing row or the level cap costs nothing.
        // The cap is twice the role's level: a role at 30 cannot raise a wing that stands at 60,
        // but can still do the breakthrough due there.
        if (row == nullptr || (!breakthrough && wing.level >= 2 * role->level) || !pay(s, *row)) {
            break;
        }
        if (breakthrough) {
            ++wing.tplevel;
            // A breakthrough ends a ten-times request.
            ++done;
            break;
        }
        wing.level = next;
        // The next step of a wing at a tenth level is its breakthrough, asked for on its own.
        if (wing.level % 10 == 0) {
            // Leaving with `break` skips the loop's own increment, so the paid step is counted
            // here. A ten-times request at level 7 does 8, 9 and 10, then stops and returns 3.
            ++done;
            break;
        }
    }
    return done;
}

// Shared by the single and the ten-times request; only the upper limit of steps differs. The reply
// carries the levels the wing has afterwards, whether or not a step was done.
void WingFeature::answerStrengthen(Session& s, const std::string& uuid, int steps) {
    pkt::SC_WingQianghuaRet reply{};
    reply.uuid = uuid;
    pkt::InventoryWing* wing = owned(s, uuid);
    const std::optional<std::uint8_t> refusal = wing::state(*this).refuseStrengthen;
    // The scripted refusal is tested before `strengthen` runs, since that call already spends the
    // role's goods. Zero steps done counts as a failure; a ten-times request that manages only
    // some of its steps is a success.
    if (wing == nullptr || refusal || strengthen(s, *wing, steps) == 0) {
        // A scripted refusal takes precedence over the general error 1, even for an unknown wing.
        reply.err = refusal.value_or(1);
    }
    if (wing != nullptr) {
        pushWing(s, "qianghua", *wing);
        reply.level = wing->level;
        reply.tplevel = wing->tplevel;
    }
    send(s, packetId(PktType::SC_WingQianghuaRet), reply);
}

void WingFeature::handleWingQianghua(Session& s, const pkt::CS_WingQianghua& request) {
    answerStrengthen(s, request.uuid, 1);
}

void WingFeature::handleWingQianghuaTen(Session& s, const pkt::CS_WingQianghuaTen& request) {
    // Ten is a maximum, not a promise: the run ends early at a tenth level, at the cap or when the
    // role cannot pay.
    answerStrengthen(s, request.uuid, 10);
}

void WingFeature::handleWingJinglian(Session& s, const pkt::CS_WingJinglian& request) {
    pkt::SC_WingJinglianRet reply{};
    reply.uuid = request.uuid;
    pkt::InventoryWing* wing = owned(s, request.uuid);
    // Without a wing there is nothing to push, so the answer carries just the uuid and zero
    // values.
    if (wing == nullptr) {
        send(s, packetId(PktType::SC_WingJinglianRet), reply);
        return;
    }
    RoleState& wallet = stateOf(*roleOf(s));
    const std::array<std::uint16_t, 4> asked = {request.jls1, request.jls2, request.jls3, request.jls4};
    std::vector<pkt::OneReward> used;
    std::uint32_t exp = 0;
    for (std::size_t grade = 0; grade < asked.size(); ++grade) {
        // The request is cut down to what the bag holds: asking for 20 stones with 6 in the bag
        // uses 6, and grades with none are left out of the payment.
        const std::uint32_t count =
            std::min<std::uint32_t>(asked[grade], charge::stackOf(wallet, kWingStoneIds[grade]));
        if (count > 0) {
            used.push_back({RewardType::commodity, kWingStoneIds[grade], count});
            exp += count * kWingStoneExp[grade];
        }
    }
    // Experience is credited only if the stones were really taken. With no stones, `exp` is 0 and
    // the wing just goes through the level check below with what it had.
    if (charge::payAll(*this, s, used)) {
        wing->jlexp += exp;
    }
    // Each colour has its own price column; a wing of colour 3 reads `exp_color3`.
    const std::string column = "exp_color" + std::to_string(wingColour(*wingRows_, wing->defineid));
    // One request can gain several levels. If the next two rows needed 10 and 12, a wing with 25
    // experience would rise by two and keep 3. The loop ends at the first level without a row.
    while (jlRows_->is_object() && jlRows_->contains(std::to_string(wing->jllevel + 1))) {
        const std::uint32_t need = jlRows_->at(std::to_string(wing->jllevel + 1)).value(column, 0u);
        // A need of 0 means that the column is missing or empty for this colour. Without this stop
        // the wing would climb through such rows for free.
        if (need == 0 || wing->jlexp < need) {
            break;
        }
        wing->jlexp -= need;
        ++wing->jllevel;
    }
    pushWing(s, "jinglian", *wing);
    reply.jllevel = wing->jllevel;
    reply.jlexp = wing->jlexp;
    send(s, packetId(PktType::SC_WingJinglianRet), reply);
}

void WingFeature::handleWingUpdateStar(Session& s, const pkt::CS_WingUpdateStar& request) {
    pkt::SC_WingUpdateStar reply{};
    reply.uuid = request.uuid;
    pkt::InventoryWing* wing = owned(s, request.uuid);
    const std::optional<std::uint8_t> refusal = wing::state(*this).refuseStar;
    if (wing == nullptr || refusal) {
        reply.err = refusal.value_or(1);
        send(s, packetId(PktType::SC_WingUpdateStar), reply);
        return;
    }
    // A wing without star data gets a zeroed entry first. This must come before the reference
    // below is taken, because `push_back` may move the vector's contents.
    if (wing->exdata.empty()) {
        wing->exdata.push_back({});
    }
    pkt::WingExData& stars = wing->exdata.front();
    const std::uint32_t colour = wingColour(*wingRows_, wing->defineid);
    std::uint32_t need = 0;
    if (upstarRows_->is_array()) {
        for (const nlohmann::json& row : *upstarRows_) {
            // The row is filed under the star to reach: a wing with 2 stars looks for `equip_star`
            // 3. If no row matches, `need` stays 0.
            if (row.value("equip_star", 0u) == stars.upstarlevel + 1u) {
                need = row.value("equip_maxexp", 0u);
            }
        }
    }
    // Error 2 covers both ends of the road: no row for the next star, or as many stars as the
    // wing's colour allows. It is checked before any experience is added, so a full wing does not
    // gather more.
    if (need == 0 || stars.upstarlevel >= colour) {
        reply.err = 2;
        send(s, packetId(PktType::SC_WingUpdateStar), reply);
        return;
    }
    stars.upstarexp += kWingStarExp;
    // One try gives at most one star, and the surplus carries over. With a need of 120, the third
    // try reaches 150, adds a star and leaves 30.
    if (stars.upstarexp >= need) {
        stars.upstarexp -= need;
        ++stars.upstarlevel;
    }
    pushWing(s, "upstar", *wing);
    reply.addexp = kWingStarExp;
    reply.curexp = stars.upstarexp;
    reply.star = stars.upstarlevel;
    send(s, packetId(PktType::SC_WingUpdateStar), reply);
}

void WingFeature::handleWingJinjie(Session& s, const pkt::CS_WingJinjie& request) {
    pkt::InventoryWing* wing = owned(s, request.uuid);
    const std::string key = wing != nullptr ? std::to_string(wing->defineid) : std::string();
    std::uint32_t next = 0;
    // Only a wing with at least one star can advance, and its own row must be known, since the
    // family and colour are compared with that row.
    if (wing != nullptr && !wing->exdata.empty() && wing->exdata.front().upstarlevel > 0 &&
        wingRows_->is_object() && wingRows_->contains(key)) {
        const nlohmann::json& now = wingRows_->at(key);
        for (const auto& [id, row] : wingRows_->items()) {
            // The target has the same `star_type` and exactly the next colour: from colour 2 it
            // must be colour 3, and no colour is skipped. A top wing finds no match and `next`
            // stays 0.
            if (row.value("star_type", 0) == now.value("star_type", 0) &&
                row.value("color", 0) == now.value("color", 0) + 1) {
                next = row.value("defineid", 0u);
            }
        }
    }
    if (next == 0) {
        engine::log::info("devserver: wing {} cannot advance; not answered", request.uuid);
        return;
    }
    wing->defineid = next;
    // The new wing starts again without stars or star experience. Its uuid, strengthen level,
    // refine level and gems are kept, so it stays under the same key in the role's map. The entry
    // exists because `next` is set only for a wing with star data.
    wing->exdata.front() = {};
    pushWing(s, "jinjie", *wing);
    send(s, packetId(PktType::SC_WingJinjieRet), pkt::SC_WingJinjieRet{request.uuid, next});
}

void WingFeature::handleWingInlay(Session& s, const pkt::CS_WingInlay& request) {
    pkt::InventoryWing* wing = owned(s, request.uuid);
    const Character* role = roleOf(s);
    // Sockets are numbered from 1 to 7 in the packet; the check must come before the number is
    // used as an index below.
    if (wing == nullptr || role == nullptr || request.index < 1 || request.index > 7) {
        engine::log::info("devserver: inlay into {} socket {} refused; not answered", request.uuid,
                          request.index);
        return;
    }
    RoleState& wallet = stateOf(*role);
    // Missing sockets are filled with 0, which means empty. The resize has to happen before
    // `socket` is bound, as growing the vector may move its elements.
    if (wing->gem.size() < 7) {
        wing->gem.resize(7, 0);
    }
    std::uint32_t& socket = wing->gem[request.index - 1];
    // A copy, because the reference will show the new gem once the socket is written, while the
    // old id is needed to return the gem.
    const std::uint32_t old = socket;
    // Checked before anything is paid or moved, so a request for a gem the role does not have
    // changes neither bag nor socket contents.
    if (request.defineid != 0 && charge::stackOf(wallet, request.defineid) < 1) {
        engine::log::info("devserver: inlay of gem {} that the role lacks; not answered", request.defineid);
        return;
    }
    // Only emptying a filled socket has a price. Putting a gem over another one skips this branch,
    // and the old gem comes back without the removal cost.
    if (request.defineid == 0 && old != 0) {
        const std::string level = gemRows_->is_object() && gemRows_->contains(std::to_string(old))
                                      ? std::to_string(gemRows_->at(std::to_string(old)).value("level", 0))
                                      : std::string();
        // A level without a row gives an empty list, which leaves the cost at 0 coins.
        const nlohmann::json cost = removeRows_->is_object() && removeRows_->contains(level)
                                        ? removeRows_->at(level).value("props", nlohmann::json::array())
                                        : nlohmann::json::array();
        // The whole cost or nothing: a short role keeps what it had.
        std::uint32_t coins = 0;
        for (const nlohmann::json& entry : cost) {
            if (entry.value("enctype", 0) == RewardType::bind) {
                coins += entry.value("num", 0u);
            }
        }
        if (!charge::pay(*this, s, RewardType::bind, coins)) {
            engine::log::info("devserver: taking gem {} out is short of its cost; not answered", old);
            return;
        }
    }
    // The gem put in and the one taken out, in one change of the bag.
    std::vector<pkt::OneReward> putIn;
    if (request.defineid != 0) {
        putIn.push_back({RewardType::commodity, request.defineid, 1});
    }
    std::map<std::uint32_t, std::uint32_t> takenOut;
    if (old != 0) {
        takenOut[old] = 1;
    }
    // A swap passes one gem each way; filling an empty socket leaves `takenOut` empty, and
    // emptying one leaves `putIn` empty.
    charge::exchange(*this, s, putIn, takenOut);
    // Writes into the stored wing through the reference, so the push below already shows the new
    // gem.
    socket = request.defineid;
    pushWing(s, "updateone", *wing);
    send(s, packetId(PktType::SC_WingInlay),
         pkt::SC_WingInlay{request.uuid, request.index, request.defineid});
}

void WingFeature::add() {
    // The tables are read here once, so the pointers are set before a handler can use them. Later
    // edits to the files are not seen by the running feature.
    qhRows_ = read("wings_qianghua");
    jlRows_ = read("wings_jinglian");
    wingRows_ = read("wings");
    upstarRows_ = read("wings_upstar");
    answer(PktType::CS_WingQianghua, &WingFeature::handleWingQianghua);
    answer(PktType::CS_WingQianghuaTen, &WingFeature::handleWingQianghuaTen);
    answer(PktType::CS_WingJinglian, &WingFeature::handleWingJinglian);
    answer(PktType::CS_WingUpdateStar, &WingFeature::handleWingUpdateStar);
    answer(PktType::CS_WingJinjie, &WingFeature::handleWingJinjie);
    // Inlay: the gem leaves the bag for the socket, a gem already there (or one taken out with gem id 0)
    // goes back; taking out pays the `wings_remove` row of the gem's level.
    gemRows_ = read("wings_gemstone");
    removeRows_ = read("wings_remove");
    answer(PktType::CS_WingInlay, &WingFeature::handleWingInlay);
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(Wing, devserver::WingFeature);
