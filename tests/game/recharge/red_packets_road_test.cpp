// Over the devserver: the entry brings the red-packet record, the player gives out a packet, it rains and is
// opened for the server's share; a second opening of the same packet gives nothing.

#include "game/login/LoginRoadFixture.h"

#include "app/global/helper/TimeFormats.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/SystemSettings.h"
#include "app/ui/redPackets/RedPacketsDataPool.h"
#include "app/ui/redPackets/RedPacketsEvents.h"
#include "app/ui/redPackets/RedPacketsSendUI.h"

#include <string>
#include <vector>

namespace {

using RedPacketsRoadTest = LoginRoadFixture;

TEST_F(RedPacketsRoadTest, AGivenOutPacketRainsAndIsOpened) {
    ASSERT_NE(logInToMainCity(), nullptr);
    namespace rp = RedPacketsDataPool;
    ASSERT_TRUE(waitFor([] { return rp::getInfoData().has_value(); })) << "the record comes with the entry";
    EXPECT_EQ(rp::getTriggerNumById(1), 1U);
    int showers = 0;
    std::vector<std::uint32_t> opened;
    EventManager::registEvent(EVT::REDPACKETS_STARTMOVE,
                              EventHandler([&showers](const EventArgs&) { ++showers; }), &showers);
    EventManager::registEvent(
        EventHandler([&opened](const evt::REDPACKETS_OPEN& open) { opened.push_back(open.receive); }),
        &showers);

    SystemSettings::build();
    SetSystemState(ScEnum::RedPackets, 1);
    rp::saveSendIndex(1);
    rp::sendPacketsEvent();
    ASSERT_TRUE(waitFor([] { return rp::getInfoData() && rp::getInfoData()->List.size() == 1; }));
    EXPECT_EQ(showers, 1);
    EXPECT_EQ(rp::getTriggerNumById(1), 0U);
    EXPECT_EQ(rp::getCD(), rp::kGiveOutCooldown);

    rp::touchPacket();
    rp::openPacket();
    ASSERT_TRUE(waitFor([&opened] { return opened.size() == 1; }));
    EXPECT_EQ(opened[0], 88U);
    rp::openPacket();
    ASSERT_TRUE(waitFor([&opened] { return opened.size() == 2; }));
    EXPECT_EQ(opened[1], 0U) << "one share per role";
    EventManager::removeObjectAllFunc(EVT::REDPACKETS_STARTMOVE, &showers);
    EventManager::removeObjectAllFunc(EVT::REDPACKETS_OPEN, &showers);
}

// The send window's end date is the day the record's end time falls on, not the start of the clock.
TEST_F(RedPacketsRoadTest, TheSendWindowShowsTheDayTheEventEnds) {
    ASSERT_NE(logInToMainCity(), nullptr);
    namespace rp = RedPacketsDataPool;
    ASSERT_TRUE(waitFor([] { return rp::getInfoData().has_value(); })) << "the record comes with the entry";
    ASSERT_GT(rp::getEndTime(), 0U);
    ASSERT_TRUE(client.tap("//Button_redPackets"));
    ASSERT_TRUE(client.isShown(eUI::UI_RedPackets_SendUI));
    const GlobalFun::TimeData end = GlobalFun::getTimeData(rp::getEndTime());
    EXPECT_EQ(client.text("//Text_endtime"),
              gamedata::getConsStr(RedPacketsSendUI::kEndText, {end.Year, end.Month, end.Day}));
    EXPECT_EQ(client.text("//Text_endtime").find("1970"), std::string::npos);
}

}  // namespace
