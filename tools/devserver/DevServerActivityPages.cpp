// The devserver's answers for the activity pages of funds, investments, lotteries and gifts. The sample
// rules: the opening fund is bought once from VIP 2 for 1500 coupons, a fund row is claimed once the role has
// bought and reached its level, a welfare row once the buyer count reaches it. What is refused is answered
// with a nonzero code and changes nothing.

#include "devserver/DevServerActivityPages.h"
#include "devserver/DevServerCharge.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerPushes.h"

#include "app/public/ActivityPagePacket.h"
#include "app/public/BeastTreasurePacket.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/CommonPacketRecharge.h"
#include "app/public/LoginPacket.h"
#include "app/public/LoginPlayerPacket.h"
#include "app/public/OpenServerLevelPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/PlayerPacket.h"
#include "app/public/ZeroGiftPacket.h"
#include "app/public/enum/RewardEnums.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace devserver {
namespace {

// The one currency of these pages: payPages takes it, and the fund and the investment pay out in
// it.
constexpr std::uint32_t kPagesCoupons = RewardType::unbind;
constexpr std::uint32_t kFundMinVip = 2;
// A double because the charge helper takes prices that way, as the rebated investment goods do.
constexpr double kFundPrice = 1500;
constexpr std::uint32_t kPagesKeys = RewardType::baokukey;
constexpr double kPagesKeysPerDraw = 10;
// The server's zone, as the client reads its hours (UTC+8).
constexpr std::int64_t kPagesServerZone = 8 * 3600;

// Reads a number leniently: a missing field or one that is not a number gives 0, so fixture rows
// may leave out what they do not need. A string such as "12" also reads as 0.
std::uint32_t pagesUnsigned(const nlohmann::json& row, const char* name) {
    const auto found = row.find(name);
    return found != row.end() && found->is_number() ? found->get<std::uint32_t>() : 0;
}

// Entries that are not numbers become 0 instead of being dropped, so the list keeps its length. A
// missing field gives an empty list.
std::vector<std::uint32_t> pagesList(const nlohmann::json& row, const char* name) {
    std::vector<std::uint32_t> list;
    if (const auto found = row.find(name); found != row.end() && found->is_array()) {
        for (const nlohmann::json& one : *found) {
            list.push_back(one.is_number() ? one.get<std::uint32_t>() : 0);
        }
    }
    return list;
}

// The table row whose `defineid` is the id; null when there is none.
const nlohmann::json* pagesRow(const nlohmann::json& table, std::uint32_t id) {
    // A table that is not an array holds no rows to search, so the lookup gives null and the
    // caller refuses.
    if (!table.is_array()) {
        return nullptr;
    }
    for (const nlohmann::json& row : table) {
        if (pagesUnsigned(row, "defineid") == id) {
            return &row;
        }
    }
    return nullptr;
}

// The stage row of a project; null when the table does not hold it.
const nlohmann::json* investStage(const nlohmann::json& table, std::uint32_t type, std::uint32_t id,
                                  std::uint32_t subid) {
    // The table is nested by type and project, with the numbers written as text keys: project 3 of
    // type 1 is under "1", then "3".
    const std::string typeKey = std::to_string(type);
    const std::string idKey = std::to_string(id);
    // Each key is tested before it is used, because reading a missing key of a constant JSON
    // object with brackets is undefined behaviour.
    if (!table.is_object() || !table.contains(typeKey) || !table[typeKey].is_object() ||
        !table[typeKey].contains(idKey)) {
        return nullptr;
    }
    const nlohmann::json& stages = table[typeKey][idKey];
    // Stages count from 1 while the array counts from 0: with four stages, subid 1 is element 0,
    // and subids 0 and 5 give null.
    return stages.is_array() && subid >= 1 && subid <= stages.size() ? &stages[subid - 1] : nullptr;
}

// Counts by asking for stage 1, 2 and so on until none is found, so a project missing from the
// table has 0 stages.
std::uint32_t investStages(const nlohmann::json& table, std::uint32_t type, std::uint32_t id) {
    std::uint32_t count = 0;
    while (investStage(table, type, id, count + 1) != nullptr) {
        ++count;
    }
    return count;
}

// Type 1 has its own list and any other type uses the long one. The result is a reference, so that
// a finished stage can be added through it.
std::vector<pkt::investItems>& investCompleted(pkt::SC_InvestInfoRet& invest, std::uint8_t type) {
    return type == 1 ? invest.sortInvst : invest.longInvst;
}

// The next stage the role may buy: the first not completed.
std::uint32_t investNext(pkt::SC_InvestInfoRet& invest, const nlohmann::json& table, std::uint8_t type,
                         std::uint32_t id) {
    std::vector<std::uint32_t> done;
    for (const pkt::investItems& record : investCompleted(invest, type)) {
        if (record.Id == id) {
            done = record.subid;
        }
    }
    const std::uint32_t stages = investStages(table, type, id);
    // Takes the lowest gap, not the one after the highest: with stages 1 and 3 done out of three,
    // stage 2 is next.
    for (std::uint32_t subid = 1; subid <= stages; ++subid) {
        if (std::find(done.begin(), done.end(), subid) == done.end()) {
            return subid;
        }
    }
    // All stages are done. The number is one past the last, for which investStage finds no row, so
    // it cannot be ordered.
    return stages + 1;
}

// Whether a project of the type is paid or running.
bool investBusy(const pkt::SC_InvestInfoRet& invest, std::uint8_t type) {
    // A stage waits in `canInvest` once paid and moves to `investRecord` when started, so both
    // lists are searched. Only the same type counts: a short and a long project can run side by
    // side.
    return std::any_of(invest.canInvest.begin(), invest.canInvest.end(),
                       [type](const pkt::investItem& one) { return one.investType == type; }) ||
           std::any_of(invest.investRecord.begin(), invest.investRecord.end(),
                       [type](const pkt::investData& one) { return one.investType == type; });
}

// The order matters, since the position of a price sets the `idmark` of its goods in add().
constexpr std::array<std::uint32_t, 7> kInvestYuan{6, 30, 50, 128, 288, 548, 648};

bool pagesHolds(const std::vector<std::uint32_t>& list, std::uint32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Answers all pages from two layers of state: one record shared by the roles, with the tables, the
// fund's buyer count and the jackpot, and one record per role with its purchases and claims.
// Handlers reach them through pagesState() and roleOfPages().
class ActivityPagesFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;

  private:
    ActivityPagesState& pagesState();
    ActivityPagesRole* roleOfPages(Session& session);
    std::uint32_t vipOfPages();
    bool payPages(Session& s, double price);
    void grantPages(Session& s, const std::vector<pkt::OneReward>& shown);
    void fundInfo(Session& s);
    std::vector<double> investRates();
    void handleInvestInfo(Session& s, const pkt::CS_InvestInfo&);
    void handleInvestWant(Session& s, const pkt::CS_InvestWant& request);
    void handleInvestStart(Session& s, const pkt::CS_InvestStart& request);
    void handleInvestEnd(Session& s, const pkt::CS_InvestEnd& request);
    void handleInvestBuyGoods(Session& s, const pkt::CS_InvestBuyGoods& request);
    void handleFundBuy(Session& s, const pkt::CS_FundBuy&);
    void handleFundBack(Session& s, const pkt::CS_FundBack& request);
    void handleFundReward(Session& s, const pkt::CS_FundReward& request);
    void handleBuyZeroReward(Session& s, const pkt::CS_BuyZeroReward& request);
    // The monster treasure: a draw takes ten keys and pays the next outcome of the fixture's list.
    void handleTianLongXianBaoMain(Session& s, const pkt::CS_TianLongXianBaoMain&);
    void handleTianLongXianBaoJCChange(Session& s, const pkt::CS_TianLongXianBaoJCChange&);
    void handleTianLongXianBaoChouJiang(Session& s, const pkt::CS_TianLongXianBaoChouJiang&);
    void handleTianLongXianBaoDailyTaskMain(Session& s, const pkt::CS_TianLongXianBaoDailyTaskMain&);
    // A claimable key task pays its keys and hands its chain on to the next task, or stays claimed as the
    // last.
    void handleTianLongXianBaoDailyTaskLingQu(Session& s,
                                              const pkt::CS_TianLongXianBaoDailyTaskLingQu& request);
    void handleTianLongXianBaoLog(Session& s, const pkt::CS_TianLongXianBaoLog&);
    // The meals: free inside their hours (server zone), for their price after them, once a day.
    void handleGetCBPData(Session& s, const pkt::C2S_GetCBPData&);
    void handleGetCBPReward(Session& s, const pkt::C2S_GetCBPReward& request);
    // The opening level race: pushed at every entry, so the page is listed; a level is claimed once reached.
    void raceReply(Session& s);
    void handleOpenserverUpgMain(Session& s, const pkt::CS_OpenserverUpgMain&);
    void handleGetOpenserverUpgReward(Session& s, const pkt::CS_GetOpenserverUpgReward& request);
};

}  // namespace

