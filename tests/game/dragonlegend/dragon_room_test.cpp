// The team room: a team filled by member pushes, readied into the leader's countdown, refused starts,
// the once-a-minute quick invitation, drags and taps on the slots, the member menu's placement, chat bubbles
// and a member's readying without battles left.

#include "game/dragonlegend/DragonWindowFixture.h"

#include "app/global/helper/TimeFormats.h"
#include "app/public/TeamBattlePacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/chat/Chat.h"
#include "app/ui/dragonlegend/DragonMenuUI.h"
#include "app/ui/dragonlegend/DragonTeamUI.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchInput.h"

#include <cmath>

namespace {

// Checks the team room and its member menu against packets pushed by hand, with no server behind
// them. A test puts a team into the shared DragonDataPool with holdTeam, opens the room, then
// pushes packets, taps or drags, and reads the result from the slots, the recorded tips and the
// packets the client sent. A change that the server has to confirm, such as a new position or a
// ready mark, appears only once the test pushes the reply.
class DragonRoomTest : public DragonWindowFixture {
  protected:
    std::shared_ptr<DragonTeamUI> openRoom() {
        client.open(eUI::UI_DRAGON_TEAM);
        // One step lets the opened window take effect before a test reads its slots.
        client.step();
        return client.window<DragonTeamUI>(eUI::UI_DRAGON_TEAM);
    }
    static std::string slotText(const DragonTeamUI& room, int pos, std::string_view name) {
        const auto* text = dynamic_cast<engine::ui::Text*>(engine::ui::findByName(room.slot(pos), name));
        return text != nullptr ? text->getString() : "<none>";
    }
    // A missing node counts as not shown, just like a hidden one.
    static bool slotShows(const DragonTeamUI& room, int pos, std::string_view name) {
        const engine::Node* node = engine::ui::findByName(room.slot(pos), name);
        return node != nullptr && node->isVisible();
    }
    // Pushes one packet per id, in the given order; ready 0 takes a mark back.
    void readyAll(std::initializer_list<const char*> ids, int ready = 1) {
        for (const char* id : ids) {
            // The cast is needed because brace initialization does not allow narrowing an int to a
            // byte.
            client.push(PktType::SC_TeamBattleReady,
                        pkt::SC_TeamBattleReady{1, id, static_cast<std::uint8_t>(ready), 0});
        }
    }
};

TEST_F(DragonRoomTest, MemberPushesFillTheRoomAndTheReadyTeamCountsDownForTheLeader) {
    // A probe takes the place of the search window, so that only its opening matters here.
    probeWindow(eUI::UI_DRAGON_AOTU_ENEMY);
    holdTeam({member("me", 1), member("a", 2)});
    auto room = openRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->role(), DragonTeamUI::MT_TeamLeader);
    EXPECT_EQ(slotText(*room, 2, "//Text_name"), "名a");
    EXPECT_TRUE(slotShows(*room, 1, "//Image_leader"));
    EXPECT_TRUE(slotShows(*room, 3, "//Text_add")) << "position 3 is empty";

    // The pushes fill positions 3 to 5 one by one, which completes the team of five.
    for (const auto& [id, pos] : {std::pair{"b", 3}, std::pair{"c", 4}, std::pair{"d", 5}}) {
        client.push(PktType::SC_OnMemberEnter, pkt::SC_OnMemberEnter{1, member(id, pos)});
    }
    EXPECT_EQ(slotText(*room, 5, "//Text_name"), "名d");
    EXPECT_FALSE(slotShows(*room, 5, "//Text_add"));
    EXPECT_FALSE(room->countdown()) << "nobody ready yet";

