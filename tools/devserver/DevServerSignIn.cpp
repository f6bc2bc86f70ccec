// The devserver's answers for the sign-in family (daily and recharge sign-in, the gold week, the marathon)
// and the online-time gift. Sample rules: one daily sign-in and one advanced draw (when recharged) per server
// day; the recharge sign-in cycle and the gold week are the current server week (Monday day 1), a day being
// earned when the fixture names it recharged; marathon rewards are reached at the fixture's login-day total;
// online time runs on the server's clock from the role's first entry. Everything not claimable is refused.

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"

#include "app/public/ActivityPagePacket.h"
#include "app/public/CommonPacketActivity.h"
#include "app/public/GoldWeekPacket.h"
#include "app/public/MarathonPacket.h"
#include "app/public/OnlineRewardPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/WeekendSignPacket.h"
#include "app/public/WelfarePacket.h"

#include "devserver/DevServerShared.h"
#include "devserver/StateJson.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace devserver {
namespace {

// The two kinds serve as the wire's `signtype`, as keys of `done` and `lastDay`, and as text ("1",
// "2") as the names of the reward lists inside a `signenc` row.
constexpr std::uint8_t kNormal = 1;
constexpr std::uint8_t kHigh = 2;
// Days of one set of sign-in rewards.
constexpr int kDaysPerSet = 30;
// Once a kind has been signed this many times, signOpen refuses it.
constexpr std::uint8_t kSignDays = 30;
// The slot in the sign-up reply runs from 1 to 8 and then starts over: the 8th sign-in gives (8 -
// 1) % 8 + 1 = 8, the 9th gives 1.
constexpr std::uint8_t kSignSlots = 8;
// The one error code of this family. It does not tell the client which condition failed.
constexpr std::uint32_t kSignRefused = 1;

std::int64_t signInNow() {
    return static_cast<std::int64_t>(engine::Clock::nowSeconds());
}

// Days since the epoch in the server's zone.
std::int64_t serverDay() {
    // The zone offset is added before the division so that the number changes at the server's
    // midnight, not at midnight UTC. With an offset of 3600, second 86000 gives 89600 / 86400 =
    // day 1, while UTC is still in day 0.
    return (signInNow() + kServerZone) / 86400;
}

// 1 Monday to 7 Sunday.
std::uint32_t weekday() {
    // The offset is added by hand and the result is broken down as UTC, so the time zone of the
    // host machine has no influence.
    const std::time_t shifted = static_cast<std::time_t>(signInNow() + kServerZone);
    std::tm parts{};
    gmtime_r(&shifted, &parts);
    // tm_wday counts Sunday as 0; it becomes 7 so that the week runs from Monday to Sunday and day
    // comparisons stay simple.
    return parts.tm_wday == 0 ? 7 : static_cast<std::uint32_t>(parts.tm_wday);
}

// Reads an array of non-negative integers from the fixture. An absent name or a value that is not
// an array gives an empty set, other kinds of element are skipped, and duplicates collapse.
std::set<std::uint32_t> numbersOf(const nlohmann::json& object, const char* name) {
    std::set<std::uint32_t> numbers;
    if (const auto found = object.find(name); found != object.end() && found->is_array()) {
        for (const nlohmann::json& value : *found) {
            if (value.is_number_unsigned()) {
                numbers.insert(value.get<std::uint32_t>());
            }
        }
    }
    return numbers;
}

// Days of this week, from "days ago" offsets; days before Monday fall away.
std::set<std::uint32_t> daysOfWeek(const std::set<std::uint32_t>& daysAgo) {
    std::set<std::uint32_t> days;
    const std::uint32_t today = weekday();
    for (const std::uint32_t ago : daysAgo) {
        // The test also keeps the unsigned subtraction from wrapping, so results lie in 1 to 7. On
        // a Wednesday (3), the offsets 0, 2 and 3 give day 3, day 1 and nothing.
        if (ago < today) {
            days.insert(today - ago);
        }
    }
    return days;
}

// One role's progress through the whole family. makeSignInRole fills it from the fixture on first
// use; after that the handlers change it in place through the pointer from roleOfSession.
struct SignInRole {
    // Sign-in kind -> done this cycle, and the server day of the last one.
    std::map<std::uint8_t, std::uint8_t> done;
    // A kind without an entry has not been signed since the record was made, so signOpen treats
    // today as still free.
    std::map<std::uint8_t, std::int64_t> lastDay;
    // Must be exactly 1 for the advanced draw to be accepted.
    std::uint8_t charge = 0;
    // A value of 1 moves the daily rewards to the second set of thirty rows.
    std::uint8_t signtimes = 0;
    // A value of 2 moves the recharge sign-in rewards to the second set; any other value uses the
    // first.
    std::uint8_t rewardType = 1;
    // Weekday numbers from 1 to 7, worked out from the fixture's offsets when the record is made.
    // The claimed set below uses the same numbers.
    std::set<std::uint32_t> chargeSignDays;
    std::set<std::uint32_t> chargeSignClaimed;
    // Selects which `defineid` of the gold-week table pays this role.
    std::uint8_t goldDefine = 1;
    // Serves two purposes: each member opens that day's reward, and the size of the set is
    // compared with the days a cumulative row requires.
    std::set<std::uint32_t> goldDays;
    std::set<std::uint32_t> goldDailyClaimed;
    std::set<std::uint32_t> goldCumulativeClaimed;
    // The highest login-day total this role may claim. No handler here advances it.
    std::uint8_t marathonDay = 0;
    std::set<std::uint32_t> marathonClaimed;
    // Seconds credited before `firstEntry`; onlineSeconds adds the time passed since then.
    std::uint32_t onlineStart = 0;
    std::int64_t firstEntry = 0;
    std::set<std::uint32_t> onlineClaimed;
};
HG_DEVSERVER_FIELDS(SignInRole, done, lastDay, charge, signtimes, rewardType, chargeSignDays,
                    chargeSignClaimed, goldDefine, goldDays, goldDailyClaimed, goldCumulativeClaimed,
                    marathonDay, marathonClaimed, onlineStart, firstEntry, onlineClaimed);

// A gold-week reward row: all its rewards, or the one the player chose (`param2` 1).
struct GoldRewards {
    // When set, a claim must name one of the rewards, and that one alone is paid.
    bool chooseOne = false;
    std::vector<DungeonReward> rewards;
};

struct SignInState {
    bool loaded = false;
    // Stays an empty object when the file cannot be read, so makeSignInRole can look up its
    // sections without a separate check.
    nlohmann::json fixture = nlohmann::json::object();
    // `signenc`: the rewards of each sign-in day by kind, days 31-60 for the second set of thirty.
    nlohmann::json signRewards = nlohmann::json::object();
    // Recharge days each cumulative gold-week row requires; marathon totals; online gift times in seconds
    // and the rewards the gift window shows.
    std::vector<std::uint32_t> goldCumulative;
    // The totals that exist in the table. A claim for another number is refused, whatever the role
    // has reached.
    std::set<std::uint32_t> marathonTotals;
    // Gift id to the online time it needs. `giftRewards` has the same keys, as both are filled
    // from one row.
    std::map<std::uint32_t, std::uint32_t> giftSeconds;
    std::map<std::uint32_t, std::vector<DungeonReward>> giftRewards;
    // The rewards the gold week's page shows, by `defineid` and day (daily) or days required (cumulative),
    // and the marathon's by login-day total.
    std::map<std::uint32_t, std::map<std::uint32_t, GoldRewards>> goldDaily;
    // The first key is `defineid`, the second the number of recharge days required, which is also
    // the `day` a cumulative claim sends.
    std::map<std::uint32_t, std::map<std::uint32_t, GoldRewards>> goldCumulativeRewards;
    std::map<std::uint32_t, std::vector<DungeonReward>> marathonRewards;
    RoleEntries<SignInRole> roles;
};
// Only `roles` is named here. The tables come from the data folder and are read again whenever
// `loaded` is false.
HG_DEVSERVER_STATE(SignInState, "SignInState", roles);

// Reward records {`enctype`, `id`, `num`} as the pages show them.
std::vector<DungeonReward> rewardsOf(const nlohmann::json& records) {
    std::vector<DungeonReward> rewards;
    // Anything but an array counts as an empty one, so a row without a reward list yields no
    // rewards instead of a failure.
    for (const nlohmann::json& one : records.is_array() ? records : nlohmann::json::array()) {
        rewards.push_back({unsignedAt(one, "enctype"), unsignedAt(one, "id"), unsignedAt(one, "num")});
    }
    return rewards;
}

void loadTables(SignInState& state, const std::string& fixtures, const std::string& data) {
    // Set before the reading starts, so a table that cannot be read is not tried again at each
    // request; its maps simply stay empty.
    state.loaded = true;
    if (auto table = readJsonFile(data + "/signenc.json"); table && table->is_object()) {
        state.signRewards = std::move(*table);
    }
    if (const auto file = readJsonFile(fixtures + "/signin.json"); file && file->is_object()) {
        state.fixture = *file;
    } else {
        // Logged but not fatal: the tables below still load, and roles are then built from an
        // empty fixture.
        engine::log::error("devserver: the sign-in family has no fixture {}/signin.json", fixtures);
    }
    if (const auto table = readJsonFile(data + "/goldday.json"); table && table->is_object()) {
        // Which cumulative steps exist is taken from the first row alone, while the rewards are
        // stored for every `defineid`. Collecting the steps from each row would repeat them in
        // goldList.
        bool first = true;
        for (const auto& [key, row] : table->items()) {
            const std::uint32_t define = unsignedAt(row, "defineid");
            for (const nlohmann::json& reward : row.value("reward1", nlohmann::json::array())) {
                // `param1` is the weekday here and the number of required days in the `reward2`
                // loop. A repeated pair of `defineid` and `param1` overwrites the earlier reward.
                state.goldDaily[define][unsignedAt(reward, "param1")] = {
                    unsignedAt(reward, "param2") == 1, rewardsOf(reward.value("enclist", nlohmann::json()))};
            }
            for (const nlohmann::json& reward : row.value("reward2", nlohmann::json::array())) {
                if (first) {
                    state.goldCumulative.push_back(unsignedAt(reward, "param1"));
                }
                state.goldCumulativeRewards[define][unsignedAt(reward, "param1")] = {
                    unsignedAt(reward, "param2") == 1, rewardsOf(reward.value("enclist", nlohmann::json()))};
            }
            first = false;
        }
    }
    if (const auto table = readJsonFile(data + "/marathon.json"); table && table->is_object()) {
        for (const auto& [key, row] : table->items()) {
            // The row's `defineid` is itself the login-day total, so the same number is both the
            // reward key and the threshold.
            state.marathonTotals.insert(unsignedAt(row, "defineid"));
            state.marathonRewards[unsignedAt(row, "defineid")] =
                rewardsOf(row.value("reward", nlohmann::json()));
        }
    }
    if (const auto table = readJsonFile(data + "/onlinegift.json"); table && table->is_object()) {
        for (const auto& [key, row] : table->items()) {
            const std::uint32_t gift = unsignedAt(row, "defineid");
            // The table gives minutes and onlineSeconds counts seconds, so a row with `time` 5 is
            // stored as 300.
            state.giftSeconds[gift] = unsignedAt(row, "time") * 60;
            state.giftRewards[gift] = rewardsOf(row.value("reward", nlohmann::json()));
        }
    }
}

// Builds a role's starting record. Each section falls back to an empty object, so a fixture may
// leave out any part of the family.
SignInRole makeSignInRole(const nlohmann::json& fixture) {
    SignInRole role;
    const nlohmann::json sign = fixture.value("sign", nlohmann::json::object());
    // Both kinds are written even if the fixture omits them, because signOpen and signData read
    // them with at(), which throws on an absent key.
    role.done[kNormal] = static_cast<std::uint8_t>(unsignedAt(sign, "normalDone"));
    role.done[kHigh] = static_cast<std::uint8_t>(unsignedAt(sign, "highDone"));
    role.charge = static_cast<std::uint8_t>(unsignedAt(sign, "charge"));
    role.signtimes = static_cast<std::uint8_t>(unsignedAt(sign, "signtimes"));
    const nlohmann::json chargeSign = fixture.value("chargeSign", nlohmann::json::object());
    role.rewardType = static_cast<std::uint8_t>(unsignedAt(chargeSign, "rewardType"));
    // The offsets are turned into weekdays at this moment: "recharged 1 day ago" means day 2 when
    // the record is made on a Wednesday.
    role.chargeSignDays = daysOfWeek(numbersOf(chargeSign, "rechargedDaysAgo"));
    const nlohmann::json gold = fixture.value("goldDay", nlohmann::json::object());
    role.goldDefine = static_cast<std::uint8_t>(unsignedAt(gold, "defineid"));
    role.goldDays = daysOfWeek(numbersOf(gold, "rechargedDaysAgo"));
    const nlohmann::json marathon = fixture.value("marathon", nlohmann::json::object());
    role.marathonDay = static_cast<std::uint8_t>(unsignedAt(marathon, "curday"));
    role.marathonClaimed = numbersOf(marathon, "claimed");
    const nlohmann::json online = fixture.value("online", nlohmann::json::object());
    role.onlineStart = unsignedAt(online, "onlineSec");
    role.onlineClaimed = numbersOf(online, "claimed");
    // The online clock starts when the record is made, which is at the first main-scene entry or
    // the first request that needs it.
    role.firstEntry = signInNow();
    return role;
}

// A kind is open if it was not signed today and has fewer than 30 sign-ins. The kind must be
// kNormal or kHigh, since at() throws for others, so callers check an incoming `signtype` first.
bool signOpen(const SignInRole& role, std::uint8_t kind) {
    const auto last = role.lastDay.find(kind);
    const bool signedToday = last != role.lastDay.end() && last->second == serverDay();
    return !signedToday && role.done.at(kind) < kSignDays;
}

pkt::SC_SignData signData(const SignInRole& role) {
    pkt::SC_SignData data;
    for (const std::uint8_t kind : {kNormal, kHigh}) {
        const std::uint8_t done = role.done.at(kind);
        const bool open = signOpen(role, kind);
        // The third value is the number of the day on show: with 4 done it is 5 while today is
        // open, and stays 4 once today is signed.
        data.list.push_back({kind, done, static_cast<std::uint8_t>(open ? done + 1 : done)});
    }
    data.charge = role.charge;
    data.signtimes = role.signtimes;
    return data;
}

// Reports all seven days of the week: 0 for not earned or still to come, 1 for claimable, 2 for
// claimed.
pkt::SC_ChargeSign chargeSign(const SignInRole& role) {
    pkt::SC_ChargeSign record;
    record.CurrIndex = weekday();
    record.RewardType = role.rewardType;
    for (std::uint32_t day = 1; day <= 7; ++day) {
        std::uint32_t dayState = 0;
        // Days after today stay 0 even if they are in the set, which matches the check
        // handleChargeSignReward makes before paying.
        if (day <= record.CurrIndex && role.chargeSignDays.contains(day)) {
            dayState = role.chargeSignClaimed.contains(day) ? 2 : 1;
        }
        record.Mutiple.push_back({day, dayState});
    }
    return record;
}

pkt::SC_GoldDayList goldList(const SignInState& state, const SignInRole& role) {
    pkt::SC_GoldDayList list;
    list.OpenFlag = 1;
    list.defineid = role.goldDefine;
    list.curday = static_cast<std::uint8_t>(weekday());
    // Only earned days are listed, as 1 for claimable or 2 for claimed; a day without a recharge
    // is simply absent.
    for (const std::uint32_t day : role.goldDays) {
        list.OneGetEncState.push_back(
            {static_cast<std::uint8_t>(day),
             static_cast<std::uint8_t>(role.goldDailyClaimed.contains(day) ? 2 : 1)});
    }
    for (const std::uint32_t required : state.goldCumulative) {
        // With 4 recharge days and steps of 3 and 5, only step 3 is listed. handleGoldGetEnc
        // applies the same comparison when it pays.
        if (role.goldDays.size() >= required) {
            list.TwoGetEncState.push_back(
                {static_cast<std::uint8_t>(required),
                 static_cast<std::uint8_t>(role.goldCumulativeClaimed.contains(required) ? 2 : 1)});
        }
    }
    return list;
}

pkt::SC_MarathonList marathonList(const SignInState& state, const SignInRole& role) {
    pkt::SC_MarathonList list;
    list.curday = role.marathonDay;
    list.OpenFlag = 1;
    for (const std::uint32_t total : state.marathonTotals) {
        // Totals the role has not reached are left out. With `marathonDay` 7 and totals 3, 7 and
        // 14, the entries are 3 and 7.
        if (total <= role.marathonDay) {
            list.GetEncState.push_back(
                {static_cast<std::uint8_t>(total),
                 static_cast<std::uint8_t>(role.marathonClaimed.contains(total) ? 2 : 1)});
        }
    }
    return list;
}

// The count is plain time since `firstEntry` and does not pause when the session ends. With 600
// seconds credited and 120 passed, it is 720. The max() keeps a clock set back from turning into a
// huge unsigned number.
std::uint32_t onlineSeconds(const SignInRole& role) {
    return role.onlineStart +
           static_cast<std::uint32_t>(std::max<std::int64_t>(0, signInNow() - role.firstEntry));
}

pkt::SC_OnlineReward onlineReport(const SignInRole& role) {
    pkt::SC_OnlineReward report;
    report.OnlineSec = onlineSeconds(role);
    // Lists just the claimed gift ids; whether another gift is ready has to follow from the
    // seconds.
    report.GetList.assign(role.onlineClaimed.begin(), role.onlineClaimed.end());
    return report;
}

class SignInFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;

