// The devserver's answers for the recharge welfare, the recharge ranking, the power ranking and the privilege
// investment. Sample rules: a welfare tier is claimed once while the fixture marks it claimable; the power
// reward once by a ranked role after the ranking ended, for the band of its place; a privilege tier is
// activated once from its VIP level for its price, then each day up to the current one is claimed once.

#include "devserver/DevServerActivityRanks.h"
#include "devserver/DevServerCharge.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerActivityPages.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerPushes.h"

#include "app/public/ActivityPagePacket.h"
#include "app/public/AllChargeRankPacket.h"
#include "app/public/AllChargeWelfarePacket.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/CommonPacketNightFair.h"
#include "app/public/InfiniteResourcePacket.h"
#include "app/public/LoginPlayerPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/PlayerPacket.h"
#include "app/public/PrivilegeInvestPacket.h"
#include "app/public/enum/RewardEnums.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace devserver {
namespace {

// Serves the ranking, welfare and investment requests from one ActivityRanksState, which is filled
// from a fixture and the client's tables at its first use. Handlers reach that state through
// ranksState() and a role's own progress through roleOfRanks(), which makes the role's entry on
// demand. The claiming handlers test every condition first, then record the claim, grant the
// rewards and send the reply; a refused claim is answered too, with its reply's refusing code.
// Whether the pages are open has to be settled before the first use, because the load branches on
// it.
std::uint32_t ranksUnsigned(const nlohmann::json& row, const char* name) {
    const auto found = row.find(name);
    // A missing key, a null or a text reads as 0. find() on a row that is no object gives end() as
    // well, so callers may pass fixture rows unchecked.
    return found != row.end() && found->is_number() ? found->get<std::uint32_t>() : 0;
}

// The text counterpart of ranksUnsigned: a missing or non-text value becomes an empty string, so
// one incomplete fixture row doesn't stop the whole list from loading.
std::string ranksText(const nlohmann::json& row, const char* name) {
    const auto found = row.find(name);
    return found != row.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The index of the common data entry that handleDay7ZdlGetRewards sets to 1 once the power reward
// is claimed.
constexpr std::uint32_t kRanksPowerSlot = 4;
// The currency charge::pay takes when a privilege tier is activated.
constexpr std::uint32_t kRanksCoupons = RewardType::unbind;

class ActivityRanksFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;

  private:
    ActivityRanksState& ranksState();
    // Null when the session has no role. Callers have to test for that before they touch the
    // entry.
    ActivityRanksRole* roleOfRanks(Session& session);
    pkt::SC_NewPrivilegeInvestmentMainRet teQuanMain(const ActivityRanksRole& role);
    void handleNewPrivilegeInvestmentMain(Session& s, const pkt::CS_NewPrivilegeInvestmentMain&);
    void handleNewPrivilegeActivate(Session& s, const pkt::CS_NewPrivilegeActivate& request);
    void handleGetNewPrivilegeInvestmentReward(Session& s,
                                               const pkt::CS_GetNewPrivilegeInvestmentReward& request);
    void handleAllChargeWelfareMain(Session& s, const pkt::CS_AllChargeWelfareMain&);
    void handleAllChargeReward(Session& s, const pkt::CS_AllChargeReward& request);
    // The recharge-gated shop's cumulative recharge; the pass's claim is taken silently.
    void handleInfiniteShopMain(Session& s, const pkt::CS_InfiniteShopMain&);
    void handleAllChargeRankMain(Session& s, const pkt::CS_AllChargeRankMain&);
    void handleDay7ZdlGetList(Session& s, const pkt::CS_Day7ZdlGetList&);
    void handleDay7ZdlGetRewards(Session& s, const pkt::CS_Day7ZdlGetRewards&);
};

}  // namespace