// Registers the pushes, the recharge goods, the payment hook and the request handlers. Nothing
// here may call pagesState() directly: that would load the fixture before a test had its chance to
// open the events.
void ActivityPagesFeature::add() {
    pushAtEnterMain([this](Session& s, const Character&) {
        ActivityPagesRole* role = roleOfPages(s);
        if (role == nullptr) {
            return;
        }
        // Sent only when the state overrides the VIP level. The rest of the packet comes from the
        // template, and the client then shows the same level that vipOfPages() checks.
        if (const std::optional<std::uint32_t> level = pagesState().vipLevel) {
            pkt::SC_VipLevelAnsEnterGame vip = characterTemplate().vip;
            vip.level = *level;
            send(s, packetId(PktType::SC_VipLevelAnsEnterGame), vip);
        }
        pkt::SC_PlayerComData common;
        common.operate = "updateone";
        // Entry 2 of the common data tells whether the fund is bought, as 1 or 0.
        common.datalist.push_back(pkt::OneComData{2, "", role->fundBought ? 1U : 0U});
        send(s, packetId(PktType::SC_PlayerComData), common);
        pkt::SC_PlayerComTable table;
        // These are the ids of the rows already claimed, in the lists that handleFundBack and
        // handleFundReward add to.
        table.fundbacklist = role->fundBack;
        table.fundrewardlist = role->fundReward;
        send(s, packetId(PktType::SC_PlayerComTable), table);
        fundInfo(s);
        // Entering the scene drops an order that was not paid, so the payment hook fails until the
        // role orders again. Stages already paid stay in `invest`.
        role->investWant.reset();
        // Works on a copy: the open offer is kept apart in `investOffer` and only joined to the
        // record for sending, with an empty one standing in when there is none.
        pkt::SC_InvestInfoRet invest = role->invest;
        invest.goodRecord = role->investOffer.value_or(pkt::investgoodData{});
        send(s, packetId(PktType::S2C_InvestInfoRet), invest);
    });
    // The mining investment: the recharge goods of the recharge-priced stages, short 21 to 27 and long 28 to
    // 34 by price.
    for (std::size_t i = 0; i < kInvestYuan.size(); ++i) {
        // Both types are offered at each price, which makes fourteen goods in all.
        for (const std::uint8_t type : {std::uint8_t{1}, std::uint8_t{2}}) {
            pkt::ChargeGoods goods;
            goods.goods = "dev.invest." + std::to_string(type) + "." + std::to_string(kInvestYuan[i]);
            goods.worth_money = kInvestYuan[i];
            goods.cl_name = "源矿开采";
            goods.service = "charge";
            // The 30 yuan price is at position 1, giving 22 for the short type and 29 for the long
            // one. Seven prices fill 21 to 27 exactly, so an eighth would run into the long range.
            goods.idmark = static_cast<std::uint8_t>((type == 1 ? 21 : 28) + i);
            goods.display = 0;
            chargeGoods().push_back(goods);
        }
    }
    // Set without loading the fixture: a test opens the events before the first use.
    featureState<ActivityPagesState>().payInvestment = [this]() {
        // The hook is called without a session, so it pays for the latest one of the game side. It
        // returns false when there is no such session, no role or no open order.
        Session* session = latestSession(Side::Game);
        ActivityPagesRole* role = session != nullptr ? roleOfPages(*session) : nullptr;
        if (role == nullptr || !role->investWant) {
            return false;
        }
        // Copied before the reset, which destroys the stored order. Clearing the order first means
        // that one order is paid only once.
        const pkt::investItem paid = *role->investWant;
        role->investWant.reset();
        // From here on the stage is like one paid with coupons: handleInvestStart finds it in this
        // list.
        role->invest.canInvest.push_back(paid);
        return send(*session, packetId(PktType::S2C_InvestChargeSuc),
                    pkt::SC_InvestChargeSuc{paid.investType, paid.Id, paid.subid});
    };
    answer(PktType::C2S_InvestInfo, &ActivityPagesFeature::handleInvestInfo);
    answer(PktType::C2S_InvestWant, &ActivityPagesFeature::handleInvestWant);
    answer(PktType::C2S_InvestStart, &ActivityPagesFeature::handleInvestStart);
    answer(PktType::C2S_InvestEnd, &ActivityPagesFeature::handleInvestEnd);
    answer(PktType::C2S_InvestBuyGoods, &ActivityPagesFeature::handleInvestBuyGoods);
    answer(PktType::CS_FundBuy, &ActivityPagesFeature::handleFundBuy);
    answer(PktType::CS_FundBack, &ActivityPagesFeature::handleFundBack);
    answer(PktType::CS_FundReward, &ActivityPagesFeature::handleFundReward);
    // The zero-price gifts: bought in order from VIP 1, each once.
    pushAtEnterMain([this](Session& s, const Character&) {
        ActivityPagesRole* role = roleOfPages(s);
        if (role == nullptr || !pagesState().open) {
            return;
        }
        const nlohmann::json zero = pagesState().fixture.value("zerobuy", nlohmann::json::object());
        // Zero means not set yet. The end is fixed at the first push and kept, so entering again
        // does not extend the offer: a first entry at 1000000 with 3600 seconds ends it at
        // 1003600.
        if (role->zeroEnd == 0) {
            role->zeroEnd =
                static_cast<std::uint32_t>(engine::Clock::nowSeconds()) + pagesUnsigned(zero, "endInSeconds");
        }
        send(s, packetId(PktType::SC_OpenZeroRewardUI),
             pkt::SC_OpenZeroRewardUI{role->zeroBuyable, role->zeroEnd});
    });
    answer(PktType::CS_BuyZeroReward, &ActivityPagesFeature::handleBuyZeroReward);
    answer(PktType::CS_TianLongXianBaoMain, &ActivityPagesFeature::handleTianLongXianBaoMain);
    answer(PktType::CS_TianLongXianBaoJCChange, &ActivityPagesFeature::handleTianLongXianBaoJCChange);
    answer(PktType::CS_TianLongXianBaoChouJiang, &ActivityPagesFeature::handleTianLongXianBaoChouJiang);
    answer(PktType::CS_TianLongXianBaoDailyTaskMain,
           &ActivityPagesFeature::handleTianLongXianBaoDailyTaskMain);
    answer(PktType::CS_TianLongXianBaoDailyTaskLingQu,
           &ActivityPagesFeature::handleTianLongXianBaoDailyTaskLingQu);
    answer(PktType::CS_TianLongXianBaoLog, &ActivityPagesFeature::handleTianLongXianBaoLog);
    answer(PktType::C2S_GetCBPData, &ActivityPagesFeature::handleGetCBPData);
    answer(PktType::C2S_GetCBPReward, &ActivityPagesFeature::handleGetCBPReward);
    // The same reply as to a request for the page, so both carry the role's current claims.
    pushAtEnterMain([this](Session& s, const Character&) { raceReply(s); });
    answer(PktType::CS_OpenserverUpgMain, &ActivityPagesFeature::handleOpenserverUpgMain);
    answer(PktType::CS_GetOpenserverUpgReward, &ActivityPagesFeature::handleGetOpenserverUpgReward);
}

