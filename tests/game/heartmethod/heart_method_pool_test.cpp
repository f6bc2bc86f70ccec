// The heart-method pool and messages: replies applied to the pool, the success codes, the level records,
// the privilege and cooldown ticks, and what survives leaving the main scene.

#include "HeartMethodFixture.h"

#include "app/public/HeartMethodPacket.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/xinfaSystem/XinfaEvents.h"
#include "app/ui/xinfaSystem/XinfaSystem.h"

#include <optional>

namespace heartmethodtest {
namespace {

using Pool = XinfaDataPool;

TEST_F(HeartMethodTest, MainRepliesMapWireStatesAndKeepUnlistedPrivileges) {
    // Both privileges start out awaiting payment, so the replies below can show which of them a
    // list touches. Entries of type 1 reach the ZZ getters and entries of type 2 the HG ones.
    pool().setTequanTime(tequanType::ZZType, kNow + 600);
    pool().setTequanTime(tequanType::HGType, kNow + 600);

    // Only the crown is listed, as bought: the supreme one keeps awaiting its payment.
    push(PktType::SC_HeartSystemMainRet, mainRecord({{2, 1, static_cast<std::uint32_t>(kNow + 3 * 86400)}}));
    EXPECT_EQ(pool().getZZjihuo(), Pool::kAwaitingPayment);
    EXPECT_EQ(pool().getHGjihuo(), Pool::kActive) << "wire state 1 is the pool's state 2";
    // The entry's end time is turned into seconds from now: kNow + 259200 less kNow gives 259200.
    // The payment countdown drops to 0, since a bought privilege no longer waits.
    EXPECT_EQ(pool().getHGDuration(), 3 * 86400);
    EXPECT_EQ(pool().getHGTime(), 0);

    // Wire state 0 is the pool's state 1 and keeps the countdown as it was.
    const std::int64_t countdown = pool().getZZTime();
    push(PktType::SC_HeartSystemMainRet, mainRecord({{1, 0, 0}}));
    EXPECT_EQ(pool().getZZjihuo(), Pool::kAwaitingPayment);
    EXPECT_EQ(pool().getZZTime(), countdown);

    // An empty list is not the same as a list that leaves a privilege out: the first clears both
    // privileges, the second leaves the unlisted one alone.
    push(PktType::SC_HeartSystemMainRet, mainRecord());
    EXPECT_EQ(pool().getZZjihuo(), Pool::kNone) << "an empty list clears even a waiting activation";
    EXPECT_EQ(pool().getHGjihuo(), Pool::kNone);
    ASSERT_TRUE(pool().getXinFaData().has_value());
    EXPECT_EQ(pool().getXinfaAttr().size(), 1u) << "the rows of the main reply are the baseline";
}

// The pool's current page decides where a main reply goes. With no page set it raises the lineup
// event; with a page set it raises the window event carrying that page, and the lineup count stays
// at 1.
TEST_F(HeartMethodTest, MainRepliesGoToTheLineupOrToTheHeartMethodWindows) {
    int knight = 0;
    std::optional<XinFaPage> page;
    EventManager::registEvent(EventHandler([&](const evt::XinFa_MAIN_KNIGHT&) { ++knight; }), this);
    EventManager::registEvent(EventHandler([&](const evt::XinFa_MAIN_UP& up) { page = up.page; }), this);
    push(PktType::SC_HeartSystemMainRet, mainRecord());
    EXPECT_EQ(knight, 1);
    EXPECT_FALSE(page.has_value());
    pool().setCurPage(XinFaPage::XINFAXL);
    push(PktType::SC_HeartSystemMainRet, mainRecord());
    EXPECT_EQ(knight, 1);
    EXPECT_EQ(page, XinFaPage::XINFAXL);
    EventManager::removeObjectAllFunc(EVT::XinFa_MAIN_KNIGHT, this);
    EventManager::removeObjectAllFunc(EVT::XinFa_MAIN_UP, this);
}

TEST_F(HeartMethodTest, TheLevelReplyIsRaisedBeforeItsRecordIsWritten) {
    // Starts at a value no reply here produces, so finding it empty later proves that the handler
    // ran and read an empty record.
    std::optional<std::int64_t> seenDuringEvent = 99;
    int raised = 0;
    EventManager::registEvent(EventHandler([&](const evt::XINFA_LEVELBACK& back) {
                                  ++raised;
                                  EXPECT_EQ(back.leveltype, 1);
                                  EXPECT_EQ(back.level, 11);
                                  seenDuringEvent = pool().getXinfaLv(2);
                              }),
                              this);
    // Code 1 means success for refine, switch and activation replies but a refusal here, so a
    // shared success check would break this reply.
    levelReply(1, "hero-a", 11, 1);
    EXPECT_EQ(raised, 0) << "the level reply succeeds with 0 only";
    EXPECT_FALSE(pool().getXinfaLv(2).has_value());

    levelReply(1, "hero-a", 11, 0);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(seenDuringEvent.has_value()) << "the window reads the level it had before the step";
    EXPECT_EQ(pool().getXinfaLv(2), 11);
    EXPECT_EQ(pool().getXinfaULvPos("hero-a"), 2);
    EventManager::removeObjectAllFunc(EVT::XINFA_LEVELBACK, this);
}

TEST_F(HeartMethodTest, LevelRecordsFollowTheHeroNotThePosition) {
    levelReply(1, "hero-a", 40, 0);
    // With leveltype 2 the level goes to the breakthrough record, so hero-b at position 3 gets
    // breakthrough 1 and still has no level.
    levelReply(2, "hero-b", 1, 0);
    EXPECT_EQ(pool().getXinfaBreak(3), 1);
    EXPECT_FALSE(pool().getXinfaLv(3).has_value());
    EXPECT_FALSE(pool().getXinfaULvPos("hero-b").has_value()) << "a breakthrough alone is no level record";

    // A lineup change: hero C now stands where hero A stood, hero A moved to position 5.
    stand("hero-c", 2);
    stand("hero-a", 5);
    EXPECT_FALSE(pool().getXinfaLv(2).has_value()) << "the new hero at position 2 must not inherit the level";
    EXPECT_EQ(pool().getXinfaLv(5), 40);
    EXPECT_EQ(pool().getXinfaULvPos("hero-a"), 5);

    // The formation runtime asks by hero.
    EXPECT_EQ(BagServices::teamState().heartMethodLevel("hero-a"), 40);
    EXPECT_FALSE(BagServices::teamState().heartMethodLevel("hero-c").has_value());
    EXPECT_EQ(BagServices::teamState().heartMethodPosition("hero-a"), 5);
}

TEST_F(HeartMethodTest, RefineAndSwitchSucceedWithOneAndRefusalsChangeNothing) {
    int refined = 0;
    int switched = 0;
    EventManager::registEvent(EventHandler([&](const evt::XINFA_XILIANBACK&) { ++refined; }), this);
    EventManager::registEvent(EVT::XINFA_CHANGEBACK, EventHandler([&](const EventArgs&) { ++switched; }),
                              this);
    // Both refusals carry usable data, a row and an end time 60 seconds ahead, so the checks show
    // that the code alone keeps them from being applied.
    push(PktType::SC_HeartSystemClearRet, pkt::SC_HeartSystemClearRet{0, {row(2, 1, 1)}});
    push(PktType::SC_HeartSystemChangeRet,
         pkt::SC_HeartSystemChangeRet{0, static_cast<std::uint32_t>(kNow + 60)});
    EXPECT_EQ(refined, 0);
    EXPECT_EQ(switched, 0);
    EXPECT_FALSE(pool().getAttrChangeCD()) << "a refused switch leaves the cooldown as it was";

    push(PktType::SC_HeartSystemClearRet, pkt::SC_HeartSystemClearRet{1, {row(2, 1, 1)}});
    push(PktType::SC_HeartSystemChangeRet,
         pkt::SC_HeartSystemChangeRet{1, static_cast<std::uint32_t>(kNow + 3)});
    EXPECT_EQ(refined, 1);
    EXPECT_EQ(switched, 1);
    EXPECT_TRUE(pool().getAttrChangeCD());
    EXPECT_EQ(pool().getChangeTime(), 3);
    EXPECT_TRUE(pool().getXinfaAttr().empty()) << "neither reply touches the baseline";

    int ticks = 0;
    EventManager::registEvent(EVT::XINFA_CHANGE_TIME, EventHandler([&](const EventArgs&) { ++ticks; }), this);
    // The cooldown lasts 3 seconds, and running 6.5 leaves time for surplus ticks to show up. A
    // count of exactly 3 means that the ticking ended by itself.
    client().runFor(6.5);
    EXPECT_EQ(ticks, 3) << "one tick per second left";
    EXPECT_FALSE(pool().getAttrChangeCD());
    EXPECT_FALSE(pool().cooldownTicking());
    for (const EvtId id : {EVT::XINFA_XILIANBACK, EVT::XINFA_CHANGEBACK, EVT::XINFA_CHANGE_TIME}) {
        EventManager::removeObjectAllFunc(id, this);
    }
}

TEST_F(HeartMethodTest, AnActivationCountsDownAndLapsesThenTheTickStops) {
    push(PktType::SC_HeartSystemActivationRet,
         pkt::SC_HeartSystemActivationRet{0, 1, static_cast<std::uint32_t>(kNow + 2)});
    EXPECT_EQ(pool().getZZjihuo(), Pool::kNone) << "a refused activation changes nothing";
    EXPECT_FALSE(pool().privilegeTicking());

    // The end time is 2 seconds ahead, so the privilege waits through two ticks, lapses on the
    // third and the ticking stops on the fourth.
    push(PktType::SC_HeartSystemActivationRet,
         pkt::SC_HeartSystemActivationRet{1, 1, static_cast<std::uint32_t>(kNow + 2)});
    EXPECT_EQ(pool().getZZjihuo(), Pool::kAwaitingPayment);
    EXPECT_EQ(pool().getZZTime(), 2);
    ASSERT_TRUE(pool().privilegeTicking());

    // Two seconds of countdown, the lapse one tick after it reached 0, then 5 and the tick stops.
    EXPECT_EQ(codesOver(2), (std::vector<int>{1, 4, 1, 4}));
    EXPECT_EQ(pool().getZZjihuo(), Pool::kAwaitingPayment);
    EXPECT_EQ(codesOver(1), (std::vector<int>{3, 4}));
    EXPECT_EQ(pool().getZZjihuo(), Pool::kNone);
    // The closing 5 comes alone, without the 4 that followed the other codes, and nothing is
    // raised after it.
    EXPECT_EQ(codesOver(1), (std::vector<int>{5}));
    EXPECT_FALSE(pool().privilegeTicking());
    EXPECT_TRUE(codesOver(3).empty());
}

TEST_F(HeartMethodTest, APurchaseConfirmationActivatesEvenWithoutARequest) {
    int changed = 0;
    EventManager::registEvent(EVT::XINFA_TEQUAN_CHANGESTATE,
                              EventHandler([&](const EventArgs&) { ++changed; }), this);
    // Builds the same bought entry under either code, so the refused and the accepted confirmation
    // differ in nothing else.
    const auto confirmation = [](std::uint8_t code) {
        return pkt::SC_ChargeOkHeartSys{code, {{2, 1, static_cast<std::uint32_t>(kNow + 86400)}}};
    };
    push(PktType::SC_ChargeOkHeartSys, confirmation(0));
    EXPECT_EQ(pool().getHGjihuo(), Pool::kNone);
    // The code reports success but there is no entry to apply, so neither the state nor the change
    // event may follow.
    push(PktType::SC_ChargeOkHeartSys, pkt::SC_ChargeOkHeartSys{1, {}});
    EXPECT_EQ(changed, 0) << "a confirmation without an entry is logged and ignored";
    push(PktType::SC_ChargeOkHeartSys, confirmation(1));
    EXPECT_EQ(pool().getHGjihuo(), Pool::kActive);
    EXPECT_EQ(pool().getHGDuration(), 86400);
    EXPECT_EQ(changed, 1);
    EventManager::removeObjectAllFunc(EVT::XINFA_TEQUAN_CHANGESTATE, this);
}

TEST_F(HeartMethodTest, ThePrivilegeListRaisesTheWindowOnlyWhenAsked) {
    int opened = 0;
    EventManager::registEvent(EVT::XINFA_TEQUAN, EventHandler([&](const EventArgs&) { ++opened; }), this);
    // The type 2 entry ends 100 seconds ahead and must show as a countdown of 100. The type 7
    // entry belongs to neither privilege and must not disturb the one beside it.
    const pkt::SC_HeartSystemActOpenRet list{{{2, static_cast<std::uint32_t>(kNow + 100)}, {7, 5}}};
    push(PktType::SC_HeartSystemActOpenRet, list);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(pool().getHGjihuo(), Pool::kAwaitingPayment);
    EXPECT_EQ(pool().getHGTime(), 100);
    EXPECT_EQ(pool().getZZjihuo(), Pool::kNone) << "other types are skipped";
    // The request is a flag that the next list consumes. Of the two identical lists that follow,
    // the first raises the event and the second only updates the pool.
    pool().setEnterTequan();
    push(PktType::SC_HeartSystemActOpenRet, list);
    push(PktType::SC_HeartSystemActOpenRet, list);
    EXPECT_EQ(opened, 1) << "the request is used once";
    EventManager::removeObjectAllFunc(EVT::XINFA_TEQUAN, this);
}

TEST_F(HeartMethodTest, AWaitingActivationHoldsItsPriceOnly) {
    struct Case {
        int awaiting;
        std::int64_t price;
        bool ready;
    };
    // A price of 30 belongs to type 1 and 50 to type 2. Case{1, 30} is ready because the waiting
    // type and the price agree, Case{1, 50} is not because the price is the other type's, and 40
    // matches neither.
    for (const Case& c : {Case{0, 30, false}, Case{1, 30, true}, Case{1, 50, false}, Case{2, 50, true},
                          Case{2, 30, false}, Case{1, 40, false}, Case{2, 40, false}}) {
        // The pool outlives each round of the loop, so without the reset a waiting activation from
        // one case would leak into the next.
        pool().reset();
        if (c.awaiting != 0) {
            pool().setTequanTime(c.awaiting, kNow + 900);
        }
        EXPECT_EQ(pool().isHaveReadyJihuo(c.price), c.ready)
            << "awaiting " << c.awaiting << ", price " << c.price;
        // This check takes a type where the one above takes a price, and it holds for ZZType in
        // exactly the cases where type 1 is waiting.
        EXPECT_EQ(pool().isHaveSameMoney(tequanType::ZZType), c.awaiting == 1)
            << "the same-price check includes the pool's own offer";
    }
}

// Leaving the scene and changing the account are separate steps. The first must keep levels and a
// waiting activation, as the same player may come back; the second must empty both and also stop
// the privilege tick.
TEST_F(HeartMethodTest, LeavingTheMainSceneKeepsThePoolAndAnotherAccountEmptiesIt) {
    levelReply(1, "hero-a", 30, 0);
    pool().setTequanTime(tequanType::ZZType, kNow + 900);
    MainSceneExit::run(client().scene());
    EXPECT_EQ(pool().levelOfHero("hero-a"), 30);
    EXPECT_EQ(pool().getZZjihuo(), Pool::kAwaitingPayment);
    MainSceneExit::accountChanged();
    EXPECT_FALSE(pool().levelOfHero("hero-a").has_value()) << "the next account must not see the levels";
    EXPECT_EQ(pool().getZZjihuo(), Pool::kNone);
    EXPECT_FALSE(pool().privilegeTicking());
}

TEST_F(HeartMethodTest, RequestsCarryTheirWireForms) {
    XinfaMsg::send_CS_HeartSystemClear("hero-a", {12, 0, -1});
    const auto refine = client().lastSent<pkt::CS_HeartSystemClear>(PktType::CS_HeartSystemClear);
    ASSERT_TRUE(refine.has_value());
    EXPECT_EQ(refine->typeid_, (std::vector<std::int16_t>{12, 0, -1}));
    EXPECT_EQ(refine->defineid, "hero-a");
    // A list of two slots is dropped before sending. The count therefore stays at 1, which is the
    // valid request above; unused slots have to be filled in, as the -1 there does.
    XinfaMsg::send_CS_HeartSystemClear("hero-a", {12, 0});
    EXPECT_EQ(client().sentCount(PktType::CS_HeartSystemClear), 1u) << "a refine always names three slots";
    XinfaMsg::send_CS_HeartSystemActivation(2);
    const auto activation =
        client().lastSent<pkt::CS_HeartSystemActivation>(PktType::CS_HeartSystemActivation);
    ASSERT_TRUE(activation.has_value());
    EXPECT_EQ(activation->activeid, 2u);
}

}  // namespace
}  // namespace heartmethodtest
