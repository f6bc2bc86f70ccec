// The team dungeon's windows over the devserver with two accounts: the client and a second player on its
// own connection. A room from the invitation to the fight, the invited player's side, a refused creation,
// closed and full rooms, the locked page and the auto-match.

#include "game/login/LoginRoadFixture.h"
#include "game/teamdupwindows/SecondPlayer.h"

#include "devserver/DevServerTeamDup.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/KFPacket.h"
#include "app/public/TeamDupPacket.h"
#include "app/public/config/ShopTables.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/GroupDup/GroupDupDataPool.h"
#include "app/ui/GroupDup/GroupDupEvents.h"
#include "app/ui/GroupDup/GroupDupInvitationUI.h"
#include "app/ui/GroupDup/GroupDupMainUI.h"
#include "app/ui/GroupDup/GroupDupMsg.h"
#include "app/ui/GroupDup/GroupDupRoomUI.h"
#include "app/ui/GroupDup/GroupDupSelectFormationUI.h"
#include "app/ui/GroupDup/GroupDupWindowIds.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/boxEquipment/service/BoxEquip_Service.h"
#include "app/ui/common/CommonWindowIds.h"
#include "app/ui/common/dropinfo/DropinfoDropInfoUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Plays the team dungeon's windows against the devserver with two accounts, tapping controls and
// checking the windows, the pool, the server's rooms and the requests sent. `SetUp` logs in the
// client and then connects the second player, whose socket moves only when `poll` is called, so
// waits on it go through `until`. The helpers lead to common starting points: the open main
// window, a created room, or an invitation from the second player. Most checks first wait for a
// visible result, because a tap returns before the server has answered.
constexpr std::uint32_t kGsid = 1;
// The day-1 difficulty the rooms are made for.
constexpr std::uint32_t kDupid = 1;

// One server for both players. `guid` is the client's role id, and `other` plays the second member
// by sending and reading messages.
class TeamDupRoomRoadTest : public LoginRoadFixture {
  protected:
    // The second account is made here, before `SetUp` asks the server for a role, so no role
    // pointer is held while the account list may grow. `server` belongs to the base class and is
    // therefore built before `other`.
    TeamDupRoomRoadTest() : other(server, "同伴", kGsid) {}

    void SetUp() override {
        ASSERT_NE(logInToMainCity(), nullptr);
        recordTextTips();
        // The latest game session is the client's only until the second player connects, so the
        // role id is read now and kept as a string.
        devserver::Session* session = server.latestSession(devserver::Side::Game);
        ASSERT_NE(session, nullptr);
        guid = server.roleOf(*session)->guid;
        other.connect();
        // The login is sent from `poll` once the connection has opened, so the wait itself has to
        // poll or the login would not go out.
        ASSERT_TRUE(waitFor([this] {
            other.poll();
            return other.loggedIn();
        })) << "the second player logs in";
    }

    // Waits, running the second player's connection too.
    bool until(const std::function<bool()>& done) {
        // Used in place of `waitFor` wherever the second player must hear or send something; a
        // plain wait leaves its frames unread.
        return waitFor([this, &done] {
            other.poll();
            return done();
        });
    }
    bool shown(WindowId id) {
        return until([this, id] { return client.isShown(id); });
    }
    // Looks for the exact text among all tips recorded since `SetUp`. The tests here do not clear
    // the list, so a text shown earlier still counts.
    bool tipShown(const std::string& text) { return std::find(tips.begin(), tips.end(), text) != tips.end(); }
    // Counts what the server received from both connections since the start, so requests from the
    // second player are included. Compare with an earlier value where the same type may already
    // have been sent.
    std::size_t sent(PacketId type) { return static_cast<std::size_t>(server.countReceived(packetId(type))); }
    // Goes from the role's room id to the server's room and gives null while the client is in
    // none, so waits check it before reading `choose`.
    devserver::TeamDupRoom* serverRoom() {
        const std::string& room = devserver::teamdup::roleState(server, guid).room;
        return room.empty() ? nullptr : devserver::teamdup::roomOf(server, room);
    }
    // Searches below `root` alone. Rows and pages repeat the same child names, so a search from
    // the whole client could find the wrong copy.
    engine::Node* in(engine::Node* root, const std::string& path) {
        return engine::ui::findByName(root, path);
    }
    // A missing label gives a text naming its path, so the comparison fails with a readable
    // message and no null pointer is used.
    std::string textIn(engine::Node* root, const std::string& path) {
        auto* label = dynamic_cast<engine::ui::Text*>(in(root, path));
        return label != nullptr ? label->getString() : std::string("<no label " + path + ">");
    }

