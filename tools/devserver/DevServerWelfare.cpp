// The devserver's answers for the welfare pages: weekly welfare, the VIP gifts, the cards and the beginner
// welfare. The sample rules: a task is claimed while its condition's count is above the claims made, a
// discount purchase while it is not sold out and the coupons cover the tier's price; a daily VIP gift is
// claimed once per level from yesterday's level to today's, a weekly one bought once per row from last week's
// level to today's; a card with days left is claimed once a day; a beginner product is bought within its
// limit and the coupons. What is refused changes nothing: the state goes back as it was (the VIP gifts and
// the cards carry no error), or with a nonzero code.

#include "devserver/DevServerWelfare.h"
#include "devserver/DevServerCharge.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerPushes.h"

#include "app/public/ActivityPagePacket.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/LoginPacket.h"
#include "app/public/PacketEnum.h"

#include "app/public/WelfarePacket.h"
#include "app/public/enum/RewardEnums.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace devserver {
namespace {

// A missing key or a value that is not a number reads as 0, so a fixture row may leave fields out.
std::uint32_t unsignedOf(const nlohmann::json& row, const char* name) {
    const auto found = row.find(name);
    return found != row.end() && found->is_number() ? found->get<std::uint32_t>() : 0;
}

float floatOf(const nlohmann::json& row, const char* name) {
    const auto found = row.find(name);
    return found != row.end() && found->is_number() ? found->get<float>() : 0.0F;
}

// An element that is not a number becomes 0 instead of being skipped, which keeps the later ones
// at their index; the reward handler compares `Param` and `CurParam` by position.
std::vector<std::uint32_t> listOf(const nlohmann::json& row, const char* name) {
    std::vector<std::uint32_t> list;
    if (const auto found = row.find(name); found != row.end() && found->is_array()) {
        for (const nlohmann::json& one : *found) {
            list.push_back(one.is_number() ? one.get<std::uint32_t>() : 0);
        }
    }
    return list;
}

std::vector<pkt::WeekBenefitsGood> goodsOf(const nlohmann::json& row, const char* name) {
    std::vector<pkt::WeekBenefitsGood> goods;
    if (const auto found = row.find(name); found != row.end() && found->is_array()) {
        for (const nlohmann::json& one : *found) {
            goods.push_back(
                {unsignedOf(one, "RewardType"), unsignedOf(one, "DefineID"), unsignedOf(one, "Count")});
        }
    }
    return goods;
}

// What a claimed week-benefit record pays, as its pop-up shows it: the chosen base reward (1-based `choice`)
// or every one, each with its bonus (count times `Bonus`, at two decimals, rounded up), then the extras.
std::vector<pkt::OneReward> weekGains(const pkt::WeekBenefitsItem& record, std::uint32_t choice) {
    std::vector<pkt::OneReward> gains;
    for (std::size_t i = 0; i < record.BaseReward.size(); ++i) {
        if (record.Seaoect != 0 && i + 1 != choice) {
            continue;
        }
        const pkt::WeekBenefitsGood& good = record.BaseReward[i];
        // Rounding to whole hundredths first removes the float's error, which the round-up would
        // otherwise turn into an extra unit. Count 10 at bonus 0.1F gives slightly more than 1, is
        // brought back to 100 hundredths and pays 1, not 2. Count 5 at 0.3F gives 150 hundredths,
        // so 1.5 becomes 2 and the reward is 7.
        const double hundredths =
            std::round(static_cast<double>(good.Count) * static_cast<double>(record.Bonus) * 100.0);
        const auto bonus = record.Bonus > 0 ? static_cast<std::uint32_t>(std::ceil(hundredths / 100.0)) : 0U;
        gains.push_back({good.RewardType, good.DefineID, good.Count + bonus});
    }
    for (const pkt::WeekBenefitsGood& good : record.ExtraReward) {
        gains.push_back({good.RewardType, good.DefineID, good.Count});
    }
    return gains;
}

pkt::WeekBenefitsItem recordOf(const nlohmann::json& row) {
    pkt::WeekBenefitsItem item;
    item.DefineID = unsignedOf(row, "DefineID");
    item.TabNum = unsignedOf(row, "TabNum");
    item.Type = unsignedOf(row, "Type");
    item.Param = listOf(row, "Param");
    item.MaxCount = unsignedOf(row, "MaxCount");
    item.BaseReward = goodsOf(row, "BaseReward");
    item.Bonus = floatOf(row, "Bonus");
    item.Seaoect = unsignedOf(row, "Seaoect");
    item.ExtraReward = goodsOf(row, "ExtraReward");
    item.OrgCost = goodsOf(row, "OrgCost");
    // The tiers keep the order of the fixture, and `tierPrice` depends on it.
    if (const auto tiers = row.find("DisCount"); tiers != row.end() && tiers->is_array()) {
        for (const nlohmann::json& tier : *tiers) {
            item.DisCount.push_back({unsignedOf(tier, "LimitCount"), floatOf(tier, "DisCount")});
        }
    }
    item.JumpTo = unsignedOf(row, "JumpTo");
    // Progress is read from the fixture too, so a record can start partway through, with claims or
    // purchases already counted.
    item.CurCount = unsignedOf(row, "CurCount");
    item.CurParam = listOf(row, "CurParam");
    item.AccomplishedTime = unsignedOf(row, "AccomplishedTime");
    item.DisCountFactor = unsignedOf(row, "DisCountFactor");
    return item;
}

// Each value is narrowed to a byte, so the fixture's numbers have to stay within 0 to 255.
std::vector<std::uint8_t> bytesOf(const nlohmann::json& row, const char* name) {
    std::vector<std::uint8_t> list;
    for (std::uint32_t one : listOf(row, name)) {
        list.push_back(static_cast<std::uint8_t>(one));
    }
    return list;
}

// The price at the tier the purchase count has reached, rounded as the client shows it.
std::int64_t tierPrice(const pkt::WeekBenefitsItem& item, std::uint32_t count) {
    // The last tier whose limit is reached wins, so tiers must be listed by rising `LimitCount`.
    // With tiers 0 at 0.9 and 3 at 0.8, a `DisCountFactor` of 3 picks 0.8, and a count of 99 gives
    // 79.20, charged as 80.
    float factor = 0;
    for (const pkt::WeekBenefitsDisCount& tier : item.DisCount) {
        if (tier.LimitCount <= item.DisCountFactor) {
            factor = tier.DisCount;
        }
    }
    // No tier reached, or a factor of zero, means the full price.
    if (factor <= 0) {
        return count;
    }
    char printed[64];
    // Printing at two decimals drops the float's error before the round-up: 100 at 0.8F is
    // slightly above 80, prints as 80.00 and costs 80, where a direct round-up would give 81.
    std::snprintf(printed, sizeof printed, "%.2f", static_cast<double>(count) * static_cast<double>(factor));
    return static_cast<std::int64_t>(std::ceil(std::strtod(printed, nullptr)));
}

bool holds(const std::vector<std::uint8_t>& list, std::uint32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The class has no fields of its own. All handlers work on the `WelfareState` kept by the server,
// so a change made by one request is what the next request and the next entry push see.
class WelfareFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;

  private:
    WelfareState& stateOfWelfare();
    // The role's welfare record, made from the fixture at its first use; null without a role.
    WelfareRole* roleOfSession(Session& session);
    std::uint32_t vipOf();
    // Takes the coupons when they cover the price; the client hears of the change.
    bool pay(Session& s, double price);
    void handleGetWeekBenefitsData(Session& s, const pkt::C2S_GetWeekBenefitsData&);
    void handleGetWeekBenefitsReward(Session& s, const pkt::C2S_GetWeekBenefitsReward& request);
    void handleGetActivityVipEnc(Session& s, const pkt::CS_GetActivityVipEnc& request);
    void handleActivityYueKaGetEnc(Session& s, const pkt::CS_ActivityYueKaGetEnc& request);
    void handleBeginnerBonusBuy(Session& s, const pkt::C2S_BeginnerBonusBuy& request);
};

}  // namespace

