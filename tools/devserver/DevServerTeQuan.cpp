// The privilege requests of the game side: the list, a choice (paid later through the test hook, as a
// recharge would), the two saved auto-sweep plans and the privileged sweep, which sweeps the whole queue in
// one request while a bought auto-sweep privilege runs.

#include "devserver/DevServerTeQuan.h"
#include "devserver/DevServerCharge.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"

#include "app/public/CrossFunctionPacket.h"
#include "app/public/PacketEnum.h"

#include "app/public/PrivilegePacket.h"
#include "app/public/enum/RewardEnums.h"
#include "devserver/DevServerShared.h"
#include "devserver/StateJson.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <set>

namespace devserver {
namespace {

using engine::net::Frame;

// The `type` value in `privilegeRows_` that separates the two ways of keeping time: `boughtEnd`
// and `pay` branch on it, and the privileged sweep accepts no other type.
constexpr std::uint32_t kAutoSweep = 4;
// Rows the privileges leave out everywhere.
constexpr std::uint32_t kIgnored[] = {1001, 1002, 2001, 3001};
// The two states give `endtime` different meanings: for a chosen entry it is the payment deadline,
// for a bought one the moment of payment.
constexpr std::uint8_t kChosen = 0;
constexpr std::uint8_t kBought = 1;
// How long a choice waits for its payment, and how long a bought auto-sweep privilege runs.
constexpr std::uint32_t kPaymentWindow = 15 * 60;
// 2,592,000 seconds, the same for each auto-sweep row: the row's own duration is not used for this
// type.
constexpr std::uint32_t kAutoSweepLength = 30 * 24 * 3600;
constexpr std::uint8_t kTeQuanOk = 0;
// Also the answer for a session without a privilege record and for an id that does not fit the
// reply's 16 bits.
constexpr std::uint8_t kUnknown = 1;
constexpr std::uint8_t kAlreadyOwned = 2;
constexpr std::uint8_t kBadPlan = 3;
// The limit holds for each checkpoint of a request, not for their sum: 30 times with two
// checkpoints can make up to 60 sweeps.
constexpr std::uint32_t kMaxTimes = 30;
// The stamina item and what one gives.
constexpr std::uint32_t kStaminaItem = 40003;
constexpr std::uint32_t kStaminaPerItem = 25;

// A `tequanjihuo` row as the server reads it.
struct PrivilegeRow {
    std::uint32_t id = 0;
    // 4 auto-sweep, 5 speed-up, 6 time-shortening.
    std::uint32_t type = 0;
    // Counted only for types other than auto-sweep, from the moment of payment; 24 gives 86,400
    // seconds.
    std::uint32_t durationHours = 0;
};

// Asked only while the table is loaded. A row dropped there is unknown to every later lookup, so
// it can be neither chosen nor paid.
bool ignored(std::uint32_t id) {
    return std::find(std::begin(kIgnored), std::end(kIgnored), id) != std::end(kIgnored);
}

// The end of a bought privilege: an auto-sweep keeps it in `remaintime`, the training ones count their
// duration from `endtime`.
std::uint32_t boughtEnd(const pkt::TeQuanActiveItem& entry, const PrivilegeRow& row) {
    // Only meaningful for a bought entry: in a chosen one `endtime` is still the payment deadline
    // and `remaintime` is 0. Paid at 1,000 with 2 hours, a training privilege ends at 1,000 +
    // 7,200 = 8,200.
    return row.type == kAutoSweep ? entry.remaintime : entry.endtime + row.durationHours * 3600;
}

// Privileges by id as `SC_TeQuanActiveData` lists them, except that a bought one keeps its absolute end in
// `remaintime`; and the saved auto-sweep plans by dungeon type.
struct PrivilegeRecord {
    // Because ends are absolute, nothing has to count them down; `privilegeList` turns them into
    // remaining seconds on a copy, and that copy must not be written back.
    std::map<std::uint32_t, pkt::TeQuanActiveItem> privileges;
    std::map<std::uint32_t, pkt::TequanPlan> sweepPlans;
};
HG_DEVSERVER_STATE(PrivilegeRecord, "PrivilegeRecord", privileges, sweepPlans);

class TeQuanFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
    bool loadPrivileges(const std::string& dataFolder);
    pkt::SC_TeQuanActiveData privilegeList(PrivilegeRecord& state) const;
    void handleTeQuanOperate(Session& session, const pkt::CS_TeQuanActiveOperate& request);
    void handleTeQuanSavePlan(Session& session, const pkt::CS_TeQuanSavePlan& request);
    void handleTeQuanCleanOut(Session& session, const pkt::CS_TeQuanCleanOut& request);
    bool start() override { return loadPrivileges(dataFolder()); }
    bool pay(std::uint32_t id);