    // The main window with its base info drawn.
    std::shared_ptr<GroupDupMainUI> openMain() {
        client.open(eUI::UI_GROUPDUP_MAINUI);
        if (!idle()) {
            return nullptr;
        }
        // Null also when no row is selected, so a caller that asserts the result can use
        // `selectedCfg()` without a further check.
        auto main = client.window<GroupDupMainUI>(eUI::UI_GROUPDUP_MAINUI);
        return main && main->selectedCfg() != nullptr ? main : nullptr;
    }
    // The team pop-up's create button on the page shown.
    void createRoomFromMain() {
        ASSERT_TRUE(client.tap("//Button_team"));
        // Gives the pop-up time to open before its button is tapped.
        client.runFor(0.3);
        ASSERT_TRUE(client.tap("//Button_create"));
    }
    // The second player's room, with the client invited to it.
    std::string otherRoomInvitingClient() {
        // Counted before sending, so that on a second call the reply to the first creation does
        // not end the wait.
        const std::size_t created = other.count(PktType::SC_TeamDupCreateTeam);
        other.send(PktType::CS_TeamDupCreateTeam, pkt::CS_TeamDupCreateTeam{kDupid});
        if (!until([this, created] { return other.count(PktType::SC_TeamDupCreateTeam) > created; })) {
            return {};
        }
        const std::string room = other.last<pkt::SC_TeamDupCreateTeam>(PktType::SC_TeamDupCreateTeam)->guid;
        other.send(PktType::CS_TeamDupInvite, pkt::CS_TeamDupInvite{room, guid});
        // The invitation arrives at the client, not the second player. The wait means something
        // only if the list was empty before, so earlier invitations must be used up first.
        if (!until([] { return !GroupDupDataPool::get().recvedInvitationList.empty(); })) {
            return {};
        }
        return room;
    }
    // Taps a button of the first row of the received invitations.
    void tapFirstInvitation(const std::string& button) {
        // Opens the window only if it is not yet shown, so a test may open it earlier to look at
        // the rows.
        ASSERT_TRUE(client.isShown(eUI::UI_GROUPDUP_RECVINVITATIONUI) ||
                    client.open(eUI::UI_GROUPDUP_RECVINVITATIONUI));
        ASSERT_TRUE(shown(eUI::UI_GROUPDUP_RECVINVITATIONUI));
        auto window = client.window<GroupDupRecvInvitationUI>(eUI::UI_GROUPDUP_RECVINVITATIONUI);
        ASSERT_FALSE(window->list()->getItems().empty());
        // The button is looked up inside the first row, which belongs to the sender whose
        // invitation came first.
        ASSERT_TRUE(engine::ui::tap(*in(window->list()->getItems().front().get(), "//" + button)));
    }

    SecondPlayer other;
    std::string guid;
};

