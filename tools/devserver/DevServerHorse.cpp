/*
 * Runs the devserver's single horse race out of one shared RaceState, which raceState builds from
 * the fixture the first time anything asks for it. Two moments on the clock split the race: bets
 * are taken until readyAt, and cheers move horses from then until endAt. Request handlers answer
 * the asking session, while the hooks in namespace horse change the same state and, logLine apart,
 * send the result to each game session that has a role. The race record is built anew per role,
 * because the backed horse is marked in it.
 */
#include "devserver/DevServerHorse.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"
#include "devserver/StateJson.h"

#include "app/public/CommonPacketCarnival.h"
#include "app/public/HorseRacePacket.h"
#include "app/public/PacketEnum.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace devserver {
namespace {

constexpr std::uint8_t kBetRefused = 0;
constexpr std::uint8_t kBetTaken = 1;
constexpr std::uint32_t kCheerRefused = 0;
constexpr std::uint32_t kCheerLanded = 1;
constexpr std::uint32_t kCheerSprint = 2;
// Once one horse has come this far, a cheer for any horse is answered with kCheerSprint and moves
// nothing.
constexpr std::uint32_t kSprintDistance = 78;
constexpr std::size_t kMostLogLines = 11;

std::int64_t raceNow() {
    return engine::Clock::nowSeconds();
}

// The whole race, shared by all sessions; only bets is keyed by role.
struct RaceState {
    bool loaded = false;
    nlohmann::json fixture = nlohmann::json::object();
    std::uint8_t open = 1;
    // readyAt and endAt are moments on the engine clock in seconds, not durations. Clients are
    // sent the time left, which raceLeft works out.
    std::int64_t readyAt = 0;
    std::int64_t endAt = 0;
    // Kept in the order of the fixture's list. setDistances addresses horses by this position, the
    // packets by Horse_Id.
    std::vector<pkt::One_Horse> horses;
    // Role guid -> the horse it backs.
    std::map<std::string, std::uint16_t> bets;
    std::deque<pkt::S2C_ChatRespone> log;
};
HG_DEVSERVER_STATE(RaceState, "RaceState", readyAt, endAt, bets, log);

// Each reader and hook gets the state through here, so whichever comes first loads the fixture.
RaceState& raceState(DevServer& server) {
    RaceState& state = server.featureState<RaceState>();
    if (state.loaded) {
        return state;
    }
    // Set before the file is read, so a missing fixture is reported once and the race goes on with
    // the defaults below and no horses.
    state.loaded = true;
    if (const auto file = readJsonFile(server.fixturesFolder() + "/horse.json"); file && file->is_object()) {
        state.fixture = *file;
    } else {
        engine::log::error("devserver: the horse race has no fixture {}/horse.json", server.fixturesFolder());
    }
    const nlohmann::json& fixture = state.fixture;
    state.open = fixture.value("open", std::uint8_t{1});
    // Both countdowns start at the first use of the state, not at server start. With the defaults,
    // betting lasts 600 seconds and cheering the 1200 after that.
    state.readyAt = raceNow() + fixture.value("ready", 600);
    state.endAt = raceNow() + fixture.value("end", 1800);
    const nlohmann::json ids = fixture.value("horses", nlohmann::json::array());
    const nlohmann::json wins = fixture.value("wins", nlohmann::json::array());
    // wins runs parallel to horses by position; a horse past the end of a shorter wins list gets
    // 0.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        state.horses.push_back(
            {ids[i].get<std::uint16_t>(), 0, 0, i < wins.size() ? wins[i].get<std::uint32_t>() : 0});
    }
    for (const nlohmann::json& line : fixture.value("chat", nlohmann::json::array())) {
        pkt::S2C_ChatRespone said{};
        said.channeltype = horse::kChannel;
        said.speaker = line.value("speaker", "");
        said.speakerid = said.speaker.empty() ? "" : "fixture:" + said.speaker;
        said.chatstring = line.value("text", "");
        said.color = 1;
        // Fixture lines go in without the kMostLogLines cap, which is applied when logLine next
        // runs.
        state.log.push_back(said);
    }
    return state;
}

// Stops at 0, since raceRecord casts the result to an unsigned type and a moment already past
// would turn into a huge countdown.
std::int64_t raceLeft(std::int64_t at) {
    return std::max<std::int64_t>(0, at - raceNow());
}

