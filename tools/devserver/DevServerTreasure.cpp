// The devserver's treasure snatching, smelting and development (DevServerTreasure.h): every snatch sends the
// fragment stacks it changed before its reply, a single snatch its battle after the reply; every development
// sends the treasure list before its answer.

#include "devserver/DevServerTreasure.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerPushes.h"
#include "devserver/DevServerShared.h"

#include "app/public/BagPacket.h"
#include "app/public/LineupPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/TreasurePacket.h"
#include "app/public/enum/RewardEnums.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace devserver {
namespace {

// A one-key reply carries its capture in `err`: this code for a fragment won, 0 for a fight lost.
// The other non-zero values mean that no fight took place.
constexpr std::uint32_t kOnekeyCaptured = 111;
// A one-key snatch short of energy whose role holds an energy item: the client asks again with auto-use on.
constexpr std::uint32_t kOnekeyUseItem = 222;
// Snatch result codes: the role is short of energy.
constexpr std::uint32_t kNoEnergy = 4;
// The snatch list of an id that is no treasure fragment.
constexpr std::uint32_t kNotFragment = 1;
// A snatch fight costs this much energy, as the opponents list shows; the energy item restores it.
constexpr std::uint32_t kSnatchEnergy = 2;
// The same id is the bag stack that a one-key snatch uses up and the row key that `add` looks for
// in commoditysuse.json.
constexpr std::uint32_t kEnergyItem = 40002;
constexpr std::uint32_t kRefineStoneId = 40017;
// The lineup's slot kinds of the two treasures.
constexpr std::uint32_t kAttackTreasureSlot = 6;
constexpr std::uint32_t kDefenceTreasureSlot = 7;

// A missing key, a negative number, a fraction or a string gives the fallback, so a fixture needs
// to hold just the numbers that differ from the defaults.
std::uint32_t fixtureNumber(const nlohmann::json& fixture, const char* key, std::uint32_t fallback) {
    const auto found = fixture.find(key);
    return found != fixture.end() && found->is_number_unsigned() ? found->get<std::uint32_t>() : fallback;
}

// Rebuilt from the fixture on each call. Its size also bounds the 1-based position a fight request
// may name, so a fixture without `opponents` refuses every listed fight. A row has to be a JSON
// object, as `value` throws on other kinds.
std::vector<pkt::OneMulctStruct> opponents(const nlohmann::json& fixture) {
    std::vector<pkt::OneMulctStruct> list;
    for (const nlohmann::json& row : fixture.value("opponents", nlohmann::json::array())) {
        pkt::OneMulctStruct entry;
        entry.mtype = row.value("mtype", 2u);
        entry.mname = row.value("mname", std::string());
        entry.mlevel = row.value("mlevel", 1u);
        entry.mpartners = row.value("mpartners", std::vector<std::uint32_t>{});
        entry.mdroppercent = row.value("mdroppercent", 0.0f);
        entry.micon = row.value("micon", 0u);
        list.push_back(entry);
    }
    return list;
}

// Gives either no card or exactly one. An absent or empty `cardReward` means no card, while a card
// that leaves out its count gives one item.
std::vector<pkt::CardReward> cardReward(const nlohmann::json& fixture) {
    const nlohmann::json card = fixture.value("cardReward", nlohmann::json::object());
    if (!card.is_object() || card.empty()) {
        return {};
    }
    return {pkt::CardReward{0, "", card.value("rewardtype", 4u), card.value("rewardid", 0u),
                            card.value("count", 1u)}};
}

// Levels 0 and 1 both count as untouched, but experience short of the next level does not: a piece
// at level 1 with 10 points is developed. The infusion level is not looked at here, so `pay` tests
// `fllevel` itself.
bool undeveloped(const pkt::InventoryFabao& treasure) {
    return treasure.level <= 1 && treasure.jllevel == 0 && treasure.exp == 0;
}

// An integer column of a table row; 0 without the row, the table or the column.
std::uint32_t treasureColumn(const std::optional<nlohmann::json>& table, std::uint32_t row,
                             const std::string& column) {
    if (!table || !table->is_object()) {
        return 0;
    }
    // Rows are keyed by the decimal text of their number, so row 12 is found under "12".
    const auto found = table->find(std::to_string(row));
    if (found == table->end() || !found->is_object()) {
        return 0;
    }
    const auto value = found->find(column);
    // A negative or fractional value reads as 0 too. Callers can't tell a real 0 from a missing
    // row by this result alone, which is why refining also checks the row's own `defineid`.
    return value != found->end() && value->is_number_unsigned() ? value->get<std::uint32_t>() : 0;
}

// The copies a treasure of the colour consumed refining up to the level.
std::uint32_t treasureCopiesConsumed(const std::optional<nlohmann::json>& refineRows, std::uint32_t color,
                                     std::uint32_t level) {
    // Refining level 3 adds rows 1, 2 and 3 of the colour's `self_color` column, so copies of 1, 1
    // and 2 give 4. Level 0 gives 0, and a row the table lacks adds nothing.
    std::uint32_t copies = 0;
    for (std::uint32_t step = 1; step <= level; ++step) {
        copies += treasureColumn(refineRows, step, "self_color" + std::to_string(color));
    }
    return copies;
}

}  // namespace

namespace treasure {

// The one record behind all of the feature: the fixture once read, the queued one-key errors, the
// exchange refusal and the treasures of each role.
TreasureServerState& state(DevServer& server) {
    return server.featureState<TreasureServerState>();
}

// Indexing by guid makes an empty record on first use, so callers need no check that the role has
// owned a treasure before.
TreasureRole& roleOf(DevServer& server, const std::string& guid) {
    return state(server).roles[guid];
}

// Works on the latest game session, and without one, or without a role on it, stores nothing and
// returns false. Past that point the result is that of the send, with the treasure already stored.
bool giveTreasure(DevServer& server, pkt::InventoryFabao treasure) {
    Session* session = server.latestSession(Side::Game);
    Character* role = session != nullptr ? server.roleOf(*session) : nullptr;
    if (role == nullptr) {
        return false;
    }
    TreasureRole& record = roleOf(server, role->guid);
    if (treasure.uuid.empty()) {
        // The counter is shared with composing, so the two ways of making a treasure don't hand
        // out the same uuid. With `made` at 4 the next one ends in "-fabao-5".
        treasure.uuid = role->guid + "-fabao-" + std::to_string(++record.made);
    }
    // A uuid the role already holds has its piece replaced, not doubled.
    record.treasures[treasure.uuid] = treasure;
    return server.send(*session, packetId(PktType::S2C_InventoryFabaoList),
                       pkt::SC_InventoryFabaoList{"updateone", {treasure}});
}

}  // namespace treasure

