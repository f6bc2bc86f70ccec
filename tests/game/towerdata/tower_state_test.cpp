// The layered tower's state as its replies arrive on a connected client in the main scene: what each reply
// stores and which event it sends, the box rule, the discount text, and the account switch.

#include "support/TestClient.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/EventPayload.h"
#include "app/public/LayerTowerPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/config/LevelLimit.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/Shen_JZDnew/ShenJZDnewWindowIds.h"
#include "app/ui/Shen_JZDnew/Shen_JZDMsg.h"
#include "app/ui/Shen_JZDnew/Shen_JZDProtocol.h"
#include "app/ui/Shen_JZDnew/SjzdEvents.h"
#include "app/ui/wanfa/Wanfa.h"

#include "support/ProbeWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Pushes tower replies into a connected client and checks what Shen_JZDProtocol stores, which
// events go out and at what moment. SetUp brings the client into the main scene and then resets
// the shared protocol object, which would otherwise carry state from one test to the next.
// listen() registers counting handlers under the fixture's address, and TearDown removes them by
// that address, since they point into the fixture. Later tests cover the other direction, the
// fields of outgoing requests, as well as the account switch, the config tables and the red point.
class TowerStateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client.connectGameServer();
        client.enterMainScene();
        tower().reset();
    }
    void TearDown() override {
        for (const EvtId event : listened) {
            EventManager::removeObjectAllFunc(event, this);
        }
    }

    static Shen_JZDProtocol& tower() { return Shen_JZDProtocol::get(); }

    // Counts the sends of each event; `onSend` runs inside the send, where the state is as the handler left
    // it at that moment.
    void listen(std::initializer_list<EvtId> events, std::function<void(EvtId)> onSend = {}) {
        for (const EvtId event : events) {
            listened.push_back(event);
            // The count rises before onSend runs. The callback is copied into the handler, but
            // what it captures by reference must live as long as the handler stays registered.
            EventManager::registEvent(event, EventHandler([this, event, onSend](const EventArgs&) {
                                          ++sends[event];
                                          if (onSend) {
                                              onSend(event);
                                          }
                                      }),
                                      this);
        }
    }
    // An event that was never sent reads as 0, because the map creates a missing entry with that
    // value.
    int sent(EvtId event) { return sends[event]; }

    TestClient client;
    std::vector<EvtId> listened;
    std::map<EvtId, int> sends;
};

// A reply with three layers and different numbers in its main counts, so a value stored in the
// wrong member shows up. Only the layer of the current run varies; 0 means no run. The first two
// numbers of the offer are read back as price 300 and priceoff 180.
pkt::SC_Sjzd_GetAllLayerInfo allLayers(std::uint8_t curlayer) {
    pkt::SC_Sjzd_GetAllLayerInfo msg;
    msg.info = {{9}, {4}, {0}};
    msg.maxstar = 13;
    msg.maxlayer = 2;
    msg.maxlevel = 3;
    msg.freetimes = 1;
    msg.unfreetimes = 2;
    msg.awardindex = 1;
    msg.curlayer = curlayer;
    msg.secret = {300, 180, 4, 30001, 2, 0};
    return msg;
}

// Layer 0 marks the record of a run that has ended, and success follows from it, so a caller
// cannot build a record where the two disagree.
pkt::SC_Sjzd_BattleEnd battleEnd(std::uint8_t curlayer, std::uint16_t curlevel, std::uint32_t maxstar,
                                 std::uint16_t score) {
    pkt::SC_Sjzd_BattleEnd msg;
    msg.sumstar = 7;
    msg.curlevel = curlevel;
    msg.curlayer = curlayer;
    msg.maxstar = maxstar;
    msg.score = score;
    msg.success = curlayer != 0;
    return msg;
}

