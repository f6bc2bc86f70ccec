// Inventory messages and item use against the test client: what arrives is stored, what is used is sent,
// refusals send nothing.

#include "BagFixture.h"

#include "support/TestClient.h"

#include "app/global/EVT.h"
#include "app/public/BagPacket.h"
#include "app/public/BagSalePacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/XingMing/XMData.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/bag/InventoryMsg.h"
#include "app/ui/bag/ItemUse.h"
#include "app/ui/common/baseInfo/BagFullUI.h"

#include "engine/net/Codec.h"
#include "engine/net/NetManager.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace bagtest {
namespace {

// Drives the real message handlers through a test client: tests push server messages or call
// ItemUse, then look at the inventory, the tips, the opened windows and the packets sent.
class MessageFlowTest : public BagTest {
  protected:
    void SetUp() override {
        // The client and the flag are set before BagTest::SetUp, and the connection is made after
        // it. The tables and hooks below have to be in place before the first inventory message is
        // pushed.
        client_ = std::make_unique<TestClient>();
        onClient_ = true;
        BagTest::SetUp();
        client_->connectGameServer();
        table("String", R"({
            "110608": {"defineid": 110608, "CH": "使用时间%s至%s"},
            "110609": {"defineid": 110609, "CH": "%s开始使用"},
            "110610": {"defineid": 110610, "CH": "%s已过期"},
            "110670": {"defineid": 110670, "CH": "体力已满"},
            "110671": {"defineid": 110671, "CH": "精力已满"},
            "110120": {"defineid": 110120, "CH": "英雄背包已满"},
            "110139": {"defineid": 110139, "CH": "使用成功，体力增加"},
            "112400": {"defineid": 112400, "CH": "操作失败，请稍后再试"}})");
        table("commoditys", R"({
            "40004": {"defineid": 40004, "pos": "nomalcom", "color": 2, "quickuse": 0},
            "40200": {"defineid": 40200, "pos": "nomalcom", "color": 4, "quickuse": 0},
            "40201": {"defineid": 40201, "pos": "nomalcom", "color": 4, "quickuse": 2},
            "40202": {"defineid": 40202, "pos": "nomalcom", "color": 4, "quickuse": 0},
            "40300": {"defineid": 40300, "pos": "nomalcom", "color": 4, "quickuse": 0},
            "40400": {"defineid": 40400, "pos": "nomalcom", "color": 4, "quickuse": 0,
                      "usetime": [1700000000, 1700086400]},
            "40500": {"defineid": 40500, "pos": "nomalcom", "color": 4, "quickuse": 3},
            "40001": {"defineid": 40001, "pos": "partnersp", "color": 5}})");
        // Each itemN entry reads as reward type, id and count. The empty item2 of 40200 is there
        // on purpose: the chooser must skip it.
        table("commoditysuse", R"({
            "40200": {"defineid": 40200, "usetype": 4, "item1": [4, 40004, 1], "item2": [], "item3": [4, 40001, 2]},
            "40201": {"defineid": 40201, "usetype": 0, "item1": [4, 40004, 1]},
            "40202": {"defineid": 40202, "usetype": 0, "item1": [1, 21001, 1]},
            "40300": {"defineid": 40300, "usetype": 0, "item1": [12, 0, 5], "item2": [11, 0, 10]},
            "40400": {"defineid": 40400, "usetype": 0, "item1": [4, 40004, 1]},
            "40500": {"defineid": 40500, "usetype": 0, "item1": [4, 40004, 1]}})");
        // The caps for the two counters: 100 for stamina and 50 for energy.
        table("partnerautoinc", R"([{"defineid": 1, "overlimit": 100}, {"defineid": 2, "overlimit": 50}])");
        // Sets the hero bag limit to 1, so a single hero is enough to fill it in the test of the
        // hero box.
        table("viptimes", R"({"0": {"defineid": 0, "bagLimit_1": 1, "bagLimit_3": 5, "bagLimit_5": 5,
                                    "bagLimit_7": 5, "bagLimit_19": 5}})");
        BagServices::Hooks& services = BagServices::get();
        // The hooks read the fixture's members at the moment of the call, so a test can change
        // stamina_, energy_ or now_ after the setup and the next use sees the new value.
        services.showTips = [this](const std::string& text) { tips_.push_back(text); };
        services.stamina = [this] { return stamina_; };
        services.energy = [this] { return energy_; };
        services.serverTime = [this] { return now_; };
        pkt::SC_InventoryList bag;
        bag.operate = "updateall";
        for (std::uint32_t id : {40004u, 40200u, 40201u, 40202u, 40300u, 40400u, 40500u}) {
            bag.items.push_back({id, 3, 0});
        }
        client_->push(PktType::S2C_InventoryList, bag);
        // Watches the listed windows, starting after the first inventory message. It is built on
        // the client and therefore must not outlive it.
        windows_.emplace(*client_,
                         std::initializer_list<WindowId>{eUI::UI_XingMingReward, eUI::UI_QuickUseTypeOne,
                                                         eUI::UI_QuickUseTypeTwo, eUI::UI_QuickUseTypeThree,
                                                         eUI::UI_BagFull, eUI::UI_CommonAwardTips});
    }

    // Runs backwards through the setup: the base cleans up while the client still exists, then the
    // window watcher goes before the client it refers to.
    void TearDown() override {
        BagTest::TearDown();
        windows_.reset();
        client_.reset();
    }

    // Counts since the client was created, so a test that loops has to compare with the count
    // taken before each use.
    std::size_t uses() { return client_->sentCount(PktType::C2S_InventoryUseItem); }

    std::unique_ptr<TestClient> client_;
    std::optional<OpenedWindows> windows_;
    std::vector<std::string> tips_;
    std::int64_t stamina_ = 0;
    std::int64_t energy_ = 0;
    // Starts at the first second in which item 40400 may be used.
    std::int64_t now_ = 1700000000;
};

