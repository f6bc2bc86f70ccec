// The reward centre over the devserver: opening on the player's own request, claiming one record, the last
// one (the window closes and top button 6 goes) and all of them (every reward in the grid, equal ones
// twice), the push while the window is open, and the account switch emptying the pool.

#include "game/friends/SocialFixture.h"

#include "app/public/EncCenterPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/enccenter/EncCenterData.h"
#include "app/ui/enccenter/EncCenterGiftLayer.h"
#include "app/ui/enccenter/EncCenterUI.h"

#include "support/ProbeWindow.h"

#include "engine/ui/Text.h"

namespace {

using socialtest::kNow;

// Reward types and the item used in the records. A currency reward carries id 0, since its type
// alone names it, while an item reward needs kItem as its id.
constexpr std::uint32_t kCommodity = 4;
constexpr std::uint32_t kUnbind = RewardType::unbind;
constexpr std::uint32_t kItem = 40003;

// Builds a reward record; age is in seconds before kNow, so a larger age means an older record and
// a place further down the list.
pkt::EncCenterOneItem record(const std::string& name, std::int64_t age, std::vector<pkt::OneReward> rewards) {
    pkt::EncCenterOneItem one{};
    one.name = name;
    one.desc = name + "的奖励";
    one.time = static_cast<std::uint32_t>(kNow - age);
    one.reward = std::move(rewards);
    return one;
}

// The award tip and the gift grid are replaced by probe windows, which keep the arguments they
// were opened with. The reward centre itself is the real window, so its rows can be read from the
// screen.
class EncCenterTest : public socialtest::SocialTest {
  protected:
    void SetUp() override {
        SocialTest::SetUp();
        probeWindow(eUI::UI_CommonAwardTips);
        probeWindow(eUI::UI_EncCenterGift);
    }
    // The window opens on the answer to the player's own request, so this asks for the list, waits
    // until the exchange is idle and steps the client once. Callers must check the result before
    // using it.
    std::shared_ptr<EncCenterUI> openCentre() {
        SendCS_EncCenterList();
        EXPECT_TRUE(idle());
        client.step();
        return client.window<EncCenterUI>(eUI::UI_EncCenter);
    }
    // Reads the names from the row widgets and not from the pool, so the result is what the player
    // sees, in the order shown.
    std::vector<std::string> rowNames(EncCenterUI& window) {
        std::vector<std::string> names;
        for (std::size_t k = 0; k < window.list()->getItemCount(); ++k) {
            names.push_back(
                dynamic_cast<engine::ui::Text*>(under(*window.list()->getItem(k), "Text_name"))->getString());
        }
        return names;
    }
    // Returns the arguments of the first opening, or default ones when the window is not there. An
    // empty result therefore does not prove that the window opened; that needs a check of its own.
    template <class Args>
    Args opened(WindowId id) {
        auto probe = client.window<ProbeWindowUI>(id);
        return probe ? probe->opened.getOr<Args>(0, {}) : Args{};
    }
};

TEST_F(EncCenterTest, ClaimingOneThenTheLastShowsTheRewardsAndClosesWithTheButtonGone) {
    // The older record is added first, so the order in the window has to come from the times and
    // not from the order of arrival.
    devserver::friends::addReward(server, me(), record("旧", 7200, {{kUnbind, 0, 50}}));
    devserver::friends::addReward(server, me(),
                                  record("新", 60, {{kCommodity, kItem, 3}, {kUnbind, 0, 100000}}));
    ASSERT_TRUE(waitFor([] { return EncCenterData::isShowIcon(); })) << "the push shows the button";
    EXPECT_EQ(topButton6.back(), true);
    EXPECT_TRUE(EncCenterData::getData().empty()) << "a push fetches nothing";

    auto window = openCentre();
    ASSERT_TRUE(window);
    EXPECT_EQ(rowNames(*window), (std::vector<std::string>{"新", "旧"})) << "newest first";
    engine::Node* newest = window->list()->getItem(0);
    auto* rewards = dynamic_cast<engine::ui::ListView*>(under(*newest, "ListView_reward"));
    ASSERT_NE(rewards, nullptr);
    ASSERT_EQ(rewards->getItemCount(), 2u);
    // Large counts are shortened in units of 万, ten thousand: 100000 / 10000 gives 10.
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(under(*rewards->getItem(1), "Text_count"))->getString(),
              "x10万");

    // Read after both rewards were added and just before the claim, so the rise of 100000 below
    // comes from the claim alone.
    const double coupons = server.roleState(*session_)->money[kUnbind];
    window->claim(0);
    ASSERT_TRUE(idle());
    client.step();
    const auto award = opened<CommonAwardTips::Args>(eUI::UI_CommonAwardTips);
    EXPECT_EQ(award.rewards, (std::vector<RewardEntry>{{4, 40003, 3}, {RewardType::unbind, 0, 100000}}));
    EXPECT_EQ(server.roleState(*session_)->items[kItem], 3u);
    EXPECT_EQ(server.roleState(*session_)->money[kUnbind], coupons + 100000);
    EXPECT_EQ(rowNames(*window), std::vector<std::string>{"旧"});
    EXPECT_TRUE(client.isOpen(eUI::UI_EncCenter));
    EXPECT_TRUE(EncCenterData::isShowIcon());

