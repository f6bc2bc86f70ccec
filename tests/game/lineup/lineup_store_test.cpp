/*
 * Feeds the lineup store server packets and client requests, then reads back what the store, the
 * runtime figures and the event listeners make of them. A full lineup or a single slot change
 * lands in the store by uuid, and the runtime works out its records and power from there. An
 * outgoing operate request marks the store as updating until a slot change, a time-out or leaving
 * the main scene ends the wait. Listeners are registered with the case as owner and removed by
 * that owner.
 */
#include "game/lineup/LineupFixture.h"

#include "app/global/EVT.h"
#include "app/public/CommonPacketQuiz.h"
#include "app/public/KnightPacket.h"
#include "app/public/LineupPacket.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/scene/SceneEvents.h"
#include "app/ui/MsgBoxMgr/WaitingLayer.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/knight/ItemTempMgr.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/knight/KnightEvents.h"
#include "app/ui/knight/KnightMsg.h"

#include <algorithm>

namespace lineuptest {
namespace {

class LineupStoreTest : public LineupTest {
  protected:
    void SetUp() override {
        LineupTest::SetUp();
        // Inventory first, lineup last: the lineup names its records by uuid, and a uuid the
        // inventory does not hold gives the runtime nothing.
        heroes({hero("main", 20001, 30), hero("sword", 21001, 20), hero("fairy", 21002, 20)});
        equipmentList({equipment("blade", 10001, 5)});
        lineup({slots({"main"})});
    }
};

// The case's own listener of the one-change event stands where the lineup screen will: after the window side.
TEST_F(LineupStoreTest, AOneChangeRecomputesBeforeTheRedPointTheScreenAndTheNotice) {
    std::vector<std::string> seen;
    std::int64_t snapshotPower = -1;
    std::int64_t powerAtNotice = -1;
    EventManager::registEvent(EVT::FORMATION_ONE_CHANGED, EventHandler([&](const EventArgs&) {
                                  seen.push_back("screen");
                                  snapshotPower = static_cast<std::int64_t>(
                                      gamedata::attribute(ItemTempMgr::get().getFormation(1), "zdl"));
                              }),
                              this);
    EventManager::registEvent(EVT::UI_RED_POINT_CLOSE,
                              EventHandler([&](const EventArgs&) { seen.push_back("red"); }), this);
    EventManager::registEvent(EVT::UI_RED_POINT_OPEN,
                              EventHandler([&](const EventArgs&) { seen.push_back("red"); }), this);
    EventManager::registEvent(EVT::EQUIP_OPERATOR_SUCCESS, EventHandler([&](const EventArgs& args) {
                                  seen.push_back(args.get<std::string>(0));
                                  powerAtNotice = FormationRuntimeMgr::get().getZDL();
                              }),
                              this);
    // Taken with the weapon still unworn: the popup's snapshot must equal it, and taking the
    // weapon off must bring the power back to it.
    const std::int64_t before = FormationRuntimeMgr::get().getZDL();

    oneChange(1, FormationPosType::weapon, "blade");
    // One change redraws the red points of every loaded module that shows one; all of them come first.
    ASSERT_GE(seen.size(), 3u);
    // The notice comes last and carries its operate word; the size check above keeps end() - 2
    // within the vector.
    EXPECT_EQ(std::vector<std::string>(seen.end() - 2, seen.end()),
              (std::vector<std::string>{"screen", "up"}));
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end() - 2, [](const std::string& what) {
        return what == "red";
    })) << ::testing::PrintToString(seen);
    EXPECT_EQ(snapshotPower, before) << "the popup's snapshot holds the figures from before the change";
    EXPECT_GT(powerAtNotice, before) << "the weapon counts by the time the windows hear of it";
    EXPECT_EQ(FormationRuntimeMgr::get().position(1).equipment[0]->data.uuid, "blade");

    // Emptied so that the last entry belongs to the second change, whose notice must read down.
    seen.clear();
    oneChange(1, FormationPosType::weapon, "");
    EXPECT_EQ(seen.back(), "down");
    EXPECT_EQ(FormationRuntimeMgr::get().getZDL(), before);

    // A uuid the inventory does not hold stays in the store and gives the runtime nothing.
    oneChange(8, FormationPosType::partner, "stranger");
    EXPECT_EQ(store().uuidAt(8, FormationPosType::partner), "stranger");
    EXPECT_EQ(FormationRuntimeMgr::get().position(8).partner, nullptr);
    EXPECT_EQ(store().uuidAt(2, FormationPosType::partner), "") << "only that position changed";
    // The handlers refer to locals of this body, so they are removed by their owner key before
    // those locals go out of scope.
    for (const EvtId event : {EVT::FORMATION_ONE_CHANGED, EVT::UI_RED_POINT_CLOSE, EVT::UI_RED_POINT_OPEN,
                              EVT::EQUIP_OPERATOR_SUCCESS}) {
        EventManager::removeObjectAllFunc(event, this);
    }
}