namespace {

// The role's treasure record and its piece `uuid`: both null without a role, the piece null when not held.
struct HeldTreasure {
    TreasureRole* record = nullptr;
    // Points into the record's std::map, where erasing other pieces or adding new ones leaves it
    // valid. It dangles once this very piece is erased, so a handler must not let the treasure it
    // develops be consumed as well.
    pkt::InventoryFabao* piece = nullptr;
};

// Handlers test `piece` alone: when it is set, the role and the record are there too.
HeldTreasure heldTreasure(DevServer& server, const Character* role, const std::string& uuid) {
    if (role == nullptr) {
        return {};
    }
    TreasureRole& record = treasure::roleOf(server, role->guid);
    const auto found = record.treasures.find(uuid);
    return {&record, found != record.treasures.end() ? &found->second : nullptr};
}

// Answers the treasure requests from tables read once in `add` and from the per-role records in
// TreasureServerState. The developing handlers share one order: find the piece, choose what is
// consumed, pay, and only then change the record and send it. Keeping payment as the last test
// means that a refusal leaves treasures and stacks as they were.
class TreasureFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;

  private:
    // One thing a development step consumes. With `treasure` set, `id` is the defineid of whole
    // treasures to delete; otherwise it names an item stack to reduce.
    struct StepCost {
        std::uint32_t id = 0;
        std::uint32_t count = 0;
        bool treasure = false;
    };

    // What one energy item gives. Empty when its use row is missing or lists nothing usable, and
    // then `energyItem` refuses before it takes the item.
    std::shared_ptr<std::vector<DungeonReward>> energyUse_;
    std::string folder_;
    // Like the row tables below, a pointer to an optional: the pointer is null until `add` runs,
    // and the optional is empty when the file gave no JSON. `add` has to set each table before it
    // registers a handler that dereferences it.
    std::shared_ptr<std::optional<nlohmann::json>> recipes_;
    // The items of `commoditys`: a snatch aims at one of them, never at an id that names nothing.
    std::shared_ptr<std::set<std::uint32_t>> fragments_;
    bool isFragment(std::uint32_t defineid) const { return fragments_->contains(defineid); }
    std::shared_ptr<std::optional<nlohmann::json>> strengthenRows_;
    std::shared_ptr<std::optional<nlohmann::json>> treasureRows_;
    std::shared_ptr<std::optional<nlohmann::json>> refineRows_;
    std::shared_ptr<std::optional<nlohmann::json>> soulRows_;
    std::shared_ptr<std::optional<nlohmann::json>> fulingRows_;
    std::shared_ptr<std::optional<nlohmann::json>> temperRows_;

    const nlohmann::json& fixture();
    // One fight for the fragment, its energy already paid: whether it captured it (then the fragment is
    // given).
    bool fight(Session& s, const Character& role, std::uint32_t fragment);
    // The fight's energy, taken before it is fought; false, with nothing taken, when the role is short.
    bool payEnergy(Session& s, const Character& role);
    bool energyItem(Session& s);
    // The experience, coins and card a fight's result shows go to the role through the one grant.
    void award(Session& s, std::uint32_t exp, std::uint32_t coins, const std::vector<pkt::CardReward>& cards);
    pkt::S2C_FabaoMulctPkResult result(Session& s, bool captured, std::uint32_t fragment);
    void handleFabaoQianghua(Session& s, const pkt::CS_FabaoQianghua& request);
    void handleFabaoMulctRequestList(Session& s, const pkt::C2S_FabaoMulctRequestList& request);
    void handleFabaoMulctStartPk(Session& s, const pkt::C2S_FabaoMulctStartPk& request);
    void handleFabaoMulctStartPkMult(Session& s, const pkt::C2S_FabaoMulctStartPk_Mult& request);
    void handleFabaoMulctOnekey(Session& s, const pkt::CS_FabaoMulctOnekey& request);
    void handleFabaoExchange(Session& s, const pkt::CS_FabaoExchange& request);
    std::uint32_t colourOf(std::uint32_t defineid);
    bool worn(const Character& role, const std::string& uuid);
    void handleFabaoJinglian(Session& s, const pkt::CS_FabaoJinglian& request);
    void handleFabaoUpColor(Session& s, const pkt::CS_FabaoUpColor& request);
    void handleFabaoHuaHun(Session& s, const pkt::CS_FabaoHuaHun& request);
    static std::vector<StepCost> costsOf(const nlohmann::json& row,
                                         std::initializer_list<const char*> columns, const char* idKey,
                                         const char* countKey, const char* typeKey);
    static const nlohmann::json* tableRow(const std::optional<nlohmann::json>& table, std::uint32_t key);
    // Pays the costs when all are held: stacks go down (and are sent), treasures are deleted (and sent).
    bool pay(Session& s, const Character& role, TreasureRole& record, const std::string& keep,
             const std::vector<StepCost>& costs);
    void handleFabaoFuLing(Session& s, const pkt::CS_FabaoFuLing& request);
    void handleFaBaoDuanCai(Session& s, const pkt::CS_FaBaoDuanCai& request);
};

}  // namespace

// Read on first use and kept in the server state, so later edits to the file have no effect while
// that state lives.
const nlohmann::json& TreasureFeature::fixture() {
    TreasureServerState& state = treasure::state(*this);
    if (!state.loaded) {
        // Set before the read, so a missing fixture is looked for and logged once instead of on
        // every request.
        state.loaded = true;
        const auto read = readJsonFile(options().fixtures + "/treasure.json");
        if (!read || !read->is_object()) {
            engine::log::error("devserver: the treasure snatch needs the fixture {}/treasure.json",
                               options().fixtures);
            // An empty object lets every lookup fall back to its default: no opponents, no card,
            // and a capture on every second fight.
            state.fixture = nlohmann::json::object();
        } else {
            state.fixture = *read;
        }
    }
    return state.fixture;
}

