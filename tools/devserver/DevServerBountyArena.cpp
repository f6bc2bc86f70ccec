// The bounty arena: the devserver's answers. The contest runs on Tuesdays and Thursdays from 12:00 to 20:00
// (UTC+8); the time left is counted to 20:00 of a contest day, 0 otherwise. The server's sample rules: every
// challenge is won (the fixture battle plays), an attack takes 15 % of the opponent's mobile bounty and
// 100 fixed bounty, a revenge the same of the record's bounty and avenges every record of that attacker.
// Counts are bought within the VIP allowance of `viptimes` at the prices of `SubmitArenaBuyPrice`, paid in
// coupons; a purchase the allowance or the coupons do not cover is refused.

#include "devserver/DevServerBountyArena.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerPushes.h"

#include "app/public/BountyArenaPacket.h"
#include "app/public/PacketEnum.h"

#include "app/public/enum/RewardEnums.h"
#include "devserver/DevServerShared.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <ctime>
#include <memory>

namespace devserver {
namespace {

// Both hours are wall-clock hours in the server's zone. The opening hour is inside the contest and
// the closing hour outside it, so 12:00:00 is open and 20:00:00 is closed.
constexpr int kOpenHour = 12;
constexpr int kCloseHour = 20;
constexpr std::size_t kShownOpponents = 4;
constexpr std::uint32_t kFixedGain = 100;
// A whole percentage, applied in integer arithmetic, so the gain is rounded down.
constexpr std::uint32_t kTakenPercent = 15;
constexpr std::uint32_t kBountyScore = 15;
constexpr std::uint32_t kPills = 4;
// The cultivation pill a won fight's `PeiYangDan` counts.
constexpr std::uint32_t kPillItem = 40004;
// `SubmitArena` of the client's `SortType`.
constexpr std::int32_t kSubmitArenaList = 7;

// A missing field, or one that is not a number, reads as 0 instead of throwing, so an incomplete
// fixture or table row still loads. `find` on a value that is not an object returns `end()`, which
// covers a malformed row too.
std::uint32_t bountyNumber(const nlohmann::json& row, const char* name) {
    const auto found = row.find(name);
    return found != row.end() && found->is_number() ? found->get<std::uint32_t>() : 0;
}

double doubleOf(const nlohmann::json& row, const char* name) {
    const auto found = row.find(name);
    return found != row.end() && found->is_number() ? found->get<double>() : 0;
}

bool boolOf(const nlohmann::json& row, const char* name) {
    const auto found = row.find(name);
    return found != row.end() && found->is_boolean() && found->get<bool>();
}

// An entry that is not a number is kept as 0 rather than skipped, because `priceOf` finds a price
// by its position and a dropped entry would shift all later ones.
std::vector<std::uint32_t> pricesOf(const nlohmann::json& row, const char* name) {
    std::vector<std::uint32_t> prices;
    if (const auto found = row.find(name); found != row.end() && found->is_array()) {
        for (const nlohmann::json& price : *found) {
            prices.push_back(price.is_number() ? price.get<std::uint32_t>() : 0);
        }
    }
    return prices;
}

// Sums the prices of the next `count` purchases after `bought` earlier ones. Purchases are
// numbered from 1, and those past the end of the list cost its last price: with prices 10, 20, 30,
// two bought and three asked, the third, fourth and fifth cost 30 each, 90 in all. An empty list
// gives 0. The caller must bound `count` first, since `bought + count` is unsigned and can wrap.
std::uint32_t priceOf(const std::vector<std::uint32_t>& prices, std::uint32_t bought, std::uint32_t count) {
    std::uint32_t total = 0;
    for (std::uint32_t number = bought + 1; number <= bought + count && !prices.empty(); ++number) {
        total += number <= prices.size() ? prices[number - 1] : prices.back();
    }
    return total;
}

// Seconds to 20:00 of today's contest, 0 outside it.
std::uint32_t contestLeft() {
    // The zone offset is added to the UTC seconds before `gmtime_r`, so the broken-down time holds
    // the server's weekday and hour whatever the zone of the host machine.
    const std::time_t now = static_cast<std::time_t>(engine::Clock::nowSeconds()) + kServerZone;
    std::tm parts{};
    gmtime_r(&now, &parts);
    // `tm_wday` counts from Sunday as 0, so 2 is Tuesday and 4 is Thursday.
    const bool contestDay = parts.tm_wday == 2 || parts.tm_wday == 4;
    if (!contestDay || parts.tm_hour < kOpenHour || parts.tm_hour >= kCloseHour) {
        return 0;
    }
    // On a contest day at 19:59:30 this is 71970, which leaves 72000 - 71970 = 30 seconds. Inside
    // the window the result is at least 1, so 0 can stand for a closed contest alone.
    const int secondsOfDay = parts.tm_hour * 3600 + parts.tm_min * 60 + parts.tm_sec;
    return static_cast<std::uint32_t>(kCloseHour * 3600 - secondsOfDay);
}

// Fills the shared state from the fixture and two data tables. Each of the three is read on its
// own, so one that is absent leaves just its own part empty.
void loadFixture(BountyArenaState& state, const std::string& fixtures, const std::string& dataFolder) {
    // Set before anything is read, so a failed read is not repeated, nor its error logged again,
    // at each later request.
    state.loaded = true;
    if (const auto file = readJsonFile(fixtures + "/bountyarena.json"); file && file->is_object()) {
        const nlohmann::json start = file->value("start", nlohmann::json::object());
        // The values are matched to the members of `base` by position, so their order here must
        // follow the declaration of that struct.
        state.start.base = {bountyNumber(start, "Rank"), bountyNumber(start, "FixBounty"),
                            bountyNumber(start, "MobileBounty"), bountyNumber(start, "HighestBounty")};
        state.start.time.AttackTime = bountyNumber(start, "AttackTime");
        state.start.time.RevengeTime = bountyNumber(start, "RevengeTime");
        for (const nlohmann::json& row : file->value("opponents", nlohmann::json::array())) {
            pkt::SubmitArenaPlayerItem item;
            item.PlayerID = textAt(row, "PlayerID");
            item.Name = textAt(row, "Name");
            item.Level = bountyNumber(row, "Level");
            item.Color = bountyNumber(row, "Color");
            item.BattleVar = doubleOf(row, "BattleVar");
            item.Model = bountyNumber(row, "Model");
            item.Icon = item.Model;
            item.MobileBounty = bountyNumber(row, "MobileBounty");
            item.wing = bountyNumber(row, "wing");
            state.opponents.push_back(item);
        }
        for (const nlohmann::json& row : file->value("records", nlohmann::json::array())) {
            pkt::SubmitArenaRecordItem record;
            record.UUID = textAt(row, "UUID");
            record.TargetID = textAt(row, "TargetID");
            record.TargetName = textAt(row, "TargetName");
            record.Time = bountyNumber(row, "Time");
            record.MobileBounty = bountyNumber(row, "MobileBounty");
            record.Revenge = boolOf(row, "Revenge");
            record.Icon = bountyNumber(row, "Icon");
            record.Color = bountyNumber(row, "Color");
            record.Model = bountyNumber(row, "Model");
            record.BattleVar = doubleOf(row, "BattleVar");
            record.Level = bountyNumber(row, "Level");
            // The records belong to the starting template, not to the shared lists: each role gets
            // its own copy, so avenging one leaves the other roles' records as they were.
            state.start.records.push_back(record);
        }
        for (const nlohmann::json& row : file->value("ranking", nlohmann::json::array())) {
            pkt::SortData entry;
            entry.name = textAt(row, "name");
            entry.playerid = textAt(row, "playerid");
            entry.value = doubleOf(row, "value");
            entry.color = static_cast<std::uint8_t>(bountyNumber(row, "color"));
            entry.level = bountyNumber(row, "level");
            entry.power = doubleOf(row, "power");
            entry.icon = bountyNumber(row, "icon");
            state.ranking.push_back(entry);
        }
    } else {
        engine::log::error("devserver: the bounty arena has no fixture {}/bountyarena.json", fixtures);
    }
    if (const auto prices = readJsonFile(dataFolder + "/SubmitArenaBuyPrice.json");
        prices && prices->is_object() && !prices->empty()) {
        // Only the first row of the table is used, and both price lists come from it. The
        // `empty()` test above is needed because `begin()` of an empty object must not be
        // dereferenced.
        const nlohmann::json& row = prices->begin().value();
        state.attackPrices = pricesOf(row, "Attack");
        state.revengePrices = pricesOf(row, "Revenge");
    }
    if (const auto rewards = readJsonFile(dataFolder + "/SubmitArenaAchievementReward.json");
        rewards && rewards->is_object()) {
        for (const auto& [key, row] : rewards->items()) {
            // `operator[]` creates the threshold even if the row has no rewards, and rows that
            // share a `defineid` add their rewards to one list.
            std::vector<pkt::OneReward>& given = state.thresholds[bountyNumber(row, "defineid")];
            const auto list = row.find("Reward");
            // The conditional yields a temporary array, which the range-for keeps alive for the
            // whole loop. A missing or malformed `Reward` simply gives no passes.
            for (const nlohmann::json& one :
                 list != row.end() && list->is_array() ? *list : nlohmann::json::array()) {
                given.push_back({bountyNumber(one, "RewardType"), bountyNumber(one, "DefineID"),
                                 bountyNumber(one, "Count")});
            }
        }
    }
}

// Reads the table anew at each call, so an edited file counts from the next purchase on. Rows are
// keyed by the VIP level as a decimal string. With no table or no such row the allowance is 0,
// which refuses every purchase.
std::uint32_t allowance(const std::string& dataFolder, std::uint32_t vip, bool attack) {
    const auto table = readJsonFile(dataFolder + "/viptimes.json");
    if (!table || !table->is_object() || !table->contains(std::to_string(vip))) {
        return 0;
    }
    return bountyNumber((*table)[std::to_string(vip)], attack ? "submitarenaattack" : "submitarenarevenge");
}

}  // namespace

BountyArenaState& bountyArenaState(DevServer& server) {
    return server.featureState<BountyArenaState>();
}

namespace {

// Every `handle` method starts with `roleOfSession`, which loads the shared state, creates the
// role's entry and refreshes its time left. Without a role they return without an answer.
class BountyArenaFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;

