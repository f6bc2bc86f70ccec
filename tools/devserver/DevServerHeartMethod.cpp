// The heart-method requests of the game side: each hero's record (level, breakthrough, rows, switch
// cooldown) and the role's two privileges. The server rules kept here are the client's own: level-ups up to
// (breakthrough + 1) × 50, a breakthrough at that level unlocks the next row, a refine re-rolls the free
// rows, an activation awaits its recharge for 15 minutes. Materials are not counted.

#include "devserver/DevServerHeartMethod.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"
#include "devserver/HeartMethod.h"

#include "app/public/HeartMethodPacket.h"
#include "app/public/PacketEnum.h"

#include "devserver/DevServerShared.h"
#include "devserver/DevServerTables.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace devserver {
namespace {

// The level reply counts 0 as success, while the other replies count 1 as success. The two pairs
// must not be swapped.
constexpr std::uint8_t kLevelOk = 0;
constexpr std::uint8_t kLevelRefused = 1;
constexpr std::uint8_t kHeartOk = 1;
constexpr std::uint8_t kHeartRefused = 0;
// The level cap is (breach + 1) times this: 50 at first, then 100, then 150.
constexpr std::uint32_t kLevelsPerBreak = 50;
// Two breakthroughs add two rows to the first one, which gives the three rows that a refine
// request must list.
constexpr std::uint32_t kMaxBreak = 2;

// Finds the hero's record or creates it, and makes sure that it has its first row. Handlers go
// through here rather than index the map, so they can count on at least one row.
HeartMethodHero& heroRecord(HeartMethodRole& role, const std::string& uuid) {
    HeartMethodHero& hero = role.heroes[uuid];
    if (hero.rows.empty()) {
        // The last value is the row's number: 1 here, and breach + 1 for the rows that
        // breakthroughs add.
        hero.rows.push_back({kHeartMethodStocks[0], 1, 1});
    }
    return hero;
}

// Lapsed activations fall back to none, as the client's tick does.
void settle(HeartMethodRole& role) {
    for (auto& [type, privilege] : role.privileges) {
        // The deadline second itself already counts as lapsed.
        if (privilege.state == 1 && privilege.deadline <= serverSeconds()) {
            privilege.state = 0;
        }
    }
}

// Steps through the stock in order and wraps from the last entry to the first, so a refine is
// predictable. A value that the stock lacks also restarts at the first.
std::uint16_t nextStock(std::uint16_t current) {
    const auto* begin = std::begin(kHeartMethodStocks);
    const auto* end = std::end(kHeartMethodStocks);
    const auto* found = std::find(begin, end, current);
    return found == end || found + 1 == end ? *begin : *(found + 1);
}

class HeartMethodFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
    bool start() override;
    void handleHeartSystemMain(Session& session, const pkt::CS_HeartSystemMain& request);
    void handleHeartSystemUp(Session& session, const pkt::CS_HeartSystemUp& request);
    void handleHeartSystemClear(Session& session, const pkt::CS_HeartSystemClear& request);
    void handleHeartSystemChange(Session& session, const pkt::CS_HeartSystemChange& request);
    void handleHeartSystemActOpen(Session& session, const pkt::CS_HeartSystemActOpen&);
    void handleHeartSystemActivation(Session& session, const pkt::CS_HeartSystemActivation& request);
    // Returns the role's stored record by reference, so what a handler changes is kept for later
    // requests.
    HeartMethodRole& heartMethodOf(const Character& role) { return roleFeatureState<HeartMethodRole>(role); }

    bool pushChargeOkHeartSys(std::uint8_t type);

  private:
    // The attribute types a row may hold (`xinfaattributeStock`).
    nlohmann::json stock_;

    bool holdsHero(const Character& role, const std::string& uuid) const;
};

}  // namespace

void HeartMethodFeature::add() {
    // Takes the packet type from the handler's own signature and wraps decoding around the call. A
    // frame that doesn't decode is dropped without a reply.
    const auto served = [this]<class S>(PacketId type,
                                        void (HeartMethodFeature::*handler)(Session&, const S&)) {
        addRoute(packetId(type), [this, handler](Session& session, const engine::net::Frame& frame) {
            if (const std::optional<S> request = decodeFrame<S>(frame)) {
                (this->*handler)(session, *request);
            }
        });
    };
    served(PktType::CS_HeartSystemMain, &HeartMethodFeature::handleHeartSystemMain);
    served(PktType::CS_HeartSystemUp, &HeartMethodFeature::handleHeartSystemUp);
    served(PktType::CS_HeartSystemClear, &HeartMethodFeature::handleHeartSystemClear);
    served(PktType::CS_HeartSystemChange, &HeartMethodFeature::handleHeartSystemChange);
    served(PktType::CS_HeartSystemActOpen, &HeartMethodFeature::handleHeartSystemActOpen);
    served(PktType::CS_HeartSystemActivation, &HeartMethodFeature::handleHeartSystemActivation);
}

bool HeartMethodFeature::start() {
    stock_ = readTable(dataFolder(), "xinfaattributeStock", "the heart method's");
    return true;
}