ActivityRanksState& ActivityRanksFeature::ranksState() {
    const std::string folder = dataFolder();
    // The state lives with the server's feature states and not in this class, so tests and
    // handlers see the same object.
    ActivityRanksState& state = featureState<ActivityRanksState>();
    if (state.loaded) {
        return state;
    }
    // Set before anything is read, so a missing file is reported once and not tried again at every
    // request.
    state.loaded = true;
    if (const auto file = readJsonFile(options().fixtures + "/activity_ranks.json");
        file && file->is_object()) {
        state.fixture = *file;
    } else {
        engine::log::error("devserver: the activity ranks have no fixture {}/activity_ranks.json",
                           options().fixtures);
        // An empty object stands in for the missing fixture because value() throws on JSON that is
        // not an object. Every later section lookup then falls back to its default.
        state.fixture = nlohmann::json::object();
    }
    // A table that can't be read becomes an empty one without a log line. Without the welfare
    // table no tier can be claimed, and without the power table no band matches.
    state.welfareTable = readJsonFile(folder + "/universalrecharge.json").value_or(nlohmann::json::object());
    state.powerTable = readJsonFile(folder + "/day7zdl.json").value_or(nlohmann::json::object());
    state.investmentTable =
        readJsonFile(folder + "/PrivilegeInvestment.json").value_or(nlohmann::json::array());
    // Closed, the load ends here: the power place stays 0 and the charge ranking empty unless
    // something else sets them, and code 1 makes welfare claims fail. As loaded is already true,
    // opening the state later doesn't read the rest.
    if (!state.open) {
        state.welfareCode = 1;
        return state;
    }
    const nlohmann::json teQuan = state.fixture.value("tequan", nlohmann::json::object());
    // The state's own value is the fallback, so a fixture without these keys keeps the defaults of
    // the struct.
    state.teQuanOpenDay = teQuan.value("openday", state.teQuanOpenDay);
    state.teQuanCurDay = teQuan.value("curday", state.teQuanCurDay);
    const nlohmann::json power = state.fixture.value("power", nlohmann::json::object());
    // The seconds are kept as read and nothing here counts them down. An endLeft of 0, which is
    // also what a missing key gives, means that the ranking has ended and its reward can be
    // claimed.
    state.powerEndLeft = ranksUnsigned(power, "endLeft");
    state.powerRewardLeft = ranksUnsigned(power, "rewardLeft");
    // The place is stored in one byte, so the fixture has to stay within 255; 300 would be kept as
    // 44.
    state.powerOwnRank = static_cast<std::uint8_t>(ranksUnsigned(power, "ownRank"));
    const nlohmann::json rank = state.fixture.value("chargeRank", nlohmann::json::object());
    state.myChargeScore = static_cast<std::int32_t>(ranksUnsigned(rank, "myscore"));
    state.myChargeRank = static_cast<std::int32_t>(ranksUnsigned(rank, "myrank"));
    for (const nlohmann::json& one : rank.value("ranklist", nlohmann::json::array())) {
        // Filled by position, so the order of these values has to follow the packet struct's
        // members. Rows keep the fixture's order; nothing sorts them by rank.
        state.chargeRanks.push_back(
            {ranksUnsigned(one, "rank"), ranksUnsigned(one, "chargescore"), ranksUnsigned(one, "serverid"),
             ranksText(one, "servername"), ranksText(one, "playername"),
             static_cast<std::uint8_t>(ranksUnsigned(one, "color")), ranksUnsigned(one, "icon"),
             static_cast<std::uint8_t>(ranksUnsigned(one, "viplevel")), ranksText(one, "playerid"),
             ranksUnsigned(one, "avatarbox")});
    }
    return state;
}