  private:
    // The data folder, set in `add()` before the handlers are registered, since `loadFixture` and
    // `allowance` build their paths from it.
    std::string folder_;

    // The role's bounty record, made from the fixture at its first request; null without a role.
    BountyRole* roleOfSession(Session& session);
    pkt::SubmitArenaAchievementData achievements(const BountyRole& role);
    void handleGetSubmitArenaData(Session& s, const pkt::C2S_GetSubmitArenaData&);
    void handleSubmitArenaTimeData(Session& s, const pkt::C2S_SubmitArenaTimeData&);
    void handleGetSubmitArenaPlayer(Session& s, const pkt::C2S_GetSubmitArenaPlayer&);
    void handleGetSubmitArenaRecord(Session& s, const pkt::C2S_GetSubmitArenaRecord&);
    void handleSubmitArenaChallenge(Session& s, const pkt::C2S_SubmitArenaChallenge& request);
    void handleBuySubmitArenaTime(Session& s, const pkt::C2S_BuySubmitArenaTime& request);
    void handleGetSubmitArenaReward(Session& s, const pkt::C2S_GetSubmitArenaReward& request);
};

}  // namespace

BountyRole* BountyArenaFeature::roleOfSession(Session& session) {
    const Character* role = roleOf(session);
    if (role == nullptr) {
        return nullptr;
    }
    BountyArenaState& state = bountyArenaState(*this);
    if (!state.loaded) {
        loadFixture(state, options().fixtures, folder_);
    }
    // `try_emplace` copies the starting template only for a guid not yet known. A returning role
    // keeps its counts, bounty, records and claims.
    auto [found, made] = state.roles.try_emplace(role->guid, state.start);
    // Recomputed at every request, so the handlers may test and send `LeftTime` as current without
    // asking the clock again.
    found->second.time.LeftTime = contestLeft();
    return &found->second;
}

