/*
 * Runs two timed games, a card pub (game type 3) and a crystal well (game type 6), with their
 * rankings and reward claims, and hands game types 1 and 2 on to `mysterygames`. At start the
 * price tables are read; after that a typical handler fetches the role's record, checks the
 * request, charges for it, changes the record and answers. The record is made from the fixture
 * when a role is first looked up, which is also what loads the fixture. Records hold moments in
 * server seconds, and the time left is worked out only when a packet is sent. The rival's well
 * comes from the fixture for everybody, and just what a role took from it is kept per role.
 */
#include "devserver/DevServerMystery.h"
#include "devserver/DevServerMysteryGames.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerPushes.h"
#include "devserver/StateJson.h"

#include "app/public/KFPacket.h"
#include "app/public/MysteryPacket.h"
#include "app/public/MysterySortPacket.h"
#include "app/public/MysteryWellPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/PubCardPacket.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace devserver {
namespace {

constexpr std::uint32_t kMysteryRefused = 1;
// The well's slots go through three states: 0 locked, 1 open and empty, 2 planted. Unlocking leads
// from 0 to 1, planting from 1 to 2 and harvesting back to 1.
constexpr std::uint8_t kMysteryPlanted = 2;
// Turned cards add to `PubPoint` and harvests to `yhzjscore`, while planting adds to `plantscore`,
// which can also be spent on unlocking slots.
constexpr std::int32_t kMysteryOpenScore = 10;
constexpr std::int32_t kMysteryHarvestScore = 20;
constexpr std::int32_t kMysteryPlantScore = 2;
constexpr std::uint32_t kMysteryCards = 8;
// The crystal item and the most the purchase dialog buys at once.
constexpr std::int32_t kCrystalItem = 40514;
constexpr std::int32_t kMostCrystals = 99;
constexpr std::uint8_t kUnlockByCoupons = 0;
constexpr std::uint8_t kUnlockByScore = 1;
// Answers the start of an invasion. It shares its value with `kStealGone`, but that one belongs to
// a different reply, so the two are not interchangeable.
constexpr std::uint8_t kStealNoCoupons = 3;
// `SC_YHZJ_DoSteal` codes: the crystal is not (or no longer) there to take; this one was taken already.
constexpr int kStealGone = 3;
constexpr int kStealSpent = 4;

std::int64_t mysteryNow() {
    return static_cast<std::int64_t>(engine::Clock::nowSeconds());
}

// A game is played until `playEnd`, and its reward can then be claimed until `claimEnd`. Both are
// moments and not lengths, so nothing has to be counted down while the server runs.
struct MysteryGameTimes {
    std::int64_t playEnd = 0;
    std::int64_t claimEnd = 0;
    // Not held at 0 as `claimLeft` is: it turns negative once play has ended, and the info packets
    // carry it that way. Code that asks whether play is on compares it with 0.
    std::int32_t playLeft() const { return static_cast<std::int32_t>(playEnd - mysteryNow()); }
    std::int32_t claimLeft() const {
        return static_cast<std::int32_t>(std::max<std::int64_t>(0, claimEnd - mysteryNow()));
    }
};
HG_DEVSERVER_FIELDS(MysteryGameTimes, playEnd, claimEnd);

// `pub` and `well` are kept in the form of their reply packets. The remaining times inside them
// are not kept current; `pubInfo` and `wellInfo` fill those in on a copy, so handlers change the
// stored packet and send the copy.
struct MysteryRole {
    MysteryGameTimes pubTimes;
    MysteryGameTimes wellTimes;
    pkt::SC_GetPubInfo pub;
    pkt::SC_YHZJ_OpenDlg well;
    // The rival's slots this role took the crystal of.
    std::set<std::uint8_t> stolen;
    // Planted slot -> when its crystal is ripe (server seconds).
    std::map<std::uint8_t, std::int64_t> ripeAt;
};
HG_DEVSERVER_FIELDS(MysteryRole, pubTimes, wellTimes, pub, well, stolen, ripeAt);

struct MysteryState {
    bool loaded = false;
    nlohmann::json fixture = nlohmann::json::object();
    RoleEntries<MysteryRole> roles;
};
HG_DEVSERVER_STATE(MysteryState, "MysteryState", roles);

// Both lengths count from now and not one after the other: a play of 3600 and a claim of 7200 give
// one hour of play and then one hour for claiming. A claim length no longer than the play length
// leaves no time to claim.
MysteryGameTimes mysteryTimes(const nlohmann::json& game) {
    return {mysteryNow() + game.value("play", 3600), mysteryNow() + game.value("claim", 7200)};
}

// Entries that are not arrays of three are left out without a message, so the result can be
// shorter than the fixture's list.
std::vector<pkt::OneReward> mysteryRewards(const nlohmann::json& list) {
    std::vector<pkt::OneReward> rewards;
    for (const nlohmann::json& triple : list) {
        if (triple.is_array() && triple.size() == 3) {
            rewards.push_back({triple[0].get<std::uint32_t>(), triple[1].get<std::uint32_t>(),
                               triple[2].get<std::uint32_t>()});
        }
    }
    return rewards;
}

// Serves the role's own well and the rival's alike. A slot that gives only its id comes out locked
// (state 0) with type 1.
std::vector<pkt::OneCrystal> mysteryCrystals(const nlohmann::json& slots) {
    std::vector<pkt::OneCrystal> crystals;
    for (const nlohmann::json& slot : slots) {
        pkt::OneCrystal crystal;
        crystal.id = slot.value("id", std::uint8_t{0});
        crystal.state = slot.value("state", std::uint8_t{0});
        crystal.oktime = slot.value("oktime", 0);
        crystal.type = slot.value("type", std::uint8_t{1});
        crystal.issteal = slot.value("issteal", std::uint8_t{0});
        crystals.push_back(crystal);
    }
    return crystals;
}

// Takes a role's starting values from the fixture, once. From then on the record goes its own way,
// and the game's lengths start at this moment, so two roles first seen at different times have
// different end times.
MysteryRole makeMysteryRole(const nlohmann::json& fixture) {
    MysteryRole role;
    const nlohmann::json pub = fixture.value("pub", nlohmann::json::object());
    role.pubTimes = mysteryTimes(pub);
    role.pub.NormalSortNo = pub.value("normalSortNo", std::uint8_t{0});
    role.pub.HighSortNo = pub.value("highSortNo", std::uint8_t{0});
    role.pub.PubPoint = pub.value("pubPoint", 0U);
    // 1 means the reward is still to be claimed; `handleVTMZGetEnc` sets it to 0. The well's
    // `getenc` works the same way.
    role.pub.GetEnc = pub.value("getEnc", std::uint8_t{1});
    const nlohmann::json well = fixture.value("well", nlohmann::json::object());
    role.wellTimes = mysteryTimes(well);
    role.well.yhzjscore = well.value("yhzjscore", 0);
    role.well.plantscore = well.value("plantscore", 0);
    role.well.normalsortno = well.value("normalsortno", 0);
    role.well.highsortno = well.value("highsortno", 0);
    role.well.crystalcount = well.value("crystalcount", 0);
    role.well.watercount = well.value("watercount", 0);
    role.well.watertime = well.value("watertime", 0);
    role.well.invadecost = well.value("invadecost", 0);
    role.well.getenc = well.value("getenc", std::uint8_t{1});
    role.well.CrystalList = mysteryCrystals(well.value("slots", nlohmann::json::array()));
    return role;
}

// The fixture keys its lists by number written as text, so index 8 is looked up as "8". A missing
// list gives an empty ranking and no error.
std::vector<pkt::SortData> mysteryNormalList(const nlohmann::json& fixture, std::int32_t index) {
    std::vector<pkt::SortData> list;
    const nlohmann::json lists = fixture.value("normal", nlohmann::json::object());
    for (const nlohmann::json& entry : lists.value(std::to_string(index), nlohmann::json::array())) {
        pkt::SortData row;
        row.name = entry.value("name", std::string());
        row.playerid = entry.value("playerid", std::string());
        row.value = entry.value("value", 0.0);
        row.color = entry.value("color", std::uint8_t{1});
        row.icon = entry.value("icon", 10001U);
        list.push_back(row);
    }
    return list;
}

// Like the normal list, but keyed by game type and with the server's id and name in each row.
std::vector<pkt::KFSortPlayerData> mysteryHighList(const nlohmann::json& fixture, int type) {
    std::vector<pkt::KFSortPlayerData> list;
    const nlohmann::json lists = fixture.value("high", nlohmann::json::object());
    for (const nlohmann::json& entry : lists.value(std::to_string(type), nlohmann::json::array())) {
        pkt::KFSortPlayerData row;
        row.name = entry.value("name", std::string());
        row.playerId = entry.value("playerId", std::string());
        row.value = entry.value("value", 0U);
        row.color = entry.value("color", std::uint8_t{1});
        row.icon = entry.value("icon", 10001U);
        row.gsid = entry.value("gsid", 0U);
        row.servername = entry.value("servername", std::string());
        list.push_back(row);
    }
    return list;
}

pkt::SC_GetPubInfo pubInfo(const MysteryRole& role) {
    pkt::SC_GetPubInfo info = role.pub;
    info.EndDate = role.pubTimes.playLeft();
    info.EncendTime = role.pubTimes.claimLeft();
    return info;
}

pkt::SC_YHZJ_OpenDlg wellInfo(const MysteryRole& role) {
    pkt::SC_YHZJ_OpenDlg info = role.well;
    // A planted crystal shows the time it still has to grow.
    for (pkt::OneCrystal& crystal : info.CrystalList) {
        // A planted crystal without a `ripeAt` entry was planted by the fixture. It keeps the
        // `oktime` written there, which does not count down.
        if (const auto ripe = role.ripeAt.find(crystal.id);
            crystal.state == kMysteryPlanted && ripe != role.ripeAt.end()) {
            crystal.oktime =
                static_cast<std::int32_t>(std::max<std::int64_t>(0, ripe->second - mysteryNow()));
        }
    }
    info.endtime = role.wellTimes.playLeft();
    info.encendtime = role.wellTimes.claimLeft();
    return info;
}

// Searches by id, since ids need not match positions in the list. The pointer leads into the
// role's own record, so callers change the slot through it; an unknown id gives null.
pkt::OneCrystal* wellSlot(MysteryRole& role, std::uint8_t id) {
    for (pkt::OneCrystal& crystal : role.well.CrystalList) {
        if (crystal.id == id) {
            return &crystal;
        }
    }
    return nullptr;
}

// Loads the fixture on the first call with a character and makes the role's record on the first
// call for that role. A null character returns before either, so callers have to test the result.
MysteryRole* mysteryRoleOf(DevServer& server, const Character* character, const std::string& fixtures) {
    if (character == nullptr) {
        return nullptr;
    }
    MysteryState& state = server.featureState<MysteryState>();
    if (!state.loaded) {
        // Set before the read, so a missing file is reported once and not at every lookup. Records
        // are then made from the defaults, with no slots in the well.
        state.loaded = true;
        if (const auto file = readJsonFile(fixtures + "/mystery.json"); file && file->is_object()) {
            state.fixture = *file;
        } else {
            engine::log::error("devserver: the mystery realm has no fixture {}/mystery.json", fixtures);
        }
    }
    auto found = state.roles.find(character->guid);
    if (found == state.roles.end()) {
        found = state.roles.emplace(character->guid, makeMysteryRole(state.fixture)).first;
    }
    return &found->second;
}

class MysteryFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
    bool start() override;