  private:
    // Filled by `loadPrivileges` at the start. Owned entries carry no type or duration, so each
    // check of one needs its row here.
    std::map<std::uint32_t, PrivilegeRow> privilegeRows_;
};

}  // namespace

// A table that cannot be read returns false before the old rows are cleared; a single bad row is
// only skipped.
bool TeQuanFeature::loadPrivileges(const std::string& dataFolder) {
    const auto table = readJsonFile(dataFolder + "/tequanjihuo.json");
    if (!table || !table->is_object()) {
        engine::log::error("devserver: the privileges need the table {}/tequanjihuo.json", dataFolder);
        return false;
    }
    privilegeRows_.clear();
    for (const auto& [key, row] : table->items()) {
        // Reads whole, non-negative numbers only: a missing field, a string, a fraction or a
        // negative value becomes 0. A row without a duration is therefore kept, but its training
        // privilege ends at the second it is paid.
        const auto number = [&fields = row](const char* name) -> std::uint32_t {
            const auto found = fields.find(name);
            return found != fields.end() && found->is_number_unsigned() ? found->get<std::uint32_t>() : 0;
        };
        const PrivilegeRow parsed{number("defineid"), number("type"), number("duration")};
        // A row that is no object has no fields to find, so its id is already 0 here and it is
        // left out like one without an id.
        if (parsed.id == 0 || !row.is_object()) {
            engine::log::error("devserver: privilege row {} has no defineid; left out", key);
            continue;
        }
        if (!ignored(parsed.id)) {
            privilegeRows_[parsed.id] = parsed;
        }
    }
    return true;
}

void TeQuanFeature::add() {
    // Deduces the request type from the handler's signature, so each registration names only the
    // packet and the handler. A frame that does not decode is dropped without an answer.
    const auto served = [this]<class S>(PacketId type, void (TeQuanFeature::*handler)(Session&, const S&)) {
        addRoute(packetId(type), [this, handler](Session& session, const Frame& frame) {
            if (const std::optional<S> request = decodeFrame<S>(frame)) {
                (this->*handler)(session, *request);
            }
        });
    };
    // This request and the plan request are routed by hand because their frames are not decoded:
    // the packet type alone says what is wanted.
    addRoute(packetId(PktType::CS_TeQuanActiveData), [this](Session& session, const Frame&) {
        if (PrivilegeRecord* state = roleFeatureState<PrivilegeRecord>(session)) {
            send(session, packetId(PktType::SC_TeQuanActiveData), privilegeList(*state));
        } else {
            pushZero(session, packetId(PktType::SC_TeQuanActiveData));
        }
    });
    addRoute(packetId(PktType::CS_TeQuanPlan), [this](Session& session, const Frame&) {
        PrivilegeRecord* state = roleFeatureState<PrivilegeRecord>(session);
        if (state == nullptr) {
            pushZero(session, packetId(PktType::SC_TeQuanPlan));
            return;
        }
        // The index operator creates an empty plan for a dungeon type never saved, so the reply
        // always holds both plans, the main line first, and the record gains the empty entries.
        send(session, packetId(PktType::SC_TeQuanPlan),
             pkt::SC_TeQuanPlan{state->sweepPlans[kMainLineDup], state->sweepPlans[kEliteDup]});
    });
    served(PktType::CS_TeQuanActiveOperate, &TeQuanFeature::handleTeQuanOperate);
    served(PktType::CS_TeQuanSavePlan, &TeQuanFeature::handleTeQuanSavePlan);
    served(PktType::CS_TeQuanCleanOut, &TeQuanFeature::handleTeQuanCleanOut);
}

