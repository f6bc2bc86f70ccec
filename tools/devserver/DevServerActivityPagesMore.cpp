// The devserver's answers for the money tree, the share page and the rating page. Sample rules: three
// worships a day, one cooldown apart; the accumulated reward once after six; a share is rewarded once, only
// with the code handed out for that row, with its `fenxiang` row's reward; the rating counts once the page
// was visited, and its claim pays the four rows of `FiveStarRate` once.

#include "devserver/DevServerActivityPagesMore.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerPushes.h"
#include "devserver/DevServerTables.h"

#include "app/public/ActivityPagePacket.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/CommonPacketRecharge.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/RewardEnums.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace devserver {

namespace {

// Serves the requests of three activity pages from one record per role, kept in
// ActivityPagesMoreState. add() ties the packet types to their handlers; a handler fetches the
// record through roleOfMore(), tests whether the step is allowed, changes the record, then pays
// and replies. Payment runs through grantShown() on the session's RoleState, with the share and
// rating rewards read from tables(). The steps build on each other: a share claim needs a code
// from handleFenXiang(), and a rating claim needs first the visit and then the trigger.
struct ActivityPagesMoreTables {
    nlohmann::json share;
    nlohmann::json rate;
};

// Reward entries written as {enctype, id, num}.
std::vector<pkt::OneReward> encRewards(const nlohmann::json& entries) {
    std::vector<pkt::OneReward> rewards;
    // The conditional yields a temporary array, which the range-for keeps alive until the loop
    // ends.
    for (const nlohmann::json& one : entries.is_array() ? entries : nlohmann::json::array()) {
        if (one.is_object()) {
            rewards.push_back({one.value("enctype", 0u), one.value("id", 0u), one.value("num", 0u)});
        }
    }
    return rewards;
}

// Holds no data members: what must outlast a request lives in the feature state, under the role's
// guid.
class ActivityPagesMoreFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;

  private:
    ActivityPagesMoreRole* roleOfMore(Session& session);
    void grantMammon(Session& session, const std::vector<pkt::MammonRewardItem>& shown);
    const ActivityPagesMoreTables& tables();
    pkt::SC_FenXiangData shareData(const ActivityPagesMoreRole& role);
    void handleGetMammonData(Session& s, const pkt::C2S_GetMammonData&);
    void handleMammonWorship(Session& s, const pkt::C2S_MammonWorship&);
    void handleMammonGetAccumulateReward(Session& s, const pkt::C2S_MammonGetAccumulateReward&);
    void handleFenXiangData(Session& s, const pkt::CS_FenXiangData&);
    void handleFenXiang(Session& s, const pkt::CS_FenXiang& request);
    void handleFenXiangGetEnc(Session& s, const pkt::CS_FenXiangGetEnc& request);
    void rate(Session& s, const ActivityPagesMoreRole& role);
    void handleFiveStarRateJump(Session& s, const pkt::C2S_FiveStarRateJump&);
    void handleFiveStarRateTrigger(Session& s, const pkt::C2S_FiveStarRateTrigger&);
    void handleFiveStarRateGetEnc(Session& s, const pkt::C2S_FiveStarRateGetEnc&);
};

}  // namespace

// Returns null while the session has no role, so callers test it first. Otherwise the pointer
// leads into the feature state itself, and what a handler writes through it stays for the next
// request.
ActivityPagesMoreRole* ActivityPagesMoreFeature::roleOfMore(Session& session) {
    const Character* role = roleOf(session);
    return role == nullptr ? nullptr : &featureState<ActivityPagesMoreState>().roles[role->guid];
}

// Turns the money tree's own reward items into the OneReward form that grantShown() takes, field
// by field in the order type, id, count. Without a RoleState nothing is paid, and the caller is
// not told.
void ActivityPagesMoreFeature::grantMammon(Session& session,
                                           const std::vector<pkt::MammonRewardItem>& shown) {
    std::vector<pkt::OneReward> rewards;
    for (const pkt::MammonRewardItem& item : shown) {
        rewards.push_back({item.RewardType, item.DefineID, item.Count});
    }
    if (RoleState* state = roleState(session)) {
        grantShown(server(), session, *state, rewards);
    }
}

