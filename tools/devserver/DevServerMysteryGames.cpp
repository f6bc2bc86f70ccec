/*
 * Answers the requests of two mystery games, match and explore, with results listed in
 * mystery_games.json and taken in turn, so nothing here is random. A handler that needs a role
 * gets its records through roleState, changes them in place and sends a reply; the first use loads
 * the fixture, and a role's first request fills its records from it. The records are themselves
 * the packets that the OpenDlg handlers send, so a change made by a draw or a step shows the next
 * time the dialog opens. claim and setTimes work on the same records from outside the feature
 * class.
 */
#include "devserver/DevServerMysteryGames.h"

#include "devserver/Accounts.h"
#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"
#include "devserver/StateJson.h"

#include "app/public/MysteryPacket.h"
#include "app/public/PacketEnum.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace devserver {
namespace {

// The values walk puts in eventtype. Only kMysteryMove lets a walk go on to another leg; the other
// three end it.
constexpr std::uint8_t kMysteryMove = 1;
constexpr std::uint8_t kMysteryShop = 2;
constexpr std::uint8_t kMysteryEnc = 3;
constexpr std::uint8_t kMysteryTalk = 4;

// What one role has done in both games. match and explore are sent whole as dialog replies, so a
// field changed here reaches the client without further copying. shop stays empty until the role
// first opens it.
struct MysteryGamesRole {
    pkt::SC_HSDB_OpenDlg match;
    pkt::SC_XDTM_OpenDlg explore;
    std::vector<pkt::XDTMShopItem> shop;
};
HG_DEVSERVER_FIELDS(MysteryGamesRole, match, explore, shop);

// The list positions belong to the server and not to a role: two roles drawing by turns share one
// sequence, and each sees only part of it.
struct MysteryGamesState {
    bool loaded = false;
    nlohmann::json fixture = nlohmann::json::object();
    std::size_t nextSingle = 0;
    std::size_t nextTen = 0;
    std::size_t nextDie = 0;
    std::size_t nextMove = 0;
    RoleEntries<MysteryGamesRole> roles;
};
// loaded and fixture are not in this list; mysteryGamesState sets them from the file.
HG_DEVSERVER_STATE(MysteryGamesState, "MysteryGamesState", nextSingle, nextTen, nextDie, nextMove, roles);

// A missing key, a string or a boolean gives the fallback. A fraction passes is_number and is cut
// toward zero, so 2.9 reads as 2.
std::int64_t mysteryInt(const nlohmann::json& object, const char* key, std::int64_t fallback) {
    const auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<std::int64_t>() : fallback;
}

// Gives an empty object when the part is missing or of another type, so callers can use find and
// value without checking. The empty object is static because the result is a reference that must
// outlive the call.
const nlohmann::json& mysteryPart(const MysteryGamesState& state, const char* key) {
    static const nlohmann::json empty = nlohmann::json::object();
    const auto found = state.fixture.find(key);
    return found != state.fixture.end() && found->is_object() ? *found : empty;
}

// The next entry of a fixture list, taken in turn; the fallback when the list is missing or empty.
template <class T>
T mysteryNext(const nlohmann::json& part, const char* key, std::size_t& cursor, T fallback) {
    const auto list = part.find(key);
    if (list == part.end() || !list->is_array() || list->empty()) {
        return fallback;
    }
    // The position only grows and the remainder wraps it: with three entries, position 4 reads the
    // second one. It moves on before the conversion, so a bad entry costs one turn and is not met
    // again until the list comes round.
    const nlohmann::json& entry = (*list)[cursor++ % list->size()];
    try {
        return entry.get<T>();
    } catch (const nlohmann::json::exception&) {
        engine::log::error("devserver: mystery_games.json {} holds a bad entry", key);
        return fallback;
    }
}

// Cells count from 1 and the list from 0, so cell 1 reads entry 0. Cell 0, which a step back can
// reach, a cell past the list, an entry that is no string and an unknown name all count as
// kMysteryEnc.
std::uint8_t mysteryCellKind(const nlohmann::json& explore, std::int64_t cell) {
    const auto kinds = explore.find("cellKinds");
    if (kinds == explore.end() || !kinds->is_array() || cell < 1 ||
        static_cast<std::size_t>(cell) > kinds->size()) {
        return kMysteryEnc;
    }
    const std::string kind = (*kinds)[static_cast<std::size_t>(cell - 1)].is_string()
                                 ? (*kinds)[static_cast<std::size_t>(cell - 1)].get<std::string>()
                                 : "enc";
    if (kind == "move") {
        return kMysteryMove;
    }
    if (kind == "shop") {
        return kMysteryShop;
    }
    return kind == "talk" ? kMysteryTalk : kMysteryEnc;
}

// A free function, so that claim and setTimes, which have only the server, share this state with
// the feature.
MysteryGamesState& mysteryGamesState(DevServer& server) {
    MysteryGamesState& held = server.featureState<MysteryGamesState>();
    if (!held.loaded) {
        // Set before the read, so a missing or malformed file is logged once and not tried again;
        // the games then run on the fallback values in the code.
        held.loaded = true;
        const auto fixture = readJsonFile(server.fixturesFolder() + "/mystery_games.json");
        if (!fixture || !fixture->is_object()) {
            engine::log::error("devserver: the mystery games need the fixture {}/mystery_games.json",
                               server.fixturesFolder());
        } else {
            held.fixture = *fixture;
        }
    }
    return held;
}

// Finds the records by the role's guid and creates them on first use. Null means the session has
// no role; that is logged here, and callers have to test for it before touching a record.
MysteryGamesRole* mysteryGamesRoleOf(DevServer& server, Session& session) {
    const Character* role = server.roleOf(session);
    if (role == nullptr) {
        engine::log::error("devserver: mystery game request without a role; left unanswered");
        return nullptr;
    }
    MysteryGamesState& held = mysteryGamesState(server);
    auto [found, made] = held.roles.try_emplace(role->guid);
    // Only a new entry is filled from the fixture. Doing this on each request would reset the
    // scores and free turns the role has used.
    if (made) {
        const nlohmann::json& match = mysteryPart(held, "match");
        MysteryGamesRole& fresh = found->second;
        fresh.match.endtime = static_cast<std::int32_t>(mysteryInt(match, "endtime", 86400));
        fresh.match.encendtime = static_cast<std::int32_t>(mysteryInt(match, "encendtime", 172800));
        fresh.match.score = static_cast<std::uint32_t>(mysteryInt(match, "score", 0));
        fresh.match.normalunbind = static_cast<std::uint32_t>(mysteryInt(match, "normalunbind", 0));
        fresh.match.highunbind = static_cast<std::uint32_t>(mysteryInt(match, "highunbind", 0));
        fresh.match.freetimesnormal = static_cast<std::uint8_t>(mysteryInt(match, "freetimesnormal", 0));
        fresh.match.freetimeshigh = static_cast<std::uint8_t>(mysteryInt(match, "freetimeshigh", 0));
        fresh.match.normalsortno = static_cast<std::uint8_t>(mysteryInt(match, "normalsortno", 0));
        fresh.match.getenc = static_cast<std::uint8_t>(mysteryInt(match, "getenc", 0));
        const nlohmann::json& explore = mysteryPart(held, "explore");
        fresh.explore.endtime = static_cast<std::int32_t>(mysteryInt(explore, "endtime", 86400));
        fresh.explore.encendtime = static_cast<std::int32_t>(mysteryInt(explore, "encendtime", 172800));
        fresh.explore.freetimes = static_cast<std::int32_t>(mysteryInt(explore, "freetimes", 0));
        fresh.explore.normalsortno = static_cast<std::uint8_t>(mysteryInt(explore, "normalsortno", 0));
        fresh.explore.getenc = static_cast<std::uint8_t>(mysteryInt(explore, "getenc", 0));
    }
    return &found->second;
}

class MysteryGamesFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;