  private:
    // Every handler that needs progress starts here, because this call also loads the tables and
    // creates the record. It returns null when the session has no role. The pointer leads into the
    // shared state, so changes through it last beyond the request.
    SignInRole* roleOfSession(Session& session);
    void handleOnlineReward(Session& s, const pkt::CS_OnlineReward&);
    void handleSignUp(Session& s, const pkt::CS_SignUp& r);
    // The draw ticket is never in the sample bag: an item draw is refused.
    void handleSignUpItem(Session& s, const pkt::CS_SignUpItem&);
    void handleChargeSignReward(Session& s, const pkt::CS_ChargeSignReward& r);
    void handleGoldDayMain(Session& s, const pkt::CS_GoldDayMain&);
    void handleGoldGetEnc(Session& s, const pkt::CS_GoldGetEnc& r);
    void handleMarathonMain(Session& s, const pkt::CS_MarathonMain&);
    void handleMarathonGetEnc(Session& s, const pkt::CS_MarathonGetEnc& r);
    void handleOnlineRewardGet(Session& s, const pkt::CS_OnlineRewardGet& r);
};

}  // namespace

SignInRole* SignInFeature::roleOfSession(Session& session) {
    const std::string folder = dataFolder();
    const Character* character = roleOf(session);
    // Checked before any state is touched, so a session without a role neither loads tables nor
    // adds an entry.
    if (character == nullptr) {
        return nullptr;
    }
    SignInState& state = featureState<SignInState>();
    if (!state.loaded) {
        loadTables(state, options().fixtures, folder);
    }
    auto found = state.roles.find(character->guid);
    // The fixture shapes a role once. Later requests find the stored record, with its claims, and
    // do not read the fixture again.
    if (found == state.roles.end()) {
        found = state.roles.emplace(character->guid, makeSignInRole(state.fixture)).first;
    }
    return &found->second;
}

