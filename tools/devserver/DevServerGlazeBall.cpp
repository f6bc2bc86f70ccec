/*
 * Answers the client's requests around a lottery wheel: the main view, the draw, the rankings and
 * the chest. A handler takes the common state from ballState, which reads the fixture at its first
 * call, and the asking role's record from ballRole, which sets up a wheel when the role is first
 * seen. The draw takes payment, moves two cursors shared by all roles, swaps slot contents, grants
 * what was won, adds points and arms the chest. The ranking reads those points, and opening the
 * chest uses up the armed flag. endIn moves the common end time and sends the main view again.
 */
#include "devserver/DevServerGlazeBall.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerPushes.h"
#include "devserver/DevServerTables.h"
#include "devserver/StateJson.h"

#include "app/public/CommonPacketCarnival.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/GlazeBallPacket.h"
#include "app/public/PacketEnum.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace devserver {
namespace {

constexpr std::uint8_t kBallRefused = 1;
constexpr std::uint32_t kSinglePoints = 100;
constexpr std::uint32_t kTenPoints = 1000;

// `slots` maps a wheel position, counted from 1 for the fixture's slots, to the reward now lying
// there. `chest` is true from a ten draw until the chest is opened.
struct BallRole {
    std::uint32_t points = 0;
    bool chest = false;
    std::map<std::uint8_t, pkt::OneReward> slots;
};
HG_DEVSERVER_FIELDS(BallRole, points, chest, slots);

// `hit` and `refill` belong to the server, not to a role, so one role's draws move the cycle on
// for the next role. They only grow; the draw takes them modulo the length of the fixture's lists.
struct BallState {
    bool loaded = false;
    nlohmann::json fixture = nlohmann::json::object();
    std::int64_t endAt = 0;
    std::size_t hit = 0;
    std::size_t refill = 0;
    RoleEntries<BallRole> roles;
};
// `loaded` and `fixture` are left out of this list; ballState fills them from the file on first
// use.
HG_DEVSERVER_STATE(BallState, "BallState", endAt, hit, refill, roles);

// Reads a reward as an array of type, id and count: [2, 7, 30] becomes type 2, id 7, count 30.
// Anything that is no array or has under three elements gives an all-zero reward, whose count of 0
// the draw treats as an empty slot.
pkt::OneReward ballReward(const nlohmann::json& entry) {
    if (!entry.is_array() || entry.size() < 3) {
        return {};
    }
    return {entry[0].get<std::uint32_t>(), entry[1].get<std::uint32_t>(), entry[2].get<std::uint32_t>()};
}

BallState& ballState(DevServer& server) {
    BallState& state = server.featureState<BallState>();
    if (!state.loaded) {
        // Set before the read, so a missing file is logged once and not tried again on each
        // request. The fixture then stays an empty object: views fall back to defaults, and draws
        // are refused for lack of hits.
        state.loaded = true;
        if (const auto file = readJsonFile(server.fixturesFolder() + "/glazeball.json");
            file && file->is_object()) {
            state.fixture = *file;
        } else {
            engine::log::error("devserver: the glaze ball has no fixture {}/glazeball.json",
                               server.fixturesFolder());
        }
        // The event's clock starts at the first call of this function; without `seconds` it runs
        // 432000 seconds, which is five days.
        state.endAt = engine::Clock::nowSeconds() + state.fixture.value("seconds", 432000);
    }
    return state;
}

// Finds the role's record, or creates it with the fixture's starting points and slots. Even a mere
// look at the main view creates it, and from then on the fixture's `points` and `slots` no longer
// affect that role.
BallRole& ballRole(BallState& state, const Character& role) {
    auto found = state.roles.find(role.guid);
    if (found == state.roles.end()) {
        BallRole fresh;
        fresh.points = state.fixture.value("points", 0u);
        const nlohmann::json slots = state.fixture.value("slots", nlohmann::json::array());
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // Positions start at 1 while the array starts at 0: the first entry lands in slot 1,
            // the eighth in slot 8.
            fresh.slots[static_cast<std::uint8_t>(i + 1)] = ballReward(slots[i]);
        }
        found = state.roles.emplace(role.guid, fresh).first;
    }
    return found->second;
}

