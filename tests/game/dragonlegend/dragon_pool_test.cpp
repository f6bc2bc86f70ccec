// The team battle's state and messages: battle counts and prices, titles, the record turned to the player's
// side with its winner and rounds won, member pushes, invitations, the red point with its quick entry, and
// the replies that only log or tip.

#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/PacketEnum.h"
#include "app/public/TeamBattlePacket.h"
#include "app/public/TeamPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/dragonlegend/DragonDataPool.h"
#include "app/ui/dragonlegend/DragonEvents.h"
#include "app/ui/dragonlegend/DragonMsg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The full HP follows from the position (1000 for the first, 5000 for the fifth), so a value found
// later tells whose it is.
pkt::TeamMemberInfo fighter(const std::string& id, std::uint8_t pos, std::uint8_t active = 0) {
    pkt::TeamMemberInfo member;
    member.playerId = id;
    member.name = id;
    member.pos = pos;
    member.maxhp = 1000u * pos;
    member.active = active;
    return member;
}

// The HP left is made up to be traced, not to be plausible: 10 times the upper position and 20
// times the lower one. After the sides are exchanged, the factor shows which side a number came
// from.
pkt::TeamPvpOneRound round(std::uint8_t win, std::uint8_t up, std::uint8_t down) {
    return pkt::TeamPvpOneRound{win, up, down, 10u * up, 20u * down};
}

// Five a side; the ids of one side start with `side`.
std::vector<pkt::TeamMemberInfo> sideOf(const std::string& side, std::uint8_t active = 0) {
    // Built from position 5 down to 1, so index 0 is the fifth and index 2 the third, and the pool
    // has to sort. The counter stops at 0 and never wraps below it.
    std::vector<pkt::TeamMemberInfo> members;
    for (std::uint8_t pos = 5; pos >= 1; --pos) {
        members.push_back(fighter(side + std::to_string(pos), pos, active));
    }
    return members;
}

// Drives the pool mostly through server packets and writes down what it announces. Events go into
// heard as short words in the order they are sent, and the quick entry's show and hide go into
// entry, so a test can compare a whole sequence at once. An event that should not be sent thus
// fails a test just like a missing one.
class DragonPoolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client.connectGameServer();
        client.enterMainScene();
        PlayerData::get().guid = "me";
        EventManager::registEvent(EventHandler([this](const evt::FENZHEN_BTNSHOW_NOTICE& e) {
                                      // The notices are shared by all quick entries, so those of
                                      // another kind are left out here and in the hide handler.
                                      if (e.kind == evt::QuickEntryKind{int{FenZhengquickEntry::LWCS}}) {
                                          entry.push_back("show");
                                      }
                                  }),
                                  this);
        EventManager::registEvent(EventHandler([this](const evt::FENZHEN_BTNHIDE_NOTICE& e) {
                                      if (e.kind == evt::QuickEntryKind{int{FenZhengquickEntry::LWCS}}) {
                                          entry.push_back("hide");
                                      }
                                  }),
                                  this);
        // The name is copied into the handler by an init capture: the list it comes from is gone
        // after the loop, while the handler lives until TearDown.
        for (const auto& [id, name] :
             std::vector<std::pair<EvtId, std::string>>{{EVT::DRAGON_UPDATE_TEAM_STATUS, "status"},
                                                        {EVT::DRAGON_UPDATE_AFTER_BUYED, "counts"},
                                                        {EVT::INVITATION_RECVVIS, "invited"},
                                                        {EVT::DRAGON_RECEIVE_INVITATION, "received"}}) {
            EventManager::registEvent(
                id, EventHandler([this, label = name](const EventArgs&) { heard.push_back(label); }), this);
        }
        EventManager::registEvent(EventHandler([this](const evt::DRAGON_START_FIGHT& e) {
                                      heard.push_back(e.replay ? "replay" : "fight");
                                  }),
                                  this);
        EventManager::registEvent(EventHandler([this](const evt::DRAGON_UPDATE_POS& e) {
                                      std::string text = "pos";
                                      for (int pos : e.positions) {
                                          text += " " + std::to_string(pos);
                                      }
                                      heard.push_back(text);
                                  }),
                                  this);
        // The event is sent for any window, so only the tip window counts. Its text is read at
        // that moment, so it must already be set when the window is announced.
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          heard.push_back("tip " + client.text("//Text_1"));
                                      }
                                  }),
                                  this);
        // A probe stands for the team room, which the member pushes have to close.
        probeWindow(eUI::UI_DRAGON_TEAM);
        client.step();
    }
    void TearDown() override {
        // The handlers hold a pointer to this fixture, which is destroyed after the test. They are
        // removed per event id, so an id added in SetUp must be added here as well.
        for (EvtId id :
             {EVT::FENZHEN_BTNSHOW_NOTICE, EVT::FENZHEN_BTNHIDE_NOTICE, EVT::DRAGON_UPDATE_TEAM_STATUS,
              EVT::DRAGON_UPDATE_AFTER_BUYED, EVT::INVITATION_RECVVIS, EVT::DRAGON_RECEIVE_INVITATION,
              EVT::DRAGON_START_FIGHT, EVT::DRAGON_UPDATE_POS, EVT::UI_SHOW}) {
            EventManager::removeObjectAllFunc(id, this);
        }
    }
    static DragonDataPool& pool() { return DragonDataPool::get(); }
    void team(pkt::SC_GetTeam info) { client.push(PktType::SC_GetTeam, info); }

    TestClient client;
    std::vector<std::string> entry;
    std::vector<std::string> heard;
};