TEST_F(TeamDupRoomRoadTest, ACaptainInvitesArrangesAndFightsWithTheSecondPlayer) {
    ASSERT_TRUE(openMain());
    createRoomFromMain();
    ASSERT_TRUE(shown(eUI::UI_GROUPDUP_ROOMUI));
    ASSERT_TRUE(idle());
    auto room = client.window<GroupDupRoomUI>(eUI::UI_GROUPDUP_ROOMUI);
    ASSERT_TRUE(room->isCaptain());
    EXPECT_EQ(client.text("//Text_cdTip"), GroupDupRoomUI::kUntilClose);
    EXPECT_TRUE(client.find("//Panel_member//Text_add")->isVisible());
    // Alone in the room the start is stopped on the client: a tip appears and the server gets no
    // request.
    ASSERT_TRUE(client.tap("//Button_start"));
    EXPECT_TRUE(tipShown(GroupDupRoomUI::kTooFew));
    EXPECT_EQ(sent(PktType::CS_TeamDupBeginBattle), 0u);

    // The empty member slot lists the online players; the second player is among them.
    ASSERT_TRUE(client.tap("//Panel_member"));
    ASSERT_TRUE(shown(eUI::UI_GROUPDUP_INVITATIONUI));
    auto invite = client.window<GroupDupInvitationUI>(eUI::UI_GROUPDUP_INVITATIONUI);
    ASSERT_EQ(invite->list()->getItems().size(), 1u);
    engine::Node* row = invite->list()->getItems().front().get();
    EXPECT_EQ(textIn(row, "//Text_name"), other.name());
    EXPECT_EQ(textIn(row, "//Text_guild"), "无公会");
    auto* button = dynamic_cast<engine::ui::Button*>(in(row, "//Button_invite"));
    // The first tap sends the invitation, locks the row's button and starts its wait text. The
    // second tap below falls on the locked button.
    ASSERT_TRUE(engine::ui::tap(*button));
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(textIn(row, "//Text_wait"), "等待10秒");
    engine::ui::tap(*button);
    // Waiting for the invitation to arrive before counting gives a second request, had there been
    // one, the time to reach the server.
    ASSERT_TRUE(until([this] { return other.count(PktType::SC_TeamDupInviteSys) > 0; }));
    EXPECT_EQ(sent(PktType::CS_TeamDupInvite), 1u) << "a locked row sends no second invitation";
    // The second player answers with the sender and room id from this message, so both are checked
    // against the client's role and the pool before they are used.
    const auto invitation = other.last<pkt::SC_TeamDupInviteSys>(PktType::SC_TeamDupInviteSys);
    EXPECT_EQ(invitation->sendpid, guid);
    EXPECT_EQ(invitation->dupid, kDupid);
    ASSERT_EQ(invitation->guid, *GroupDupDataPool::get().guidOfRoom);
    client.close(eUI::UI_GROUPDUP_INVITATIONUI);

    // The second player accepts: the captain's room fills from the pushed base info.
    other.send(PktType::CS_TeamDupInviteAgree,
               pkt::CS_TeamDupInviteAgree{invitation->sendpid, invitation->guid});
    // The client asks for nothing here; the member shows up because the server pushes base info to
    // the captain.
    ASSERT_TRUE(until([&room] { return room->hasMember(); }));
    EXPECT_EQ(other.last<pkt::SC_TeamDupInviteAgree>(PktType::SC_TeamDupInviteAgree)->errorcode, 0);
    EXPECT_EQ(client.text("//Text_cdTip"), GroupDupRoomUI::kUntilStart);
    EXPECT_FALSE(client.find("//Panel_member//Text_add")->isVisible());
    EXPECT_EQ(client.text("//Panel_member//Text_name"), other.name());

    // The formation: the server's first choice is both main heroes and both second heroes, and the
    // captain's weapon. The captain's main character stays; the member's main hero goes out.
    ASSERT_TRUE(client.tap("//Button_formation"));
    ASSERT_TRUE(shown(eUI::UI_GROUPDUP_SELECTFORMATIONUI));
    auto formation = client.window<GroupDupSelectFormationUI>(eUI::UI_GROUPDUP_SELECTFORMATIONUI);
    // The four are codes 1 and 2 of the captain and 8 and 9 of the member. The ticks are read by
    // the same codes, so `tickOf(8)` is the member's main hero.
    EXPECT_EQ(formation->choice().heroCount(), 4);
    EXPECT_TRUE(formation->tickOf(8)->isSelected());
    ASSERT_TRUE(client.tap("//Panel_up/Panel_hero1//Image_frame"));
    EXPECT_TRUE(tipShown(GroupDupSelectFormationUI::kMainFixed));
    EXPECT_TRUE(formation->tickOf(1)->isSelected());
    // The lock covers the captain's main character alone, so this tap clears code 8 and leaves
    // three heroes: 1, 2 and 9.
    ASSERT_TRUE(client.tap("//Panel_down/Panel_hero1//Image_frame"));
    EXPECT_FALSE(formation->tickOf(8)->isSelected());
    // The member's hidden weapon in place of the captain's.
    ASSERT_TRUE(client.tap("//Panel_down/Panel_anqi//Image_frame"));
    EXPECT_FALSE(formation->tickOf(14)->isSelected()) << "one hidden weapon at most";
    ASSERT_TRUE(client.tap("//Panel_up/Panel_anqi//Image_frame"));
    ASSERT_TRUE(client.tap("//Panel_down/Panel_anqi//Image_frame"));
    EXPECT_TRUE(formation->tickOf(14)->isSelected());
    ASSERT_TRUE(client.tap("//Button_ok"));
    // With 8 gone, 9 moves up to the third place, index 2, which marks the new choice as stored on
    // the server. The room pointer is tested first, as `serverRoom` may give null.
    ASSERT_TRUE(until([this] { return serverRoom() && serverRoom()->choose[2] == 9; }));
    EXPECT_EQ(serverRoom()->choose, (std::vector<std::uint32_t>{1, 2, 9, 0, 0, 0, 14}));
    EXPECT_FALSE(client.isOpen(eUI::UI_GROUPDUP_SELECTFORMATIONUI));
    // The server's copy changes first and the client's follows with the next base info, so the
    // drawn slots are checked only after this second wait.
    ASSERT_TRUE(until([] { return GroupDupDataPool::get().baseInfo->choose[2] == 9; }))
        << "the room refreshed";
    // `heroSlot` counts from 0, so slot 3 is position 4. The choice went from four heroes to
    // three, so its icon must be hidden.
    EXPECT_FALSE(in(room->heroSlot(3), "//Image_icon")->isVisible()) << "position 4 is empty now";
    EXPECT_EQ(client.text("//Panel_formation/Panel_anqi//Text_name"),
              BoxEquip_Service::getBoxEquipNameByDefineid(devserver::teamdup::kHiddenWeapon));
    EXPECT_TRUE(client.find("//Panel_formation/Panel_anqi//Image_icon")->isVisible());

    // The fight: both members get the result and the battle.
    ASSERT_TRUE(client.tap("//Button_start"));
    // `battleResult` stays empty until the result arrives, so it is read after this wait.
    ASSERT_TRUE(until([] { return GroupDupDataPool::get().battleResult.has_value(); }));
    const pkt::SC_TeamDupResult result = *GroupDupDataPool::get().battleResult;
    EXPECT_EQ(result.dupid, kDupid);
    EXPECT_EQ(result.isgroup, 1);
    const auto begin =
        server.lastReceived<pkt::CS_TeamDupBeginBattle>(packetId(PktType::CS_TeamDupBeginBattle));
    // Type 1 is a fight with the room, which the result returns as `isgroup` 1; a single challenge
    // sends 0.
    EXPECT_EQ(begin->type, 1);
    EXPECT_EQ(begin->dupid, kDupid);
    // The second player sent no start request, so its battle message shows that the server
    // includes both members.
    ASSERT_TRUE(until([this] { return other.count(PktType::S2C_BattleQueue) > 0; }));
    EXPECT_EQ(other.last<pkt::SC_TeamDupResult>(PktType::SC_TeamDupResult)->isgroup, 1);
    EXPECT_EQ(BattleDataPool::get().getBattleType(),
              static_cast<std::int64_t>(eFightType::FT_GROUPDUP_BATTLE));
}