// The shared state, filled on the first call and returned as it stands afterwards. A table file
// that cannot be read becomes an empty table, in which lookups find nothing, so claims that need a
// row are refused.
ActivityPagesState& ActivityPagesFeature::pagesState() {
    const std::string folder = dataFolder();
    ActivityPagesState& state = featureState<ActivityPagesState>();
    if (!state.loaded) {
        // Set first, so a failed load is not repeated at each request.
        state.loaded = true;
        if (const auto file = readJsonFile(options().fixtures + "/activity_pages.json");
            file && file->is_object()) {
            state.fixture = *file;
        } else {
            engine::log::error("devserver: the activity pages have no fixture {}/activity_pages.json",
                               options().fixtures);
            state.fixture = nlohmann::json::object();
        }
        // While the events are closed these fixture values are forced to 0. This has to happen
        // before the buyer count is read below and before roleOfPages() copies the investment
        // flag; opening the events after the load does not bring the values back.
        if (!state.open) {
            state.fixture["fund"]["buycount"] = 0;
            state.fixture["invest"]["isNotOpenAct"] = 0;
            state.fixture["hsjb"]["openflag"] = 0;
            state.fixture["openserver"]["openflag"] = 0;
        }
        const nlohmann::json fund = state.fixture.value("fund", nlohmann::json::object());
        // Only the starting count. Each purchase raises it in the state, while the fixture keeps
        // its value.
        state.fundBuyers = pagesUnsigned(fund, "buycount");
        state.fundOnSale = static_cast<std::uint8_t>(pagesUnsigned(fund, "canbuy"));
        // The fallback follows how a table is read: an array where rows are searched one by one,
        // an object where they are looked up by key.
        state.fundBackTable = readJsonFile(folder + "/fundback.json").value_or(nlohmann::json::array());
        state.fundRewardTable = readJsonFile(folder + "/fundreward.json").value_or(nlohmann::json::array());
        state.investTable = readJsonFile(folder + "/wakuangxiangmu.json").value_or(nlohmann::json::object());
        state.investPrices = readJsonFile(folder + "/wakuangshangpin.json").value_or(nlohmann::json::array());
        state.raceTable = readJsonFile(folder + "/OpenServerUpg.json").value_or(nlohmann::json::array());
        state.keyTaskTable =
            readJsonFile(folder + "/hunshou_mission_cd.json").value_or(nlohmann::json::object());
        state.zeroTable = readJsonFile(folder + "/zerobuy.json").value_or(nlohmann::json::object());
        state.mealTable = readJsonFile(folder + "/CopperBirdPavilion.json").value_or(nlohmann::json::array());
        const nlohmann::json hsjb = state.fixture.value("hsjb", nlohmann::json::object());
        // The starting jackpot; draws change it from here on, while the top prize stays as loaded.
        state.jackpot = pagesUnsigned(hsjb, "curreward");
        state.topPrize = pagesUnsigned(hsjb, "biggestreward");
    }
    return state;
}

