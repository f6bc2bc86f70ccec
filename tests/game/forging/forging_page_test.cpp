// The forging page inside the pavilion: only the current craftsman forges, one forging's price is checked,
// twenty results play back at 0.55 s steps behind a blocker, a cut-short run ends with "道具不足！", more
// than twenty or a two-hundred forging open the result window, and the sale sends what is listed.

#include "support/TestClient.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/public/BagSalePacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/SoulWeaponForgingPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/shenjiangge/SJGManageUI.h"
#include "app/ui/shenjiangge/ShenJiangGeMainUI.h"
#include "app/ui/shenjiangge/ShenJiangGetItem.h"
#include "app/ui/shenjiangge/ShenjianggeWindowIds.h"
#include "app/ui/shenjiangge/SoulWpForgingMsg.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Plays the server's part by pushing replies into a TestClient and checks what the forging page
// sends, shows and counts. The page remembers which kind of forging was last sent and treats the
// next result by it, so a push has to follow the matching sendForgingMsg. Forged iron adds up in
// sellCount across runs until a successful sale reply clears it. PlayerData supplies the money for
// the price check, and the fixture gathers tips through the UI_SHOW event.
constexpr std::uint32_t kIron = 40688;

// Craftsman n costs 1000 * n, so with craftsman 3 current one forging costs 3000.
pkt::SC_SoulWpForgingOpenUIRet openReply(std::uint8_t current) {
    pkt::SC_SoulWpForgingOpenUIRet reply{};
    reply.state = current;
    for (std::uint8_t n = 1; n <= 5; ++n) {
        reply.itemlist.push_back({n, {{RewardType::bind, 0, 1000u * n}}});
    }
    return reply;
}

// Each entry is one piece of iron, so sellCount grows by count. state is the craftsman who is
// current once the results have been applied.
pkt::SC_SoulWpForgingResult results(std::size_t count, std::uint8_t state = 2) {
    pkt::SC_SoulWpForgingResult reply{};
    for (std::size_t i = 0; i < count; ++i) {
        reply.resultlist.push_back({state, {RewardType::commodity, kIron, 1}});
    }
    return reply;
}

class ForgingPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        client_->connectGameServer();
        client_->enterMainScene();
        // The handlers and the tip listener are registered before the page opens, because opening
        // already sends a request and may show tips. The tip's text is read at the moment it is
        // shown, before a later tip can replace it.
        registerSoulWpForgingHandlers();
        PlayerData::get().level = 80;
        PlayerData::get().MoneyBag[RewardType::bind] = 1e6;
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          tips_.push_back(client_->text("//Text_1"));
                                      }
                                  }),
                                  this);
        client_->open(eUI::UI_SHENJIANGGEMANAGEUI, SJGManageUI::Args{.page = 1});
        window_ = client_->window<SJGManageUI>(eUI::UI_SHENJIANGGEMANAGEUI);
        ASSERT_NE(window_, nullptr);
        ASSERT_NE(window_->forging(), nullptr);
        EXPECT_EQ(client_->sentCount(PktType::CS_SoulWpForgingOpenUI), 1u) << "showing the page asks";
        client_->push(PktType::SC_SoulWpForgingOpenUIRet, openReply(3));
    }
    // The listener captures this, so it must be removed before the fixture is destroyed or a later
    // event would call into a dead object.
    void TearDown() override { EventManager::removeObjectAllFunc(EVT::UI_SHOW, this); }
    ShenJiangGeMainUI& page() { return *window_->forging(); }
    // Looks through the tips of the whole test, so a false result means the text has not been
    // shown since SetUp.
    bool tipped(const std::string& text) const {
        return std::find(tips_.begin(), tips_.end(), text) != tips_.end();
    }

    std::unique_ptr<TestClient> client_;
    std::shared_ptr<SJGManageUI> window_;
    std::vector<std::string> tips_;
};

TEST_F(ForgingPageTest, OnlyTheCurrentCraftsmanForgesAndATapSendsItsNumber) {
    EXPECT_EQ(page().current(), 3);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(page().craftsmanButton(n)->isTouchEnabled(), n == 3) << n;
    }
    page().sendForgingMsg();
    ASSERT_EQ(client_->lastSent<pkt::CS_SoulWpForging>(PktType::CS_SoulWpForging)->type, 3);

    // One short of craftsman 3's price blocks the request, and the sent count stays at 1. Exactly
    // 3000 lets it through, although twenty forgings at that price would come to 60000.
    PlayerData::get().MoneyBag[RewardType::bind] = 2999;
    page().sendForgingMsg(ShenJiangGeMainUI::kForgeTwenty);
    EXPECT_EQ(client_->sentCount(PktType::CS_SoulWpForging), 1u);
    EXPECT_TRUE(tipped("银币不足！"));
    PlayerData::get().MoneyBag[RewardType::bind] = 3000;
    page().sendForgingMsg(ShenJiangGeMainUI::kForgeTwenty);
    EXPECT_EQ(client_->lastSent<pkt::CS_SoulWpForging>(PktType::CS_SoulWpForging)->type, 20)
        << "one forging's price is all that is checked";
}