  private:
    // Coupons of one crystal (`buynumber` of `eternal`).
    double crystalPrice_ = 0;
    // Slot -> its unlock prices in coupons and in cultivation score (`eternalcultivate`).
    std::map<std::uint8_t, std::pair<double, std::int32_t>> unlockPrices_;
    // The pub: the price of the n-th card turned in a deal (`smjgcardcost`), and of the deals numbered
    // `min` to `max` (`smjgreset`).
    std::map<std::uint32_t, pkt::OneReward> cardPrices_;
    // A list and not a map, as each price covers a range of deal numbers. `handlePubDealCard`
    // takes the first range that holds the number, so the order matters if ranges overlap.
    std::vector<std::pair<std::pair<std::uint32_t, std::uint32_t>, pkt::OneReward>> dealPrices_;

    MysteryRole* role(Session& s);
    const nlohmann::json& fixture();
    void handleGetPubInfo(Session& s, const pkt::CS_GetPubInfo&);
    void handlePubDealCard(Session& s, const pkt::CS_PubDealCard&);
    void handlePubOpenCard(Session& s, const pkt::CS_PubOpenCard& request);
    void handleYHZJOpenDlg(Session& s, const pkt::CS_YHZJ_OpenDlg&);
    void handleYHZJPlant(Session& s, const pkt::CS_YHZJ_Plant& request);
    void handleYHZJGain(Session& s, const pkt::CS_YHZJ_Gain& request);
    void handleYHZJUnlock(Session& s, const pkt::CS_YHZJ_Unlock& request);
    void handleYHZJBuy(Session& s, const pkt::CS_YHZJ_Buy& request);
    void handleYHZJOpenWaterDlg(Session& s, const pkt::CS_YHZJ_OpenWaterDlg&);
    nlohmann::json rival();
    void handleYHZJGoWater(Session& s, const pkt::CS_YHZJ_GoWater& request);
    void handleYHZJDoWater(Session& s, const pkt::CS_YHZJ_DoWater&);
    void handleYHZJGoSteal(Session& s, const pkt::CS_YHZJ_GoSteal&);
    void handleYHZJDoSteal(Session& s, const pkt::CS_YHZJ_DoSteal& request);
    void handleYHZJLog(Session& s, const pkt::CS_YHZJ_Log&);
    void handleYHZJLogSteal(Session& s, const pkt::CS_YHZJ_LogSteal& request);
    void handleWanFaSortData(Session& s, const pkt::CS_WanFaSortData& request);
    // The claim has no fields: a refusal leaves the game's flag set, which the next info shows.
    void handleVTMZGetEnc(Session& s, const pkt::CS_VTMZ_GetEnc& request);
};