// The outcome is counted, not random, so a test can foresee it. The count is kept per role and
// fragment and is shared by single, multiple and one-key fights.
bool TreasureFeature::fight(Session& s, const Character& role, std::uint32_t fragment) {
    TreasureRole& record = treasure::roleOf(*this, role.guid);
    // At least 1, since a 0 in the fixture would make the remainder below divide by zero. Both 0
    // and 1 therefore make every fight a capture.
    const std::uint32_t every = std::max<std::uint32_t>(1, fixtureNumber(fixture(), "captureEvery", 2));
    // The count goes up on lost fights too. With 2, fights 1 and 3 lose while 2 and 4 capture.
    if (++record.fights[fragment] % every != 0) {
        return false;
    }
    grantShown(server(), s, stateOf(role), {{RewardType::commodity, fragment, 1}});
    return true;
}

// Energy 3 pays one fight and leaves 1, which refuses the next. Callers put this after their other
// tests, so a request refused for another reason costs nothing.
bool TreasureFeature::payEnergy(Session& s, const Character& role) {
    RoleState& state = stateOf(role);
    if (state.energy < kSnatchEnergy) {
        return false;
    }
    state.energy -= kSnatchEnergy;
    // The push carries the energy left, not the amount taken.
    pushCounter(*this, s, RewardType::jingli, state.energy);
    return true;
}

bool TreasureFeature::energyItem(Session& s) {
    RoleState* state = roleState(s);
    // The reward list is tested before the charge: in the other order the item would be gone with
    // nothing given for it.
    if (state == nullptr || energyUse_->empty() ||
        !charge::payAll(*this, s, {{RewardType::commodity, kEnergyItem, 1}})) {
        return false;
    }
    grant(s, *state, 0, *energyUse_, 0);
    return true;
}

void TreasureFeature::award(Session& s, std::uint32_t exp, std::uint32_t coins,
                            const std::vector<pkt::CardReward>& cards) {
    RoleState* state = roleState(s);
    if (state == nullptr) {
        return;
    }
    // Experience and coins become ordinary rewards beside the cards, so one grant covers all
    // three.
    std::vector<pkt::OneReward> shown = {{RewardType::exp, 0, exp}, {RewardType::bind, 0, coins}};
    for (const pkt::CardReward& card : cards) {
        shown.push_back({card.rewardtype, card.rewardid, card.count});
    }
    // Amounts of 0, as when the fixture sets no experience or coins, are dropped so that the grant
    // gets no empty rewards.
    std::erase_if(shown, [](const pkt::OneReward& one) { return one.count == 0; });
    grantShown(server(), s, *state, shown);
}

// Building the result also pays it out, so it must be called exactly once per fight. The fragment
// is not part of that payment, because `fight` has already given it.
pkt::S2C_FabaoMulctPkResult TreasureFeature::result(Session& s, bool captured, std::uint32_t fragment) {
    pkt::S2C_FabaoMulctPkResult reply{};
    reply.cardreward = cardReward(fixture());
    reply.getexp = fixtureNumber(fixture(), "getexp", 0);
    reply.getbind = fixtureNumber(fixture(), "getbind", 0);
    // `success` holds the id of the captured fragment and is no plain flag; 0 means the fight was
    // lost.
    reply.success = captured ? fragment : 0;
    // Paid for lost fights as well as for captures.
    award(s, reply.getexp, reply.getbind, reply.cardreward);
    return reply;
}

void TreasureFeature::handleFabaoQianghua(Session& s, const pkt::CS_FabaoQianghua& request) {
    const Character* role = roleOf(s);
    const HeldTreasure held = heldTreasure(*this, role, request.uuid);
    TreasureRole* record = held.record;
    // Without the treasure or either table there is nothing to grow, and the answer is an empty
    // list under the same operation name, so the client still hears back.
    if (held.piece == nullptr || !*strengthenRows_ || !*treasureRows_) {
        pkt::SC_InventoryFabaoList unchanged{"qianghua", {}};
        send(s, packetId(PktType::S2C_InventoryFabaoList), unchanged);
        return;
    }
    std::uint32_t fed = 0;
    std::vector<std::string> eaten;
    for (const std::string& uuid : request.costuuidlist) {
        const auto fodder = record->treasures.find(uuid);
        // Ids the role does not hold are passed over. The treasure being strengthened is passed
        // over too, since erasing it below would leave `held.piece` dangling.
        if (fodder != record->treasures.end() && uuid != request.uuid) {
            // `totalexp` counts all experience ever fed, whereas `exp` loses what each level cost.
            // A fodder fed 100 points that spent 30 on a level still passes on 100.
            fed += fodder->second.totalexp;
            eaten.push_back(uuid);
        }
    }
    // Charged while the fodder is still in the record, so a role short of coins gets its treasure
    // back unchanged and loses none of the pieces.
    if (!charge::pay(*this, s, RewardType::bind, fed)) {
        send(s, packetId(PktType::S2C_InventoryFabaoList),
             pkt::SC_InventoryFabaoList{"qianghua", {*held.piece}});
        return;
    }
    // The client is told of each consumed piece by itself, ahead of the list that shows the grown
    // treasure.
    for (const std::string& uuid : eaten) {
        record->treasures.erase(uuid);
        send(s, packetId(PktType::SC_InvertoryItemDel),
             pkt::SC_InvertoryItemDel{static_cast<std::uint32_t>(ItemShowType::fabao), uuid});
    }
    pkt::InventoryFabao& grown = *held.piece;
    const nlohmann::json& row =
        (*treasureRows_)->value(std::to_string(grown.defineid), nlohmann::json::object());
    // The experience a level needs depends on the treasure's colour: colour 5 reads "exp_color5".
    // Without a colour in its row a treasure grows as colour 2.
    const std::string column = "exp_color" + std::to_string(row.value("color", 2));
    grown.exp += fed;
    grown.totalexp += fed;
    // One pass in which a row acts only if it is for the very next level and the experience covers
    // it. From level 1 with 100 points, a row for level 2 needing 30 and then one for level 3
    // needing 60 end at level 3 with 10 points left.
    for (const nlohmann::json& level : **strengthenRows_) {
        const std::uint32_t need = level.value(column, 0u);
        if (level.value("defineid", 0u) != grown.level + 1 || grown.exp < need) {
            continue;
        }
        grown.exp -= need;
        ++grown.level;
    }
    send(s, packetId(PktType::S2C_InventoryFabaoList), pkt::SC_InventoryFabaoList{"qianghua", {grown}});
}

