// The devserver's answers for the recharge promotions. Sample rules: the four first-recharge packs are goods
// 13 to 16 of the recharge list, claimable once paid; the new first-recharge tiers open at 0, 30 and 198 yuan
// recharged; the discount's goods are bought once each for their price, each purchase adding to the progress
// and the purchase count, its charge goal opening when the progress is full; beginner gifts unlock at their
// table delays from the role's start, the lottery of those unlocked before the sample's recharge drawable;
// the first-charge title is claimable after a recharge; the cumulative spend pays out at its day count; the
// spend ranking lists the fixture's rivals in order. Everything not claimable is refused.

#include "devserver/DevServerRecharge.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerPushes.h"
#include "devserver/StateJson.h"

#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/CommonPacketRuins.h"
#include "app/public/ConsumeRankPacket.h"
#include "app/public/CumulativeSpendPacket.h"
#include "app/public/FirstRechargePacket.h"
#include "app/public/FirstTitlePacket.h"
#include "app/public/NewFirstChargePacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/TimeGiftPacket.h"
#include "app/public/TimeLimitPreferentialPacket.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <map>
#include <vector>

namespace devserver {
namespace {

// BuyProgress is capped at this value when goods are bought, and the discount's charge reward can
// only be claimed once it is reached.
constexpr std::uint32_t kRechargeFullProgress = 100;

// The clock's seconds are narrowed to 32 bits so they can be added to and compared with the
// packets' end and trigger times.
std::uint32_t rechargeNow() {
    return static_cast<std::uint32_t>(engine::Clock::nowSeconds());
}

// A fixture item is an array of exactly three unsigned numbers, passed on in the order the item
// declares its members. A missing or wrongly sized array gives a zeroed item instead of an
// exception, so a good without a price still gets one Price entry, with zeroes.
pkt::TimeLimitPreferentialItem rechargeItem(const nlohmann::json& triple) {
    if (!triple.is_array() || triple.size() != 3) {
        return {};
    }
    return {triple[0].get<std::uint32_t>(), triple[1].get<std::uint32_t>(), triple[2].get<std::uint32_t>()};
}

// Holds one role's progress in all the promotions. Several members are the reply packets
// themselves, so handlers change them in place and send them as they are, and what the client sees
// cannot drift from what the claim checks read.
struct RechargeRole {
    // `get` lists the packs paid for and not yet claimed, `alreadyget` the claimed ones, both by
    // goods name.
    pkt::SC_ShouChongData first;
    // Total recharged through the `recharge` hook; it only grows and decides which tiers open.
    std::uint32_t chargedYuan = 0;
    // Tier id, counted from 1, to its state: 0 not reached, 1 claimable, 2 claimed.
    std::map<std::uint8_t, std::uint8_t> tiers;
    pkt::S2C_GetTimeLimitPreferentialData discount;
    // TriggerTime is the start from which the unlock delays count. Record holds entries only for
    // gifts that were recharged for or claimed, as `giftRecord` adds them on demand.
    pkt::S2C_BeginnerGiftData gifts;
    // Its state goes from 0 to 1 on the first recharge while openflag is 1, and from 1 to 2 on the
    // claim.
    pkt::SC_TheFirstCharge title;
    pkt::S2C_CalSpendGoodsList spend;
    // Kept apart from `spend` because the open flag travels in its own packet.
    std::uint8_t spendOpen = 0;
};
HG_DEVSERVER_FIELDS(RechargeRole, first, chargedYuan, tiers, discount, gifts, title, spend, spendOpen);

// Shared by every role: the fixture, the tables and what is derived from them, plus the roles' own
// entries. The loaded part is filled once by `loadRecharge` and then only read; `lottery` can be
// replaced by a hook.
struct RechargeState {
    // Set even when a file could not be read, so a missing fixture is logged once per state and
    // not on every request.
    bool loaded = false;
    // Starts as an empty object, not null, because the JSON library's `value` throws on anything
    // but an object and some handlers read the fixture without a role.
    nlohmann::json fixture = nlohmann::json::object();
    std::vector<std::string> firstGoods;
    // Yuan needed for each tier; index i belongs to tier id i + 1.
    std::vector<std::uint32_t> tierYuan;
    // Gift DefineID to the seconds after the role's TriggerTime at which it unlocks.
    std::map<std::uint32_t, std::uint32_t> unlockDelay;
    // The numbers are added up to give the multiplier of a gift's charge reward: 3, 4 and 5 pay it
    // 12 times over.
    std::vector<std::uint32_t> lottery{3, 4, 5};
    nlohmann::json tierTable = nlohmann::json::object();
    nlohmann::json rebateTable = nlohmann::json::object();
    nlohmann::json spendTable = nlohmann::json::object();
    nlohmann::json giftTable = nlohmann::json::object();
    RoleEntries<RechargeRole> roles;
};
// Only the roles are named here. The fixture, the tables and the lists derived from them can be
// rebuilt by `loadRecharge`.
HG_DEVSERVER_STATE(RechargeState, "RechargeState", roles);

// Appends to firstGoods and tierYuan without clearing them, so it must run once per state; a
// second run would list every pack and tier twice and shift the tier ids. Missing files are logged
// and leave empty objects, which turn into empty lists and default values further on.
void loadRecharge(RechargeState& state, const std::string& fixtures, const std::string& data) {
    state.loaded = true;
    if (const auto file = readJsonFile(fixtures + "/recharge.json"); file && file->is_object()) {
        state.fixture = *file;
    } else {
        engine::log::error("devserver: the recharge promotions have no fixture {}/recharge.json", fixtures);
    }
    for (const nlohmann::json& pack : state.fixture.value("firstRecharge", nlohmann::json::array())) {
        state.firstGoods.push_back(pack.value("goods", std::string()));
    }
    for (const nlohmann::json& yuan : state.fixture.value("newFirstCharge", nlohmann::json::object())
                                          .value("tiers", nlohmann::json::array())) {
        state.tierYuan.push_back(yuan.get<std::uint32_t>());
    }
    // An unreadable table becomes an empty object, so later row lookups find nothing and a claim
    // grants no items instead of failing.
    const auto table = [&](const char* name) {
        const auto file = readJsonFile(data + "/" + name);
        if (!file || !file->is_object()) {
            engine::log::error("devserver: the recharge promotions have no table {}/{}", data, name);
            return nlohmann::json::object();
        }
        return *file;
    };
    state.tierTable = table("newfirstcharge.json");
    state.rebateTable = table("TimeLimitPreferentialRebate.json");
    state.spendTable = table("calspend.json");
    state.giftTable = table("BeginnerGift.json");
    // The delays are indexed by the row's DefineID, while the rewards are later looked up by the
    // row's key through `tableRow`. Both must be the same number for a gift to unlock and pay out.
    for (const auto& [key, row] : state.giftTable.items()) {
        if (row.is_object()) {
            state.unlockDelay[row.value("DefineID", 0U)] = row.value("UnlockTime", 0U);
        }
    }
}

// The time-limited discount's goods and extra reward, given to the role through the one grant.
void grantDiscountItems(DevServer& server, Session& session,
                        const std::vector<pkt::TimeLimitPreferentialItem>& items) {
    RoleState* state = server.roleState(session);
    if (state == nullptr) {
        return;
    }
    // The discount packets have an item type of their own, so each item is copied into the reward
    // type the grant takes.
    std::vector<pkt::OneReward> shown;
    for (const pkt::TimeLimitPreferentialItem& item : items) {
        shown.push_back({item.RewardType, item.DefineID, item.Count});
    }
    grantShown(server, session, *state, shown);
}

// A table row's rewards, `times` over; rows name their count `count`.
std::vector<pkt::OneReward> tableRewards(const nlohmann::json& rows, const char* count,
                                         std::uint32_t times = 1) {
    std::vector<pkt::OneReward> rewards;
    // Anything but an array counts as no rewards, which covers the null that callers pass on when
    // a row lacks its reward list.
    for (const nlohmann::json& one : rows.is_array() ? rows : nlohmann::json::array()) {
        if (one.is_object()) {
            // The multiplication is done in 32 bits: a count of 5 with `times` 12 gives 60.
            rewards.push_back(
                {one.value("RewardType", 0U), one.value("DefineID", 0U), one.value(count, 0U) * times});
        }
    }
    return rewards;
}

// Finds a row by its id written as a decimal string, the form of the tables' keys. A missing row
// gives an empty object, so callers can chain `value` on the result without a check.
const nlohmann::json& tableRow(const nlohmann::json& table, std::uint32_t id) {
    // Static because the function returns a reference, which must outlive the call.
    static const nlohmann::json none = nlohmann::json::object();
    const auto row = table.find(std::to_string(id));
    return row != table.end() && row->is_object() ? *row : none;
}

// Does nothing when the session has no role state. Callers have marked the reward as claimed by
// then, so the claim stands either way.
void grantTableRewards(DevServer& server, Session& session, const std::vector<pkt::OneReward>& rewards) {
    if (RoleState* wallet = server.roleState(session)) {
        grantShown(server, session, *wallet, rewards);
    }
}

// Builds a role's starting record from the fixture. The state must be loaded first, since tiers
// and gift records come from tierYuan and unlockDelay. Times are set relative to now, so each
// role's windows start when it is first seen.
RechargeRole makeRechargeRole(const RechargeState& state) {
    RechargeRole role;
    for (std::size_t i = 0; i < state.tierYuan.size(); ++i) {
        // Every tier starts closed, even one that needs 0 yuan; `recharge` opens it with the first
        // payment.
        role.tiers[static_cast<std::uint8_t>(i + 1)] = 0;
    }
    const nlohmann::json discount = state.fixture.value("timeDiscount", nlohmann::json::object());
    for (const nlohmann::json& one : discount.value("goods", nlohmann::json::array())) {
        pkt::TimeLimitPreferentialGood good;
        good.DefineID = one.value("id", 0U);
        // Product and Price are lists in the packet but hold one item each here; the purchase
        // handler charges only the front of Price.
        good.Product = {rechargeItem(one.value("product", nlohmann::json::array()))};
        good.Price = {rechargeItem(one.value("price", nlohmann::json::array()))};
        good.DisCount = one.value("discount", 100U);
        role.discount.ShopData.Goods.push_back(good);
    }
    role.discount.ChargeData.ChargeEndTime = rechargeNow() + discount.value("chargeSeconds", 3600U);
    role.discount.ChargeData.ChargeLimit = discount.value("chargeLimit", 98U);
    role.discount.ChargeData.ExtraReward = {
        rechargeItem(discount.value("extraReward", nlohmann::json::array()))};
    for (const nlohmann::json& threshold : discount.value("rebates", nlohmann::json::array())) {
        // Each rebate is a number of purchases and whether its reward was taken.
        role.discount.RebateData.Rebates.push_back({threshold.get<std::uint32_t>(), false});
    }
    const nlohmann::json gifts = state.fixture.value("beginnerGift", nlohmann::json::object());
    const std::uint32_t started = gifts.value("startedSecondsAgo", 0U);
    // The start is moved into the past so gifts can be open at once: with startedSecondsAgo 3600,
    // every gift with a delay of up to 3600 seconds is already unlocked.
    role.gifts.TriggerTime = rechargeNow() - started;
    // A recharge made since the start reached the gifts unlocked by then, as `recharge` below does.
    if (const std::uint32_t yuan = gifts.value("chargedYuan", 0U); yuan > 0) {
        // The last number is the yuan credited to the gift, and a value above 0 is what makes its
        // charge reward claimable. Gifts with a longer delay get no record and wait for a recharge
        // made after they unlock.
        for (const auto& [gift, delay] : state.unlockDelay) {
            if (delay <= started) {
                role.gifts.Record.push_back({gift, 0, 0, yuan});
            }
        }
    }
    const nlohmann::json title = state.fixture.value("firstTitle", nlohmann::json::object());
    role.title = {title.value("openflag", 1U), title.value("opentime", 3600U), 0,
                  static_cast<std::uint8_t>(title.value("defineid", 1U))};
    const nlohmann::json spend = state.fixture.value("calSpend", nlohmann::json::object());
    role.spendOpen = static_cast<std::uint8_t>(spend.value("open", 1U));
    role.spend.curday = static_cast<std::uint8_t>(spend.value("curday", 1U));
    role.spend.standday = static_cast<std::uint8_t>(spend.value("standday", 0U));
    role.spend.retdays = static_cast<std::uint8_t>(spend.value("retdays", 0U));
    role.spend.needprice = spend.value("needprice", 0U);
    return role;
}

// Builds the tier packet from chargedYuan and the tier map, for both the client's request and the
// push after a recharge. The map is ordered, so tiers go out by rising id.
pkt::SC_ShouChongMainRet tierState(const RechargeRole& role) {
    pkt::SC_ShouChongMainRet reply;
    reply.openflag = 1;
    reply.chargemoney = role.chargedYuan;
    for (const auto& [id, state] : role.tiers) {
        reply.gearsstate.push_back({id, state});
    }
    return reply;
}

// Finds the gift's record or appends an empty one, so callers need not care whether it exists. The
// reference points into a vector and a later append may move the elements, so do not keep it
// across another call for a different gift.
pkt::S2C_BeginnerGiftRecord& giftRecord(RechargeRole& role, std::uint32_t gift) {
    for (pkt::S2C_BeginnerGiftRecord& record : role.gifts.Record) {
        if (record.DefineID == gift) {
            return record;
        }
    }
    role.gifts.Record.push_back({gift, 0, 0, 0});
    return role.gifts.Record.back();
}

// The result is the address of a reference and so never null.
RechargeState* rechargeStateOf(DevServer& server) {
    return &server.featureState<RechargeState>();
}

// Finds the role of the latest game session for the test hooks. Unlike `roleOfSession` it neither
// loads the state nor creates a record, so it returns null until that role has entered main or
// sent one of the recharge requests.
RechargeRole* latestRechargeRole(DevServer& server) {
    Session* session = server.latestSession(Side::Game);
    Character* character = session != nullptr ? server.roleOf(*session) : nullptr;
    if (character == nullptr) {
        return nullptr;
    }
    RechargeState& state = *rechargeStateOf(server);
    auto found = state.roles.find(character->guid);
    return found == state.roles.end() ? nullptr : &found->second;
}

// Holds no data of its own: handlers reach everything through `roleOfSession` and the shared
// RechargeState, which is also what the hooks in `recharge` change.
class RechargeFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;

