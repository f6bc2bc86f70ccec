/*
 * Feeds server replies to the client and checks what each does to JinDiData, which events it
 * raises and which windows it opens. Calls on JinDiData come first where a reply depends on them,
 * since the same land detail is handled differently after a start, during a collection or for the
 * skill window. Event counters are references that go on counting, so one is taken before the
 * reply and read after it. A land's time left is above 0 while training, 0 when finished and -1
 * when idle.
 */
#include "JinDiFixture.h"

#include "app/public/JinDiPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/jindixiulian/JinDiEvents.h"
#include "app/ui/jindixiulian/JindixiulianWindowIds.h"

namespace jinditest {
namespace {

// Keeps the probed windows of JinDiTest unchanged, so a test can read the arguments a window was
// opened with from its ProbeWindowUI.
class JinDiRepliesTest : public JinDiTest {};

TEST_F(JinDiRepliesTest, ViewingSetsTheOwnerAndTheHelpCountComesOnlyFromTheOwnLands) {
    JinDiData::seeJinDiByUID("role-me", false);
    const auto own = client_->lastSent<pkt::CS_OpenJdxl>(PktType::CS_OpenJdxl);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->targetid, "role-me");
    EXPECT_EQ(JinDiData::getOwnerName(), "我自己");
    int& updates = count(EVT::JIN_DI_MAIN_UPDATE);
    // After the lands come the patrolled hours, openui, the helps left and, where given, the extra
    // rewards left. Here openui 1 opens the map and 3 helps are stored.
    reply(PktType::SC_OpenJdxl, landList({{}, {}}, 0, 1, 3));
    EXPECT_TRUE(client_->isOpen(eUI::UI_JinDiMainUI));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(JinDiData::getCanHelpTimes(), 3);

    int& closeFriends = count(EVT::JINDI_CLOSE_FRIENDLIST);
    JinDiData::seeJinDiByUID("role-friend", true, "好友甲");
    EXPECT_TRUE(JinDiData::getIsFriend());
    EXPECT_EQ(JinDiData::getOwnerName(), "好友甲");
    reply(PktType::SC_OpenJdxl, landList({{}}, 0, 1, 0));
    EXPECT_EQ(JinDiData::getCanHelpTimes(), 3) << "a friend's list leaves the player's help count";
    EXPECT_EQ(closeFriends, 1);
    // Only the land number is passed. The target is the owner set by seeJinDiByUID, so the request
    // goes to the friend and not to the player.
    JinDiData::openLandByIdx(1);
    const auto land = client_->lastSent<pkt::CS_OpenJdxlLand>(PktType::CS_OpenJdxlLand);
    ASSERT_TRUE(land);
    EXPECT_EQ(land->targetid, "role-friend");

