/*
 * Answers the client's lucky-draw and lucky-carnival messages from two JSON fixtures, each read on
 * first use into a state object that the feature keeps. Handlers reach that state through accessor
 * functions, which load it if needed and then find or create the entry under the role's guid. Each
 * paid action follows one order: check the request, take the price, change the stored rows or
 * eggs, grant, reply. The cursors that pick the next draw or prize belong to the whole server, so
 * one role's play moves what the next role gets.
 */
#include "devserver/DevServerLucky.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerPushes.h"
#include "devserver/DevServerTables.h"
#include "devserver/StateJson.h"

#include "app/public/CommonPacketActivity.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/LuckyCarnivalPacket.h"
#include "app/public/LuckyDrawPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/RewardEnums.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/net/Json.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devserver {
namespace {

constexpr std::uint8_t kLuckyDrawFlag = 3;
// These three are values of a row's `show`: 1 can be claimed once, 4 can be exchanged while stock
// is left, and both end at 2, which no claim branch accepts.
constexpr std::uint32_t kLuckyRowGetEnc = 1;
constexpr std::uint32_t kLuckyRowAlready = 2;
constexpr std::uint32_t kLuckyRowExchange = 4;
// The `err` a draw reply starts with; it turns 0 only once the draw items are paid.
constexpr std::uint8_t kLuckyDrawRefused = 1;

// `fixture`, `list` and `draws` are rebuilt from the fixture file on load, while `roles` and
// `nextDraw` hold what play has changed.
struct LuckyDrawState {
    bool loaded = false;
    // Starts as an empty object, not null, because `value()` throws on JSON that is not an object;
    // with no file, lookups then fall back to their defaults.
    nlohmann::json fixture = nlohmann::json::object();
    // Every role sees the same events; their rows are kept per role once a claim changes one.
    pkt::SC_LuckyDrawDataList list;
    RoleEntries<pkt::SC_LuckyDrawDataList> roles;
    std::vector<std::uint16_t> draws;
    // Counts up without being reset here; the reader takes it modulo the size of `draws`. All
    // roles and pages share it.
    std::size_t nextDraw = 0;
};
HG_DEVSERVER_STATE(LuckyDrawState, "LuckyDrawState", roles, nextDraw);

// Go through this function rather than `featureState` directly, or the list may still be empty.
// `loaded` is set before the file is read, so a missing fixture is not tried again on later calls:
// the list stays empty and `draws` falls back to a single 1.
LuckyDrawState& luckyDrawState(DevServer& server) {
    LuckyDrawState& state = server.featureState<LuckyDrawState>();
    if (state.loaded) {
        return state;
    }
    state.loaded = true;
    const std::string path = server.fixturesFolder() + "/" + lucky::kDrawFixture;
    if (const auto file = readJsonFile(path); file && file->is_object()) {
        state.fixture = *file;
    } else {
        engine::log::error("devserver: the lucky draw has no fixture {}", path);
    }
    const auto now = static_cast<std::int64_t>(engine::Clock::nowSeconds());
    for (const nlohmann::json& entry : state.fixture.value("events", nlohmann::json::array())) {
        pkt::LuckyDrawIcon event;
        std::string error;
        // An event that cannot be read is logged and skipped; the others still load.
        if (!engine::net::fromJson(entry.value("event", nlohmann::json::object()), event, error)) {
            engine::log::error("devserver: a lucky-draw event of {} does not read: {}", path, error);
            continue;
        }
        // Times are relative to the load. With now 1000, `startAgo` 100 and `lasts` 500, the event
        // runs from 900 to 1400. The start is held at 0 or above before the unsigned cast, which
        // would otherwise wrap a negative value to a far future time.
        const std::int64_t start = now - entry.value("startAgo", std::int64_t{0});
        event.starttime = static_cast<std::uint32_t>(std::max<std::int64_t>(start, 0));
        event.endtime = static_cast<std::uint32_t>(start + entry.value("lasts", std::int64_t{86400}));
        state.list.listicon.push_back(std::move(event));
    }
    state.draws = state.fixture.value("draws", std::vector<std::uint16_t>{1});
    return state;
}

// Returns the role's own copy of the list, made from the shared one at the first lookup, even if
// that lookup only reads. The result is a reference, so a claim's changes to a row stay. Sessions
// without a role share the entry with the empty guid.
pkt::SC_LuckyDrawDataList& luckyDrawList(DevServer& server, const Session& session) {
    LuckyDrawState& state = luckyDrawState(server);
    const Character* role = server.roleOf(session);
    const std::string guid = role != nullptr ? role->guid : "";
    const auto found = state.roles.find(guid);
    return found != state.roles.end() ? found->second : state.roles.emplace(guid, state.list).first->second;
}

// Searches the pages of all events and returns the first with this id, or null. The pointer leads
// into `list` and is valid only while the list's vectors keep their size.
const pkt::LuckyDrawPage* luckyDrawPage(const pkt::SC_LuckyDrawDataList& list, std::uint32_t avtid) {
    for (const pkt::LuckyDrawIcon& event : list.listicon) {
        for (const pkt::LuckyDrawPage& page : event.listpage) {
            if (page.avtid == avtid) {
                return &page;
            }
        }
    }
    return nullptr;
}

// Collects the rows of one activity across all events and groups, narrowed to a single row number
// when `no` is given. The pointers lead into `list`, so writing through them changes the role's
// stored rows; do not add or remove rows while holding them.
std::vector<pkt::FestivalListItem*> luckyDrawRows(pkt::SC_LuckyDrawDataList& list, std::uint32_t avtid,
                                                  std::optional<std::uint32_t> no = std::nullopt) {
    std::vector<pkt::FestivalListItem*> rows;
    for (pkt::LuckyDrawIcon& event : list.listicon) {
        for (pkt::FestivalOneAvt& group : event.listitem) {
            for (pkt::FestivalListItem& item : group.onelistitem) {
                if (item.id == avtid && (!no || item.avtlistitem.no == *no)) {
                    rows.push_back(&item);
                }
            }
        }
    }
    return rows;
}

struct LuckyTables {
    nlohmann::json lucky;
};

// `state` is 0 for a whole egg and 1 for a broken one. `prize` is filled only at the moment of
// breaking and is zeroed until then.
struct LuckyEgg {
    std::uint8_t state = 0;
    pkt::OneReward prize{};
};
HG_DEVSERVER_FIELDS(LuckyEgg, state, prize);

struct LuckyCarnivalState {
    bool loaded = false;
    nlohmann::json fixture = nlohmann::json::object();
    // The end as an absolute second, fixed at load, so the countdown sent to clients shrinks from
    // one request to the next.
    std::int64_t endAt = 0;
    std::vector<pkt::OneReward> prizes;
    std::size_t luckyNextPrize = 0;
    struct Role {
        // Index 0 is egg number 1 in the messages; number 0 in a start request means all the eggs
        // still whole.
        std::array<LuckyEgg, 4> eggs{};
        std::uint32_t luck = 0;
    };
    RoleEntries<Role> roles;
};
HG_DEVSERVER_FIELDS(LuckyCarnivalState::Role, eggs, luck);
HG_DEVSERVER_STATE(LuckyCarnivalState, "LuckyCarnivalState", endAt, luckyNextPrize, roles);

// Loads in the same way as the draw state: one attempt, then defaults and an empty prize list if
// the file is missing.
LuckyCarnivalState& luckyCarnivalState(DevServer& server) {
    LuckyCarnivalState& state = server.featureState<LuckyCarnivalState>();
    if (state.loaded) {
        return state;
    }
    state.loaded = true;
    const std::string path = server.fixturesFolder() + "/" + lucky::kCarnivalFixture;
    if (const auto file = readJsonFile(path); file && file->is_object()) {
        state.fixture = *file;
    } else {
        engine::log::error("devserver: the lucky carnival has no fixture {}", path);
    }
    state.endAt =
        static_cast<std::int64_t>(engine::Clock::nowSeconds()) + state.fixture.value("countDown", 86400);
    for (const nlohmann::json& entry : state.fixture.value("prizes", nlohmann::json::array())) {
        pkt::OneReward prize;
        std::string error;
        // Only prizes that can be read enter the rotation, so a bad entry shortens the cycle
        // instead of leaving a gap in it.
        if (engine::net::fromJson(entry, prize, error)) {
            state.prizes.push_back(prize);
        } else {
            engine::log::error("devserver: a lucky-carnival prize of {} does not read: {}", path, error);
        }
    }
    return state;
}

LuckyCarnivalState::Role& luckyCarnivalRole(DevServer& server, const Session& session) {
    LuckyCarnivalState& state = luckyCarnivalState(server);
    const Character* role = server.roleOf(session);
    const std::string guid = role != nullptr ? role->guid : "";
    const auto found = state.roles.find(guid);
    if (found != state.roles.end()) {
        return found->second;
    }
    LuckyCarnivalState::Role fresh;
    // The fixture's starting luck is applied only when the role's entry is created; after that the
    // stored value counts.
    fresh.luck = state.fixture.value("luck", 0u);
    return state.roles.emplace(guid, fresh).first->second;
}

// Hands out prizes in order and starts again at the end: with three prizes, cursor 4 gives index 1
// and leaves the cursor at 5. With no prizes it returns a zeroed reward, which also avoids a
// modulo by zero.
pkt::OneReward luckyNextPrize(LuckyCarnivalState& state) {
    if (state.prizes.empty()) {
        return {};
    }
    return state.prizes[state.luckyNextPrize++ % state.prizes.size()];
}

// Adds one step and caps the result: with the default step 10 and maximum 100, 95 becomes 100, not
// 105.
void luckyRaiseLuck(LuckyCarnivalState& state, LuckyCarnivalState::Role& role) {
    const std::uint32_t most = state.fixture.value("maxLuck", 100u);
    role.luck = std::min(role.luck + state.fixture.value("luckStep", 10u), most);
}

// Builds the carnival's main reply. It is not a pure read, because it may also lay out a new set
// of eggs.
pkt::SC_LuckyCarnivalMainRet luckyCarnivalRecord(DevServer& server, const Session& session) {
    LuckyCarnivalState& state = luckyCarnivalState(server);
    LuckyCarnivalState::Role& role = luckyCarnivalRole(server, session);
    // The set is renewed here and not when the last egg breaks, so until the main state is asked
    // for again, start requests find nothing whole and take no payment. Luck is kept across sets.
    if (std::all_of(role.eggs.begin(), role.eggs.end(), [](const LuckyEgg& egg) { return egg.state != 0; })) {
        role.eggs = {};
    }
    pkt::SC_LuckyCarnivalMainRet record{};
    record.OpenFlag = state.fixture.value("open", std::uint8_t{1});
    // After the end the difference is negative; it is held at 0 because the unsigned cast would
    // turn it into a huge countdown.
    record.CountDown = static_cast<std::uint32_t>(
        std::max<std::int64_t>(0, state.endAt - static_cast<std::int64_t>(engine::Clock::nowSeconds())));
    record.Defineid = state.fixture.value("defineid", 1u);
    record.LuckValue = role.luck;
    for (std::size_t i = 0; i < role.eggs.size(); ++i) {
        const LuckyEgg& egg = role.eggs[i];
        record.state.push_back({static_cast<std::uint8_t>(i + 1), egg.state, egg.prize.RewardType,
                                egg.prize.defineid, egg.prize.count});
    }
    return record;
}

// The two answer methods return false, with nothing sent, when the message carries another flag,
// and true once they have replied.
class LuckyFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
    bool answerLuckyDrawClaim(Session& s, const pkt::CS_ActivityGetEnc& request);
    bool answerLuckyDrawActivity(Session& s, const pkt::CS_ActivityDataList& request);
};

}  // namespace