// Covers the full list, a deletion and an upgrade in one sequence. Two heroes are stored although
// the bag limit is 1: the limit is a matter for using items, and what the server lists is taken as
// it comes.
TEST_F(MessageFlowTest, ListMessagesFillAndPatchTheInventory) {
    EXPECT_EQ(InventoryData::get().GetItemCount(ItemShowType::nomalcom, 40004), 3);
    pkt::SC_InventoryPartnerList heroes;
    heroes.operate = "updateall";
    heroes.items = {hero("a", 20001, 5), hero("b", 21001, 1)};
    client_->push(PktType::S2C_InventoryPartnerList, heroes);
    EXPECT_EQ(InventoryData::get().heroes().size(), 2u);
    client_->push(PktType::SC_InvertoryItemDel, pkt::SC_InvertoryItemDel{ItemType::partner, "b"});
    EXPECT_FALSE(InventoryData::get().GetHeroDataWithUUID("b"));
    client_->push(PktType::S2C_PartnerUpgrade, pkt::SC_PartnerUpgrade{"a", 6, 17});
    EXPECT_EQ(InventoryData::get().GetHeroDataWithUUID("a")->data.level, 6);
    EXPECT_EQ(InventoryData::get().GetHeroDataWithUUID("a")->data.curexp, 17u);
}

// A full list is stored as it is read from its frame: one that does not decode to its end must still leave
// the bag as it was, not replaced by the records before the fault.
TEST_F(MessageFlowTest, AFullHeroListThatDoesNotDecodeLeavesTheBagAsItWas) {
    pkt::SC_InventoryPartnerList heroes;
    heroes.operate = "updateall";
    heroes.items = {hero("a", 20001, 5), hero("b", 21001, 1)};
    client_->push(PktType::S2C_InventoryPartnerList, heroes);
    heroes.items = {hero("c", 20001, 1), hero("d", 21001, 2), hero("e", 21001, 3)};
    std::vector<std::uint8_t> payload;
    std::string error;
    ASSERT_TRUE(engine::net::encodePayload(heroes, payload, error)) << error;
    // Cutting the last byte damages just the third hero, so two complete records come before the
    // fault. That is the case in which storing while reading could leave half a list behind.
    payload.pop_back();
    // The damaged bytes go in as a raw frame, because push() takes a message and not bytes. The
    // poll then makes the client read the frame.
    client_->peer().pushFrame(packetId(PktType::S2C_InventoryPartnerList), payload);
    engine::net::NetManager::GetShareNetManager().poll();
    EXPECT_TRUE(log_.containsError("SC_InventoryPartnerList: field items[2]"));
    EXPECT_EQ(InventoryData::get().heroes().size(), 2u);
    EXPECT_TRUE(InventoryData::get().GetHeroDataWithUUID("a"));
    EXPECT_FALSE(InventoryData::get().GetHeroDataWithUUID("c"));

    // The same list sent whole must replace the bag, which also shows that the failed frame did
    // not spoil the ones after it.
    client_->push(PktType::S2C_InventoryPartnerList, heroes);
    EXPECT_EQ(InventoryData::get().heroes().size(), 3u);
    EXPECT_EQ(InventoryData::get().GetHeroDataWithUUID("e")->data.level, 3);
    EXPECT_FALSE(InventoryData::get().GetHeroDataWithUUID("a"));
}