    reply(PktType::SC_OpenJdxl, landList({{}}, 0, 0));
    EXPECT_EQ(closeFriends, 1) << "openui 0 changes only the data";
}

// The time left picks the window: 0 opens the state window and -1 the idle one. A pending start
// takes precedence, so 7200 seconds raise the departure event and open neither window yet.
TEST_F(JinDiRepliesTest, ALandDetailOpensTheWindowOfItsState) {
    reply(PktType::SC_OpenJdxl, landList({{}, {}}, 0, 0));
    struct Case {
        const char* what;
        std::int32_t lefttime;
        bool starting;
        bool stateWindow;
        bool idleWindow;
        int departures;
    };
    const std::vector<Case> cases{
        {"finished with the state window closed", 0, false, true, false, 0},
        {"idle", -1, false, false, true, 0},
        {"a start plays the departure first", 7200, true, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both windows are closed before each case, otherwise one left open by the case before
        // would be taken for the result of this one.
        client_->close(eUI::UI_XunLuoStateUI);
        client_->close(eUI::UI_JinDiXunLuoUI);
        client_->step();
        int& departures = count(EVT::START_XIU_LIAN_ANIMATION);
        departures = 0;
        // The flag is good for one reply. The detail clears it, so the following detail opens a
        // window in the ordinary way.
        JinDiData::setIsStarting(c.starting);
        reply(PktType::SC_OpenJdxlLand, landDetail(2, c.lefttime, c.lefttime == -1 ? "" : "hero-a"));
        EXPECT_EQ(departures, c.departures);
        EXPECT_EQ(client_->isOpen(eUI::UI_XunLuoStateUI), c.stateWindow);
        EXPECT_EQ(client_->isOpen(eUI::UI_JinDiXunLuoUI), c.idleWindow);
        EXPECT_FALSE(JinDiData::isStarting());
        EXPECT_EQ(JinDiData::getOpenedLandID(), 2);
        // The counter is registered anew in each pass. A handler left over from an earlier pass
        // could count the same departure again.
        EventManager::removeObjectAllFunc(EVT::START_XIU_LIAN_ANIMATION, this);
    }
    EXPECT_EQ(JinDiData::curJinDiData()->at(1).record.guid, "hero-a") << "the plan follows the training hero";
    EXPECT_EQ(JinDiData::curJinDiData()->at(1).record.xltype, 1);
}

// Collects the harvest of finished land 1. The detail that answers reports the land as idle, and
// while a collection is marked it also brings up the rewards and raises the button event.
TEST_F(JinDiRepliesTest, ASingleCollectionShowsItsRewardsThenTheIdleWindow) {
    reply(PktType::SC_OpenJdxl, landList({{1, 1, 0}}, 0, 0));
    JinDiData::setOpenLandID(1);
    JinDiData::getPatrolReward();
    const auto sent = client_->lastSent<pkt::CS_GetJinDiEnc>(PktType::CS_GetJinDiEnc);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->landid, 1);
    // The mark and the rewards have to be stored before the detail arrives, because the popup
    // opens while that reply is handled.
    JinDiData::setIsCollecting(true);
    JinDiData::setCollectingRwdData({{4, 40017, 10}});
    int& buttons = count(EVT::JDXL_SHOW_SHOUHUO_BUTTON);
    reply(PktType::SC_OpenJdxlLand, landDetail(1, -1));
    EXPECT_TRUE(client_->isOpen(eUI::UI_CommonAwardTips));
    EXPECT_TRUE(client_->isOpen(eUI::UI_JinDiXunLuoUI));
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(JinDiData::getLeftTimeByIdx(1), -1);
}

// The same detail is sent twice. The first, asked for by the skill window, raises only that
// window's event: the hours stay at 300 and the plan keeps hero-a. It also uses up the status, so
// the second one sets 900 hours and opens the state window.
TEST_F(JinDiRepliesTest, ADetailForTheSkillWindowLeavesHoursAndPlans) {
    reply(PktType::SC_OpenJdxl, landList({{1, 1, -1, "hero-a"}}, 300, 0));
    int& skillData = count(EVT::JIN_DI_SKILL_GET_DATA);
    JinDiData::openLandByIdx_forSkill(1);
    reply(PktType::SC_OpenJdxlLand, landDetail(1, 500, "hero-b", 900));
    EXPECT_EQ(skillData, 1);
    EXPECT_EQ(JinDiData::getTotalTime(), 300);
    EXPECT_EQ(JinDiData::curJinDiData()->at(0).record.guid, "hero-a");
    EXPECT_FALSE(client_->isOpen(eUI::UI_XunLuoStateUI));
    EXPECT_EQ(JinDiData::getRecvStatus(), 0);
    reply(PktType::SC_OpenJdxlLand, landDetail(1, 500, "hero-b", 900));
    EXPECT_EQ(JinDiData::getTotalTime(), 900) << "the next detail is an ordinary one";
    EXPECT_TRUE(client_->isOpen(eUI::UI_XunLuoStateUI));
}

// Land 6 is the last one. Conquering it must mark it without opening a seventh, so the land count
// stays at 6.
TEST_F(JinDiRepliesTest, ConquestOpensTheNextLandButNotPastTheSixth) {
    reply(PktType::SC_OpenJdxl, landList({{1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 0}}, 0, 0));
    JinDiData::GainLandByID(1);
    EXPECT_EQ(BattleDataPool::get().getBattleType(), eFightType::FT_JDXL);
    EXPECT_FALSE(BattleDataPool::get().getBattleUiCfg().showJump);
    reply(PktType::SC_GainJinDi, pkt::SC_GainJinDi{1});
    EXPECT_TRUE(JinDiData::getLandIsGainByIdx(1));
    EXPECT_TRUE(JinDiData::getLandIsOpenByIdx(2));
    reply(PktType::SC_GainJinDi, pkt::SC_GainJinDi{6});
    EXPECT_TRUE(JinDiData::getLandIsGainByIdx(6));
    EXPECT_EQ(JinDiData::getLandCnt(), 6);
}

// With 0 extra rewards left, jianTimeLand sends nothing. The help count of 1 comes from the
// player's own list; the friend's list that follows says 0 and does not replace it.
TEST_F(JinDiRepliesTest, RiotSuppressionAndTheExtraRewardGuardTheirCounts) {
    reply(PktType::SC_OpenJdxl, landList({{}, {1, 1, 100}}, 0, 0, 1, 0));
    JinDiData::jianTimeLand(2);
    EXPECT_EQ(client_->sentCount(PktType::CS_JdsdTime), 0U) << "no extra reward left today";

    JinDiData::seeJinDiByUID("role-friend", true, "好友甲");
    reply(PktType::SC_OpenJdxl, landList({{}, {1, 1, 100}}, 0, 0, 0, 0));
    JinDiData::setLanIsBaodong(2, 1);
    JinDiData::AssistLand(2);
    const auto sent = client_->lastSent<pkt::CS_ZhenYaBaoDao>(PktType::CS_ZhenYaBaoDao);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->targetid, "role-friend");
    // A reward of 0 means someone else was faster: neither the riot flag nor the help count
    // changes. With 20 the flag is cleared and the count drops from 1 to 0.
    reply(PktType::SC_ZhenYaBaoDao, pkt::SC_ZhenYaBaoDao{0});
    EXPECT_TRUE(JinDiData::getLandIsBaodong(2)) << "suppressed by another friend: the flag stays";
    EXPECT_EQ(JinDiData::getCanHelpTimes(), 1);
    reply(PktType::SC_ZhenYaBaoDao, pkt::SC_ZhenYaBaoDao{20});
    EXPECT_FALSE(JinDiData::getLandIsBaodong(2));
    EXPECT_EQ(JinDiData::getCanHelpTimes(), 0);
    JinDiData::AssistLand(2);
    EXPECT_EQ(client_->sentCount(PktType::CS_ZhenYaBaoDao), 1U) << "no help left";
}