// The first cost entry of a table row's `cost`; free without one.
pkt::OneReward firstCost(const nlohmann::json& row) {
    const nlohmann::json costs = row.value("cost", nlohmann::json::array());
    // The test for emptiness has to precede `front`, which is undefined on an empty array. Further
    // cost entries of the row are not read.
    if (!costs.is_array() || costs.empty() || !costs.front().is_object()) {
        return {};
    }
    return {costs.front().value("RewardType", 0u), costs.front().value("DefineID", 0u),
            costs.front().value("Count", 0u)};
}

// All four tables must be readable objects for the feature to start. Each pair is checked before
// it is used, so the loops below work on objects.
bool MysteryFeature::start() {
    const auto well = readJsonFile(dataFolder() + "/eternal.json");
    const auto slots = readJsonFile(dataFolder() + "/eternalcultivate.json");
    if (!well || !well->is_object() || well->empty() || !slots || !slots->is_object()) {
        engine::log::error("devserver: the crystal well needs eternal.json and eternalcultivate.json of {}",
                           dataFolder());
        return false;
    }
    // Uses the first row of the table and the first entry of its `buynumber`. `begin` can be read
    // here because an empty table was turned away above.
    const nlohmann::json costs = well->begin()->value("buynumber", nlohmann::json::array());
    crystalPrice_ = costs.empty() ? 0 : costs.front().value("Count", 0.0);
    for (const auto& [key, row] : slots->items()) {
        // A slot without a row gets no price, and `handleYHZJUnlock` refuses to open a slot that
        // has none.
        unlockPrices_[row.value("defineid", std::uint8_t{0})] = {row.value("unlock1", 0.0),
                                                                 row.value("unlock2", 0)};
    }
    const auto cards = readJsonFile(dataFolder() + "/smjgcardcost.json");
    const auto deals = readJsonFile(dataFolder() + "/smjgreset.json");
    if (!cards || !cards->is_object() || !deals || !deals->is_object()) {
        engine::log::error("devserver: the pub needs smjgcardcost.json and smjgreset.json of {}",
                           dataFolder());
        return false;
    }
    for (const auto& [key, row] : cards->items()) {
        cardPrices_[row.value("defineid", 0u)] = firstCost(row);
    }
    for (const auto& [key, row] : deals->items()) {
        dealPrices_.push_back({{row.value("min", 0u), row.value("max", 0u)}, firstCost(row)});
    }
    // A crystal price of 0, which is also what a missing entry gives, fails the start; with it
    // `handleYHZJBuy` would ask 0 coupons for any number of crystals.
    return crystalPrice_ > 0;
}

}  // namespace