ActivityRanksRole* ActivityRanksFeature::roleOfRanks(Session& session) {
    const Character* role = roleOf(session);
    if (role == nullptr) {
        return nullptr;
    }
    ActivityRanksState& state = ranksState();
    // The fixture's tier states are copied just when the entry is made. From then on the role's
    // own map counts, so a claimed tier isn't reset by a later request.
    auto [found, made] = state.roles.try_emplace(role->guid);
    if (made) {
        const nlohmann::json welfare = state.fixture.value("welfare", nlohmann::json::object());
        for (const nlohmann::json& tier : welfare.value("tiers", nlohmann::json::array())) {
            found->second.tierStates[static_cast<std::uint8_t>(ranksUnsigned(tier, "id"))] =
                ranksUnsigned(tier, "state");
        }
    }
    return &found->second;
}

pkt::SC_NewPrivilegeInvestmentMainRet ActivityRanksFeature::teQuanMain(const ActivityRanksRole& role) {
    const ActivityRanksState& state = ranksState();
    pkt::SC_NewPrivilegeInvestmentMainRet reply;
    reply.openflag = state.open ? 1 : 0;
    reply.openday = state.teQuanOpenDay;
    // An entry in teQuanClaimed means the tier is activated, even when its list of days is empty;
    // no entry means it is not.
    for (const int vip : {5, 8}) {
        const auto found = role.teQuanClaimed.find(vip);
        const bool active = found != role.teQuanClaimed.end();
        std::vector<pkt::NewPrivilegeInvestmentState>& days = vip == 5 ? reply.vip5 : reply.vip8;
        for (std::uint8_t day = 1; day <= 7; ++day) {
            // Testing active first keeps the end iterator from being dereferenced for a tier that
            // isn't activated.
            const bool claimed =
                active && std::find(found->second.begin(), found->second.end(), day) != found->second.end();
            // 2 is claimed, 1 activated but unclaimed, 0 not activated. With tier 5 activated and
            // day 1 claimed, vip5 holds 2 for day 1 and 1 for days 2 to 7, including days that are
            // still to come; without tier 8, vip8 holds seven zeros.
            days.push_back({static_cast<std::uint8_t>(claimed ? 2 : active ? 1 : 0), day});
        }
        // The activated state counts the days since activation; the sample keeps it at the current day.
        (vip == 5 ? reply.state5 : reply.state8) = active ? state.teQuanCurDay : 0;
        (vip == 5 ? reply.curday5 : reply.curday8) = active ? state.teQuanCurDay : 0;
    }
    return reply;
}

void ActivityRanksFeature::handleNewPrivilegeInvestmentMain(Session& s,
                                                            const pkt::CS_NewPrivilegeInvestmentMain&) {
    // A session without a role gets no answer here, unlike the activation and the reward claim,
    // which reply with state 0.
    if (ActivityRanksRole* role = roleOfRanks(s)) {
        send(s, packetId(PktType::SC_NewPrivilegeInvestmentMainRet), teQuanMain(*role));
    }
}

void ActivityRanksFeature::handleNewPrivilegeActivate(Session& s,
                                                      const pkt::CS_NewPrivilegeActivate& request) {
    pkt::SC_NewPrivilegeActivate reply{0, request.vip};
    ActivityRanksRole* role = roleOfRanks(s);
    RoleState* money = roleState(s);
    // The VIP level the activity pages push, else the template's.
    const std::uint32_t vipLevel =
        featureState<ActivityPagesState>().vipLevel.value_or(characterTemplate().vip.level);
    // Any VIP value other than 5 gets the price 680 here, but the condition below lets just 5 and
    // 8 through, so no other value is charged.
    const double price = request.vip == 5 ? 300 : 680;
    // The payment stands last in the chain on purpose: && stops at the first failed test, so a
    // role with too low a VIP level or an already activated tier is not charged.
    if (role != nullptr && money != nullptr && (request.vip == 5 || request.vip == 8) &&
        vipLevel >= request.vip && !role->teQuanClaimed.contains(request.vip) &&
        charge::pay(*this, s, kRanksCoupons, price)) {
        // The empty list is the activation itself. Days are added to it by
        // handleGetNewPrivilegeInvestmentReward.
        role->teQuanClaimed[request.vip] = {};
        reply.state = 1;
    }
    send(s, packetId(PktType::SC_NewPrivilegeActivate), reply);
}