  private:
    RechargeRole* roleOfSession(Session& session);
    void handleShouChongGetEnc(Session& s, const pkt::CS_ShouChongGetEnc& r);
    void handleShouChongMain(Session& s, const pkt::CS_ShouChongMain&);
    void handleShouChongGetReward(Session& s, const pkt::CS_ShouChongGetReward& r);
    void handleGetTimeLimitPreferentialData(Session& s, const pkt::C2S_GetTimeLimitPreferentialData&);
    void handleTimeLimitPreferentialBuyProduct(Session& s, const pkt::C2S_TimeLimitPreferentialBuyProduct& r);
    void handleGetTimeLimitPreferentialChargeReward(Session& s,
                                                    const pkt::C2S_GetTimeLimitPreferentialChargeReward&);
    void handleGetTimeLimitPreferentialTotalBuyTime(Session& s,
                                                    const pkt::C2S_GetTimeLimitPreferentialTotalBuyTime&);
    void handleGetTimeLimitPreferentialRebateReward(Session& s,
                                                    const pkt::C2S_GetTimeLimitPreferentialRebateReward& r);
    void handleTheFirstCharge(Session& s, const pkt::CS_TheFirstCharge&);
    void handleFirstChargeLingQu(Session& s, const pkt::CS_FirstChargeLingQu&);
    void handleOpenflag(Session& s, const pkt::C2S_Openflag&);
    void handleOpen(Session& s, const pkt::CS_Open&);
    void handleSupflag(Session& s, const pkt::CS_Supflag&);
    void handleGetEnc(Session& s, const pkt::CS_GetEnc&);
    void handleConsumeRankingMain(Session& s, const pkt::CS_ConsumeRankingMain&);
    void handleBeginnerGiftGetReward(Session& s, const pkt::C2S_BeginnerGiftGetReward& r);
};

}  // namespace