// Null when the session has no role. Otherwise it makes the record if needed, so the first packet
// of a role works like any later one.
MysteryRole* MysteryFeature::role(Session& s) {
    return mysteryRoleOf(*this, roleOf(s), options().fixtures);
}

// Does not load anything itself: until `mysteryRoleOf` has run for some character, this is an
// empty object.
const nlohmann::json& MysteryFeature::fixture() {
    return featureState<MysteryState>().fixture;
}

void MysteryFeature::handleGetPubInfo(Session& s, const pkt::CS_GetPubInfo&) {
    MysteryRole* r = role(s);
    send(s, packetId(PktType::SC_GetPubInfo), r ? pubInfo(*r) : pkt::SC_GetPubInfo{kMysteryRefused});
}

void MysteryFeature::handlePubDealCard(Session& s, const pkt::CS_PubDealCard&) {
    pkt::SC_PubDealCard reply{kMysteryRefused, {}};
    MysteryRole* r = role(s);
    // A deal costs the price of its number's tier; a number past the last tier is not dealt.
    const std::uint32_t number = r != nullptr ? r->pub.DealCount + 1 : 0;
    // Both ends belong to the tier: with tiers 1 to 3 and 4 to 6, a role with 3 deals behind it
    // asks for number 4 and pays the second price.
    const auto tier = std::find_if(dealPrices_.begin(), dealPrices_.end(), [number](const auto& t) {
        return t.first.first <= number && number <= t.first.second;
    });
    // The payment is the last condition, so nothing is taken when play is over or no tier fits.
    if (r != nullptr && r->pubTimes.playLeft() > 0 && tier != dealPrices_.end() &&
        charge::payAll(*this, s, {tier->second})) {
        // A new deal replaces the old one, and cards not turned by then are gone.
        r->pub.CardsInfo.clear();
        const nlohmann::json cards =
            fixture().value("pub", nlohmann::json::object()).value("cards", nlohmann::json::array());
        // Deals the fixture's cards in the same order each time and always fills the table: if the
        // fixture has 5 cards, the last 3 carry no rewards. The 2 marks a card as not yet turned;
        // `handlePubOpenCard` sets it to 1.
        for (std::uint32_t i = 0; i < kMysteryCards; ++i) {
            const nlohmann::json card = i < cards.size() ? cards[i] : nlohmann::json::array();
            r->pub.CardsInfo.push_back({2, mysteryRewards(card)});
        }
        ++r->pub.DealCount;
        // Card prices go by the number of cards turned in this deal, so the first card of a new
        // deal is priced as number 1 again. `DealCount` keeps growing.
        r->pub.OpenCount = 0;
        reply = {0, r->pub.CardsInfo};
    }
    send(s, packetId(PktType::SC_PubDealCard), reply);
}