  private:
    MysteryGamesState& state();
    MysteryGamesRole* roleState(Session& session);
    void handleHSDB_OpenDlg(Session& s, const pkt::CS_HSDB_OpenDlg&);
    void handleHSDB_Random(Session& s, const pkt::CS_HSDB_Random& request);
    void handleHSDB_GetRecord(Session& s, const pkt::CS_HSDB_GetRecord& request);
    void handleXDTM_OpenDlg(Session& s, const pkt::CS_XDTM_OpenDlg&);
    // One die (or a chosen step) from the role's place: the die's event, and one event per move met.
    void walk(MysteryGamesRole& role, std::int32_t die, std::vector<pkt::XDTMEvent>& events);
    void handleXDTM_RanomStep(Session& s, const pkt::CS_XDTM_RanomStep& request);
    void handleXDTM_FixStep(Session& s, const pkt::CS_XDTM_FixStep& request);
    void handleXDTM_OpenShop(Session& s, const pkt::CS_XDTM_OpenShop&);
    void handleXDTM_BuyGoods(Session& s, const pkt::CS_XDTM_BuyGoods& request);
    void handleXDTM_RoundEnc(Session& s, const pkt::CS_XDTM_RoundEnc& request);
};

}  // namespace

MysteryGamesState& MysteryGamesFeature::state() {
    return mysteryGamesState(*this);
}