// The ret field of the reply decides: 0 and 1 count as nothing sold, and 2 is the first value that
// removes items. A refused sale must not send the refresh event either.
TEST_F(MessageFlowTest, SaleWorthNothingRemovesNothingAndAnyRealSaleRemovesTheItems) {
    pkt::SC_InventoryList fragments;
    fragments.operate = "updateone";
    fragments.items = {{40001, 7, 0}};
    client_->push(PktType::S2C_InventoryList, fragments);
    int refreshes = 0;
    EventManager::registEvent(EVT::UPDATE_SELECTCOLOR, [&](const EventArgs&) { ++refreshes; });
    pkt::SC_SoldItems reply;
    reply.soldtype = ItemShowType::partnersp;
    reply.soldlist = {{"40001", 1}};
    for (std::uint32_t refused : {0u, 1u}) {
        reply.ret = refused;
        client_->push(PktType::SC_SoldItems, reply);
    }
    EXPECT_TRUE(InventoryData::get().GetStack(ItemShowType::partnersp, 40001));
    EXPECT_EQ(refreshes, 0);
    reply.ret = 2;
    client_->push(PktType::SC_SoldItems, reply);
    // The stack held 7 and the sold entry carries a 1, yet the whole stack is gone afterwards.
    EXPECT_FALSE(InventoryData::get().GetStack(ItemShowType::partnersp, 40001))
        << "a sale worth 2 kept the stack";
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(tips_.back(), "出售成功");
}

TEST_F(MessageFlowTest, ChooseOneBoxOpensTheChooserAndSendsNothing) {
    ItemUse::useItemHandle(40200);
    ASSERT_EQ(windows_->ids(), std::vector<int>{static_cast<int>(eUI::UI_XingMingReward)});
    // Kept in a local variable because pick points into the arguments.
    const EventArgs opened = windows_->args(eUI::UI_XingMingReward);
    const auto* pick = opened.single<XingMingRewardArgs>();
    ASSERT_NE(pick, nullptr) << "the chooser's declared arguments";
    EXPECT_EQ(pick->defineid, 40200);
    EXPECT_EQ(pick->rewards.size(), 2u) << "the box's two entries, in entry order";
    EXPECT_EQ(pick->pageType, ItemUse::kChooseOnePage);
    EXPECT_EQ(uses(), 0u);
}

// The second parameter of useItemHandle chooses between the two paths for an item with quickuse 2:
// true opens the batch window and leaves the sending to it, false sends a single use at once.
TEST_F(MessageFlowTest, QuickUseTwoUsesOnceOrOpensTheBatchWindow) {
    ItemUse::useItemHandle(40201, true);
    EXPECT_EQ(windows_->ids(), std::vector<int>{static_cast<int>(eUI::UI_QuickUseTypeTwo)});
    EXPECT_EQ(uses(), 0u);
    ItemUse::useItemHandle(40201, false);
    const auto sent = client_->lastSent<pkt::CS_InventoryUseItem>(PktType::C2S_InventoryUseItem);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->defineid, 40201u);
    EXPECT_EQ(sent->usecount, 1u);
    EXPECT_EQ(sent->selectpos, 0u);
    EXPECT_EQ(sent->useflag, 0u);
}