// Changes the record while listing it, which is why it takes it by mutable reference: lapsed
// choices and entries without a table row are erased for good.
pkt::SC_TeQuanActiveData TeQuanFeature::privilegeList(PrivilegeRecord& state) const {
    const std::uint32_t now = serverSeconds();
    pkt::SC_TeQuanActiveData reply;
    reply.errorcode = kTeQuanOk;
    for (auto it = state.privileges.begin(); it != state.privileges.end();) {
        const pkt::TeQuanActiveItem& entry = it->second;
        const auto row = privilegeRows_.find(entry.id);
        // An unpaid choice lapses at the end of its window; a bought privilege is listed until it ends.
        const bool lapsed = entry.state == kChosen && entry.endtime <= now;
        if (row == privilegeRows_.end() || lapsed) {
            // `entry` refers into the erased node and must not be used after this; the iterator
            // goes on from the one `erase` returns.
            it = state.privileges.erase(it);
            continue;
        }
        // A copy, since the stored `remaintime` must stay an absolute end. A chosen entry is sent
        // as stored, with its deadline in `endtime`.
        pkt::TeQuanActiveItem listed = entry;
        if (entry.state == kBought) {
            const std::uint32_t end = boughtEnd(entry, row->second);
            // Both values are unsigned, so the comparison comes first: an end at 900 seen at 1,000
            // gives 0 instead of wrapping to a huge number.
            listed.remaintime = end > now ? end - now : 0;
        }
        reply.buylist.push_back(listed);
        ++it;
    }
    return reply;
}

// First half of a purchase: it only opens the payment window, and `pay` completes it. Every
// outcome is answered with `SC_TeQuanActiveOperateRet`.
void TeQuanFeature::handleTeQuanOperate(Session& session, const pkt::CS_TeQuanActiveOperate& request) {
    PrivilegeRecord* state = roleFeatureState<PrivilegeRecord>(session);
    pkt::SC_TeQuanActiveOperateRet reply{kUnknown, static_cast<std::uint16_t>(request.activeid)};
    const auto row = privilegeRows_.find(request.activeid);
    if (state == nullptr || row == privilegeRows_.end() || request.activeid > 0xFFFF) {
        engine::log::info("devserver: privilege {} is not offered", request.activeid);
        send(session, packetId(PktType::SC_TeQuanActiveOperateRet), reply);
        return;
    }
    const std::uint32_t now = serverSeconds();
    const auto owned = state->privileges.find(request.activeid);
    // Only a bought privilege that still runs blocks the choice. An ended one, or a choice still
    // waiting, is replaced below, which starts a new window of 900 seconds.
    if (owned != state->privileges.end() && owned->second.state == kBought &&
        boughtEnd(owned->second, row->second) > now) {
        reply.errorcode = kAlreadyOwned;
        send(session, packetId(PktType::SC_TeQuanActiveOperateRet), reply);
        return;
    }
    state->privileges[request.activeid] =
        pkt::TeQuanActiveItem{request.activeid, kChosen, now + kPaymentWindow, 0};
    reply.errorcode = kTeQuanOk;
    send(session, packetId(PktType::SC_TeQuanActiveOperateRet), reply);
}

// Second half of a purchase, for the role of the newest game connection. It needs a choice whose
// window is still open, so paying the same id twice fails the second time.
bool TeQuanFeature::pay(std::uint32_t id) {
    Session* session = latestSession(Side::Game);
    PrivilegeRecord* state = session != nullptr ? roleFeatureState<PrivilegeRecord>(*session) : nullptr;
    const auto row = privilegeRows_.find(id);
    if (state == nullptr || row == privilegeRows_.end()) {
        return false;
    }
    const std::uint32_t now = serverSeconds();
    const auto chosen = state->privileges.find(id);
    if (chosen == state->privileges.end() || chosen->second.state != kChosen ||
        chosen->second.endtime <= now) {
        return false;
    }
    pkt::TeQuanActiveItem& entry = chosen->second;
    entry.state = kBought;
    // The deadline is overwritten with the time of payment, from which `boughtEnd` counts a
    // training privilege. The state and both times must change together, or the entry would be
    // read by the wrong rule.
    entry.endtime = now;
    entry.remaintime = row->second.type == kAutoSweep ? now + kAutoSweepLength : 0;
    // Sent unasked, so that the client learns of the payment; the list is built after the entry
    // has changed.
    send(*session, packetId(PktType::SC_TeQuanActiveData), privilegeList(*state));
    return true;
}

