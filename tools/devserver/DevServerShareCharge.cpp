// The devserver's answers for the shared recharge. Sample rules: a free tier is claimed once by a role that
// recharged today, a privilege tier once by a role with the privilege, both once the server total reaches the
// tier; the ranking lists the day's three largest contributors. Tiers come from the client's sharepay_num.

#include "devserver/DevServerShareCharge.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerPushes.h"
#include "devserver/DevServerTables.h"

#include "app/public/LevelPackagePacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/ShareChargePacket.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

namespace devserver {
namespace {

// One tier of the table. `tpye`, spelled as in the table, is 1 for a free tier; another value asks
// for the privilege. `money` is the server total the tier needs.
struct ShareChargeTierRow {
    std::uint32_t tpye = 0;
    std::uint32_t money = 0;
};

// Reads the tiers in key order, so tier n sits at index n - 1, which the claim relies on. The file
// is read on every call, so an edited table counts from the next request.
std::vector<ShareChargeTierRow> shareChargeTiers(const std::string& dataFolder) {
    std::vector<ShareChargeTierRow> tiers;
    // A given folder must end in a slash, because the file name is appended directly. An empty one
    // means the data folder of the source tree.
    const std::string folder = dataFolder.empty() ? std::string(HG_SOURCE_ROOT) + "/data/" : dataFolder;
    std::ifstream file(folder + "sharepay_num.json");
    // Parsing without exceptions turns a missing or broken file into a discarded value, which is
    // no object, so the list comes out empty.
    const nlohmann::json table = nlohmann::json::parse(file, nullptr, false);
    // Stops at the first missing key: keys 1, 2 and 4 give two tiers.
    for (std::uint32_t key = 1; table.is_object() && table.contains(std::to_string(key)); ++key) {
        const nlohmann::json& row = table[std::to_string(key)];
        tiers.push_back({row.value("tpye", 0U), row.value("Money", 0U)});
    }
    return tiers;
}

// Builds the full record that both the request and the pushes send, so the client sees the same
// picture either way.
pkt::SC_ShareCharge shareChargeRecord(const ShareChargeState& state, const ShareChargeRole& role,
                                      std::size_t freeTiers) {
    pkt::SC_ShareCharge record;
    record.errorcode = state.ended;
    record.VipState = role.privilege ? 1 : 0;
    record.MyTodayMoney = role.today;
    record.AllTodayMoney = state.serverTotal;
    // The split is by position and relies on the free tiers coming first in the table. With four
    // free tiers, claims 2 and 5 put 2 in `ShareList` and 5 in `VipList`; the 5 keeps its number
    // in the whole table.
    for (const std::uint32_t index : role.claimed) {
        (index <= freeTiers ? record.ShareList : record.VipList).push_back({index, 1});
    }
    return record;
}

// A pack's `LevelGift` row, null when the table has none.
nlohmann::json levelGiftRow(const std::string& dataFolder, std::uint32_t level) {
    // Follows the same folder rule as the tiers: a trailing slash is expected, and empty means the
    // source tree.
    const std::string folder = dataFolder.empty() ? std::string(HG_SOURCE_ROOT) + "/data/" : dataFolder;
    std::ifstream file(folder + "LevelGift.json");
    const nlohmann::json table = nlohmann::json::parse(file, nullptr, false);
    const std::string key = std::to_string(level);
    // The row is returned as a copy, since the parsed table ends with this call. A broken file, an
    // unknown level and a row that is no object all give null.
    return table.is_object() && table.contains(key) && table[key].is_object() ? table[key] : nlohmann::json();
}

// A reward list of the row as the pack's page shows it; an entry of another shape is left out.
std::vector<pkt::OneReward> levelGiftRewards(const nlohmann::json& row, const char* key) {
    std::vector<pkt::OneReward> rewards;
    // A missing list becomes an empty array, and a null row gives no rewards, so callers can pass
    // the result of levelGiftRow directly.
    const nlohmann::json list = row.is_object() ? row.value(key, nlohmann::json::array()) : nlohmann::json();
    for (const nlohmann::json& one : list.is_array() ? list : nlohmann::json::array()) {
        const auto count = tableNumber<std::uint32_t>(&one, "Count");
        if (one.is_object() && count > 0) {
            rewards.push_back({tableNumber<std::uint32_t>(&one, "RewardType"),
                               tableNumber<std::uint32_t>(&one, "DefineID"), count});
        }
    }
    return rewards;
}

// Offer `index` (1-based) of the row; null past its list.
const nlohmann::json* levelGiftOffer(const nlohmann::json& row, std::uint32_t index) {
    // The result points into `row`, so the caller has to keep the row alive while using it. The
    // lower bound matters as well: index 0 minus 1 would wrap far past the list.
    const nlohmann::json* offers = row.is_object() && row.contains("Exchange") ? &row["Exchange"] : nullptr;
    return offers != nullptr && offers->is_array() && index >= 1 && index <= offers->size()
               ? &(*offers)[index - 1]
               : nullptr;
}

class ShareChargeFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;