// The role's record, or null when the session has no role. Calling it also loads the shared state,
// and the first call for a role fills its record from the fixture.
ActivityPagesRole* ActivityPagesFeature::roleOfPages(Session& session) {
    const Character* role = roleOf(session);
    if (role == nullptr) {
        return nullptr;
    }
    ActivityPagesState& state = pagesState();
    // An existing record is left alone, so the fixture's starting values are applied once per role
    // and do not overwrite later claims.
    auto [found, made] = state.roles.try_emplace(role->guid);
    if (made) {
        const nlohmann::json fund = state.fixture.value("fund", nlohmann::json::object());
        found->second.fundBack = pagesList(fund, "fundbacklist");
        found->second.fundReward = pagesList(fund, "fundrewardlist");
        const nlohmann::json invest = state.fixture.value("invest", nlohmann::json::object());
        // Read it by its use, not its name: handleInvestWant accepts orders only while this is 1,
        // which is also the value when the fixture leaves it out.
        found->second.invest.isNotOpenAct = static_cast<std::uint8_t>(invest.value("isNotOpenAct", 1));
        const nlohmann::json hsjb = state.fixture.value("hsjb", nlohmann::json::object());
        for (const nlohmann::json& task : hsjb.value("tasks", nlohmann::json::array())) {
            // The state is 0 while the task is unfinished, 1 when its keys can be claimed and 2
            // once the last task of a chain is claimed.
            found->second.keyTasks.push_back({pagesUnsigned(task, "taskid"),
                                              static_cast<std::uint8_t>(pagesUnsigned(task, "state")),
                                              pagesUnsigned(task, "completedegree")});
        }
    }
    return &found->second;
}

// An override in the state wins over the template's level, so the checks agree with the VIP packet
// pushed at entry.
std::uint32_t ActivityPagesFeature::vipOfPages() {
    return pagesState().vipLevel.value_or(characterTemplate().vip.level);
}

// Takes the coupons when it succeeds, so callers ask for it last, after every condition that could
// still refuse.
bool ActivityPagesFeature::payPages(Session& s, double price) {
    return charge::pay(*this, s, kPagesCoupons, price);
}

void ActivityPagesFeature::grantPages(Session& s, const std::vector<pkt::OneReward>& shown) {
    if (RoleState* state = roleState(s)) {
        grantShown(server(), s, *state, shown);
    }
}

// Sent at entry and after the role's own purchase. Another session learns of a raised buyer count
// when it enters the main scene or buys.
void ActivityPagesFeature::fundInfo(Session& s) {
    const ActivityPagesState& state = pagesState();
    send(s, packetId(PktType::SC_FundInfo), pkt::SC_FundInfo{state.fundBuyers, state.fundOnSale});
}

// One factor per step of a running stage, in order. An entry that is not a number counts as 1, so
// the later steps keep their places.
std::vector<double> ActivityPagesFeature::investRates() {
    std::vector<double> rates;
    const nlohmann::json invest = pagesState().fixture.value("invest", nlohmann::json::object());
    for (const nlohmann::json& one : invest.value("rates", nlohmann::json::array())) {
        rates.push_back(one.is_number() ? one.get<double>() : 1.0);
    }
    return rates;
}

// Sends the same record as the push at entry, but leaves an unpaid order standing.
void ActivityPagesFeature::handleInvestInfo(Session& s, const pkt::CS_InvestInfo&) {
    if (ActivityPagesRole* role = roleOfPages(s)) {
        pkt::SC_InvestInfoRet invest = role->invest;
        invest.goodRecord = role->investOffer.value_or(pkt::investgoodData{});
        send(s, packetId(PktType::S2C_InvestInfoRet), invest);
    }
}