TEST_F(JinDiRepliesTest, ExtraRewardReplyAndOneKeyReload) {
    reply(PktType::SC_OpenJdxl, landList({{}, {1, 1, 100}}, 0, 0, 3, 2));
    int& back = count(EVT::TEQUAN_JIANTIME_BACK);
    reply(PktType::SC_JdsdTime, pkt::SC_JdsdTime{1, 2});
    EXPECT_EQ(back, 0) << "a refused extra reward changes nothing";
    EXPECT_EQ(JinDiData::getTotalSuduanTime(), 2);
    // Result 0 grants the extra reward for land 2: the daily count drops from 2 to 1, the land has
    // none left, and its detail is requested once.
    reply(PktType::SC_JdsdTime, pkt::SC_JdsdTime{0, 2});
    EXPECT_EQ(back, 1);
    EXPECT_EQ(JinDiData::getTotalSuduanTime(), 1);
    EXPECT_EQ(JinDiData::curJinDiData()->at(1).times, 0);
    EXPECT_EQ(client_->sentCount(PktType::CS_OpenJdxlLand), 1U);

    int& done = count(EVT::JIN_DI_ONE_KEY_RESULT);
    // The player is put on a friend's map first, to show that the reload after a one-key start
    // returns to the player's own lands. The result event waits for that land list.
    JinDiData::setIsFriend(true);
    reply(PktType::SC_JdxlYiJiXiuLian, pkt::SC_JdxlYiJiXiuLian{});
    const auto reload = client_->lastSent<pkt::CS_OpenJdxl>(PktType::CS_OpenJdxl);
    ASSERT_TRUE(reload);
    EXPECT_EQ(reload->targetid, "role-me");
    EXPECT_FALSE(JinDiData::getIsFriend());
    EXPECT_EQ(done, 0);
    reply(PktType::SC_OpenJdxl, landList({{}, {}}, 0, 0));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(client_->isOpen(eUI::UI_JinDiMainUI)) << "openui 0: the map neither opens nor redraws";
}

// The reply names lands 1, 2 and 9. Land 1 was finished and goes from 0 to -1, land 2 still has 50
// seconds and is left alone, and 9 is past the three loaded lands and is passed over.
TEST_F(JinDiRepliesTest, CollectAllClearsOnlyFinishedLandsAndShowsThePreview) {
    reply(PktType::SC_OpenJdxl, landList({{1, 1, 0}, {1, 1, 50}, {1, 1, 0}}, 0, 0));
    reply(PktType::SC_JdxlShowAllEnc, pkt::SC_JdxlShowAllEnc{{{4, 40017, 20}, {51, 0, 300}}});
    EXPECT_TRUE(client_->isOpen(eUI::UI_XunLuoRewardUI));
    reply(PktType::SC_JdxlGetAllEnc, pkt::SC_JdxlGetAllEnc{{1, 2, 9}});
    EXPECT_EQ(JinDiData::getLeftTimeByIdx(1), -1);
    EXPECT_EQ(JinDiData::getLeftTimeByIdx(2), 50) << "not exactly 0: left as it was";
    EXPECT_EQ(JinDiData::getLeftTimeByIdx(3), 0) << "not in the reply";
    const auto popup = client_->window<ProbeWindowUI>(eUI::UI_CommonAwardTips);
    ASSERT_TRUE(popup);
    // The collect reply holds only land numbers, so the two rewards in the popup are those kept
    // from the preview.
    const auto rewards = popup->opened.get<CommonAwardTips::Args>(0).rewards;
    ASSERT_EQ(rewards.size(), 2U);
}

// An empty list leads to the prompt for adding friends, and a single entry is enough for the
// friend list itself.
TEST_F(JinDiRepliesTest, FriendListOpensTheListOrTheAddFriendsPrompt) {
    reply(PktType::SC_OpenFriendList, pkt::SC_OpenFriendList{});
    EXPECT_TRUE(client_->isOpen(eUI::UI_AddFirendTips));
    pkt::OneFriend friendLands;
    friendLands.guid = "role-friend";
    reply(PktType::SC_OpenFriendList, pkt::SC_OpenFriendList{{friendLands}});
    EXPECT_TRUE(client_->isOpen(eUI::UI_FriendJinDlistUI));
}

}  // namespace
}  // namespace jinditest