  private:
    // The data folder with its trailing slash, set in add() before any handler can read it.
    std::string tables_;

    ShareChargeRole* roleOfShare(Session& session);
    std::size_t freeTiers();
    std::vector<pkt::LevelGiftItem>* packsOf(Session& session);
    void handleGetLevelGift(Session& s, const pkt::C2S_GetLevelGift& request);
    void handleLevelGiftExchange(Session& s, const pkt::C2S_LevelGiftExchange& request);
    void handleShareCharge(Session& s, const pkt::CS_ShareCharge&);
    void handleShareChargeOperate(Session& s, const pkt::CS_ShareChargeOperate& request);
    void handleShareChargeRank(Session& s, const pkt::CS_ShareChargeRank&);
};

}  // namespace

// Finds the session's entry or makes an empty one; null without a role. The name is copied on
// every call, because the ranking lists roles from these entries alone and would otherwise show an
// old name.
ShareChargeRole* ShareChargeFeature::roleOfShare(Session& session) {
    const Character* role = roleOf(session);
    if (role == nullptr) {
        return nullptr;
    }
    ShareChargeRole& kept = featureState<ShareChargeState>().roles[role->guid];
    kept.name = role->name;
    return &kept;
}

// Counts the free tiers, which shareChargeRecord takes as the highest index that belongs in
// `ShareList`.
std::size_t ShareChargeFeature::freeTiers() {
    const std::vector<ShareChargeTierRow> tiers = shareChargeTiers(tables_);
    return static_cast<std::size_t>(std::count_if(
        tiers.begin(), tiers.end(), [](const ShareChargeTierRow& row) { return row.tpye == 1; }));
}

std::vector<pkt::LevelGiftItem>* ShareChargeFeature::packsOf(Session& session) {
    const Character* role = roleOf(session);
    if (role == nullptr) {
        return nullptr;
    }
    LevelGiftState& state = featureState<LevelGiftState>();
    auto found = state.roles.find(role->guid);
    // The packs are made once per role and their deadlines are fixed then: a pack of 3,600 seconds
    // made at 10,000 ends at 13,600, and later calls do not extend it. Changes to `start` after
    // that do not reach this role.
    if (found == state.roles.end()) {
        std::vector<pkt::LevelGiftItem> packs;
        const auto now = static_cast<std::uint32_t>(engine::Clock::nowSeconds());
        for (const auto& [level, seconds] : state.start) {
            packs.push_back({level, false, false, now + seconds, 0, {}});
        }
        found = state.roles.emplace(role->guid, std::move(packs)).first;
    }
    return &found->second;
}

// Claims the free or the recharge reward of one pack. Each has its own flag, so the two can be
// claimed independently, once each; the reply repeats the request with code 0 for granted or 1 for
// refused.
void ShareChargeFeature::handleGetLevelGift(Session& s, const pkt::C2S_GetLevelGift& request) {
    std::vector<pkt::LevelGiftItem>* packs = packsOf(s);
    const Character* role = roleOf(s);
    if (packs == nullptr || role == nullptr) {
        return;
    }
    pkt::LevelGiftItem* pack = nullptr;
    for (pkt::LevelGiftItem& one : *packs) {
        if (one.Level == request.Level) {
            pack = &one;
        }
    }
    std::uint32_t code = 1;
    if (pack != nullptr) {
        // The recharge reward needs a recorded `ChargeTime`, the free one the pack's level: a pack
        // of level 30 refuses a role of 29 and accepts one of 30.
        if (request.Charge && !pack->Charge && pack->ChargeTime > 0) {
            pack->Charge = true;
            code = 0;
        } else if (!request.Charge && !pack->Normal && role->level >= pack->Level) {
            pack->Normal = true;
            code = 0;
        }
    }
    // The page shows the row's free or recharge reward above the claim.
    if (code == 0) {
        // Runs only after the flag is set. A row without that reward list yields an empty list,
        // and the claim still counts.
        grantShown(server(), s, stateOf(*role),
                   levelGiftRewards(levelGiftRow(tables_, request.Level),
                                    request.Charge ? "ChargeReward" : "NormalReward"));
    }
    if (code != 0) {
        engine::log::info("devserver: the level gift claim of {} is refused", request.Level);
    }
    send(s, packetId(PktType::S2C_GetLevelGift), pkt::S2C_GetLevelGift{request.Level, request.Charge, code});
}