MysteryGamesRole* MysteryGamesFeature::roleState(Session& session) {
    return mysteryGamesRoleOf(*this, session);
}

void MysteryGamesFeature::handleHSDB_OpenDlg(Session& s, const pkt::CS_HSDB_OpenDlg&) {
    if (MysteryGamesRole* role = roleState(s)) {
        send(s, packetId(PktType::SC_HSDB_OpenDlg), role->match);
    }
}

// Takes one result or ten from the fixture, then updates the pool, free turns, count and score of
// the kind drawn. A tp of 2 means the high kind, and any other value the normal one.
void MysteryGamesFeature::handleHSDB_Random(Session& s, const pkt::CS_HSDB_Random& request) {
    MysteryGamesRole* role = roleState(s);
    if (role == nullptr) {
        return;
    }
    MysteryGamesState& held = state();
    const nlohmann::json& match = mysteryPart(held, "match");
    const bool high = request.tp == 2;
    pkt::SC_HSDB_Random reply;
    if (request.times == 10) {
        reply.retlist = mysteryNext<std::vector<std::uint32_t>>(match, "ten", held.nextTen, {});
        // A shorter list is filled up with 1 and a longer one cut, so a ten-fold draw always
        // returns ten results, even without a fixture.
        reply.retlist.resize(10, 1);
    } else {
        reply.retlist = {mysteryNext<std::uint32_t>(match, "single", held.nextSingle, 1)};
    }
    pkt::SC_HSDB_OpenDlg& record = role->match;
    // A reference, so the loop below changes the role's record itself; the reply copies both pools
    // after it.
    std::uint32_t& pool = high ? record.highunbind : record.normalunbind;
    for (const std::uint32_t result : reply.retlist) {
        // Each result first adds to the pool, and one above 100 then takes out its excess over
        // 100. A normal draw of 130 on a pool of 50 makes 60, then 30. The minimum stops the
        // unsigned pool at zero: 150 on an empty pool makes 10, then 0.
        pool += high ? 100 : 10;
        if (result > 100) {
            pool -= std::min(pool, result - 100);
        }
    }
    auto& free = high ? record.freetimeshigh : record.freetimesnormal;
    // A ten-fold draw uses up whatever free turns are left, and a single one takes one, stopping
    // at zero.
    free = request.times == 10 ? 0 : static_cast<std::uint8_t>(free > 0 ? free - 1 : 0);
    (high ? record.hightimes : record.normaltimes) += request.times;
    record.score += (high ? 100u : 10u) * request.times;
    reply.normalunbind = record.normalunbind;
    reply.highunbind = record.highunbind;
    send(s, packetId(PktType::SC_HSDB_Random), reply);
}

