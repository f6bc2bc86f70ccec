// The guild's membership operations: applications, founding, member operations, impeachment, disbanding,
// notices, the icon and the event log's paging; the client-side refusals send nothing.

#include "game/msgs/LegionSample.h"
#include "game/msgs/MsgsFixture.h"

#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/public/LegionPacket.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/legion/LegionEvents.h"

#include "engine/base/Clock.h"

namespace {

using legionsample::member;

// Runs each membership operation against a client that is already in a guild. SetUp pushes a base
// info reply, tests then call LegionMsg to act and push the server's reply by hand, and the
// results are read back from the guild actor, the sent packet counts and the tips. Tips reach
// tips_ by two routes, the hook and the tip window's show event, so a test need not know which one
// an operation uses.
class LegionOpsTest : public MsgsTest {
  protected:
    void SetUp() override {
        MsgsTest::SetUp();
        CoreHooks::get().showTips = [this](const std::string& text) { tips_.push_back(text); };
        // Other windows raise this event too, so the first argument, the window id, is compared
        // before the tip window's text is recorded.
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          tips_.push_back(client_.text("//Text_1"));
                                      }
                                  }),
                                  this);
        pkt::SC_FactionBaseInfo info;
        info.facid = 42;
        info.faclevel = 2;
        // One application is pending from the start; the refused applicant test expects it to fall
        // from 1 to 0.
        info.examcount = 1;
        info.hadpray = 1;
        push(PktType::SC_FactionBaseInfo, info);
    }
    LegionActor& legion() { return g_getLegionActor(); }
    std::size_t sent(PacketId type) { return client_.sentCount(type); }
    bool confirmShown() { return client_.isOpen(eUI::UI_CommonNewMessage); }

    // Holds the tips in order of arrival, so back() is the newest. A check on back() proves a new
    // tip only if the one before it had another text.
    std::vector<std::string> tips_;
};

TEST_F(LegionOpsTest, ApplicationsAreCappedAtFiveAndOnlyCodeZeroIsTaken) {
    EXPECT_FALSE(legion().checkIsApply(7)) << "no list yet";
    pkt::SC_FactionGetListRet page;
    // Five ids fill the cap, so the application to guild 6 stops in the client with a tip and no
    // CS_FactionAdd goes out.
    page.fachadlist = {1, 2, 3, 4, 5};
    push(PktType::SC_FactionGetListRet, page);
    LegionMsg::applyLegion(6);
    EXPECT_EQ(sent(PktType::CS_FactionAdd), 0u);
    EXPECT_EQ(tips_.back(), "最多能同时申请5个公会");

    // Leaves four applications pending, which lets the applications to guild 9 below get past the
    // cap.
    legion().removeApplyed(5);
    struct Case {
        std::uint32_t code;
        bool taken;
        std::string tip;
    };
    // Code 0 stands last because it puts guild 9 on the applied list; before it, the refusals
    // would find the guild already there. Code 99 has no text of its own and gets the general one,
    // 112400.
    const Case cases[] = {
        {13, false, gamedata::getConsStr(8055)},
        {99, false, gamedata::getConsStr(112400)},
        {0, true, gamedata::getConsStr(8021)},
    };
    for (const Case& c : cases) {
        LegionMsg::applyLegion(9);
        push(PktType::SC_FactionAddRet, pkt::SC_FactionAddRet{c.code, 9, 0});
        EXPECT_EQ(legion().checkIsApply(9), c.taken) << c.code;
        EXPECT_EQ(tips_.back(), c.tip) << c.code;
        // If the text were missing, both sides of the comparison above could be empty and still
        // match.
        EXPECT_FALSE(c.tip.empty()) << c.code;
    }
}