// The box holds a hero, so the hero bag is checked before anything is sent. One hero fills the bag
// because the setup limits it to 1.
TEST_F(MessageFlowTest, HeroBoxWithAFullHeroBagOpensTheDialog) {
    pkt::SC_InventoryPartnerList heroes;
    heroes.operate = "updateall";
    heroes.items = {hero("a", 21001, 1)};
    client_->push(PktType::S2C_InventoryPartnerList, heroes);
    ItemUse::useItemHandle(40202);
    EXPECT_EQ(windows_->ids(), std::vector<int>{static_cast<int>(eUI::UI_BagFull)});
    // getOr falls back to empty arguments, so a window opened with the wrong ones shows up as a
    // wrong title.
    EXPECT_EQ(windows_->args(eUI::UI_BagFull).getOr<BagFullUI::Args>(0, {}).title, "英雄背包已满");
    EXPECT_EQ(uses(), 0u);
}

// An empty tip stands for a use that goes through.
struct CapCase {
    std::int64_t stamina;
    std::int64_t energy;
    std::string tip;
};

// With both counters at the cap just the stamina tip appears, so the check stops at the first hit.
// At 99 and 49 the use is sent although the box gives 5 and 10, which would pass both caps: the
// current value is compared, not the value after the use.
TEST_F(MessageFlowTest, CountersAtTheirCapStopAUse) {
    for (const CapCase& c : std::vector<CapCase>{{100, 50, "体力已满"}, {99, 50, "精力已满"}, {99, 49, ""}}) {
        SCOPED_TRACE(c.tip);
        tips_.clear();
        stamina_ = c.stamina;
        energy_ = c.energy;
        const std::size_t before = uses();
        ItemUse::useItemHandle(40300);
        if (c.tip.empty()) {
            EXPECT_TRUE(tips_.empty());
            EXPECT_EQ(uses(), before + 1);
        } else {
            EXPECT_EQ(tips_, std::vector<std::string>{c.tip});
            EXPECT_EQ(uses(), before);
        }
    }
}

struct PeriodCase {
    std::int64_t now;
    bool usable;
};

// The limits are 1700000000 and 1700086400, and both seconds still count as usable; one second
// outside either of them does not. Too early and too late give the same kind of tip, with start
// and end.
TEST_F(MessageFlowTest, UseWindowIncludesBothEnds) {
    for (const PeriodCase& c : std::vector<PeriodCase>{
             {1699999999, false}, {1700000000, true}, {1700086400, true}, {1700086401, false}}) {
        SCOPED_TRACE(c.now);
        tips_.clear();
        now_ = c.now;
        EXPECT_EQ(ItemUse::checkUseCommoditys(40400), c.usable);
        if (!c.usable) {
            ASSERT_EQ(tips_.size(), 1u);
            EXPECT_NE(tips_[0].find("至"), std::string::npos) << "the tip must show both dates: " << tips_[0];
        }
    }
}

TEST_F(MessageFlowTest, UseRepliesShowWhatWasObtained) {
    std::vector<std::uint32_t> changedCounts;
    EventManager::registEvent(EVT::USE_ITEM_CHANGED, [&](const EventArgs& args) {
        changedCounts.push_back(args.get<bag::StackPtr>(0)->data.count);
    });
    pkt::SC_InventoryUseItemRet reply;
    reply.defineid = 40500;
    reply.useflag = 1;
    // Two successful results for one item. Equal rewards are merged across results, 10 + 10 = 20,
    // and stay ahead of the 40001 that arrived later.
    reply.uselist = {{0, {{4, 40004, 10}}}, {0, {{4, 40004, 10}, {4, 40001, 1}}}};
    client_->push(PktType::S2C_InventoryUseItemRet, reply);
    ASSERT_EQ(windows_->ids(), std::vector<int>{static_cast<int>(eUI::UI_CommonAwardTips)});
    const auto rewards = windows_->args(eUI::UI_CommonAwardTips).getOr<CommonAwardTips::Args>(0, {}).rewards;
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0], (RewardEntry{4, 40004, 20})) << "merged entries keep their first position";

    // Closes the popup of the first reply, which would otherwise still be listed when the test
    // checks that the second reply opens none.
    windows_->closeAll();
    reply.defineid = 40004;
    reply.useflag = 0;
    reply.uselist = {{0, {{static_cast<std::uint32_t>(RewardType::vip), 0, 1}}}};
    pkt::SC_InventoryList spent;
    spent.operate = "useitem";
    spent.items = {{40004, 0, 0}};
    // The list with count 0 arrives before the reply, so the stack is already used up when the
    // reply is handled. Listeners must still get a stack they can read the count from.
    client_->push(PktType::S2C_InventoryList, spent);
    client_->push(PktType::S2C_InventoryUseItemRet, reply);
    EXPECT_TRUE(windows_->ids().empty()) << "a VIP-only reward opened the popup";
    ASSERT_FALSE(changedCounts.empty());
    EXPECT_EQ(changedCounts.back(), 0u) << "using the last item announces count 0";
}