void TreasureFeature::handleFabaoMulctRequestList(Session& s, const pkt::C2S_FabaoMulctRequestList& request) {
    const Character* role = roleOf(s);
    pkt::S2C_FabaoMulctRequestList reply{};
    reply.fabaospid = request.fabaospid;
    if (role == nullptr) {
        reply.errorcode = 3;
    } else if (!isFragment(request.fabaospid)) {
        reply.errorcode = kNotFragment;
    } else {
        // The fight requests name an opponent's position but no fragment, so the one listed last
        // is remembered here. A refused list leaves the earlier choice in place.
        treasure::roleOf(*this, role->guid).listFragment = request.fabaospid;
        reply.mulctlist = opponents(fixture());
    }
    send(s, packetId(PktType::S2C_FabaoMulctRequestList), reply);
}

void TreasureFeature::handleFabaoMulctStartPk(Session& s, const pkt::C2S_FabaoMulctStartPk& request) {
    const Character* role = roleOf(s);
    const std::size_t rows = opponents(fixture()).size();
    // The energy is the last test, so a missing role or a position outside 1 to `rows` is refused
    // without taking it.
    if (role == nullptr || request.pos < 1 || request.pos > rows || !payEnergy(s, *role)) {
        pkt::S2C_FabaoMulctPkResult refused{};
        // Repeats the first tests to tell the two refusals apart: if the role and the position are
        // fine, only the energy can have failed.
        refused.errorcode = role == nullptr || request.pos < 1 || request.pos > rows ? 1 : kNoEnergy;
        send(s, packetId(PktType::S2C_FabaoMulctPkResult), refused);
        return;
    }
    const std::uint32_t fragment = treasure::roleOf(*this, role->guid).listFragment;
    const bool captured = fight(s, *role, fragment);
    // `result` runs before the send, so the fight's experience, coins and card are granted ahead
    // of the reply. The battle follows the reply.
    send(s, packetId(PktType::S2C_FabaoMulctPkResult), result(s, captured, fragment));
    send(s, packetId(PktType::S2C_BattleQueue), battleFor(*role));
}

void TreasureFeature::handleFabaoMulctStartPkMult(Session& s,
                                                  const pkt::C2S_FabaoMulctStartPk_Mult& request) {
    const Character* role = roleOf(s);
    pkt::S2C_FabaoMulctPkResult_Mult reply;
    // A bad position refuses the whole request with a single result, and no energy is taken.
    if (role == nullptr || request.pos < 1 || request.pos > opponents(fixture()).size()) {
        pkt::S2C_FabaoMulctPkResult refused{};
        refused.errorcode = 1;
        reply.resultlist.push_back(refused);
    } else {
        // The fights stop at the capture, or where the energy runs out with a result that says so.
        const std::uint32_t fragment = treasure::roleOf(*this, role->guid).listFragment;
        // At most five fights, whatever count is asked for; a count of 0 gives an empty list.
        for (std::uint32_t i = 0; i < std::min<std::uint32_t>(request.count, 5); ++i) {
            // Each fight pays for itself. With energy 3 and a first fight lost, the list holds
            // that fight and then one entry with `kNoEnergy`.
            if (!payEnergy(s, *role)) {
                pkt::S2C_FabaoMulctPkResult spent{};
                spent.errorcode = kNoEnergy;
                reply.resultlist.push_back(spent);
                break;
            }
            const bool captured = fight(s, *role, fragment);
            reply.resultlist.push_back(result(s, captured, fragment));
            // With a capture every second fight and a fresh count, a request for five ends after
            // two, having spent 4 energy.
            if (captured) {
                break;
            }
        }
    }
    send(s, packetId(PktType::S2C_FabaoMulctPkResult_Mult), reply);
}

// Settles `err` first and fights only while it is still 0. The queued errors come before the
// energy tests, so a scripted refusal costs neither energy nor an item.
void TreasureFeature::handleFabaoMulctOnekey(Session& s, const pkt::CS_FabaoMulctOnekey& request) {
    const Character* role = roleOf(s);
    TreasureServerState& state = treasure::state(*this);
    pkt::SC_FabaoMulctOnekeyRet reply{};
    reply.spid = request.spid;
    if (role == nullptr) {
        reply.err = 1;
    } else if (!state.onekeyErrors.empty()) {
        // Each queued error answers one request and is then gone. A queued 0 lets the fight go on,
        // provided the energy covers it.
        reply.err = state.onekeyErrors.front();
        state.onekeyErrors.pop_front();
    } else if (stateOf(*role).energy < kSnatchEnergy) {
        // Short of energy: an energy item is used where the client
        // allows it, else the client is told it may allow it, or that
        // the energy is spent.
        const bool held = stateOf(*role).items.contains(kEnergyItem);
        // The item is used up only if the client set `autouse`, as `energyItem` is the last
        // operand.
        if (held && request.autouse == 1 && energyItem(s)) {
            reply.haduse = 1;
        } else {
            reply.err = held ? kOnekeyUseItem : kNoEnergy;
        }
    }
    // The energy is tested again here because the item may have given less than a fight costs.
    // This is also the one place where a one-key fight pays.
    if (reply.err == 0 && !payEnergy(s, *role)) {
        reply.err = kNoEnergy;
    }
    if (reply.err == 0) {
        // The fragment comes from the request itself, so unlike the listed fights this one needs
        // no opponents list beforehand.
        const bool captured = fight(s, *role, request.spid);
        // From here on `err` may be non-zero for a success, so a later step must not take it for a
        // refusal.
        reply.err = captured ? kOnekeyCaptured : 0;
        reply.cardreward = cardReward(fixture());
        reply.getexp = fixtureNumber(fixture(), "getexp", 0);
        reply.getbind = fixtureNumber(fixture(), "getbind", 0);
        reply.robotname = "夺宝者";
        // The reply has its own type and is filled here without `result`, so the payment has to be
        // made here too.
        award(s, reply.getexp, reply.getbind, reply.cardreward);
    }
    send(s, packetId(PktType::SC_FabaoMulctOnekeyRet), reply);
}

