// The devserver's answers for the activity centre's common activities: the list pushed at every entry to
// the main scene, the fetch of one activity, claims and the previews of continuous-recharge tiers. Each role
// gets its own copy of the sample activities of fixtures/activities.json, with end times counted from the
// server's clock. The sample rules: a claimable row is claimed once (a sign-in day doubled when the role's
// VIP level reaches the row's), a missed sign-in day is made up for its price in coupons, an exchange takes
// its costs times the count while the row has that many left, a choose-one claim names one of the gains; any
// other claim is refused with encno -1 and changes nothing.

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerPushes.h"

#include "app/public/ActivityPagePacket.h"
#include "app/public/CommonPacketActivity.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/ConstellationPacket.h"
#include "app/public/PacketEnum.h"

#include "app/public/enum/RewardEnums.h"
#include "devserver/DevServerShared.h"
#include "devserver/StateJson.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {
namespace {

// The one gift code of the server, good once per role for diamonds.
constexpr std::string_view kGiftCode = "DEVGIFT";
constexpr std::uint32_t kGiftCodeDiamonds = 100;

// The only request flag the fetch and claim handlers look activities up for. A fetch with another
// flag is answered with flag 0, a claim with encno -1.
constexpr std::uint8_t kCentre = 1;
// `ActivityType` values the rules tell apart.
constexpr std::uint32_t kLogin = 900009;
constexpr std::uint32_t kExchange = 900027;
// `EncTabShowType`.
constexpr std::uint32_t kGetEnc = 1;
constexpr std::uint32_t kAlready = 2;
// Read in two ways: on a sign-in row it marks a missed day that can be paid for, on an exchange
// row it marks the exchange as open.
constexpr std::uint32_t kMakeUp = 4;

// The answer to a tier preview request. It is kept beside the activities rather than inside them,
// so the pushed list does not carry it.
struct Preview {
    std::uint32_t param = 0;
    std::uint32_t rate = 0;
    std::vector<pkt::OneReward> reward;
};
HG_DEVSERVER_FIELDS(Preview, param, rate, reward);

// One role's own copy of the samples. Claims change the rows in place, so the next push or fetch
// shows the new state without further bookkeeping.
struct ActivityRole {
    std::vector<pkt::ActivityOneItem> activities;
    // Activity id and row number -> the next tier's preview.
    std::map<std::pair<std::uint32_t, std::uint32_t>, Preview> previews;
};
HG_DEVSERVER_FIELDS(ActivityRole, activities, previews);

struct ActivityState {
    // Set before the file is read, so a missing fixture is logged once and not tried again at
    // every request.
    bool loaded = false;
    nlohmann::json fixture;
    RoleEntries<ActivityRole> roles;
};
HG_DEVSERVER_STATE(ActivityState, "ActivityState", roles);

// Reads `reward` as triples of type, id and count. An entry of another shape, such as a pair or
// one with a negative number, is left out rather than read as zeros. Claims address this list by
// position, so a dropped entry moves the later ones forward.
std::vector<pkt::OneReward> rewardsOf(const nlohmann::json& row) {
    std::vector<pkt::OneReward> rewards;
    if (const auto found = row.find("reward"); found != row.end() && found->is_array()) {
        for (const nlohmann::json& entry : *found) {
            if (entry.is_array() && entry.size() == 3 && entry[0].is_number_unsigned() &&
                entry[1].is_number_unsigned() && entry[2].is_number_unsigned()) {
                rewards.push_back({entry[0].get<std::uint32_t>(), entry[1].get<std::uint32_t>(),
                                   entry[2].get<std::uint32_t>()});
            }
        }
    }
    return rewards;
}

// The role's copy of the samples, with times from now.
ActivityRole makeRole(const nlohmann::json& fixture) {
    ActivityRole role;
    // Taken once, so all end times of the role's copy count from the same moment.
    const auto now = static_cast<std::uint32_t>(engine::Clock::nowSeconds());
    for (const nlohmann::json& item : fixture.value("activities", nlohmann::json::array())) {
        pkt::ActivityOneItem activity;
        activity.id = unsignedAt(item, "id");
        activity.name = textAt(item, "name");
        activity.icon = unsignedAt(item, "icon");
        activity.title = textAt(item, "title");
        activity.desc = textAt(item, "desc");
        const std::uint32_t ends = unsignedAt(item, "endsInDays");
        const std::uint32_t rewardEnds = unsignedAt(item, "rewardEndsInDays");
        // A day count of 0 leaves the time at 0 instead of ending the activity now; a count of 3
        // gives now plus three times kDaySeconds. The claim period below follows the same rule.
        activity.endtime = ends > 0 ? now + ends * kDaySeconds : 0;
        activity.encendtime = rewardEnds > 0 ? now + rewardEnds * kDaySeconds : 0;
        activity.jump = unsignedAt(item, "jump");
        activity.avttype = unsignedAt(item, "avttype");
        activity.liststrid = unsignedAt(item, "liststrid");
        activity.newicon = static_cast<std::uint8_t>(unsignedAt(item, "newicon"));
        for (const nlohmann::json& line : item.value("rows", nlohmann::json::array())) {
            pkt::ActivityListItem row;
            row.no = unsignedAt(line, "no");
            // On a sign-in row this is the coupon price of making up the day.
            row.param = unsignedAt(line, "param");
            row.reward = rewardsOf(line);
            row.show = unsignedAt(line, "show");
            // A value of 1 makes an exchange a single one. This and the other byte fields need
            // fixture values from 0 to 255, since 256 would become 0.
            row.limit = static_cast<std::uint8_t>(unsignedAt(line, "limit"));
            row.total = unsignedAt(line, "total");
            row.left = unsignedAt(line, "left");
            row.gettype = static_cast<std::uint8_t>(unsignedAt(line, "gettype"));
            // Its meaning depends on the row: the VIP level that doubles a sign-in day, the number
            // of leading `reward` entries that are the costs of an exchange, or the number of
            // leading entries a choose-one claim may not name.
            row.exchange = static_cast<std::uint8_t>(unsignedAt(line, "exchange"));
            // On a sign-in row this is the lowest VIP level that may make up the day.
            row.discount = unsignedAt(line, "discount");
            activity.listitem.push_back(row);
        }
        for (const nlohmann::json& line : item.value("previews", nlohmann::json::array())) {
            // Keyed as the preview request asks for it, by activity and row number. If the fixture
            // repeats a number, the last line stands.
            role.previews[{activity.id, unsignedAt(line, "no")}] =
                Preview{unsignedAt(line, "param"), unsignedAt(line, "rate"), rewardsOf(line)};
        }
        role.activities.push_back(activity);
    }
    return role;
}

// Returns a pointer into the role's own list, so changes made through it last. It must not be kept
// across anything that adds or removes activities. Null means the role has no such activity.
pkt::ActivityOneItem* findActivity(ActivityRole& role, std::uint32_t id) {
    for (pkt::ActivityOneItem& activity : role.activities) {
        if (activity.id == id) {
            return &activity;
        }
    }
    return nullptr;
}

// Matches the row's own number, not its position in the list; null when no row carries it.
pkt::ActivityListItem* findRow(pkt::ActivityOneItem& activity, std::uint32_t no) {
    for (pkt::ActivityListItem& row : activity.listitem) {
        if (row.no == no) {
            return &row;
        }
    }
    return nullptr;
}

class ActivityFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
};

}  // namespace

