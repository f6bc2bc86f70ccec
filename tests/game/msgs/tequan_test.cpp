/*
 * Pushes server replies about privileges, sweeps and plans at the client, then checks what
 * TeQuanActiveDataPool answers, which events and packets go out and what is logged. The pool is a
 * singleton filled by the replies and consulted by TeQuanMsg's senders, so a remembered choice or
 * a stored queue decides whether a later send goes through. Time comes from engine::Clock, fixed
 * at kNow, which makes every window edge exact. Where a table of cases changes the pool, each case
 * first puts the state it depends on in place.
 */
#include "game/msgs/MsgsFixture.h"

#include "app/public/CrossFunctionPacket.h"
#include "app/public/PrivilegePacket.h"
#include "app/public/StoreVipPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/shenjiang_shop/ShopMgr.h"
#include "app/ui/shenjiang_shop/chargeMsg.h"
#include "app/ui/tequan/TeQuanEvents.h"
#include "engine/base/Clock.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t kNow = 1'700'000'000;

// endtime is taken as 64 bits so callers can write kNow arithmetic, then narrowed to the packet's
// 32 bits; kNow plus a day still fits. endtime is an absolute time, while remain is a number of
// seconds from now.
pkt::TeQuanActiveItem item(std::uint32_t id, std::uint8_t state, std::int64_t endtime, std::uint32_t remain) {
    return pkt::TeQuanActiveItem{id, state, static_cast<std::uint32_t>(endtime), remain};
}

pkt::S2C_CleanUp step(std::uint32_t kind, std::vector<std::string> param) {
    pkt::S2C_CleanUp one;
    one.CleanUpType = kind;
    one.Param = std::move(param);
    return one;
}

// The price is the same for all goods built here, so tests tell them apart by idmark and product
// name.
pkt::ChargeGoods goods(std::uint8_t idmark, std::string product) {
    pkt::ChargeGoods one;
    one.idmark = idmark;
    one.goods = std::move(product);
    one.worth_money = 68;
    return one;
}

class TeQuanTest : public MsgsTest {
  protected:
    void SetUp() override {
        MsgsTest::SetUp();
        // Set after the base SetUp, so each test body starts at kNow exactly.
        engine::Clock::setFixed(kNow);
    }
    TeQuanActiveDataPool& pool() { return TeQuanActiveDataPool::get(); }
    // Orders travel as JSON inside the EPacket_CS_Login packet, so that id is what gets counted.
    // The total runs over the whole test; callers compare it before and after a push.
    std::size_t paymentsSent() {
        const std::vector<std::uint16_t> ids = client_.sentIds();
        return static_cast<std::size_t>(
            std::count(ids.begin(), ids.end(), packetId(EScriptPacketType::EPacket_CS_Login)));
    }
};

TEST_F(TeQuanTest, AStateWhoseTimeHasPassedCountsAsNone) {
    pkt::SC_TeQuanActiveData reply;
    // State 0 is judged by endtime and state 1 by remain: 4001 lasts until kNow + 60, whereas 4002
    // ends at kNow itself and is already over, since the end is exclusive.
    reply.buylist = {item(4001, 0, kNow + 60, 0), item(4002, 0, kNow, 0), item(5001, 1, 0, 3600),
                     item(6001, 1, 0, 0), item(2001, 1, 0, 99999)};
    push(PktType::SC_TeQuanActiveData, reply);

    const std::pair<std::uint32_t, int> cases[] = {
        {4001, tequanState::SelNoBuy},   // chosen, still within its payment window
        {4002, tequanState::None},       // its window ends now
        {5001, tequanState::SelAndBuy},  // bought, an hour left
        {6001, tequanState::None},       // bought, no time left
        {2001, tequanState::None},       // an id the client leaves out
        {7777, tequanState::None},       // never reported
    };
    for (const auto& [id, state] : cases) {
        EXPECT_EQ(pool().effectiveState(id), state) << "privilege " << id;
    }
    ASSERT_NE(pool().record(5001), nullptr);
    EXPECT_EQ(pool().record(5001)->remaintime, kNow + 3600) << "the seconds left become an absolute end";
    EXPECT_EQ(pool().record(2001), nullptr);
    // No new list is pushed: the state is worked out at query time, so moving the clock to the
    // stored end, kNow + 3600, is enough to end 5001.
    engine::Clock::setFixed(kNow + 3600);
    EXPECT_EQ(pool().effectiveState(5001), tequanState::None);
}