void TreasureFeature::handleFabaoExchange(Session& s, const pkt::CS_FabaoExchange& request) {
    const Character* role = roleOf(s);
    TreasureServerState& state = treasure::state(*this);
    pkt::SC_FabaoExchangeRet reply{};
    reply.fabaouuid = request.fabaouuid;
    reply.spid = request.spid;
    const double price = fixtureNumber(fixture(), "smeltPrice", 250);
    RoleState* wallet = role != nullptr ? &stateOf(*role) : nullptr;
    TreasureRole* record = role != nullptr ? &treasure::roleOf(*this, role->guid) : nullptr;
    // The empty iterator only gives both branches one type. The ownership test below asks for the
    // record first, so it is not compared when there is no role.
    const auto owned = record != nullptr ? record->treasures.find(request.fabaouuid)
                                         : std::map<std::string, pkt::InventoryFabao>::iterator{};
    // Unlike the queued one-key errors this refusal is not used up: it answers every exchange for
    // as long as it is set.
    if (state.refuseExchange) {
        reply.err = *state.refuseExchange;
    } else if (record == nullptr || owned == record->treasures.end() || !undeveloped(owned->second)) {
        reply.err = 1;
    } else if (!charge::pay(*this, s, charge::kCoupons, price)) {
        reply.err = 2;
    }
    if (reply.err == 0) {
        // `owned` is invalid after this, so the delete message takes the uuid from the request.
        record->treasures.erase(owned);
        send(s, packetId(PktType::SC_InvertoryItemDel),
             pkt::SC_InvertoryItemDel{static_cast<std::uint32_t>(ItemShowType::fabao), request.fabaouuid});
        grantShown(server(), s, *wallet, {{RewardType::commodity, request.spid, 1}});
    }
    send(s, packetId(PktType::SC_FabaoExchangeRet), reply);
}

// A treasure without a row has colour 0, which fails the colour tests of soul transform, infusion
// and tempering.
std::uint32_t TreasureFeature::colourOf(std::uint32_t defineid) {
    return treasureColumn(*treasureRows_, defineid, "color");
}

// Looks through every battle position and both treasure slots. The consuming steps use it to avoid
// deleting a piece that a lineup slot still names.
bool TreasureFeature::worn(const Character& role, const std::string& uuid) {
    const LineupState& lineup = lineupOf(role);
    for (const auto& position : lineup.slots) {
        if (position[kAttackTreasureSlot] == uuid || position[kDefenceTreasureSlot] == uuid) {
            return true;
        }
    }
    return false;
}

void TreasureFeature::handleFabaoJinglian(Session& s, const pkt::CS_FabaoJinglian& request) {
    const Character* role = roleOf(s);
    const HeldTreasure held = heldTreasure(*this, role, request.uuid);
    TreasureRole* record = held.record;
    if (held.piece == nullptr) {
        send(s, packetId(PktType::S2C_InventoryFabaoList), pkt::SC_InventoryFabaoList{"jianlian", {}});
        return;
    }
    pkt::InventoryFabao& refined = *held.piece;
    const std::uint32_t color = colourOf(refined.defineid);
    // The costs stand in the row of the level to be reached: a treasure at refining level 2 pays
    // row 3.
    const std::uint32_t step = refined.jllevel + 1;
    const std::string q = std::to_string(color);
    const std::uint32_t stones = treasureColumn(*refineRows_, step, "jls_color" + q);
    const std::uint32_t copies = treasureColumn(*refineRows_, step, "self_color" + q);
    const std::uint32_t coins = treasureColumn(*refineRows_, step, "bind_color" + q);
    // From colour 7 up a treasure consumes copies of the piece named in its `redID` column; below
    // that it consumes copies of itself.
    const std::uint32_t copyId =
        color >= 7 ? treasureColumn(*treasureRows_, refined.defineid, "redID") : refined.defineid;
    std::vector<std::string> eaten;
    // Takes the first fitting copies in the map's uuid order, which is textual, so "-fabao-10"
    // comes before "-fabao-2". Levelled, refined, infused or worn pieces are left alone, as is the
    // treasure being refined.
    for (const auto& [uuid, other] : record->treasures) {
        if (eaten.size() < copies && uuid != request.uuid && other.defineid == copyId && other.level == 1 &&
            other.jllevel == 0 && other.fllevel == 0 && !worn(*role, uuid)) {
            eaten.push_back(uuid);
        }
    }
    // Past the last row all three costs read as 0 and the step would be free. `step` is at least
    // 1, so a missing row, whose `defineid` reads 0, can't match it.
    const bool rowKnown = treasureColumn(*refineRows_, step, "defineid") == step;
    // The payment comes last, so missing copies are found out before stones or coins are taken.
    if (!rowKnown || eaten.size() < copies ||
        !charge::payAll(*this, s,
                        {{RewardType::commodity, kRefineStoneId, stones}, {RewardType::bind, 0, coins}})) {
        send(s, packetId(PktType::S2C_InventoryFabaoList), pkt::SC_InventoryFabaoList{"jianlian", {refined}});
        return;
    }
    for (const std::string& uuid : eaten) {
        record->treasures.erase(uuid);
        send(s, packetId(PktType::SC_InvertoryItemDel),
             pkt::SC_InvertoryItemDel{static_cast<std::uint32_t>(ItemShowType::fabao), uuid});
    }
    ++refined.jllevel;
    send(s, packetId(PktType::S2C_InventoryFabaoList), pkt::SC_InventoryFabaoList{"jianlian", {refined}});
}