// Needs no role, since the records come from the fixture and are the same for everyone; tp is only
// echoed. Without a list the reply goes out empty.
void MysteryGamesFeature::handleHSDB_GetRecord(Session& s, const pkt::CS_HSDB_GetRecord& request) {
    pkt::SC_HSDB_GetRecord reply;
    reply.tp = request.tp;
    const nlohmann::json& match = mysteryPart(state(), "match");
    if (const auto records = match.find("records"); records != match.end() && records->is_array()) {
        for (const nlohmann::json& entry : *records) {
            // value throws on anything but an object, so other entries are passed over.
            if (!entry.is_object()) {
                continue;
            }
            reply.recordlist.push_back({entry.value("name", std::string()),
                                        static_cast<std::uint8_t>(mysteryInt(entry, "color", 1)),
                                        static_cast<std::uint32_t>(mysteryInt(entry, "time", 0)),
                                        static_cast<std::uint32_t>(mysteryInt(entry, "enctype", 0)),
                                        static_cast<std::uint32_t>(mysteryInt(entry, "id", 0)),
                                        static_cast<std::uint32_t>(mysteryInt(entry, "num", 0))});
        }
    }
    send(s, packetId(PktType::SC_HSDB_GetRecord), reply);
}

void MysteryGamesFeature::handleXDTM_OpenDlg(Session& s, const pkt::CS_XDTM_OpenDlg&) {
    if (MysteryGamesRole* role = roleState(s)) {
        send(s, packetId(PktType::SC_XDTM_OpenDlg), role->explore);
    }
}

void MysteryGamesFeature::walk(MysteryGamesRole& role, std::int32_t die,
                               std::vector<pkt::XDTMEvent>& events) {
    MysteryGamesState& held = state();
    const nlohmann::json& explore = mysteryPart(held, "explore");
    const std::int64_t cells = std::max<std::int64_t>(1, mysteryInt(explore, "cells", 12));
    std::int32_t step = die;
    // Four legs at most: the moves list could lead from one move cell to another without end. If
    // the fourth leg also ends on a move cell, the role stays there.
    for (int leg = 0; leg < 4; ++leg) {
        std::int64_t place = role.explore.step;
        if (step < 0) {
            // A step back stops at 0, before the first cell, and does not take a lap away: from
            // cell 2, a step of -3 ends at 0.
            place = std::max<std::int64_t>(0, place + step);
        } else {
            for (std::int32_t i = 0; i < step; ++i) {
                // Stepping past the last cell leads to cell 1 and counts a lap. With 12 cells, a 4
                // from cell 10 passes 11, 12 and 1 to end on 2, one lap up.
                if (++place > cells) {
                    place = 1;
                    ++role.explore.round;
                }
            }
        }
        // Only the die scores, by its size; the moves that follow from landing on a cell add
        // nothing. A 4 that leads to a move of 3 adds 4.
        if (leg == 0) {
            role.explore.score += static_cast<std::uint32_t>(std::abs(step));
        }
        role.explore.step = static_cast<std::uint8_t>(place);
        pkt::XDTMEvent event;
        event.eventtype = mysteryCellKind(explore, place);
        event.step = step;
        if (event.eventtype == kMysteryEnc || event.eventtype == kMysteryTalk) {
            // Any field the fixture's reward leaves out takes the fallback beside it, so the event
            // carries one reward even when the fixture has none.
            const nlohmann::json reward = explore.value("reward", nlohmann::json::object());
            event.enclist.push_back({static_cast<std::uint32_t>(mysteryInt(reward, "RewardType", 4)),
                                     static_cast<std::uint32_t>(mysteryInt(reward, "defineid", 40063)),
                                     static_cast<std::uint32_t>(mysteryInt(reward, "count", 1))});
            event.talkid = event.eventtype == kMysteryTalk
                               ? static_cast<std::uint32_t>(mysteryInt(explore, "talkid", 1))
                               : 0;
        }
        if (event.eventtype == kMysteryShop) {
            role.explore.shop = 1;
        }
        events.push_back(event);
        if (event.eventtype != kMysteryMove) {
            return;
        }
        // Becomes the step of the next leg and may be negative. The event already stored keeps the
        // step that led to its cell.
        step = mysteryNext<std::int32_t>(explore, "moves", held.nextMove, 1);
    }
}