void SignInFeature::handleOnlineReward(Session& s, const pkt::CS_OnlineReward&) {
    if (SignInRole* role = roleOfSession(s)) {
        send(s, packetId(PktType::SC_OnlineReward), onlineReport(*role));
    }
}

void SignInFeature::handleSignUp(Session& s, const pkt::CS_SignUp& r) {
    SignInRole* role = roleOfSession(s);
    pkt::SC_SignUpOk reply;
    reply.signtype = r.signtype;
    const bool known = r.signtype == kNormal || r.signtype == kHigh;
    // The order matters: the null test guards the dereference, and the kind is checked before
    // signOpen, whose at() would throw on an unknown one. The advanced draw also needs `charge` to
    // be 1.
    if (role == nullptr || !known || !signOpen(*role, r.signtype) ||
        (r.signtype == kHigh && role->charge != 1)) {
        reply.errorcode = kSignRefused;
        send(s, packetId(PktType::SC_SignUpOk), reply);
        return;
    }
    // Count and day are updated before the rewards are looked up, since the row number below is
    // the count including this sign-in.
    role->done[r.signtype] = static_cast<std::uint8_t>(role->done[r.signtype] + 1);
    role->lastDay[r.signtype] = serverDay();
    // Only the daily kind pays here; the advanced draw just reports its slot. After the 5th
    // sign-in the row is "5", or "35" when `signtimes` is 1.
    if (r.signtype == kNormal) {
        // The day's rewards, as the client's popup shows them from the same row.
        const int day = role->done[r.signtype] + (role->signtimes == 1 ? kDaysPerSet : 0);
        // A day without a row gives an empty object, and with it an empty reward list rather than
        // an error.
        const nlohmann::json row =
            featureState<SignInState>().signRewards.value(std::to_string(day), nlohmann::json::object());
        const auto vip = numberAt<std::uint32_t>(row, "viplevel");
        // A row with a nonzero `viplevel` pays double to anyone at or above that level. With
        // `viplevel` 3 and a player at level 5, a count of 10 becomes 20; 0 in the row means no
        // doubling.
        const std::uint32_t times = vip > 0 && vip <= characterTemplate().vip.level ? 2 : 1;
        std::vector<DungeonReward> rewards = rewardsOf(row.value(std::to_string(kNormal), nlohmann::json()));
        for (DungeonReward& reward : rewards) {
            reward.count *= times;
        }
        if (RoleState* state = roleState(s)) {
            grant(s, *state, 0, rewards, 0);
        }
    }
    // The advanced draw's slot: the day's number on the wheel of eight.
    reply.encid = static_cast<std::uint8_t>((role->done[r.signtype] - 1) % kSignSlots + 1);
    send(s, packetId(PktType::SC_SignUpOk), reply);
}