void ActivityRanksFeature::handleGetNewPrivilegeInvestmentReward(
    Session& s, const pkt::CS_GetNewPrivilegeInvestmentReward& request) {
    pkt::SC_GetNewPrivilegeInvestmentRewardRet reply{0, request.day, request.vip};
    ActivityRanksRole* role = roleOfRanks(s);
    RoleState* wallet = roleState(s);
    if (role != nullptr && wallet != nullptr) {
        const auto found = role->teQuanClaimed.find(request.vip);
        // A day counts from 1 up to the current day and once. With a current day of 2, days 1 and
        // 2 can be claimed, in either order, and day 3 is refused.
        if (found != role->teQuanClaimed.end() && request.day >= 1 &&
            request.day <= ranksState().teQuanCurDay &&
            std::find(found->second.begin(), found->second.end(), request.day) == found->second.end()) {
            // push_back may move the list's storage, but the map iterator found stays valid.
            // Recording the day is what refuses a second claim.
            found->second.push_back(request.day);
            reply.state = 1;
            // What the client pops up: the day's row of the tier's column, doubled while the tier's
            // state (its current day) is 1 to 7.
            const std::uint8_t state = ranksState().teQuanCurDay;
            // With a current day of 2, a row's Count of 100 is granted as 200; with a current day
            // of 8 it stays 100.
            const std::uint32_t times = state >= 1 && state <= 7 ? 2 : 1;
            std::vector<pkt::OneReward> gains;
            for (const nlohmann::json& row : ranksState().investmentTable) {
                // A row without a day reads as 0 and can't match, since request.day is at least 1
                // here. The first matching row is used; if none matches, the claim still succeeds
                // with no gains.
                if (row.is_object() && row.value("day", 0u) == request.day) {
                    for (const nlohmann::json& one :
                         row.value(request.vip == 5 ? "V5reward" : "V8reward", nlohmann::json::array())) {
                        gains.push_back({ranksUnsigned(one, "RewardType"), ranksUnsigned(one, "DefineID"),
                                         ranksUnsigned(one, "Count") * times});
                    }
                    break;
                }
            }
            grantShown(server(), s, *wallet, gains);
        }
    }
    send(s, packetId(PktType::SC_GetNewPrivilegeInvestmentRewardRet), reply);
}

void ActivityRanksFeature::handleAllChargeWelfareMain(Session& s, const pkt::CS_AllChargeWelfareMain&) {
    ActivityRanksState& state = ranksState();
    // Closed, the cross-server service stays silent as before.
    if (!state.open) {
        return;
    }
    pkt::SC_AllChargeWelfareMain reply;
    reply.errorcode = state.welfareCode;
    ActivityRanksRole* role = roleOfRanks(s);
    // With a code other than 0, or without a role, the reply carries the code and leaves the other
    // fields at their defaults.
    if (reply.errorcode == 0 && role != nullptr) {
        const nlohmann::json welfare = state.fixture.value("welfare", nlohmann::json::object());
        // The client gets an absolute end time. It is worked out anew at every request, so the
        // time left is the fixture's full endInSeconds each time.
        reply.endtime =
            static_cast<std::uint32_t>(engine::Clock::nowSeconds()) + ranksUnsigned(welfare, "endInSeconds");
        reply.money = ranksUnsigned(welfare, "money");
        for (const nlohmann::json& tier : welfare.value("tiers", nlohmann::json::array())) {
            const auto id = static_cast<std::uint8_t>(ranksUnsigned(tier, "id"));
            // operator[] adds state 0 for a tier the role has no entry for, which shows it as not
            // claimable.
            reply.chargeinfo.push_back(
                {id, ranksUnsigned(tier, "money"), ranksUnsigned(tier, "count"), role->tierStates[id]});
        }
    }
    send(s, packetId(PktType::SC_AllChargeWelfareMain), reply);
}