// Accepts a plan as a whole or not at all: one checkpoint that is unknown or of another dungeon
// type refuses it, and the saved plan stays. An empty checkpoint list passes.
void TeQuanFeature::handleTeQuanSavePlan(Session& session, const pkt::CS_TeQuanSavePlan& request) {
    PrivilegeRecord* state = roleFeatureState<PrivilegeRecord>(session);
    const bool knownType = request.dupType == kMainLineDup || request.dupType == kEliteDup;
    const bool known =
        knownType && std::all_of(request.checkpointIdList.begin(), request.checkpointIdList.end(),
                                 [this, &request](std::uint32_t id) {
                                     const DungeonCheckpoint* checkpoint = dungeonTables().checkpoint(id);
                                     return checkpoint != nullptr && checkpoint->type == request.dupType;
                                 });
    if (state == nullptr || !known) {
        engine::log::info("devserver: a plan of dungeon type {} with {} checkpoints refused", request.dupType,
                          request.checkpointIdList.size());
        send(session, packetId(PktType::SC_TeQuanSavePlan), pkt::SC_TeQuanSavePlan{kBadPlan});
        return;
    }
    state->sweepPlans[request.dupType] =
        pkt::TequanPlan{request.checkpointIdList, request.autoAddTili, request.autoSell, request.autoKill,
                        request.autoBuyTime};
    send(session, packetId(PktType::SC_TeQuanSavePlan), pkt::SC_TeQuanSavePlan{kTeQuanOk});
}