// Buys one unit of a pack's offer. The code starts as refused and turns to 0 only after payment
// and grant, so an unknown level, an expired pack, a used-up limit and a failed payment share one
// answer.
void ShareChargeFeature::handleLevelGiftExchange(Session& s, const pkt::C2S_LevelGiftExchange& request) {
    std::vector<pkt::LevelGiftItem>* packs = packsOf(s);
    if (packs == nullptr) {
        return;
    }
    std::uint32_t code = 1;
    const auto now = static_cast<std::uint32_t>(engine::Clock::nowSeconds());
    for (pkt::LevelGiftItem& pack : *packs) {
        // A deadline equal to the present second already counts as expired.
        if (pack.Level != request.Level || pack.Deadline <= now) {
            continue;
        }
        // Held in a local because `offer` points into it.
        const nlohmann::json row = levelGiftRow(tables_, pack.Level);
        const nlohmann::json* offer = levelGiftOffer(row, request.Index);
        const std::uint32_t limit = tableNumber<std::uint32_t>(offer, "Count");
        // Purchases are stored only for offers bought at least once, so no entry means a count of
        // 0. With a limit of 2, counts 0 and 1 may buy and 2 is refused.
        auto bought =
            std::find_if(pack.Exchange.begin(), pack.Exchange.end(),
                         [&](const pkt::LevelGiftExchangeItem& item) { return item.Index == request.Index; });
        const std::uint32_t count = bought == pack.Exchange.end() ? 0 : bought->Count;
        // The offer's cost and goods are those its page shows; one the role cannot pay is refused.
        if (count < limit && charge::payAll(*this, s, levelGiftRewards(*offer, "RealCost"))) {
            // packsOf returned a list, so this session has a role and the pointer can be followed.
            grantShown(server(), s, stateOf(*roleOf(s)), levelGiftRewards(*offer, "Product"));
            if (bought == pack.Exchange.end()) {
                pack.Exchange.push_back({request.Index, 1});
            } else {
                ++bought->Count;
            }
            code = 0;
        }
    }
    if (code != 0) {
        engine::log::info("devserver: the level gift offer {} of {} is refused", request.Index,
                          request.Level);
    }
    send(s, packetId(PktType::S2C_LevelGiftExchange),
         pkt::S2C_LevelGiftExchange{request.Level, request.Index, code});
}

void ShareChargeFeature::handleShareCharge(Session& s, const pkt::CS_ShareCharge&) {
    // A session without a role gets no reply.
    if (ShareChargeRole* role = roleOfShare(s)) {
        send(s, packetId(PktType::SC_ShareCharge),
             shareChargeRecord(featureState<ShareChargeState>(), *role, freeTiers()));
    }
}

void ShareChargeFeature::handleShareChargeOperate(Session& s, const pkt::CS_ShareChargeOperate& request) {
    ShareChargeRole* role = roleOfShare(s);
    const ShareChargeState& state = featureState<ShareChargeState>();
    const std::vector<ShareChargeTierRow> tiers = shareChargeTiers(tables_);
    // The role comes first so that the null case stops the chain, and the bounds hold before
    // tiers[index - 1] is read below. An empty table refuses every index.
    bool ok = role != nullptr && request.index >= 1 && request.index <= tiers.size() && state.ended == 0 &&
              !role->claimed.contains(request.index);
    if (ok) {
        const ShareChargeTierRow& tier = tiers[request.index - 1];
        // Both halves must hold. A free tier of 500 with a server total of 600 is still refused to
        // a role with 0 today and granted to one with 6.
        ok = state.serverTotal >= tier.money && (tier.tpye == 1 ? role->today > 0 : role->privilege);
    }
    if (!ok) {
        engine::log::info("devserver: the shared-recharge claim {} is refused", request.index);
        send(s, packetId(PktType::SC_ShareChargeOperate), pkt::SC_ShareChargeOperate{1});
        return;
    }
    // Recorded before the answer, so repeating the same index fails the contains check until
    // newDay clears it.
    role->claimed.insert(request.index);
    send(s, packetId(PktType::SC_ShareChargeOperate), pkt::SC_ShareChargeOperate{0});
}