void TreasureFeature::handleFabaoUpColor(Session& s, const pkt::CS_FabaoUpColor& request) {
    // Source and result of each change. A treasure whose defineid is not on the left side can't
    // change colour.
    static constexpr std::pair<std::uint32_t, std::uint32_t> kPairs[] = {
        {11013, 11017}, {11014, 11018}, {11015, 11019}, {11016, 11020}};
    const Character* role = roleOf(s);
    const HeldTreasure held = heldTreasure(*this, role, request.fabaouuid);
    // Starts as a refusal, so the answer for a treasure that is not held needs no further setting.
    pkt::SC_FabaoUpColorRet reply{1, request.fabaouuid};
    if (held.piece == nullptr) {
        send(s, packetId(PktType::S2C_InventoryFabaoList), pkt::SC_InventoryFabaoList{"upcolor", {}});
        send(s, packetId(PktType::SC_FabaoUpColorRet), reply);
        return;
    }
    pkt::InventoryFabao& changed = *held.piece;
    const auto pair = std::find_if(std::begin(kPairs), std::end(kPairs),
                                   [&](const auto& p) { return p.first == changed.defineid; });
    // 550 coupons for the piece itself and for each copy refined into it. If its first two
    // refining steps took 1 and 2 copies, level 2 costs 550 * (3 + 1) = 2200.
    const double price =
        550.0 * (treasureCopiesConsumed(*refineRows_, colourOf(changed.defineid), changed.jllevel) + 1);
    if (pair == std::end(kPairs) || worn(*role, request.fabaouuid)) {
        reply.err = 1;
    } else if (!charge::pay(*this, s, charge::kCoupons, price)) {
        reply.err = 2;
    } else {
        reply.err = 0;
        // Only the defineid changes: the uuid and every level stay, so the refining already paid
        // for carries over.
        changed.defineid = pair->second;
    }
    // Sent on refusal as well, where it shows the treasure as it was.
    send(s, packetId(PktType::S2C_InventoryFabaoList), pkt::SC_InventoryFabaoList{"upcolor", {changed}});
    send(s, packetId(PktType::SC_FabaoUpColorRet), reply);
}

void TreasureFeature::handleFabaoHuaHun(Session& s, const pkt::CS_FabaoHuaHun& request) {
    const Character* role = roleOf(s);
    const HeldTreasure held = heldTreasure(*this, role, request.uuid);
    // Each refusal in this handler is logged and gets no packet at all, unlike the other
    // developments, which send the record back.
    if (held.piece == nullptr || worn(*role, request.uuid)) {
        engine::log::info("devserver: soul transform of {} refused; not answered", request.uuid);
        return;
    }
    pkt::InventoryFabao& changed = *held.piece;
    const std::uint32_t color = colourOf(changed.defineid);
    // 0 means the table names no destination. The price and the new defineid both depend on this
    // same test, so they have to change together.
    const std::uint32_t destination = treasureColumn(*soulRows_, changed.defineid, "dest_defineid");
    const std::uint32_t base = treasureColumn(*soulRows_, changed.defineid, "unbind");
    // Without a destination the base is 30 coupons. It is multiplied by the copies refined in plus
    // the piece itself, so 3 copies give 30 * 4 = 120.
    const double price =
        (destination != 0 ? base : 30.0) * (treasureCopiesConsumed(*refineRows_, color, changed.jllevel) + 1);
    // The colour is tested first, so a treasure below colour 6 is refused without a charge.
    if (color < 6 || !charge::pay(*this, s, charge::kCoupons, price)) {
        engine::log::info("devserver: soul transform of {} refused; not answered", request.uuid);
        return;
    }
    changed.defineid = destination != 0 ? destination : 11019;
    send(s, packetId(PktType::S2C_InventoryFabaoList), pkt::SC_InventoryFabaoList{"huahun", {changed}});
    send(s, packetId(PktType::SC_FabaoHuaHunRet), pkt::SC_FabaoHuaHunRet{changed.uuid, changed.defineid});
}

// The key names are parameters because the infusion and tempering tables call the same three
// values by different names. A column the row lacks adds no cost, and entries that are not objects
// are skipped.
std::vector<TreasureFeature::StepCost> TreasureFeature::costsOf(const nlohmann::json& row,
                                                                std::initializer_list<const char*> columns,
                                                                const char* idKey, const char* countKey,
                                                                const char* typeKey) {
    std::vector<StepCost> costs;
    for (const char* column : columns) {
        for (const nlohmann::json& entry : row.value(column, nlohmann::json::array())) {
            if (entry.is_object()) {
                costs.push_back({entry.value(idKey, 0u), entry.value(countKey, 0u),
                                 entry.value(typeKey, 0u) == RewardType::fabao});
            }
        }
    }
    return costs;
}

// Takes both table layouts: an object keyed by the row number, or an array searched by `defineid`.
// The pointer leads into the table itself, and null tells the caller that no such step exists, as
// beyond the top level.
const nlohmann::json* TreasureFeature::tableRow(const std::optional<nlohmann::json>& table,
                                                std::uint32_t key) {
    if (!table) {
        return nullptr;
    }
    if (table->is_object()) {
        const auto found = table->find(std::to_string(key));
        return found != table->end() && found->is_object() ? &*found : nullptr;
    }
    if (table->is_array()) {
        for (const nlohmann::json& row : *table) {
            if (row.is_object() && row.value("defineid", 0u) == key) {
                return &row;
            }
        }
    }
    return nullptr;
}