// Reads the fixture and both client tables at the first call; later calls return the same state
// without touching the files.
WelfareState& WelfareFeature::stateOfWelfare() {
    const std::string folder = dataFolder();
    WelfareState& state = featureState<WelfareState>();
    if (!state.loaded) {
        // Set before the reads, so a missing fixture is reported once. The empty object put in its
        // place keeps the later `value` lookups working, since they throw on anything that is not
        // an object.
        state.loaded = true;
        if (const auto file = readJsonFile(options().fixtures + "/welfare.json"); file && file->is_object()) {
            state.fixture = *file;
        } else {
            engine::log::error("devserver: the welfare pages have no fixture {}/welfare.json",
                               options().fixtures);
            state.fixture = nlohmann::json::object();
        }
        // A missing table becomes an empty one: without VIP rows no gift matches, and without
        // beginner days each purchase is refused.
        state.vipTable = readJsonFile(folder + "/activityvipenc.json").value_or(nlohmann::json::array());
        state.beginnerTable = readJsonFile(folder + "/BeginnerBonus.json").value_or(nlohmann::json::object());
    }
    return state;
}

WelfareRole* WelfareFeature::roleOfSession(Session& session) {
    const Character* role = roleOf(session);
    if (role == nullptr) {
        return nullptr;
    }
    WelfareState& state = stateOfWelfare();
    // `made` is true only when the role had no record yet. An existing record is returned
    // untouched, so claims and purchases survive a new session of the same role.
    auto [found, made] = state.roles.try_emplace(role->guid);
    if (made) {
        WelfareRole& fresh = found->second;
        const nlohmann::json week = state.fixture.value("week", nlohmann::json::object());
        // The end is fixed as an absolute time when the record is made. Made at second 1000 with
        // `endInSeconds` 600, it stays 1600 however often the page is requested.
        fresh.week.EndTime =
            static_cast<std::uint32_t>(engine::Clock::nowSeconds()) + unsignedOf(week, "endInSeconds");
        for (const nlohmann::json& row : week.value("records", nlohmann::json::array())) {
            fresh.week.List.push_back(recordOf(row));
        }
        const nlohmann::json vip = state.fixture.value("vip", nlohmann::json::object());
        fresh.vip.daybuylist = bytesOf(vip, "daybuylist");
        fresh.vip.weekbuylist = bytesOf(vip, "weekbuylist");
        fresh.vip.weekresettime = unsignedOf(vip, "weekresettime");
        fresh.vip.yesterdayvip = static_cast<std::uint8_t>(unsignedOf(vip, "yesterdayvip"));
        fresh.vip.lastweekvip = static_cast<std::uint8_t>(unsignedOf(vip, "lastweekvip"));
        for (const nlohmann::json& card : state.fixture.value("cards", nlohmann::json::array())) {
            fresh.cards.push_back({static_cast<std::uint8_t>(unsignedOf(card, "left")),
                                   static_cast<std::uint8_t>(unsignedOf(card, "get")),
                                   static_cast<std::uint8_t>(unsignedOf(card, "enctype"))});
        }
        const nlohmann::json beginner = state.fixture.value("beginner", nlohmann::json::object());
        fresh.beginner.Open = unsignedOf(beginner, "Open");
        fresh.beginner.ServerDay = unsignedOf(beginner, "ServerDay");
        fresh.beginner.CreateDay = unsignedOf(beginner, "CreateDay");
        for (const nlohmann::json& record : beginner.value("BuyRecord", nlohmann::json::array())) {
            fresh.beginner.BuyRecord.push_back({unsignedOf(record, "DefineID"), unsignedOf(record, "Count")});
        }
    }
    return &found->second;
}