TEST_F(TeQuanTest, TheListHoldsOneRecordPerConfigRowByIdWithTheServerEntriesOnThem) {
    pkt::SC_TeQuanActiveData reply;
    // The entries are out of order on purpose, and two of them must not become records: 1001 has
    // an ignored row and 9999 has no row at all.
    reply.buylist = {item(6001, 1, kNow, 100), item(1001, 1, 0, 100), item(9999, 1, 0, 100)};
    push(PktType::SC_TeQuanActiveData, reply);
    std::vector<std::uint32_t> ids;
    for (const TeQuanActiveDataPool::Record& record : pool().getInfoData()) {
        ids.push_back(record.id);
    }
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{4001, 4002, 5001, 6001}))
        << "the ignored row 1001 is left out";
    const TeQuanActiveDataPool::Record* reported = pool().record(6001);
    ASSERT_NE(reported, nullptr);
    EXPECT_EQ(reported->state, 1);
    EXPECT_EQ(reported->cfg.type, TeQuanType::TimeShort);
    const TeQuanActiveDataPool::Record* quiet = pool().record(4001);
    ASSERT_NE(quiet, nullptr);
    // State 0 is also what a chosen, unpaid privilege carries; the zero endtime is what keeps an
    // unreported one from counting as chosen.
    EXPECT_EQ(quiet->state, 0);
    EXPECT_EQ(quiet->endtime, 0);
    EXPECT_EQ(quiet->remaintime, 0) << "a privilege without a server entry";
    EXPECT_TRUE(client_.log().contains("privilege 9999 reported by the server has no tequanjihuo row"));
}