TEST_F(TeamDupRoomRoadTest, TheInvitedPlayerJoinsAsSecondMemberAndIsRemoved) {
    const std::string roomId = otherRoomInvitingClient();
    ASSERT_FALSE(roomId.empty());
    // A second invitation from the same captain keeps one row.
    other.send(PktType::CS_TeamDupInvite, pkt::CS_TeamDupInvite{roomId, guid});
    // `sent` counts the second player's requests too: one invitation came from the helper and one
    // from the line above.
    ASSERT_TRUE(until([this] { return sent(PktType::CS_TeamDupInvite) == 2; }));
    ASSERT_TRUE(idle());
    // The list should stay at one row, so there is no change to wait for. Running on gives the
    // repeated invitation time to arrive.
    client.runFor(0.2);
    EXPECT_EQ(GroupDupDataPool::get().recvedInvitationList.size(), 1u);

    client.open(eUI::UI_GROUPDUP_RECVINVITATIONUI);
    ASSERT_TRUE(shown(eUI::UI_GROUPDUP_RECVINVITATIONUI));
    auto window = client.window<GroupDupRecvInvitationUI>(eUI::UI_GROUPDUP_RECVINVITATIONUI);
    ASSERT_EQ(window->list()->getItems().size(), 1u);
    engine::Node* row = window->list()->getItems().front().get();
    const gamedata::GongzhanshenjieRow dup = gamedata::groupDupRowOf(kDupid);
    EXPECT_EQ(textIn(row, "//Text_name"), other.name());
    EXPECT_EQ(textIn(row, "//Text_difdes"), dup.difdes);
    EXPECT_EQ(textIn(row, "//Text_level"), "1级");
    tapFirstInvitation("Button_accept");
    // Checked straight after the tap: the row goes when the player accepts, whatever the server
    // answers later.
    EXPECT_TRUE(GroupDupDataPool::get().recvedInvitationList.empty()) << "gone before the answer";
    ASSERT_TRUE(shown(eUI::UI_GROUPDUP_ROOMUI));
    EXPECT_FALSE(client.isOpen(eUI::UI_GROUPDUP_RECVINVITATIONUI));
    ASSERT_TRUE(idle());
    auto room = client.window<GroupDupRoomUI>(eUI::UI_GROUPDUP_ROOMUI);
    // The client is now the second of the team, so its room view has the other player in the
    // captain's panel.
    ASSERT_TRUE(room->hasMember());

    // The second member's view.
    EXPECT_FALSE(room->isCaptain());
    EXPECT_FALSE(client.find("//Button_start")->isVisible());
    EXPECT_TRUE(client.find("//Button_leave")->isVisible());
    EXPECT_FALSE(client.find("//Button_invitations")->isVisible());
    EXPECT_FALSE(client.find("//Button_kick")->isVisible());
    EXPECT_EQ(client.text("//Panel_captain//Text_name"), other.name());
    // The button can be tapped by a member, but it gives a tip and opens no window.
    ASSERT_TRUE(client.tap("//Button_formation"));
    EXPECT_TRUE(tipShown(GroupDupRoomUI::kOwnerOnly));
    EXPECT_FALSE(client.isOpen(eUI::UI_GROUPDUP_SELECTFORMATIONUI));

    // The captain removes the client: tip, room closed, no room held.
    other.send(PktType::CS_TeamDupKickOther, pkt::CS_TeamDupKickOther{roomId, guid});
    // The captain sends the removal and the client learns of it from the server's message. The tip
    // is waited for, and the closed window and the empty room id are checked after it.
    ASSERT_TRUE(until([this] { return tipShown(GroupDupMsg::kKicked); }));
    EXPECT_FALSE(client.isOpen(eUI::UI_GROUPDUP_ROOMUI));
    EXPECT_FALSE(GroupDupDataPool::get().guidOfRoom);
    EXPECT_EQ(other.last<pkt::SC_TeamDupKickOther>(PktType::SC_TeamDupKickOther)->errorcode, 0);
}

TEST_F(TeamDupRoomRoadTest, AcceptingAClosedOrFullRoomTipsWithTheInvitationGone) {
    struct Case {
        bool close;
        std::string tip;
    };
    // Each pass makes its own room. The two tips differ, so the one from the first pass cannot
    // satisfy the second although the list is not cleared.
    for (const Case& c : std::vector<Case>{{true, GroupDupMsg::kRoomGone}, {false, GroupDupMsg::kRoomFull}}) {
        const std::string roomId = otherRoomInvitingClient();
        ASSERT_FALSE(roomId.empty());
        if (c.close) {
            // The wait for the answer makes sure that the room is gone before the client accepts;
            // otherwise the acceptance could reach the server first and succeed.
            other.send(PktType::CS_TeamDupCloseTeam, pkt::CS_TeamDupCloseTeam{roomId});
            ASSERT_TRUE(until([this] { return other.count(PktType::SC_TeamDupCloseTeam) > 0; }));
            EXPECT_EQ(other.last<pkt::SC_TeamDupCloseTeam>(PktType::SC_TeamDupCloseTeam)->errorcode, 0);
        } else {
            // The robot takes the second seat, so the room still exists but has no place left for
            // the client.
            ASSERT_TRUE(devserver::teamdup::seatRobot(server, roomId));
        }
        tapFirstInvitation("Button_accept");
        ASSERT_TRUE(until([this, &c] { return tipShown(c.tip); })) << c.tip;
        EXPECT_TRUE(GroupDupDataPool::get().recvedInvitationList.empty());
        EXPECT_FALSE(client.isOpen(eUI::UI_GROUPDUP_ROOMUI));
        EXPECT_FALSE(GroupDupDataPool::get().guidOfRoom);
        // Closed so that the next pass opens the window afresh with its new invitation.
        client.close(eUI::UI_GROUPDUP_RECVINVITATIONUI);
    }
}

TEST_F(TeamDupRoomRoadTest, ARefusedCreationTipsTheWait) {
    // Seconds left before a room may be created again. The server refuses with this value and the
    // tip prints it: 125 is two minutes and five seconds.
    devserver::teamdup::roleState(server, guid).createWait = 125;
    ASSERT_TRUE(openMain());
    createRoomFromMain();
    ASSERT_TRUE(idle());
    EXPECT_TRUE(tipShown("创建房间失败, 请00:02:05后创建。"));
    EXPECT_FALSE(client.isOpen(eUI::UI_GROUPDUP_ROOMUI));
    // The chosen row must not stay behind, or the client would look as if it were in a room that
    // was not created.
    EXPECT_FALSE(GroupDupDataPool::get().curDupcfg) << "a refused creation leaves no room row";
}