// Checks the uuid against the heroes the role has now, because heroRecord would create a record
// for whatever text it is given.
bool HeartMethodFeature::holdsHero(const Character& role, const std::string& uuid) const {
    const std::vector<pkt::InventoryPartner> heroes = heroesOf(role);
    return std::any_of(heroes.begin(), heroes.end(),
                       [&uuid](const pkt::InventoryPartner& hero) { return hero.uuid == uuid; });
}

void HeartMethodFeature::handleHeartSystemMain(Session& session, const pkt::CS_HeartSystemMain& request) {
    const Character* role = roleOf(session);
    if (role == nullptr) {
        return;
    }
    HeartMethodRole& state = heartMethodOf(*role);
    // Must precede the loop below, or a wait that has run out would still be listed as pending.
    settle(state);
    const HeartMethodHero& hero = heroRecord(state, request.defineid);
    pkt::SC_HeartSystemMainRet reply;
    reply.defineid = request.defineid;
    reply.uplevel = hero.level;
    reply.breachlevel = hero.breach;
    reply.attrendtime = hero.attrendtime;
    reply.threeattr = hero.rows;
    // State 1 is sent as {type, 0, 0} and state 2 as {type, 1, endtime}; a privilege in state 0 is
    // left out of the list.
    for (const auto& [type, privilege] : state.privileges) {
        if (privilege.state == 1) {
            reply.buytype.push_back({type, 0, 0});
        } else if (privilege.state == 2) {
            reply.buytype.push_back({type, 1, privilege.endtime});
        }
    }
    send(session, packetId(PktType::SC_HeartSystemMainRet), reply);
}

// leveltype 1 raises the level by one and leveltype 2 makes a breakthrough; any other value is
// refused. Either way the reply carries the hero's current rows.
void HeartMethodFeature::handleHeartSystemUp(Session& session, const pkt::CS_HeartSystemUp& request) {
    const Character* role = roleOf(session);
    if (role == nullptr) {
        return;
    }
    HeartMethodHero& hero = heroRecord(heartMethodOf(*role), request.defineid);
    pkt::SC_HeartSystemUpRet reply;
    reply.leveltype = request.leveltype;
    reply.defineid = request.defineid;
    reply.errorcode = kLevelRefused;
    // Worked example: at breach 0 the cap is 50, so a level-up at 49 gives 50 and the next is
    // refused. A breakthrough then sets breach to 1 and the cap to 100.
    const std::uint32_t cap = (hero.breach + 1) * kLevelsPerBreak;
    if (request.leveltype == 1 && hero.level < cap) {
        ++hero.level;
        reply.errorcode = kLevelOk;
        reply.level = hero.level;
    } else if (request.leveltype == 2 && hero.level == cap && hero.breach < kMaxBreak) {
        ++hero.breach;
        // breach has already been raised, so the first breakthrough takes stock entry 1 and makes
        // row 2. The remainder keeps the index inside the stock if it has fewer entries than there
        // are rows.
        hero.rows.push_back({kHeartMethodStocks[hero.breach % std::size(kHeartMethodStocks)], 0,
                             static_cast<std::uint8_t>(hero.breach + 1)});
        reply.errorcode = kLevelOk;
        reply.level = hero.breach;
    } else {
        // A refusal reports the value that the request tried to raise, so the client can show what
        // the server holds.
        reply.level = request.leveltype == 2 ? hero.breach : hero.level;
    }
    reply.typeid_ = hero.rows;
    send(session, packetId(PktType::SC_HeartSystemUpRet), reply);
}

// The request lists one number per row: above zero re-rolls that row, zero keeps it. With {1, 0,
// 1}, rows 1 and 3 move to their next stock entry and row 2 stays.
void HeartMethodFeature::handleHeartSystemClear(Session& session, const pkt::CS_HeartSystemClear& request) {
    const Character* role = roleOf(session);
    if (role == nullptr) {
        return;
    }
    HeartMethodHero& hero = heroRecord(heartMethodOf(*role), request.defineid);
    pkt::SC_HeartSystemClearRet reply;
    reply.errorcode = request.typeid_.size() == 3 ? kHeartOk : kHeartRefused;
    if (reply.errorcode == kHeartOk) {
        // Three entries are required even when the hero has fewer rows, so the loop stops at
        // whichever list ends first.
        for (std::size_t index = 0; index < hero.rows.size() && index < request.typeid_.size(); ++index) {
            if (request.typeid_[index] > 0) {
                hero.rows[index].onetypeid = nextStock(hero.rows[index].onetypeid);
            }
        }
    }
    reply.typeid_ = hero.rows;
    send(session, packetId(PktType::SC_HeartSystemClearRet), reply);
}