pkt::SC_RacingMainRet raceRecord(DevServer& server, const std::string& guid) {
    RaceState& state = raceState(server);
    const nlohmann::json& fixture = state.fixture;
    pkt::SC_RacingMainRet record{};
    record.OpenFlag = state.open;
    record.Uplimit = fixture.value("uplimit", 500u);
    // Missing trailing rates count as 0, so a fixture may list fewer than four.
    const std::vector<double> rates = fixture.value("rates", std::vector<double>{2, 1.2, 0.8, 0});
    record.Rate1 = rates.size() > 0 ? rates[0] : 0;
    record.Rate2 = rates.size() > 1 ? rates[1] : 0;
    record.Rate3 = rates.size() > 2 ? rates[2] : 0;
    record.Rate4 = rates.size() > 3 ? rates[3] : 0;
    record.jifen = fixture.value("jifen", std::vector<std::uint16_t>{140, 120, 100, 80});
    record.DistanceReadytime = static_cast<std::uint32_t>(raceLeft(state.readyAt));
    record.DistanceEndtime = static_cast<std::uint32_t>(raceLeft(state.endAt));
    const auto bet = state.bets.find(guid);
    // Copies each horse on purpose: BuyFlag depends on the asking role and must not reach the
    // shared list.
    for (pkt::One_Horse horse : state.horses) {
        horse.BuyFlag = bet != state.bets.end() && bet->second == horse.Horse_Id ? 1 : 0;
        record.TeamList.push_back(horse);
    }
    std::vector<pkt::One_Horse> order = state.horses;
    // The stable sort leaves tied horses in lane order. Distances 10, 30, 30 rank the second lane
    // first, then the third, then the first.
    std::stable_sort(order.begin(), order.end(), [](const pkt::One_Horse& a, const pkt::One_Horse& b) {
        return a.Distance > b.Distance;
    });
    for (const pkt::One_Horse& horse : order) {
        record.Rank.push_back(horse.Horse_Id);
    }
    return record;
}

// True when at least one send succeeded; with no role in the game it is false although the state
// has changed.
bool pushRace(DevServer& server) {
    bool sent = false;
    for (Session* session : server.sessions(Side::Game)) {
        if (const Character* role = server.roleOf(*session)) {
            // The send stands left of the ||, so it still runs after an earlier success; the other
            // way round, only the first session would be served.
            sent =
                server.send(*session, packetId(PktType::SC_RacingMainRet), raceRecord(server, role->guid)) ||
                sent;
        }
    }
    return sent;
}

// The pointer leads into state.horses, so a caller can change the horse through it, as the cheer
// does. Null for an unknown id.
pkt::One_Horse* horseOf(RaceState& state, std::uint16_t id) {
    for (pkt::One_Horse& horse : state.horses) {
        if (horse.Horse_Id == id) {
            return &horse;
        }
    }
    return nullptr;
}

class HorseFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
};

}  // namespace

void HorseFeature::add() {
    builtIn<pkt::CS_RacingMain>(
        packetId(PktType::CS_RacingMain), [this](Session& s, const pkt::CS_RacingMain&) {
            if (const Character* role = roleOf(s)) {
                send(s, packetId(PktType::SC_RacingMainRet), raceRecord(*this, role->guid));
            }
        });
    builtIn<pkt::CS_BottomPour>(packetId(PktType::CS_BottomPour), [this](Session& s,
                                                                         const pkt::CS_BottomPour& bet) {
        RaceState& state = raceState(*this);
        const Character* role = roleOf(s);
        const std::uint32_t ceiling = state.fixture.value("uplimit", 500u);
        // The null check comes first because a later test reads role->guid. A role bets once and
        // cannot switch horses, and the stake must lie between 1 and the fixture's limit.
        const bool taken = role != nullptr && raceLeft(state.readyAt) > 0 &&
                           !state.bets.contains(role->guid) && horseOf(state, bet.Horse_Id) != nullptr &&
                           bet.Money > 0 && bet.Money <= ceiling;
        if (taken) {
            // Only the horse is remembered, not the stake; raceRecord reads it back for BuyFlag.
            state.bets[role->guid] = bet.Horse_Id;
        }
        send(s, packetId(PktType::SC_BottomPouRet), pkt::SC_BottomPouRet{taken ? kBetTaken : kBetRefused});
    });
    builtIn<pkt::CS_HorseCheer>(
        packetId(PktType::CS_HorseCheer), [this](Session& s, const pkt::CS_HorseCheer& cheer) {
            RaceState& state = raceState(*this);
            pkt::SC_HorseCheerRet reply{};
            reply.defineid = cheer.defineid;
            reply.Horse_Id = cheer.Horse_Id;
            pkt::One_Horse* horse = horseOf(state, cheer.Horse_Id);
            // Looks at the distances before this cheer. A horse at 77 may still move 3 to 80, and
            // the next cheer gets the sprint answer.
            const bool sprint =
                std::any_of(state.horses.begin(), state.horses.end(),
                            [](const pkt::One_Horse& h) { return h.Distance >= kSprintDistance; });
            if (horse == nullptr || raceLeft(state.readyAt) > 0 || raceLeft(state.endAt) == 0) {
                reply.errorcode = kCheerRefused;
            } else if (sprint) {
                reply.errorcode = kCheerSprint;
            } else {
                const std::vector<std::uint32_t> moves =
                    state.fixture.value("moves", std::vector<std::uint32_t>{0, 0, 1, 2, 3});
                reply.errorcode = kCheerLanded;
                reply.EventKey = 1;
                reply.Dizziness = 1;
                // defineid counts from 1: with the default moves, 4 reads index 3 and moves the
                // horse by 2. An id outside the list still lands, with distance 0.
                reply.Distance =
                    cheer.defineid >= 1 && cheer.defineid <= moves.size() ? moves[cheer.defineid - 1u] : 0;
                horse->Distance += reply.Distance;
            }
            send(s, packetId(PktType::SC_HorseCheerRet), reply);
        });
    builtIn<pkt::CS_HorseInfo>(packetId(PktType::CS_HorseInfo), [this](Session& s, const pkt::CS_HorseInfo&) {
        pkt::SC_HorseInfoRet review{};
        for (const nlohmann::json& race :
             raceState(*this).fixture.value("history", nlohmann::json::array())) {
            const std::vector<std::uint16_t> order = race.value("order", std::vector<std::uint16_t>{});
            // Flattens the races into one entry per horse, with places from 1. Order 3, 1, 2 of
            // race 7 becomes (3, 1, 7), (1, 2, 7), (2, 3, 7).
            for (std::size_t place = 0; place < order.size(); ++place) {
                review.Horse_Team.push_back({order[place], static_cast<std::uint16_t>(place + 1),
                                             race.value("race", std::uint16_t{0})});
            }
        }
        send(s, packetId(PktType::SC_HorseInfoRet), review);
    });
    builtIn<pkt::CS_OpenHorseUI>(
        packetId(PktType::CS_OpenHorseUI), [this](Session& s, const pkt::CS_OpenHorseUI&) {
            const std::deque<pkt::S2C_ChatRespone>& log = raceState(*this).log;
            send(s, packetId(PktType::SC_OpenHorseChatLog),
                 pkt::SC_OpenHorseChatLog{std::vector<pkt::S2C_ChatRespone>(log.begin(), log.end())});
        });
}