TEST_F(TeamDupRoomRoadTest, ARoomClosedOnTheServerAtTheStartTakesTheCaptainOut) {
    ASSERT_TRUE(openMain());
    createRoomFromMain();
    ASSERT_TRUE(shown(eUI::UI_GROUPDUP_ROOMUI));
    // Copied, because the pool's room id is gone by the end of the test while the server calls
    // still need it.
    const std::string roomId = *GroupDupDataPool::get().guidOfRoom;
    ASSERT_TRUE(devserver::teamdup::seatRobot(server, roomId));
    // Seating the robot changes the server's room only, so the client has to ask for the base info
    // to see the second member. Without one the start button gives just the too-few tip.
    reqInitGroupDupData();
    auto room = client.window<GroupDupRoomUI>(eUI::UI_GROUPDUP_ROOMUI);
    ASSERT_TRUE(until([&room] { return room->hasMember(); }));
    // Every answer must be in before the room is erased, so that the client learns of the closed
    // room from the start request and not from a late base info.
    ASSERT_TRUE(idle());
    // Erased behind the client's back: no message is sent, so the window still shows a full room
    // when start is tapped.
    server.featureState<devserver::TeamDupServerState>().rooms.erase(roomId);
    ASSERT_TRUE(client.tap("//Button_start"));
    ASSERT_TRUE(idle());
    EXPECT_TRUE(tipShown(GroupDupMsg::kRoomClosed));
    EXPECT_FALSE(client.isOpen(eUI::UI_GROUPDUP_ROOMUI));
    EXPECT_FALSE(GroupDupDataPool::get().guidOfRoom);
}

// The open page draws the row's trait and rewards into the one copy of the template it was made with, also
// after a turn away and back; a tap on a reward's icon opens that item's drop info.
TEST_F(TeamDupRoomRoadTest, AnOpenPageShowsItsRewardsAndAnIconOpensTheItem) {
    auto main = openMain();
    ASSERT_TRUE(main);
    // The redraw after the base info turns the page by itself. Running on lets that finish before
    // the index is read.
    client.runFor(0.3);
    ASSERT_EQ(main->pageIndex(), 0);
    const gamedata::GongzhanshenjieRow row = gamedata::groupDupRowOf(kDupid);
    ASSERT_EQ(row.item.size(), 2u);
    engine::Node* page = main->pageView()->getPage(0);
    ASSERT_NE(page, nullptr);
    // The second pass looks at the same page after a turn away and back. A redraw that added
    // another copy would raise the child count to 2.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(page->getChildrenCount(), 1u) << "one copy of the template";
        EXPECT_EQ(textIn(page, "//Text_trait"), row.Characteristics);
        EXPECT_EQ(textIn(page, "//Panel_reward1//Text_count"), "x" + std::to_string(row.item[0].Count));
        EXPECT_EQ(textIn(page, "//Panel_reward2//Text_count"), "x" + std::to_string(row.item[1].Count));
        main->turnPage(1);
        // A turn is finished only some frames later, so the index is waited for before turning
        // back.
        ASSERT_TRUE(until([&main] { return main->pageIndex() == 1; }));
        main->turnPage(-1);
        ASSERT_TRUE(until([&main] { return main->pageIndex() == 0; }));
    }
    ASSERT_TRUE(engine::ui::tap(*in(page, "//Panel_reward1//Image_icon")));
    ASSERT_TRUE(shown(eUI::UI_DropinfoDropInfo));
    auto info = client.window<DropinfoDropInfoUI>(eUI::UI_DropinfoDropInfo);
    ASSERT_TRUE(info);
    // Compared with the item of the first reward, which shows that the icon passes on its own item
    // and not that of the second.
    EXPECT_EQ(info->defineid(), row.item[0].DefineID);
}

TEST_F(TeamDupRoomRoadTest, ALockedPageRefusesAndAMatchOpensTheRobotRoom) {
    auto main = openMain();
    ASSERT_TRUE(main);
    // The redraw's own turn to the highest open difficulty comes first.
    client.runFor(0.3);
    // No progress on a day of five rows: difficulty 1 open, a locked preview of difficulty 2.
    EXPECT_EQ(main->pages().totalPage, 2);
    // The view must hold as many pages as the computed `totalPage`, locked preview included.
    EXPECT_EQ(main->pageView()->getPageCount(), 2u);
    EXPECT_FALSE(client.find("//Button_prev")->isVisible());
    EXPECT_TRUE(main->weekButton(1)->getScale() > 1.2f);
    // Day 1 is the open day and drawn larger, while day 2 is gray.
    EXPECT_TRUE(main->weekButton(2)->isGrayed());
    // The locked preview can be turned to and looked at; it is the challenge on it that is
    // refused.
    main->turnPage(1);
    ASSERT_TRUE(until([&main] { return main->pageIndex() == 1; }));
    ASSERT_TRUE(main->isLocked());
    engine::Node* page = main->pageView()->getPage(1);
    EXPECT_EQ(textIn(page, "//Text_locked"), gamedata::groupDupRowOf(2).difdes + "解锁");
    // Taken before the tap, so that the comparison afterwards covers this tap alone.
    const std::size_t before = sent(PktType::CS_TeamDupBeginBattle);
    ASSERT_TRUE(client.tap("//Button_single"));
    EXPECT_TRUE(tipShown(GroupDupMainUI::kLocked));
    EXPECT_EQ(sent(PktType::CS_TeamDupBeginBattle), before);

    // Back to the open difficulty, as a match sought from the locked page would not be for
    // `kDupid`.
    main->turnPage(-1);
    ASSERT_TRUE(until([&main] { return main->pageIndex() == 0; }));
    ASSERT_TRUE(client.tap("//Button_team"));
    client.runFor(0.3);
    ASSERT_TRUE(client.tap("//Button_match"));
    // The match ends in the room window with the auto-match window already closed. The server
    // seats a robot, so the room has a member although the second player did nothing.
    ASSERT_TRUE(shown(eUI::UI_GROUPDUP_ROOMUI));
    EXPECT_FALSE(client.isOpen(eUI::UI_GROUPDUP_AUTOMATCHUI));
    EXPECT_EQ(server.lastReceived<pkt::CS_TeamDupSeek>(packetId(PktType::CS_TeamDupSeek))->dupid, kDupid);
    ASSERT_TRUE(idle());
    auto room = client.window<GroupDupRoomUI>(eUI::UI_GROUPDUP_ROOMUI);
    EXPECT_TRUE(room->isCaptain());
    EXPECT_TRUE(room->hasMember()) << "the robot";
}

}  // namespace