TEST_F(TowerStateTest, TheAllLayerReplyStoresTheLayersAttemptsAndTheSharedOfferBeforeItsEvent) {
    struct Case {
        std::uint8_t curlayer;
        std::int64_t curLevel;
    };
    // With no run curLevel becomes 1 and not 0; during a run it is the run's layer, here 3.
    for (const Case c : {Case{0, 1}, Case{3, 3}}) {
        tower().reset();
        // The star tower's state is emptied as well, so that the record found below must have been
        // created by this reply.
        SjzdState::get().reset();
        sends.clear();
        bool storedFirst = false;
        // Runs while the event is being sent. unfreetimes is 0 after the reset and 2 in the reply,
        // so seeing 2 here means the counts were stored before the send.
        listen({EVT::SJZD_GETALLINFO}, [&storedFirst](EvtId) {
            storedFirst = tower().getSJZDData().has_value() && tower().unfreetimes == 2;
        });
        client.push(PktType::SC_Sjzd_GetAllLayerInfo, allLayers(c.curlayer));

        EXPECT_EQ(tower().curLevel, c.curLevel) << "curlayer " << int{c.curlayer};
        EXPECT_EQ(tower().freetimes, 1u);
        EXPECT_EQ(tower().unfreetimes, 2u);
        EXPECT_EQ(tower().MaxStarxing, 13u);
        ASSERT_TRUE(tower().getSJZDData().has_value());
        EXPECT_EQ(tower().getSJZDData()->info.size(), 3u);
        EXPECT_EQ(sent(EVT::SJZD_GETALLINFO), 1);
        EXPECT_TRUE(storedFirst) << "listeners see the stored record";
        // The star tower's record is created for the offer when missing.
        ASSERT_TRUE(SjzdState::get().sjzd.has_value());
        EXPECT_EQ(SjzdState::get().sjzd->secret.priceoff, 180u);
        // The handler refers to storedFirst, which ends with this round, and a handler left
        // registered would make the next round count its event twice.
        EventManager::removeObjectAllFunc(EVT::SJZD_GETALLINFO, this);
    }
}

TEST_F(TowerStateTest, AnOfferWrittenIntoAnExistingStarTowerRecordKeepsTheRestOfIt) {
    SjzdState::get().sjzd.emplace();
    // A value the reply does not carry: it survives only if the offer is written into the existing
    // record instead of a new one.
    SjzdState::get().sjzd->currlevel = 17;
    client.push(PktType::SC_Sjzd_GetAllLayerInfo, allLayers(0));
    ASSERT_TRUE(SjzdState::get().sjzd.has_value());
    EXPECT_EQ(SjzdState::get().sjzd->currlevel, 17u);
    EXPECT_EQ(SjzdState::get().sjzd->secret.price, 300u);
}

TEST_F(TowerStateTest, EachReplyReplacesItsRecordAndCurLevelFollowsTheLastKind) {
    listen({EVT::SJZD_GETONEBYONE, EVT::SJZD_SXSDMSG});
    client.push(PktType::SC_Sjzd_GetAllLayerInfo, allLayers(2));
    EXPECT_EQ(tower().curLevel, 2) << "the layer";

    pkt::SC_Sjzd_GetLayerDetailInfo detail;
    // Four entries, the last still at 0 stars, so curLevel becomes the number of entries: the
    // stage to fight next.
    detail.info = {{3}, {2}, {3}, {0}};
    detail.score = 8;
    client.push(PktType::SC_Sjzd_GetLayerDetailInfo, detail);
    EXPECT_EQ(tower().curLevel, 4) << "the next stage";
    EXPECT_EQ(sent(EVT::SJZD_GETONEBYONE), 1);

    client.push(PktType::SC_Sjzd_BattleEnd, battleEnd(2, 4, 21, 11));
    EXPECT_EQ(tower().curLevel, 4) << "the stages cleared";
    EXPECT_EQ(tower().MaxStarxing, 21u) << "a battle of a run going on carries the best total";
    EXPECT_EQ(sent(EVT::SJZD_SXSDMSG), 0) << "outside a sweep the battle record sends nothing";

    // The run ends: its record replaces the last one whole, but the best total stays.
    client.push(PktType::SC_Sjzd_BattleEnd, battleEnd(0, 5, 0, 0));
    ASSERT_TRUE(tower().getBattleInfo().has_value());
    EXPECT_EQ(tower().getBattleInfo()->curlayer, 0u);
    EXPECT_EQ(tower().curLevel, 5);
    EXPECT_EQ(tower().MaxStarxing, 21u) << "a finished run's record leaves the best total";

    // A new detail replaces the old one, not adding to it.
    detail.info = {{0}};
    // Replacing leaves 1 stage and curLevel 1; adding to the old list would give 5.
    client.push(PktType::SC_Sjzd_GetLayerDetailInfo, detail);
    ASSERT_TRUE(tower().getNowLeiFengTa().has_value());
    EXPECT_EQ(tower().getNowLeiFengTa()->info.size(), 1u);
    EXPECT_EQ(tower().curLevel, 1);
}

