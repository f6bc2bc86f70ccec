// The wing message module: which requests wait, and how the feathering, advance and inlay answers patch the
// record and tell the pages.

#include "app/global/EVT.h"
#include "app/public/WingPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/wing/WingEvents.h"
#include "game/wing/WingFixture.h"

namespace {

using namespace wingtest;

// Pushes server answers at the client and watches two results: the inventory's record of wing w1
// and the events fired for the pages. Listeners turn each event into a short text in a shared
// list, so a test can compare kind, order and number at once. Requests go the other way: they are
// sent through the message module, and the test looks at the packet count and at the waiting
// layer. The listeners are tied to the fixture and have to go before it does.
class WingMsgTest : public WingTest {
  protected:
    void SetUp() override {
        WingTest::SetUp();
        EventManager::registEvent(EventHandler([this](const evt::WINGYUHUA_OK& e) {
                                      heard.push_back("yuhua " + std::to_string(e.uptype) + " " +
                                                      std::to_string(e.isluck) + " " +
                                                      std::to_string(e.addexp));
                                  }),
                                  this);
        EventManager::registEvent(EVT::WINGDEVELOPEUI_UPDATE,
                                  EventHandler([this](const EventArgs&) { heard.push_back("update"); }),
                                  this);
        EventManager::registEvent(EventHandler([this](const evt::WINGJINJIE_OK& e) {
                                      heard.push_back("jinjie " + std::to_string(e.record.defineid));
                                  }),
                                  this);
        EventManager::registEvent(EVT::WINGINLAY_OK,
                                  EventHandler([this](const EventArgs&) { heard.push_back("inlay"); }), this);
        EventManager::registEvent(EventHandler([this](const evt::WINGQIANGHUA_OK& e) {
                                      heard.push_back("qianghua " + std::to_string(e.reply.err));
                                  }),
                                  this);
        // The stored wing starts with one star, which the feathering test measures its answers
        // against.
        wings({wing("w1", kOrangeWing, 3, 0, 0, 1)});
    }
    void TearDown() override {
        // The handlers capture this, so one left registered would write into a destroyed fixture
        // when a later test fires the event.
        for (EvtId id : {EVT::WINGYUHUA_OK, EVT::WINGDEVELOPEUI_UPDATE, EVT::WINGJINJIE_OK, EVT::WINGINLAY_OK,
                         EVT::WINGQIANGHUA_OK}) {
            EventManager::removeObjectAllFunc(id, this);
        }
        WingTest::TearDown();
    }
    // Looks the wing up again at every call, so a check after a push reads the patched record. It
    // needs w1 in the inventory, as the pointer is used untested.
    const pkt::InventoryWing& record() { return InventoryData::get().GetWingDataWithUUID("w1")->data; }

    // One text per event in firing order. Tests compare the whole list, so an extra event fails
    // them just as a lost one does.
    std::vector<std::string> heard;
};

TEST_F(WingMsgTest, StrengthenAndRefineSendWithoutWaitingTheOthersWait) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*send)();
        PacketId type;
        bool waits;
    };
    const Case cases[] = {
        {"strengthen", [] { WingMsg::SendCS_WingQianghua("w1"); }, PktType::CS_WingQianghua, false},
        {"ten", [] { WingMsg::SendCS_WingQianghua_Ten("w1"); }, PktType::CS_WingQianghuaTen, false},
        {"refine",
         [] {
             WingMsg::SendCS_WingRefine("w1", {1, 0, 2, 0});
         },
         PktType::CS_WingJinglian, false},
        {"star", [] { WingMsg::SendCS_WingUpdateStar("w1"); }, PktType::CS_WingUpdateStar, true},
        {"advance", [] { WingMsg::SendCS_WingJinjie("w1"); }, PktType::CS_WingJinjie, true},
        {"inlay",
         [] {
             WingMsg::SendCS_WingInlay({"w1", 2, 7001});
         },
         PktType::CS_WingInlay, true},
    };
    for (const Case& c : cases) {
        // Sent packets pile up over the cases, so the check is on the growth by one, not on the
        // total.
        const std::size_t before = client.sentCount(c.type);
        c.send();
        EXPECT_EQ(client.sentCount(c.type), before + 1) << c.name;
        EXPECT_EQ(client.isShown(eUI::UI_WAITINGLAYER), c.waits) << c.name;
        // A layer left open by one case would be counted as the next one's.
        if (client.isOpen(eUI::UI_WAITINGLAYER)) {
            client.close(eUI::UI_WAITINGLAYER);
        }
    }
    const auto refine = client.lastSent<pkt::CS_WingJinglian>(PktType::CS_WingJinglian);
    ASSERT_TRUE(refine);
    EXPECT_EQ(refine->uuid, "w1");
    // The four stone counts keep their places, zeros included: {1, 0, 2, 0} goes out as jls1 to
    // jls4.
    EXPECT_EQ((std::array<int, 4>{refine->jls1, refine->jls2, refine->jls3, refine->jls4}),
              (std::array<int, 4>{1, 0, 2, 0}));
}