// Works in two phases: the treasures are only chosen while the costs are walked, and nothing is
// deleted until the stacks are paid. `keep` is the uuid of the treasure being developed, which
// must not pay for itself.
bool TreasureFeature::pay(Session& s, const Character& role, TreasureRole& record, const std::string& keep,
                          const std::vector<StepCost>& costs) {
    std::vector<std::string> eaten;
    std::vector<pkt::OneReward> stacks;
    for (const StepCost& cost : costs) {
        if (!cost.treasure) {
            stacks.push_back({RewardType::commodity, cost.id, cost.count});
            continue;
        }
        // Counted per cost, while `eaten` runs across all of them. Two costs of the same id, for 1
        // and 2 pieces, therefore need three different treasures.
        std::uint32_t found = 0;
        for (const auto& [uuid, other] : record.treasures) {
            if (found < cost.count && uuid != keep && other.defineid == cost.id && undeveloped(other) &&
                other.fllevel == 0 && !worn(role, uuid) &&
                std::find(eaten.begin(), eaten.end(), uuid) == eaten.end()) {
                eaten.push_back(uuid);
                ++found;
            }
        }
        if (found < cost.count) {
            return false;
        }
    }
    // Reached only once every treasure cost is covered, so a missing piece costs no items.
    if (!charge::payAll(*this, s, stacks)) {
        return false;
    }
    for (const std::string& uuid : eaten) {
        record.treasures.erase(uuid);
        send(s, packetId(PktType::SC_InvertoryItemDel),
             pkt::SC_InvertoryItemDel{static_cast<std::uint32_t>(ItemShowType::fabao), uuid});
    }
    return true;
}

void TreasureFeature::handleFabaoFuLing(Session& s, const pkt::CS_FabaoFuLing& request) {
    const Character* role = roleOf(s);
    const HeldTreasure held = heldTreasure(*this, role, request.uuid);
    TreasureRole* record = held.record;
    if (held.piece == nullptr) {
        send(s, packetId(PktType::S2C_InventoryFabaoList), pkt::SC_InventoryFabaoList{"fuling", {}});
        return;
    }
    pkt::InventoryFabao& infused = *held.piece;
    // Rows are numbered by the level they lead to, so a treasure never infused pays row 1.
    const nlohmann::json* row = tableRow(*fulingRows_, infused.fllevel + 1);
    // Infusion is for colour 6 alone. The order matters: `costsOf` dereferences `row`, and `pay`
    // takes the costs, so both must come after the first two tests.
    if (colourOf(infused.defineid) != 6 || row == nullptr ||
        !pay(s, *role, *record, request.uuid,
             costsOf(*row, {"baseuse", "piece"}, "DefineID", "Count", "RewardType"))) {
        send(s, packetId(PktType::S2C_InventoryFabaoList), pkt::SC_InventoryFabaoList{"fuling", {infused}});
        return;
    }
    ++infused.fllevel;
    send(s, packetId(PktType::S2C_InventoryFabaoList), pkt::SC_InventoryFabaoList{"fuling", {infused}});
}

// Runs like infusion, but for colour 7 and on its own counter: `dclevel` rises here and `fllevel`
// is left alone.
void TreasureFeature::handleFaBaoDuanCai(Session& s, const pkt::CS_FaBaoDuanCai& request) {
    const Character* role = roleOf(s);
    const HeldTreasure held = heldTreasure(*this, role, request.uuid);
    TreasureRole* record = held.record;
    if (held.piece == nullptr) {
        send(s, packetId(PktType::S2C_InventoryFabaoList), pkt::SC_InventoryFabaoList{"duancai", {}});
        return;
    }
    pkt::InventoryFabao& tempered = *held.piece;
    const nlohmann::json* row = tableRow(*temperRows_, tempered.dclevel + 1);
    // The colour and the row are settled before `pay`, so a fully tempered treasure is refused
    // without losing its materials.
    if (colourOf(tempered.defineid) != 7 || row == nullptr ||
        !pay(s, *role, *record, request.uuid, costsOf(*row, {"Expend"}, "id", "num", "enctype"))) {
        send(s, packetId(PktType::S2C_InventoryFabaoList), pkt::SC_InventoryFabaoList{"duancai", {tempered}});
        return;
    }
    ++tempered.dclevel;
    send(s, packetId(PktType::S2C_InventoryFabaoList), pkt::SC_InventoryFabaoList{"duancai", {tempered}});
}

