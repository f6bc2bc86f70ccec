// The sea trials' client rules: the shop price, the shop's purchases and sold-out state, the reward bubble,
// and where the pass-record replies and pushes go.

#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/DupPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/SeaTrialsPacket.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/train/TrainDataPool.h"
#include "app/ui/train/TrainEvents.h"
#include "app/ui/train/TrainMsg.h"
#include "app/ui/train/TrainWindowIds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Worked through: 999 x 0.301 is 300.699, which stays above 300 at two decimals and is rounded up
// to 301; 101 x 0.33 is 33.33 and costs 34; 1 x 0.333 still costs 1. A discount of zero or below
// means the full price, so 100 stays 100.
TEST(TrialsPriceTest, TheDiscountedPriceIsTakenToTwoDecimalsThenRoundedUp) {
    struct Case {
        std::int64_t orgPrice;
        double discount;
        std::int64_t paid;
    };
    // 3400 × 0.3 is 1019.9999… in binary floating point; a plain ceiling would charge 1020 only by luck of
    // rounding and 1019.99 → 1020 by the rule.
    const Case cases[] = {{3400, 0.3, 1020}, {500, 0.3, 150},   {12000, 0.3, 3600}, {1, 0.333, 1},
                          {101, 0.33, 34},   {999, 0.301, 301}, {100, 0, 100},      {100, -0.5, 100}};
    for (const Case& c : cases) {
        gamedata::SeaTrialsShopRow row;
        row.OrgPrice = c.orgPrice;
        row.DisCount = c.discount;
        EXPECT_EQ(gamedata::seaTrialsPrice(row), c.paid) << c.orgPrice << " x " << c.discount;
    }
}

class TrialsRulesTest : public ::testing::Test {
  protected:
    // The handlers are registered before ENTER_MAIN is sent, and that event is what makes the pool
    // take its tables. The tips window is replaced by a probe, which keeps the arguments it was
    // opened with.
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        client_->connectGameServer();
        client_->enterMainScene();
        probeWindow(eUI::UI_Train_Tips);
        for (const EvtId event : {EVT::TRAIN_SHOPUPDATE, EVT::TRAIN_UPDATESHOPSATE}) {
            // The event id is captured with the handler, so events_ records which event came and
            // in what order.
            EventManager::registEvent(event, EventHandler([this, event](const EventArgs&) {
                                          events_.push_back(static_cast<int>(event));
                                      }),
                                      this);
        }
        EventManager::registEvent(EVT::TRAIN_INFOUPDATE, EventHandler([this](const EventArgs& args) {
                                      records_.push_back(args.get<pkt::SeaTrialsPassRecord>(0));
                                  }),
                                  this);
        EventManager::sendEvent(EVT::ENTER_MAIN);
        client_->step();
    }
    // Handlers go first and the client after them, so nothing raised while the client is torn down
    // can reach this fixture.
    void TearDown() override {
        for (const EvtId event : {EVT::TRAIN_SHOPUPDATE, EVT::TRAIN_UPDATESHOPSATE, EVT::TRAIN_INFOUPDATE}) {
            EventManager::removeObjectAllFunc(event, this);
        }
        client_.reset();
    }
    static TrainDataPool& pool() { return TrainDataPool::get(); }
    template <class Message>
    void receive(PacketId type, const Message& message) {
        // The push is handled within the one step, so a test can check the result right after the
        // call without waiting.
        client_->push(type, message);
        client_->step();
    }
    // A ret of 0 is an accepted purchase; the refused case below uses 3.
    void bought(std::uint32_t good, std::uint32_t ret = 0) {
        receive(PktType::S2C_BuySeaTrialsProduct, pkt::S2C_BuySeaTrialsProduct{good, ret});
    }
    // Puts a list with a single trial chapter straight into the chapter pool, without a packet.
    // Each call replaces the list, so a chapter not named in it has no record.
    static void passed(std::uint32_t chapter, std::uint32_t stages) {
        pkt::S2C_GetChapters list;
        list.Type = gamedata::eDupType::DT_Train;
        pkt::S2C_ChapterInfo info;
        info.DefineID = chapter;
        info.Type = gamedata::eDupType::DT_Train;
        info.TotalPassCount = stages;
        list.Container = {info};
        ChapterDataPool::get().initChaptersFromServer(list);
    }

    std::unique_ptr<TestClient> client_;
    std::vector<int> events_;
    std::vector<pkt::SeaTrialsPassRecord> records_;
};