// Entry point of the handlers: loads the fixture on first use and creates the role's record the
// first time it is seen. Handlers that read the fixture or a table call this first, otherwise they
// could meet a state that is still empty. Null means the session has no character.
RechargeRole* RechargeFeature::roleOfSession(Session& session) {
    const std::string folder = dataFolder();
    const Character* character = roleOf(session);
    if (character == nullptr) {
        return nullptr;
    }
    RechargeState& state = featureState<RechargeState>();
    if (!state.loaded) {
        loadRecharge(state, options().fixtures, folder);
    }
    auto found = state.roles.find(character->guid);
    if (found == state.roles.end()) {
        found = state.roles.emplace(character->guid, makeRechargeRole(state)).first;
    }
    return &found->second;
}

// Claims a paid pack. The name must be in `get` and not in `alreadyget`; it is moved from one to
// the other before the grant, so a repeated request finds nothing to claim.
void RechargeFeature::handleShouChongGetEnc(Session& s, const pkt::CS_ShouChongGetEnc& r) {
    RechargeRole* role = roleOfSession(s);
    if (role == nullptr) {
        return;
    }
    auto& get = role->first.get;
    const auto found = std::find(get.begin(), get.end(), r.goodsname);
    const bool claimed = std::find(role->first.alreadyget.begin(), role->first.alreadyget.end(),
                                   r.goodsname) != role->first.alreadyget.end();
    if (found != get.end() && !claimed) {
        get.erase(found);
        role->first.alreadyget.push_back(r.goodsname);
        // The rewards are looked up in the fixture by goods name, as the role's record holds names
        // only.
        for (const nlohmann::json& pack :
             featureState<RechargeState>().fixture.value("firstRecharge", nlohmann::json::array())) {
            RoleState* wallet = roleState(s);
            if (wallet != nullptr && pack.is_object() && pack.value("goods", std::string()) == r.goodsname) {
                grantShown(server(), s, *wallet, rewardRows(pack.value("rewards", nlohmann::json())));
            }
        }
    } else {
        engine::log::info("devserver: first-recharge claim of {} refused",
                          engine::log::printable(r.goodsname));
    }
    // Refused or not, the record follows: the client has no other answer.
    send(s, packetId(PktType::SC_ShouChongData), role->first);
}