// Reads the tables and registers the handlers. A `claim` handler returns false to leave a packet
// to others and true once it has dealt with it, even if only by a log line. The tables are read
// here once, unlike the fixture, which waits for its first use.
void TreasureFeature::add() {
    // One energy item used up for the energy its use row gives; false, with nothing used, without the item
    // or its row.
    energyUse_ = std::make_shared<std::vector<DungeonReward>>();
    if (const auto uses = readJsonFile(dataFolder() + "/commoditysuse.json"); uses && uses->is_object()) {
        const nlohmann::json row = uses->value(std::to_string(kEnergyItem), nlohmann::json::object());
        for (const auto& [column, entry] : row.items()) {
            // Each reward is a column whose name starts with "item" and holds exactly three
            // unsigned numbers. Anything else in the row, such as a pair or a text, is passed
            // over.
            if (column.starts_with("item") && entry.is_array() && entry.size() == 3 &&
                entry[0].is_number_unsigned() && entry[1].is_number_unsigned() &&
                entry[2].is_number_unsigned()) {
                energyUse_->push_back({entry[0].get<std::uint32_t>(), entry[1].get<std::uint32_t>(),
                                       entry[2].get<std::uint32_t>()});
            }
        }
    }

    // Treasures are composed of one of each fragment their sp_compose row lists; the item stores answer every
    // other compose.
    folder_ = dataFolder();
    recipes_ = std::make_shared<std::optional<nlohmann::json>>(readJsonFile(folder_ + "/sp_compose.json"));
    fragments_ = std::make_shared<std::set<std::uint32_t>>();
    if (const auto items = readJsonFile(folder_ + "/commoditys.json"); items && items->is_object()) {
        for (const auto& [id, row] : items->items()) {
            // Keys that are not decimal numbers are skipped, as no request could name them.
            if (const std::optional<std::uint32_t> number = decimalOf(id)) {
                fragments_->insert(*number);
            }
        }
    }
    claim<pkt::CS_InventoryItemSPCompose>(
        packetId(PktType::CS_InventoryItemSPCompose),
        [this](Session& s, const pkt::CS_InventoryItemSPCompose& request) {
            const Character* role = roleOf(s);
            const std::string key = std::to_string(request.defineid);
            // Only a row listing more than one part counts as a treasure recipe; a single part, or
            // no row, leaves the compose to the item stores.
            const bool treasureRecipe = *recipes_ && (*recipes_)->is_object() && (*recipes_)->contains(key) &&
                                        (*recipes_)->at(key).is_array() && (*recipes_)->at(key).size() > 1;
            if (!treasureRecipe || role == nullptr) {
                return false;
            }
            std::vector<pkt::OneReward> parts;
            // One of each listed part pays for one treasure; `count` is handed to the charge
            // separately, so composing 3 needs 3 of each.
            for (const nlohmann::json& part : (*recipes_)->at(key)) {
                parts.push_back(
                    {RewardType::commodity, part.is_number_unsigned() ? part.get<std::uint32_t>() : 0, 1});
            }
            const std::uint32_t count = request.count;
            // Paid before the loop below makes them: no more are made than the fragments held pay for.
            if (count == 0 || !charge::payAll(*this, s, parts, count)) {
                engine::log::info(
                    "devserver: {} of treasure {} composed without their fragments; not answered", count,
                    request.defineid);
                return true;
            }
            // Fetched after the payment, so a refused compose does not touch the role's record.
            TreasureRole& record = treasure::roleOf(*this, role->guid);
            pkt::SC_InventoryFabaoList made{"updateone", {}};
            for (std::uint32_t i = 0; i < count; ++i) {
                pkt::InventoryFabao treasure{};
                treasure.defineid = request.defineid;
                treasure.uuid = role->guid + "-fabao-" + std::to_string(++record.made);
                treasure.level = 1;
                record.treasures[treasure.uuid] = treasure;
                made.items.push_back(treasure);
            }
            // All new pieces go out in one list, ahead of the compose answer, so the client
            // already holds them when the answer arrives.
            send(s, packetId(PktType::S2C_InventoryFabaoList), made);
            send(s, packetId(PktType::SC_InventoryItemSPCompose),
                 pkt::SC_InventoryItemSPCompose{request.defineid, request.count});
            return true;
        });
    // Strengthening: the fodder's experience (one soul coin a point) raises the level through the
    // `fabao_qianghua` rows of the treasure's colour; the fodder is gone, the treasure's record follows.
    strengthenRows_ =
        std::make_shared<std::optional<nlohmann::json>>(readJsonFile(folder_ + "/fabao_qianghua.json"));
    treasureRows_ =
        std::make_shared<std::optional<nlohmann::json>>(readJsonFile(folder_ + "/equipmentbase.json"));
    answer(PktType::C2S_FabaoQianghua, &TreasureFeature::handleFabaoQianghua);
    // A treasure the role owns goes into a treasure slot of a battle position; the lineup answers every other
    // lineup change.
    claim<pkt::C2S_FormationOperatePacket>(
        packetId(PktType::C2S_FormationOperatePacket),
        [this](Session& s, const pkt::C2S_FormationOperatePacket& request) {
            const Character* role = roleOf(s);
            // The role is tested before its record is looked up, and the position before it
            // indexes the lineup. Other operations than "up" and "change" fall through to the
            // lineup, even for a treasure slot.
            const bool treasureSlot =
                (request.mtype == kAttackTreasureSlot || request.mtype == kDefenceTreasureSlot) &&
                request.partnerpos >= 1 && request.partnerpos <= 6 && role != nullptr &&
                treasure::roleOf(*this, role->guid).treasures.contains(request.uuid) &&
                (request.operate == "up" || request.operate == "change");
            if (!treasureSlot) {
                return false;
            }
            // The slot holds only the uuid, so a piece replaced here stays in the role's record
            // and can be consumed again once no slot names it.
            lineupOf(*role).slots[request.partnerpos][request.mtype] = request.uuid;
            send(s, packetId(PktType::S2C_PlayerFormationOneChange),
                 pkt::FormationOneUpdatePacket{request.partnerpos, request.mtype, request.uuid});
            return true;
        });
    // The list request comes first in the client's use of these: it sets the fragment that the
    // single and multiple fights aim at.
    answer(PktType::C2S_FabaoMulctRequestList, &TreasureFeature::handleFabaoMulctRequestList);
    answer(PktType::C2S_FabaoMulctStartPk, &TreasureFeature::handleFabaoMulctStartPk);
    answer(PktType::C2S_FabaoMulctStartPk_Mult, &TreasureFeature::handleFabaoMulctStartPkMult);
    answer(PktType::CS_FabaoMulctOnekey, &TreasureFeature::handleFabaoMulctOnekey);
    answer(PktType::CS_FabaoExchange, &TreasureFeature::handleFabaoExchange);

    // Refining, up-colour and soul transform: each checks its price, changes the record and sends the
    // treasure list before its answer.
    refineRows_ =
        std::make_shared<std::optional<nlohmann::json>>(readJsonFile(folder_ + "/fabao_jinglian.json"));
    soulRows_ = std::make_shared<std::optional<nlohmann::json>>(readJsonFile(folder_ + "/fabao_huahun.json"));
    answer(PktType::C2S_FabaoJinglian, &TreasureFeature::handleFabaoJinglian);
    answer(PktType::CS_FabaoUpColor, &TreasureFeature::handleFabaoUpColor);
    answer(PktType::CS_FabaoHuaHun, &TreasureFeature::handleFabaoHuaHun);

    // Infusion and tempering: the step's costs from `fabao_fuling` (row level + 1, `baseuse` and `piece`) or
    // `shenguduancai` (`Expend`); treasures paid are untouched ones of that id that nobody wears. A refusal
    // sends the record unchanged, so the page frees its button.
    fulingRows_ =
        std::make_shared<std::optional<nlohmann::json>>(readJsonFile(folder_ + "/fabao_fuling.json"));
    temperRows_ =
        std::make_shared<std::optional<nlohmann::json>>(readJsonFile(folder_ + "/shenguduancai.json"));
    answer(PktType::CS_FabaoFuLing, &TreasureFeature::handleFabaoFuLing);
    answer(PktType::CS_FaBaoDuanCai, &TreasureFeature::handleFaBaoDuanCai);
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(Treasure, devserver::TreasureFeature);