void MysteryFeature::handlePubOpenCard(Session& s, const pkt::CS_PubOpenCard& request) {
    pkt::SC_PubOpenCard reply;
    reply.errorcode = kMysteryRefused;
    reply.Pos = request.Pos;
    MysteryRole* r = role(s);
    // `OpenCount` is the number already turned: after two cards the price of number 3 is looked
    // up. Without a row for that number the card stays closed.
    const auto price = r != nullptr ? cardPrices_.find(r->pub.OpenCount + 1U) : cardPrices_.end();
    // A card is turned at the price of the n-th card of the deal; its rewards are the role's.
    if (r != nullptr && request.Pos >= 1 && request.Pos <= r->pub.CardsInfo.size() &&
        r->pub.CardsInfo[request.Pos - 1].CardState == 2 && price != cardPrices_.end() &&
        charge::payAll(*this, s, {price->second})) {
        pkt::PubCard& card = r->pub.CardsInfo[request.Pos - 1];
        // Reading through `roleOf(s)` is valid here because `r` is not null, and `role` gives a
        // record only for a session that has a character.
        grantShown(server(), s, stateOf(*roleOf(s)), card.Card);
        // The card is marked as turned before it is copied into the reply, so the client receives
        // its new state. The mark also makes a second request for this position fail the check
        // above.
        card.CardState = 1;
        ++r->pub.OpenCount;
        r->pub.PubPoint += kMysteryOpenScore;
        reply.errorcode = 0;
        reply.Card = card;
    }
    send(s, packetId(PktType::SC_PubOpenCard), reply);
}

void MysteryFeature::handleYHZJOpenDlg(Session& s, const pkt::CS_YHZJ_OpenDlg&) {
    MysteryRole* r = role(s);
    pkt::SC_YHZJ_OpenDlg reply;
    if (r != nullptr) {
        reply = wellInfo(*r);
    } else {
        reply.errorcode = kMysteryRefused;
    }
    send(s, packetId(PktType::SC_YHZJ_OpenDlg), reply);
}

void MysteryFeature::handleYHZJPlant(Session& s, const pkt::CS_YHZJ_Plant& request) {
    pkt::SC_YHZJ_Plant reply{kMysteryRefused, 0, request.id, 0, 0};
    MysteryRole* r = role(s);
    pkt::OneCrystal* slot = r ? wellSlot(*r, request.id) : nullptr;
    // Needs an open and empty slot, a crystal in stock and play time left. The null test comes
    // first because `r` may be null too, and a slot found means there is a record.
    if (slot != nullptr && slot->state == 1 && r->well.crystalcount > 0 && r->wellTimes.playLeft() > 0) {
        const nlohmann::json well = fixture().value("well", nlohmann::json::object());
        slot->state = kMysteryPlanted;
        // The slot keeps the length and `ripeAt` the moment: with the default of 21600 the crystal
        // is ripe six hours from now. The reply gives the full length, while later info packets
        // work out the rest from `ripeAt`.
        slot->oktime = well.value("growTime", 21600);
        slot->type = well.value("plantType", std::uint8_t{1});
        r->ripeAt[request.id] = mysteryNow() + slot->oktime;
        --r->well.crystalcount;
        r->well.plantscore += kMysteryPlantScore;
        reply = {0, r->well.plantscore, request.id, slot->oktime, slot->type};
    }
    send(s, packetId(PktType::SC_YHZJ_Plant), reply);
}

void MysteryFeature::handleYHZJGain(Session& s, const pkt::CS_YHZJ_Gain& request) {
    pkt::SC_YHZJ_Gain reply{kMysteryRefused, request.id, 0};
    MysteryRole* r = role(s);
    pkt::OneCrystal* slot = r ? wellSlot(*r, request.id) : nullptr;
    // Only a crystal that has grown its time is harvested (one the fixture planted, by its own).
    const auto grown = [&] {
        // Reads `r` and `slot` without a test, so it may be called only after the null check in
        // the condition below. A crystal with an entry is ripe from that second on; one without
        // counts as grown if its `oktime` is 0 or less.
        const auto ripe = r->ripeAt.find(request.id);
        return ripe != r->ripeAt.end() ? ripe->second <= mysteryNow() : slot->oktime <= 0;
    };
    if (slot != nullptr && slot->state == kMysteryPlanted && grown()) {
        // The entry goes together with the crystal, so `ripeAt` holds planted slots only. The
        // emptied slot can be planted again at once.
        r->ripeAt.erase(request.id);
        slot->state = 1;
        slot->oktime = 0;
        r->well.yhzjscore += kMysteryHarvestScore;
        reply = {0, request.id, r->well.yhzjscore};
    }
    send(s, packetId(PktType::SC_YHZJ_Gain), reply);
}