void SignInFeature::handleSignUpItem(Session& s, const pkt::CS_SignUpItem&) {
    pkt::SC_SignUpOk reply;
    reply.errorcode = kSignRefused;
    send(s, packetId(PktType::SC_SignUpOk), reply);
}

void SignInFeature::handleChargeSignReward(Session& s, const pkt::CS_ChargeSignReward& r) {
    SignInRole* role = roleOfSession(s);
    pkt::SC_ChargeSignReward reply;
    // The day must not lie in the future, must have been earned by a recharge and must not be
    // claimed yet. The null test comes first because the rest reads the role.
    const bool claimable = role != nullptr && r.DayIndex <= weekday() &&
                           role->chargeSignDays.contains(r.DayIndex) &&
                           !role->chargeSignClaimed.contains(r.DayIndex);
    RoleState* held = roleState(s);
    if (claimable && held != nullptr) {
        // Recorded only once both the claim and the role's state are confirmed, so a refused
        // request does not use up the day.
        role->chargeSignClaimed.insert(r.DayIndex);
        // The day's advanced list of its `signenc` row (of the second set of thirty for reward type 2), as
        // the page and its pop-up show it.
        const std::uint32_t day = r.DayIndex + (role->rewardType == 2 ? kDaysPerSet : 0);
        // Day 3 reads row "3", or "33" for reward type 2, and takes the list under "2". VIP
        // doubling is not applied to this reward.
        const nlohmann::json row =
            featureState<SignInState>().signRewards.value(std::to_string(day), nlohmann::json::object());
        grant(s, *held, 0, rewardsOf(row.value(std::to_string(kHigh), nlohmann::json())), 0);
    } else {
        reply.errorcode = kSignRefused;
    }
    send(s, packetId(PktType::SC_ChargeSignReward), reply);
}