void MysteryGamesFeature::handleXDTM_RanomStep(Session& s, const pkt::CS_XDTM_RanomStep& request) {
    MysteryGamesRole* role = roleState(s);
    if (role == nullptr) {
        return;
    }
    MysteryGamesState& held = state();
    const nlohmann::json& explore = mysteryPart(held, "explore");
    pkt::SC_XDTM_RanomStep reply;
    // Any count other than 10 is one roll. All rolls add to one list, which can hold more events
    // than rolls because each move met adds its own.
    const int rolls = request.times == 10 ? 10 : 1;
    for (int i = 0; i < rolls; ++i) {
        walk(*role, mysteryNext<std::int32_t>(explore, "dice", held.nextDie, 1), reply.retlist);
    }
    role->explore.times += rolls;
    role->explore.freetimes = rolls == 10 ? 0 : std::max(0, role->explore.freetimes - 1);
    send(s, packetId(PktType::SC_XDTM_RanomStep), reply);
}

void MysteryGamesFeature::handleXDTM_FixStep(Session& s, const pkt::CS_XDTM_FixStep& request) {
    MysteryGamesRole* role = roleState(s);
    if (role == nullptr) {
        return;
    }
    pkt::SC_XDTM_RanomStep reply;
    // Cleared before the walk, since the walk sets it again on reaching a shop cell; clearing it
    // afterwards would lose that.
    role->explore.shop = 0;
    // The chosen step is held to 1 through 6, so the first leg goes forward. Free turns are left
    // alone, and the answer is the same packet type a roll gets.
    walk(*role, std::clamp<std::int32_t>(request.step, 1, 6), reply.retlist);
    role->explore.times += 1;
    send(s, packetId(PktType::SC_XDTM_RanomStep), reply);
}

void MysteryGamesFeature::handleXDTM_OpenShop(Session& s, const pkt::CS_XDTM_OpenShop&) {
    MysteryGamesRole* role = roleState(s);
    if (role == nullptr) {
        return;
    }
    // The goods are copied from the fixture once per role. Later visits send the held list, which
    // keeps the buyalreay counts; filling it again would undo the purchase limits.
    if (role->shop.empty()) {
        const nlohmann::json& explore = mysteryPart(state(), "explore");
        if (const auto goods = explore.find("shop"); goods != explore.end() && goods->is_array()) {
            for (const nlohmann::json& entry : *goods) {
                role->shop.push_back({static_cast<std::uint32_t>(mysteryInt(entry, "enctype", 4)),
                                      static_cast<std::uint32_t>(mysteryInt(entry, "id", 0)),
                                      static_cast<std::uint32_t>(mysteryInt(entry, "num", 1)),
                                      static_cast<std::uint8_t>(mysteryInt(entry, "priceoff", 0)),
                                      static_cast<std::uint32_t>(mysteryInt(entry, "price", 0)),
                                      static_cast<std::uint8_t>(mysteryInt(entry, "buytimes", 1)),
                                      static_cast<std::uint8_t>(mysteryInt(entry, "buyalreay", 0)),
                                      static_cast<std::uint8_t>(mysteryInt(entry, "no", 0))});
            }
        }
    }
    send(s, packetId(PktType::SC_XDTM_OpenShop), pkt::SC_XDTM_OpenShop{role->shop});
}

void MysteryGamesFeature::handleXDTM_BuyGoods(Session& s, const pkt::CS_XDTM_BuyGoods& request) {
    MysteryGamesRole* role = roleState(s);
    // Positions count from 1. Until the shop has been opened the list is empty, so every position
    // is refused, and a refused request gets no reply.
    if (role == nullptr || request.pos < 1 || request.pos > role->shop.size()) {
        engine::log::error("devserver: explore purchase of goods {} refused", request.pos);
        return;
    }
    pkt::XDTMShopItem& goods = role->shop[request.pos - 1];
    // The limit covers all purchases of this item together: with buytimes 3 and 2 already bought,
    // a request for 1 passes and one for 2 is refused whole.
    if (goods.buyalreay + request.times > goods.buytimes) {
        engine::log::error("devserver: explore purchase over the limit refused");
        return;
    }
    goods.buyalreay = static_cast<std::uint8_t>(goods.buyalreay + request.times);
    // The division comes first and drops the remainder for each piece: three pieces at a price of
    // 25 score 6, not 7.
    role->explore.score += goods.price / 10 * request.times;
    send(s, packetId(PktType::SC_XDTM_BuyGoods), pkt::SC_XDTM_BuyGoods{request.pos, request.times});
}