void RechargeFeature::handleShouChongMain(Session& s, const pkt::CS_ShouChongMain&) {
    if (RechargeRole* role = roleOfSession(s)) {
        send(s, packetId(PktType::SC_ShouChongMainRet), tierState(*role));
    }
}

void RechargeFeature::handleShouChongGetReward(Session& s, const pkt::CS_ShouChongGetReward& r) {
    RechargeRole* role = roleOfSession(s);
    // Starts as a refusal, with error code 1 and the asked id echoed; only a successful claim sets
    // the code to 0. A session without a role still gets this answer.
    pkt::SC_ShouChongGetRewardRet reply{1, r.id};
    if (role != nullptr) {
        const auto tier = role->tiers.find(r.id);
        // Only state 1 pays. A closed tier (0), a claimed one (2) and an unknown id all keep the
        // refusal.
        if (tier != role->tiers.end() && tier->second == 1) {
            tier->second = 2;
            reply.errorcode = 0;
            grantTableRewards(
                server(), s,
                tableRewards(
                    tableRow(featureState<RechargeState>().tierTable, r.id).value("reward", nlohmann::json()),
                    "Count"));
        }
    }
    send(s, packetId(PktType::SC_ShouChongGetRewardRet), reply);
}

void RechargeFeature::handleGetTimeLimitPreferentialData(Session& s,
                                                         const pkt::C2S_GetTimeLimitPreferentialData&) {
    if (RechargeRole* role = roleOfSession(s)) {
        auto& charge = role->discount.ChargeData;
        // A charge window that has run out is reopened from now before the data is sent, so the
        // client does not receive an end time in the past. Progress, charged value and bought
        // goods are left as they are.
        if (charge.ChargeEndTime <= rechargeNow()) {
            const nlohmann::json discount =
                featureState<RechargeState>().fixture.value("timeDiscount", nlohmann::json::object());
            charge.ChargeEndTime = rechargeNow() + discount.value("chargeSeconds", 3600U);
        }
        send(s, packetId(PktType::S2C_GetTimeLimitPreferentialData), role->discount);
    }
}