TEST_F(TowerStateTest, DuringASweepTheSweepWindowSeesEachRecordBeforeItIsStored) {
    // Gives the listener below a previous record to read, since it dereferences the battle info
    // without checking it. It arrives before the listener is registered and so is not counted.
    client.push(PktType::SC_Sjzd_BattleEnd, battleEnd(1, 2, 10, 5));
    std::optional<std::uint16_t> heldAtSend;
    listen({EVT::SJZD_SXSDMSG}, [&heldAtSend](EvtId) { heldAtSend = tower().getBattleInfo()->curlevel; });
    // With the sweep flag set, a battle record sends its event first and is stored afterwards, the
    // reverse of the all-layer reply. A listener therefore still reads stage 2 while stage 3 is
    // arriving.
    tower().IsShaoDang = true;
    client.push(PktType::SC_Sjzd_BattleEnd, battleEnd(1, 3, 10, 6));
    EXPECT_EQ(sent(EVT::SJZD_SXSDMSG), 1);
    EXPECT_EQ(heldAtSend, std::optional<std::uint16_t>(2)) << "the previous record while the event goes";
    EXPECT_EQ(tower().getBattleInfo()->curlevel, 3u) << "and the new one after it";
}

TEST_F(TowerStateTest, BonusAndBoxRepliesGoToTheSweepOnlyWhenMarkedAuto) {
    listen({EVT::SJZD_REFBUFFER, EVT::SJZD_AUTO_REFBUFFER, EVT::SJZD_BOXINFONMATION,
            EVT::SJZD_AUTO_BOXINFONMATION});
    // The score of 9 differs from the 4 in the bonus replies below, so a reply that overwrote it
    // would be noticed.
    client.push(PktType::SC_Sjzd_BattleEnd, battleEnd(1, 3, 10, 9));
    // One plain and one automatic reply of each kind. Each of the four events must then be counted
    // exactly once, so neither kind also sends the other's event.
    for (const bool automatic : {false, true}) {
        pkt::SC_Sjzd_ChooseProp bought;
        bought.attrlist = {{"atk", 5}};
        bought.score = 4;
        bought.auto_ = automatic;
        client.push(PktType::SC_Sjzd_ChooseProp, bought);
        pkt::SC_Sjzd_BuyBoxAward box;
        box.award = {{52, 0, 2000}};
        box.auto_ = automatic;
        client.push(PktType::SC_Sjzd_BuyBoxAward, box);
    }
    EXPECT_EQ(sent(EVT::SJZD_REFBUFFER), 1);
    EXPECT_EQ(sent(EVT::SJZD_AUTO_REFBUFFER), 1);
    EXPECT_EQ(sent(EVT::SJZD_BOXINFONMATION), 1);
    EXPECT_EQ(sent(EVT::SJZD_AUTO_BOXINFONMATION), 1);
    EXPECT_EQ(tower().SJZDMaxXX(), 9u) << "a bought bonus leaves the battle record's score";
}

TEST_F(TowerStateTest, BuyingAnAttemptStoresBothCounts) {
    listen({EVT::SJZD_BUYSJZDCS});
    // Stores 1 and 2 first, so that the 2 and 3 of the purchase change both counts.
    client.push(PktType::SC_Sjzd_GetAllLayerInfo, allLayers(0));
    client.push(PktType::SC_Sjzd_BuyCount, pkt::SC_Sjzd_BuyCount{2, 3});
    EXPECT_EQ(tower().freetimes, 2u);
    EXPECT_EQ(tower().unfreetimes, 3u);
    EXPECT_EQ(sent(EVT::SJZD_BUYSJZDCS), 1);
}