    readyAll({"a", "b", "c"});
    EXPECT_FALSE(room->countdown()) << "three of the four others";
    EXPECT_TRUE(slotShows(*room, 2, "//Image_ready"));
    readyAll({"d"});
    ASSERT_TRUE(room->countdown());
    EXPECT_DOUBLE_EQ(*room->countdown(), 30) << "the leader's own mark does not count";
    EXPECT_EQ(client.text("//Text_countdown"), "请队长在30秒内开始战斗\n拖动玩家可更换位置");
    client.runFor(10.5);
    ASSERT_TRUE(room->countdown());
    // 30 - 10.5 = 19.5; the tolerance allows for time advancing in steps. The text rounds this up
    // to 20.
    EXPECT_NEAR(*room->countdown(), 19.5, 0.1);
    EXPECT_EQ(client.text("//Text_countdown"), "请队长在20秒内开始战斗\n拖动玩家可更换位置") << "rounded up";
    // 35.5 seconds have now passed, more than the 30. The countdown remains present with the value
    // 0, which differs from having no countdown.
    client.runFor(25);
    ASSERT_TRUE(room->countdown());
    EXPECT_DOUBLE_EQ(*room->countdown(), 0) << "stays at 0";

    // A single cancelled mark removes the countdown altogether, so the next complete set of marks
    // starts a new one and does not resume at 0.
    readyAll({"c"}, 0);
    EXPECT_FALSE(room->countdown()) << "a member cancelled";
    readyAll({"c"});
    ASSERT_TRUE(room->countdown());
    EXPECT_DOUBLE_EQ(*room->countdown(), 30) << "starts again from 30";

    client.tap("//Button_fight");
    ASSERT_EQ(client.sentCount(PktType::CS_TeamBattleBegin), 1u);
    EXPECT_EQ(client.lastSent<pkt::CS_TeamBattleBegin>(PktType::CS_TeamBattleBegin)->begin, 1);
    // The five numbers are the battles left by position: the second, 0, is the one read back for
    // position 2 below.
    client.push(PktType::SC_TeamBattleBegin, pkt::SC_TeamBattleBegin{1, 1, 0, {3, 0, 2, 0, 1}});
    EXPECT_TRUE(client.isOpen(eUI::UI_DRAGON_AOTU_ENEMY));
    EXPECT_FALSE(room->countdown()) << "matching hides the countdown";
    EXPECT_EQ(DragonDataPool::get().getMemberByPos(2)->left, 0);
}