TEST(DragonFigures, PricesAndTitles) {
    TestClient client;
    // The first number is the purchases already made, the second how many to buy, and the prices
    // of the single purchases are added up: (1, 3) is the second, third and fourth together.
    EXPECT_EQ(dragonBuyPrice(1, 3), 1250);
    EXPECT_EQ(dragonBuyPrice(0, 10), 6950);
    EXPECT_EQ(dragonBuyPrice(0, 0), 0);
    EXPECT_EQ(dragonBuyPrice(10, 1), 1200) << "past the tenth purchase the last price holds";
    struct Title {
        std::int64_t sort, honour, id;
    };
    // The honour is weighed before the rank: rank 1 without honour keeps the base title 1000. With
    // 6000, rank 1 gives 1001, rank 2 gives 1002 and no rank 1005. With 1500, rank 80 still gives
    // 1004, but rank 200 falls to 1005, the same as some ranks unplaced.
    for (const Title& t : std::vector<Title>{{1, 0, 1000},
                                             {1, 6000, 1001},
                                             {2, 6000, 1002},
                                             {0, 6000, 1005},
                                             {200, 1500, 1005},
                                             {80, 1500, 1004},
                                             {0, 1, 1006},
                                             {0, 0, 1000}}) {
        EXPECT_EQ(DragonDataPool::getTitleCfg(t.sort, t.honour), t.id) << t.sort << "/" << t.honour;
    }
    EXPECT_EQ(DragonDataPool::getTitle(0).name, "初出茅庐");
    EXPECT_EQ(DragonDataPool::getTitleName(1, 6000).color, 7);
    EXPECT_EQ(DragonDataPool::getTitle(999).name, "");
    EXPECT_EQ(DragonDataPool::getTitle(999).color, 1) << "a missing row";
}

TEST_F(DragonPoolTest, BattlesLeftAreThreePlusBoughtAndNeverCountedBelowZero) {
    EXPECT_FALSE(pool().checkRedpoint()) << "no team info: nothing, and no entry change";
    EXPECT_TRUE(entry.empty());
    EXPECT_EQ(pool().getRongyu(), 0);
    // 3 + 2 bought − 5 fought leaves none, the border at which incAtkTimes has to stop counting.
    team(pkt::SC_GetTeam{.buytimes = 2, .atktimes = 5});
    EXPECT_EQ(pool().getAtkLeftTimes(), 0);
    pool().incAtkTimes();
    EXPECT_EQ(pool().getAtkTimes(), 5) << "a sixth battle is not counted";

    // The first field is the error and the last the new total of purchases. The total is taken
    // only when the error is 0, and then 3 + 3 − 5 leaves 1.
    client.push(PktType::SC_BuyTeamTimes, pkt::SC_BuyTeamTimes{1, 1, 1, 3});
    EXPECT_EQ(pool().getBuyTimes(), 2) << "a refused purchase changes nothing";
    client.push(PktType::SC_BuyTeamTimes, pkt::SC_BuyTeamTimes{0, 1, 1, 3});
    EXPECT_EQ(pool().getAtkLeftTimes(), 1);
    // The list was not cleared before, so this also shows that the team info, the uncounted battle
    // and the refused purchase sent none of the recorded events.
    EXPECT_EQ(heard, (std::vector<std::string>{"counts"}));
}