void MysteryFeature::handleYHZJUnlock(Session& s, const pkt::CS_YHZJ_Unlock& request) {
    pkt::SC_YHZJ_Unlock reply{kMysteryRefused, request.id, 0};
    MysteryRole* r = role(s);
    pkt::OneCrystal* slot = r ? wellSlot(*r, request.id) : nullptr;
    // Slots open in sequence: slot 3 needs slot 2 to be unlocked already. Slot 1 has none before
    // it and so cannot be unlocked by request; it has to be open in the fixture.
    pkt::OneCrystal* previous =
        r && request.id > 1 ? wellSlot(*r, static_cast<std::uint8_t>(request.id - 1)) : nullptr;
    const auto price = unlockPrices_.find(request.id);
    const bool open = slot != nullptr && slot->state == 0 && previous != nullptr && previous->state != 0 &&
                      price != unlockPrices_.end();
    // Paid in coupons or in cultivation score, as the player chose.
    const bool paid =
        open && ((request.unlocktype == kUnlockByCoupons &&
                  charge::pay(*this, s, charge::kCoupons, price->second.first)) ||
                 (request.unlocktype == kUnlockByScore && r->well.plantscore >= price->second.second));
    // Coupons were already taken while `paid` was worked out, but the score was only compared, so
    // it is subtracted here. `open` stood first in that condition, so a slot that cannot open
    // costs nothing, and an unknown `unlocktype` matches neither way of paying.
    if (paid) {
        if (request.unlocktype == kUnlockByScore) {
            r->well.plantscore -= price->second.second;
        }
        slot->state = 1;
        reply = {0, request.id, r->well.plantscore};
    }
    send(s, packetId(PktType::SC_YHZJ_Unlock), reply);
}

void MysteryFeature::handleYHZJBuy(Session& s, const pkt::CS_YHZJ_Buy& request) {
    pkt::SC_YHZJ_Buy reply{kMysteryRefused, 0};
    MysteryRole* r = role(s);
    // Bounded as the purchase dialog bounds it, before it is priced: the count cannot run past
    // the well's int32 either.
    const bool fits = r != nullptr && request.id == kCrystalItem && request.num >= 1 &&
                      request.num <= kMostCrystals &&
                      r->well.crystalcount <= std::numeric_limits<std::int32_t>::max() - request.num;
    if (fits && charge::pay(*this, s, charge::kCoupons, crystalPrice_ * request.num)) {
        // Cannot overflow: the count was compared with the int32 maximum less `num`, and `num` was
        // known to lie between 1 and 99 before that subtraction.
        r->well.crystalcount += request.num;
        reply = {0, r->well.crystalcount};
    } else {
        engine::log::info("devserver: {} crystals of item {} refused", request.num, request.id);
    }
    send(s, packetId(PktType::SC_YHZJ_Buy), reply);
}

void MysteryFeature::handleYHZJOpenWaterDlg(Session& s, const pkt::CS_YHZJ_OpenWaterDlg&) {
    pkt::SC_YHZJ_OpenWaterDlg reply;
    for (const nlohmann::json& entry :
         fixture().value("well", nlohmann::json::object()).value("waterList", nlohmann::json::array())) {
        reply.WaterPlayerList.push_back({entry.value("playername", std::string()),
                                         entry.value("playerid", std::string()),
                                         entry.value("canwater", std::uint8_t{1})});
    }
    send(s, packetId(PktType::SC_YHZJ_OpenWaterDlg), reply);
}

// Returned by value, since the nested `value` calls build temporaries that a reference would
// outlive. The watering, invasion and log views all show this one rival, whichever player id was
// asked for.
nlohmann::json MysteryFeature::rival() {
    return fixture().value("well", nlohmann::json::object()).value("rival", nlohmann::json::object());
}

void MysteryFeature::handleYHZJGoWater(Session& s, const pkt::CS_YHZJ_GoWater& request) {
    pkt::SC_YHZJ_GoWater reply;
    reply.playerid = request.playerid;
    reply.playername = rival().value("name", std::string());
    reply.CrystalList = mysteryCrystals(rival().value("slots", nlohmann::json::array()));
    send(s, packetId(PktType::SC_YHZJ_GoWater), reply);
}