pkt::SC_BallMian ballMain(BallState& state, const BallRole& role) {
    pkt::SC_BallMian reply{};
    reply.jifensorce = role.points;
    reply.openflag = state.fixture.value("open", std::uint8_t{1});
    // The packet carries seconds left, not a date. Clamping comes before the cast because an end
    // ten seconds past gives -10, which would turn into 4294967286 as an unsigned number.
    reply.opentime =
        static_cast<std::uint32_t>(std::max<std::int64_t>(0, state.endAt - engine::Clock::nowSeconds()));
    for (const auto& [pos, reward] : role.slots) {
        reply.posList.push_back({pos, reward});
    }
    reply.jihuostate = role.chest ? 1 : 0;
    return reply;
}

// Builds a ranking entry from a fixture rival. The player id is made from the name, so two rivals
// of one name would share an id.
pkt::FiveBaoLiuLISort ballEntry(const nlohmann::json& rival) {
    pkt::FiveBaoLiuLISort entry{};
    entry.name = rival.value("name", "");
    entry.playerid = "rival:" + entry.name;
    entry.icon = rival.value("icon", 1u);
    entry.color = rival.value("color", 1u);
    entry.gsid = rival.value("server", 1u);
    entry.jifensorce = rival.value("points", 0u);
    return entry;
}

struct BallTables {
    nlohmann::json ball;
};

class GlazeBallFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
};

}  // namespace