TEST_F(LegionOpsTest, FoundingOpensTheHubOnlyOnSuccess) {
    events_.listen(EVT::CLOSE_SEARCH_CREATE_UI);
    LegionMsg::createLegion("新公会", 101);
    const auto request = client_.lastSent<pkt::CS_FactionCreate>(PktType::CS_FactionCreate);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->facicon, 101u);
    // Code 42 is unknown here and must fall to the general failure text, not through to the
    // success path.
    push(PktType::SC_FactionCreateRet, pkt::SC_FactionCreateRet{42, {}});
    EXPECT_EQ(events_.count(EVT::CLOSE_SEARCH_CREATE_UI), 0u) << "an unknown code is no success";
    EXPECT_EQ(tips_.back(), gamedata::getConsStr(112400));
    push(PktType::SC_FactionCreateRet, pkt::SC_FactionCreateRet{15, {}});
    EXPECT_EQ(tips_.back(), "Vashtor别慌，累计充值98元解锁创建公会");
    push(PktType::SC_FactionCreateRet, pkt::SC_FactionCreateRet{0, {}});
    // A count of exactly 1 after three replies shows that neither 42 nor 15 raised the event and
    // that 0 raised it once.
    EXPECT_EQ(events_.count(EVT::CLOSE_SEARCH_CREATE_UI), 1u);
}

TEST_F(LegionOpsTest, ARefusedApplicantLeavesThePendingCountOnlyWithTheServersYes) {
    // The player holds position 1 and the applicant position 4, which marks someone who has
    // applied but is not yet a formal member.
    legion().setMemberList({member("me", 1), member("ask", 4)});
    LegionMsg::OperateMember("ask", LegionOperate::Remove);
    EXPECT_EQ(legion().baseInfo()->examcount, 1u) << "nothing changes before the reply";
    pkt::SC_FactionOperateMemRet refused;
    refused.errorcode = 2;
    refused.memid = "ask";
    refused.operate = LegionOperate::Remove;
    push(PktType::SC_FactionOperateMemRet, refused);
    EXPECT_EQ(tips_.back(), "您的公会权限不足，无法执行该操作");
    EXPECT_TRUE(legion().isMember("ask"));

    // The same reply is sent again with only the code changed, so the removal and the drop of the
    // count from 1 to 0 come from the code alone.
    refused.errorcode = 0;
    push(PktType::SC_FactionOperateMemRet, refused);
    EXPECT_FALSE(legion().isMember("ask"));
    EXPECT_EQ(legion().baseInfo()->examcount, 0u);
}

TEST_F(LegionOpsTest, ImpeachmentWaitsForTheOwnersDaysOffline) {
    const std::int64_t now = 1'800'000'000;
    // The clock is frozen so that the offline spans below are exact to the second and the limits
    // can be tested at their edges.
    engine::Clock::setFixed(now);
    struct Case {
        std::uint8_t myPosition;
        std::int64_t ownerOffline;
        const char* tip;
    };
    // The first case is one hour short of the deputy's five days, 428400 s against 432000 s. In
    // the second, six days would do for a deputy but not for position 3, which needs seven. The
    // second tip differs from its neighbours, so the third case cannot pass on the tip left by the
    // first.
    const Case cases[] = {
        {2, 5 * 86400 - 3600, "会长离线5天，副会长可以弹劾！"},
        {3, 6 * 86400, "会长离线7天，普通会员可以弹劾！"},
        {2, 0, "会长离线5天，副会长可以弹劾！"},
    };
    for (const Case& c : cases) {
        // Zero goes through as the stamp itself instead of being subtracted from now. Read as a
        // time it would mean over 20000 days offline, so the refusal shows that it is not counted
        // as one.
        const std::uint32_t off = c.ownerOffline == 0 ? 0 : static_cast<std::uint32_t>(now - c.ownerOffline);
        legion().setMemberList({member("boss", 1, off), member("me", c.myPosition)});
        LegionMsg::TanHeOwner();
        EXPECT_EQ(tips_.back(), c.tip) << c.ownerOffline;
        EXPECT_FALSE(confirmShown());
    }
    // Exactly seven days, 604800 s, is already enough for an ordinary member: the limit is
    // inclusive.
    legion().setMemberList({member("boss", 1, static_cast<std::uint32_t>(now - 7 * 86400)), member("me", 3)});
    LegionMsg::TanHeOwner();
    client_.step();
    EXPECT_TRUE(confirmShown());
    EXPECT_EQ(sent(PktType::CS_FactionTanhe), 0u) << "only after the confirmation";
}