TEST_F(TrialsRulesTest, EnteringTheMainCityTakesTheTrialChaptersMapAndShop) {
    ASSERT_FALSE(pool().getMapCfg().empty());
    for (const auto& chapter : pool().getMapCfg()) {
        EXPECT_EQ(chapter.Type, gamedata::eDupType::DT_Train) << chapter.defineid;
    }
    ASSERT_NE(pool().getMapCfgInfo(17001), nullptr);
    EXPECT_EQ(pool().getMapCfgInfo(11001), nullptr) << "a story chapter is no trial";
    ASSERT_EQ(pool().getTrainCfg().size(), 8u);
    // The first row is checked by name because a lookup by id alone would not notice a changed
    // order.
    EXPECT_EQ(pool().getTrainCfg().front().mapid, 17001) << "the map keeps the table's order";
    ASSERT_NE(pool().getTrainCfgInfo(17004), nullptr);
    EXPECT_EQ(pool().getShopList(17003).size(), 3u);
    EXPECT_TRUE(pool().getShopList(99999).empty());
}

TEST_F(TrialsRulesTest, PurchasesCountUpAndTheShopSellsOutChapterByChapter) {
    EXPECT_FALSE(pool().isSellOut(17001));
    // The check asks whether some good is left, and a chapter without goods has none.
    EXPECT_TRUE(pool().isSellOut(99999)) << "a chapter without goods is sold out";

    bought(1);
    EXPECT_EQ(pool().getCountByList(1), 1);
    // Compared as a whole list, so a missing, doubled or swapped event fails. The shop update
    // comes before the sold-out state.
    EXPECT_EQ(events_, (std::vector<int>{static_cast<int>(EVT::TRAIN_SHOPUPDATE),
                                         static_cast<int>(EVT::TRAIN_UPDATESHOPSATE)}));
    bought(1);
    EXPECT_EQ(pool().getCountByList(1), 2) << "the server decides the limit; the client counts its yes";
    EXPECT_FALSE(pool().isSellOut(17001));

    events_.clear();
    bought(2, 3);
    EXPECT_EQ(pool().getCountByList(2), 0) << "a refused purchase changes nothing";
    EXPECT_TRUE(events_.empty());
    // Goods 1 and 2 are all that chapter 17001 sells. Buying good 1 twice did not sell it out,
    // since each good is held against its own limit; the accepted purchase of good 2 does.
    bought(2);
    EXPECT_TRUE(pool().isSellOut(17001));
    EXPECT_FALSE(pool().isSellOut(17002));

    // The server's list replaces the records whole: an empty one makes every good buyable again.
    receive(PktType::S2C_SeaTrialsBuyRecord, pkt::S2C_SeaTrialsBuyRecord{});
    EXPECT_EQ(pool().getCountByList(1), 0);
    EXPECT_FALSE(pool().isSellOut(17001));
    // Names goods 3 and 4, the stock of chapter 17002, and leaves out good 1, whose count must
    // stay at 0.
    receive(PktType::S2C_SeaTrialsBuyRecord, pkt::S2C_SeaTrialsBuyRecord{{{3, 1}, {4, 1}}});
    EXPECT_TRUE(pool().isSellOut(17002));
    EXPECT_EQ(pool().getCountByList(1), 0);
}