// Lists only the thresholds already claimed, each with `true`. One that is reached but not yet
// claimed is left out.
pkt::SubmitArenaAchievementData BountyArenaFeature::achievements(const BountyRole& role) {
    pkt::SubmitArenaAchievementData data;
    for (const auto& [threshold, rewards] : bountyArenaState(*this).thresholds) {
        if (role.claimed.contains(threshold)) {
            data.List.push_back({threshold, true});
        }
    }
    return data;
}

void BountyArenaFeature::handleGetSubmitArenaData(Session& s, const pkt::C2S_GetSubmitArenaData&) {
    if (BountyRole* role = roleOfSession(s)) {
        send(s, packetId(PktType::S2C_GetSubmitArenaData),
             pkt::S2C_GetSubmitArenaData{role->base, role->time, achievements(*role)});
    }
}

void BountyArenaFeature::handleSubmitArenaTimeData(Session& s, const pkt::C2S_SubmitArenaTimeData&) {
    if (BountyRole* role = roleOfSession(s)) {
        send(s, packetId(PktType::S2C_SubmitArenaTimeData), role->time);
    }
}

void BountyArenaFeature::handleGetSubmitArenaPlayer(Session& s, const pkt::C2S_GetSubmitArenaPlayer&) {
    BountyRole* role = roleOfSession(s);
    if (role == nullptr) {
        return;
    }
    const std::vector<pkt::SubmitArenaPlayerItem>& all = bountyArenaState(*this).opponents;
    pkt::S2C_GetSubmitArenaPlayer reply;
    // Shows a window of up to four opponents that wraps round the list: with six opponents and a
    // start of 4 it sends indexes 4, 5, 0 and 1. The `min` keeps a shorter list from showing an
    // opponent twice, and an empty list never reaches the modulo.
    for (std::size_t k = 0; k < std::min(kShownOpponents, all.size()); ++k) {
        reply.List.push_back(all[(role->nextOpponent + k) % all.size()]);
    }
    // The window moves by one at each request, so consecutive lists overlap. The empty case is
    // tested because a modulo by zero is undefined.
    role->nextOpponent = all.empty() ? 0 : (role->nextOpponent + 1) % all.size();
    send(s, packetId(PktType::S2C_GetSubmitArenaPlayer), reply);
}