// Each pair joins a field of the struct to the name of the table that fills it; a further table
// needs both a field and a pair here.
const ActivityPagesMoreTables& ActivityPagesMoreFeature::tables() {
    const std::string folder = dataFolder();
    return tablesOf<ActivityPagesMoreTables>(
        folder, "activity pages",
        {{&ActivityPagesMoreTables::share, "fenxiang"}, {&ActivityPagesMoreTables::rate, "FiveStarRate"}});
}

// Splits the rows into claimed and still claimable. With rows 1, 2 and 3 reached and 1 rewarded,
// alreadyget is {1} and get is {2, 3}.
pkt::SC_FenXiangData ActivityPagesMoreFeature::shareData(const ActivityPagesMoreRole& role) {
    pkt::SC_FenXiangData data;
    data.alreadyget.assign(role.shareRewarded.begin(), role.shareRewarded.end());
    for (const std::uint32_t id : role.shareReached) {
        if (!role.shareRewarded.contains(id)) {
            data.get.push_back(id);
        }
    }
    return data;
}

void ActivityPagesMoreFeature::handleGetMammonData(Session& s, const pkt::C2S_GetMammonData&) {
    if (ActivityPagesMoreRole* role = roleOfMore(s)) {
        send(s, packetId(PktType::S2C_GetMammonData), role->mammon);
    }
}

void ActivityPagesMoreFeature::handleMammonWorship(Session& s, const pkt::C2S_MammonWorship&) {
    ActivityPagesMoreRole* role = roleOfMore(s);
    if (role == nullptr) {
        return;
    }
    pkt::S2C_GetMammonData& tree = role->mammon;
    const std::int64_t now = engine::Clock::nowSeconds();
    // The sixth worship blocks the seventh until the accumulated reward is claimed; after the
    // claim this is false for good and only the daily count and the cooldown limit the role.
    const bool waiting = tree.WorshipTimeTotal >= 6 && !tree.GetAccumulateReward;
    // A LastWorshipTime of 0 means no worship yet, so no cooldown applies. The cooldown ends
    // exactly at the interval: with a last worship at 1000 and an interval of 60, second 1059 is
    // refused and 1060 accepted.
    if (tree.WorshipTimeCurDay >= 3 || waiting ||
        (tree.LastWorshipTime != 0 && tree.LastWorshipTime + kMammonInterval > now)) {
        engine::log::info("devserver: the worship is refused");
        // A refusal is still answered, with the unchanged tree and an empty reward list.
        send(s, packetId(PktType::S2C_MammonWorship), pkt::S2C_MammonWorship{tree, {}});
        return;
    }
    tree.LastWorshipTime = static_cast<std::uint32_t>(now);
    ++tree.WorshipTimeCurDay;
    ++tree.WorshipTimeTotal;
    const std::uint32_t step = featureState<ActivityPagesMoreState>().mammonStep;
    // The first worship creates the entry, since front() on an empty vector is undefined.
    if (tree.AccumulateReward.empty()) {
        tree.AccumulateReward.push_back({RewardType::bind, 0, 0});
    }
    // The same step is paid at once and also added to the accumulated reward: from an empty list,
    // six worships with a step of 10 pay 10 each and leave a Count of 60 to claim.
    tree.AccumulateReward.front().Count += step;
    grantMammon(s, {{RewardType::bind, 0, step}});
    send(s, packetId(PktType::S2C_MammonWorship),
         pkt::S2C_MammonWorship{tree, {{RewardType::bind, 0, step}}});
}