void MysteryFeature::handleYHZJDoWater(Session& s, const pkt::CS_YHZJ_DoWater&) {
    pkt::SC_YHZJ_DoWater reply{kMysteryRefused, 0};
    MysteryRole* r = role(s);
    // The count drops only while it is above 0, so it cannot turn negative; at 0, or without a
    // role, the reply keeps its refusal code.
    if (r != nullptr && r->well.watercount > 0) {
        --r->well.watercount;
        reply = {0, 600};
    }
    send(s, packetId(PktType::SC_YHZJ_DoWater), reply);
}

// Each invasion is charged before the rival's well is shown, also when this role has already taken
// what is ripe there. The price is the role's own `invadecost`, 0 if the fixture gives none.
void MysteryFeature::handleYHZJGoSteal(Session& s, const pkt::CS_YHZJ_GoSteal&) {
    pkt::SC_YHZJ_GoSteal reply;
    MysteryRole* r = role(s);
    // An invasion costs the well's price in coupons.
    if (r == nullptr || !charge::pay(*this, s, charge::kCoupons, r->well.invadecost)) {
        reply.errorcode = kStealNoCoupons;
        send(s, packetId(PktType::SC_YHZJ_GoSteal), reply);
        return;
    }
    reply.targetid = rival().value("playerid", std::string());
    reply.targetname = rival().value("name", std::string());
    reply.CrystalList = mysteryCrystals(rival().value("slots", nlohmann::json::array()));
    send(s, packetId(PktType::SC_YHZJ_GoSteal), reply);
}

void MysteryFeature::handleYHZJDoSteal(Session& s, const pkt::CS_YHZJ_DoSteal& request) {
    pkt::SC_YHZJ_DoSteal reply{kMysteryRefused, 0};
    if (MysteryRole* r = role(s)) {
        // The fixture can force an outcome: a `stealCode` other than 0 skips both checks below and
        // is answered as it is, with nothing taken and no score added.
        int code = rival().value("stealCode", 0);
        // Built anew from the fixture for each request, so a theft never shows in these slots;
        // `stolen` alone remembers it. The vector needs a name because `slot` is an iterator into
        // it.
        const std::vector<pkt::OneCrystal> slots =
            mysteryCrystals(rival().value("slots", nlohmann::json::array()));
        const auto slot = std::find_if(slots.begin(), slots.end(),
                                       [&](const pkt::OneCrystal& c) { return c.id == request.id; });
        // Only a ripe crystal is taken, and each one once.
        if (code == 0 && (slot == slots.end() || slot->state != kMysteryPlanted || slot->oktime > 0)) {
            code = kStealGone;
        } else if (code == 0 && r->stolen.contains(request.id)) {
            code = kStealSpent;
        }
        reply.errorcode = static_cast<std::uint8_t>(code);
        if (code == 0) {
            r->stolen.insert(request.id);
            r->well.yhzjscore += rival().value("stealScore", 5);
        }
        // The role's total score and not the gain of this theft. It is filled in for refusals too,
        // then unchanged: from 40 a theft worth 5 answers 45, a refused one 40.
        reply.getscore = r->well.yhzjscore;
    }
    send(s, packetId(PktType::SC_YHZJ_DoSteal), reply);
}

void MysteryFeature::handleYHZJLog(Session& s, const pkt::CS_YHZJ_Log&) {
    pkt::SC_YHZJ_Log reply;
    for (const nlohmann::json& entry :
         fixture().value("well", nlohmann::json::object()).value("log", nlohmann::json::array())) {
        reply.LogPlayerList.push_back({entry.value("logtype", std::uint8_t{0}),
                                       entry.value("playerid", std::string()),
                                       entry.value("playername", std::string()), entry.value("date", 0)});
    }
    send(s, packetId(PktType::SC_YHZJ_Log), reply);
}

void MysteryFeature::handleYHZJLogSteal(Session& s, const pkt::CS_YHZJ_LogSteal& request) {
    pkt::SC_YHZJ_LogSteal reply;
    reply.targetid = request.playerid;
    reply.targetname = rival().value("name", std::string());
    reply.CrystalList = mysteryCrystals(rival().value("slots", nlohmann::json::array()));
    send(s, packetId(PktType::SC_YHZJ_LogSteal), reply);
}

void MysteryFeature::handleWanFaSortData(Session& s, const pkt::CS_WanFaSortData& request) {
    // Called for its side effect: it loads the fixture if no role has been looked up yet. The
    // record itself is not needed for a ranking.
    role(s);
    pkt::SC_WanFaSortData reply;
    reply.sorttype = request.sorttype;
    reply.playerlist = mysteryHighList(fixture(), request.sorttype);
    send(s, packetId(PktType::SC_WanFaSortData), reply);
}