void GlazeBallFeature::add() {
    builtIn<pkt::CS_BallMian>(packetId(PktType::CS_BallMian), [this](Session& s, const pkt::CS_BallMian&) {
        BallState& state = ballState(*this);
        if (const Character* role = roleOf(s)) {
            send(s, packetId(PktType::SC_BallMian), ballMain(state, ballRole(state, *role)));
        } else {
            // A session without a role has no wheel to show, so it gets the zero form of the same
            // packet.
            pushZero(s, packetId(PktType::SC_BallMian));
        }
    });
    builtIn<pkt::CS_WuBaoChouJiang>(packetId(PktType::CS_WuBaoChouJiang), [this](Session& s,
                                                                                 const pkt::CS_WuBaoChouJiang&
                                                                                     request) {
        BallState& state = ballState(*this);
        const Character* role = roleOf(s);
        const nlohmann::json hits = state.fixture.value("hits", nlohmann::json::array());
        const nlohmann::json refills = state.fixture.value("refills", nlohmann::json::array());
        pkt::SC_WuBaoChouJiang reply{};
        // These checks come before payment, so a refusal here costs nothing. The lists must not be
        // empty because the loop below takes a remainder by their sizes.
        if (role == nullptr || (request.etype != 1 && request.etype != 10) || hits.empty() ||
            refills.empty()) {
            reply.errorcode = kBallRefused;
            send(s, packetId(PktType::SC_WuBaoChouJiang), reply);
            return;
        }
        // The draw's price is the `money` of its `ball` row (1 one draw, 2 ten); short, nothing is drawn.
        const nlohmann::json* price =
            tableRow(tablesOf<BallTables>(dataFolder(), "glaze ball", {{&BallTables::ball, "ball"}}).ball,
                     request.etype == 1 ? 1 : 2);
        std::vector<pkt::OneReward> costs;
        for (const nlohmann::json& one :
             price != nullptr ? price->value("money", nlohmann::json::array()) : nlohmann::json::array()) {
            costs.push_back({one.value("RewardType", 0u), one.value("DefineID", 0u), one.value("Count", 0u)});
        }
        // A missing price row refuses the draw before payAll is reached.
        if (price == nullptr || !charge::payAll(*this, s, costs)) {
            reply.errorcode = kBallRefused;
            send(s, packetId(PktType::SC_WuBaoChouJiang), reply);
            return;
        }
        BallRole& record = ballRole(state, *role);
        // A hit pays what stood in the slot, then the slot is refilled.
        std::vector<pkt::OneReward> won;
        for (int draw = 0; draw < request.etype; ++draw) {
            // The cursor is read, then moved: with four hits and `hit` at 5, this draw takes index
            // 1 and the next index 2. A ten draw may strike one slot twice, and the second strike
            // wins the refill left by the first.
            const auto pos = hits[state.hit++ % hits.size()].get<std::uint8_t>();
            const pkt::OneReward refill = ballReward(refills[state.refill++ % refills.size()]);
            // A position the fixture's slots lack is created here with a count of 0, so it pays
            // nothing now and holds the refill afterwards.
            if (record.slots[pos].count > 0) {
                won.push_back(record.slots[pos]);
            }
            record.slots[pos] = refill;
            // The reply shows what lies in the slot after the draw; the winnings travel separately
            // through grantShown.
            reply.rewardlist.push_back({pos, refill});
        }
        if (RoleState* wallet = roleState(s)) {
            grantShown(server(), s, *wallet, won);
        }
        record.points += request.etype == 1 ? kSinglePoints : kTenPoints;
        // A flag, not a counter: a single draw leaves an armed chest armed, and two ten draws
        // before opening still give one chest.
        record.chest = record.chest || request.etype == 10;
        send(s, packetId(PktType::SC_WuBaoChouJiang), reply);
    });
    builtIn<pkt::CS_FiveBaoLiuLISort>(
        packetId(PktType::CS_FiveBaoLiuLISort), [this](Session& s, const pkt::CS_FiveBaoLiuLISort& request) {
            BallState& state = ballState(*this);
            pkt::SC_FiveBaoLiuLISort reply{};
            reply.utype = request.utype;
            const char* list = request.utype == 2 ? "elite" : "rivals";
            for (const nlohmann::json& rival : state.fixture.value(list, nlohmann::json::array())) {
                reply.FiveBaoLiuLISortList.push_back(ballEntry(rival));
            }
            const Character* role = roleOf(s);
            // The role is listed only in ranking 1 and only once it has points.
            if (request.utype == 1 && role != nullptr && ballRole(state, *role).points > 0) {
                pkt::FiveBaoLiuLISort own{};
                own.name = role->name;
                own.playerid = role->guid;
                own.icon = 1;
                own.color = 1;
                own.gsid = 1;
                own.jifensorce = ballRole(state, *role).points;
                reply.FiveBaoLiuLISortList.push_back(own);
            }
            // Highest points first. The sort is stable and the role was appended last, so a role
            // with 500 points stands below a rival with 500.
            std::stable_sort(reply.FiveBaoLiuLISortList.begin(), reply.FiveBaoLiuLISortList.end(),
                             [](const auto& a, const auto& b) { return a.jifensorce > b.jifensorce; });
            send(s, packetId(PktType::SC_FiveBaoLiuLISort), reply);
        });
    builtIn<pkt::CS_OpenWuBaoBaoXiang>(
        packetId(PktType::CS_OpenWuBaoBaoXiang), [this](Session& s, const pkt::CS_OpenWuBaoBaoXiang&) {
            BallState& state = ballState(*this);
            const Character* role = roleOf(s);
            pkt::SC_OpenWuBaoBaoXiang reply{};
            if (role == nullptr || !ballRole(state, *role).chest) {
                reply.errorcode = kBallRefused;
            } else {
                // Disarmed at once, so a second request is refused until another ten draw.
                ballRole(state, *role).chest = false;
                reply.reward = ballReward(state.fixture.value("chest", nlohmann::json::array()));
            }
            send(s, packetId(PktType::SC_OpenWuBaoBaoXiang), reply);
        });
}

namespace glazeball {

bool endIn(DevServer& server, std::uint32_t seconds) {
    BallState& state = ballState(server);
    state.endAt = engine::Clock::nowSeconds() + seconds;
    bool sent = false;
    for (Session* session : server.sessions(Side::Game)) {
        if (const Character* role = server.roleOf(*session)) {
            // send stands left of the `||` on purpose of order: with `sent` first, the sessions
            // after the first success would be skipped. The result is true when at least one send
            // returned true.
            sent = server.send(*session, packetId(PktType::SC_BallMian),
                               ballMain(state, ballRole(state, *role))) ||
                   sent;
        }
    }
    return sent;
}

}  // namespace glazeball
}  // namespace devserver

HG_DEVSERVER_FEATURE(GlazeBall, devserver::GlazeBallFeature);