TEST_F(DragonRoomTest, TheLeaderIsRefusedAStartUntilFiveAreThereReadyAndAsksWithoutBattlesLeft) {
    struct Case {
        const char* what;
        std::vector<pkt::TeamMemberInfo> members;
        int atktimes;
        const char* tip;
        bool box;
        std::size_t begins;
    };
    // The leader carries no ready mark, since only the four others have to be ready.
    const std::vector<pkt::TeamMemberInfo> fullReady{member("me", 1), member("a", 2, 1), member("b", 3, 1),
                                                     member("c", 4, 1), member("d", 5, 1)};
    std::vector<pkt::TeamMemberInfo> oneNotReady = fullReady;
    // Index 3 is the member "c" at position 4.
    oneNotReady[3].ready = 0;
    // The atktimes are battles already used: 0 leaves some, 3 leaves none. In the first case
    // everyone present is ready, yet the missing fifth member is what gets reported. The case with
    // the box has to stay last, because the steps after the loop answer the box it leaves open.
    const std::vector<Case> cases{
        {"four members",
         {member("me", 1), member("a", 2, 1), member("b", 3, 1), member("c", 4, 1)},
         0,
         "队伍还未满员",
         false,
         0},
        {"one not ready", oneNotReady, 0, "还有人没准备", false, 0},
        {"ready, battles left", fullReady, 0, "", false, 1},
        {"ready, no battles left", fullReady, 3, "", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tips.clear();
        client.close(eUI::UI_DRAGON_CONFIRM);
        // The client counts sent packets over the whole test, so each case compares the
        // difference.
        const std::size_t before = client.sentCount(PktType::CS_TeamBattleBegin);
        holdTeam(c.members, "me", c.atktimes);
        openRoom();
        client.tap("//Button_fight");
        // Gives the confirmation box time to appear before isShown is read.
        client.runFor(0.3);
        EXPECT_EQ(lastTip(), c.tip);
        EXPECT_EQ(client.isShown(eUI::UI_DRAGON_CONFIRM), c.box);
        EXPECT_EQ(client.sentCount(PktType::CS_TeamBattleBegin) - before, c.begins);
    }
    // The box's no button fights on without reward.
    client.tap("//Button_no");
    client.runFor(0.5);
    EXPECT_FALSE(client.isOpen(eUI::UI_DRAGON_CONFIRM));
    ASSERT_TRUE(client.lastSent<pkt::CS_TeamBattleBegin>(PktType::CS_TeamBattleBegin));
    EXPECT_EQ(client.lastSent<pkt::CS_TeamBattleBegin>(PktType::CS_TeamBattleBegin)->begin, 1);
}

TEST_F(DragonRoomTest, QuickInvitationsWaitAMinuteFromTheLastOne) {
    holdTeam({member("me", 1)});
    openRoom();
    struct Case {
        std::int64_t ago;
        const char* tip;
        std::size_t sent;
    };
    // The tip shows 60 minus the seconds passed: 60 - 45 = 15 and 60 - 59 = 1. At exactly 60 the
    // invitation goes out, so the limit itself is no longer refused.
    for (const Case& c : {Case{45, "邀请太频繁，1分钟内不能重复邀请。剩余时间15秒", 0},
                          Case{59, "邀请太频繁，1分钟内不能重复邀请。剩余时间1秒", 0}, Case{60, "", 1}}) {
        SCOPED_TRACE(c.ago);
        tips.clear();
        const std::size_t before = client.sentCount(PktType::CS_QuickInvite);
        // The time of the last invitation is set as the server would send it, as text under the
        // key "quick", so no real waiting is needed.
        client.push(PktType::SC_SetTeamData,
                    pkt::SC_SetTeamData{1, "quick", std::to_string(GlobalFun::getServerTime() - c.ago), 0});
        client.tap("//Button_quickInvite");
        EXPECT_EQ(lastTip(), c.tip);
        EXPECT_EQ(client.sentCount(PktType::CS_QuickInvite) - before, c.sent);
    }
}

TEST_F(DragonRoomTest, TheLeaderDragsToReorderAndTapsToOpenTheMenu) {
    // The probe keeps the arguments the menu was opened with, which are read further down.
    probeWindow(eUI::UI_DRAGON_MENU);
    holdTeam({member("me", 1), member("a", 2), member("b", 3)});
    auto room = openRoom();
    ASSERT_NE(room, nullptr);
    // Looked up on each call, so a drag starts from where the slot is at that moment.
    const auto centre = [&](int pos) { return engine::ui::worldCenter(*room->slot(pos)); };

    ASSERT_TRUE(engine::ui::drag(centre(2), centre(5)));
    client.step();
    const auto moved = client.lastSent<pkt::CS_ChangePos>(PktType::CS_ChangePos);
    ASSERT_TRUE(moved) << "dropped on the empty slot 5";
    EXPECT_EQ(moved->srcpos, 2);
    EXPECT_EQ(moved->targetpos, 5);
    EXPECT_FALSE(slotShows(*room, 2, "//Panel_details")) << "hidden until the reply";
    // Only this reply moves the member: slot 5 takes the name and slot 2 turns into an empty one.
    client.push(PktType::SC_ChangePos, pkt::SC_ChangePos{1, 2, 5, 0});
    EXPECT_EQ(slotText(*room, 5, "//Text_name"), "名a");
    EXPECT_TRUE(slotShows(*room, 2, "//Text_add"));

    // The finger moves, but too little for a drag, so the count stays at the one request from
    // before.
    ASSERT_TRUE(engine::ui::drag(centre(3), centre(3) + engine::Vec2{20, 0}));
    client.step();
    EXPECT_EQ(client.sentCount(PktType::CS_ChangePos), 1u) << "20 points is a tap";
    ASSERT_TRUE(client.isOpen(eUI::UI_DRAGON_MENU)) << "another member's slot opens the menu";
    const auto menu = client.window<ProbeWindowUI>(eUI::UI_DRAGON_MENU);
    // The pointer form of any_cast gives null when the type differs, which the assertion below
    // catches.
    const auto* request = std::any_cast<DragonMenuUI::Args>(&menu->opened.raw(0));
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->member.playerId, "b");

    tips.clear();
    engine::ui::tap(*room->slot(1));
    client.step();
    EXPECT_EQ(lastTip(), "不能点击自己");

    // This point lies on no slot, so nothing is sent and the member's panel travels back.
    ASSERT_TRUE(engine::ui::drag(centre(3), {320, 900}));
    // Runs past the return animation; until it ends the slot's own panel is not expected to be
    // back.
    client.runFor(0.3);
    EXPECT_EQ(client.sentCount(PktType::CS_ChangePos), 1u) << "dropped on no slot";
    EXPECT_FALSE(room->isDragging());
    EXPECT_TRUE(slotShows(*room, 3, "//Panel_details")) << "back after the return animation";
}