void ActivityPagesFeature::handleInvestWant(Session& s, const pkt::CS_InvestWant& request) {
    // Code 2 refuses, 1 accepts and 3 means that a project of this type is already paid or
    // running. Code 2 also remains when the coupons do not suffice.
    pkt::SC_InvestWantRet reply{2, request.investType, request.Id, request.subid, 0};
    ActivityPagesRole* role = roleOfPages(s);
    const nlohmann::json& table = pagesState().investTable;
    const nlohmann::json* row = investStage(table, request.investType, request.Id, request.subid);
    // Stages must be bought in order: with stage 1 completed, only a request for stage 2 passes.
    if (role == nullptr || row == nullptr || role->invest.isNotOpenAct != 1 ||
        investNext(role->invest, table, request.investType, request.Id) != request.subid) {
        send(s, packetId(PktType::S2C_InvestWantRet), reply);
        return;
    }
    if (investBusy(role->invest, request.investType)) {
        reply.retCode = 3;
    } else if (row->value("type", std::string()) == "charge") {
        // Nothing is paid yet. The order waits here until the payment hook moves it to the paid
        // stages, and a later recharge order replaces it.
        role->investWant = pkt::investItem{request.investType, request.Id, request.subid};
        reply.retCode = 1;
        reply.wantTime = static_cast<std::uint32_t>(engine::Clock::nowSeconds());
    } else if (row->value("type", std::string()) == "ubind" &&
               payPages(s, static_cast<double>(pagesUnsigned(*row, "cost")))) {
        // The coupons are already taken at this point, so the stage is entered as paid without an
        // order in between.
        role->invest.canInvest.push_back({request.investType, request.Id, request.subid});
        reply.retCode = 1;
    }
    send(s, packetId(PktType::S2C_InvestWantRet), reply);
}

void ActivityPagesFeature::handleInvestStart(Session& s, const pkt::CS_InvestStart& request) {
    pkt::SC_InvestStartRet reply{2, request.investType, request.Id, request.subid, 0, {}, 1};
    ActivityPagesRole* role = roleOfPages(s);
    if (role != nullptr) {
        std::vector<pkt::investItem>& paid = role->invest.canInvest;
        // All three numbers must match, so a paid stage cannot be used to start another.
        const auto found = std::find_if(paid.begin(), paid.end(), [&](const pkt::investItem& one) {
            return one.investType == request.investType && one.Id == request.Id && one.subid == request.subid;
        });
        if (found != paid.end()) {
            // Removed before the run is recorded, so one payment starts one run and a repeated
            // request is refused with code 2.
            paid.erase(found);
            reply.retCode = 1;
            reply.investTime = static_cast<std::uint32_t>(engine::Clock::nowSeconds());
            reply.rate = investRates();
            // Start time and factors are stored with the run, the same values as in the reply.
            // handleInvestEnd works from this record and does not read the factors from the
            // fixture again.
            role->invest.investRecord.push_back(
                {request.investType, request.Id, request.subid, reply.investTime, reply.rate});
        }
    }
    send(s, packetId(PktType::S2C_InvestStartRet), reply);
}

void ActivityPagesFeature::handleInvestEnd(Session& s, const pkt::CS_InvestEnd& request) {
    pkt::SC_InvestEndRet reply{2, request.investType, request.Id, request.subid, 0, 0, 0, 0};
    ActivityPagesRole* role = roleOfPages(s);
    const nlohmann::json* row =
        investStage(pagesState().investTable, request.investType, request.Id, request.subid);
    if (role == nullptr || row == nullptr) {
        send(s, packetId(PktType::S2C_InvestEndRet), reply);
        return;
    }
    std::vector<pkt::investData>& running = role->invest.investRecord;
    const auto found = std::find_if(running.begin(), running.end(), [&](const pkt::investData& one) {
        return one.investType == request.investType && one.Id == request.Id && one.subid == request.subid;
    });
    // A step the stage has not reached yet is refused.
    const double length = request.investType == 2 ? 86400.0 : 4.0;
    // A step lasts a day for type 2 and four seconds otherwise, with one second of tolerance. A
    // short run started at 100 can end at step 3 from 111 on, since 12 <= 11 + 1. Step 0 can end
    // at once, and steps above 5 are refused. The search result is tested first because the rest
    // reads through it.
    const bool reached =
        found != running.end() && request.rateStage <= 5 &&
        static_cast<double>(request.rateStage) * length <=
            static_cast<double>(engine::Clock::nowSeconds()) - static_cast<double>(found->investTime) + 1;
    if (!reached) {
        send(s, packetId(PktType::S2C_InvestEndRet), reply);
        return;
    }
    // Step 0 and steps beyond the list pay the plain amount; step 2 uses the second factor. The
    // factor must be read before the erase below, which invalidates `found`.
    const double rate = request.rateStage == 0 || request.rateStage > found->rate.size()
                            ? 1.0
                            : found->rate[request.rateStage - 1];
    running.erase(found);
    std::vector<pkt::investItems>& done = investCompleted(role->invest, request.investType);
    const auto project = std::find_if(done.begin(), done.end(),
                                      [&](const pkt::investItems& one) { return one.Id == request.Id; });
    // The first finished stage of a project opens its entry and later ones are added to it.
    // investNext() reads these entries to decide what can be bought next.
    if (project == done.end()) {
        done.push_back({request.Id, {request.subid}});
    } else {
        project->subid.push_back(request.subid);
    }
    // The stage's amount times the factor, rounded to whole coupons: 90 at 1.25 is 112.5 and pays
    // 113.
    grantPages(s, {{kPagesCoupons, 0,
                    static_cast<std::uint32_t>(
                        std::round(rate * static_cast<double>(pagesUnsigned(*row, "ContUbind"))))}});
    reply.retCode = 1;
    const nlohmann::json invest = pagesState().fixture.value("invest", nlohmann::json::object());
    const nlohmann::json offer = invest.value("offer", nlohmann::json::object());
    // Only a run ended at step 3 or later brings an offer, and a new one replaces an offer still
    // open. Otherwise the reply's offer fields stay 0.
    if (request.rateStage >= 3 && !offer.empty()) {
        // Kept with the role so that the purchase works from the server's own figures; the buy
        // request is not asked for the goods or the price.
        role->investOffer =
            pkt::investgoodData{pagesUnsigned(offer, "price"), pagesUnsigned(offer, "GoodId"),
                                pagesUnsigned(offer, "GoodType"), pagesUnsigned(offer, "GoodNum")};
        reply.price = role->investOffer->price;
        reply.GoodId = role->investOffer->GoodId;
        reply.GoodType = role->investOffer->GoodType;
        reply.GoodNum = role->investOffer->GoodNum;
    }
    send(s, packetId(PktType::S2C_InvestEndRet), reply);
}