void SignInFeature::handleGoldDayMain(Session& s, const pkt::CS_GoldDayMain&) {
    if (SignInRole* role = roleOfSession(s)) {
        send(s, packetId(PktType::SC_GoldDayList), goldList(featureState<SignInState>(), *role));
    }
}

// One request may claim several daily and cumulative rewards. Each entry is judged alone, so a bad
// one does not block the others, and each state flag in the reply turns 1 if at least one entry of
// its group was paid.
void SignInFeature::handleGoldGetEnc(Session& s, const pkt::CS_GoldGetEnc& r) {
    SignInRole* role = roleOfSession(s);
    pkt::SC_GoldDayEncRet reply;
    RoleState* held = roleState(s);
    if (role != nullptr && held != nullptr) {
        SignInState& state = featureState<SignInState>();
        // Collects the rewards of both groups so that they are granted together in one call at the
        // end.
        std::vector<DungeonReward> paid;
        // What the claim of the row pays: every reward, or the chosen one when it is one of them; nothing
        // (and the row stays unclaimed) for a choice the row does not offer.
        const auto due = [](const GoldRewards& row, const pkt::OneList& entry) {
            if (!row.chooseOne) {
                return std::optional(row.rewards);
            }
            // The choice must match in type, id and count, so the client cannot ask for a
            // different amount of an offered item.
            const auto chosen =
                std::find_if(row.rewards.begin(), row.rewards.end(), [&](const DungeonReward& one) {
                    return one.rewardType == entry.enctype && one.defineId == entry.id &&
                           one.count == entry.num;
                });
            return chosen == row.rewards.end() ? std::nullopt
                                               : std::optional(std::vector<DungeonReward>{*chosen});
        };
        for (const pkt::OneList& entry : r.OneAward) {
            // operator[] creates an empty row for an unknown day, and an empty row without a
            // choice still yields a value. Whether the day counts is therefore decided by
            // `goldDays` below.
            const auto rewards = due(state.goldDaily[role->goldDefine][entry.day], entry);
            // The insert stands last because it is what marks the day as claimed; an entry that
            // fails an earlier test leaves no mark. Its result also stops a day repeated in the
            // same request from paying twice.
            if (rewards && role->goldDays.contains(entry.day) &&
                role->goldDailyClaimed.insert(entry.day).second) {
                reply.OneEncState = 1;
                paid.insert(paid.end(), rewards->begin(), rewards->end());
            }
        }
        for (const pkt::OneList& entry : r.TwoAward) {
            // Needed because the size comparison alone would accept any small number, such as 2
            // when the steps are 3 and 5, and mark it as claimed.
            const bool known = std::find(state.goldCumulative.begin(), state.goldCumulative.end(),
                                         entry.day) != state.goldCumulative.end();
            const auto rewards = due(state.goldCumulativeRewards[role->goldDefine][entry.day], entry);
            // As with the daily entries, the insert comes last and both claims and filters
            // duplicates.
            if (known && rewards && role->goldDays.size() >= entry.day &&
                role->goldCumulativeClaimed.insert(entry.day).second) {
                reply.TwoEncState = 1;
                paid.insert(paid.end(), rewards->begin(), rewards->end());
            }
        }
        grant(s, *held, 0, paid, 0);
    }
    send(s, packetId(PktType::SC_GoldDayEncRet), reply);
}