TEST_F(DragonRoomTest, TheMenuStaysOnScreenBesideTheSlot) {
    holdTeam({member("me", 1), member("a", 2)});
    // The menu opens at the given x while its right edge stays below 640: 470 + 160 = 630 is kept.
    // 480 + 160 = 640 is too far, so it flips to the other side, 480 - 160 = 320, and likewise 600
    // becomes 440.
    for (const auto& [x, expected] : {std::pair{100.0f, 100.0f}, std::pair{470.0f, 470.0f},
                                      std::pair{480.0f, 320.0f}, std::pair{600.0f, 440.0f}}) {
        SCOPED_TRACE(x);
        // Closed and stepped first, so that the next open builds the menu from the new position.
        client.close(eUI::UI_DRAGON_MENU);
        client.step();
        client.open(eUI::UI_DRAGON_MENU, DragonMenuUI::Args{.member = member("a", 2), .position = {x, 400}});
        client.step();
        const auto menu = client.window<DragonMenuUI>(eUI::UI_DRAGON_MENU);
        ASSERT_NE(menu, nullptr);
        EXPECT_FLOAT_EQ(menu->menuPosition().x, expected) << "a panel 160 wide";
    }
    // The menu of the last case is still open, for member "a", whose id the kick has to carry.
    client.tap("//Button_kick");
    client.step();
    EXPECT_FALSE(client.isOpen(eUI::UI_DRAGON_MENU)) << "the menu closes at once";
    EXPECT_EQ(client.sentCount(PktType::CS_RequestKick), 0u) << "asked first";
    client.tap("//Button_yes");
    client.runFor(0.5);
    ASSERT_TRUE(client.lastSent<pkt::CS_RequestKick>(PktType::CS_RequestKick));
    EXPECT_EQ(client.lastSent<pkt::CS_RequestKick>(PktType::CS_RequestKick)->targetid, "a");
}

TEST_F(DragonRoomTest, TeamChatPopsUpOverTheSpeakersSlotOnlyWhileBubblesAreOn) {
    holdTeam({member("me", 1), member("a", 2)});
    auto room = openRoom();
    ASSERT_NE(room, nullptr);
    // Raises the chat event directly, with no packet involved; channel type 4 is the one used for
    // the team's lines.
    const auto chat = [](const char* speaker, const char* line) {
        pkt::S2C_ChatRespone record;
        record.channeltype = 4;
        record.speakerid = speaker;
        record.chatstring = line;
        EventManager::sendEvent(evt::DRAGON_CHAT_MSG{record});
    };
    chat("stranger", "你好");
    // All five slots are checked, since a speaker outside the team has no slot where a bubble
    // could be expected.
    for (int pos = 1; pos <= 5; ++pos) {
        EXPECT_FALSE(slotShows(*room, pos, "//Image_bubble")) << "not in the team";
    }
    chat("a", "<b>准备</b>");
    EXPECT_TRUE(slotShows(*room, 2, "//Image_bubble"));
    EXPECT_EQ(slotText(*room, 2, "//Text_bubble"), "<b>准备</b>") << "the line as typed, no markup";
    // Just past the 3.6 seconds a bubble lasts.
    client.runFor(3.7);
    EXPECT_FALSE(slotShows(*room, 2, "//Image_bubble")) << "gone after 3.6 s";

    // The box switches the flag in the pool, and while it is off even a team member's line shows
    // no bubble.
    client.tap("//CheckBox_bubble");
    EXPECT_FALSE(DragonDataPool::get().getChatBubbleStatus());
    chat("a", "再说");
    EXPECT_FALSE(slotShows(*room, 2, "//Image_bubble"));
    client.tap("//CheckBox_bubble");
    EXPECT_TRUE(DragonDataPool::get().getChatBubbleStatus());
}

