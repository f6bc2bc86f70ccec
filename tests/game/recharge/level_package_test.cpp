// The level gift packs: the strip by level, expiry that keeps the last pack, the offer order and the time
// text as tables; claims that move only on the server's reply for the selected pack; the recharge claim's
// three states; a pack that vanished draws nothing.

#include "game/recharge/RechargeFixture.h"

#include "app/global/TimerMgr.h"
#include "app/public/LevelPackagePacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/levelPackage/LevelPackageDataPool.h"
#include "app/ui/levelPackage/LevelPackageMainUI.h"

#include "config/Config.h"

namespace rechargetest {
namespace {

// The packet carries a deadline as absolute server time, so the seconds left are added to the
// current server time at the moment of the call. Packs built before the clock is moved keep their
// old deadline.
pkt::LevelGiftItem pack(std::uint32_t level, std::int64_t secondsLeft, bool normal = false,
                        bool charge = false, std::uint32_t chargeTime = 0,
                        std::vector<pkt::LevelGiftExchangeItem> bought = {}) {
    return pkt::LevelGiftItem{
        level,      normal,
        charge,     static_cast<std::uint32_t>(GlobalFun::getServerTime() + secondsLeft),
        chargeTime, std::move(bought)};
}

// 90061 seconds is 86400 + 3600 + 60 + 1, one of each unit. Units that are zero are left out, so
// 3600 gives the hour alone.
TEST(LevelPackageRules, TimeTextAndOfferOrder) {
    EXPECT_EQ(LevelPackageRules::timeText(90061), "1天1时1分1秒");
    EXPECT_EQ(LevelPackageRules::timeText(3600), "1时");
    EXPECT_EQ(LevelPackageRules::timeText(59), "59秒");
    LevelGiftRow row;
    // The first number of an offer is its purchase limit, and a bought entry pairs the offer's
    // number, counted from 1, with the times bought. Offer 2 has none left and moves behind 1 and
    // 3, which keep their order.
    row.Exchange = {{1, 0.3, {}, {}}, {1, 0.5, {}, {}}, {1, 0.8, {}, {}}};
    pkt::LevelGiftItem bought{30, false, false, 0, 0, {{2, 1}}};
    EXPECT_EQ(LevelPackageRules::offerOrder(row, bought), (std::vector<int>{1, 3, 2})) << "left 1, 0, 1";
    // With limits 1, 3, 1 and one purchase each of offers 1 and 3, only offer 2 has any left. It
    // comes first, and the sold-out ones follow in their original order.
    row.Exchange = {{1, 0.3, {}, {}}, {3, 0.5, {}, {}}, {1, 0.8, {}, {}}};
    bought.Exchange = {{1, 1}, {3, 1}};
    EXPECT_EQ(LevelPackageRules::offerOrder(row, bought), (std::vector<int>{2, 1, 3})) << "left 0, 3, 0";
}

class LevelPackageTest : public RechargeTest {
  protected:
    LevelPackageDataPool& pool() { return LevelPackageDataPool::get(); }
    // Stands for a full list from the server: the packs pushed here replace the earlier ones, and
    // an empty vector leaves no pack at all.
    void list(std::vector<pkt::LevelGiftItem> packs) {
        push(PktType::S2C_GetLevelGiftData, pkt::S2C_GetLevelGiftData{std::move(packs)});
    }
    std::vector<std::uint32_t> levels() {
        std::vector<std::uint32_t> shown;
        for (const pkt::LevelGiftItem& one : pool().getInfoData()->List) {
            shown.push_back(one.Level);
        }
        return shown;
    }
    // Builds the page the way the activity window does, by asking for the panel and catching the
    // page that is announced in answer. The answer has to come during sendEvent, since the catcher
    // is removed right after it. The result is null if no page was announced or it has another
    // type.
    std::shared_ptr<LevelPackage> page() {
        engine::Node::Ptr made;
        const EventHandler catcher([&made](const evt::ACTIVITY_ADDPANEL& added) {
            if (added.id == toInt(ActivityType::LevelPackage)) {
                made = added.page;
            }
        });
        EventManager::registEvent(catcher);
        EventManager::sendEvent(evt::ACTIVITY_INITPANEL{toInt(ActivityType::LevelPackage)});
        EventManager::unregistEvent(catcher);
        return std::dynamic_pointer_cast<LevelPackage>(made);
    }
};

TEST_F(LevelPackageTest, PacksAreListedByLevelAndTheLastOneOutlivesItsTime) {
    // Pushed out of level order on purpose, with 3, 2 and 5 seconds left for levels 40, 30 and 35.
    list({pack(40, 3), pack(30, 2), pack(35, 5)});
    EXPECT_EQ(levels(), (std::vector<std::uint32_t>{30, 35, 40}));
    EXPECT_TRUE(isActivityPageRegistered(ActivityType::LevelPackage));
    EXPECT_NE(ActivityDataPool::get().findEntry(toInt(ActivityType::LevelPackage)), nullptr)
        << "listed at once";
    auto shown = page();
    ASSERT_TRUE(shown);
    EXPECT_EQ(pool().getIndex(), 1) << "a new page selects level 30";

    // Index 2 is level 35. Two ticks use up the 2 seconds of level 30, and its removal shifts the
    // selected pack to index 1, so the pool has to follow the pack and not the number.
    pool().setIndex(2);
    pool().updateTime();
    pool().updateTime();
    EXPECT_EQ(levels(), (std::vector<std::uint32_t>{35, 40})) << "30 expired";
    EXPECT_EQ(pool().getIndex(), 1) << "35 stays selected, now first";
    // Level 40 has 1 second left and goes on the first of these ticks. Level 35 has 3 left,
    // reaches 0 on the third and stays there for the other two, because the last pack is not
    // removed.
    for (int tick = 0; tick < 5; ++tick) {
        pool().updateTime();
    }
    EXPECT_EQ(levels(), (std::vector<std::uint32_t>{35}))
        << "40 expired; 35 then ran out as the last and stays";
    EXPECT_EQ(pool().countdowns(), (std::vector<std::int64_t>{0}));
    // The ticks count down without moving the clock, so the clock is set forward by the same seven
    // seconds before anything that compares it with the deadline is checked.
    engine::Clock::setFixed(static_cast<double>(kNow + 7));
    EXPECT_TRUE(pool().isPassTime());
    ASSERT_EQ(shown->tab(), 1) << "the open page returns to the rewards tab";
    shown->showTab(2);
    ASSERT_EQ(shown->offers().size(), 1u);
    engine::ui::TableViewCell* cell = shown->offerTable()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    auto* buy =
        dynamic_cast<engine::ui::Button*>(cell->getChildByName("Offer_1")->getChildByName("Button_buy"));
    ASSERT_NE(buy, nullptr);
    EXPECT_TRUE(buy->isVisible());
    EXPECT_FALSE(buy->isTouchEnabled()) << "past the deadline the offer is grey";
}

TEST_F(LevelPackageTest, ClaimsMoveOnTheServersReplyForTheSelectedPackOnly) {
    // Level 32 lies between the two packs, so one is within reach and the other is not.
    PlayerData::get().level = 32;
    list({pack(30, 600), pack(35, 600)});
    auto shown = page();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->normalButton()->isTouchEnabled()) << "level 32 claims the level-30 pack";
    shown->selectEvent(2);
    EXPECT_FALSE(shown->normalButton()->isTouchEnabled()) << "not the level-35 pack";
    EXPECT_EQ(shown->chargeState(), LevelChargeState::View) << "pack 30 is neither claimed nor recharged";
    // In the view state a tap only leads back to the earlier unfinished pack, here from 35 to 30;
    // selected there, the same button offers the recharge.
    shown->chargeTap();
    EXPECT_EQ(pool().getIndex(), 1) << "the view label selects pack 30";
    EXPECT_EQ(shown->chargeState(), LevelChargeState::Recharge);