TEST_F(LegionOpsTest, DisbandingIsRefusedAboveTenFormalMembers) {
    // The player and m1 to m10 make eleven, one above the limit; all hold positions 1 or 3, so
    // each counts as a formal member.
    std::vector<pkt::OneFactionMember> members{member("me", 1)};
    for (int i = 1; i < 11; ++i) {
        members.push_back(member("m" + std::to_string(i), 3));
    }
    legion().setMemberList(members);
    LegionMsg::deleteLegion();
    EXPECT_EQ(tips_.back(), "不能解散超过10人的公会！");
    // Dropping m10 leaves exactly ten, the largest guild that may still be disbanded.
    members.pop_back();
    legion().setMemberList(members);
    LegionMsg::deleteLegion();
    client_.step();
    EXPECT_TRUE(confirmShown()) << "exactly ten may go";
    EXPECT_EQ(sent(PktType::CS_FactionDelete), 0u);

    // The guild is left on the server's reply, not when the confirmation opens; no
    // CS_FactionDelete was needed for the state to change.
    push(PktType::SC_FactionDeleteRet, pkt::SC_FactionDeleteRet{0});
    EXPECT_FALSE(legion().isHaveLegion());
}

TEST_F(LegionOpsTest, NoticesIconsAndTheLogKeepOnlyWhatTheServerTook) {
    push(PktType::SC_FactionProclamationRet,
         pkt::SC_FactionProclamationRet{1, "被拒绝的公告", ManifestoType::INNER});
    // With nothing stored the getter gives the default text 8005, so a refused notice shows up as
    // that default and not as an empty string.
    EXPECT_EQ(legion().getInnerTips(), gamedata::getConsStr(8005)) << "a refused notice is not stored";
    push(PktType::SC_FactionProclamationRet, pkt::SC_FactionProclamationRet{0, "欢迎", ManifestoType::INNER});
    EXPECT_EQ(legion().getInnerTips(), "欢迎");

    push(PktType::SC_FactionIconChangeRet, pkt::SC_FactionIconChangeRet{0});
    EXPECT_EQ(legion().getIcon().first, 0);
    // The two parts are packed as hundreds and remainder: 3 * 100 + 2 = 302. The actor's getIcon
    // splits an id the same way round.
    LegionMsg::changeLegionIcon(3, 2);
    EXPECT_EQ(client_.lastSent<pkt::CS_FactionIconChange>(PktType::CS_FactionIconChange)->icon, 302u);

    // The handler holds its own share of the vector, so the pages stay valid for as long as it is
    // registered, even past the end of this test body.
    auto pages = std::make_shared<std::vector<evt::LEGION_LOG_PAGE>>();
    EventManager::registEvent(
        EventHandler([pages](const evt::LEGION_LOG_PAGE& page) { pages->push_back(page); }), this);
    LegionMsg::getLegionEvent();
    pkt::SC_FactionGetLogRet last;
    // A begin of -1 marks the last page. The next getLegionEvent then sends nothing, and the count
    // stays at 1 until resetEventMax allows paging again.
    last.begin = -1;
    last.loglist.resize(2);
    push(PktType::SC_FactionGetLogRet, last);
    ASSERT_EQ(pages->size(), 1u);
    EXPECT_EQ(pages->back().entries.size(), 2u);
    LegionMsg::getLegionEvent();
    EXPECT_EQ(sent(PktType::CS_FactionGetLog), 1u) << "no older entries remain";
    legion().resetEventMax();
    LegionMsg::getLegionEvent();
    EXPECT_EQ(sent(PktType::CS_FactionGetLog), 2u);
    // An empty reply must still raise a page event. Without one, back() would still be the earlier
    // page with its two entries.
    push(PktType::SC_FactionGetLogRet, pkt::SC_FactionGetLogRet{2, {}, 0});
    EXPECT_TRUE(pages->back().entries.empty()) << "the hall's paging flag clears";
}

}  // namespace