TEST_F(TrialsRulesTest, TheBubbleShowsOnlyWithAllEightStagesPassedAndAGoodLeft) {
    struct Case {
        std::uint32_t passed;
        bool soldOut;
        bool bubble;
    };
    // Nine passed stages show no bubble, so the count must equal 8 and not merely reach it. The
    // fourth row has the right count but nothing left to buy.
    const Case cases[] = {
        {8, false, true}, {7, false, false}, {9, false, false}, {8, true, false}, {0, false, false}};
    for (const Case& c : cases) {
        passed(17001, c.passed);
        // Sent in each round, also when nothing is sold out, because the purchases of an earlier
        // row would otherwise carry over into the next.
        receive(PktType::S2C_SeaTrialsBuyRecord,
                c.soldOut ? pkt::S2C_SeaTrialsBuyRecord{{{1, 1}, {2, 1}}} : pkt::S2C_SeaTrialsBuyRecord{});
        EXPECT_EQ(pool().isShowBubble(17001), c.bubble) << c.passed << " sold out " << c.soldOut;
    }
    EXPECT_FALSE(pool().isShowBubble(17002)) << "a chapter without a record";
}

TEST_F(TrialsRulesTest, RecordRepliesGoToTheInfoWindowAndPushesOpenTheirTips) {
    receive(PktType::S2C_GetSeaTrialsPassRecord, pkt::S2C_GetSeaTrialsPassRecord{});
    EXPECT_TRUE(records_.empty()) << "an empty reply sends nothing";
    pkt::SeaTrialsPassRecord first;
    first.CheckPointID = 70101;
    first.HighestPlayerName = "<color=red>强者</color>";
    pkt::SeaTrialsPassRecord second = first;
    second.CheckPointID = 70102;
    // Two entries make one event, not two, and it carries the first of them.
    receive(PktType::S2C_GetSeaTrialsPassRecord, pkt::S2C_GetSeaTrialsPassRecord{{first, second}});
    ASSERT_EQ(records_.size(), 1u);
    EXPECT_EQ(records_[0].CheckPointID, 70101u) << "the first entry is the stage's";

    struct Case {
        std::uint32_t updateType;
        int tips;
    };
    // Types 0 and 1 open the tips as Strongest. Type 2 does so as Extreme, and 7 shows that a
    // larger value is treated like 2 and not ignored.
    for (const Case c : {Case{0, TrainTipsArgs::Strongest}, Case{1, TrainTipsArgs::Strongest},
                         Case{2, TrainTipsArgs::Extreme}, Case{7, TrainTipsArgs::Extreme}}) {
        // Closed before each push, so that the window found afterwards was opened by this push and
        // its arguments are not those of the previous round.
        GameScene::current()->closeUI(eUI::UI_Train_Tips);
        client_->step();
        receive(PktType::S2C_UpdateSeaTrialPassRecord,
                pkt::S2C_UpdateSeaTrialPassRecord{c.updateType, first});
        const auto tips = client_->window<ProbeWindowUI>(eUI::UI_Train_Tips);
        ASSERT_TRUE(tips) << c.updateType;
        const auto args = tips->opened.get<TrainTipsArgs>(0);
        EXPECT_EQ(args.tipsType, c.tips) << c.updateType;
        EXPECT_EQ(args.heroId, 21003) << "the stage's shown hero";
    }

    // The last round left the tips open. Without closing them, the check that nothing opens would
    // fail for the wrong reason.
    GameScene::current()->closeUI(eUI::UI_Train_Tips);
    client_->step();
    pkt::SeaTrialsPassRecord unknown;
    unknown.CheckPointID = 123456;
    receive(PktType::S2C_UpdateSeaTrialPassRecord, pkt::S2C_UpdateSeaTrialPassRecord{0, unknown});
    EXPECT_FALSE(client_->isOpen(eUI::UI_Train_Tips)) << "a stage without a row is ignored";
}

// Leaving the main city and changing the account are separate steps: the first keeps the count of
// good 5 at 1, and the second brings it back to 0.
TEST_F(TrialsRulesTest, PurchasesOutliveTheMainCityButNotAnotherAccount) {
    bought(5);
    MainSceneExit::run(client_->scene());
    EXPECT_EQ(pool().getCountByList(5), 1);
    MainSceneExit::accountChanged();
    EXPECT_EQ(pool().getCountByList(5), 0);
}

}  // namespace