TEST_F(TowerStateTest, OnlyAllOpeningsBoughtWithNothingStackedMeansNoBox) {
    // The starting counts are the same pair that means no box, 5 openings and nothing stacked, so
    // no extra flag is needed before the first reply.
    EXPECT_EQ(tower().BoxNumberCount, 5u);
    EXPECT_EQ(tower().BoxDuidieNum, 0u);
    EXPECT_FALSE(tower().hasBoxOffer()) << "before the first box-state reply";

    listen({EVT::SJZD_BOXEVENT});
    struct Case {
        std::uint8_t count;
        std::uint8_t stacked;
        bool offer;
    };
    // Neither number decides alone: 5 openings with 1 stacked is still an offer, and so is 2
    // openings with nothing stacked. Only 5 with 0 is none.
    for (const Case c : {Case{0, 1, true}, Case{3, 1, true}, Case{5, 1, true}, Case{5, 2, true},
                         Case{2, 0, true}, Case{5, 0, false}}) {
        client.push(PktType::SC_Sjzd_BoxAwardInfo, pkt::SC_Sjzd_BoxAwardInfo{c.count, c.stacked, 7});
        EXPECT_EQ(tower().hasBoxOffer(), c.offer)
            << "count " << int{c.count} << " stacked " << int{c.stacked};
        EXPECT_EQ(tower().BoxNumberCount, c.count);
        EXPECT_EQ(tower().BoxDuidieNum, c.stacked);
        EXPECT_EQ(tower().boxdefineid, 7u);
    }
    // One event for each of the six replies, including the one that leaves no offer, so a listener
    // also learns that the box is gone.
    EXPECT_EQ(sent(EVT::SJZD_BOXEVENT), 6);
}

TEST_F(TowerStateTest, TheDiscountTextIsReadAsANumberAndUnreadableTextKeepsTheFactor) {
    listen({EVT::SJZD_ZHEKOU_ACTIVITY});
    client.push(PktType::SC_Sjzd_ZheKou, pkt::SC_Sjzd_ZheKou{"0.8"});
    // The factor is stored whether or not the box window is open; only the event depends on the
    // window.
    EXPECT_DOUBLE_EQ(tower().Zhekou, 0.8);
    EXPECT_EQ(sent(EVT::SJZD_ZHEKOU_ACTIVITY), 0) << "the box window is closed";

    // The factor expected after the reply, and whether the reply must log an error. The text has
    // to be a number from start to end, so "0.5x" is refused, and "nan", though it can be read as
    // a number, is refused like 0 and negative values.
    struct Case {
        std::string rate;
        double factor;
        bool logged;
    };
    // Each after the last: a bad one keeps what the previous good one set; never 0, which is free.
    for (const Case& c : {Case{"", 0.8, true}, Case{"八折", 0.8, true}, Case{"0.5x", 0.8, true},
                          Case{"0", 0.8, true}, Case{"-0.5", 0.8, true}, Case{"nan", 0.8, true},
                          Case{"1", 1.0, false}, Case{"0.65", 0.65, false}, Case{" ", 0.65, true}}) {
        // Cleared for each case, because an error logged by an earlier one would satisfy the check
        // for this one. The last case, a blank, keeps 0.65 and not 0.8: what stays is the latest
        // good factor.
        client.log().clear();
        client.push(PktType::SC_Sjzd_ZheKou, pkt::SC_Sjzd_ZheKou{c.rate});
        EXPECT_DOUBLE_EQ(tower().Zhekou, c.factor) << '"' << c.rate << '"';
        EXPECT_EQ(client.log().containsError("discount"), c.logged) << '"' << c.rate << '"';
    }
}

TEST_F(TowerStateTest, TheRequestsCarryTheirFieldsAndTheGiveUpMarksTheBoxes) {
    Msg_ChooseProp(2, 4);
    const auto prop = client.lastSent<pkt::CS_Sjzd_ChooseProp>(PktType::CS_Sjzd_ChooseProp);
    ASSERT_TRUE(prop.has_value());
    EXPECT_EQ(prop->id, 2u);
    EXPECT_EQ(prop->layer, 4u);

    // The caller gives only the count; the automatic mark is set by the request itself.
    Msg_ShaoDang(3);
    const auto sweep = client.lastSent<pkt::CS_Sjzd_SanXingSaoDang>(PktType::CS_Sjzd_SanXingSaoDang);
    ASSERT_TRUE(sweep.has_value());
    EXPECT_TRUE(sweep->auto_);
    EXPECT_EQ(sweep->count, 3u);

    // Giving up the box sets the mark as the request goes out, without waiting for a reply, and
    // the next request to open one clears it.
    Msg_CancelBoxAward(4);
    EXPECT_TRUE(tower().isFangqiBox);
    EXPECT_EQ(client.sentCount(PktType::CS_Sjzd_CancelBoxAward), 1u);
    Msg_BuyBoxAward(4);
    EXPECT_FALSE(tower().isFangqiBox) << "an opening requested again";
    const auto buy = client.lastSent<pkt::CS_Sjzd_BuyBoxAward>(PktType::CS_Sjzd_BuyBoxAward);
    ASSERT_TRUE(buy.has_value());
    EXPECT_EQ(buy->layer, 4u);
}