void MysteryGamesFeature::handleXDTM_RoundEnc(Session& s, const pkt::CS_XDTM_RoundEnc& request) {
    MysteryGamesRole* role = roleState(s);
    // The id is both the number of laps needed and the mark that it was taken. After 3 laps, ids
    // 1, 2 and 3 can be claimed once each, in any order.
    if (role == nullptr || role->explore.round < request.id ||
        std::find(role->explore.getenclist.begin(), role->explore.getenclist.end(), request.id) !=
            role->explore.getenclist.end()) {
        engine::log::error("devserver: lap reward {} refused", request.id);
        return;
    }
    role->explore.getenclist.push_back(request.id);
    send(s, packetId(PktType::SC_XDTM_RoundEnc), pkt::SC_XDTM_RoundEnc{request.id});
}

void MysteryGamesFeature::add() {
    answer(PktType::CS_HSDB_OpenDlg, &MysteryGamesFeature::handleHSDB_OpenDlg);
    answer(PktType::CS_HSDB_Random, &MysteryGamesFeature::handleHSDB_Random);
    answer(PktType::CS_HSDB_GetRecord, &MysteryGamesFeature::handleHSDB_GetRecord);
    answer(PktType::CS_XDTM_OpenDlg, &MysteryGamesFeature::handleXDTM_OpenDlg);
    answer(PktType::CS_XDTM_RanomStep, &MysteryGamesFeature::handleXDTM_RanomStep);
    answer(PktType::CS_XDTM_FixStep, &MysteryGamesFeature::handleXDTM_FixStep);
    answer(PktType::CS_XDTM_OpenShop, &MysteryGamesFeature::handleXDTM_OpenShop);
    answer(PktType::CS_XDTM_BuyGoods, &MysteryGamesFeature::handleXDTM_BuyGoods);
    answer(PktType::CS_XDTM_RoundEnc, &MysteryGamesFeature::handleXDTM_RoundEnc);
}

namespace mysterygames {

// Handles game 1, explore, and game 2, match. True means that the game is one of these and the
// role was found; it is also returned when the times did not allow the grant.
bool claim(DevServer& server, Session& session, int gameType) {
    MysteryGamesRole* role = gameType == 1 || gameType == 2 ? mysteryGamesRoleOf(server, session) : nullptr;
    if (role == nullptr) {
        return false;
    }
    // Granted only after play, while the claim period runs.
    const auto grant = [](auto& record) {
        // The test reads the stored times: a play time of 0 with a claim time of 600 passes, while
        // the fallback times, both above zero, do not.
        if (record.endtime <= 0 && record.encendtime > 0) {
            record.getenc = 0;
        }
    };
    if (gameType == 1) {
        grant(role->explore);
    } else {
        grant(role->match);
    }
    return true;
}

// Creates the role's records if this is their first use, then overwrites both times. Nothing is
// sent, so the client sees them when it next opens the dialog.
bool setTimes(DevServer& server, int gameType, std::int64_t play, std::int64_t claim) {
    Session* session = server.latestSession(Side::Game);
    MysteryGamesRole* role =
        session && (gameType == 1 || gameType == 2) ? mysteryGamesRoleOf(server, *session) : nullptr;
    if (role == nullptr) {
        return false;
    }
    // Takes auto because the two records are different packet types that share these field names.
    const auto set = [play, claim](auto& record) {
        record.endtime = static_cast<std::int32_t>(play);
        record.encendtime = static_cast<std::int32_t>(claim);
    };
    if (gameType == 1) {
        set(role->explore);
    } else {
        set(role->match);
    }
    return true;
}

}  // namespace mysterygames
}  // namespace devserver

HG_DEVSERVER_FEATURE(MysteryGames, devserver::MysteryGamesFeature);