namespace horse {

bool startRace(DevServer& server) {
    RaceState& state = raceState(server);
    state.readyAt = raceNow();
    // Keeps the end at least a second ahead. If the end had already passed, cheers would be
    // refused even though the race had just started.
    state.endAt = std::max(state.endAt, raceNow() + 1);
    return pushRace(server);
}

bool setDistances(DevServer& server, const std::vector<std::uint32_t>& distances) {
    RaceState& state = raceState(server);
    // Overwrites the distances rather than adding to them. Surplus values are ignored, and horses
    // without a value keep theirs.
    for (std::size_t i = 0; i < distances.size() && i < state.horses.size(); ++i) {
        state.horses[i].Distance = distances[i];
    }
    return pushRace(server);
}

// Leaves readyAt alone, so a race still taking bets goes on taking them. With 0 seconds, cheers
// are refused at once.
bool endIn(DevServer& server, std::uint32_t seconds) {
    raceState(server).endAt = raceNow() + seconds;
    return pushRace(server);
}

bool setOpen(DevServer& server, bool open) {
    RaceState& state = raceState(server);
    // Stored as well as sent, so later race records carry the same flag.
    state.open = open ? 1 : 0;
    bool sent = false;
    for (Session* session : server.sessions(Side::Game)) {
        if (server.roleOf(*session) != nullptr) {
            sent =
                server.send(*session, packetId(PktType::SC_HorseOpen), pkt::SC_HorseOpen{state.open}) || sent;
        }
    }
    return sent;
}

// Stores the line and sends nothing; pushChat does both.
void logLine(DevServer& server, const pkt::S2C_ChatRespone& line) {
    std::deque<pkt::S2C_ChatRespone>& log = raceState(server).log;
    log.push_back(line);
    // A loop, because a fixture may have filled the log past the cap: 14 lines plus this one drop
    // 4 to leave 11.
    while (log.size() > kMostLogLines) {
        log.pop_front();
    }
}

bool pushChat(DevServer& server, const std::string& speaker, const std::string& text) {
    pkt::S2C_ChatRespone line{};
    line.channeltype = kChannel;
    line.speaker = speaker;
    // The prefix differs from the one given to fixture lines, so the same name from the two
    // sources has different ids.
    line.speakerid = speaker.empty() ? "" : "pushed:" + speaker;
    line.chatstring = text;
    line.color = 1;
    // Logged before the sends, so the line is kept even when no session receives it.
    logLine(server, line);
    bool sent = false;
    for (Session* session : server.sessions(Side::Game)) {
        if (server.roleOf(*session) != nullptr) {
            sent = server.send(*session, packetId(PktType::S2C_ChatRespone), line) || sent;
        }
    }
    return sent;
}

}  // namespace horse
}  // namespace devserver

HG_DEVSERVER_FEATURE(Horse, devserver::HorseFeature);