void ActivityPagesFeature::handleInvestBuyGoods(Session& s, const pkt::CS_InvestBuyGoods& request) {
    pkt::SC_InvestBuyGoodsRet reply{2, 0, 0, 0};
    ActivityPagesRole* role = roleOfPages(s);
    if (role != nullptr && role->investOffer) {
        // Copied first, because the offer is used up by whatever answer follows: declining it or
        // lacking the coupons also ends it.
        const pkt::investgoodData offer = *role->investOffer;
        role->investOffer.reset();
        // Below zero means that no price range has matched yet. If none does, the purchase is
        // refused.
        double price = -1;
        for (const nlohmann::json& row : pagesState().investPrices) {
            // Both ends of a range belong to it, and the first matching row decides, since `price`
            // is no longer negative afterwards.
            if (price < 0 && pagesUnsigned(row, "Rangemine") <= offer.price &&
                offer.price <= pagesUnsigned(row, "Rangemax")) {
                // A cost of 200 with a rebate of 0.8 gives 160. A row without a rebate keeps its
                // full cost.
                price = std::round(pagesUnsigned(row, "CostPrice") * row.value("Rebate", 1.0));
            }
        }
        // Buy type 1 accepts the offer; any other value declines it, and nothing is paid.
        if (request.buytype == 1 && price >= 0 && payPages(s, price)) {
            reply = {1, offer.GoodId, offer.GoodType, offer.GoodNum};
        }
    }
    send(s, packetId(PktType::S2C_InvestBuyGoodsRet), reply);
}

void ActivityPagesFeature::handleFundBuy(Session& s, const pkt::CS_FundBuy&) {
    ActivityPagesRole* role = roleOfPages(s);
    std::uint32_t code = 1;
    // The payment comes last, so a second purchase, a closed sale or a VIP level below 2 costs
    // nothing. Code 1 stands for all these refusals.
    if (role != nullptr && !role->fundBought && pagesState().fundOnSale != 0 && vipOfPages() >= kFundMinVip &&
        payPages(s, kFundPrice)) {
        role->fundBought = true;
        // The count is shared by the roles, so one purchase can open welfare rows for everyone.
        ++pagesState().fundBuyers;
        code = 0;
    }
    send(s, packetId(PktType::SC_FundBuyRet), pkt::SC_FundBuyRet{code});
    // Sent after the result, so the client gets the raised count only for a purchase that went
    // through.
    if (code == 0) {
        fundInfo(s);
    }
}

void ActivityPagesFeature::handleFundBack(Session& s, const pkt::CS_FundBack& request) {
    ActivityPagesRole* role = roleOfPages(s);
    const Character* character = roleOf(s);
    const nlohmann::json* row = pagesRow(pagesState().fundBackTable, request.defineid);
    std::uint32_t code = 1;
    // The row is tested before its level is read. The level itself is enough: a row for level 50
    // opens at 50. The claimed list makes each row pay once.
    if (role != nullptr && character != nullptr && row != nullptr && role->fundBought &&
        character->level >= pagesUnsigned(*row, "needlevel") &&
        !pagesHolds(role->fundBack, request.defineid)) {
        role->fundBack.push_back(request.defineid);
        grantPages(s, {{kPagesCoupons, 0, pagesUnsigned(*row, "backunbind")}});
        code = 0;
    }
    send(s, packetId(PktType::SC_FundBackRet), pkt::SC_FundBackRet{code, request.defineid});
}

void ActivityPagesFeature::handleFundReward(Session& s, const pkt::CS_FundReward& request) {
    ActivityPagesRole* role = roleOfPages(s);
    const nlohmann::json* row = pagesRow(pagesState().fundRewardTable, request.defineid);
    std::uint32_t code = 1;
    // Having bought the fund is not required here; only the shared buyer count matters, and a row
    // for 50 buyers opens at the fiftieth.
    if (role != nullptr && row != nullptr && pagesState().fundBuyers >= pagesUnsigned(*row, "neednum") &&
        !pagesHolds(role->fundReward, request.defineid)) {
        role->fundReward.push_back(request.defineid);
        code = 0;
        // "rewarditem": [type, id, count].
        if (const auto item = row->find("rewarditem"); item != row->end()) {
            // rewardRows is given a list of rows, so the single triple is wrapped in an array of
            // one.
            grantPages(s, rewardRows(nlohmann::json::array({*item})));
        }
    }
    send(s, packetId(PktType::SC_FundRewardRet), pkt::SC_FundRewardRet{code, request.defineid});
}

