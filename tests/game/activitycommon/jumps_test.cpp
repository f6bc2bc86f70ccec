// The jump of a common activity to its feature: the table's own entries with their open checks and tips,
// and the safe form for any other window id from the server's data.

#include "game/activitycommon/CommonFixture.h"

#include "app/global/EVT.h"
#include "app/global/helper/Checks.h"
#include "app/public/GrouponPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/InventoryUI.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/groupon/GrouponDataPool.h"
#include "app/ui/timeDiscount/TimeDiscountData.h"

namespace {

using namespace commontest;

using T = ActivityType;

// Builds activity 500 without rows, so the window id is what the jump has to go by. The tests keep
// the result in a local because goEvent takes a pointer to it.
pkt::ActivityOneItem jumpingTo(WindowId window, ActivityType kind = T::LeiChong) {
    return activity(500, kind, {}, static_cast<std::uint32_t>(window));
}

TEST_F(CommonTest, LockedFeaturesShowTheirTips) {
    // Level 5 has to lie below the open levels named in the tips, so that the jumps are stopped by
    // their checks.
    PlayerData::get().level = 5;
    const struct {
        WindowId window;
        std::string tip;
    } cases[] = {
        {eUI::UI_STORY_CHAPTER, gamedata::getConsStr(110148, {GlobalFun::getOpenLevel(17)})},
        {eUI::UI_ArenaUI, gamedata::getConsStr(110167, {GlobalFun::getOpenLevel(8)})},
        {eUI::UI_TimeDiscountUI, gamedata::getConsStr(110660, {60})},
        {eUI::UI_PeakRoadMain, "活动未开放"},
        {eUI::UI_ShenYu, gamedata::getConsStr(110660, {GlobalFun::getOpenLevel(25)})},
        {eUI::UI_MysteryMain, gamedata::getConsStr(110660, {GlobalFun::getOpenLevel(51)})},
        {eUI::UI_GrouponMain, gamedata::getConsStr(110771, {GlobalFun::getOpenLevel(60), "限时团购"})},
        {eUI::UI_ShenYouMainUI, gamedata::getConsStr(110771, {GlobalFun::getOpenLevel(74), "神佑"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(eUIToString(c.window));
        // Cleared for each case, so that a tip left by the window before cannot satisfy this one.
        tips_.clear();
        const std::vector<WindowId> before = client_->order();
        const pkt::ActivityOneItem record = jumpingTo(c.window);
        ActivityCommon::goEvent(&record);
        client_->step();
        EXPECT_TRUE(tipShown(c.tip)) << (tips_.empty() ? std::string("no tip") : tips_.back());
        EXPECT_FALSE(client_->isOpen(c.window));
    }
}

// The steps share one client and build on each other: windows stay open and the level is raised on
// the way, so their order matters.
TEST_F(CommonTest, OpenFeaturesOpenAndTheirDataDecides) {
    PlayerData::get().level = 60;
    const pkt::ActivityOneItem story = jumpingTo(eUI::UI_STORY_CHAPTER);
    ActivityCommon::goEvent(&story);
    EXPECT_TRUE(client_->isOpen(eUI::UI_STORY_CHAPTER));
    // Both windows are probed, so that opening the wrong one of the two would be noticed as well.
    probeWindow(eUI::UI_VIP_CHAPTER);
    probeWindow(eUI::UI_CHAPTER);
    const pkt::ActivityOneItem daily = jumpingTo(eUI::UI_VIP_CHAPTER);
    ActivityCommon::goEvent(&daily);
    EXPECT_TRUE(client_->isOpen(eUI::UI_VIP_CHAPTER)) << "the daily dungeons, not the story chapters";
    EXPECT_FALSE(client_->isOpen(eUI::UI_CHAPTER));

    // The page starts at 0, so reading 1 later proves that the event arrived. The handler holds a
    // reference to this local and is therefore removed right after the jump.
    int page = 0;
    EventManager::registEvent(
        EventHandler([&page](const evt::HEROSTORE_UPDATE_PAGE& shown) { page = shown.page; }), this);
    const pkt::ActivityOneItem heroes = jumpingTo(eUI::UI_WJTianMing);
    ActivityCommon::goEvent(&heroes);
    EventManager::removeObjectAllFunc(EVT::HEROSTORE_UPDATE_PAGE, this);
    ASSERT_TRUE(client_->isOpen(eUI::UI_HEROSTORESTORE)) << "the hero store stands for the destiny window";
    // The first opening argument holds a pair of tabs, and the second one must be the partnersp
    // tab.
    EXPECT_EQ(openedWith(eUI::UI_HEROSTORESTORE).get<StoreTabs>(0).second.itemtype, ItemShowType::partnersp);
    EXPECT_EQ(page, 1);

    // The same record is used for both jumps: the first is refused and the second opens, so the
    // check reads the discount state at the time of the jump.
    const pkt::ActivityOneItem discount = jumpingTo(eUI::UI_TimeDiscountUI);
    ActivityCommon::goEvent(&discount);
    EXPECT_TRUE(tipShown("活动未开放")) << "no discount state yet";
    // Default data is enough here: what counts is that a state has been set at all.
    TimeDiscountData::get().setInfoData({});
    ActivityCommon::goEvent(&discount);
    EXPECT_TRUE(client_->isOpen(eUI::UI_TimeDiscountUI));

    PlayerData::get().level = 65;  // the group buy's open level
    const pkt::ActivityOneItem groupon = jumpingTo(eUI::UI_GrouponMain);
    pkt::S2C_GetGroupBuyData record;
    // One second before now puts the end time just in the past, so the jump gives a tip. Moving it
    // to an hour ahead below lets the same record open the window.
    record.EncEndTime = static_cast<std::uint32_t>(kNow) - 1;
    GrouponDataPool::get().setInfoData(record);
    ActivityCommon::goEvent(&groupon);
    EXPECT_TRUE(tipShown(text(110806))) << "the group buy's reward time is over";
    EXPECT_FALSE(client_->isOpen(eUI::UI_GrouponMain));
    record.EncEndTime = static_cast<std::uint32_t>(kNow) + 3600;
    GrouponDataPool::get().setInfoData(record);
    ActivityCommon::goEvent(&groupon);
    EXPECT_TRUE(client_->isOpen(eUI::UI_GrouponMain));
}

TEST_F(CommonTest, AnyOtherWindowOpensOnlyWhenRegistered) {
    const pkt::ActivityOneItem charge = jumpingTo(eUI::UI_CHARGE);
    ActivityCommon::goEvent(&charge);
    EXPECT_TRUE(client_->isOpen(eUI::UI_CHARGE)) << "a registered window without a gate";

    // The whole window order is compared, which would show any window opening or closing, not just
    // the one asked for.
    const std::vector<WindowId> before = client_->order();
    pkt::ActivityOneItem unknown = jumpingTo(static_cast<WindowId>(65000));
    ActivityCommon::goEvent(&unknown);
    client_->step();
    EXPECT_EQ(client_->order(), before) << "nothing opens";
    EXPECT_TRUE(client_->log().containsError("window 65000, which is not registered"));

    // Window id 0 stands for no jump target. Both it and a null record must leave the windows as
    // they are.
    pkt::ActivityOneItem none = jumpingTo(static_cast<WindowId>(0));
    ActivityCommon::goEvent(&none);
    ActivityCommon::goEvent(nullptr);
    EXPECT_EQ(client_->order(), before);
}

}  // namespace