// A level set in the state overrides the one in the character template, for both the gift checks
// and the push at entry.
std::uint32_t WelfareFeature::vipOf() {
    return stateOfWelfare().vipLevel.value_or(characterTemplate().vip.level);
}

// A true result means the price is already taken, so callers test every other condition before
// calling this.
bool WelfareFeature::pay(Session& s, double price) {
    return charge::pay(*this, s, RewardType::unbind, price);
}

void WelfareFeature::handleGetWeekBenefitsData(Session& s, const pkt::C2S_GetWeekBenefitsData&) {
    if (WelfareRole* role = roleOfSession(s)) {
        send(s, packetId(PktType::S2C_GetWeekBenefitsData), role->week);
    }
}

// The reply goes out in every case and starts as refused; `Ret` becomes 0 only once the claim or
// purchase is counted.
void WelfareFeature::handleGetWeekBenefitsReward(Session& s, const pkt::C2S_GetWeekBenefitsReward& request) {
    pkt::S2C_GetWeekBenefitsReward reply;
    reply.DefineID = request.DefineID;
    reply.Seaoect = request.Seaoect;
    reply.GetCount = request.GetCount;
    reply.Ret = 1;
    WelfareRole* role = roleOfSession(s);
    pkt::WeekBenefitsItem* record = nullptr;
    if (role != nullptr) {
        for (pkt::WeekBenefitsItem& item : role->week.List) {
            // Rows may share a `DefineID`, so the second parameter decides which is current, a
            // missing one counting as 0. `Param` 5, 2 matches `CurParam` 3, 2 but not 3, 1. If
            // several rows match, the last is used.
            const bool current = (item.CurParam.size() >= 2 ? item.CurParam[1] : 0) ==
                                 (item.Param.size() >= 2 ? item.Param[1] : 0);
            if (item.DefineID == request.DefineID && current) {
                record = &item;
            }
        }
    }
    if (record != nullptr) {
        // A record without a choice accepts only 0, and one with a choice accepts 1 up to the
        // number of base rewards. This keeps `weekGains` from being given a position that matches
        // no base reward.
        const bool choiceOk = record->Seaoect == 0
                                  ? request.Seaoect == 0
                                  : request.Seaoect >= 1 && request.Seaoect <= record->BaseReward.size();
        // One request claims or buys exactly one; a larger `GetCount` is refused, not split.
        const bool open = record->CurCount < record->MaxCount && request.GetCount == 1 && choiceOk;
        bool taken = false;
        if (open && record->TabNum == 1) {
            // Tasks pay once per accomplishment: with `AccomplishedTime` 3 and `CurCount` 2 one
            // claim is left, and the next is refused.
            taken = record->CurCount < record->AccomplishedTime;
        } else if (open) {
            // Only the first cost entry counts, and only when it is in coupons; with no cost or
            // another type the purchase goes through without payment. The emptiness test also
            // guards the `front()` in the price below, which is reached only when `coupons` is
            // true.
            const bool coupons =
                !record->OrgCost.empty() && record->OrgCost.front().RewardType == RewardType::unbind;
            taken =
                !coupons || pay(s, static_cast<double>(tierPrice(*record, record->OrgCost.front().Count)));
            if (taken) {
                // Raised after the price was worked out, so a purchase pays the tier reached
                // before it. With a tier starting at 3, the purchase that brings the count from 2
                // to 3 still pays the old price and the following one pays the new.
                ++record->DisCountFactor;
            }
        }
        if (taken) {
            ++record->CurCount;
            reply.Ret = 0;
            if (RoleState* wallet = roleState(s)) {
                grantShown(server(), s, *wallet, weekGains(*record, request.Seaoect));
            }
        }
        // A refused request also gets the record's current progress; without a matching record
        // these fields keep the packet's defaults.
        reply.CurCount = record->CurCount;
        reply.CurParam = record->CurParam;
        reply.AccomplishedTime = record->AccomplishedTime;
        reply.DisCountFactor = record->DisCountFactor;
    }
    send(s, packetId(PktType::S2C_GetWeekBenefitsReward), reply);
}