void ActivityPagesFeature::handleBuyZeroReward(Session& s, const pkt::CS_BuyZeroReward& request) {
    // Code 3 is the general refusal, for an unknown gift, one already bought or one out of order.
    // The others are 4 for an ended offer, 1 for too low a VIP level and 0 for success.
    pkt::SC_BuyZeroRewardRet reply{3, {}};
    ActivityPagesRole* role = roleOfPages(s);
    const std::size_t gift = request.type;
    // Gifts count from 1, so the range is checked before `gift - 1` is used as an index. A 0 in
    // the list means bought.
    if (role == nullptr || gift < 1 || gift > role->zeroBuyable.size() || role->zeroBuyable[gift - 1] == 0) {
        send(s, packetId(PktType::SC_BuyZeroRewardRet), reply);
        return;
    }
    // The first gift needs no earlier one. With the list 0, 1, 1 the second gift passes because
    // entry 0 is 0, while the third finds entry 1 still at 1 and keeps code 3.
    bool earlierBought = gift == 1;
    for (std::size_t i = gift; i <= role->zeroBuyable.size(); ++i) {
        earlierBought = earlierBought || (i >= 2 && role->zeroBuyable[i - 2] == 0);
    }
    // The order of these checks decides which code the client sees: an ended offer is reported
    // before a low VIP level. The offer has ended once the clock reaches the end time.
    if (static_cast<std::int64_t>(role->zeroEnd) <= engine::Clock::nowSeconds()) {
        reply.errorcode = 4;
    } else if (vipOfPages() < 1) {
        reply.errorcode = 1;
    } else if (earlierBought) {
        // Marks the gift as bought, which both blocks a repeat and opens the next one.
        role->zeroBuyable[gift - 1] = 0;
        reply.errorcode = 0;
        const nlohmann::json& table = pagesState().zeroTable;
        const std::string key = std::to_string(gift);
        if (table.is_object() && table.contains(key)) {
            for (const nlohmann::json& one : table[key].value("enclist", nlohmann::json::array())) {
                reply.enclist.push_back({pagesUnsigned(one, "RewardType"), pagesUnsigned(one, "DefineID"),
                                         pagesUnsigned(one, "Count")});
            }
        }
        // Grants the very list that the reply carries, so what is shown and what is given cannot
        // differ.
        grantPages(s, reply.enclist);
    }
    send(s, packetId(PktType::SC_BuyZeroRewardRet), reply);
}

void ActivityPagesFeature::handleTianLongXianBaoMain(Session& s, const pkt::CS_TianLongXianBaoMain&) {
    const nlohmann::json hsjb = pagesState().fixture.value("hsjb", nlohmann::json::object());
    const auto now = static_cast<std::uint32_t>(engine::Clock::nowSeconds());
    send(s, packetId(PktType::SC_TianLongXianBaoMain),
         pkt::SC_TianLongXianBaoMain{static_cast<std::uint8_t>(pagesUnsigned(hsjb, "openflag")), now,
                                     now + pagesUnsigned(hsjb, "endInSeconds")});
}

// The jackpot is shared by the roles, so the figure includes what others have drawn.
void ActivityPagesFeature::handleTianLongXianBaoJCChange(Session& s, const pkt::CS_TianLongXianBaoJCChange&) {
    const ActivityPagesState& state = pagesState();
    send(s, packetId(PktType::SC_TianLongXianBaoJCChange),
         pkt::SC_TianLongXianBaoJCChange{state.topPrize, state.jackpot});
}

void ActivityPagesFeature::handleTianLongXianBaoChouJiang(Session& s,
                                                          const pkt::CS_TianLongXianBaoChouJiang&) {
    ActivityPagesState& state = pagesState();
    RoleState* money = roleState(s);
    const Character* character = roleOf(s);
    pkt::SC_TianLongXianBaoChouJiang reply{4, 0};
    // A copy of the fixture's list. It has to live to the end of the handler because `outcome`
    // refers into it.
    const nlohmann::json draws =
        state.fixture.value("hsjb", nlohmann::json::object()).value("draws", nlohmann::json::array());
    // The keys are taken last, once it is certain that there is an outcome to pay. Flag 4 in the
    // reply stays for a refusal.
    if (money != nullptr && character != nullptr && roleOfPages(s) != nullptr && draws.is_array() &&
        !draws.empty() && charge::pay(*this, s, kPagesKeys, kPagesKeysPerDraw)) {
        // Outcomes come in the list's order and start over at its end: with three of them, the
        // fourth draw gives the first again. The counter is shared, so one role's draw moves the
        // next role's outcome on.
        const nlohmann::json& outcome = draws[state.drawsMade++ % draws.size()];
        reply.flag = static_cast<std::uint8_t>(pagesUnsigned(outcome, "flag"));
        // Capped at the jackpot, which keeps the unsigned subtraction below from wrapping. Each
        // draw then adds 100: from 500 an outcome of 800 pays 500 and leaves 100, and from 1000 an
        // outcome of 300 leaves 800.
        reply.bingcount = std::min(pagesUnsigned(outcome, "bingcount"), state.jackpot);
        state.jackpot = state.jackpot - reply.bingcount + 100;
        // The client shows the jackpot's share as diamonds.
        grantPages(s, {{RewardType::unbind, 0, reply.bingcount}});
        // Only outcomes with flag 3 enter the shared log, with the amount after the cap.
        if (reply.flag == 3) {
            state.drawLog.push_back({static_cast<std::uint32_t>(engine::Clock::nowSeconds()), character->name,
                                     5, reply.bingcount, 1, "开发服"});
        }
    }
    send(s, packetId(PktType::SC_TianLongXianBaoChouJiang), reply);
}

void ActivityPagesFeature::handleTianLongXianBaoDailyTaskMain(Session& s,
                                                              const pkt::CS_TianLongXianBaoDailyTaskMain&) {
    if (ActivityPagesRole* role = roleOfPages(s)) {
        send(s, packetId(PktType::SC_TianLongXianBaoDailyTaskMain),
             pkt::SC_TianLongXianBaoDailyTaskMain{role->keyTasks});
    }
}

void ActivityPagesFeature::handleTianLongXianBaoDailyTaskLingQu(
    Session& s, const pkt::CS_TianLongXianBaoDailyTaskLingQu& request) {
    ActivityPagesRole* role = roleOfPages(s);
    if (role == nullptr) {
        return;
    }
    const nlohmann::json& table = pagesState().keyTaskTable;
    const std::string key = std::to_string(request.taskid);
    for (pkt::TianLongXianBaoDailyTask& task : role->keyTasks) {
        // Only a claimable task that the table knows is paid; others are passed over.
        if (task.taskid != request.taskid || task.state != 1 || !table.contains(key)) {
            continue;
        }
        grantPages(s, {{kPagesKeys, 0, pagesUnsigned(table[key], "money")}});
        const std::uint32_t next = pagesUnsigned(table[key], "NextID");
        if (next != 0) {
            const std::string nextKey = std::to_string(next);
            // The entry is reused for the next task and keeps its progress. If the degree is 5 and
            // the next task needs 5, it can be claimed right away; a next task missing from the
            // table stays at 0.
            task.taskid = next;
            task.state =
                table.contains(nextKey) && task.completedegree >= pagesUnsigned(table[nextKey], "Param1") ? 1
                                                                                                          : 0;
        } else {
            // The chain ends here. State 2 no longer passes the check above, so the last task pays
            // once.
            task.state = 2;
        }
    }
    // The reply carries no result code: a refused claim gets the same list, unchanged.
    send(s, packetId(PktType::SC_TianLongXianBaoDailyTaskMain),
         pkt::SC_TianLongXianBaoDailyTaskMain{role->keyTasks});
}