void RechargeFeature::handleTimeLimitPreferentialBuyProduct(
    Session& s, const pkt::C2S_TimeLimitPreferentialBuyProduct& r) {
    RechargeRole* role = roleOfSession(s);
    // Refused until proven otherwise; the zeroes are replaced by the role's real progress and end
    // time below, also when the purchase fails.
    pkt::S2C_TimeLimitPreferentialBuyProduct reply{false, r.DefineID, 0, 0};
    if (role != nullptr) {
        auto& goods = role->discount.ShopData.Goods;
        const auto good = std::find_if(goods.begin(), goods.end(),
                                       [&](const auto& one) { return one.DefineID == r.DefineID; });
        // The payment comes last in the chain on purpose: an unknown or already bought good, or
        // one without a price, stops the evaluation before anything is charged.
        if (good != goods.end() && !good->BuyFlag && !good->Price.empty() &&
            charge::pay(*this, s, good->Price.front().RewardType, good->Price.front().Count)) {
            good->BuyFlag = true;
            const std::uint32_t step = featureState<RechargeState>()
                                           .fixture.value("timeDiscount", nlohmann::json::object())
                                           .value("progressPerBuy", 40U);
            // With the default step of 40, three purchases take the progress to 40, 80 and then
            // 100, since the sum of 120 is capped.
            role->discount.BuyProgress = std::min(kRechargeFullProgress, role->discount.BuyProgress + step);
            // Counts purchases without a cap and is not reset by the charge reward, so rebates
            // keep counting after the progress returns to 0.
            role->discount.TotalBuyTime += 1;
            reply.SucessFlag = true;
            grantDiscountItems(server(), s, good->Product);
        }
        reply.BuyProgress = role->discount.BuyProgress;
        reply.ChargeEndTime = role->discount.ChargeData.ChargeEndTime;
    }
    send(s, packetId(PktType::S2C_TimeLimitPreferentialBuyProduct), reply);
}

void RechargeFeature::handleGetTimeLimitPreferentialChargeReward(
    Session& s, const pkt::C2S_GetTimeLimitPreferentialChargeReward&) {
    RechargeRole* role = roleOfSession(s);
    pkt::S2C_GetTimeLimitPreferentialChargeReward reply;
    // Both conditions must hold: a full progress bar and enough yuan recharged since the last
    // claim. ChargeValue grows with every recharge, whether or not the bar was full at the time.
    if (role != nullptr && role->discount.BuyProgress >= kRechargeFullProgress &&
        role->discount.ChargeData.ChargeValue >= role->discount.ChargeData.ChargeLimit) {
        // Both counters start again from 0, and yuan above the limit is not carried over: 150
        // recharged against a limit of 98 leaves 0.
        role->discount.BuyProgress = 0;
        role->discount.ChargeData.ChargeValue = 0;
        reply.SucessFlag = true;
        grantDiscountItems(server(), s, role->discount.ChargeData.ExtraReward);
    }
    if (role != nullptr) {
        // Copied after the reset, so a successful reply already shows the new round's charged
        // value.
        reply.ChargeData = role->discount.ChargeData;
    }
    send(s, packetId(PktType::S2C_GetTimeLimitPreferentialChargeReward), reply);
}

void RechargeFeature::handleGetTimeLimitPreferentialTotalBuyTime(
    Session& s, const pkt::C2S_GetTimeLimitPreferentialTotalBuyTime&) {
    RechargeRole* role = roleOfSession(s);
    send(s, packetId(PktType::S2C_GetTimeLimitPreferentialTotalBuyTime),
         pkt::S2C_GetTimeLimitPreferentialTotalBuyTime{role != nullptr ? role->discount.TotalBuyTime : 0});
}

void RechargeFeature::handleGetTimeLimitPreferentialRebateReward(
    Session& s, const pkt::C2S_GetTimeLimitPreferentialRebateReward& r) {
    RechargeRole* role = roleOfSession(s);
    pkt::S2C_GetTimeLimitPreferentialRebateReward reply{false, r.BuyTime};
    if (role != nullptr) {
        for (pkt::TLPRebate& rebate : role->discount.RebateData.Rebates) {
            // The requested number must match a rebate exactly, be untaken and already reached:
            // with 3 purchases the rebate for 3 can be claimed, the one for 5 cannot.
            if (rebate.BuyTime == r.BuyTime && !rebate.ReceiveFlag &&
                rebate.BuyTime <= role->discount.TotalBuyTime) {
                rebate.ReceiveFlag = true;
                reply.SucessFlag = true;
                // The rebate table is keyed by the number of purchases, so BuyTime serves as the
                // row id.
                grantTableRewards(
                    server(), s,
                    tableRewards(tableRow(featureState<RechargeState>().rebateTable, rebate.BuyTime)
                                     .value("RebateReward", nlohmann::json()),
                                 "Count"));
                break;
            }
        }
    }
    send(s, packetId(PktType::S2C_GetTimeLimitPreferentialRebateReward), reply);
}