    // Index 0 now means the older record, because the first claim removed the newer one and the
    // rest moved up.
    window->claim(0);
    ASSERT_TRUE(idle());
    client.step();
    EXPECT_FALSE(client.isOpen(eUI::UI_EncCenter));
    EXPECT_FALSE(EncCenterData::isShowIcon());
    EXPECT_EQ(topButton6.back(), false);
    EXPECT_TRUE(devserver::friends::roleOf(server, me()).rewards.empty());
}

TEST_F(EncCenterTest, ClaimingAllListsEveryRewardInTheGridAndEmptiesThePool) {
    devserver::friends::addReward(server, me(), record("甲", 100, {{kCommodity, kItem, 1}}));
    devserver::friends::addReward(server, me(), record("乙", 50, {{kCommodity, kItem, 1}, {kUnbind, 0, 5}}));
    auto window = openCentre();
    ASSERT_TRUE(window);
    window->claimAll();
    // Checked before the answer is waited for, so the button is switched off by the tap itself and
    // a second tap cannot send a second request.
    EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(client.find("//Button_getAll"))->isTouchEnabled())
        << "once per opening";
    ASSERT_TRUE(idle());
    client.step();
    EXPECT_FALSE(client.isOpen(eUI::UI_EncCenter));
    const auto grid = opened<EncCenterGiftLayer::Args>(eUI::UI_EncCenterGift);
    // The record aged 50 comes first with its item and its 5 coupons, then the one aged 100 with
    // its item. Two separate entries of 1 match the 2 items the server holds at the end.
    EXPECT_EQ(grid.entries,
              (std::vector<EncCenterGiftEntry>{{4, 40003, 1}, {RewardType::unbind, 0, 5}, {4, 40003, 1}}))
        << "records in list order (newest first), equal rewards not merged";
    EXPECT_TRUE(EncCenterData::getData().empty());
    EXPECT_FALSE(EncCenterData::isShowIcon());
    EXPECT_EQ(server.roleState(*session_)->items[kItem], 2u);
}

TEST_F(EncCenterTest, AnEmptyAskedListOpensAnEmptyWindowAndClaimAllStillAsks) {
    auto window = openCentre();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->list()->getItemCount(), 0u);
    // topButton6 records each change of the button, so an empty history means that nothing touched
    // it.
    EXPECT_TRUE(topButton6.empty()) << "an asked list leaves the button as it was";
    window->claimAll();
    ASSERT_TRUE(idle());
    client.step();
    EXPECT_EQ(received(PktType::CS_EncCenterGetAll), 1);
    EXPECT_FALSE(client.isOpen(eUI::UI_EncCenter));
    EXPECT_TRUE(opened<EncCenterGiftLayer::Args>(eUI::UI_EncCenterGift).entries.empty());
    // The empty grid arguments above would look the same if the grid had never opened, so the
    // opening is checked separately.
    EXPECT_TRUE(client.isOpen(eUI::UI_EncCenterGift));
}

TEST_F(EncCenterTest, APushWhileOpenChangesOnlyTheButtonAndAClaimOfAnUnknownRecordChangesNothing) {
    devserver::friends::addReward(server, me(), record("甲", 100, {{kUnbind, 0, 1}}));
    auto window = openCentre();
    ASSERT_TRUE(window);
    devserver::friends::addReward(server, me(), record("乙", 10, {{kUnbind, 0, 2}}));
    // back() on an empty history is undefined, so emptiness is tested first.
    ASSERT_TRUE(waitFor([this] { return !topButton6.empty() && topButton6.back(); }));
    client.step();
    // The pushed record reaches neither the rows nor the pool; both keep what the last asked list
    // brought.
    EXPECT_EQ(rowNames(*window), std::vector<std::string>{"甲"});
    EXPECT_EQ(EncCenterData::getData().size(), 1u);

    // The server answers a record the client no longer lists: nothing is removed or shown.
    SendCS_EncCenterGetEnc("reward-gone");
    ASSERT_TRUE(idle());
    client.step();
    EXPECT_EQ(EncCenterData::getData().size(), 1u);
    EXPECT_FALSE(client.isOpen(eUI::UI_CommonAwardTips));
    EXPECT_TRUE(client.isOpen(eUI::UI_EncCenter));
}

TEST_F(EncCenterTest, AnUnaskedListOnlySetsTheButtonAndAnotherAccountFindsThePoolEmpty) {
    // Handing the list straight to the parser stands for one that arrives with no request before
    // it: the button is set, but no window opens.
    EncCenterData::parseAllData({record("甲", 100, {{kUnbind, 0, 1}})});
    EXPECT_FALSE(client.isOpen(eUI::UI_EncCenter));
    EXPECT_TRUE(EncCenterData::isShowIcon());
    EXPECT_EQ(topButton6.back(), true);
    MainSceneExit::accountChanged();
    EXPECT_TRUE(EncCenterData::getData().empty());
    EXPECT_FALSE(EncCenterData::isShowIcon());
    EXPECT_FALSE(EncCenterData::initiative());
    // Shows the button from the pool's present state, which the account change has just emptied,
    // so the recorded value becomes false.
    EncCenterData::showRedPoint();
    EXPECT_EQ(topButton6.back(), false) << "entering the main scene hides the old account's button";
}

}  // namespace