void ActivityPagesFeature::handleTianLongXianBaoLog(Session& s, const pkt::CS_TianLongXianBaoLog&) {
    send(s, packetId(PktType::SC_TianLongXianBaoLog), pkt::SC_TianLongXianBaoLog{pagesState().drawLog});
}

void ActivityPagesFeature::handleGetCBPData(Session& s, const pkt::C2S_GetCBPData&) {
    if (ActivityPagesRole* role = roleOfPages(s)) {
        send(s, packetId(PktType::S2C_GetCBPData), pkt::S2C_GetCBPData{0, role->meals});
    }
}

void ActivityPagesFeature::handleGetCBPReward(Session& s, const pkt::C2S_GetCBPReward& request) {
    pkt::S2C_GetCBPReward reply{request.DefineID, 1};
    ActivityPagesRole* role = roleOfPages(s);
    const nlohmann::json* meal = pagesRow(pagesState().mealTable, request.DefineID);
    pkt::CBPRecordItem* record = nullptr;
    // Without a record for this meal in the role's list the pointer stays null and the claim is
    // refused below.
    if (role != nullptr) {
        for (pkt::CBPRecordItem& one : role->meals) {
            record = one.DefineID == request.DefineID ? &one : record;
        }
    }
    // Shifts the clock to the server's zone before taking the hour of the day: at 04:30 UTC, 16200
    // + 28800 = 45000 seconds, which is hour 12.
    const auto hour =
        static_cast<std::uint32_t>((engine::Clock::nowSeconds() + kPagesServerZone) % 86400 / 3600);
    if (meal != nullptr && record != nullptr && record->GetState == 0 &&
        hour >= pagesUnsigned(*meal, "StartHour")) {
        // The end hour is already late. For a meal from 11 to 13, hour 12 is free, hour 13 costs
        // the price, and hour 10 was refused above whatever the role could pay.
        const bool late = hour >= pagesUnsigned(*meal, "EndHour");
        // A meal in its hours skips the payment altogether; a late one is marked as taken only if
        // the price was paid.
        if (!late || payPages(s, pagesUnsigned(*meal, "Cost"))) {
            record->GetState = 1;
            reply.Ret = 0;
        }
    }
    send(s, packetId(PktType::S2C_GetCBPReward), reply);
}

void ActivityPagesFeature::raceReply(Session& s) {
    ActivityPagesRole* role = roleOfPages(s);
    const Character* character = roleOf(s);
    if (role == nullptr || character == nullptr) {
        return;
    }
    const nlohmann::json race = pagesState().fixture.value("openserver", nlohmann::json::object());
    pkt::SC_OpenserverUpgMainRet reply;
    reply.openflag = static_cast<std::uint8_t>(pagesUnsigned(race, "openflag"));
    // Counted afresh from the moment of each reply, unlike the zero-price offer, whose end is
    // stored.
    reply.endtime =
        static_cast<std::uint32_t>(engine::Clock::nowSeconds()) + pagesUnsigned(race, "endInSeconds");
    reply.actover = static_cast<std::uint8_t>(pagesUnsigned(race, "actover"));
    for (const nlohmann::json& row : pagesState().raceTable) {
        const std::uint32_t level = pagesUnsigned(row, "level");
        const bool claimed = pagesHolds(role->raceClaimed, level);
        // Claimed is tested first, because a claimed level is also a reached one. At level 60 with
        // 50 claimed, the rows 50, 60 and 70 give 2, 1 and 0.
        reply.getreward.push_back({level, static_cast<std::uint8_t>(claimed                     ? 2
                                                                    : character->level >= level ? 1
                                                                                                : 0)});
    }
    send(s, packetId(PktType::SC_OpenserverUpgMainRet), reply);
}

void ActivityPagesFeature::handleOpenserverUpgMain(Session& s, const pkt::CS_OpenserverUpgMain&) {
    raceReply(s);
}

void ActivityPagesFeature::handleGetOpenserverUpgReward(Session& s,
                                                        const pkt::CS_GetOpenserverUpgReward& request) {
    ActivityPagesRole* role = roleOfPages(s);
    const Character* character = roleOf(s);
    // State 2 refuses and 1 confirms the claim.
    pkt::SC_GetOpenserverUpgRewarRet reply{request.level, 2};
    const nlohmann::json race = pagesState().fixture.value("openserver", nlohmann::json::object());
    bool listed = false;
    for (const nlohmann::json& row : pagesState().raceTable) {
        // The level comes from the request, so it must be one of the table's: with rows for 50 and
        // 60, a claim for 55 is refused even at level 60.
        listed = listed || pagesUnsigned(row, "level") == request.level;
    }
    // A race marked as over with `actover` 1 takes no more claims. Otherwise the level must be
    // reached and not yet in the claimed list, which raceReply() also reads.
    if (role != nullptr && character != nullptr && listed && pagesUnsigned(race, "actover") != 1 &&
        character->level >= request.level && !pagesHolds(role->raceClaimed, request.level)) {
        role->raceClaimed.push_back(request.level);
        reply.state = 1;
    }
    send(s, packetId(PktType::SC_GetOpenserverUpgRewarRet), reply);
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(ActivityPages, devserver::ActivityPagesFeature);