TEST_F(ForgingPageTest, TwentyResultsPlayBackAndTheLastStepEndsAtTenPointFourFiveSeconds) {
    page().sendForgingMsg(ShenJiangGeMainUI::kForgeTwenty);
    client_->push(PktType::SC_SoulWpForgingResult, results(20));
    EXPECT_TRUE(page().playing());
    // The first result plays at 0 s and result k at (k - 1) * 0.55 s. At 10.40 s the nineteenth
    // (9.90 s) has played and the twentieth (19 * 0.55 = 10.45 s) has not.
    client_->runFor(10.40);
    EXPECT_TRUE(page().playing());
    EXPECT_EQ(page().results().size(), 19u);
    client_->runFor(0.1);
    EXPECT_FALSE(page().playing());
    EXPECT_EQ(page().results().size(), 20u);
    EXPECT_EQ(page().current(), 2);
    EXPECT_FALSE(tipped("道具不足！"));
    EXPECT_FALSE(client_->isOpen(eUI::UI_SHENJIANGGEGETITEMUI));
}

TEST_F(ForgingPageTest, ACutShortRunEndsWithTheTipAndLongRunsOpenTheResultWindow) {
    page().sendForgingMsg(ShenJiangGeMainUI::kForgeTwenty);
    client_->push(PktType::SC_SoulWpForgingResult, results(5));
    // Five results end at 4 * 0.55 = 2.2 s. Fewer than the twenty asked for means the materials
    // ran out, hence the tip.
    client_->runFor(2.3);
    EXPECT_FALSE(page().playing());
    EXPECT_TRUE(tipped("道具不足！"));

    page().sendForgingMsg(ShenJiangGeMainUI::kForgeTwenty);
    client_->push(PktType::SC_SoulWpForgingResult, results(1, 4));
    EXPECT_FALSE(page().playing()) << "one result is applied at once";
    EXPECT_EQ(page().current(), 4);

    page().sendForgingMsg(ShenJiangGeMainUI::kForgeTwenty);
    client_->push(PktType::SC_SoulWpForgingResult, results(21));
    auto shown = client_->window<ShenJiangGetItem>(eUI::UI_SHENJIANGGEGETITEMUI);
    ASSERT_NE(shown, nullptr) << "more than twenty";
    EXPECT_EQ(shown->slotsShown(), 21u);
    // Closed here so that the isOpen check after the next push proves a new opening.
    client_->close(eUI::UI_SHENJIANGGEGETITEMUI);

    page().sendForgingMsg(ShenJiangGeMainUI::kForgeTwoHundred);
    client_->push(PktType::SC_SoulWpForgingResult, results(3));
    EXPECT_TRUE(client_->isOpen(eUI::UI_SHENJIANGGEGETITEMUI)) << "a two-hundred forging, whatever came";
    // The sum covers the four runs above, whether they were played back, applied at once or shown
    // in the window.
    EXPECT_EQ(page().sellCount(), 5 + 1 + 21 + 3);
}

TEST_F(ForgingPageTest, TheSaleSendsTheListedIronAndItsResultClearsTheList) {
    page().sell();
    auto sale = client_->lastSent<pkt::CS_SoldItems>(PktType::CS_SoldItems);
    ASSERT_TRUE(sale.has_value());
    EXPECT_EQ(sale->soldtype, ItemShowType::soulwpsp);
    ASSERT_EQ(sale->soldlist.size(), 1u);
    EXPECT_EQ(sale->soldlist[0].num, 0u) << "sent even with nothing listed";

    page().sendForgingMsg();
    client_->push(PktType::SC_SoulWpForgingResult, results(1));
    page().sell();
    EXPECT_EQ(client_->lastSent<pkt::CS_SoldItems>(PktType::CS_SoldItems)->soldlist[0].num, 1u);
    client_->push(PktType::SC_SoldItems,
                  pkt::SC_SoldItems{1, static_cast<std::uint8_t>(ItemShowType::soulwpsp), {}});
    // Sending the sale leaves the list alone; the reply decides. Code 1 keeps the one piece
    // listed, and code 100 empties the list.
    EXPECT_EQ(page().sellCount(), 1) << "a reply of 1 is the server's refusal";
    client_->push(PktType::SC_SoldItems,
                  pkt::SC_SoldItems{100, static_cast<std::uint8_t>(ItemShowType::soulwpsp), {{"40688", 1}}});
    EXPECT_EQ(page().sellCount(), 0);
}

}  // namespace