void WelfareFeature::handleGetActivityVipEnc(Session& s, const pkt::CS_GetActivityVipEnc& request) {
    WelfareRole* role = roleOfSession(s);
    if (role == nullptr) {
        return;
    }
    const std::uint32_t vip = vipOf();
    // `level` means two things here: for `enctype` 1 it is a VIP level, for 2 it is the `defineid`
    // of a table row. The two bought lists store these different values and can't be compared with
    // each other.
    if (request.enctype == 1) {
        bool hasRow = false;
        for (const nlohmann::json& row : stateOfWelfare().vipTable) {
            hasRow = hasRow || unsignedOf(row, "viplevel") == request.level;
        }
        // Both ends are included: with yesterday's level 3 and today's 5, levels 3, 4 and 5 can be
        // claimed, each once and only if the table has a row for it.
        if (hasRow && request.level >= role->vip.yesterdayvip && request.level <= vip &&
            !holds(role->vip.daybuylist, request.level)) {
            role->vip.daybuylist.push_back(request.level);
        }
    } else if (request.enctype == 2 && vip > 0) {
        for (const nlohmann::json& row : stateOfWelfare().vipTable) {
            const std::uint32_t level = unsignedOf(row, "viplevel");
            // The payment stands last in the chain, so coupons are taken only when the row, the
            // level range and the bought list all agree. Adding the id to the list at once also
            // stops a second row with the same `defineid` from charging again.
            if (unsignedOf(row, "defineid") == request.level && level >= role->vip.lastweekvip &&
                level <= vip && !holds(role->vip.weekbuylist, request.level) &&
                pay(s, unsignedOf(row, "weekcost"))) {
                role->vip.weekbuylist.push_back(request.level);
            }
        }
    }
    send(s, packetId(PktType::SC_ActivityVipEnc), role->vip);
}