// A flag is cleared only between the end of play and the end of claiming; a claim that comes too
// early or too late leaves it alone. Whatever the type, the request is also passed to
// `mysterygames::claim`, and the reply is the same empty packet.
void MysteryFeature::handleVTMZGetEnc(Session& s, const pkt::CS_VTMZ_GetEnc& request) {
    if (MysteryRole* r = role(s)) {
        if (request.wftype == 3 && r->pubTimes.playLeft() <= 0 && r->pubTimes.claimLeft() > 0) {
            r->pub.GetEnc = 0;
        }
        if (request.wftype == 6 && r->wellTimes.playLeft() <= 0 && r->wellTimes.claimLeft() > 0) {
            r->well.getenc = 0;
        }
    }
    mysterygames::claim(*this, s, request.wftype);
    send(s, packetId(PktType::SC_VTMZ_GetEnc), pkt::SC_VTMZ_GetEnc{});
}

void MysteryFeature::add() {
    // Both games' state before the entry, so the entry's top-button step sees them running.
    pushAtEnterMain([this](Session& s, const Character& character) {
        if (MysteryRole* r = mysteryRoleOf(*this, &character, options().fixtures)) {
            send(s, packetId(PktType::SC_GetPubInfo), pubInfo(*r));
            send(s, packetId(PktType::SC_YHZJ_OpenDlg), wellInfo(*r));
        }
    });

    answer(PktType::CS_GetPubInfo, &MysteryFeature::handleGetPubInfo);
    answer(PktType::CS_PubDealCard, &MysteryFeature::handlePubDealCard);
    answer(PktType::CS_PubOpenCard, &MysteryFeature::handlePubOpenCard);

    answer(PktType::CS_YHZJ_OpenDlg, &MysteryFeature::handleYHZJOpenDlg);
    answer(PktType::CS_YHZJ_Plant, &MysteryFeature::handleYHZJPlant);
    answer(PktType::CS_YHZJ_Gain, &MysteryFeature::handleYHZJGain);
    answer(PktType::CS_YHZJ_Unlock, &MysteryFeature::handleYHZJUnlock);
    answer(PktType::CS_YHZJ_Buy, &MysteryFeature::handleYHZJBuy);
    answer(PktType::CS_YHZJ_OpenWaterDlg, &MysteryFeature::handleYHZJOpenWaterDlg);
    answer(PktType::CS_YHZJ_GoWater, &MysteryFeature::handleYHZJGoWater);
    answer(PktType::CS_YHZJ_DoWater, &MysteryFeature::handleYHZJDoWater);
    answer(PktType::CS_YHZJ_GoSteal, &MysteryFeature::handleYHZJGoSteal);
    answer(PktType::CS_YHZJ_DoSteal, &MysteryFeature::handleYHZJDoSteal);
    answer(PktType::CS_YHZJ_Log, &MysteryFeature::handleYHZJLog);
    answer(PktType::CS_YHZJ_LogSteal, &MysteryFeature::handleYHZJLogSteal);

    // Rankings of the four games: normal by sort type, high by game type.
    for (const std::int32_t index : {8, 9, 10, 11}) {
        // `index` is captured by value because the handler runs long after the loop variable is
        // gone.
        answerSortData(index, [this, index](Session& s, const pkt::CS_GetSortData&) {
            role(s);
            pkt::SC_GetSortData reply;
            reply.index = index;
            reply.sortlist = mysteryNormalList(fixture(), index);
            send(s, packetId(PktType::SC_GetSortData), reply);
        });
    }
    answer(PktType::CS_WanFaSortData, &MysteryFeature::handleWanFaSortData);
    answer(PktType::CS_VTMZ_GetEnc, &MysteryFeature::handleVTMZGetEnc);
}

namespace mystery {

// Moves the end times of the newest game connection's role, for types 3 and 6. Both values are
// seconds from now and may be negative: a play of -1 with a claim of 100 puts the game straight
// into its claiming time. The result is false if there is no session or role, or if the type is
// unknown.
bool setTimes(DevServer& server, int gameType, std::int64_t play, std::int64_t claim) {
    if (gameType == 1 || gameType == 2) {
        return mysterygames::setTimes(server, gameType, play, claim);
    }
    Session* session = server.latestSession(Side::Game);
    MysteryRole* role =
        session ? mysteryRoleOf(server, server.roleOf(*session), server.fixturesFolder()) : nullptr;
    // The type has to be tested here, as the choice below would take anything other than 3 for the
    // well.
    if (role == nullptr || (gameType != 3 && gameType != 6)) {
        return false;
    }
    MysteryGameTimes& times = gameType == 3 ? role->pubTimes : role->wellTimes;
    times = {mysteryNow() + play, mysteryNow() + claim};
    return true;
}

}  // namespace mystery
}  // namespace devserver

HG_DEVSERVER_FEATURE(Mystery, devserver::MysteryFeature);
