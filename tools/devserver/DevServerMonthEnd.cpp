/*
 * Runs a prize draw with milestone boxes out of a JSON fixture and keeps a draw count and the
 * claimed boxes for each role. The fixture is read once, on first use, into one state that all
 * roles share, including the counter that picks the next stop. A draw pays first, then takes the
 * next stops, adds to the role's count and grants the prizes; that count is what later opens the
 * boxes. The dialog packet carries the whole picture and goes out at entry to the main city and
 * again when the end time is moved.
 */
#include "devserver/DevServerMonthEnd.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerPushes.h"
#include "devserver/StateJson.h"

#include "app/public/CommonPacketCore.h"
#include "app/public/MonthEndDrawPacket.h"
#include "app/public/PacketEnum.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace devserver {
namespace {

constexpr std::uint8_t kClaimRefused = 1;

// `claimed` holds box numbers as the packets use them, starting at 1, and not indexes into the
// fixture's list.
struct MonthRole {
    std::uint32_t draws = 0;
    std::vector<std::uint8_t> claimed;
};
HG_DEVSERVER_FIELDS(MonthRole, draws, claimed);

struct MonthState {
    bool loaded = false;
    nlohmann::json fixture = nlohmann::json::object();
    std::int64_t endAt = 0;
    // Only ever counts up and is reduced to an index where it is read. It belongs to the event and
    // not to a role, so one role's draw moves the stop the next role gets.
    std::size_t stop = 0;
    int dropping = 0;
    RoleEntries<MonthRole> roles;
};
HG_DEVSERVER_STATE(MonthState, "MonthState", endAt, stop, dropping, roles);

// Reads a [type, id, count] triple. A short or non-array entry becomes an empty reward, but the
// three elements themselves must be numbers, since `get` throws on other types.
pkt::OneReward monthReward(const nlohmann::json& entry) {
    if (!entry.is_array() || entry.size() < 3) {
        return {};
    }
    return {entry[0].get<std::uint32_t>(), entry[1].get<std::uint32_t>(), entry[2].get<std::uint32_t>()};
}

// A box row: [draws needed, [rewards...]].
std::vector<pkt::OneReward> boxContents(const nlohmann::json& box) {
    std::vector<pkt::OneReward> contents;
    // `at` throws if the box has no second element, so each box in the fixture needs its reward
    // list, even an empty one.
    for (const nlohmann::json& reward : box.at(1)) {
        contents.push_back(monthReward(reward));
    }
    return contents;
}

// The way to the state for everything here, so that the fixture is in place before it is used.
// `loaded` is set before the file is read: a missing file is logged once, and the empty fixture
// then leaves draws unanswered and claims refused.
MonthState& monthState(DevServer& server) {
    MonthState& state = server.featureState<MonthState>();
    if (!state.loaded) {
        state.loaded = true;
        if (const auto file = readJsonFile(server.fixturesFolder() + "/monthend.json");
            file && file->is_object()) {
            state.fixture = *file;
        } else {
            engine::log::error("devserver: the month-end draw has no fixture {}/monthend.json",
                               server.fixturesFolder());
        }
        // The fixture gives a length in seconds and not a date. It counts from the first use of
        // the state, and without an entry it is 14 days.
        state.endAt = engine::Clock::nowSeconds() + state.fixture.value("end", 1209600);
    }
    return state;
}

// Makes the role's record on first sight with the fixture's starting draws. The reference points
// into `state.roles`, so what a caller changes is kept.
MonthRole& monthRole(MonthState& state, const Character& role) {
    auto found = state.roles.find(role.guid);
    if (found == state.roles.end()) {
        MonthRole fresh;
        fresh.draws = state.fixture.value("draws", 0u);
        found = state.roles.emplace(role.guid, fresh).first;
    }
    return found->second;
}

nlohmann::json monthList(const MonthState& state, const char* key) {
    return state.fixture.value(key, nlohmann::json::array());
}

// Prizes and boxes are numbered from 1 in fixture order. The fixture's stops and the box claims
// use these same numbers.
pkt::SC_XYCJ_OpenDlg monthDialog(MonthState& state, const MonthRole& role) {
    pkt::SC_XYCJ_OpenDlg dialog{};
    dialog.alreaydtimes = role.draws;
    // The moment of the end, not the seconds left. The lower bound of 0 keeps a negative time from
    // wrapping to a huge value in the unsigned cast.
    dialog.endtime = static_cast<std::uint32_t>(std::max<std::int64_t>(0, state.endAt));
    const nlohmann::json prizes = monthList(state, "prizes");
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        dialog.randomenclist.push_back(
            {static_cast<std::uint32_t>(i + 1), monthReward(prizes[i]),
             prizes[i].size() > 3 ? prizes[i][3].get<std::uint8_t>() : std::uint8_t{0}});
    }
    const nlohmann::json boxes = monthList(state, "boxes");
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        pkt::TimesEnclist box{};
        box.no = static_cast<std::uint32_t>(i + 1);
        box.times = boxes[i].at(0).get<std::uint32_t>();
        box.enclist = boxContents(boxes[i]);
        box.isget = std::find(role.claimed.begin(), role.claimed.end(), box.no) != role.claimed.end() ? 1 : 0;
        dialog.timesenclist.push_back(box);
    }
    for (const nlohmann::json& cost : monthList(state, "costs")) {
        dialog.costitem.push_back(monthReward(cost));
    }
    return dialog;
}

class MonthEndFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
};

}  // namespace

void MonthEndFeature::add() {
    pushAtEnterMain([this](Session& s, const Character& character) {
        MonthState& state = monthState(*this);
        send(s, packetId(PktType::SC_XYCJ_OpenDlg), monthDialog(state, monthRole(state, character)));
    });
    builtIn<pkt::CS_XYCJ_RandomEnc>(
        packetId(PktType::CS_XYCJ_RandomEnc), [this](Session& s, const pkt::CS_XYCJ_RandomEnc& request) {
            MonthState& state = monthState(*this);
            const Character* role = roleOf(s);
            const nlohmann::json stops = monthList(state, "stops");
            const nlohmann::json prizes = monthList(state, "prizes");
            // Tested before anything else, so a draw that would have been refused also uses up one
            // drop, and a dropped draw costs nothing.
            if (state.dropping > 0) {
                --state.dropping;
                return;
            }
            // A draw has no refusal reply: a bad one is left unanswered.
            if (role == nullptr || (request.type != 1 && request.type != 10) || stops.empty() ||
                prizes.empty()) {
                return;
            }
            // Cost entry 1 prices one draw, entry 2 ten. A draw has no refusal either: one the role cannot
            // pay is told as a tip and takes and gives nothing.
            const nlohmann::json costs = monthList(state, "costs");
            const std::size_t costIndex = request.type == 1 ? 0 : 1;
            // The index test must come first, as it keeps `costs` from being read past its end. A
            // fixture without this price gives the same tip as a role that cannot pay.
            if (costIndex >= costs.size() || !charge::payAll(server(), s, {monthReward(costs[costIndex])})) {
                refuse(s, "道具不足");
                return;
            }
            MonthRole& record = monthRole(state, *role);
            pkt::SC_XYCJ_RandomEncRet reply{};
            for (int draw = 0; draw < request.type; ++draw) {
                // Stops repeat in a circle: with stops [3, 5] and the counter at 3, index 3 % 2 =
                // 1 gives cell 5. Ten draws overwrite `no` each time, so the reply names the last
                // cell but lists the prizes of all ten.
                reply.no = stops[state.stop++ % stops.size()].get<std::uint32_t>();
                if (reply.no >= 1 && reply.no <= prizes.size()) {
                    reply.enclist.push_back(monthReward(prizes[reply.no - 1]));
                }
            }
            record.draws += request.type;
            reply.alreaydtimes = record.draws;
            if (RoleState* wallet = roleState(s)) {
                grantShown(server(), s, *wallet, reply.enclist);
            }
            send(s, packetId(PktType::SC_XYCJ_RandomEncRet), reply);
        });
    builtIn<pkt::CS_XYCJ_GetEnc>(
        packetId(PktType::CS_XYCJ_GetEnc), [this](Session& s, const pkt::CS_XYCJ_GetEnc& claim) {
            MonthState& state = monthState(*this);
            const Character* role = roleOf(s);
            const nlohmann::json boxes = monthList(state, "boxes");
            pkt::SC_XYCJ_GetEncRet reply{kClaimRefused, claim.no, 0};
            if (role != nullptr && claim.no >= 1 && claim.no <= boxes.size()) {
                MonthRole& record = monthRole(state, *role);
                const auto box = static_cast<std::uint8_t>(claim.no);
                // Draws are compared and not spent: a box that needs 10 opens at exactly 10, and
                // the same total goes on counting towards the later boxes.
                const bool reached = record.draws >= boxes[claim.no - 1].at(0).get<std::uint32_t>();
                const bool taken =
                    std::find(record.claimed.begin(), record.claimed.end(), box) != record.claimed.end();
                if (reached && !taken) {
                    // Noted before the grant, so a repeated claim finds the box taken and is
                    // refused.
                    record.claimed.push_back(box);
                    reply = {0, claim.no, 1};
                    if (RoleState* wallet = roleState(s)) {
                        grantShown(server(), s, *wallet, boxContents(boxes[claim.no - 1]));
                    }
                }
            }
            send(s, packetId(PktType::SC_XYCJ_GetEncRet), reply);
        });
}

namespace monthend {

// Sets the number of drops still to come and does not add to it; 0 ends the dropping.
void dropDraws(DevServer& server, int count) {
    monthState(server).dropping = count;
}

bool endIn(DevServer& server, std::int64_t seconds) {
    MonthState& state = monthState(server);
    state.endAt = engine::Clock::nowSeconds() + seconds;
    bool sent = false;
    for (Session* session : server.sessions(Side::Game)) {
        if (const Character* role = server.roleOf(*session)) {
            // The send stands before `|| sent`. The other way round, the first success would
            // short-circuit and the remaining sessions would get no dialog.
            sent = server.send(*session, packetId(PktType::SC_XYCJ_OpenDlg),
                               monthDialog(state, monthRole(state, *role))) ||
                   sent;
        }
    }
    return sent;
}

}  // namespace monthend
}  // namespace devserver

HG_DEVSERVER_FEATURE(MonthEnd, devserver::MonthEndFeature);