// A refused use obtained nothing: it is never told as a success, and refused results add nothing.
TEST_F(MessageFlowTest, ARefusedUseSaysSoAndListsNothingItDidNotGet) {
    using Result = pkt::SC_InventoryUseItemRet_One;
    // Each result starts with a code: 0 is a success, and 1, 2 and 3 are refusals here. A refused
    // result may still list rewards, and those must not be shown. An empty result list counts as a
    // failure, while one success among merged results is enough to show its rewards without a
    // failure tip.
    const struct {
        const char* name;
        std::uint32_t item;
        std::uint8_t flag;
        std::vector<Result> results;
        std::vector<std::string> tips;
        std::vector<RewardEntry> rewards;
    } cases[] = {
        {"stamina potion used", 40003, 0, {{0, {}}}, {"使用成功，体力增加"}, {}},
        {"stamina potion refused", 40003, 0, {{1, {}}}, {"操作失败，请稍后再试"}, {}},
        {"stamina potion, no use performed", 40003, 1, {}, {"操作失败，请稍后再试"}, {}},
        {"box refused", 40004, 0, {{2, {{4, 40004, 1}}}}, {"操作失败，请稍后再试"}, {}},
        {"box used", 40004, 0, {{0, {{4, 40004, 1}}}}, {}, {{4, 40004, 1}}},
        {"merged, one result refused",
         40500,
         1,
         {{1, {{4, 40004, 10}}}, {0, {{4, 40004, 10}}}},
         {},
         {{4, 40004, 10}}},
        {"merged, all refused", 40500, 1, {{1, {{4, 40004, 10}}}, {3, {}}}, {"操作失败，请稍后再试"}, {}},
        {"stepped batch: window two reads the code", 40201, 1, {{1, {}}}, {}, {}},
    };
    for (const auto& c : cases) {
        tips_.clear();
        windows_->closeAll();
        pkt::SC_InventoryUseItemRet reply;
        reply.defineid = c.item;
        reply.useflag = c.flag;
        reply.uselist = c.results;
        client_->push(PktType::S2C_InventoryUseItemRet, reply);
        EXPECT_EQ(tips_, c.tips) << c.name;
        // Stays empty when no window opened, so one comparison covers both the cases with rewards
        // and those that must open nothing.
        std::vector<RewardEntry> shown;
        if (!windows_->ids().empty()) {
            EXPECT_EQ(windows_->ids(), std::vector<int>{static_cast<int>(eUI::UI_CommonAwardTips)}) << c.name;
            shown = windows_->args(eUI::UI_CommonAwardTips).getOr<CommonAwardTips::Args>(0, {}).rewards;
        }
        EXPECT_EQ(shown, c.rewards) << c.name;
    }
}

// One refine count is given for four fields, and the other three must be sent as 0. The compose
// call leaves out its count, which must then go out as 1.
TEST_F(MessageFlowTest, SendersFillTheirFields) {
    sendMsg_EquipJinglian("e1", {3});
    const auto refine = client_->lastSent<pkt::CS_EquipJinglian>(PktType::C2S_EquipJinglian);
    ASSERT_TRUE(refine);
    EXPECT_EQ(std::vector<int>({refine->jls1, refine->jls2, refine->jls3, refine->jls4}),
              std::vector<int>({3, 0, 0, 0}));
    sendMsg_ItemSPCompose(21001);
    const auto compose =
        client_->lastSent<pkt::CS_InventoryItemSPCompose>(PktType::CS_InventoryItemSPCompose);
    ASSERT_TRUE(compose);
    EXPECT_EQ(compose->count, 1u);
}

}  // namespace
}  // namespace bagtest