// Refused before the sixth worship and after the first claim; unlike a refused worship, this sends
// no reply.
void ActivityPagesMoreFeature::handleMammonGetAccumulateReward(Session& s,
                                                               const pkt::C2S_MammonGetAccumulateReward&) {
    ActivityPagesMoreRole* role = roleOfMore(s);
    if (role == nullptr || role->mammon.WorshipTimeTotal < 6 || role->mammon.GetAccumulateReward) {
        engine::log::info("devserver: the accumulated reward is refused");
        return;
    }
    // Set before the reply is built, so that the tree in it already shows the claim; it also lets
    // handleMammonWorship() accept worships again.
    role->mammon.GetAccumulateReward = true;
    grantMammon(s, role->mammon.AccumulateReward);
    send(s, packetId(PktType::S2C_MammonGetAccumulateReward),
         pkt::S2C_MammonGetAccumulateReward{role->mammon.AccumulateReward, role->mammon});
}

void ActivityPagesMoreFeature::handleFenXiangData(Session& s, const pkt::CS_FenXiangData&) {
    if (ActivityPagesMoreRole* role = roleOfMore(s)) {
        send(s, packetId(PktType::SC_FenXiangData), shareData(*role));
    }
}

// Hands out a code only for a row that is reached and not yet rewarded; otherwise it logs and
// sends nothing.
void ActivityPagesMoreFeature::handleFenXiang(Session& s, const pkt::CS_FenXiang& request) {
    ActivityPagesMoreRole* role = roleOfMore(s);
    if (role == nullptr || !role->shareReached.contains(request.id) ||
        role->shareRewarded.contains(request.id)) {
        engine::log::info("devserver: no share code for row {}", request.id);
        return;
    }
    // Row 3 at second 1700000000 gives "fx3-1700000000". A later request for the same row replaces
    // the stored code, so the earlier one no longer matches.
    std::string code = "fx" + std::to_string(request.id) + "-" + std::to_string(engine::Clock::nowSeconds());
    role->shareCodes[request.id] = code;
    send(s, packetId(PktType::SC_FenXiang), pkt::SC_FenXiang{request.id, code});
}

void ActivityPagesMoreFeature::handleFenXiangGetEnc(Session& s, const pkt::CS_FenXiangGetEnc& request) {
    ActivityPagesMoreRole* role = roleOfMore(s);
    RoleState* wallet = roleState(s);
    if (role == nullptr || wallet == nullptr) {
        return;
    }
    const auto code = role->shareCodes.find(request.id);
    // The code proves the share: only the one handed out for that row counts, once.
    if (code != role->shareCodes.end() && code->second == request.code && !request.code.empty()) {
        // Marking the row and erasing its code together keep the reward single: the code cannot be
        // used again, and handleFenXiang() gives no new one for a rewarded row.
        role->shareRewarded.insert(request.id);
        role->shareCodes.erase(code);
        // A row missing from the table, or one without "reward", pays an empty list, yet the share
        // stays marked as rewarded.
        const nlohmann::json* row = tableRow(tables().share, request.id);
        grantShown(server(), s, *wallet,
                   encRewards(row != nullptr ? row->value("reward", nlohmann::json::array())
                                             : nlohmann::json::array()));
    } else {
        engine::log::info("devserver: the share claim of row {} is refused", request.id);
    }
    // Sent after a refusal too, so the page gets the current lists either way.
    send(s, packetId(PktType::SC_FenXiangData), shareData(*role));
}

// Sends both rating values as they stand, so callers change the record first. rateGet runs from 0
// through 1, claimable, to 2, claimed.
void ActivityPagesMoreFeature::rate(Session& s, const ActivityPagesMoreRole& role) {
    send(s, packetId(PktType::S2C_FiveStarRate), pkt::S2C_FiveStarRate{role.rateGet, role.rateJump});
}

void ActivityPagesMoreFeature::handleFiveStarRateJump(Session& s, const pkt::C2S_FiveStarRateJump&) {
    if (ActivityPagesMoreRole* role = roleOfMore(s)) {
        role->rateJump = 1;
        rate(s, *role);
    }
}