TEST_F(DragonPoolTest, TheRecordIsTurnedSoThePlayersTeamIsBelow) {
    pkt::SC_TeamBattleInfo record;
    record.upinfo = sideOf("me-side");
    // Index 2 is position 3, as the sides are built from the fifth down. Standing in the upper
    // team, the player makes the pool exchange the sides.
    record.upinfo[2].playerId = "me";
    record.downinfo = sideOf("foe");
    record.round = {round(1, 3, 1), round(2, 3, 2)};
    pool().setBattleInfo(record, false);
    pool().preCalcBattleDetails();
    const DragonDataPool::BattleInfo& turned = *pool().getBattleInfo();
    ASSERT_EQ(turned.info.downinfo.size(), 5u);
    EXPECT_TRUE(pool().getFightMemeber(eFormationType::FT_Friend, 3)->playerId == "me");
    EXPECT_EQ(pool().getFightMemeber(eFormationType::FT_Enemy, 1)->playerId, "foe1");
    EXPECT_EQ(pool().getFightMemeber(eFormationType::FT_Friend, 1)->pos, 1) << "sorted by position";
    // Rounds are asked for from 1. Turning changes the winner as well as the positions and the HP:
    // win 1 with 3 against 1 becomes win 2 with the lower third against the upper first.
    const pkt::TeamPvpOneRound& first = *pool().getOneRound(1);
    EXPECT_EQ(first.win, 2) << "won by the player's team";
    EXPECT_EQ(first.downpos, 3);
    EXPECT_EQ(first.uppos, 1);
    // 30 is 10 × 3, the upper side's factor, so the HP moved together with its position.
    EXPECT_EQ(first.downhpleft, 30u);
    EXPECT_EQ(turned.down[0].leftHp, 1000) << "hit points start at maxhp";

    // Active entries below decide: the player stands there but is not active, so the record turns.
    pkt::SC_TeamBattleInfo inactive;
    inactive.downinfo = sideOf("mate");
    inactive.downinfo[0].playerId = "me";
    inactive.downinfo[1].active = 1;
    inactive.upinfo = sideOf("foe");
    inactive.round = {round(2, 1, 1)};
    pool().setBattleInfo(inactive, true);
    pool().preCalcBattleDetails();
    EXPECT_EQ(pool().getDownMemberList()[0].playerId, "foe1");
    EXPECT_EQ(pool().getOneRound(1)->win, 1);
    EXPECT_TRUE(pool().getBattleInfo()->isReplay);
}

TEST_F(DragonPoolTest, WinnerAndRoundsWonPerPosition) {
    struct Case {
        std::string what;
        std::vector<pkt::TeamPvpOneRound> rounds;
        int win;
    };
    // The last round decides, but not by its winner alone: with the upper fifth in it the result
    // is 2, even when that fighter won it, and with the lower fifth in it the result is 1, even
    // when he lost it.
    for (const Case& c : std::vector<Case>{
             {"upper fifth beat a lower third", {round(1, 5, 3)}, 2},
             {"lower fourth beat the upper fifth", {round(2, 5, 4)}, 2},
             {"lower fifth beat an upper second", {round(2, 2, 5)}, 1},
             {"plain last round", {round(2, 1, 1), round(1, 2, 5)}, 1},
         }) {
        pkt::SC_TeamBattleInfo record;
        record.downinfo = sideOf("me");
        // Without the player in the lower team the record would be turned and each expected side
        // with it.
        record.downinfo[0].playerId = "me";
        record.upinfo = sideOf("foe");
        record.round = c.rounds;
        pool().setBattleInfo(record, false);
        pool().preCalcBattleDetails();
        EXPECT_EQ(pool().getWinResutlt(), c.win) << c.what;
    }

    pkt::SC_TeamBattleInfo record;
    record.downinfo = sideOf("me");
    record.downinfo[0].playerId = "me";
    record.upinfo = sideOf("foe");
    // The lower first wins two rounds and then loses to the upper third, who loses to the lower
    // second. That makes 2 and 1 below and a single win above, each at the index of its position
    // minus one.
    record.round = {round(2, 1, 1), round(2, 2, 1), round(1, 3, 1), round(2, 3, 2)};
    pool().setBattleInfo(record, false);
    pool().preCalcBattleDetails();
    std::vector<int> down;
    std::vector<int> up;
    for (const auto& state : pool().getBattleInfo()->down) {
        down.push_back(state.wintimes);
    }
    for (const auto& state : pool().getBattleInfo()->up) {
        up.push_back(state.wintimes);
    }
    EXPECT_EQ(down, (std::vector<int>{2, 1, 0, 0, 0}));
    EXPECT_EQ(up, (std::vector<int>{0, 0, 1, 0, 0}));

    // There is then no last round to judge by, which is why 0 stands beside the results 1 and 2.
    record.round.clear();
    pool().setBattleInfo(record, false);
    pool().preCalcBattleDetails();
    EXPECT_EQ(pool().getWinResutlt(), 0) << "a record without rounds has no winner, and no crash";
}