// The gift codes a role redeemed.
struct UsedGiftCodes {
    // A set, so a single insert both tests whether the code was used and records it.
    std::set<std::string> codes;
};
HG_DEVSERVER_STATE(UsedGiftCodes, "UsedGiftCodes", codes);

// Defines two helpers, one finding the role's activities and one taking a price, then registers
// the handlers. The handlers capture the helpers by value because they run long after this method
// has returned.
void ActivityFeature::add() {
    // A gift code awaits nothing; the server's answer is the gift and its reward show, or a tip.
    builtIn<pkt::CS_LiPinMaGetEnc>(
        packetId(PktType::CS_LiPinMaGetEnc), [this](Session& s, const pkt::CS_LiPinMaGetEnc& request) {
            RoleState* state = roleState(s);
            UsedGiftCodes* used = roleFeatureState<UsedGiftCodes>(s);
            if (state == nullptr || used == nullptr) {
                return;
            }
            // The comparison is exact, so a code in lower case is refused. It comes before the
            // insert so that wrong codes are not recorded as used.
            if (request.code != kGiftCode) {
                refuse(s, "礼品码无效");
                return;
            }
            if (!used->codes.insert(request.code).second) {
                refuse(s, "礼品码已使用");
                return;
            }
            // The grant and the reward show below are built separately from the same type and
            // amount; change them together or the client shows something other than what was
            // given.
            grant(s, *state, 0, {DungeonReward{RewardType::liquan, 0, kGiftCodeDiamonds}}, 0);
            send(s, packetId(PktType::SC_RewardShow),
                 pkt::SC_RewardShow{{{RewardType::liquan, 0, kGiftCodeDiamonds}}});
        });
    // Gives the session's role its activities, or null when the session has no role. The first
    // call reads the fixture, and the first call for a role makes its copy.
    const auto roleOfSession = [this](Session& session) -> ActivityRole* {
        const Character* character = roleOf(session);
        if (character == nullptr) {
            return nullptr;
        }
        ActivityState& state = featureState<ActivityState>();
        if (!state.loaded) {
            state.loaded = true;
            if (auto file = readJsonFile(options().fixtures + "/activities.json");
                file && file->is_object()) {
                state.fixture = std::move(*file);
            } else {
                engine::log::error("devserver: no common activities ({}/activities.json)",
                                   options().fixtures);
            }
        }
        // Looked up first so that an existing copy keeps its claims and end times; only a role
        // without one gets fresh samples.
        auto found = state.roles.find(character->guid);
        if (found == state.roles.end()) {
            found = state.roles.emplace(character->guid, makeRole(state.fixture)).first;
        }
        return &found->second;
    };
    // Takes the coupons or money from the role's bag and tells the client; false (nothing taken) when the bag
    // does not hold them all.
    const auto pay = [this](Session& session, const std::vector<pkt::OneReward>& costs, std::int32_t times) {
        // One cost of another reward type, an item for instance, makes the whole payment fail.
        // With no costs the test holds, so the call goes on to payAll.
        const bool money = std::all_of(costs.begin(), costs.end(), [](const pkt::OneReward& cost) {
            return cost.RewardType == RewardType::unbind || cost.RewardType == RewardType::bind;
        });
        // The sign is checked before the cast, which would turn -1 into 4294967295.
        return money && times >= 0 &&
               charge::payAll(*this, session, costs, static_cast<std::uint32_t>(times));
    };

    pushAtEnterMain([roleOfSession, this](Session& s, const Character&) {
        if (ActivityRole* role = roleOfSession(s)) {
            send(s, packetId(PktType::SC_ActivityDataList), pkt::SC_ActivityDataList{role->activities});
        }
    });

    builtIn<pkt::CS_ActivityDataList>(
        packetId(PktType::CS_ActivityDataList),
        [this, roleOfSession](Session& s, const pkt::CS_ActivityDataList& request) {
            pkt::SC_ActivityDataOne reply;
            reply.flag = request.flag;
            ActivityRole* role = roleOfSession(s);
            pkt::ActivityOneItem* activity =
                role != nullptr && request.flag == kCentre ? findActivity(*role, request.avtid) : nullptr;
            if (activity != nullptr) {
                reply.activity = *activity;
            } else {
                // Flag 0 is one the client drops: the wait ends, nothing changes.
                reply.flag = 0;
            }
            send(s, packetId(PktType::SC_ActivityDataOne), reply);
        });

    builtIn<pkt::CS_ActivityGetEnc>(
        packetId(PktType::CS_ActivityGetEnc),
        [this, roleOfSession, pay](Session& s, const pkt::CS_ActivityGetEnc& request) {
            // Starts as a refusal with encno -1 and the request's own values echoed; only a
            // granted claim replaces the encno at the end.
            pkt::SC_ActivityGetEncRet reply{request.avtid, request.no, -1, request.num, request.flag};
            // Each lookup yields null when the one before it did, so a wrong flag, an unknown
            // activity and an unknown row all end in the same refusal.
            ActivityRole* role = request.flag == kCentre ? roleOfSession(s) : nullptr;
            pkt::ActivityOneItem* activity = role != nullptr ? findActivity(*role, request.avtid) : nullptr;
            pkt::ActivityListItem* row = activity != nullptr ? findRow(*activity, request.no) : nullptr;
            const std::uint32_t vip = characterTemplate().vip.level;
            bool granted = false;
            std::size_t costCount = 0;
            // Counts of zero or below stop here, before they are cast to unsigned or multiplied
            // into a price.
            if (row != nullptr && request.num >= 1) {
                const bool login = activity->avttype == kLogin;
                // With `exchange` 3 and VIP 5 the day may be claimed with a count of 2; with
                // `exchange` 0 it is not doubled at any VIP level.
                const std::int32_t dayCount = login && row->exchange > 0 && vip >= row->exchange ? 2 : 1;
                const bool choice = row->gettype != 0;
                // The choice is a position counted from 1 and must lie past the leading `exchange`
                // entries: with `exchange` 2 and five rewards, 3, 4 and 5 are valid.
                const bool choiceValid =
                    !choice || (request.encno > row->exchange && request.encno <= row->reward.size());
                if (activity->avttype == kExchange) {
                    costCount = row->exchange;
                    // The minimum keeps the range inside the list when the row names more costs
                    // than it has entries.
                    const std::vector<pkt::OneReward> costs(
                        row->reward.begin(),
                        row->reward.begin() + std::min<std::size_t>(row->exchange, row->reward.size()));
                    const bool countValid = row->limit == 1
                                                ? request.num == 1
                                                : static_cast<std::uint32_t>(request.num) <= row->left;
                    // The payment stands last because it takes the costs as it succeeds; every
                    // other condition has to hold before it runs.
                    if (row->show == kMakeUp && row->left > 0 && countValid && choiceValid &&
                        pay(s, costs, request.num)) {
                        // Cannot wrap: the count is either 1 with something left or at most
                        // `left`. From 5 left, a count of 3 leaves 2 and the row stays open; 2
                        // more close it.
                        row->left -= static_cast<std::uint32_t>(request.num);
                        if (row->left == 0 || row->limit == 1) {
                            row->show = kAlready;
                        }
                        granted = true;
                    }
                } else if (row->show == kGetEnc && request.num <= dayCount && choiceValid) {
                    // The row closes whatever the count, so a claim of 1 on a day that could be
                    // doubled uses up the day.
                    row->show = kAlready;
                    granted = true;
                } else if (login && row->show == kMakeUp && request.num <= dayCount && vip >= row->discount &&
                           pay(s, {pkt::OneReward{RewardType::unbind, 0, row->param}}, 1)) {
                    // The made-up day is signed.
                    row->left = row->total;
                    row->show = kAlready;
                    granted = true;
                }
            }
            if (RoleState* state = granted ? roleState(s) : nullptr) {
                // `row` is not null here, since `granted` is set only under the check for it. The
                // cost count tells the gains apart from the leading cost entries; it is 0 for
                // anything but an exchange.
                grantShown(
                    server(), s, *state,
                    activityRowGains(*row, costCount, static_cast<std::int32_t>(request.encno), request.num));
            }
            if (granted) {
                reply.encno = static_cast<std::int32_t>(request.encno);
            } else {
                engine::log::info("devserver: claim of activity {} row {} (count {}) refused", request.avtid,
                                  request.no, request.num);
            }
            send(s, packetId(PktType::SC_ActivityGetEncRet), reply);
        });

    builtIn<pkt::CS_LianChongYuLan>(
        packetId(PktType::CS_LianChongYuLan),
        [this, roleOfSession](Session& s, const pkt::CS_LianChongYuLan& request) {
            // An unknown tier is still answered, with zeros and no rewards.
            pkt::SC_LianChongYuLanResult reply{request.id, request.no, 0, 0, {}};
            if (ActivityRole* role = roleOfSession(s)) {
                if (const auto found = role->previews.find({request.id, request.no});
                    found != role->previews.end()) {
                    reply.param = found->second.param;
                    reply.rate = found->second.rate;
                    reply.reward = found->second.reward;
                }
            }
            send(s, packetId(PktType::SC_LianChongGetYuLan), reply);
        });
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(Activity, devserver::ActivityFeature);