void BountyArenaFeature::handleGetSubmitArenaRecord(Session& s, const pkt::C2S_GetSubmitArenaRecord&) {
    if (BountyRole* role = roleOfSession(s)) {
        send(s, packetId(PktType::S2C_GetSubmitArenaRecord), pkt::S2C_GetSubmitArenaRecord{role->records});
    }
}

// Settles an attack or a revenge in one step: find the target's bounty, check the conditions,
// spend a count, add the gains, then send the result and the battle. All checks come before the
// first change, so a refusal costs the role nothing.
void BountyArenaFeature::handleSubmitArenaChallenge(Session& s,
                                                    const pkt::C2S_SubmitArenaChallenge& request) {
    BountyRole* role = roleOfSession(s);
    if (role == nullptr) {
        return;
    }
    pkt::S2C_SubmitArenaChallenge reply;
    reply.TargetID = request.TargetID;
    reply.RecordUUID = request.RecordUUID;
    // A record id makes the request a revenge, an empty one an attack. This choice decides where
    // the target is looked up and which counter is spent.
    const bool revenge = !request.RecordUUID.empty();
    // Empty means that no target was found, which a plain 0 could not tell from a target whose
    // bounty is 0.
    std::optional<std::uint32_t> targetBounty;
    if (revenge) {
        for (const pkt::SubmitArenaRecordItem& record : role->records) {
            // The id and the attacker must both match, and the record must still be unavenged, so
            // the same record cannot be used for a second revenge.
            if (record.UUID == request.RecordUUID && record.TargetID == request.TargetID && !record.Revenge) {
                targetBounty = record.MobileBounty;
            }
        }
    } else {
        for (const pkt::SubmitArenaPlayerItem& opponent : bountyArenaState(*this).opponents) {
            if (opponent.PlayerID == request.TargetID) {
                targetBounty = opponent.MobileBounty;
            }
        }
    }
    // A reference, so the decrement below reaches the role's own counter and the copy in
    // `reply.TimeData` shows it.
    std::uint32_t& counts = revenge ? role->time.RevengeTime : role->time.AttackTime;
    if (role->time.LeftTime == 0 || !targetBounty || counts == 0) {
        engine::log::info("devserver: bounty challenge of {} refused", request.TargetID);
        reply.BaseData = role->base;
        reply.TimeData = role->time;
        send(s, packetId(PktType::S2C_SubmitArenaChallenge), reply);
        return;
    }
    --counts;
    reply.Sucess = true;
    reply.FixBounty = kFixedGain;
    // Multiplied before dividing, as 15 / 100 would be 0 in integers. A bounty of 250 gives 3750 /
    // 100 = 37.
    reply.MobileBounty = *targetBounty * kTakenPercent / 100;
    reply.JJCScore = kBountyScore;
    reply.PeiYangDan = kPills;
    role->base.FixBounty += reply.FixBounty;
    role->base.MobileBounty += reply.MobileBounty;
    // Taken after both gains are added, and it can only rise. With 1000 fixed and 500 mobile, a
    // win over a bounty of 1000 adds 100 and 150, for a total of 1750. The achievement claims are
    // checked against this peak, not the current sum.
    role->base.HighestBounty =
        std::max(role->base.HighestBounty, role->base.FixBounty + role->base.MobileBounty);
    if (revenge) {
        // Marks every record of this attacker, not just the one named, so one spent count closes
        // them all and a later revenge by another of those records is refused.
        for (pkt::SubmitArenaRecordItem& record : role->records) {
            record.Revenge = record.Revenge || record.TargetID == request.TargetID;
        }
    }
    // Copied only now, so that the client gets the totals and counts after the fight.
    reply.BaseData = role->base;
    reply.TimeData = role->time;
    // The prestige and pills the result window shows are the role's.
    if (RoleState* wallet = roleState(s)) {
        grantShown(
            server(), s, *wallet,
            {{RewardType::sw, 0, reply.JJCScore}, {RewardType::commodity, kPillItem, reply.PeiYangDan}});
    }
    send(s, packetId(PktType::S2C_SubmitArenaChallenge), reply);
    if (const Character* character = roleOf(s)) {
        send(s, packetId(PktType::S2C_BattleQueue), battleFor(*character));
    }
}