void ActivityRanksFeature::handleAllChargeReward(Session& s, const pkt::CS_AllChargeReward& request) {
    ActivityRanksState& state = ranksState();
    // The reply starts out as a refusal: 1 while the welfare itself has a non-zero code, otherwise
    // 3 for a tier that can't be claimed. It becomes 0 once the checks below have passed.
    pkt::SC_AllChargeReward reply{
        state.welfareCode == 0 ? std::uint8_t{3} : std::uint8_t{1}, request.id, request.money, {}};
    ActivityRanksRole* role = roleOfRanks(s);
    const std::string key = std::to_string(request.id);
    // State 1 is claimable and 2 claimed, so a repeated request fails here. The table has to know
    // the tier as well, since its row supplies the rewards.
    if (state.welfareCode == 0 && role != nullptr && role->tierStates[request.id] == 1 &&
        state.welfareTable.contains(key)) {
        role->tierStates[request.id] = 2;
        reply.errorcode = 0;
        for (const nlohmann::json& entry : state.welfareTable[key].value("encstr", nlohmann::json::array())) {
            reply.reward.push_back(
                {ranksUnsigned(entry, "enctype"), ranksUnsigned(entry, "id"), ranksUnsigned(entry, "num")});
        }
        if (RoleState* wallet = roleState(s)) {
            grantShown(server(), s, *wallet, reply.reward);
        }
    }
    send(s, packetId(PktType::SC_AllChargeReward), reply);
}

void ActivityRanksFeature::handleInfiniteShopMain(Session& s, const pkt::CS_InfiniteShopMain&) {
    // This page doesn't depend on the open flag. A fixture without the section reports a recharge
    // of 0.
    const nlohmann::json shop = ranksState().fixture.value("infiniteShop", nlohmann::json::object());
    send(s, packetId(PktType::SC_InfiniteShopMain),
         pkt::SC_InfiniteShopMain{true, ranksUnsigned(shop, "chargecount")});
}

void ActivityRanksFeature::handleAllChargeRankMain(Session& s, const pkt::CS_AllChargeRankMain&) {
    // Answered even while the state is closed. Unless a test has filled them, the score and place
    // are then 0 and the list is empty.
    const ActivityRanksState& state = ranksState();
    send(s, packetId(PktType::SC_AllChargeRankMain),
         pkt::SC_AllChargeRankMain{0, state.myChargeScore, state.myChargeRank, state.chargeRanks});
}

void ActivityRanksFeature::handleDay7ZdlGetList(Session& s, const pkt::CS_Day7ZdlGetList&) {
    const ActivityRanksState& state = ranksState();
    pkt::SC_Day7ZdlGetListRet reply;
    const nlohmann::json power = state.fixture.value("power", nlohmann::json::object());
    for (const nlohmann::json& one : power.value("others", nlohmann::json::array())) {
        reply.list.push_back({static_cast<std::uint8_t>(ranksUnsigned(one, "rank")),
                              ranksText(one, "playerId"), one.value("zdl", 0.0), ranksUnsigned(one, "icon"),
                              ranksText(one, "name"), ranksText(one, "faction"), ranksUnsigned(one, "level"),
                              ranksUnsigned(one, "color")});
    }
    const Character* role = roleOf(s);
    // The role's own row is put at the end whatever its place, with fixed sample values for power,
    // icon, level and colour. Place 0 leaves it out.
    if (role != nullptr && state.powerOwnRank > 0) {
        reply.list.push_back({state.powerOwnRank, role->guid, 500000.0, 1001, role->name, "", 60, 4});
    }
    send(s, packetId(PktType::SC_Day7ZdlGetListRet), reply);
}