TEST_F(DragonPoolTest, LiveBattlesCountAndAddHonourReplaysDoNot) {
    team(pkt::SC_GetTeam{.buytimes = 0, .atktimes = 3, .lwry = 100});
    pkt::SC_TeamBattleInfo record;
    record.downinfo = sideOf("me");
    record.downinfo[0].playerId = "me";
    record.upinfo = sideOf("foe");
    record.round = {round(2, 1, 1)};
    record.alllwry = 24;
    heard.clear();
    client.push(PktType::SC_TeamBattleInfo, record);
    EXPECT_EQ(pool().getAtkTimes(), 3) << "no battle left: not counted";
    EXPECT_EQ(pool().getRongyu(), 124) << "the honour is added all the same";
    // The counts are announced before the battle starts, and also when the number of battles did
    // not change.
    EXPECT_EQ(heard, (std::vector<std::string>{"counts", "fight"}));

    heard.clear();
    // The same record as a log entry leaves the honour alone and sends no "counts", so replaying a
    // battle cannot be a second gain.
    client.push(PktType::SC_GetTeamOneLogInfo, pkt::SC_GetTeamOneLogInfo{0, 1, record});
    EXPECT_EQ(pool().getRongyu(), 124);
    EXPECT_EQ(heard, (std::vector<std::string>{"replay"}));
    client.push(PktType::SC_GetTeamOneLogInfo, pkt::SC_GetTeamOneLogInfo{1, 1, {}});
    EXPECT_EQ(heard.size(), 1u) << "a refused log entry plays nothing";
}

TEST_F(DragonPoolTest, MemberPushesPatchTheTeam) {
    team(pkt::SC_GetTeam{});
    client.push(PktType::SC_MemberMemberList,
                pkt::SC_MemberMemberList{1, "me", {fighter("me", 1), fighter("b", 2)}});
    EXPECT_EQ(pool().getLeaderId(), "me");
    client.push(PktType::SC_OnMemberEnter, pkt::SC_OnMemberEnter{1, fighter("c", 3)});
    ASSERT_EQ(pool().getMemberList().size(), 3u);

    heard.clear();
    // The second field is the old place and the third the new one. Both are announced, although
    // place 4 was empty, because both have to be drawn again.
    client.push(PktType::SC_ChangePos, pkt::SC_ChangePos{1, 2, 4, 0});
    EXPECT_EQ(pool().getMember("b")->pos, 4);
    EXPECT_EQ(heard, (std::vector<std::string>{"pos 2 4"}));
    client.push(PktType::SC_TeamBattleReady, pkt::SC_TeamBattleReady{1, "c", 1, 0});
    EXPECT_EQ(pool().getMember("c")->ready, 1);
    client.push(PktType::SC_TeamBattleReady, pkt::SC_TeamBattleReady{1, "nobody", 1, 0});
    client.push(PktType::SC_OnMemberLeave, pkt::SC_OnMemberLeave{1, "nobody", ""});
    // "pos 3" is c's readiness; a change of readiness is announced as a change of the place. The
    // two packets about "nobody" add nothing after it.
    EXPECT_EQ(heard, (std::vector<std::string>{"pos 2 4", "pos 3"})) << "unknown members change nothing";

    client.push(PktType::SC_OnMemberLeave, pkt::SC_OnMemberLeave{1, "c", ""});
    EXPECT_EQ(pool().getMember("c"), nullptr);
    EXPECT_EQ(heard.back(), "pos 3");

    client.open(eUI::UI_DRAGON_TEAM);
    heard.clear();
    // The player's own leave drops the whole team, b included, and not just one entry, so no
    // single place is announced.
    client.push(PktType::SC_OnMemberLeave, pkt::SC_OnMemberLeave{1, "me", ""});
    client.step();
    EXPECT_TRUE(pool().getMemberList().empty());
    EXPECT_FALSE(client.isOpen(eUI::UI_DRAGON_TEAM)) << "the player's own leave closes the room";
    EXPECT_TRUE(heard.empty()) << "and redraws no position";

    std::vector<pkt::TeamMemberInfo> bonus;
    // Each of the three bits is set in two members, in 7 and in its own single value, and each set
    // bit counts 2: hence 4 for each line. The expbuff values are a separate sum, 5 × 5 = 25.
    for (const std::uint8_t bits : {7, 1, 0, 4, 2}) {
        pkt::TeamMemberInfo member =
            fighter("m" + std::to_string(bits), static_cast<std::uint8_t>(bonus.size() + 1));
        member.expbit = bits;
        member.expbuff = 5;
        bonus.push_back(member);
    }
    pool().setMemberList(bonus);
    EXPECT_EQ(pool().getAddExpBuff(), (std::array<std::int64_t, 3>{4, 4, 4}));
    EXPECT_EQ(pool().getExpBuff(), 25);
}