TEST_F(TowerStateTest, AnotherAccountFindsNoneOfTheFirstsTowerState) {
    // Fills each kind of record first, so that every check after the switch has something that
    // could have been left behind.
    client.push(PktType::SC_Sjzd_GetAllLayerInfo, allLayers(3));
    pkt::SC_Sjzd_GetLayerDetailInfo detail;
    detail.info = {{3}, {0}};
    client.push(PktType::SC_Sjzd_GetLayerDetailInfo, detail);
    client.push(PktType::SC_Sjzd_BattleEnd, battleEnd(3, 2, 30, 4));
    client.push(PktType::SC_Sjzd_BoxAwardInfo, pkt::SC_Sjzd_BoxAwardInfo{1, 2, 3});
    client.push(PktType::SC_Sjzd_ZheKou, pkt::SC_Sjzd_ZheKou{"0.5"});
    tower().setSjzdLevel(4);

    MainSceneExit::accountChanged();

    EXPECT_FALSE(tower().getSJZDData().has_value());
    EXPECT_FALSE(tower().getNowLeiFengTa().has_value());
    EXPECT_FALSE(tower().getBattleInfo().has_value());
    // 0 is the value before any reply. An all-layer reply without a run would give 1, so this also
    // shows that no reply has come in between.
    EXPECT_EQ(tower().curLevel, 0);
    EXPECT_EQ(tower().MaxStarxing, 0u);
    EXPECT_EQ(tower().unfreetimes, 0u);
    EXPECT_FALSE(tower().hasBoxOffer());
    // 1.0 is the factor without a discount; the first account's 0.5 must not lower the second's
    // prices.
    EXPECT_DOUBLE_EQ(tower().Zhekou, 1.0);
    EXPECT_FALSE(tower().getSjzdLevel().has_value());
}

TEST_F(TowerStateTest, TheTablesGiveTenLayersTheStagesOfALayerInOrderAndTheWinBubbles) {
    const auto layers = tower().getloadLayerCsv();
    ASSERT_EQ(layers.size(), 10u);
    // Callers can rely on the order: the entry at index n is layer n + 1, so layer 1 comes first.
    for (std::size_t n = 0; n < layers.size(); ++n) {
        EXPECT_EQ(layers[n]->defineid, static_cast<std::int64_t>(n + 1))
            << "entry " << n << " is layer " << n + 1;
    }

    struct Stages {
        std::int64_t layer;
        std::vector<std::int64_t> ids;
    };
    // Stage ids run on across layers, 1 to 5 and then 6 to 8, so a stage's id is not its position
    // in its layer. A layer without rows, 3 or 0 here, gives an empty list.
    for (const Stages& c : {Stages{1, {1, 2, 3, 4, 5}}, Stages{2, {6, 7, 8}}, Stages{3, {}}, Stages{0, {}}}) {
        std::vector<std::int64_t> ids;
        for (const auto* row : tower().getloadMonsterCsv(c.layer)) {
            ids.push_back(row->defineid);
        }
        EXPECT_EQ(ids, c.ids) << "layer " << c.layer;
    }
    const auto* stage = tower().getloadMonsterCsv(1).front();
    ASSERT_NE(tower().getMonsterByID(stage->monsterid), nullptr) << "the stage's monster row";
    EXPECT_EQ(tower().getShuxingList(2)->attrname, "def");
    // An id without a row gives null, so callers have to check before reading the attribute.
    EXPECT_EQ(tower().getShuxingList(99), nullptr);

    // Stage 9 has no win-condition row.
    struct Bubble {
        std::int64_t stage;
        std::string text;
    };
    for (const Bubble& c : {Bubble{1, "敌方全灭"}, Bubble{2, "在8回合内获胜"}, Bubble{3, "我方总血量高于60%"},
                            Bubble{4, "我方死亡不超过2人"}, Bubble{9, ""}}) {
        EXPECT_EQ(tower().getqiPao(c.stage), c.text) << "stage " << c.stage;
    }
    // getWinTypeStr takes no argument and works on the level set here. For a stage without a win
    // condition both texts are empty, matching the empty bubble above.
    tower().setSjzdLevel(9);
    EXPECT_EQ(tower().getWinTypeStr().title, "");
    EXPECT_EQ(tower().getWinTypeStr().subtitle, "");
}