void WelfareFeature::handleActivityYueKaGetEnc(Session& s, const pkt::CS_ActivityYueKaGetEnc& request) {
    WelfareRole* role = roleOfSession(s);
    if (role == nullptr) {
        return;
    }
    for (pkt::YueKaZhouKa& card : role->cards) {
        // `get` marks the card as claimed, so a repeated request changes nothing. The days left
        // are not lowered by a claim.
        if (card.enctype == request.enctype && card.left > 0 && card.get == 0) {
            card.get = 1;
        }
    }
    send(s, packetId(PktType::SC_ActivityYueKa), pkt::SC_ActivityYueKa{role->cards});
}

void WelfareFeature::handleBeginnerBonusBuy(Session& s, const pkt::C2S_BeginnerBonusBuy& request) {
    pkt::S2C_BeginnerBonusBuy reply{request.DefineID, request.Count, 1};
    WelfareRole* role = roleOfSession(s);
    const nlohmann::json& table = stateOfWelfare().beginnerTable;
    // The table is keyed by the day as text, so `CreateDay` 3 looks up "3". Without a role the
    // empty text is never looked up, because the role is tested first.
    const std::string day = role != nullptr ? std::to_string(role->beginner.CreateDay) : std::string();
    if (role != nullptr && role->beginner.Open == 0 && table.is_object() && table.contains(day) &&
        request.Count > 0) {
        const nlohmann::json products = table[day].value("Product", nlohmann::json::array());
        // `DefineID` is the product's position counted from 1. The range test must come before the
        // index, since 0 would wrap around when 1 is subtracted.
        if (request.DefineID >= 1 && request.DefineID <= products.size()) {
            const nlohmann::json& product = products[request.DefineID - 1];
            // Each purchase adds its own record, so the amount already bought is a sum over all
            // records of that product. With limit 5 and records of 2 and 1, buying 2 more reaches
            // 5 and is accepted, while buying 3 is refused.
            std::uint32_t bought = 0;
            for (const pkt::BeginnerBonusBuyRecord& record : role->beginner.BuyRecord) {
                bought += record.DefineID == request.DefineID ? record.Count : 0;
            }
            const std::uint32_t limit = unsignedOf(product, "Count");
            // The limit is tested before the payment, so a refusal costs nothing. The price is for
            // the whole request: cost 30 with count 2 takes 60 coupons or fails as a whole.
            if (bought + request.Count <= limit &&
                pay(s, static_cast<double>(unsignedOf(product, "Cost")) * request.Count)) {
                role->beginner.BuyRecord.push_back({request.DefineID, request.Count});
                reply.RetCode = 0;
            }
        }
    }
    send(s, packetId(PktType::S2C_BeginnerBonusBuy), reply);
}

void WelfareFeature::add() {
    pushAtEnterMain([this](Session& s, const Character&) {
        WelfareRole* role = roleOfSession(s);
        if (role == nullptr) {
            return;
        }
        // Sent only when the state overrides the level. The packet is a copy of the template's, so
        // its other fields stay the same and the template itself is not changed.
        if (const std::optional<std::uint32_t> level = stateOfWelfare().vipLevel) {
            pkt::SC_VipLevelAnsEnterGame vip = characterTemplate().vip;
            vip.level = *level;
            send(s, packetId(PktType::SC_VipLevelAnsEnterGame), vip);
        }
        // These four go out at entry without a request. The VIP gifts and cards are sent again in
        // full after each claim, while a beginner purchase is answered with its result alone.
        send(s, packetId(PktType::S2C_GetWeekBenefitsData), role->week);
        send(s, packetId(PktType::SC_ActivityVipEnc), role->vip);
        send(s, packetId(PktType::SC_ActivityYueKa), pkt::SC_ActivityYueKa{role->cards});
        send(s, packetId(PktType::S2C_BeginnerBonusData), role->beginner);
    });
    answer(PktType::C2S_GetWeekBenefitsData, &WelfareFeature::handleGetWeekBenefitsData);
    answer(PktType::C2S_GetWeekBenefitsReward, &WelfareFeature::handleGetWeekBenefitsReward);
    answer(PktType::CS_GetActivityVipEnc, &WelfareFeature::handleGetActivityVipEnc);
    answer(PktType::CS_ActivityYueKaGetEnc, &WelfareFeature::handleActivityYueKaGetEnc);
    answer(PktType::C2S_BeginnerBonusBuy, &WelfareFeature::handleBeginnerBonusBuy);
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(Welfare, devserver::WelfareFeature);