TEST_F(DragonPoolTest, SettingsRepliesAndTheirTips) {
    team(pkt::SC_GetTeam{.close = 1});
    heard.clear();
    // The key chooses the setting, and the value comes as text. "quick" carries the time of the
    // last quick invitation in seconds, "close" the open status.
    client.push(PktType::SC_SetTeamData, pkt::SC_SetTeamData{1, "quick", "1700000000", 0});
    EXPECT_EQ(pool().getLatestInviteTime(), 1700000000);
    EXPECT_TRUE(heard.empty()) << "a quick invitation sends no event";
    client.push(PktType::SC_SetTeamData, pkt::SC_SetTeamData{1, "close", "0", 0});
    EXPECT_EQ(pool().getOpenStatus(), 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"status"}));
    client.push(PktType::SC_SetTeamData, pkt::SC_SetTeamData{1, "close", "x", 0});
    EXPECT_EQ(pool().getOpenStatus(), 0) << "a value that is no number reads as 0, logged";

    heard.clear();
    // The target is another player, so this is the answer to an invitation sent, and its code
    // becomes a tip instead of an entry in the received list.
    client.push(PktType::SC_TeamInviteOne, pkt::SC_TeamInviteOne{1, "friend", 2, "me"});
    EXPECT_EQ(heard, (std::vector<std::string>{"tip 好友已下线"}));
    client.push(PktType::SC_RequestKick, pkt::SC_RequestKick{1, "x", 4});
    EXPECT_EQ(heard.back(), "tip 玩家已经离开");

    reqQuickInvite();
    EXPECT_EQ(client.sentCount(PktType::CS_QuickInvite), 1u);
    // The number goes out as text under the key "close", the form in which the reply brings it
    // back.
    reqSetDragonTeamData(1);
    const auto sent = client.lastSent<pkt::CS_SetTeamData>(PktType::CS_SetTeamData);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->key, "close");
    EXPECT_EQ(sent->value, "1");
}

TEST_F(DragonPoolTest, InvitationsAndTheRedPoint) {
    pool().addRecvOne(pkt::TeamRecvOne{"leader", 5});
    EXPECT_TRUE(pool().getRecvList().empty()) << "before the invite lists nothing is stored";

    team(pkt::SC_GetTeam{.buytimes = 0, .atktimes = 3});
    client.push(PktType::SC_GetTeamInviteList, pkt::SC_GetTeamInviteList{1, {}, {}, {}});
    // checkRedpoint does more than answer: it also shows or hides the quick entry to match, which
    // is why entry is read after each call.
    EXPECT_FALSE(pool().checkRedpoint());
    EXPECT_EQ(entry.back(), "hide");

    heard.clear();
    client.push(PktType::SC_TeamInviteOne, pkt::SC_TeamInviteOne{1, "me", 0, "leader"});
    client.push(PktType::SC_TeamInviteOne, pkt::SC_TeamInviteOne{1, "me", 0, "leader"});
    EXPECT_EQ(pool().getRecvList().size(), 1u) << "the same inviter updates its time";
    // Each push is announced, even when it only updates the time of an entry, and "received" comes
    // before "invited".
    EXPECT_EQ(heard, (std::vector<std::string>{"received", "invited", "received", "invited"}));
    EXPECT_TRUE(pool().checkRedpoint()) << "no battles left, but an invitation";
    EXPECT_EQ(entry.back(), "show");
    // The invitation stays stored while refusing is on; it only stops counting for the red point.
    pool().setRefuseInvite(true);
    EXPECT_FALSE(pool().checkRedpoint()) << "refusing invitations: the shop decides";

    pool().RemoveInvitePlope("leader");
    EXPECT_TRUE(pool().getRecvList().empty());

    // The pool outlives the account, so the change has to empty the team and also put the refuse
    // switch back.
    MainSceneExit::accountChanged();
    EXPECT_FALSE(pool().getTeamInfo().has_value()) << "another account sees no team";
    EXPECT_FALSE(pool().getRefuseInvite());
}

}  // namespace