TEST_F(TowerStateTest, TheReplyOpensTheTowerAndTheDiscountReachesAnOpenBoxWindowOnly) {
    // The windows are put in place before the push, since the reply opens the first of them by
    // itself.
    probeWindow(eUI::UI_SJZDNEW_GODADDRESSUI);
    probeWindow(eUI::UI_SJZDNEW_JSBOX);
    client.push(PktType::SC_Sjzd_GetAllLayerInfo, allLayers(0));
    EXPECT_TRUE(client.isShown(eUI::UI_SJZDNEW_GODADDRESSUI)) << "the all-layer reply opens the tower";

    listen({EVT::SJZD_ZHEKOU_ACTIVITY});
    // The box window must be open before the rate arrives: the same kind of reply with the window
    // closed stores the factor and sends nothing.
    client.open(eUI::UI_SJZDNEW_JSBOX);
    ASSERT_TRUE(client.isShown(eUI::UI_SJZDNEW_JSBOX));
    client.push(PktType::SC_Sjzd_ZheKou, pkt::SC_Sjzd_ZheKou{"0.7"});
    EXPECT_DOUBLE_EQ(tower().Zhekou, 0.7);
    EXPECT_EQ(sent(EVT::SJZD_ZHEKOU_ACTIVITY), 1);
    client.push(PktType::SC_Sjzd_ZheKou, pkt::SC_Sjzd_ZheKou{"abc"});
    EXPECT_EQ(sent(EVT::SJZD_ZHEKOU_ACTIVITY), 1) << "an unreadable rate changes nothing to redraw";
    EXPECT_DOUBLE_EQ(tower().Zhekou, 0.7);
}

TEST_F(TowerStateTest, TheRedPointWaitsForTheLayersAndNoAttemptBoughtToday) {
    const std::int64_t open = gamedata::getOpenLevel(14);
    // One case below uses the level just under this one, which has to be at least 1.
    ASSERT_GT(open, 1);
    listen({EVT::FENZHEN_BTNHIDE_NOTICE, EVT::FENZHEN_BTNSHOW_NOTICE});
    struct Case {
        const char* name;
        std::int64_t level;
        bool layersHeld;
        std::uint8_t freetimes;
        std::uint8_t unfreetimes;
        bool red;
    };
    // The red point needs all three: layers received, the function open at the player's level, and
    // no attempt bought. Free attempts do not count: with 2 free and 1 bought it stays off, with 0
    // of both it is on.
    for (const Case& c :
         {Case{"no layers yet", open, false, 0, 0, false},
          Case{"none bought, none free", open, true, 0, 0, true}, Case{"one bought", open, true, 2, 1, false},
          Case{"function closed", open - 1, true, 0, 0, false}}) {
        // Drops the layers of the round before, so that a case without a push really has none.
        tower().reset();
        sends.clear();
        PlayerData::get().level = c.level;
        if (c.layersHeld) {
            pkt::SC_Sjzd_GetAllLayerInfo msg = allLayers(0);
            msg.freetimes = c.freetimes;
            msg.unfreetimes = c.unfreetimes;
            client.push(PktType::SC_Sjzd_GetAllLayerInfo, msg);
        }
        EXPECT_EQ(tower().checkShowRedPoint(), c.red) << c.name;
        // Asking for the red point also updates the quick entry. The notice goes out once per
        // call, whichever way the red point is decided.
        EXPECT_EQ(sent(EVT::FENZHEN_BTNHIDE_NOTICE), 1) << c.name << ": no shop goods, the quick entry hides";
        EXPECT_EQ(sent(EVT::FENZHEN_BTNSHOW_NOTICE), 0) << c.name;
    }
}

}  // namespace