bool LuckyFeature::answerLuckyDrawClaim(Session& s, const pkt::CS_ActivityGetEnc& request) {
    if (request.flag != kLuckyDrawFlag) {
        return false;
    }
    // `encno` starts at -1 and stays there if no row accepts the claim; accepting one puts the
    // requested number in its place.
    pkt::SC_ActivityGetEncRet reply{request.avtid, request.no, -1, request.num, request.flag};
    bool unpaid = false;
    for (pkt::FestivalListItem* row : luckyDrawRows(luckyDrawList(*this, s), request.avtid, request.no)) {
        pkt::ActivityListItem& state = row->avtlistitem;
        // A one-time row accepts exactly one claim. It is marked as taken before the grant, so a
        // repeated request matches neither branch.
        if (state.show == kLuckyRowGetEnc && request.num == 1) {
            state.show = kLuckyRowAlready;
            reply.encno = static_cast<std::int32_t>(request.encno);
        } else if (state.show == kLuckyRowExchange && request.num >= 1 &&
                   state.left >= static_cast<std::uint32_t>(request.num)) {
            // The row's leading entries are its price, paid `num` times over before anything is given.
            const std::vector<pkt::OneReward> costs(
                state.reward.begin(),
                state.reward.begin() +
                    static_cast<std::ptrdiff_t>(std::min<std::size_t>(state.exchange, state.reward.size())));
            // The costs are the first `exchange` entries of `reward`, cut to its size. With
            // `exchange` 2 and `num` 3, the first two entries are each paid three times. On
            // failure `continue` skips the stock change and the grant.
            if (!charge::payAll(server(), s, costs, static_cast<std::uint32_t>(request.num))) {
                engine::log::info("devserver: the lucky row {} {} cannot be paid {} times", request.avtid,
                                  request.no, request.num);
                unpaid = true;
                continue;
            }
            // Cannot wrap below zero, since the branch requires `left` to be at least `num`: 5
            // left and 2 exchanged leaves 3.
            state.left -= static_cast<std::uint32_t>(request.num);
            // A row with `limit` 1 closes after one exchange even when stock remains.
            if (state.left == 0 || state.limit == 1) {
                state.show = kLuckyRowAlready;
            }
            reply.encno = static_cast<std::int32_t>(request.encno);
        }
        if (RoleState* wallet = reply.encno >= 0 ? roleState(s) : nullptr) {
            grantShown(server(), s, *wallet,
                       activityRowGains(state, state.exchange, reply.encno, request.num));
        }
    }
    // Sent whatever the outcome, and ahead of the row refresh that follows a refused payment.
    send(s, packetId(PktType::SC_ActivityGetEncRet), reply);
    if (unpaid) {
        // The client takes a refused exchange for a sold-out row; the row as it stands puts it right.
        answerLuckyDrawActivity(s, pkt::CS_ActivityDataList{request.avtid, kLuckyDrawFlag});
    }
    return true;
}