void BountyArenaFeature::handleBuySubmitArenaTime(Session& s, const pkt::C2S_BuySubmitArenaTime& request) {
    BountyRole* role = roleOfSession(s);
    if (role == nullptr) {
        return;
    }
    const bool attack = request.Type == 0;
    // Type 0 buys attacks and type 1 revenges. A higher type also lands on the revenge counter
    // here, but is refused below before anything is written through the reference.
    std::uint32_t& bought = attack ? role->time.BuyAttackTime : role->time.BuyRevengeTime;
    // The VIP level is that of the character template, not one kept in the role's bounty record.
    const std::uint32_t allowed = allowance(folder_, characterTemplate().vip.level, attack);
    // Compared before subtracting because the values are unsigned: with 5 bought and 3 allowed the
    // difference would wrap to a huge number instead of 0.
    const std::uint32_t left = bought < allowed ? allowed - bought : 0;
    // Starts out as a refusal with the unchanged times, so both the early return and a failed
    // payment can send it as it stands.
    pkt::S2C_BuySubmitArenaTime reply{false, request.Type, request.Count, role->time};
    // The count is bounded by the day's allowance before it is priced: a count past it would wrap
    // the purchases made and the price list's index.
    if (request.Type > 1 || request.Count == 0 || request.Count > left) {
        engine::log::info("devserver: {} bounty counts asked, {} left to buy today", request.Count, left);
        send(s, packetId(PktType::S2C_BuySubmitArenaTime), reply);
        return;
    }
    const BountyArenaState& state = bountyArenaState(*this);
    // Priced before `bought` grows, since the price depends on how many were bought earlier.
    const std::uint32_t price =
        priceOf(attack ? state.attackPrices : state.revengePrices, bought, request.Count);
    reply.Sucess = charge::pay(*this, s, charge::kCoupons, price);
    if (reply.Sucess) {
        // Two counters move together: the purchases made, which use up the allowance and raise the
        // price, and the counts left to play. Both change only once the payment has succeeded.
        bought += request.Count;
        (attack ? role->time.AttackTime : role->time.RevengeTime) += request.Count;
        reply.TimeData = role->time;
    }
    send(s, packetId(PktType::S2C_BuySubmitArenaTime), reply);
}