void SignInFeature::handleMarathonMain(Session& s, const pkt::CS_MarathonMain&) {
    if (SignInRole* role = roleOfSession(s)) {
        send(s, packetId(PktType::SC_MarathonList), marathonList(featureState<SignInState>(), *role));
    }
}

void SignInFeature::handleMarathonGetEnc(Session& s, const pkt::CS_MarathonGetEnc& r) {
    SignInRole* role = roleOfSession(s);
    pkt::SC_MarathonEncRet reply;
    // The total must exist in the table and be no higher than the role's day. The role is tested
    // first, which also means the tables are loaded by the time they are read.
    const bool reached = role != nullptr && featureState<SignInState>().marathonTotals.contains(r.day) &&
                         r.day <= role->marathonDay;
    RoleState* held = roleState(s);
    // The insert is reached only when the claim can be paid, and it returns false for a total
    // already claimed, leaving the reply as a refusal.
    if (reached && held != nullptr && role->marathonClaimed.insert(r.day).second) {
        reply.EncState = 1;
        grant(s, *held, 0, featureState<SignInState>().marathonRewards[r.day], 0);
    }
    send(s, packetId(PktType::SC_MarathonEncRet), reply);
    // The page learns a claimed state only from the list, which the server sends unasked when a
    // state changes.
    if (reply.EncState == 1) {
        // Sent after the claim's own reply and with the new mark already stored, so the list shows
        // this total as 2. EncState is 1 only if `role` was not null.
        send(s, packetId(PktType::SC_MarathonList), marathonList(featureState<SignInState>(), *role));
    }
}

