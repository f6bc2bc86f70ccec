// The guild hall over the devserver: the controls and row buttons by the viewer's position, the member
// operations with the server's position pushes and log lines, impeachment by the owner's days offline,
// disbanding, and a position push for a member the client does not know.

#include "game/legionhall/LegionHallFixture.h"

#include "app/public/FriendListPacket.h"
#include "app/public/LegionPacket.h"
#include "app/ui/legion/LegionMsg.h"
#include "app/ui/legion/LegionWindowIds.h"

#include <algorithm>

namespace {

using legionhalltest::kDay;
using legionhalltest::kNow;
using Buttons = LegionHall::RowButtons;

// Plays the hall as owner (1), deputy (2) and member (3). Most tests put the player into a guild
// and adjust the server's record first, then open the hall, because opening is what fetches that
// record to the client. Actions go through the hall's press methods or a tap, and where a yes/no
// box follows, the test takes its arguments and runs the confirm callback itself. Results are then
// checked on both sides: the server's guild and log, and the client's actor and buttons. Rows
// count from 1, with 0 for no match.
constexpr const char* kLeave = "legion/tuichu.png";
// The picture identifies the action: shownButtons returns the file of each visible button, so
// comparing paths tells what a row offers.
constexpr const char* kAppoint = "legion/renming.png";
constexpr const char* kRemove = "legion/tichu.png";
constexpr const char* kView = "legion/chakan.png";
constexpr const char* kImpeach = "legion/tanhe.png";

class HallMembersTest : public legionhalltest::LegionHallTest {
  protected:
    // The first member of the list at that position other than the player.
    std::size_t firstAt(int position) {
        // The player is skipped because the own row carries different buttons from other rows of
        // the same position. The result is a row number from 1, or 0 when nobody else holds the
        // position.
        const auto& list = g_getLegionActor().memberList();
        for (std::size_t k = 0; k < list.size(); ++k) {
            if (list[k]->memposition == position && list[k]->memid != role_->guid) {
                return k + 1;
            }
        }
        return 0;
    }
    std::string memidAt(std::size_t index) { return g_getLegionActor().getMemberIdByIdx(index); }
    std::uint8_t serverPosition(const std::string& memid) {
        devserver::LegionGuild* guild = myGuild();
        const pkt::OneFactionMember* member =
            guild != nullptr ? devserver::legion::memberOf(*guild, memid) : nullptr;
        // Positions used here are 1 to 3, so 0 clearly means that the player has no guild or the
        // member is not in it.
        return member != nullptr ? member->memposition : 0;
    }
    std::string lastLogKind() {
        devserver::LegionGuild* guild = myGuild();
        // The newest log line is at the front, so this gives the kind written by the last
        // operation, or an empty string without a guild or log.
        return guild != nullptr && !guild->log.empty() ? guild->log.front().p2 : std::string();
    }
};

TEST(HallRowButtonsTest, ButtonsFollowTheViewerAndTheRow) {
    struct Case {
        int viewer;
        bool own;
        int row;
        Buttons shown;
    };
    // Each entry reads viewer position, own row, row position, then the upper, lower and middle
    // pictures. A row uses either the middle button alone or the upper and lower pair. For
    // example, viewer 2 on another's row of position 1 gets view above and impeach below, while
    // any own row gets only the leave button in the middle.
    const Case cases[] = {
        {1, true, 1, {"", "", kLeave}},         {1, false, 2, {kAppoint, kRemove, ""}},
        {1, false, 3, {kAppoint, kRemove, ""}}, {2, true, 2, {"", "", kLeave}},
        {2, false, 1, {kView, kImpeach, ""}},   {2, false, 2, {"", "", kView}},
        {2, false, 3, {kView, kRemove, ""}},    {3, true, 3, {"", "", kLeave}},
        {3, false, 1, {kView, kImpeach, ""}},   {3, false, 2, {"", "", kView}},
        {3, false, 3, {"", "", kView}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LegionHall::rowButtons(c.viewer, c.own, c.row), c.shown)
            << "viewer " << c.viewer << (c.own ? " own row" : " row ") << c.row;
    }
}

TEST_F(HallMembersTest, TheOwnerSeesEveryControlAndAppointsOnEveryOtherRow) {
    // Two recruits plus the founder make the three rows and the "3/30" checked below.
    foundGuild(1, 2);
    auto hall = openHall();
    ASSERT_TRUE(hall);
    ASSERT_EQ(memberList()->getItemCount(), 3u);
    EXPECT_EQ(shownButtons(rowOf(role_->guid)), (Buttons{"", "", kLeave}));
    EXPECT_EQ(shownButtons(firstAt(3)), (Buttons{kAppoint, kRemove, ""}));
    for (const char* path : {"//Button_checkOwner", "//Button_disband", "//Text_innerHint",
                             "//Text_outerHint", "//Button_rename"}) {
        EXPECT_TRUE(visible(path)) << path;
    }
    EXPECT_FALSE(visible("//Button_checkDeputy"));
    EXPECT_EQ(client.text("//Text_memberCount"), "3/30");
    EXPECT_FALSE(visible("//Image_disbandWarn")) << "three members keep a level-1 guild";

    hall->selectTab(LegionHall::Members);
    // The same button was visible before the tab change, so this checks the tab and not the
    // position.
    EXPECT_FALSE(visible("//Button_rename")) << "the rename button is for the information tab only";
    hall->selectTab(LegionHall::Info);
    EXPECT_TRUE(visible("//Button_rename"));

    // The owner's own row leads to the disband road: its confirmation.
    hall->pressMiddle(rowOf(role_->guid));
    EXPECT_EQ(takeBox().text, "是否确认解散公会");
}

TEST_F(HallMembersTest, ADeputySeesViewImpeachAndRemoveAndNoOwnerControls) {
    devserver::LegionGuild& guild = joinGuild(2);
    // Gives the guild another deputy for firstAt(2) to find. It must happen before the hall is
    // opened, as the change is made in the server's record and is only fetched then.
    guild.members[1].memposition = 2;
    auto hall = openHall();
    ASSERT_TRUE(hall);
    EXPECT_EQ(shownButtons(g_getLegionActor().getOwnerIdx()), (Buttons{kView, kImpeach, ""}));
    EXPECT_EQ(shownButtons(firstAt(2)), (Buttons{"", "", kView}));
    EXPECT_EQ(shownButtons(firstAt(3)), (Buttons{kView, kRemove, ""}));
    EXPECT_EQ(shownButtons(rowOf(role_->guid)), (Buttons{"", "", kLeave}));
    EXPECT_TRUE(visible("//Button_checkDeputy"));
    EXPECT_TRUE(visible("//Text_innerHint"));
    for (const char* path : {"//Button_checkOwner", "//Button_disband", "//Button_rename"}) {
        EXPECT_FALSE(visible(path)) << path;
    }

    // Another deputy's middle button asks for that player's card.
    const int cards = received(PktType::CS_RequestChatPlayerInfo);
    hall->pressMiddle(firstAt(2));
    // Waits for one request more than the count taken before the press, so an earlier card request
    // cannot satisfy it.
    ASSERT_TRUE(waitFor([&] { return received(PktType::CS_RequestChatPlayerInfo) == cards + 1; }));
    EXPECT_EQ(server.lastReceived<pkt::CS_RequestChatPlayerInfo>(packetId(PktType::CS_RequestChatPlayerInfo))
                  ->playerid,
              memidAt(firstAt(2)));
}

TEST_F(HallMembersTest, AMemberSeesOnlyViewButtonsButImpeachOnTheOwnersRow) {
    devserver::LegionGuild& guild = joinGuild(3);
    guild.members[1].memposition = 2;
    auto hall = openHall();
    ASSERT_TRUE(hall);
    EXPECT_EQ(shownButtons(g_getLegionActor().getOwnerIdx()), (Buttons{kView, kImpeach, ""}));
    EXPECT_EQ(shownButtons(firstAt(2)), (Buttons{"", "", kView}));
    EXPECT_EQ(shownButtons(firstAt(3)), (Buttons{"", "", kView}));
    // Unlike a deputy, a member also lacks the deputy's check button and the inner notice's hint.
    for (const char* path : {"//Button_checkOwner", "//Button_checkDeputy", "//Button_disband",
                             "//Text_innerHint", "//Button_rename"}) {
        EXPECT_FALSE(visible(path)) << path;
    }
    // A plain member's tap on the notice opens nothing.
    client.tap("//Panel_inner");
    EXPECT_FALSE(client.isOpen(eUI::UI_ChangeManifesto));
}

TEST_F(HallMembersTest, TheOwnerAppointsRevokesRemovesAndHandsOverWithPushesAndLogLines) {
    foundGuild(1, 3);
    auto hall = openHall();
    ASSERT_TRUE(hall);
    // Keeps the member's id instead of the row, since positions and rows change during the test;
    // each step looks the row up again with rowOf.
    const std::string first = memidAt(firstAt(3));

    // Appoint through the popup; no confirmation.
    hall->pressUpper(rowOf(first));
    ASSERT_NE(hall->appointPopup(), nullptr);
    EXPECT_TRUE(visible("//Button_appoint"));
    EXPECT_FALSE(visible("//Button_revoke"));
    ASSERT_TRUE(client.tap("//Button_appoint"));
    // The popup is gone straight after the tap, while the new position needs the server's answer
    // and is therefore waited for.
    EXPECT_EQ(hall->appointPopup(), nullptr);
    ASSERT_TRUE(waitFor([&] { return g_getLegionActor().memberIsDeputy(rowOf(first)); }));
    EXPECT_EQ(serverPosition(first), 2);
    EXPECT_EQ(lastLogKind(), "viceadd");
    // For the owner a deputy's row looks the same as a member's; the difference only shows inside
    // the popup, which offers revoking in place of appointing.
    EXPECT_EQ(shownButtons(rowOf(first)), (Buttons{kAppoint, kRemove, ""}));

    // Revoke: the popup offers revoking for a deputy.
    hall->pressUpper(rowOf(first));
    EXPECT_FALSE(visible("//Button_appoint"));
    ASSERT_TRUE(client.tap("//Button_revoke"));
    ASSERT_TRUE(waitFor([&] { return !g_getLegionActor().memberIsDeputy(rowOf(first)); }));
    EXPECT_EQ(serverPosition(first), 3);
    EXPECT_EQ(lastLogKind(), "vicedel");

    // Remove after the yes/no box with the member's and the guild's names.
    const std::string name = g_getLegionActor().getMemberNameByIdx(rowOf(first));
    hall->pressLower(rowOf(first));
    // Taking the box closes it but keeps its arguments, so the confirm callback can still be run
    // below. The removal goes ahead through that callback.
    CommonNewMessageBox::Args box = takeBox();
    EXPECT_EQ(box.text, "你确定将" + name + "踢出试剑堂公会");
    EXPECT_EQ(box.kind, 2);
    ASSERT_TRUE(box.confirm);
    box.confirm();
    // The founder and three recruits made four, so removing one leaves three rows. Waiting for
    // both conditions covers the actor's list and the drawn list.
    ASSERT_TRUE(waitFor([&] { return rowOf(first) == 0 && memberList()->getItemCount() == 3; }));
    EXPECT_EQ(myGuild()->members.size(), 3u);
    EXPECT_EQ(lastLogKind(), "memdel");

    // Hand over: the pushes make the other the owner and the player a member.
    const std::string heir = memidAt(firstAt(3));
    hall->pressUpper(rowOf(heir));
    ASSERT_TRUE(client.tap("//Button_handOver"));
    // Two positions change in a handover. Waiting for both avoids checking the controls while only
    // one of them has arrived.
    ASSERT_TRUE(waitFor(
        [&] { return g_getLegionActor().memberIsOwner(rowOf(heir)) && !g_getLegionActor().isOwner(); }));
    ASSERT_TRUE(idle());
    EXPECT_EQ(myGuild()->base.facmasguid, heir);
    EXPECT_EQ(lastLogKind(), "maschange");
    EXPECT_FALSE(visible("//Button_disband")) << "the controls follow the new position";
    EXPECT_EQ(shownButtons(rowOf(heir)), (Buttons{kView, kImpeach, ""}));
}

TEST_F(HallMembersTest, RemovingOrLeavingDuringTheWarIsRefusedUnsent) {
    devserver::LegionGuild& guild = foundGuild(1, 2);
    // Set before opening so that the client fetches it; the isJoinBattle assertion below confirms
    // that it arrived, without which the refusals would prove nothing.
    guild.base.pvpactivitystate = 1;
    auto hall = openHall();
    ASSERT_TRUE(hall);
    ASSERT_TRUE(g_getLegionActor().isJoinBattle());
    const int operations = received(PktType::CS_FactionOperateMem);
    hall->pressLower(firstAt(3));
    CommonNewMessageBox::Args box = takeBox();
    ASSERT_TRUE(box.confirm);
    box.confirm();
    // The two refusals come at different points: removing still opens its box and is refused on
    // confirming, while the owner's own button shows its tip with no box at all.
    EXPECT_TRUE(tipShown(GlobalFun::getConsStr(151062)));
    hall->pressMiddle(rowOf(role_->guid));
    EXPECT_TRUE(tipShown(GlobalFun::getConsStr(151034)));
    EXPECT_TRUE(takeBox().text.empty()) << "no disband confirmation";
    // Leaves time for a request sent by mistake to be counted before the totals are compared.
    client.runFor(0.2);
    EXPECT_EQ(received(PktType::CS_FactionOperateMem), operations);
}

TEST_F(HallMembersTest, AMemberLeavesAfterTheConfirmation) {
    joinGuild(3);
    auto hall = openHall();
    ASSERT_TRUE(hall);
    hall->pressMiddle(rowOf(role_->guid));
    CommonNewMessageBox::Args box = takeBox();
    EXPECT_EQ(box.text, GlobalFun::getConsStr(110099));
    ASSERT_TRUE(box.confirm);
    box.confirm();
    ASSERT_TRUE(waitFor([&] { return myGuild() == nullptr; }));
    ASSERT_TRUE(idle());
    const auto request =
        server.lastReceived<pkt::CS_FactionOperateMem>(packetId(PktType::CS_FactionOperateMem));
    ASSERT_TRUE(request);
    // Leaving uses the same member operation packet as other changes, with the player's own id as
    // the target.
    EXPECT_EQ(request->memid, role_->guid);
    EXPECT_EQ(request->operate, LegionOperate::Leave);
    // The guild is looked up by its id because myGuild() returns null once the player has left.
    // Leaving is logged with the same kind as a removal.
    EXPECT_EQ(devserver::legion::guildById(server, legionhalltest::kFixtureGuild)->log.front().p2, "memdel");
    EXPECT_TRUE(waitFor([] { return !g_getLegionActor().isHaveLegion(); })) << "the client holds no guild";
}

TEST_F(HallMembersTest, APositionPushForAnUnknownMemberOnlyRefetchesTheList) {
    foundGuild(1, 2);
    auto hall = openHall();
    ASSERT_TRUE(hall);
    const std::size_t rows = memberList()->getItemCount();
    const int lists = received(PktType::CS_FactionGetMemberList);
    ASSERT_TRUE(devserver::legion::pushMemberPosition(server, "role-nobody", 2));
    // The unknown id must cause exactly one new list request. After the reply the row count is
    // unchanged and the id still has no row.
    ASSERT_TRUE(waitFor([&] { return received(PktType::CS_FactionGetMemberList) == lists + 1; }));
    ASSERT_TRUE(idle());
    EXPECT_EQ(memberList()->getItemCount(), rows);
    EXPECT_EQ(rowOf("role-nobody"), 0u);
}

TEST_F(HallMembersTest, HidingEmptiesTheListAndShowingRefillsIt) {
    foundGuild(1, 1);
    auto hall = openHall();
    ASSERT_TRUE(hall);
    // The founder and one recruit make two, one fewer than the three members that kept this
    // warning hidden in the owner's test.
    EXPECT_TRUE(visible("//Image_disbandWarn")) << "two members at level 1";
    client.hide(eUI::UI_LegionHallUI);
    client.step();
    // The window is hidden, not closed, so the list can still be found and must be empty. Opening
    // it again has to bring back both rows.
    EXPECT_EQ(memberList()->getItemCount(), 0u);
    client.open(eUI::UI_LegionHallUI);
    ASSERT_TRUE(waitFor([&] { return memberList()->getItemCount() == 2; }));
}

TEST_F(HallMembersTest, ImpeachmentNeedsTheOwnersDaysOfflineByPosition) {
    struct Case {
        std::uint8_t position;
        std::uint32_t days;
        bool asks;
    };
    // Each position is tried one day below its limit and exactly on it: a deputy may ask from 5
    // days, a member from 7.
    const Case cases[] = {{2, 4, false}, {2, 5, true}, {3, 6, false}, {3, 7, true}};
    devserver::LegionGuild& guild = joinGuild(3);
    // This pointer into the server's guild is used in every round, which works because the loop
    // changes members but never adds or removes one.
    pkt::OneFactionMember* owner = devserver::legion::memberOf(guild, guild.base.facmasguid);
    ASSERT_NE(owner, nullptr);
    for (const Case& c : cases) {
        // For 5 days this puts the owner's last time 5 * 86400 = 432000 seconds before the fixed
        // clock. Both changes are made before openHall so that the client fetches them.
        owner->offtime = static_cast<std::uint32_t>(kNow) - c.days * kDay;
        devserver::legion::memberOf(guild, role_->guid)->memposition = c.position;
        auto hall = openHall();
        ASSERT_TRUE(hall);
        // Drops the tips of earlier rounds, so the check below can only be met by this press.
        tips.clear();
        hall->pressLower(g_getLegionActor().getOwnerIdx());
        const bool asked = !takeBox().text.empty();
        EXPECT_EQ(asked, c.asks) << "position " << int(c.position) << ", " << c.days << " days";
        if (!c.asks) {
            EXPECT_TRUE(tipShown(c.position == 2 ? "会长离线5天，副会长可以弹劾！"
                                                 : "会长离线7天，普通会员可以弹劾！"));
        }
        // Closes the hall so that the next round opens it with the changed record.
        client.close(eUI::UI_LegionHallUI);
        client.step();
    }
}

TEST_F(HallMembersTest, AnImpeachmentTheServerTakesMakesThePlayerTheOwner) {
    devserver::LegionGuild& guild = joinGuild(2);
    const std::string formerOwner = guild.base.facmasguid;
    // Six days is past the deputy's limit of 5, so the press leads to the question and not to a
    // tip.
    devserver::legion::memberOf(guild, formerOwner)->offtime = static_cast<std::uint32_t>(kNow) - 6 * kDay;
    // The price of 200 leaves 300 of these 500, as checked on the server below. The amount is set
    // on both sides so that client and server agree on what the player can pay.
    setCoupons(500);
    auto hall = openHall();
    ASSERT_TRUE(hall);
    hall->pressLower(g_getLegionActor().getOwnerIdx());
    CommonNewMessageBox::Args box = takeBox();
    EXPECT_EQ(box.text, "是否花费200钻石弹劾会长");
    ASSERT_TRUE(box.confirm);
    box.confirm();
    ASSERT_TRUE(waitFor([&] { return tipShown("恭喜您成为会长！"); }));
    // The congratulation and the new position are waited for separately, because the tip alone
    // does not show that the client's actor has changed.
    ASSERT_TRUE(waitFor([&] { return g_getLegionActor().isOwner(); }));
    ASSERT_TRUE(idle());
    EXPECT_EQ(guild.base.facmasguid, role_->guid);
    EXPECT_EQ(server.roleState(*session_)->money[legionhalltest::kUnbind], 300);
    EXPECT_EQ(guild.log.front().p2, "tanheok");
    EXPECT_TRUE(visible("//Button_disband"));
}

TEST_F(HallMembersTest, DisbandingIsRefusedAboveTenFormalMembers) {
    // Ten recruits plus the founder make 11, the smallest guild that is refused; the second half
    // goes on with exactly 10.
    devserver::LegionGuild& guild = foundGuild(1, 10);
    auto hall = openHall();
    ASSERT_TRUE(hall);
    ASSERT_EQ(g_getLegionActor().getMemberCnt(), 11u);
    ASSERT_TRUE(client.tap("//Button_disband"));
    EXPECT_TRUE(tipShown("不能解散超过10人的公会！"));
    EXPECT_TRUE(takeBox().text.empty());

    // At ten it asks and the server disbands.
    guild.members.pop_back();
    // Shortening the server's list directly tells the client nothing, so the hall is closed and
    // reopened to fetch the ten members.
    client.close(eUI::UI_LegionHallUI);
    hall = openHall();
    ASSERT_EQ(g_getLegionActor().getMemberCnt(), 10u);
    ASSERT_TRUE(client.tap("//Button_disband"));
    CommonNewMessageBox::Args box = takeBox();
    ASSERT_TRUE(box.confirm);
    box.confirm();
    // The client's state and the server's are checked apart: first the actor must lose its guild,
    // then the server must find none for the player.
    ASSERT_TRUE(waitFor([&] { return !g_getLegionActor().isHaveLegion(); }));
    EXPECT_EQ(myGuild(), nullptr);
}

}  // namespace