void RechargeFeature::handleTheFirstCharge(Session& s, const pkt::CS_TheFirstCharge&) {
    if (RechargeRole* role = roleOfSession(s)) {
        send(s, packetId(PktType::SC_TheFirstCharge), role->title);
    }
}

void RechargeFeature::handleFirstChargeLingQu(Session& s, const pkt::CS_FirstChargeLingQu&) {
    RechargeRole* role = roleOfSession(s);
    pkt::SC_FirstChargeLingQu reply{1, 0, 0, 0};
    // State 1 is reached only through a recharge, and moving on to 2 makes the claim a one-time
    // one.
    if (role != nullptr && role->title.state == 1) {
        role->title.state = 2;
        reply = {0, 40002, 4, 1};
        if (RoleState* wallet = roleState(s)) {
            // The grant is built from the reply's own fields, so the item shown to the client and
            // the item given cannot differ.
            grantShown(server(), s, *wallet, {{reply.etype, reply.defineid, reply.num}});
        }
    }
    send(s, packetId(PktType::SC_FirstChargeLingQu), reply);
}

void RechargeFeature::handleOpenflag(Session& s, const pkt::C2S_Openflag&) {
    RechargeRole* role = roleOfSession(s);
    send(s, packetId(PktType::S2C_CalSpendOpen),
         pkt::S2C_CalSpendOpen{role != nullptr ? role->spendOpen : std::uint8_t{0}});
}

void RechargeFeature::handleOpen(Session& s, const pkt::CS_Open&) {
    if (RechargeRole* role = roleOfSession(s)) {
        send(s, packetId(PktType::S2C_CalSpendGoodsList), role->spend);
    }
}

// Buys back missed days for diamonds. With standday 3 and retdays 2, paying needprice brings
// standday to 5 and clears both the missed days and the price.
void RechargeFeature::handleSupflag(Session& s, const pkt::CS_Supflag&) {
    RechargeRole* role = roleOfSession(s);
    pkt::SC_Supflag reply{0};
    // The missed days are checked before the payment, so a role with none to make up is not
    // charged. Clearing retdays afterwards makes a second request fail here.
    if (role != nullptr && role->spend.retdays > 0 &&
        charge::pay(*this, s, charge::kDiamonds, role->spend.needprice)) {
        role->spend.standday = static_cast<std::uint8_t>(role->spend.standday + role->spend.retdays);
        role->spend.retdays = 0;
        role->spend.needprice = 0;
        reply.state = 1;
    }
    send(s, packetId(PktType::SC_Supflag), reply);
}

void RechargeFeature::handleGetEnc(Session& s, const pkt::CS_GetEnc&) {
    RechargeRole* role = roleOfSession(s);
    pkt::SC_GetEnc reply{0};
    // Read before the role is checked. Without a role the fixture may still be the empty object,
    // and the default of 5 days is used.
    const std::uint32_t needed = featureState<RechargeState>()
                                     .fixture.value("calSpend", nlohmann::json::object())
                                     .value("continueday", 5U);
    // Pays once, as getencstate 2 marks it as taken. Days bought through `handleSupflag` count
    // towards the goal, because they are added to the same standday.
    if (role != nullptr && role->spend.getencstate != 2 && role->spend.standday >= needed) {
        role->spend.getencstate = 2;
        reply.state = 1;
        // The reward always comes from row 1 of the spend table, whose entries name their count
        // Allnumber instead of Count.
        grantTableRewards(
            server(), s,
            tableRewards(tableRow(featureState<RechargeState>().spendTable, 1).value("enc", nlohmann::json()),
                         "Allnumber"));
    }
    send(s, packetId(PktType::SC_GetEnc), reply);
}

void RechargeFeature::handleConsumeRankingMain(Session& s, const pkt::CS_ConsumeRankingMain&) {
    // Called for its side effect as well: it loads the fixture that the ranking is read from.
    if (roleOfSession(s) == nullptr) {
        return;
    }
    const nlohmann::json rank =
        featureState<RechargeState>().fixture.value("consumeRank", nlohmann::json::object());
    pkt::SC_ConsumeRankingMain reply;
    reply.openflag = static_cast<std::uint8_t>(rank.value("openflag", 1U));
    // Worked out anew for each request, so the ranking's remaining time starts over every time the
    // client asks.
    reply.endtime = rechargeNow() + rank.value("endsInSeconds", 86400U);
    reply.consume = rank.value("ownSpend", 0U);
    std::uint32_t place = 0;
    for (const nlohmann::json& entry : rank.value("players", nlohmann::json::array())) {
        pkt::ConsumePlayerData player;
        // Places follow the fixture's order and start at 1; the entries are not sorted by spend,
        // so the fixture must list them from highest to lowest. The place also makes the player
        // id, such as dev-rival-1.
        player.rank = ++place;
        player.consume = entry.value("consume", 0U);
        player.servername = entry.value("server", std::string("开发服"));
        player.playername = entry.value("name", std::string());
        player.color = static_cast<std::uint8_t>(entry.value("color", 1U));
        player.icon = entry.value("icon", 1U);
        player.playerid = "dev-rival-" + std::to_string(place);
        reply.playerList.push_back(player);
    }
    send(s, packetId(PktType::SC_ConsumeRankingMain), reply);
}