    pool().getLevelReward();
    EXPECT_EQ(client_->lastSent<pkt::C2S_GetLevelGift>(PktType::C2S_GetLevelGift)->Level, 30u);
    // The last field is the result, where 0 means granted. The three replies differ in one respect
    // at a time: a refusal for the selected pack, a grant for another pack, and a grant for the
    // selected one, which alone sets the flag and shows rewards.
    push(PktType::S2C_GetLevelGift, pkt::S2C_GetLevelGift{30, false, 7});
    EXPECT_FALSE(pool().getCurInfo()->Normal) << "a refusal changes nothing";
    EXPECT_FALSE(takePopup());
    push(PktType::S2C_GetLevelGift, pkt::S2C_GetLevelGift{35, false, 0});
    EXPECT_FALSE(pool().getCurInfo()->Normal) << "another pack's reply is ignored";
    push(PktType::S2C_GetLevelGift, pkt::S2C_GetLevelGift{30, false, 0});
    EXPECT_TRUE(pool().getCurInfo()->Normal);
    const auto rewards = takePopup();
    ASSERT_TRUE(rewards);
    EXPECT_EQ(*rewards, (std::vector<RewardEntry>{{52, 0, 300000}, {4, 40036, 20}}));

    // Pack 30 now has its normal gift claimed, its recharge gift unclaimed and one recharge
    // counted, and the open page picks this up from the new list.
    list({pack(30, 600, true, false, 1), pack(35, 600)});
    EXPECT_EQ(shown->chargeState(), LevelChargeState::Claim) << "a counted recharge turns it into a claim";
}

TEST_F(LevelPackageTest, AnOfferIsBoughtOnlyWhenAffordableAndAVanishedPackDrawsNothing) {
    // The offer costs 40, so 10 coupons leave it 30 short and no request may go out; 100 are
    // enough for the second try.
    PlayerData::get().MoneyBag[RewardType::unbind] = 10;
    list({pack(20, 600)});
    auto shown = page();
    ASSERT_TRUE(shown);
    shown->buy(1);
    EXPECT_EQ(client_->sentCount(PktType::C2S_LevelGiftExchange), 0u) << "30 coupons short";
    EXPECT_TRUE(client_->isShown(eUI::UI_ShopGoldNotEnough));
    PlayerData::get().MoneyBag[RewardType::unbind] = 100;
    shown->buy(1);
    ASSERT_EQ(client_->sentCount(PktType::C2S_LevelGiftExchange), 1u);
    push(PktType::S2C_LevelGiftExchange, pkt::S2C_LevelGiftExchange{20, 1, 0});
    const auto rewards = takePopup();
    ASSERT_TRUE(rewards);
    EXPECT_EQ(*rewards, (std::vector<RewardEntry>{{4, 40003, 1}}));
    EXPECT_EQ(pool().getBuyNum(1), 1);

    // The page object outlives its pack here. Updating it and switching tabs must cope with a null
    // current pack and still leave the offers empty.
    list({});
    EXPECT_EQ(pool().getCurInfo(), nullptr);
    shown->updateInfo();
    shown->showTab(2);
    EXPECT_TRUE(shown->offers().empty()) << "nothing drawn, nothing read past the list";
    EXPECT_TRUE(pool().isClose());
}

TEST_F(LevelPackageTest, ReviewModeListsNoPage) {
    // The flag is global and matters while the list arrives, so it is raised just around the push
    // and lowered before the checks. The pool must then hold no data at all, not merely hide the
    // page.
    Config::get().IOSTISHEN = true;
    list({pack(30, 600)});
    Config::get().IOSTISHEN = false;
    EXPECT_FALSE(pool().getInfoData());
    EXPECT_FALSE(isActivityPageRegistered(ActivityType::LevelPackage));
}

}  // namespace
}  // namespace rechargetest