namespace {

TEST_F(TeamDupRoomRoadTest, TheCaptainSwapsTwoPositionsByDragging) {
    ASSERT_TRUE(openMain());
    client.runFor(0.3);
    ASSERT_TRUE(client.tap("//Button_team"));
    client.runFor(0.3);
    // The match is the short way to a room in which the client is captain and a second member
    // sits, without the second player.
    ASSERT_TRUE(client.tap("//Button_match"));
    ASSERT_TRUE(shown(eUI::UI_GROUPDUP_ROOMUI));
    ASSERT_TRUE(idle());
    auto room = client.window<GroupDupRoomUI>(eUI::UI_GROUPDUP_ROOMUI);
    ASSERT_TRUE(room->isCaptain());
    // The starting point for the swaps: heroes in positions 1 and 2, the captain's weapon last and
    // the rest empty. The checks below depend on position 5 being empty.
    ASSERT_EQ(GroupDupDataPool::get().baseInfo->choose, (std::vector<std::uint32_t>{1, 2, 0, 0, 0, 0, 7}));

    // A drag that ends outside every other slot goes back and sends nothing.
    const engine::Vec2 home = room->heroSlot(1)->getPosition();
    // The slot is picked up at its centre and dropped at a point outside the other slots, so it
    // returns to `home` and the drag is over at once.
    ASSERT_TRUE(engine::ui::drag(engine::ui::worldCenter(*room->heroSlot(1)), {620, 600}));
    EXPECT_EQ(room->heroSlot(1)->getPosition(), home);
    EXPECT_FALSE(room->isDragging());
    EXPECT_EQ(sent(PktType::CS_TeamDupChooseOrder), 0u);

    // Position 2 onto position 5; a drag of position 3 onto 4 while the two slots fly neither moves nor
    // swaps anything.
    const engine::Vec2 third = room->heroSlot(2)->getPosition();
    ASSERT_TRUE(engine::ui::drag(engine::ui::worldCenter(*room->heroSlot(1)),
                                 engine::ui::worldCenter(*room->heroSlot(4))));
    ASSERT_TRUE(room->isDragging());
    // The result is not asserted, as this drag is expected to do nothing while the first swap is
    // still under way.
    engine::ui::drag(engine::ui::worldCenter(*room->heroSlot(2)),
                     engine::ui::worldCenter(*room->heroSlot(3)));
    EXPECT_EQ(room->heroSlot(2)->getPosition(), third);
    EXPECT_TRUE(room->isDragging()) << "until the swap has landed";
    ASSERT_TRUE(until([this] { return sent(PktType::CS_TeamDupChooseOrder) == 1; }));
    const auto order =
        server.lastReceived<pkt::CS_TeamDupChooseOrder>(packetId(PktType::CS_TeamDupChooseOrder));
    // The request carries positions counted from 1, while the slots are counted from 0: slots 1
    // and 4 are positions 2 and 5.
    EXPECT_EQ(order->posone, 2);
    EXPECT_EQ(order->postwo, 5);
    // The hero with code 2 now stands at index 4, position 5. The client sees this through the
    // refreshed base info, not through its own move.
    ASSERT_TRUE(until([] { return GroupDupDataPool::get().baseInfo->choose[4] == 2; }));
    ASSERT_TRUE(idle());
    EXPECT_FALSE(room->isDragging());
    EXPECT_EQ(room->slotIndex(1), 5) << "the slots traded the positions they stand for";
    EXPECT_EQ(room->slotIndex(4), 2);
    EXPECT_EQ(room->slotIndex(2), 3);
    EXPECT_EQ(room->slotIndex(3), 4);
    EXPECT_EQ(sent(PktType::CS_TeamDupChooseOrder), 1u) << "one swap";
    // The nodes kept their numbers but traded positions: slot 1 now stands for position 5 and
    // shows the hero, and slot 4 stands for the empty position 2.
    EXPECT_TRUE(in(room->heroSlot(1), "//Image_icon")->isVisible());
    EXPECT_FALSE(in(room->heroSlot(4), "//Image_icon")->isVisible());
}

TEST_F(TeamDupRoomRoadTest, TheAutoMatchWindowSeeksDifficultyOneCountsAndCancels) {
    // A seek the server holds: the window stays open.
    server.on(packetId(PktType::CS_TeamDupSeek), [](devserver::Session&, const engine::net::Frame&) {});
    client.open(eUI::UI_GROUPDUP_AUTOMATCHUI);
    ASSERT_TRUE(until([this] { return sent(PktType::CS_TeamDupSeek) == 1; }));
    // No argument was passed when opening, so the window seeks difficulty 1. The second opening
    // below passes 3.
    EXPECT_EQ(server.lastReceived<pkt::CS_TeamDupSeek>(packetId(PktType::CS_TeamDupSeek))->dupid, 1u);
    auto match = client.window<GroupDupAutoMatchUI>(eUI::UI_GROUPDUP_AUTOMATCHUI);
    ASSERT_TRUE(match);
    // Some time has already passed while waiting for the request, so the expected text is built
    // from this value.
    const double start = match->elapsed();
    for (int i = 0; i < 3; ++i) {
        // Three steps of 0.45 add 1.35 seconds. The parts of a second must add up: from 0.2 the
        // total is 1.55, shown as 1, though no single step reaches a second.
        match->heartbeat(0.45);
    }
    EXPECT_EQ(client.text("//Text_time"), "已用时：" + std::to_string(static_cast<int>(start + 1.35)) + "秒");
    ASSERT_TRUE(client.tap("//Button_cancel"));
    EXPECT_FALSE(client.isShown(eUI::UI_GROUPDUP_AUTOMATCHUI));
    // The cancel's answer is heard by nobody: the window closed first.
    int cancels = 0;
    // Listens for the cancel's answer in the window's place. The handler refers to the local
    // count, so it is removed right after the wait.
    EventManager::registEvent(EventHandler([&cancels](const evt::GROUPDUP_MATCH_SUCCESS& e) {
                                  cancels += e.kind == GroupDupMatchKind::kCancel ? 1 : 0;
                              }),
                              this);
    ASSERT_TRUE(until([&cancels] { return cancels == 1; }));
    EventManager::removeObjectAllFunc(EVT::GROUPDUP_MATCH_SUCCESS, this);
    EXPECT_EQ(sent(PktType::CS_TeamDupCancelSeek), 1u);

    // A refused seek tips and closes.
    client.open(eUI::UI_GROUPDUP_AUTOMATCHUI, std::uint32_t{3});
    // The second seek of this test, as the count includes the first. The server still gives no
    // answer, so the failure is sent as an event below.
    ASSERT_TRUE(until([this] { return sent(PktType::CS_TeamDupSeek) == 2; }));
    EXPECT_EQ(server.lastReceived<pkt::CS_TeamDupSeek>(packetId(PktType::CS_TeamDupSeek))->dupid, 3u);
    ASSERT_TRUE(client.isShown(eUI::UI_GROUPDUP_AUTOMATCHUI));
    EventManager::sendEvent(evt::GROUPDUP_MATCH_FAILED{GroupDupMatchKind::kSeek});
    EXPECT_TRUE(until([this] { return tipShown(GroupDupAutoMatchUI::kSeekFailed); }));
    EXPECT_FALSE(client.isOpen(eUI::UI_GROUPDUP_AUTOMATCHUI));
}

TEST_F(TeamDupRoomRoadTest, RefusingTheLastInvitationEmptiesTheListAndSendsNothing) {
    ASSERT_FALSE(otherRoomInvitingClient().empty());
    client.open(eUI::UI_GROUPDUP_RECVINVITATIONUI);
    ASSERT_TRUE(shown(eUI::UI_GROUPDUP_RECVINVITATIONUI));
    int tipsEvents = 0;
    // Registered after the invitation has arrived and the window is open, so the count covers the
    // refusal alone.
    EventManager::registEvent(EVT::GROUPDUP_INVITATION_TIPS,
                              EventHandler([&tipsEvents](const EventArgs&) { ++tipsEvents; }), this);
    tapFirstInvitation("Button_refuse");
    EventManager::removeObjectAllFunc(EVT::GROUPDUP_INVITATION_TIPS, this);
    EXPECT_EQ(tipsEvents, 1);
    EXPECT_TRUE(GroupDupDataPool::get().recvedInvitationList.empty());
    auto window = client.window<GroupDupRecvInvitationUI>(eUI::UI_GROUPDUP_RECVINVITATIONUI);
    EXPECT_TRUE(window->list()->getItems().empty());
    EXPECT_FALSE(window->list()->isVisible());
    EXPECT_TRUE(client.find("//Image_empty")->isVisible());
    // The refusal stays on the client: the row is removed and the sender is told nothing.
    EXPECT_EQ(sent(PktType::CS_TeamDupInviteAgree), 0u);
}

TEST_F(TeamDupRoomRoadTest, AnEmptyOnlineListShowsTheEmptyText) {
    // Opened directly, with no room created, to see the window without rows: the list is hidden
    // and the picture and text for an empty list take its place.
    client.open(eUI::UI_GROUPDUP_INVITATIONUI);
    ASSERT_TRUE(shown(eUI::UI_GROUPDUP_INVITATIONUI));
    EXPECT_TRUE(client.find("//Image_empty")->isVisible());
    EXPECT_FALSE(client.find("//ListView_list")->isVisible());
    EXPECT_EQ(client.text("//Text_empty"), GroupDupInvitationUI::kEmpty);
}

TEST_F(TeamDupRoomRoadTest, EveryBaseInfoTurnsBackToTheHighestOpenDifficulty) {
    // Difficulty 2 passed: 1 to 3 open, a locked preview of 4.
    devserver::teamdup::roleState(server, guid).dupid = 2;
    auto main = openMain();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->pages().totalPage, 4);
    // The view starts turning when the base info is drawn, so its own index is waited for:
    // difficulty 3 is page 2, counted from 0.
    ASSERT_TRUE(until([&main] { return main->pageView()->getCurrentPageIndex() == 2; }));
    EXPECT_EQ(main->selectedCfg()->difficult, 3);
    // Moves the player off the highest open page, so that the turn caused by the next base info
    // can be seen.
    main->turnPage(-1);
    ASSERT_TRUE(until([&main] { return main->pageIndex() == 1; }));
    EXPECT_EQ(main->selectedCfg()->difficult, 2);
    reqInitGroupDupData();
    ASSERT_TRUE(until([&main] { return main->pageView()->getCurrentPageIndex() == 2; }));
    // The window's index and its selected row must follow the view, as a challenge is started from
    // the selected row.
    EXPECT_EQ(main->pageIndex(), 2);
    EXPECT_EQ(main->selectedCfg()->difficult, 3);
}

}  // namespace