void RechargeFeature::handleBeginnerGiftGetReward(Session& s, const pkt::C2S_BeginnerGiftGetReward& r) {
    RechargeRole* role = roleOfSession(s);
    // The gift and the asked kind of reward are echoed. The code 1 means refused and the empty
    // list means no lottery numbers.
    pkt::S2C_BeginnerGiftGetReward reply{r.DefineID, r.Charge, 1, {}};
    const RechargeState& state = featureState<RechargeState>();
    const auto delay = state.unlockDelay.find(r.DefineID);
    // The gift must be in the table and its delay must have passed. A gift that is unknown or
    // still locked gets no record, because `giftRecord` runs only inside this branch.
    if (role != nullptr && delay != state.unlockDelay.end() &&
        role->gifts.TriggerTime + delay->second <= rechargeNow()) {
        pkt::S2C_BeginnerGiftRecord& record = giftRecord(*role, r.DefineID);
        // Charge 0 asks for the normal reward, any other value for the charge reward. The two are
        // tracked separately, so each can be claimed once and in either order.
        if (r.Charge == 0 && record.Normal == 0) {
            record.Normal = 1;
            reply.RetCode = 0;
            grantTableRewards(
                server(), s,
                tableRewards(tableRow(state.giftTable, r.DefineID).value("NormalReward", nlohmann::json()),
                             "Count"));
        } else if (r.Charge != 0 && record.Charge == 0 && record.ChargeValue > 0) {
            // Reached only when yuan was credited to this gift, by `recharge` or from the fixture
            // when the role was made.
            record.Charge = 1;
            reply.RetCode = 0;
            // The client receives the same numbers that are added up below, so the draw it shows
            // agrees with the amount granted. An empty list gives a multiplier of 0 and so counts
            // of 0.
            reply.Mutiple = state.lottery;
            std::uint32_t times = 0;
            for (const std::uint32_t digit : state.lottery) {
                times += digit;
            }
            grantTableRewards(
                server(), s,
                tableRewards(tableRow(state.giftTable, r.DefineID).value("ChargeReward", nlohmann::json()),
                             "Count", times));
        }
    }
    send(s, packetId(PktType::S2C_BeginnerGiftGetReward), reply);
}

// Registers the packs, the push at entering main and one handler per request. The goods list is
// filled here and not on first use, because the packs do not depend on any role.
void RechargeFeature::add() {
    const std::string folder = dataFolder();
    // The first-recharge packs join the recharge goods list.
    {
        // A throwaway state, read only for its packs. Loading the shared state here instead would
        // need care, since `loadRecharge` must not run on it twice.
        RechargeState probe;
        loadRecharge(probe, options().fixtures, folder);
        for (const nlohmann::json& pack : probe.fixture.value("firstRecharge", nlohmann::json::array())) {
            pkt::ChargeGoods goods;
            goods.goods = pack.value("goods", std::string());
            goods.worth_money = pack.value("yuan", 0U);
            // The in-game worth is ten times the price: a pack of 6 yuan is worth 60.
            goods.worth_game = goods.worth_money * 10;
            goods.cl_name = "首充礼包";
            goods.service = "charge";
            goods.idmark = static_cast<std::uint8_t>(pack.value("idmark", 0U));
            goods.display = 0;
            for (const nlohmann::json& reward : pack.value("rewards", nlohmann::json::array())) {
                // Rewards are read by position, so each must be an array of at least three
                // numbers; there is no size check as in `rechargeItem`.
                goods.goodslist.push_back({reward[0].get<std::uint32_t>(), reward[1].get<std::uint32_t>(),
                                           reward[2].get<std::uint32_t>()});
            }
            chargeGoods().push_back(goods);
        }
    }

    // Entering main also creates the role's record through `roleOfSession`, which is what lets the
    // test hooks find the role afterwards.
    pushAtEnterMain([this](Session& s, const Character&) {
        RechargeRole* role = roleOfSession(s);
        if (role == nullptr) {
            return;
        }
        send(s, packetId(PktType::SC_ShouChongData), role->first);
        send(s, packetId(PktType::S2C_GetTimeLimitPreferentialData), role->discount);
        send(s, packetId(PktType::S2C_BeginnerGiftData), role->gifts);
    });
    answer(PktType::CS_ShouChongGetEnc, &RechargeFeature::handleShouChongGetEnc);
    answer(PktType::CS_ShouChongMain, &RechargeFeature::handleShouChongMain);
    answer(PktType::CS_ShouChongGetReward, &RechargeFeature::handleShouChongGetReward);
    answer(PktType::C2S_GetTimeLimitPreferentialData, &RechargeFeature::handleGetTimeLimitPreferentialData);
    answer(PktType::C2S_TimeLimitPreferentialBuyProduct,
           &RechargeFeature::handleTimeLimitPreferentialBuyProduct);
    answer(PktType::C2S_GetTimeLimitPreferentialChargeReward,
           &RechargeFeature::handleGetTimeLimitPreferentialChargeReward);
    answer(PktType::C2S_GetTimeLimitPreferentialTotalBuyTime,
           &RechargeFeature::handleGetTimeLimitPreferentialTotalBuyTime);
    answer(PktType::C2S_GetTimeLimitPreferentialRebateReward,
           &RechargeFeature::handleGetTimeLimitPreferentialRebateReward);
    answer(PktType::CS_TheFirstCharge, &RechargeFeature::handleTheFirstCharge);
    answer(PktType::CS_FirstChargeLingQu, &RechargeFeature::handleFirstChargeLingQu);
    answer(PktType::C2S_Openflag, &RechargeFeature::handleOpenflag);
    answer(PktType::CS_Open, &RechargeFeature::handleOpen);
    answer(PktType::CS_Supflag, &RechargeFeature::handleSupflag);
    answer(PktType::CS_GetEnc, &RechargeFeature::handleGetEnc);
    answer(PktType::CS_ConsumeRankingMain, &RechargeFeature::handleConsumeRankingMain);
    answer(PktType::C2S_BeginnerGiftGetReward, &RechargeFeature::handleBeginnerGiftGetReward);
}