// A lineup change waits for its slot change; whatever becomes of the request, the lineup screen must not be
// left skipping its own redraw.
TEST_F(LineupStoreTest, TheUpdateMarkEndsWithTheReplyTheTimeOutOrTheClear) {
    struct Case {
        const char* name;
        std::function<void(LineupStoreTest&)> after;
        bool stillWaiting;
    };
    // The two timed cases stand two seconds either side of the limit: at the limit minus 2 the
    // mark still holds, at the limit plus 2 it is gone without any packet.
    const Case cases[] = {
        {"the slot change arrives",
         [](LineupStoreTest& t) { t.oneChange(2, FormationPosType::partner, "sword"); }, false},
        {"a slot change the lineup does not have still ends the wait",
         [](LineupStoreTest& t) { t.oneChange(13, FormationPosType::partner, "sword"); }, false},
        {"no answer within the waiting layer's time",
         [](LineupStoreTest& t) { t.client().runFor(WaitingLayer::kTimeoutSeconds - 2); }, true},
        {"no answer at all (a refused or lost request)",
         [](LineupStoreTest& t) { t.client().runFor(WaitingLayer::kTimeoutSeconds + 2); }, false},
        {"the main scene is left", [](LineupStoreTest& t) { t.client().enterLoginScene(); }, false},
    };
    for (const Case& c : cases) {
        KnightMsg::SendC2S_FormationOperatePacket("up", 2, FormationPosType::partner, "sword");
        // Checked before a frame runs: the send itself sets the mark and names the one-change
        // packet as the reply to wait for.
        ASSERT_TRUE(store().getIsUpdating()) << c.name;
        EXPECT_EQ(getTargetRetCmd(), packetId(PktType::S2C_PlayerFormationOneChange)) << c.name;
        c.after(*this);
        EXPECT_EQ(store().getIsUpdating(), c.stillWaiting) << c.name;
        // The case short of the limit leaves the mark set; without this reset the next round's
        // first check would pass even if its send marked nothing.
        store().setIsUpdating(false);
    }
    const auto sent = client().lastSent<pkt::C2S_FormationOperatePacket>(PktType::C2S_FormationOperatePacket);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->operate, "up");
    EXPECT_EQ(sent->partnerpos, 2u);
    EXPECT_EQ(sent->uuid, "sword");
}

// With a limit of T seconds, the first request goes out at 0 and is answered at T - 5, when the
// second goes out. Seven seconds later the clock is at T + 2, past the first limit, while the
// second has waited only 7. This needs T above 7.
TEST_F(LineupStoreTest, AnEarlierRequestsTimeOutDoesNotEndALaterWait) {
    KnightMsg::SendC2S_FormationOperatePacket("up", 2, FormationPosType::partner, "sword");
    client().runFor(WaitingLayer::kTimeoutSeconds - 5);
    oneChange(2, FormationPosType::partner, "sword");
    KnightMsg::SendC2S_FormationOperatePacket("up", 3, FormationPosType::partner, "fairy");
    client().runFor(7);
    EXPECT_TRUE(store().getIsUpdating()) << "the first request's wait ran out, not the second's";
    client().runFor(WaitingLayer::kTimeoutSeconds);
    EXPECT_FALSE(store().getIsUpdating());
}

TEST_F(LineupStoreTest, NothingIsMarkedWhileTheConnectionIsDown) {
    client().peer().closeFromPeer();
    // The poll lets the net manager take in the closed connection before the request is tried.
    engine::net::NetManager::GetShareNetManager().poll();
    KnightMsg::SendC2S_FormationOperatePacket("down", 1, FormationPosType::weapon, "blade");
    EXPECT_FALSE(store().getIsUpdating());
    EXPECT_EQ(client().sentCount(PktType::C2S_FormationOperatePacket), 0u);
    EXPECT_TRUE(client().log().containsError("while not connected"));
}

TEST_F(LineupStoreTest, TheSexChangeNamesTheMainHeroAndOnlyASuccessIsAnnounced) {
    KnightMsg::SendC2S_ChangeRoleSex();
    const auto sent = client().lastSent<pkt::CS_ChangeSex>(PktType::CS_ChangeSex);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->uuid, "main");
    int announced = 0;
    EventManager::registEvent(EVT::CHANGE_ROLESEX_OK, EventHandler([&](const EventArgs&) { ++announced; }),
                              this);
    // A result of 3 stays silent and 0 raises the event, so the count moves only on the second
    // push.
    client().push(PktType::SC_ChangeSex, pkt::SC_ChangeSex{3});
    EXPECT_EQ(announced, 0);
    client().push(PktType::SC_ChangeSex, pkt::SC_ChangeSex{0});
    EXPECT_EQ(announced, 1);
    EventManager::removeObjectAllFunc(EVT::CHANGE_ROLESEX_OK, this);
}

TEST_F(LineupStoreTest, TheFullLineupFeedsThePlayerAndTheMainHeroHook) {
    // The setup gave the main hero level 30, so a 33 on the player can only come from this second
    // pair of lists.
    heroes({hero("main", 20001, 33)});
    lineup({slots({"main"})});
    EXPECT_EQ(PlayerData::get().getLevel(), 33) << "the player's level follows the main hero";
    EXPECT_EQ(BagServices::lineup().lineupUuid(1, FormationPosType::partner), "main");
    // The hook writes the uuid at once, whether or not a hero record exists for it. Code calling
    // getMainPartner in between must expect null.
    BagServices::lineup().setMainPartnerUID("main-2");
    EXPECT_EQ(getMainPartner(), nullptr) << "the new record is not held yet";
    EXPECT_EQ(store().uuidAt(1, FormationPosType::partner), "main-2");
}

}  // namespace
}  // namespace lineuptest