// Extras add up while ends take the maximum: 4001 and 4002 together give 0.8 and end at kNow +
// 900, the later of 600 and 900. With 4001 over, 0.3 remains, so its share is 0.5. For 5001 and
// 6001 the remaining seconds only decide whether they run; the reported end is endtime plus 24
// hours, so kNow - 10 gives kNow + 86390.
TEST_F(TeQuanTest, TheTypeQueriesSumAndTakeTheLatestOfTheRunningPrivileges) {
    struct Case {
        const char* name;
        std::vector<pkt::TeQuanActiveItem> list;
        bool sweeping;
        double extra;
        std::int64_t sweepEnd;
        std::int64_t speedEnd;
        std::int64_t shortEnd;
    };
    const Case cases[] = {
        {"nothing bought", {}, false, 0, 0, 0, 0},
        {"two auto-sweeps", {item(4001, 1, 0, 600), item(4002, 1, 0, 900)}, true, 0.8, kNow + 900, 0, 0},
        {"one running, one over", {item(4001, 1, 0, 0), item(4002, 1, 0, 900)}, true, 0.3, kNow + 900, 0, 0},
        {"chosen only", {item(4001, 0, kNow + 60, 0)}, false, 0, 0, 0, 0},
        {"training privileges",
         {item(5001, 1, kNow - 10, 50), item(6001, 1, kNow + 5, 70)},
         false,
         0,
         0,
         kNow - 10 + 24 * 3600,
         kNow + 5 + 24 * 3600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pkt::SC_TeQuanActiveData reply;
        reply.buylist = c.list;
        // Each list replaces the previous one: the case with 4001 merely chosen expects no sweep,
        // although 4002 was running in the case before.
        push(PktType::SC_TeQuanActiveData, reply);
        const auto [sweeping, extra] = pool().getDupTeQuanCleanFlay();
        EXPECT_EQ(sweeping, c.sweeping);
        // The extra is a sum of fractions, so it is compared with a tolerance instead of exactly.
        EXPECT_NEAR(extra, c.extra, 1e-9);
        EXPECT_EQ(pool().getDupTeQuanCleanTime(), c.sweepEnd);
        EXPECT_EQ(pool().getTequanAddSpeedTime(), c.speedEnd);
        EXPECT_EQ(pool().getTequanAddSpeed(), c.speedEnd > 0);
        EXPECT_EQ(pool().getTequanTimeShortTime(), c.shortEnd);
        EXPECT_EQ(pool().getTequanTimeShort(), c.shortEnd > 0);
    }
}

TEST_F(TeQuanTest, APriceAwaitsPaymentOnlyWhileItsChoiceIsWithinItsWindow) {
    pkt::SC_TeQuanActiveData reply;
    // 5001 has an endtime still ahead, so only its bought state can keep its price from awaiting
    // payment.
    reply.buylist = {item(4001, 0, kNow + 60, 0), item(4002, 0, kNow, 0), item(5001, 1, kNow + 60, 100)};
    push(PktType::SC_TeQuanActiveData, reply);
    EXPECT_TRUE(pool().isHaveReadyJihuo(68));
    EXPECT_FALSE(pool().isHaveReadyJihuo(128)) << "its window ends now";
    EXPECT_FALSE(pool().isHaveReadyJihuo(98)) << "bought, not awaiting";
    EXPECT_FALSE(pool().isHaveReadyJihuo(198)) << "never chosen";
}

TEST_F(TeQuanTest, TheChoiceIsConfirmedOnceItIsBought) {
    EXPECT_TRUE(TeQuanMsg::sendTeQuanActiveOperate(4001));
    pkt::SC_TeQuanActiveData reply;
    reply.buylist = {item(4001, 0, kNow + 60, 0)};
    push(PktType::SC_TeQuanActiveData, reply);
    EXPECT_FALSE(client_.isShown(eUI::UI_CommonUIShowTips)) << "still awaiting payment";

    // The choice is made anew because the previous list cleared the remembered one; the bought
    // entry then arrives with a choice to confirm.
    EXPECT_TRUE(TeQuanMsg::sendTeQuanActiveOperate(4001)) << "the list settled the first choice";
    reply.buylist = {item(4001, 1, 0, 600)};
    push(PktType::SC_TeQuanActiveData, reply);
    EXPECT_TRUE(client_.isShown(eUI::UI_CommonUIShowTips));
}

TEST_F(TeQuanTest, OnlyAnAcceptedReplyForTheRememberedChoicePaysWithItsOffer) {
    // None of these goods belongs to 5001, which the case without an offer relies on.
    ShopMgr::get().chargelist = {goods(17, "tq_sweep"), goods(18, "tq_sweep2"), goods(20, "tq_short")};
    struct Case {
        const char* name;
        // Empty means that no choice is sent before the answer arrives.
        std::optional<std::uint32_t> chosen;
        std::uint8_t errorcode;
        std::uint16_t answered;
        // The product the order must name, or empty when no order may go out.
        std::optional<std::string> paid;
        // Whether the choice still awaits its payment afterwards, so that another is refused.
        bool awaiting;
    };
    const Case cases[] = {
        {"accepted", 4001, 0, 4001, "tq_sweep", true},
        {"another offer for another privilege", 6001, 0, 6001, "tq_short", true},
        {"refused", 4001, 3, 4001, std::nullopt, false},
        {"an answer for another choice", 4001, 0, 4002, std::nullopt, true},
        {"no choice made", std::nullopt, 0, 4001, std::nullopt, false},
        {"its offer is not in the goods list", 5001, 0, 5001, std::nullopt, false},
        {"an id sold by no offer", 1001, 0, 1001, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the choice left by the previous case. After an accepted one it is still
        // remembered, and the next send would be refused.
        pool().takeChosen();
        // Each case starts a payment of its own: the previous case's order is not awaited any more.
        chargeMsg::clearPending();
        if (c.chosen) {
            ASSERT_TRUE(TeQuanMsg::sendTeQuanActiveOperate(*c.chosen));
        }
        const std::size_t before = paymentsSent();
        push(PktType::SC_TeQuanActiveOperateRet, pkt::SC_TeQuanActiveOperateRet{c.errorcode, c.answered});
        ASSERT_EQ(paymentsSent() - before, c.paid ? 1u : 0u);
        // An answer for 4002 leaves the choice of 4001 waiting, whereas a refusal, or a choice
        // that cannot be paid for, forgets it so that the player can choose again.
        EXPECT_EQ(pool().chosen().has_value(), c.awaiting);
        if (c.paid) {
            const auto order =
                client_.lastSent<pkt::CS_PacketJsonMessage>(packetId(EScriptPacketType::EPacket_CS_Login));
            ASSERT_TRUE(order);
            const nlohmann::json sent = nlohmann::json::parse(order->jsonstr);
            EXPECT_EQ(sent.at("event"), "createOrder");
            EXPECT_EQ(sent.at("goods"), *c.paid);
        }
    }
    EXPECT_TRUE(client_.log().contains("privilege 5001 has no recharge goods to pay with; no payment"));
}

TEST_F(TeQuanTest, ASecondChoiceIsRefusedUntilTheFirstIsSettled) {
    // The goods for 4001 must be present: without them the accepted reply would drop the choice,
    // and 4002 would no longer be refused.
    ShopMgr::get().chargelist = {goods(17, "tq_sweep")};
    ASSERT_TRUE(TeQuanMsg::sendTeQuanActiveOperate(4001));
    EXPECT_FALSE(TeQuanMsg::sendTeQuanActiveOperate(4002)) << "the first choice awaits its payment";
    EXPECT_FALSE(TeQuanMsg::sendTeQuanActiveOperate(4001)) << "a second press of the same one too";
    EXPECT_EQ(client_.sentCount(PktType::CS_TeQuanActiveOperate), 1u);

    push(PktType::SC_TeQuanActiveOperateRet, pkt::SC_TeQuanActiveOperateRet{0, 4001});
    EXPECT_FALSE(TeQuanMsg::sendTeQuanActiveOperate(4002)) << "accepted: the payment is under way";

    push(PktType::SC_TeQuanActiveData, pkt::SC_TeQuanActiveData{});
    EXPECT_TRUE(TeQuanMsg::sendTeQuanActiveOperate(4002)) << "the next list settles it";
    push(PktType::SC_TeQuanActiveOperateRet, pkt::SC_TeQuanActiveOperateRet{1, 4002});
    EXPECT_TRUE(TeQuanMsg::sendTeQuanActiveOperate(4001)) << "a refusal leaves nothing awaiting";
    // Refused attempts send nothing, so only the three successful ones count: 4001, 4002 and 4001
    // again.
    EXPECT_EQ(client_.sentCount(PktType::CS_TeQuanActiveOperate), 3u);
}

// A step of kind 1 carries a checkpoint id as its first parameter, and kind 3 is a demon. A valid
// checkpoint leaves the queue and raises the result event, even with a demon beside it. A lone
// demon raises its own event and keeps the queue. Anything else, including two demons or an
// unreadable id, ends the sweep with the queue untouched.
TEST_F(TeQuanTest, SweepRepliesShortenTheQueue) {
    events_.listen({EVT::TEQUAN_CLEAN_RESULT, EVT::TEQUAN_RUQING_BACK, EVT::TEQUAN_CLEAN_OVER});
    struct Case {
        const char* name;
        std::vector<pkt::S2C_CleanUp> list;
        std::vector<std::uint32_t> queueAfter;
        std::size_t results;
        std::size_t demons;
        std::size_t over;
    };
    const Case cases[] = {
        {"a checkpoint and a demon",
         {step(1, {"10102", "3", "0"}), step(3, {"owner"})},
         {10101, 10103},
         1,
         0,
         0},
        {"a single demon", {step(3, {"owner"})}, {10101, 10102, 10103}, 0, 1, 0},
        {"two demons", {step(3, {"a"}), step(3, {"b"})}, {10101, 10102, 10103}, 0, 0, 1},
        {"nothing", {}, {10101, 10102, 10103}, 0, 0, 1},
        {"a checkpoint id that is no number", {step(1, {"x1", "3", "0"})}, {10101, 10102, 10103}, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events_.clear();
        // The queue is refilled for each case because a handled checkpoint shortens it: 10102
        // taken out of three leaves 10101 and 10103.
        pool().setTeqanCleanList({10101, 10102, 10103});
        push(PktType::SC_TeQuanCleanOut, pkt::SC_TeQuanCleanOut{c.list});
        EXPECT_EQ(pool().getTeqanCleanAll(), c.queueAfter);
        EXPECT_EQ(events_.count(EVT::TEQUAN_CLEAN_RESULT), c.results);
        EXPECT_EQ(events_.count(EVT::TEQUAN_RUQING_BACK), c.demons);
        EXPECT_EQ(events_.count(EVT::TEQUAN_CLEAN_OVER), c.over);
    }
    EXPECT_TRUE(client_.log().contains("privileged sweep step without a checkpoint id"));
}

TEST_F(TeQuanTest, AnEmptyQueueSendsNoSweep) {
    // Nothing has filled the queue yet, so the send is refused before the same call succeeds with
    // two checkpoints.
    EXPECT_FALSE(TeQuanMsg::sendTeQuanCleanOut(1, 5, {}));
    pool().setTeqanCleanList({10101, 10102});
    EXPECT_TRUE(TeQuanMsg::sendTeQuanCleanOut(1, 5, TeQuanFlags{true, false, true, false}));
    const auto sent = client_.lastSent<pkt::CS_TeQuanCleanOut>(PktType::CS_TeQuanCleanOut);
    ASSERT_TRUE(sent.has_value());
    // The checkpoint ids are not an argument of the send; they come from the pool's queue, in its
    // order.
    EXPECT_EQ(sent->checkpointId, (std::vector<std::uint32_t>{10101, 10102}));
    EXPECT_EQ(sent->times, 5u);
    EXPECT_TRUE(sent->autoAddTili);
    EXPECT_TRUE(sent->autoKill);
    EXPECT_FALSE(sent->autoSell);
}

TEST_F(TeQuanTest, PlansAreKeptByDungeonTypeAndASavedPlanIsFetchedAgain) {
    events_.listen(EVT::TEQUAN_UPDATEPLAN_BACK);
    pkt::SC_TeQuanPlan plans;
    plans.commonPlan.checkpointIdList = {10101};
    plans.elitePlan.checkpointIdList = {20101, 20102};
    plans.elitePlan.autoSell = true;
    push(PktType::SC_TeQuanPlan, plans);
    EXPECT_EQ(pool().getPlanByType(1).checkpointIdList, std::vector<std::uint32_t>{10101});
    EXPECT_TRUE(pool().getPlanByType(2).autoSell);
    // A type that the reply did not fill yields an empty plan, so callers can read it without
    // checking first.
    EXPECT_TRUE(pool().getPlanByType(3).checkpointIdList.empty());
    EXPECT_EQ(events_.count(EVT::TEQUAN_UPDATEPLAN_BACK), 1u);

    push(PktType::SC_TeQuanSavePlan, pkt::SC_TeQuanSavePlan{1});
    // This also shows that receiving the plans did not itself ask for them again; only a save
    // answered with 0 does.
    EXPECT_EQ(client_.sentCount(PktType::CS_TeQuanPlan), 0u) << "a refused save asks nothing";
    push(PktType::SC_TeQuanSavePlan, pkt::SC_TeQuanSavePlan{0});
    EXPECT_EQ(client_.sentCount(PktType::CS_TeQuanPlan), 1u);
}

}  // namespace