TEST_F(WingMsgTest, AFeatheringAnswerFiresANewStarOnlyAboveTheStoredOne) {
    // Star 1 equals the stored star, so only the experience moves, to 80, and the event carries
    // type 1. The next answer brings star 2, above the stored 1: type 2, followed by an update for
    // the pages.
    client.push(PktType::SC_WingUpdateStar, pkt::SC_WingUpdateStar{"w1", 0, 1, 30, 80, 1});
    EXPECT_EQ(heard, std::vector<std::string>{"yuhua 1 1 30"});
    EXPECT_EQ(record().exdata.front().upstarexp, 80u);
    EXPECT_EQ(record().exdata.front().upstarlevel, 1);

    heard.clear();
    client.push(PktType::SC_WingUpdateStar, pkt::SC_WingUpdateStar{"w1", 0, 0, 20, 0, 2});
    EXPECT_EQ(heard, (std::vector<std::string>{"yuhua 2 0 20", "update"}));
    EXPECT_EQ(record().exdata.front().upstarlevel, 2);
    EXPECT_EQ(record().exdata.front().upstarexp, 0u);

    heard.clear();
    // The error code 3 comes with star 3 and 99 experience, and neither may reach the record.
    client.push(PktType::SC_WingUpdateStar, pkt::SC_WingUpdateStar{"w1", 3, 0, 20, 99, 3});
    EXPECT_TRUE(heard.empty()) << "a refused attempt changes nothing";
    EXPECT_EQ(record().exdata.front().upstarlevel, 2);
    EXPECT_EQ(record().exdata.front().upstarexp, 0u);
}

TEST_F(WingMsgTest, AdvanceAndInlayPatchTheRecord) {
    // The event already carries the new id, 81001, and the table row is exchanged with it;
    // otherwise colour and attributes would still be read from the old wing.
    client.push(PktType::SC_WingJinjieRet, pkt::SC_WingJinjieRet{"w1", kGreenWing});
    EXPECT_EQ(heard, (std::vector<std::string>{"jinjie 81001", "update"}));
    EXPECT_EQ(record().defineid, kGreenWing);
    EXPECT_EQ(InventoryData::get().GetWingDataWithUUID("w1")->row->color, 2) << "the row follows";

    heard.clear();
    client.push(PktType::SC_WingJinjieRet, pkt::SC_WingJinjieRet{"w1", 99999});
    EXPECT_TRUE(heard.empty()) << "an advance to a wing the tables lack keeps the record";
    EXPECT_EQ(record().defineid, kGreenWing);

    client.push(PktType::SC_WingInlay, pkt::SC_WingInlay{"w1", 3, 7001});
    // Slots count from 1 on the wire and from 0 in the record: slot 3 lands at index 2 and slot 7
    // at index 6, with 0 in the slots not filled.
    client.push(PktType::SC_WingInlay, pkt::SC_WingInlay{"w1", 7, 7002});
    EXPECT_EQ(record().gem, (std::vector<std::uint32_t>{0, 0, 7001, 0, 0, 0, 7002}));
    client.push(PktType::SC_WingInlay, pkt::SC_WingInlay{"w1", 3, 0});
    EXPECT_EQ(record().gem[2], 0u) << "0 takes the gem out";
    EXPECT_EQ(heard, (std::vector<std::string>{"inlay", "inlay", "inlay"}));

    heard.clear();
    client.push(PktType::SC_WingInlay, pkt::SC_WingInlay{"w1", 8, 7001});
    client.push(PktType::SC_WingInlay, pkt::SC_WingInlay{"gone", 1, 7001});
    client.push(PktType::SC_WingUpdateStar, pkt::SC_WingUpdateStar{"gone", 0, 0, 20, 0, 2});
    EXPECT_TRUE(heard.empty()) << "a socket past the seventh or an unknown wing is logged and dropped";
    EXPECT_EQ(record().gem.size(), 7u);
}

TEST_F(WingMsgTest, AStrengthenAnswerPassesItsCodeOn) {
    // Both codes reach the listener, 1 and 0, unlike a refused feathering answer, which fires
    // nothing.
    client.push(PktType::SC_WingQianghuaRet, pkt::SC_WingQianghuaRet{"w1", 3, 0, 1});
    client.push(PktType::SC_WingQianghuaRet, pkt::SC_WingQianghuaRet{"w1", 4, 0, 0});
    EXPECT_EQ(heard, (std::vector<std::string>{"qianghua 1", "qianghua 0"}));
}

}  // namespace