TEST_F(DragonRoomTest, AMemberWithoutBattlesLeftIsAskedBeforeReadying) {
    // Here the player is not the leader, and the 3 battles used leave none.
    holdTeam({member("lead", 1), member("me", 2)}, "lead", 3);
    auto room = openRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->role(), DragonTeamUI::MT_TeamMember);
    EXPECT_FALSE(client.find("//Button_quickInvite")->isVisible());
    // The same button that starts the battle for the leader switches the ready mark for a member.
    client.tap("//Button_fight");
    client.runFor(0.3);
    ASSERT_TRUE(client.isShown(eUI::UI_DRAGON_CONFIRM));
    EXPECT_EQ(client.sentCount(PktType::CS_TeamBattleReady), 0u);
    // As in the leader's box, "no" means going on without reward, so the ready request is sent
    // after all.
    client.tap("//Button_no");
    client.runFor(0.5);
    ASSERT_TRUE(client.lastSent<pkt::CS_TeamBattleReady>(PktType::CS_TeamBattleReady));
    EXPECT_EQ(client.lastSent<pkt::CS_TeamBattleReady>(PktType::CS_TeamBattleReady)->ready, 1);

    // The mark comes from the server's packet, and without it the next tap would ask to get ready
    // again.
    client.push(PktType::SC_TeamBattleReady, pkt::SC_TeamBattleReady{1, "me", 1, 0});
    client.tap("//Button_fight");
    // Cancelling is sent at once, with no question, although there are still no battles left.
    EXPECT_EQ(client.lastSent<pkt::CS_TeamBattleReady>(PktType::CS_TeamBattleReady)->ready, 0)
        << "a ready member cancels";

    tips.clear();
    engine::ui::tap(*room->slot(2));
    EXPECT_EQ(lastTip(), "不能点击自己");
    // For a member, a tap on another slot sends a look-up request, where the leader would get the
    // menu.
    engine::ui::tap(*room->slot(1));
    EXPECT_EQ(client.sentCount(PktType::CS_KFLookPlayer), 1u) << "a member's tap inspects";

    client.push(PktType::SC_OnMemberLeave, pkt::SC_OnMemberLeave{1, "me", ""});
    client.step();
    EXPECT_FALSE(client.isOpen(eUI::UI_DRAGON_TEAM)) << "the player left the team";
}

TEST_F(DragonRoomTest, TheChatTakesTheTeamChannelWhileTheRoomShowsAndGetsItsOwnBackOnce) {
    std::vector<bool> switches;
    // The handler refers to the local vector, so it has to be removed before the test returns. The
    // checks here are all EXPECT, so a failed one still reaches the removal at the end.
    EventManager::registEvent(
        EventHandler([&](const evt::CHAT_SET_CHANNEL& set) { switches.push_back(set.on); }), this);
    holdTeam({member("me", 1)});
    openRoom();
    EXPECT_EQ(switches, (std::vector<bool>{true}));
    // Hiding is enough to give the channel back, even though the window still exists.
    client.hide(eUI::UI_DRAGON_TEAM);
    client.step();
    EXPECT_EQ(switches, (std::vector<bool>{true, false}));
    client.close(eUI::UI_DRAGON_TEAM);
    client.step();
    EXPECT_EQ(switches, (std::vector<bool>{true, false})) << "closed while hidden: given back once";
    // A new opening takes the channel again, and closing it without hiding first gives it back, so
    // each true is followed by exactly one false.
    openRoom();
    client.close(eUI::UI_DRAGON_TEAM);
    client.step();
    EXPECT_EQ(switches, (std::vector<bool>{true, false, true, false})) << "closed while shown";
    EventManager::removeObjectAllFunc(EVT::CHAT_SET_CHANNEL, this);
}

}  // namespace