void ActivityPagesMoreFeature::handleFiveStarRateTrigger(Session& s, const pkt::C2S_FiveStarRateTrigger&) {
    ActivityPagesMoreRole* role = roleOfMore(s);
    if (role == nullptr || role->rateJump == 0) {
        engine::log::info("devserver: a rating without a visit");
        return;
    }
    // Taking the maximum keeps a repeated trigger from reopening the claim: 0 becomes 1, but 2
    // stays 2.
    role->rateGet = std::max<std::uint8_t>(role->rateGet, 1);
    rate(s, *role);
}

void ActivityPagesMoreFeature::handleFiveStarRateGetEnc(Session& s, const pkt::C2S_FiveStarRateGetEnc&) {
    ActivityPagesMoreRole* role = roleOfMore(s);
    RoleState* wallet = roleState(s);
    // Only the value 1 passes: 0 has not been rated and 2 has already been paid.
    if (role == nullptr || wallet == nullptr || role->rateGet != 1) {
        engine::log::info("devserver: the rating reward is refused");
        return;
    }
    role->rateGet = 2;
    // The page's popup shows rows 1 to 4 of the table, one reward each.
    std::vector<pkt::OneReward> rewards;
    for (std::int64_t id = 1; id <= 4; ++id) {
        // A row that is not found is left out, so fewer than four rewards may be paid.
        if (const nlohmann::json* row = tableRow(tables().rate, id)) {
            rewards.push_back({row->value("enctype", 0u), row->value("id", 0u), row->value("num", 0u)});
        }
    }
    grantShown(server(), s, *wallet, rewards);
    rate(s, *role);
}

void ActivityPagesMoreFeature::add() {
    // The unlimited-resources pass's recharge goods.
    pkt::ChargeGoods pass;
    pass.goods = "dev.infinite.pass";
    pass.worth_money = 98;
    pass.worth_game = 980;
    pass.cl_name = "无限资源";
    pass.service = "charge";
    pass.idmark = 37;
    chargeGoods().push_back(pass);
    // The lambda runs at each entry to the main scene and reads shareOpen and rateOpen then, so a
    // change made after add() still counts. The two flags govern these pushes only; the request
    // handlers answer without looking at them.
    pushAtEnterMain([this](Session& s, const Character&) {
        const ActivityPagesMoreState& state = featureState<ActivityPagesMoreState>();
        ActivityPagesMoreRole* role = roleOfMore(s);
        if (role == nullptr) {
            return;
        }
        if (state.shareOpen) {
            send(s, packetId(PktType::SC_FenXiangData), shareData(*role));
        }
        if (state.rateOpen) {
            send(s, packetId(PktType::S2C_FiveStarRate),
                 pkt::S2C_FiveStarRate{role->rateGet, role->rateJump});
        }
    });
    // A packet type reaches its handler only through its line here, and the handler's second
    // parameter must be the packet of that type.
    answer(PktType::C2S_GetMammonData, &ActivityPagesMoreFeature::handleGetMammonData);
    answer(PktType::C2S_MammonWorship, &ActivityPagesMoreFeature::handleMammonWorship);
    answer(PktType::C2S_MammonGetAccumulateReward,
           &ActivityPagesMoreFeature::handleMammonGetAccumulateReward);
    answer(PktType::CS_FenXiangData, &ActivityPagesMoreFeature::handleFenXiangData);
    answer(PktType::CS_FenXiang, &ActivityPagesMoreFeature::handleFenXiang);
    answer(PktType::CS_FenXiangGetEnc, &ActivityPagesMoreFeature::handleFenXiangGetEnc);
    answer(PktType::C2S_FiveStarRateJump, &ActivityPagesMoreFeature::handleFiveStarRateJump);
    answer(PktType::C2S_FiveStarRateTrigger, &ActivityPagesMoreFeature::handleFiveStarRateTrigger);
    answer(PktType::C2S_FiveStarRateGetEnc, &ActivityPagesMoreFeature::handleFiveStarRateGetEnc);
}

}  // namespace devserver

// Stands outside the namespace, hence the qualified name. The class sits in an unnamed namespace
// and can be named only in this source file, so the registration has to stay here.
HG_DEVSERVER_FEATURE(ActivityPagesMore, devserver::ActivityPagesMoreFeature);
