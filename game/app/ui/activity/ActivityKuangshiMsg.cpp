/*
 * Holds the state of the mining investment projects in one shared store and moves it along as
 * server replies arrive. An info reply rebuilds the store; from there a stage goes from for sale,
 * through a wait for payment where one is needed, to paid, running and finished, after which the
 * project passes to its next stage. The want, start, end and payment handlers compare a reply with
 * the held state before changing it, then tell the page if one is set. Stage descriptions come
 * from a config table, read once when first needed.
 */
#include "app/ui/activity/ActivityKuangshiMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Openers.h"
#include "app/network/NetInit.h"
#include "app/public/config/GameDataLoader.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"
#include "config/Config.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <array>

namespace {

// Shown for reply codes 3 and 4, by the want handler as well as the start handler.
constexpr std::int64_t kTextBusy = 154026;
// Shown by SendInvestWant in place of sending a request while the open flag is not 1.
constexpr std::int64_t kTextClosed = 154027;
// Covers two cases: a want reply with code 2, and a start reply with a code other than 1, 3 or 4.
constexpr std::int64_t kTextInvestRefused = 154028;
// The fallback for want replies whose code lies outside 1 to 4.
constexpr std::int64_t kTextOther = 154029;
// Told while the recharge goods list has not arrived: the choice waits for it.
constexpr std::int64_t kTextNoGoods = 154039;

using Op = InvestOperationType;

// Returned by reference so that setPageRegistration can replace the function, while the info
// handler tests it for emptiness and calls it. Being a function-local static, it is built on first
// use and can be set from code that runs during static initialisation.
std::function<void()>& kuangshiRegistration() {
    // kept across resets: registrations made when the program or a module loads
    static std::function<void()> registerPage;
    return registerPage;
}

// A missing field and a field of another type both give an empty string, so one bad field does not
// stop the rest of the row from loading.
std::string kuangshiText(const gamedata::Json& row, const char* name) {
    const auto found = row.find(name);
    return found != row.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// A missing or non-numeric field gives `fallback`, which is 0 unless the caller names another
// value, as the colour does with 1.
std::int64_t kuangshiNumber(const gamedata::Json& row, const char* name, std::int64_t fallback = 0) {
    const auto found = row.find(name);
    return found != row.end() && found->is_number() ? found->get<std::int64_t>() : fallback;
}

ActivityKuangshiData& kuangshi() {
    return ActivityKuangshiData::get();
}

// Every recharge choice still waiting for its payment goes back to sale; of one type, or of both.
void dropWaitingChoices(std::optional<std::uint8_t> type) {
    // Going back to None leaves `subid` alone, so the same stage is on sale again. Paid, running
    // and finished stages are in other states and are not touched.
    for (auto& [key, entry] : kuangshi().investmentData) {
        if (entry.operationType == Op::InvestSelNoCharge && (!type || key.first == *type)) {
            entry.operationType = Op::None;
        }
    }
}

}  // namespace

ActivityKuangshiData& ActivityKuangshiData::get() {
    static ActivityKuangshiData data;
    return data;
}

// Leaves the page pointer, the loaded table and the page registration in place. With `openFlag`
// back at 0, SendInvestWant refuses until the next info reply sets it, and the cleared
// `investInfoRet` makes checkShowRedPoint return at once.
void ActivityKuangshiData::reset() {
    investmentData.clear();
    investInfoRet.reset();
    openFlag = 0;
    pendingOffer.reset();
    firstRedPoint = false;
}

// Fills `table_` from a config table laid out as type, then project id, then an array of stages. A
// malformed type or project is logged and skipped, and the others still load.
void ActivityKuangshiData::loadTable() {
    if (tableLoaded_) {
        return;
    }
    // Set before the read, so a table that fails to load is not tried again on later calls: the
    // project lists then stay empty and the error is logged once.
    tableLoaded_ = true;
    const gamedata::ConfigTable* table = nullptr;
    try {
        table = gamedata::GameDataLoader::get().getTable("wakuangxiangmu");
    } catch (const std::exception& error) {
        engine::log::error("mining investment: the table wakuangxiangmu cannot be read: {}", error.what());
    }
    if (table == nullptr) {
        return;
    }
    for (const auto& [type, projects] : table->rows()) {
        if (!projects || !projects->is_object()) {
            engine::log::error("mining investment: wakuangxiangmu type {} holds no projects", type);
            continue;
        }
        for (const auto& [id, stages] : projects->items()) {
            if (!stages.is_array()) {
                engine::log::error("mining investment: project {} of type {} holds no stages", id, type);
                continue;
            }
            // The subscripts create the project even when its stage array is empty, so projectIds
            // still lists it.
            std::vector<KuangshiStage>& list =
                table_[static_cast<std::uint8_t>(type)][static_cast<std::uint32_t>(std::stoul(id))];
            for (const gamedata::Json& row : stages) {
                KuangshiStage one;
                // A row that is not an object still adds a stage with default values. Stage
                // numbers are positions in this list, so skipping a bad second row would turn
                // stage 3 into stage 2.
                if (row.is_object()) {
                    one.type = kuangshiText(row, "type");
                    one.cost = kuangshiNumber(row, "cost");
                    one.desc = kuangshiText(row, "desc");
                    // The table holds the icon as an array; its first element is taken if it is a
                    // string, otherwise the icon stays empty.
                    if (const auto icon = row.find("icon");
                        icon != row.end() && icon->is_array() && !icon->empty() && (*icon)[0].is_string()) {
                        one.icon = (*icon)[0].get<std::string>();
                    }
                    one.color = kuangshiNumber(row, "color", 1);
                    one.ContUbind = kuangshiNumber(row, "ContUbind");
                }
                list.push_back(std::move(one));
            }
        }
    }
}

// The result refers into `table_` or to a shared empty list. Either stays valid after the call,
// because the table is filled once and reset() does not clear it.
const std::vector<KuangshiStage>& ActivityKuangshiData::stages(std::uint8_t type, std::uint32_t id) {
    static const std::vector<KuangshiStage> none;
    loadTable();
    const auto projects = table_.find(type);
    if (projects == table_.end()) {
        return none;
    }
    const auto found = projects->second.find(id);
    return found == projects->second.end() ? none : found->second;
}

// Stages count from 1: `subid` 1 is list[0]. 0 and numbers past the end give null, so a project
// whose stages are all completed, which nextStage puts at n + 1, has no row here. Callers must
// test for that.
const KuangshiStage* ActivityKuangshiData::stage(std::uint8_t type, std::uint32_t id, std::uint32_t subid) {
    const std::vector<KuangshiStage>& list = stages(type, id);
    return subid >= 1 && subid <= list.size() ? &list[subid - 1] : nullptr;
}

// The ids come out in ascending order, which is the key order of the map.
std::vector<std::uint32_t> ActivityKuangshiData::projectIds(std::uint8_t type) {
    loadTable();
    std::vector<std::uint32_t> ids;
    if (const auto projects = table_.find(type); projects != table_.end()) {
        for (const auto& [id, list] : projects->second) {
            ids.push_back(id);
        }
    }
    return ids;
}

// The pointer refers into `investmentData`, which both reset() and an info reply clear, so it must
// not be kept from one reply to the next.
InvestEntry* ActivityKuangshiData::entry(std::uint8_t type, std::uint32_t id) {
    const auto found = investmentData.find({type, id});
    return found == investmentData.end() ? nullptr : &found->second;
}

HG_REGISTER_POOL("ActivityKuangshiData", [] { ActivityKuangshiData::get().reset(); });

namespace KuangshiRules {

// Looks for the first gap instead of taking the highest number plus one, so the order of
// `completed` and repeats in it do not matter. With {1, 2, 4} of 5 stages the answer is 3; with
// {2, 1, 3} of 3 it is 4, one past the last stage.
std::uint32_t nextStage(const std::vector<std::uint32_t>& completed, std::uint32_t stages,
                        std::uint32_t current) {
    if (completed.empty()) {
        return current;
    }
    for (std::uint32_t subid = 1; subid <= stages; ++subid) {
        if (std::find(completed.begin(), completed.end(), subid) == completed.end()) {
            return subid;
        }
    }
    return stages + 1;
}

// The position of the cost in the ascending list is added to a base that depends on the type: 21
// for type 1, 28 for type 2. A cost of 50 sits at position 2 and gives 23 or 30. Seven costs fill
// 21 to 27 and 28 to 34, so an eighth cost would make type 1 run into the ids of type 2.
std::optional<std::int64_t> rechargeGoodsId(std::uint8_t type, std::int64_t cost) {
    constexpr std::array<std::int64_t, 7> costs{6, 30, 50, 128, 288, 548, 648};
    const auto found = std::find(costs.begin(), costs.end(), cost);
    if (found == costs.end() || (type != 1 && type != 2)) {
        return std::nullopt;
    }
    return (type == 1 ? 21 : 28) + (found - costs.begin());
}

}  // namespace KuangshiRules

namespace ActivityKuangshiMsg {
namespace {

// Dereferences `investInfoRet`, so callers must first make sure an info reply is held. A type
// other than 1 gets the long list.
std::vector<pkt::investItems>& completedLists(std::uint8_t type) {
    return type == 1 ? kuangshi().investInfoRet->sortInvst : kuangshi().investInfoRet->longInvst;
}

// Puts the project on its first uncompleted stage and up for sale, overwriting whatever state it
// had. The info handler therefore applies the paid and running records after this.
void applyCompleted(std::uint8_t type, const pkt::investItems& record) {
    InvestEntry* entry = kuangshi().entry(type, record.Id);
    if (entry == nullptr) {
        engine::log::error("mining investment: no project {} of type {} for its completed stages", record.Id,
                           type);
        return;
    }
    entry->subid = KuangshiRules::nextStage(
        record.subid, static_cast<std::uint32_t>(kuangshi().stages(type, record.Id).size()), entry->subid);
    entry->operationType = Op::None;
}

// Gives the entry if the project is held, is at this very stage and is in the state the reply
// expects, otherwise null. Since the handlers move the state on after a match, the same reply
// arriving twice is ignored the second time.
InvestEntry* matching(std::uint8_t type, std::uint32_t id, std::uint32_t subid, Op state, const char* what) {
    InvestEntry* entry = kuangshi().entry(type, id);
    if (entry == nullptr) {
        engine::log::error("mining investment: a {} reply names project {} of type {}, which is not held",
                           what, id, type);
        return nullptr;
    }
    if (entry->subid != subid || entry->operationType != state) {
        engine::log::info(
            "mining investment: a {} reply for stage {} of project {}/{} does not match; ignored", what,
            subid, type, id);
        return nullptr;
    }
    return entry;
}

// An offer needs an id, a count and a type; a zero in one of the three means there is nothing to
// sell.
bool offered(std::uint32_t goodId, std::uint32_t goodNum, std::uint32_t goodType) {
    return goodId > 0 && goodNum > 0 && goodType > 0;
}

}  // namespace

// Only flag value 1 lets a purchase request out. The flag is 0 until an info reply has been
// handled, so earlier calls end with the closed notice as well.
void SendInvestWant(std::uint8_t type, std::uint32_t id, std::uint32_t subid) {
    if (kuangshi().openFlag != 1) {
        GlobalFun::showTips(kTextClosed);
        return;
    }
    SendGamePacket(pkt::CS_InvestWant{type, id, subid}, awaits<pkt::SC_InvestWantRet>);
}

void SendInvestStart(std::uint8_t type, std::uint32_t id, std::uint32_t subid) {
    SendGamePacket(pkt::CS_InvestStart{type, id, subid}, awaits<pkt::SC_InvestStartRet>);
}

void SendInvestEnd(std::uint8_t type, std::uint32_t id, std::uint32_t subid, std::uint8_t step) {
    SendGamePacket(pkt::CS_InvestEnd{type, id, subid, step}, awaits<pkt::SC_InvestEndRet>);
}

void SendActivityKuangshiinfo() {
    SendGamePacket(pkt::CS_InvestInfo{}, awaits<pkt::SC_InvestInfoRet>);
}

void sendBuyMessage(std::uint8_t buytype) {
    SendGamePacket(pkt::CS_InvestBuyGoods{buytype}, awaits<pkt::SC_InvestBuyGoodsRet>);
}

// Replaces the held offer; passing std::nullopt withdraws it.
void updateCanBuyAwardData(std::optional<pkt::investgoodData> offer) {
    kuangshi().pendingOffer = std::move(offer);
}

// Recomputes the stage from the completed list of the held info reply, to which the end handler
// has already added the finished stage. A project without a completed record is left as it is.
void updateInvestInfoRet(std::uint8_t type, std::uint32_t id) {
    ActivityKuangshiData& data = kuangshi();
    InvestEntry* entry = data.entry(type, id);
    // A choice waiting for its payment must stay waiting: applyCompleted would set it to None, and
    // the payment reply would then no longer match.
    if (!data.investInfoRet || entry == nullptr || entry->operationType == Op::InvestSelNoCharge) {
        return;
    }
    for (const pkt::investItems& record : completedLists(type)) {
        if (record.Id == id) {
            applyCompleted(type, record);
            return;
        }
    }
}

// The mark is set when a stage is paid but not started, when one is running, or when the activity
// is open and a project on sale has a current stage of type "ubind". Nothing happens before the
// first info reply.
void checkShowRedPoint() {
    ActivityKuangshiData& data = kuangshi();
    if (!data.investInfoRet) {
        return;
    }
    bool mark = false;
    for (const auto& [key, entry] : data.investmentData) {
        if (entry.operationType == Op::InvestStateNoStart || entry.operationType == Op::InvestStateNoStop) {
            mark = true;
        } else if (entry.operationType == Op::None && data.openFlag == 1) {
            const KuangshiStage* row = data.stage(key.first, key.second, entry.subid);
            // The row is null once the project is past its last stage, so a completed project does
            // not raise the mark.
            mark = mark || (row != nullptr && row->type == "ubind");
        }
    }
    const std::int64_t id = toInt(ActivityType::ActivityKuangshi);
    // The first evaluation reports only a raised mark, through updateTipList. Later ones go
    // through updateTipInfo and pass the value both ways, so the mark can also be taken down.
    if (!data.firstRedPoint) {
        data.firstRedPoint = true;
        if (mark) {
            ActivityDataPool::get().updateTipList(id);
        }
    } else {
        ActivityDataPool::get().updateTipInfo(id, mark);
    }
}

// Rebuilds the entries in layers, where a later one overrides an earlier one for the same project:
// defaults, completed stages, paid stages, running stages. The flag, the offer and the red point
// follow, and the page is redrawn last, when they are in place.
void RecvS2C_InvestInfoRet(const pkt::SC_InvestInfoRet& msg) {
    ActivityKuangshiData& data = kuangshi();
    // Kept as a copy because the end handler later adds finished stages to its completed lists.
    data.investInfoRet = msg;
    data.investmentData.clear();
    for (const std::uint8_t type : {std::uint8_t{1}, std::uint8_t{2}}) {
        for (const std::uint32_t id : data.projectIds(type)) {
            // Projects of the table start at stage 1 and on sale. Server records do not create
            // entries, so a record for a project missing from the table is logged and dropped.
            data.investmentData[{type, id}] = InvestEntry{};
        }
    }
    for (const pkt::investItems& record : msg.sortInvst) {
        applyCompleted(1, record);
    }
    for (const pkt::investItems& record : msg.longInvst) {
        applyCompleted(2, record);
    }
    for (const pkt::investItem& record : msg.canInvest) {
        if (InvestEntry* entry = data.entry(record.investType, record.Id)) {
            entry->subid = record.subid;
            entry->operationType = Op::InvestStateNoStart;
        } else {
            engine::log::error("mining investment: paid stage of unknown project {}/{}", record.investType,
                               record.Id);
        }
    }
    for (const pkt::investData& record : msg.investRecord) {
        if (InvestEntry* entry = data.entry(record.investType, record.Id)) {
            *entry = InvestEntry{record.subid, Op::InvestStateNoStop, record.investTime, record.rate};
        } else {
            engine::log::error("mining investment: running stage of unknown project {}/{}", record.investType,
                               record.Id);
        }
    }
    data.openFlag = msg.isNotOpenAct;
    // 0 takes the activity away. 1 runs the page registration, unless the page already exists, the
    // IOSTISHEN setting is on or no registration was set.
    if (msg.isNotOpenAct == 0) {
        removeActivityByType(ActivityType::ActivityKuangshi);
    } else if (msg.isNotOpenAct == 1 && !Config::get().IOSTISHEN && data.page == nullptr &&
               kuangshiRegistration()) {
        kuangshiRegistration()();
    }
    const pkt::investgoodData& goods = msg.goodRecord;
    updateCanBuyAwardData(offered(goods.GoodId, goods.GoodNum, goods.GoodType)
                              ? std::optional<pkt::investgoodData>(goods)
                              : std::nullopt);
    checkShowRedPoint();
    if (data.page != nullptr) {
        data.page->updateUI();
    }
}

// With code 1, `wantTime` picks the road: above 0 the stage waits for a payment, at 0 it counts as
// paid at once.
void RecvS2C_InvestWantRet(const pkt::SC_InvestWantRet& msg) {
    ActivityKuangshiData& data = kuangshi();
    if (msg.retCode == 2) {
        GlobalFun::showTips(kTextInvestRefused);
        return;
    }
    if (msg.retCode == 3 || msg.retCode == 4) {
        GlobalFun::showTips(kTextBusy);
        return;
    }
    if (msg.retCode != 1) {
        GlobalFun::showTips(kTextOther);
        return;
    }
    InvestEntry* entry = data.entry(msg.investType, msg.Id);
    if (entry == nullptr || entry->operationType != Op::None) {
        engine::log::info("mining investment: a want reply for project {}/{} that is not for sale; ignored",
                          msg.investType, msg.Id);
        return;
    }
    if (msg.wantTime > 0) {
        // Must come before the new state is set, since it would otherwise put this choice back to
        // None too. Without a type it clears both lists, so one choice at most is left waiting.
        dropWaitingChoices(std::nullopt);
        entry->operationType = Op::InvestSelNoCharge;
        const KuangshiStage* row = data.stage(msg.investType, msg.Id, msg.subid);
        // The recharge is started only with a page present and for a stage of type "charge". In
        // other cases the choice simply stays waiting.
        if (data.page == nullptr || row == nullptr || row->type != "charge") {
            return;
        }
        const std::optional<std::int64_t> goodsId = KuangshiRules::rechargeGoodsId(msg.investType, row->cost);
        if (!goodsId) {
            engine::log::error("mining investment: no recharge goods for a stage of {} yuan", row->cost);
            return;
        }
        const pkt::ChargeGoods* goods = chargeGoodsById(*goodsId);
        if (goods == nullptr) {
            // The recharge list has not arrived yet: say so and ask for it; the choice stays.
            GlobalFun::showTips(kTextNoGoods);
            QueryGoods();
            return;
        }
        reCharge(goods);
        return;
    }
    if (entry->subid != msg.subid) {
        engine::log::info("mining investment: a purchase reply for stage {} of {}/{} does not match; ignored",
                          msg.subid, msg.investType, msg.Id);
        return;
    }
    // A direct purchase returns the waiting choices of its own type to sale; those of the other
    // type keep waiting.
    dropWaitingChoices(msg.investType);
    entry->operationType = Op::InvestStateNoStart;
    if (data.page != nullptr) {
        data.page->chargeSuccess(msg.investType, msg.Id);
    }
}

// Codes 3 and 4 are told as busy and other failures as refused, with the entry unchanged, so a
// paid stage remains ready to start.
void RecvS2C_InvestStartRet(const pkt::SC_InvestStartRet& msg) {
    if (msg.retCode == 3 || msg.retCode == 4) {
        GlobalFun::showTips(kTextBusy);
        return;
    }
    if (msg.retCode != 1) {
        GlobalFun::showTips(kTextInvestRefused);
        return;
    }
    InvestEntry* entry = matching(msg.investType, msg.Id, msg.subid, Op::InvestStateNoStart, "start");
    if (entry == nullptr) {
        return;
    }
    dropWaitingChoices(msg.investType);
    entry->operationType = Op::InvestStateNoStop;
    // The rates and the time come from the server and are stored before the page is told, so it
    // can read them from the entry.
    entry->rate = msg.rate;
    entry->investTime = msg.investTime;
    if (kuangshi().page != nullptr) {
        kuangshi().page->startInvestAction(msg.investType, msg.Id);
    }
}

// Records the finished stage first, then either holds the project for a goods offer or moves it
// on. updateInvestInfoRet works from the recorded list, so the order matters: with stage 1
// recorded and stage 2 ending, the list becomes {1, 2} and the project goes to stage 3.
void RecvS2C_InvestEndRet(const pkt::SC_InvestEndRet& msg) {
    ActivityKuangshiData& data = kuangshi();
    if (msg.retCode != 1) {
        engine::log::info("mining investment: the end of {}/{} was refused ({})", msg.investType, msg.Id,
                          msg.retCode);
        if (data.page != nullptr) {
            data.page->investEndRefused();
        }
        return;
    }
    InvestEntry* entry = matching(msg.investType, msg.Id, msg.subid, Op::InvestStateNoStop, "end");
    if (entry == nullptr || !data.investInfoRet) {
        return;
    }
    std::vector<pkt::investItems>& lists = completedLists(msg.investType);
    const auto found = std::find_if(lists.begin(), lists.end(),
                                    [&](const pkt::investItems& record) { return record.Id == msg.Id; });
    // The first finished stage of a project has no record yet, so one is created for it.
    if (found == lists.end()) {
        lists.push_back(pkt::investItems{msg.Id, {msg.subid}});
    } else {
        found->subid.push_back(msg.subid);
    }
    // Called while the entry still names the finished stage, before the project moves on.
    if (data.page != nullptr) {
        data.page->investEndShowGetUnbindReward(msg.investType, msg.Id);
    }
    if (offered(msg.GoodId, msg.GoodNum, msg.GoodType)) {
        updateCanBuyAwardData(pkt::investgoodData{msg.price, msg.GoodId, msg.GoodType, msg.GoodNum});
        // Holds the project at its finished stage while the offer is open. The stage is already
        // recorded, so a later updateInvestInfoRet can take the project onward.
        entry->operationType = Op::InvestDoneGetAward;
        if (data.page != nullptr) {
            data.page->showGetReward(InvestKey{msg.investType, msg.Id}, msg.GoodId, msg.GoodType, msg.GoodNum,
                                     msg.price);
        }
    } else {
        updateInvestInfoRet(msg.investType, msg.Id);
    }
    checkShowRedPoint();
    // The state is None only after the project has moved on; with an offer still open the page is
    // not switched to the next stage.
    if (data.page != nullptr && entry->operationType == Op::None) {
        data.page->investEndChangeNext(msg.investType, msg.Id);
    }
}

// Accepts a payment only for the stage that is waiting for it. A notice for another stage or state
// is logged by matching() and changes nothing.
void RecvS2C_InvestChargeSuc(const pkt::SC_InvestChargeSuc& msg) {
    if (InvestEntry* entry = matching(msg.investType, msg.Id, msg.subid, Op::InvestSelNoCharge, "payment")) {
        entry->operationType = Op::InvestStateNoStart;
        if (kuangshi().page != nullptr) {
            kuangshi().page->chargeSuccess(msg.investType, msg.Id);
        }
    }
}

void setPageRegistration(std::function<void()> registerPage) {
    kuangshiRegistration() = std::move(registerPage);
}

}  // namespace ActivityKuangshiMsg

namespace {

void loadKuangshiMsg() {
    using namespace ActivityKuangshiMsg;
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(RecvS2C_InvestInfoRet);
    RegistScriptPacket(RecvS2C_InvestWantRet);
    RegistScriptPacket(RecvS2C_InvestStartRet);
    RegistScriptPacket(RecvS2C_InvestEndRet);
    RegistScriptPacket(RecvS2C_InvestChargeSuc);
    MainSceneExit::keepForReconnect("ActivityKuangshiData", [] { ActivityKuangshiData::get().reset(); });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/activity/ActivityKuangshiMsg", loadKuangshiMsg);