void ShareChargeFeature::handleShareChargeRank(Session& s, const pkt::CS_ShareChargeRank&) {
    // Taken before the list is built, as it may add this role's entry.
    ShareChargeRole* own = roleOfShare(s);
    const ShareChargeState& state = featureState<ShareChargeState>();
    // Holds pointers to the kept entries, not copies: the search for the own rank compares
    // addresses with `own`.
    std::vector<const ShareChargeRole*> givers;
    for (const auto& [guid, role] : std::as_const(state.roles)) {
        if (role.today > 0) {
            givers.push_back(&role);
        }
    }
    // Equal amounts stay in the order in which the roles were walked, so repeated requests rank
    // them alike.
    std::stable_sort(givers.begin(), givers.end(),
                     [](const ShareChargeRole* a, const ShareChargeRole* b) { return a->today > b->today; });
    pkt::SC_ShareChargeRank reply;
    reply.MyTodayMoney = own != nullptr ? own->today : 0;
    for (std::size_t i = 0; i < givers.size(); ++i) {
        if (i < 3) {
            reply.Top3Rank.push_back({static_cast<std::uint8_t>(i + 1), 10001, givers[i]->name,
                                      givers[i]->today, 30, "开发服", ""});
        }
        // Ranks past 50 are not told; such a role, like one without a recharge, keeps the reply's
        // default rank.
        if (givers[i] == own && i < 50) {
            reply.MyRank = static_cast<std::uint32_t>(i + 1);
        }
        // Index 49 is the fiftieth giver. With fewer givers `Top50Money` keeps its default.
        if (i == 49) {
            reply.Top50Money = givers[i]->today;
        }
    }
    send(s, packetId(PktType::SC_ShareChargeRank), reply);
}

void ShareChargeFeature::add() {
    tables_ = dataFolder() + "/";
    // Also kept in the state, because the functions in `shareCharge` have the server but not this
    // feature's `tables_`.
    featureState<ShareChargeState>().dataFolder = tables_;

    pkt::ChargeGoods privilege;
    privilege.goods = "dev.share.privilege";
    privilege.worth_money = 68;
    privilege.worth_game = 680;
    privilege.cl_name = "共享特权";
    privilege.service = "charge";
    privilege.idmark = 38;
    chargeGoods().push_back(privilege);
    pushAtEnterMain([this](Session& s, const Character&) {
        // A closed event returns before packsOf, so entering then does not start any deadline.
        if (!featureState<LevelGiftState>().open) {
            return;
        }
        if (std::vector<pkt::LevelGiftItem>* packs = packsOf(s)) {
            send(s, packetId(PktType::S2C_GetLevelGiftData), pkt::S2C_GetLevelGiftData{*packs});
        }
    });
    answer(PktType::C2S_GetLevelGift, &ShareChargeFeature::handleGetLevelGift);
    answer(PktType::C2S_LevelGiftExchange, &ShareChargeFeature::handleLevelGiftExchange);

    answer(PktType::CS_ShareCharge, &ShareChargeFeature::handleShareCharge);
    answer(PktType::CS_ShareChargeOperate, &ShareChargeFeature::handleShareChargeOperate);
    answer(PktType::CS_ShareChargeRank, &ShareChargeFeature::handleShareChargeRank);
}

namespace shareCharge {
namespace {

// Applies a change to the role of the latest game session and sends it the new record. Without
// such a session or role it returns false and `change` does not run.
bool pushShareCharge(DevServer& server,
                     const std::function<void(ShareChargeState&, ShareChargeRole&)>& change) {
    Session* session = server.latestSession(Side::Game);
    const Character* character = session != nullptr ? server.roleOf(*session) : nullptr;
    if (character == nullptr) {
        return false;
    }
    ShareChargeState& state = server.featureState<ShareChargeState>();
    ShareChargeRole& role = state.roles[character->guid];
    role.name = character->name;
    // The change has to come before the record is built, or the client would be sent the old
    // numbers.
    change(state, role);
    const std::vector<ShareChargeTierRow> tiers = shareChargeTiers(state.dataFolder);
    const auto freeTiers = static_cast<std::size_t>(std::count_if(
        tiers.begin(), tiers.end(), [](const ShareChargeTierRow& row) { return row.tpye == 1; }));
    server.send(*session, packetId(PktType::SC_ShareCharge), shareChargeRecord(state, role, freeTiers));
    return true;
}

}  // namespace

// The amount counts twice, for the role and for the server: 30 takes a role from 10 to 40 and a
// total from 100 to 130.
bool recharge(DevServer& server, std::uint32_t yuan) {
    return pushShareCharge(server, [yuan](ShareChargeState& state, ShareChargeRole& role) {
        role.today += yuan;
        state.serverTotal += yuan;
    });
}

// Sets the flag that tiers other than the free ones ask for. newDay leaves it standing.
bool payPrivilege(DevServer& server) {
    return pushShareCharge(server, [](ShareChargeState&, ShareChargeRole& role) { role.privilege = true; });
}

// Clears the total and every role's amount and claims, but sends the new record only to the latest
// session. It goes through pushShareCharge, so it needs a role in the game to take effect.
void newDay(DevServer& server) {
    pushShareCharge(server, [](ShareChargeState& state, ShareChargeRole& role) {
        state.serverTotal = 0;
        for (auto& [guid, one] : state.roles) {
            one.today = 0;
            one.claimed.clear();
        }
        role.today = 0;
    });
}

}  // namespace shareCharge
}  // namespace devserver

HG_DEVSERVER_FEATURE(ShareCharge, devserver::ShareChargeFeature);