// Replaces all the rows at once with those the client chose, then starts the cooldown. A refusal
// changes no row.
void HeartMethodFeature::handleHeartSystemChange(Session& session, const pkt::CS_HeartSystemChange& request) {
    const Character* role = roleOf(session);
    if (role == nullptr) {
        return;
    }
    pkt::SC_HeartSystemChangeRet reply;
    reply.errorcode = kHeartRefused;
    // An empty list passes this test, but is refused further down because a record has at least
    // one row.
    const bool known = std::all_of(
        request.threeattr.begin(), request.threeattr.end(),
        [this](const pkt::HearSystype& row) { return tableRow(stock_, row.onetypeid) != nullptr; });
    // A hero the role lacks or a type the stock lacks gets no record to switch.
    if (!known || !holdsHero(*role, request.defineid)) {
        send(session, packetId(PktType::SC_HeartSystemChangeRet), reply);
        return;
    }
    HeartMethodHero& hero = heroRecord(heartMethodOf(*role), request.defineid);
    // The row count must match, so a switch can't add or remove rows; only breakthroughs add them.
    // The cooldown is over once its end second is reached.
    if (request.threeattr.size() == hero.rows.size() && hero.attrendtime <= serverSeconds()) {
        hero.rows = request.threeattr;
        hero.attrendtime = serverSeconds() + kHeartMethodSwitchCooldown;
        reply.errorcode = kHeartOk;
    }
    // Sent in both outcomes: the new end after a switch, or the one still running after a refusal.
    reply.attrendtime = hero.attrendtime;
    send(session, packetId(PktType::SC_HeartSystemChangeRet), reply);
}

void HeartMethodFeature::handleHeartSystemActOpen(Session& session, const pkt::CS_HeartSystemActOpen&) {
    const Character* role = roleOf(session);
    if (role == nullptr) {
        return;
    }
    HeartMethodRole& state = heartMethodOf(*role);
    settle(state);
    pkt::SC_HeartSystemActOpenRet reply;
    for (const auto& [type, privilege] : state.privileges) {
        // Only waits for payment are listed here, with their deadlines; bought privileges are
        // reported by handleHeartSystemMain.
        if (privilege.state == 1) {
            reply.Allusetype.push_back({type, privilege.deadline});
        }
    }
    send(session, packetId(PktType::SC_HeartSystemActOpenRet), reply);
}

void HeartMethodFeature::handleHeartSystemActivation(Session& session,
                                                     const pkt::CS_HeartSystemActivation& request) {
    const Character* role = roleOf(session);
    if (role == nullptr) {
        return;
    }
    HeartMethodRole& state = heartMethodOf(*role);
    settle(state);
    pkt::SC_HeartSystemActivationRet reply;
    reply.activeid = request.activeid;
    reply.errorcode = kHeartRefused;
    // Checked before the narrowing cast and the map access, so an unknown id neither wraps onto a
    // valid key nor creates an entry.
    if (request.activeid == 1 || request.activeid == 2) {
        HeartMethodPrivilege& privilege = state.privileges[static_cast<std::uint8_t>(request.activeid)];
        // Asking again while the wait runs is refused and doesn't extend the deadline. After it
        // lapses, settle has put the state back to 0 and a new wait can start.
        if (privilege.state == 0) {
            privilege.state = 1;
            privilege.deadline = serverSeconds() + kHeartMethodPayWindow;
            reply.errorcode = kHeartOk;
            reply.acttime = privilege.deadline;
        }
    }
    send(session, packetId(PktType::SC_HeartSystemActivationRet), reply);
}

// Completes what handleHeartSystemActivation began: a privilege in state 1 moves to state 2 and
// gets its end time.
bool HeartMethodFeature::pushChargeOkHeartSys(std::uint8_t type) {
    Session* session = latestSession(Side::Game);
    const Character* role = session == nullptr ? nullptr : roleOf(*session);
    if (role == nullptr) {
        return false;
    }
    HeartMethodRole& state = heartMethodOf(*role);
    // Run first, so a payment that comes after the deadline finds state 0 and confirms nothing.
    settle(state);
    // find is used rather than indexing, so a type that was never activated leaves no entry
    // behind.
    const auto found = state.privileges.find(type);
    if (found == state.privileges.end() || found->second.state != 1) {
        engine::log::info("devserver: privilege {} awaits no payment; nothing confirmed", type);
        return false;
    }
    found->second.state = 2;
    found->second.endtime = serverSeconds() + kHeartMethodPrivilegeDays * kDaySeconds;
    // The privilege is already stored as bought here, so a false result from send doesn't undo the
    // purchase.
    return send(*session, packetId(PktType::SC_ChargeOkHeartSys),
                pkt::SC_ChargeOkHeartSys{kHeartOk, {{type, 1, found->second.endtime}}});
}

namespace heartMethod {

// The class is local to this source file, so code elsewhere reaches it through this function. It
// returns false when the server has no such feature.
bool pushChargeOk(DevServer& server, std::uint8_t type) {
    HeartMethodFeature* feature = server.feature<HeartMethodFeature>();
    return feature != nullptr && feature->pushChargeOkHeartSys(type);
}

}  // namespace heartMethod

}  // namespace devserver

HG_DEVSERVER_FEATURE(HeartMethod, devserver::HeartMethodFeature);