void ActivityRanksFeature::handleDay7ZdlGetRewards(Session& s, const pkt::CS_Day7ZdlGetRewards&) {
    ActivityRanksState& state = ranksState();
    pkt::SC_Day7ZdlGetRewardsRet reply{1, 0};
    ActivityRanksRole* role = roleOfRanks(s);
    // The band's "rewards", [type, id, count] each, as the client's table shows them.
    std::vector<pkt::OneReward> rewards;
    // The reward needs an ended ranking and a place in it. While the state is closed the place
    // stays 0 by default, so the request is refused with code 1.
    if (role != nullptr && !role->powerClaimed && state.powerEndLeft == 0 && state.powerOwnRank > 0) {
        for (const auto& [key, band] : state.powerTable.items()) {
            // Both bounds belong to the band: one with defineid 4 and nextdefineid 10 takes the
            // places 4 to 10, and place 6 answers with 4. Should bands overlap, the last one
            // visited wins.
            if (ranksUnsigned(band, "defineid") <= state.powerOwnRank &&
                state.powerOwnRank <= ranksUnsigned(band, "nextdefineid")) {
                reply = {0, static_cast<std::uint16_t>(ranksUnsigned(band, "defineid"))};
                rewards = rewardRows(band.is_object() ? band.value("rewards", nlohmann::json::array())
                                                      : nlohmann::json::array());
            }
        }
    }
    if (RoleState* wallet = reply.errorcode == 0 ? roleState(s) : nullptr) {
        grantShown(server(), s, *wallet, rewards);
    }
    if (reply.errorcode == 0) {
        // role can't be null here, because errorcode becomes 0 only inside the branch that tested
        // it.
        role->powerClaimed = true;
        pkt::SC_PlayerComData common;
        common.operate = "updateone";
        common.datalist.push_back(pkt::OneComData{kRanksPowerSlot, "", 1});
        send(s, packetId(PktType::SC_PlayerComData), common);
    }
    send(s, packetId(PktType::SC_Day7ZdlGetRewardsRet), reply);
}

void ActivityRanksFeature::add() {
    // The callback runs when a role enters the main scene. For a fresh server this can be the
    // first call of ranksState() and so the moment the fixture is loaded.
    pushAtEnterMain([this](Session& s, const Character&) {
        const ActivityRanksState& state = ranksState();
        if (state.open) {
            send(s, packetId(PktType::SC_TopZdlMain),
                 pkt::SC_TopZdlMain{state.powerEndLeft, state.powerRewardLeft});
            send(s, packetId(PktType::SC_NewPrivilegeInvestmentOpen), pkt::SC_NewPrivilegeInvestmentOpen{1});
        }
    });
    answer(PktType::CS_NewPrivilegeInvestmentMain, &ActivityRanksFeature::handleNewPrivilegeInvestmentMain);
    answer(PktType::CS_NewPrivilegeActivate, &ActivityRanksFeature::handleNewPrivilegeActivate);
    answer(PktType::CS_GetNewPrivilegeInvestmentReward,
           &ActivityRanksFeature::handleGetNewPrivilegeInvestmentReward);
    answer(PktType::CS_AllChargeWelfareMain, &ActivityRanksFeature::handleAllChargeWelfareMain);
    answer(PktType::CS_AllChargeReward, &ActivityRanksFeature::handleAllChargeReward);
    answer(PktType::CS_InfiniteShopMain, &ActivityRanksFeature::handleInfiniteShopMain);
    // The empty handler takes the request without sending a reply or changing any state.
    builtIn<pkt::CS_InfiniteUnbindGet>(packetId(PktType::CS_InfiniteUnbindGet),
                                       [](Session&, const pkt::CS_InfiniteUnbindGet&) {});
    answer(PktType::CS_AllChargeRankMain, &ActivityRanksFeature::handleAllChargeRankMain);
    answer(PktType::CS_Day7ZdlGetList, &ActivityRanksFeature::handleDay7ZdlGetList);
    answer(PktType::CS_Day7ZdlGetRewards, &ActivityRanksFeature::handleDay7ZdlGetRewards);
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(ActivityRanks, devserver::ActivityRanksFeature);