// Sends the current rows of one activity. It is also called after an unpaid claim; an unknown id
// gives a reply with no rows.
bool LuckyFeature::answerLuckyDrawActivity(Session& s, const pkt::CS_ActivityDataList& request) {
    if (request.flag != kLuckyDrawFlag) {
        return false;
    }
    pkt::SC_ActivityDataOne reply;
    reply.flag = request.flag;
    reply.activity.id = request.avtid;
    for (const pkt::FestivalListItem* row : luckyDrawRows(luckyDrawList(*this, s), request.avtid)) {
        // The type is overwritten on each pass, so the last row's type is the one sent.
        reply.activity.avttype = row->avttype;
        reply.activity.listitem.push_back(row->avtlistitem);
    }
    send(s, packetId(PktType::SC_ActivityDataOne), reply);
    return true;
}

void LuckyFeature::add() {
    // The lucky draw's rows travel under the activity centre's messages with a flag of their own.
    claim<pkt::CS_ActivityGetEnc>(packetId(PktType::CS_ActivityGetEnc),
                                  [this](Session& s, const pkt::CS_ActivityGetEnc& request) {
                                      return answerLuckyDrawClaim(s, request);
                                  });
    claim<pkt::CS_ActivityDataList>(packetId(PktType::CS_ActivityDataList),
                                    [this](Session& s, const pkt::CS_ActivityDataList& request) {
                                        return answerLuckyDrawActivity(s, request);
                                    });
    builtIn<pkt::CS_LuckyDrawDataList>(
        packetId(PktType::CS_LuckyDrawDataList), [this](Session& s, const pkt::CS_LuckyDrawDataList&) {
            send(s, packetId(PktType::SC_LuckyDrawDataList), luckyDrawList(*this, s));
        });
    builtIn<pkt::CS_LuckyDraw>(
        packetId(PktType::CS_LuckyDraw), [this](Session& s, const pkt::CS_LuckyDraw& request) {
            LuckyDrawState& state = luckyDrawState(*this);
            pkt::SC_LuckyDrawRet reply{kLuckyDrawRefused, request.count, request.avtid, {}};
            const pkt::LuckyDrawPage* page = luckyDrawPage(luckyDrawList(*this, s), request.avtid);
            RoleState* wallet = roleState(s);
            const bool countValid = request.count == 1 || request.count == 5;
            // All of this is checked before payment, so a refused request costs nothing and does
            // not move the cursor. The check for an empty prize list also protects the clamp and
            // the indexing below, which need at least one entry.
            if (page == nullptr || wallet == nullptr || !countValid || page->luckyenclist.empty()) {
                send(s, packetId(PktType::SC_LuckyDrawRet), reply);
                return;
            }
            // One draw item per draw, taken in one payment up front: a count of 5 needs five
            // items.
            if (!charge::payAll(*this, s, {{RewardType::commodity, page->luckyitem, request.count}})) {
                engine::log::info("devserver: a lucky draw of {} with {} draw items held", request.count,
                                  charge::stackOf(*wallet, page->luckyitem));
                send(s, packetId(PktType::SC_LuckyDrawRet), reply);
                return;
            }
            reply.err = 0;
            const Character* drawer = roleOf(s);
            for (std::uint8_t i = 0; i < request.count; ++i) {
                // The cursor moves once per draw, so a count of 5 uses five successive entries. An
                // empty `draws` gives 1 and avoids a modulo by zero.
                const std::uint16_t drawn =
                    state.draws.empty() ? 1 : state.draws[state.nextDraw++ % state.draws.size()];
                // Positions count from 1 and are forced into the page's range: on a page of 8
                // prizes, 0 becomes 1 and 12 becomes 8. The client gets this position, while the
                // lookup subtracts 1.
                const auto position =
                    static_cast<std::uint16_t>(std::clamp<std::size_t>(drawn, 1, page->luckyenclist.size()));
                reply.enclist.push_back(position);
                const pkt::LuckyEncOne& prize = page->luckyenclist[position - 1U];
                grantShown(server(), s, *wallet, {{prize.enctype, prize.id, prize.num}});
                // Only prizes with `record` above 0 are announced, to every session on the game
                // side, with an empty name if the drawer has no role.
                if (prize.record > 0) {
                    const pkt::SC_LuckyDrawNotify notice{drawer != nullptr ? drawer->name : "", 5,
                                                         prize.enctype, prize.id, prize.num};
                    for (Session* other : sessions(Side::Game)) {
                        send(*other, packetId(PktType::SC_LuckyDrawNotify), notice);
                    }
                }
            }
            send(s, packetId(PktType::SC_LuckyDrawRet), reply);
        });

    builtIn<pkt::CS_LuckyCarnivalMain>(
        packetId(PktType::CS_LuckyCarnivalMain), [this](Session& s, const pkt::CS_LuckyCarnivalMain&) {
            send(s, packetId(PktType::SC_LuckyCarnivalMainRet), luckyCarnivalRecord(*this, s));
        });
    builtIn<pkt::CS_LuckyCarnivalStart>(
        packetId(PktType::CS_LuckyCarnivalStart),
        [this](Session& s, const pkt::CS_LuckyCarnivalStart& request) {
            LuckyCarnivalState& state = luckyCarnivalState(*this);
            LuckyCarnivalState::Role& role = luckyCarnivalRole(*this, s);
            RoleState* wallet = roleState(s);
            // Does nothing when the session has no role state, so callers need not check for it.
            const auto give = [this, &s, wallet](const pkt::OneReward& prize) {
                if (wallet != nullptr) {
                    grantShown(server(), s, *wallet, {prize});
                }
            };
            // An egg's price is the `spend` of the period's `lucky` row, paid in coupons; a hit the role
            // cannot pay breaks nothing.
            const std::uint32_t defineid = state.fixture.value("defineid", 1u);
            const nlohmann::json* period = tableRow(
                tablesOf<LuckyTables>(dataFolder(), "lucky carnival", {{&LuckyTables::lucky, "lucky"}}).lucky,
                defineid);
            const auto spend = tableNumber<std::uint32_t>(period, "spend");
            if (period == nullptr) {
                engine::log::error("devserver: the lucky carnival's period {} has no lucky row", defineid);
            }
            // Checks and charges together, so call it last, after every other condition. `money`
            // must equal the price of one egg, even for several: at a `spend` of 20, three eggs
            // cost 60 while the request still says 20. The charge comes after the comparisons, so
            // a mismatch takes nothing.
            const auto pays = [&](std::size_t eggs) {
                return period != nullptr && request.money == spend &&
                       charge::pay(server(), s, RewardType::unbind,
                                   static_cast<double>(spend) * static_cast<double>(eggs));
            };
            // Number 0 breaks all remaining eggs in one payment and has its own reply type.
            // Returning here also ensures that `number - 1` below cannot wrap.
            if (request.number == 0) {
                pkt::SC_Lucky_AllRewards reply{0, {}, role.luck};
                // Only whole eggs are priced: with one already broken, three are paid for.
                const auto unbroken = static_cast<std::size_t>(std::count_if(
                    role.eggs.begin(), role.eggs.end(), [](const LuckyEgg& egg) { return egg.state == 0; }));
                if (unbroken > 0 && pays(unbroken)) {
                    reply.State = 1;
                    for (LuckyEgg& egg : role.eggs) {
                        if (egg.state == 0) {
                            // The prize is stored in the egg, so later main replies can show it.
                            // Luck rises once per egg: with the default step and cap, four eggs
                            // take it from 0 to 40.
                            egg = {1, luckyNextPrize(state)};
                            luckyRaiseLuck(state, role);
                            reply.Goods.push_back(egg.prize);
                            give(egg.prize);
                        }
                    }
                    // The reply was built with the luck from before the hits, so it is read again
                    // here.
                    reply.LuckValue = role.luck;
                }
                send(s, packetId(PktType::SC_Lucky_AllRewards), reply);
                return;
            }
            pkt::SC_LuckyCarnivalReward reply{request.number, 0, 0, 0, 0, role.luck};
            // The order matters: the range check guards the index, and the egg must be whole
            // before `pays` takes any money.
            if (request.number <= role.eggs.size() && role.eggs[request.number - 1U].state == 0 && pays(1)) {
                LuckyEgg& egg = role.eggs[request.number - 1U];
                egg = {1, luckyNextPrize(state)};
                luckyRaiseLuck(state, role);
                // Filled after the luck is raised, so it carries the new value; a refused hit
                // keeps the zeros and the old luck set above.
                reply = {request.number,  1,        egg.prize.RewardType, egg.prize.defineid,
                         egg.prize.count, role.luck};
                give(egg.prize);
            }
            send(s, packetId(PktType::SC_LuckyCarnivalReward), reply);
        });
}

}  // namespace devserver

// `LuckyFeature` sits in an unnamed namespace and is visible only in this source file, so it has
// to be registered here.
HG_DEVSERVER_FEATURE(Lucky, devserver::LuckyFeature);