namespace recharge {

// Marks a pack as paid for the latest role, which makes it claimable; the rewards follow only when
// the client claims it. Returns false when that role has no record yet or the goods are not a
// first-recharge pack, otherwise the result of the push.
bool payFirstRecharge(DevServer& server, const std::string& goods) {
    RechargeState& state = *rechargeStateOf(server);
    RechargeRole* role = latestRechargeRole(server);
    if (role == nullptr ||
        std::find(state.firstGoods.begin(), state.firstGoods.end(), goods) == state.firstGoods.end()) {
        return false;
    }
    // Paying again before the claim does not list the pack twice, so it still gives one claim.
    if (std::find(role->first.get.begin(), role->first.get.end(), goods) == role->first.get.end()) {
        role->first.get.push_back(goods);
    }
    return server.push(packetId(PktType::SC_ShouChongData), role->first);
}

// Credits one recharge to every promotion that counts yuan and pushes each change as it is made.
// It grants nothing itself: it only moves states to claimable. Returns false, with nothing
// changed, when the latest role has no record; the results of the single pushes are not reported.
bool recharge(DevServer& server, std::uint32_t yuan) {
    RechargeState& state = *rechargeStateOf(server);
    RechargeRole* role = latestRechargeRole(server);
    if (role == nullptr) {
        return false;
    }
    role->chargedYuan += yuan;
    // Only the first recharge gets through, as state 1 or 2 means the title is already claimable
    // or claimed.
    if (role->title.openflag == 1 && role->title.state == 0) {
        role->title.state = 1;
        server.push(packetId(PktType::SC_TheFirstCharge), role->title);
    }
    for (std::size_t i = 0; i < state.tierYuan.size(); ++i) {
        std::uint8_t& tier = role->tiers[static_cast<std::uint8_t>(i + 1)];
        // The minimum of 1 keeps a tier of 0 yuan closed until something has been paid. With tiers
        // at 0, 30 and 198, a first recharge of 30 opens tiers 1 and 2. Claimed tiers are in state
        // 2 and so are not opened again.
        if (tier == 0 && role->chargedYuan >= std::max<std::uint32_t>(state.tierYuan[i], 1)) {
            tier = 1;
        }
    }
    server.push(packetId(PktType::SC_ShouChongMainRet), tierState(*role));
    // Counts towards the discount's charge limit, separately from chargedYuan, because a claim
    // resets this value and not the total.
    role->discount.ChargeData.ChargeValue += yuan;
    server.push(packetId(PktType::S2C_TimeLimitPreferentialChargeValue),
                pkt::S2C_TimeLimitPreferentialChargeValue{role->discount.ChargeData.ChargeValue});
    for (const auto& [gift, delay] : state.unlockDelay) {
        // Only gifts unlocked by now are credited. A recharge made earlier does not count for a
        // gift that unlocks later; that one needs a new recharge.
        if (role->gifts.TriggerTime + delay <= rechargeNow()) {
            pkt::S2C_BeginnerGiftRecord& record = giftRecord(*role, gift);
            // Once the charge reward is claimed, its recorded amount stays fixed and no further
            // update is pushed. Until then the recharges add up: 6 and then 30 give 36.
            if (record.Charge == 0) {
                record.ChargeValue += yuan;
                server.push(packetId(PktType::S2C_BeginnerGiftRecord), record);
            }
        }
    }
    return true;
}

// Replaces the numbers for all roles from the next charge-reward claim on. Their sum is the
// multiplier, so 1, 1 and 1 pay the reward three times over.
void setLotteryNumbers(DevServer& server, std::vector<std::uint32_t> numbers) {
    rechargeStateOf(server)->lottery = std::move(numbers);
}

}  // namespace recharge
}  // namespace devserver

// The class lives in an unnamed namespace, so it can be named only within this source file and has
// to be registered here.
HG_DEVSERVER_FEATURE(Recharge, devserver::RechargeFeature);