void SignInFeature::handleOnlineRewardGet(Session& s, const pkt::CS_OnlineRewardGet& r) {
    SignInRole* role = roleOfSession(s);
    pkt::SC_OnlineRewardGet reply;
    // May be empty when the session has no role, as the tables load through roleOfSession; the
    // null test below then refuses the claim.
    const auto& gifts = featureState<SignInState>().giftSeconds;
    const auto gift = gifts.find(r.index);
    // The time is measured again at each claim. A gift of 5 minutes needs 300 seconds, and exactly
    // 300 is enough.
    const bool claimable = role != nullptr && gift != gifts.end() && onlineSeconds(*role) >= gift->second &&
                           !role->onlineClaimed.contains(r.index);
    RoleState* held = roleState(s);
    if (claimable && held != nullptr) {
        // Marked as claimed before the grant, so a second request for the same gift is refused.
        role->onlineClaimed.insert(r.index);
        grant(s, *held, 0, featureState<SignInState>().giftRewards[r.index], 0);
    } else {
        reply.errorcode = static_cast<std::uint8_t>(kSignRefused);
    }
    send(s, packetId(PktType::SC_OnlineRewardGet), reply);
}

void SignInFeature::add() {
    // Sends the state of all five parts when a role enters the main scene, so the client has it
    // without asking. This is usually also where the role's record is first made.
    pushAtEnterMain([this](Session& s, const Character&) {
        SignInRole* role = roleOfSession(s);
        if (role == nullptr) {
            return;
        }
        // Must follow roleOfSession, which loads the tables; goldList and marathonList would
        // otherwise find no steps or totals to report.
        const SignInState& state = featureState<SignInState>();
        send(s, packetId(PktType::SC_SignData), signData(*role));
        send(s, packetId(PktType::SC_ChargeSign), chargeSign(*role));
        send(s, packetId(PktType::SC_GoldDayList), goldList(state, *role));
        send(s, packetId(PktType::SC_MarathonList), marathonList(state, *role));
        send(s, packetId(PktType::SC_OnlineReward), onlineReport(*role));
    });
    // From here on requests are tied to their handlers. Each handler finds the role itself, so
    // none depends on the entry push having run.
    answer(PktType::CS_OnlineReward, &SignInFeature::handleOnlineReward);
    answer(PktType::CS_SignUp, &SignInFeature::handleSignUp);
    answer(PktType::CS_SignUpItem, &SignInFeature::handleSignUpItem);
    answer(PktType::CS_ChargeSignReward, &SignInFeature::handleChargeSignReward);
    answer(PktType::CS_GoldDayMain, &SignInFeature::handleGoldDayMain);
    answer(PktType::CS_GoldGetEnc, &SignInFeature::handleGoldGetEnc);
    answer(PktType::CS_MarathonMain, &SignInFeature::handleMarathonMain);
    answer(PktType::CS_MarathonGetEnc, &SignInFeature::handleMarathonGetEnc);
    answer(PktType::CS_OnlineRewardGet, &SignInFeature::handleOnlineRewardGet);
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(SignIn, devserver::SignInFeature);