namespace {

TEST_F(TeamDupRoomRoadTest, MemberSlotsShowTitleVipAndPowerAndOwnSlotTapsDoNothing) {
    ASSERT_FALSE(otherRoomInvitingClient().empty());
    tapFirstInvitation("Button_accept");
    ASSERT_TRUE(shown(eUI::UI_GROUPDUP_ROOMUI));
    ASSERT_TRUE(idle());

    // A base info as the server would send it: a super-VIP captain with a high score.
    pkt::SC_TeamDupMain info = *GroupDupDataPool::get().baseInfo;
    // The client joined by invitation, so `team[0]` is the second player as captain and `team[1]`
    // the client itself. The values below are set in that order.
    ASSERT_EQ(info.team.size(), 2u);
    // Levels above `VIPGMFIRST` get the super-VIP badge and show the amount above it, so this one
    // reads 2. The member's plain 5 gets the ordinary badge.
    info.team[0].vip = static_cast<std::uint8_t>(gamedata::VIPGMFIRST + 2);
    // With 12500 points and rank 2 this member fits the first title row; the other, with 600
    // points and rank 50, gets a lower one.
    info.team[0].score = 12500;
    info.team[0].rank = 2;
    // The fraction is cut, not rounded: the expected text is built from 2345678.
    info.team[0].zdl = 2345678.9;
    info.team[1].vip = 5;
    info.team[1].score = 600;
    info.team[1].rank = 50;
    devserver::Session* session = nullptr;
    // Both players have a game session, and the latest is the second player's, so the client's is
    // found by its role id.
    for (devserver::Session* s : server.sessions(devserver::Side::Game)) {
        const devserver::Character* role = server.roleOf(*s);
        session = role != nullptr && role->guid == guid ? s : session;
    }
    ASSERT_NE(session, nullptr);
    // Sent without a request and without changing the server's room, so these values last on the
    // client only until the next base info.
    server.send(*session, packetId(PktType::SC_TeamDupMain), info);
    ASSERT_TRUE(until([this] { return client.text("//Panel_captain//Text_vip") == "2"; }));
    auto* badge = dynamic_cast<engine::ui::ImageView*>(client.find("//Panel_captain//Image_vip"));
    EXPECT_EQ(badge->getRenderFile(), "text/txt-common/SVIP.png");
    EXPECT_EQ(client.text("//Panel_captain//Text_title"), "统领诸神");
    EXPECT_EQ(client.text("//Panel_captain//Text_power"), GlobalFun::GetWan(2345678, 100000));
    EXPECT_EQ(client.text("//Panel_member//Text_vip"), "5");
    badge = dynamic_cast<engine::ui::ImageView*>(client.find("//Panel_member//Image_vip"));
    EXPECT_EQ(badge->getRenderFile(), "text/txt-common/VIP.png");
    EXPECT_EQ(client.text("//Panel_member//Text_title"), "小有名气");

    // The player's own slot: no lineup request.
    ASSERT_TRUE(client.tap("//Panel_member"));
    // Gives a wrongly sent request time to reach the server before the count is compared with 0.
    client.runFor(0.1);
    EXPECT_EQ(sent(PktType::CS_KFLookPlayer), 0u);
}

TEST_F(TeamDupRoomRoadTest, ASingleChallengeFightsTheOpenPageAlone) {
    ASSERT_TRUE(openMain());
    client.runFor(0.3);
    ASSERT_TRUE(client.tap("//Button_single"));
    // The result arrives with no room made and the pop-up not opened: the single button fights
    // straight from the main window.
    ASSERT_TRUE(until([] { return GroupDupDataPool::get().battleResult.has_value(); }));
    const auto begin =
        server.lastReceived<pkt::CS_TeamDupBeginBattle>(packetId(PktType::CS_TeamDupBeginBattle));
    // Type 0 is a fight alone, and the result answers with `isgroup` 0. The difficulty is that of
    // the open page.
    EXPECT_EQ(begin->type, 0);
    EXPECT_EQ(begin->dupid, kDupid);
    EXPECT_TRUE(begin->guid.empty()) << "no room outside one";
    EXPECT_EQ(GroupDupDataPool::get().battleResult->isgroup, 0);
    EXPECT_EQ(other.count(PktType::S2C_BattleQueue), 0u) << "nobody else fights";
}

}  // namespace

namespace {

TEST_F(TeamDupRoomRoadTest, TheRoomCountsItsCountdownDown) {
    ASSERT_TRUE(openMain());
    createRoomFromMain();
    ASSERT_TRUE(shown(eUI::UI_GROUPDUP_ROOMUI));
    ASSERT_TRUE(idle());
    auto room = client.window<GroupDupRoomUI>(eUI::UI_GROUPDUP_ROOMUI);
    // A new room lasts five minutes. This is read right after the base info has settled, while the
    // text still shows the full time.
    EXPECT_EQ(room->countdownText(), "00:05:00");
    // Two seconds must really pass. The wait looks for this exact text, so it has to be checked
    // within the second in which it is shown.
    ASSERT_TRUE(until([&room] { return room->countdownText() == "00:04:58"; }));
}

}  // namespace