void BountyArenaFeature::handleGetSubmitArenaReward(Session& s,
                                                    const pkt::C2S_GetSubmitArenaReward& request) {
    BountyRole* role = roleOfSession(s);
    if (role == nullptr) {
        return;
    }
    const auto& thresholds = bountyArenaState(*this).thresholds;
    // The request must name a threshold exactly. With thresholds 500 and 1000 and a peak of 750, a
    // claim of 500 is granted once, while 600 and 1000 are not.
    const auto reached = thresholds.find(request.Bounty);
    RoleState* wallet = roleState(s);
    // The insert stands last because it changes the state: it runs only when all other conditions
    // hold, so a failed claim is not recorded as taken. Its `second` is false for a repeated
    // claim, which keeps the reward from being granted twice.
    if (reached != thresholds.end() && role->base.HighestBounty >= request.Bounty && wallet != nullptr &&
        role->claimed.insert(request.Bounty).second) {
        grantShown(server(), s, *wallet, reached->second);
    } else {
        engine::log::info("devserver: bounty achievement {} not reached or taken; answered without a claim",
                          request.Bounty);
    }
    // Sent whether or not anything was granted, and it carries only the requested threshold.
    send(s, packetId(PktType::S2C_GetSubmitArenaReward), pkt::S2C_GetSubmitArenaReward{request.Bounty});
}

void BountyArenaFeature::add() {
    folder_ = dataFolder();

    answer(PktType::C2S_GetSubmitArenaData, &BountyArenaFeature::handleGetSubmitArenaData);
    answer(PktType::C2S_SubmitArenaTimeData, &BountyArenaFeature::handleSubmitArenaTimeData);
    answer(PktType::C2S_GetSubmitArenaPlayer, &BountyArenaFeature::handleGetSubmitArenaPlayer);
    answer(PktType::C2S_GetSubmitArenaRecord, &BountyArenaFeature::handleGetSubmitArenaRecord);
    answer(PktType::C2S_SubmitArenaChallenge, &BountyArenaFeature::handleSubmitArenaChallenge);
    answer(PktType::C2S_BuySubmitArenaTime, &BountyArenaFeature::handleBuySubmitArenaTime);
    answer(PktType::C2S_GetSubmitArenaReward, &BountyArenaFeature::handleGetSubmitArenaReward);
    // The lambda captures `this`, so the feature must live as long as the registered answer can be
    // called.
    answerSortData(kSubmitArenaList, [this](Session& s, const pkt::CS_GetSortData& request) {
        pkt::SC_GetSortData reply;
        reply.index = request.index;
        // A copy, so the role's own row and the sorting below stay out of the shared ranking and
        // do not pile up from one request to the next.
        reply.sortlist = bountyArenaState(*this).ranking;
        const Character* character = roleOf(s);
        if (BountyRole* role = roleOfSession(s); role != nullptr && character != nullptr) {
            pkt::SortData own;
            own.name = character->name;
            own.playerid = character->guid;
            // The row is ranked by the current sum of both bounties, not by the highest one
            // reached.
            own.value = role->base.FixBounty + role->base.MobileBounty;
            own.level = character->level;
            own.color = 1;
            reply.sortlist.push_back(own);
            // Highest value first. The own row was appended last and the sort is stable, so on a
            // tie it stands below the fixture rows of the same value.
            std::stable_sort(reply.sortlist.begin(), reply.sortlist.end(),
                             [](const pkt::SortData& left, const pkt::SortData& right) {
                                 return left.value > right.value;
                             });
        }
        send(s, packetId(PktType::SC_GetSortData), reply);
    });
}

}  // namespace devserver

// Stands outside the namespace, hence the qualified name. The class is in an unnamed namespace, so
// it can be named for registration only within this source file.
HG_DEVSERVER_FEATURE(BountyArena, devserver::BountyArenaFeature);