// Sweeps checkpoint by checkpoint in the request's order. Attempts and stamina change at once,
// because later sweeps depend on them, while items, diamonds and rewards are summed and settled
// after the loop.
void TeQuanFeature::handleTeQuanCleanOut(Session& session, const pkt::CS_TeQuanCleanOut& request) {
    const Character* role = roleOf(session);
    if (role == nullptr) {
        pushZero(session, packetId(PktType::SC_TeQuanCleanOut));
        return;
    }
    RoleState& state = stateOf(*role);
    const std::uint32_t now = serverSeconds();
    const PrivilegeRecord& record = roleFeatureState<PrivilegeRecord>(*role);
    const bool privileged =
        std::any_of(record.privileges.begin(), record.privileges.end(), [&](const auto& owned) {
            // The type is known only from the table row, so a running training privilege does not
            // open the sweep.
            const auto row = privilegeRows_.find(owned.first);
            return row != privilegeRows_.end() && row->second.type == kAutoSweep &&
                   owned.second.state == kBought && boughtEnd(owned.second, row->second) > now;
        });
    // The first failed check decides the tip. The client gets the tip and then an empty result, so
    // its request is still answered.
    std::optional<std::string> refusal;
    if (!privileged) {
        refusal = "扫荡特权未激活";
    } else if (request.dupType != kMainLineDup && request.dupType != kEliteDup) {
        refusal = "副本类型无效";
    } else if (request.times == 0 || request.times > kMaxTimes) {
        refusal = "扫荡次数无效";
    }
    if (refusal) {
        refuse(session, *refusal);
        send(session, packetId(PktType::SC_TeQuanCleanOut), pkt::SC_TeQuanCleanOut{});
        return;
    }
    DungeonRules rules = rulesFor(*role, state);
    pkt::SC_TeQuanCleanOut reply;
    std::uint32_t staminaSpent = 0;
    std::uint32_t itemsUsed = 0;
    double liquanSpent = 0;
    double coins = 0;
    std::vector<DungeonReward> gained;
    std::vector<const DungeonCheckpoint*> touched;
    std::set<std::uint32_t> seen;
    for (const std::uint32_t id : request.checkpointId) {
        // A checkpoint listed twice is swept once, and only its first mention gets a result.
        if (!seen.insert(id).second) {
            continue;
        }
        const DungeonCheckpoint* checkpoint = dungeonTables().checkpoint(id);
        pkt::S2C_CleanUp result;
        result.RetCode = kSweepRefused;
        result.CleanUpType = request.dupType;
        std::uint32_t made = 0;
        std::uint32_t itemsHere = 0;
        // The order matters: the null check guards the type, and stars are looked up only for a
        // checkpoint of the right type. A checkpoint that fails still gets a result, with
        // `kSweepRefused` and no sweeps.
        const bool sweepable =
            checkpoint != nullptr && checkpoint->type == request.dupType && state.dungeon.of(id).star >= 3;
        while (sweepable && made < request.times) {
            if (rules.attemptsLeft(*checkpoint) == 0) {
                const DungeonRules::Purchase purchase = rules.nextPurchase(*checkpoint);
                // What the sweeps buy and use is paid once at the end, through the one charge.
                if (!request.autoBuyTime || purchase.refusal ||
                    charge::balanceOf(state, RewardType::liquan) < liquanSpent + purchase.cost) {
                    break;
                }
                // Counted before the next check, so purchases across all checkpoints share one
                // balance: with 100 held and 60 already promised, a purchase of 50 stops this
                // checkpoint's sweeps.
                liquanSpent += purchase.cost;
                rules.buyAttempts(*checkpoint);
            }
            // Uses as many items as one sweep needs: at 10 stamina and a cost of 60, two items
            // lead to 35 and then 60. Items promised to earlier checkpoints are subtracted from
            // the stack, which is not yet charged.
            while (state.stamina < checkpoint->stamina && request.autoAddTili &&
                   charge::stackOf(state, kStaminaItem) > itemsUsed + itemsHere) {
                state.stamina += kStaminaPerItem;
                ++itemsHere;
            }
            if (state.stamina < checkpoint->stamina) {
                break;
            }
            // The stamina is taken here so that the next sweep sees it; grant() only reports the total.
            state.stamina -= checkpoint->stamina;
            staminaSpent += checkpoint->stamina;
            rules.spendAttempt(*checkpoint);
            for (const DungeonReward& drop : rules.drops(*checkpoint, false)) {
                result.Reward.push_back({drop.rewardType, drop.defineId, drop.count});
                gained.push_back(drop);
            }
            result.Cost += checkpoint->stamina;
            result.Exp += rules.exp(checkpoint->stamina);
            result.Bind += rules.coins(checkpoint->stamina);
            ++made;
        }
        // One sweep is enough for success; running out of attempts or stamina later only lowers
        // the count in `Param`.
        if (made > 0) {
            result.RetCode = kSweepDone;
            coins += result.Bind;
            touched.push_back(checkpoint);
        }
        // Added even when no sweep was made, since the stamina of these items is already with the
        // role and they must be paid for.
        itemsUsed += itemsHere;
        // In this order: the checkpoint, the sweeps made and the stamina items used, each as text.
        result.Param = {std::to_string(id), std::to_string(made), std::to_string(itemsHere)};
        reply.list.push_back(std::move(result));
    }
    // grant() takes the spent stamina itself: give it back first, so that the total is reported once.
    state.stamina += staminaSpent;
    // With 100 stamina and three sweeps of 12, the loop leaves 64, the line above restores 100,
    // and the 36 passed here bring it back to 64.
    grant(session, state, staminaSpent, gained, coins);
    charge::pay(*this, session, RewardType::liquan, liquanSpent);
    charge::payAll(*this, session, {{RewardType::commodity, kStaminaItem, itemsUsed}});
    // Sent after all sweeps, so each touched checkpoint reports its final attempts once; the
    // sweep's own result follows last.
    for (const DungeonCheckpoint* checkpoint : touched) {
        send(session, packetId(PktType::S2C_DupUpdateTime), rules.attemptRecord(*checkpoint));
    }
    send(session, packetId(PktType::SC_TeQuanCleanOut), reply);
}

namespace teQuan {

bool payPrivilege(DevServer& server, std::uint32_t id) {
    TeQuanFeature* privileges = server.feature<TeQuanFeature>();
    return privileges != nullptr && privileges->pay(id);
}

// Writes the entry as given, without choice, payment or table check, and replaces one with the
// same id. The caller must follow the record's rule: for a bought auto-sweep, `remaintime` is an
// absolute end in server seconds.
bool setPrivilege(DevServer& server, const pkt::TeQuanActiveItem& privilege) {
    const Session* session = server.latestSession(Side::Game);
    const Character* role = session != nullptr ? server.roleOf(*session) : nullptr;
    if (role == nullptr) {
        return false;
    }
    server.roleFeatureState<PrivilegeRecord>(*role).privileges[privilege.id] = privilege;
    return true;
}

}  // namespace teQuan
}  // namespace devserver

HG_DEVSERVER_FEATURE(TeQuan, devserver::TeQuanFeature);
