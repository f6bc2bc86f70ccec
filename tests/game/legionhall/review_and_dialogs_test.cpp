// The application review, the notice, icon and rename dialogs over the devserver: accepting up to the cap,
// a refusal lowering the pending count only with the server's reply, the notice limits by kind and the
// server's refusals, the borders' unlock levels and who may save an icon, and the rename's wait, balance
// and refusal codes.

#include "game/legionhall/LegionHallFixture.h"

#include "app/public/CommonPacketNightFair.h"
#include "app/public/LegionBossFightPacket.h"
#include "app/public/LegionPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/legion/ChangeManifesto.h"
#include "app/ui/legion/CheckApply.h"
#include "app/ui/legion/LegionBoss.h"
#include "app/ui/legion/LegionChangeIcon.h"
#include "app/ui/legion/LegionChangeName.h"
#include "app/ui/legion/LegionMsg.h"
#include "app/ui/legion/LegionWindowIds.h"

#include "engine/ui/EditBox.h"

namespace {

using legionhalltest::kDay;
using legionhalltest::kNow;

// Puts applications into the server's guild and reads the pending count back from the client, so a
// test can compare both sides. Writing to the guild changes the server's copy; the client learns
// of it when it loads the guild, so the tests prepare the guild before openHall().
class ReviewAndDialogsTest : public legionhalltest::LegionHallTest {
  protected:
    // Position 4 marks a row of members as an application: two applicants beside two members still
    // show as 2/30. Ids and names are numbered from 1, so a second call on the same guild would
    // repeat them.
    void addApplicants(devserver::LegionGuild& guild, int count) {
        for (int k = 1; k <= count; ++k) {
            pkt::OneFactionMember applicant{};
            applicant.memid = "role-applicant-" + std::to_string(k);
            applicant.memname = "求贤" + std::to_string(k);
            applicant.memlevel = 30;
            applicant.memposition = 4;
            applicant.defineId = 10001;
            applicant.zdl = 123456;
            applicant.avatar = 1;
            guild.members.push_back(applicant);
        }
    }
    // Reads the client's copy, not the server's. It gives 0 both when nothing is pending and when
    // no guild information is loaded, so a 0 tells something only after a higher count was seen.
    std::uint32_t examcount() {
        return g_getLegionActor().baseInfo() ? g_getLegionActor().baseInfo()->examcount : 0;
    }
    // Opens the window directly instead of tapping through the hall, and gives it one frame before
    // handing it out. The callers check the result for null.
    std::shared_ptr<CheckApply> openReview() {
        client.open(eUI::UI_CheckApply);
        client.step();
        return client.window<CheckApply>(eUI::UI_CheckApply);
    }
};

TEST_F(ReviewAndDialogsTest, AcceptingTakesTheApplicantInAndRefusingLowersThePendingCountWithTheReply) {
    devserver::LegionGuild& guild = foundGuild(1, 1);
    addApplicants(guild, 2);
    auto hall = openHall();
    ASSERT_TRUE(hall);
    ASSERT_EQ(examcount(), 2u);
    EXPECT_TRUE(visible("//Image_applyMark1"));
    ASSERT_TRUE(client.tap("//Button_checkOwner"));
    auto review = client.window<CheckApply>(eUI::UI_CheckApply);
    ASSERT_TRUE(review);
    EXPECT_EQ(client.text("//Text_memberCount"), "2/30");
    EXPECT_FALSE(visible("//Text_noApply"));
    // 123456 / 10000 is 12.3456, and the fraction is dropped.
    EXPECT_EQ(client.text("//ListView_apply//Text_power"), "12万") << "the review's threshold is 10000";

    // accept and refuse take a row number counted from 1, not an id. Accepting row 1 takes
    // role-applicant-1 and the list closes up, so the later refuse(1) reaches role-applicant-2.
    review->accept(1);
    ASSERT_TRUE(waitFor([&] { return g_getLegionActor().getApplyList().size() == 1; }));
    ASSERT_TRUE(idle());
    EXPECT_EQ(g_getLegionActor().getMemberCnt(), 3u);
    EXPECT_EQ(examcount(), 1u);
    EXPECT_EQ(client.text("//Text_memberCount"), "3/30");
    // Accepting keeps the applicant's row and moves its position from 4 to 3, a plain member. The
    // refusal below removes the row instead.
    EXPECT_EQ(devserver::legion::memberOf(guild, "role-applicant-1")->memposition, 3);

    review->refuse(1);
    // This check has to follow refuse at once: after a wait the reply may be in and the count
    // already 0.
    EXPECT_EQ(examcount(), 1u) << "the count waits for the server's reply";
    ASSERT_TRUE(waitFor([&] { return g_getLegionActor().getApplyList().empty(); }));
    EXPECT_EQ(examcount(), 0u);
    EXPECT_EQ(devserver::legion::memberOf(guild, "role-applicant-2"), nullptr);
    EXPECT_TRUE(visible("//Text_noApply"));
    EXPECT_EQ(client.text("//Text_memberCount"), "3/30") << "the count label stays with no applications";
}

TEST_F(ReviewAndDialogsTest, ARefusalTheServerTurnsDownKeepsTheApplicationPending) {
    devserver::LegionGuild& guild = joinGuild(2);
    addApplicants(guild, 1);
    auto hall = openHall();
    ASSERT_TRUE(hall);
    auto review = openReview();
    ASSERT_TRUE(review);
    // The client must hold the application before the server's row goes, or there would be no row
    // 1 to refuse. The applicant was pushed last, so pop_back removes that row and leaves the
    // player's own.
    ASSERT_EQ(examcount(), 1u);
    // Taken by another officer meanwhile: the server no longer knows the application.
    guild.members.pop_back();
    review->refuse(1);
    ASSERT_TRUE(waitFor([&] { return tipShown("目标公会信息已变更，无法执行该操作"); }));
    EXPECT_EQ(examcount(), 1u);
    EXPECT_EQ(g_getLegionActor().getApplyList().size(), 1u);
}

TEST_F(ReviewAndDialogsTest, AcceptingAtTheCapIsRefusedUnsent) {
    // The founder and 29 more make 30, which is the cap. The applicant does not count towards it.
    devserver::LegionGuild& guild = foundGuild(1, 29);
    addApplicants(guild, 1);
    auto hall = openHall();
    ASSERT_TRUE(hall);
    ASSERT_EQ(g_getLegionActor().getMemberCnt(), 30u);
    auto review = openReview();
    ASSERT_TRUE(review);
    // The count is taken before the press, so requests sent while the windows opened do not
    // matter. The short run before the second reading gives a request time to reach the server;
    // without it an unwanted one could go unnoticed.
    const int operations = received(PktType::CS_FactionOperateMem);
    review->accept(1);
    EXPECT_TRUE(tipShown("公会成员已满!"));
    client.runFor(0.2);
    EXPECT_EQ(received(PktType::CS_FactionOperateMem), operations);
}

TEST_F(ReviewAndDialogsTest, NoticesKeepTheirLengthsAndTheServerRefusesAPlainMember) {
    struct Case {
        std::uint8_t kind;
        std::size_t kept;
    };
    const Case cases[] = {{ManifestoType::INNER, 40}, {ManifestoType::OUTER, 20}};
    devserver::LegionGuild& guild = foundGuild();
    auto hall = openHall();
    ASSERT_TRUE(hall);
    // 45 characters exceed both limits, so each save shows its own cut. The character takes three
    // bytes in UTF-8, hence the expected length of kept * 3 bytes: 120 for the inner notice, 60
    // for the outer one.
    std::string typed;
    for (int k = 0; k < 45; ++k) {
        typed += "字";
    }
    for (const Case& c : cases) {
        client.open(eUI::UI_ChangeManifesto, ChangeManifesto::Args{c.kind});
        client.step();
        auto dialog = client.window<ChangeManifesto>(eUI::UI_ChangeManifesto);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(visible("//Image_titleInner"), c.kind == ManifestoType::INNER);
        EXPECT_TRUE(dialog->input()->getText().empty()) << "the input starts empty";
        ASSERT_TRUE(engine::ui::typeText(*dialog->input(), typed));
        dialog->save();
        EXPECT_FALSE(client.isOpen(eUI::UI_ChangeManifesto));
        const std::string expected = typed.substr(0, c.kept * 3);
        // factips holds the inner notice and facxuanyan the outer one. The client's copy is
        // awaited first, then the server's is compared with the same text.
        ASSERT_TRUE(waitFor([&] {
            return (c.kind == ManifestoType::INNER ? g_getLegionActor().baseInfo()->factips
                                                   : g_getLegionActor().baseInfo()->facxuanyan) == expected;
        })) << "kind "
            << int(c.kind);
        EXPECT_EQ(c.kind == ManifestoType::INNER ? guild.base.factips : guild.base.facxuanyan, expected);
    }

    // An empty text is not sent.
    const int sent = received(PktType::CS_FactionProclamation);
    // A save that goes out closes the window, as in the loop above. This one leaves it open, so
    // the test closes it itself.
    client.open(eUI::UI_ChangeManifesto, ChangeManifesto::Args{ManifestoType::INNER});
    client.step();
    client.window<ChangeManifesto>(eUI::UI_ChangeManifesto)->save();
    EXPECT_TRUE(client.isOpen(eUI::UI_ChangeManifesto));
    client.close(eUI::UI_ChangeManifesto);

    // The server refuses a member's notice; the guild keeps its own.
    devserver::legion::memberOf(guild, role_->guid)->memposition = 3;
    // Sent without the dialog, so that it is the server's check of the position that answers.
    LegionMsg::changeManifesto("新公告", ManifestoType::INNER);
    ASSERT_TRUE(waitFor([&] { return received(PktType::CS_FactionProclamation) == sent + 1; }));
    ASSERT_TRUE(idle());
    // Both sides still hold the 40 characters saved in the loop's first pass.
    EXPECT_EQ(g_getLegionActor().baseInfo()->factips, typed.substr(0, 120));
    EXPECT_EQ(guild.base.factips, typed.substr(0, 120));
}

TEST_F(ReviewAndDialogsTest, BordersUnlockByLevelAndOnlyOfficersSaveTheIcon) {
    // Position 3 is a plain member. The level is set before the hall opens so that the client
    // loads it: level 4 unlocks border 2 but not border 3, which asks for level 5.
    devserver::LegionGuild& guild = joinGuild(3);
    guild.base.faclevel = 4;
    auto hall = openHall();
    ASSERT_TRUE(hall);
    ASSERT_TRUE(engine::ui::tap(*under(*hall->frameNode, "Image_legionIcon")));
    auto dialog = client.window<LegionChangeIcon>(eUI::UI_LegionChangeIcon);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(visible("//Image_border2//Image_lock"));
    EXPECT_TRUE(visible("//Image_border3//Image_lock"));
    dialog->chooseBorder(3);
    EXPECT_TRUE(tipShown(GlobalFun::getConsStr(110098, 5)));
    // Choosing a locked border leaves the former choice standing, here border 1.
    EXPECT_EQ(dialog->border(), 1);
    dialog->chooseBorder(2);
    // Choosing an emblem must not reset the border. The deputy's half below picks the two in the
    // opposite order.
    dialog->chooseEmblem(3);
    EXPECT_EQ(dialog->border(), 2);

    // A plain member chooses but cannot save.
    const int sent = received(PktType::CS_FactionIconChange);
    dialog->save();
    EXPECT_TRUE(tipShown("只有团长能修改"));
    EXPECT_TRUE(client.isOpen(eUI::UI_LegionChangeIcon));
    client.runFor(0.2);
    EXPECT_EQ(received(PktType::CS_FactionIconChange), sent);

    // A deputy saves: the server takes 302 and the hall redraws the icon.
    client.close(eUI::UI_LegionChangeIcon);
    devserver::legion::memberOf(guild, role_->guid)->memposition = 2;
    // The new position was written to the server's row. The hall is closed and opened again for
    // the client to load it, and isDeputy confirms that before the dialog is used.
    client.close(eUI::UI_LegionHallUI);
    hall = openHall();
    ASSERT_TRUE(g_getLegionActor().isDeputy());
    client.open(eUI::UI_LegionChangeIcon);
    client.step();
    dialog = client.window<LegionChangeIcon>(eUI::UI_LegionChangeIcon);
    dialog->chooseEmblem(3);
    dialog->chooseBorder(2);
    // The icon id is emblem * 100 + border, so emblem 3 with border 2 gives 302. The picture in
    // the hall is looked up by the emblem alone, 3.
    dialog->save();
    EXPECT_FALSE(client.isOpen(eUI::UI_LegionChangeIcon));
    ASSERT_TRUE(waitFor([&] { return g_getLegionActor().baseInfo()->faciconid == 302; }));
    EXPECT_EQ(guild.base.faciconid, 302u);
    auto* icon = dynamic_cast<engine::ui::ImageView*>(under(*hall->frameNode, "Image_legionIcon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getRenderFile(), LegionActor::getLegionIconPath(3));
}

// Exercises the two static functions without a window or a server. The wait is thirty days less
// the time since the last rename and does not fall below 0: a rename 29 days ago leaves 30 - 29 =
// 1 day, or 86400 seconds.
TEST(RenameWaitTest, TheWaitAndItsText) {
    struct Case {
        std::int64_t lastRename;
        std::int64_t left;
    };
    const Case cases[] = {
        {0, 0},                              // never renamed
        {LegionChangeName::kCutOff - 1, 0},  // before the cut-off counts as none
        {kNow - 29 * kDay, 86400},           // one day to go
        {kNow - 30 * kDay + 1, 1},           // one second to go
        {kNow - 30 * kDay, 0},               // thirty days to the second
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LegionChangeName::waitLeft(c.lastRename, kNow), c.left) << c.lastRename;
    }
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. Units that come to zero are left out: 3601
    // is one hour and one second, with no minutes between them.
    EXPECT_EQ(LegionChangeName::waitText(90061), "1天1时1分1秒");
    EXPECT_EQ(LegionChangeName::waitText(86400), "1天");
    EXPECT_EQ(LegionChangeName::waitText(3601), "1时1秒");
}

TEST_F(ReviewAndDialogsTest, RenamingChecksTheBalanceFirstThenRenamesOnceInThirtyDays) {
    devserver::LegionGuild& guild = foundGuild();
    auto hall = openHall();
    ASSERT_TRUE(hall);
    // One short of the price of 1000. No name is entered before pressOk, and still the shop prompt
    // comes up, not a tip about the name: the balance is checked first.
    setCoupons(999);
    ASSERT_TRUE(client.tap("//Button_rename"));
    ASSERT_TRUE(waitFor([&] { return client.isShown(eUI::UI_Legion_ChangeName); }));
    auto dialog = client.window<LegionChangeName>(eUI::UI_Legion_ChangeName);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(visible("//Text_countdown")) << "a guild never renamed renames at once";
    EXPECT_EQ(client.text("//Text_cost"), "1000");
    dialog->pressOk();
    EXPECT_FALSE(client.isOpen(eUI::UI_Legion_ChangeName));
    EXPECT_FALSE(LoginTestProbeUI::openingsOf(eUI::UI_ShopGoldNotEnough).empty());

    setCoupons(1500);
    ASSERT_TRUE(client.tap("//Button_rename"));
    ASSERT_TRUE(waitFor([&] { return client.isShown(eUI::UI_Legion_ChangeName); }));
    // The first dialog was closed by the failed payment, so the pointer is fetched anew for the
    // reopened window.
    dialog = client.window<LegionChangeName>(eUI::UI_Legion_ChangeName);
    // What is typed goes through the server's word check, and its answer stands in the box.
    ASSERT_TRUE(client.type("//TextField_name", "剑冢"));
    ASSERT_TRUE(waitFor([&] { return received(PktType::CS_SensittiveWord) == 1; }));
    // The test raises the answer itself as an event, addressed by window id, and the dialog
    // replaces the typed text with it.
    EventManager::sendEvent(evt::SENSITTIVEWORD{"剑**", eUI::UI_Legion_ChangeName});
    EXPECT_EQ(dialog->nameBox()->getText(), "剑**");
    struct Input {
        const char* typed;
        const char* tip;
    };
    // Blanks alone count as no name, while a blank inside the name or an underscore breaks the
    // naming rule. The balance is 1500 by now; with less than the price the shop prompt would come
    // before these tips.
    const Input refused[] = {{"   ", "请输入公会名"}, {"a b", "名称不符合规范"}, {"名_字", "名称不符合规范"}};
    for (const Input& input : refused) {
        dialog->nameBox()->setText(input.typed);
        dialog->pressOk();
        EXPECT_TRUE(tipShown(input.tip)) << input.typed;
    }
    EXPECT_EQ(received(PktType::CS_LegionChangeName), 0);

    // Blanks at both ends are trimmed before the name is checked and sent, unlike the inner one in
    // "a b".
    dialog->nameBox()->setText(" 新名堂 ");
    dialog->pressOk();
    ASSERT_TRUE(waitFor([&] { return tipShown("改名成功"); }));
    EXPECT_EQ(g_getLegionActor().getName(), "新名堂");
    EXPECT_EQ(guild.base.facname, "新名堂");
    EXPECT_EQ(server.roleState(*session_)->money[legionhalltest::kUnbind], 500);
    EXPECT_EQ(guild.log.front().p2, "changename");
    EXPECT_EQ(guild.log.front().p4, "试剑堂");
    client.step();
    EXPECT_TRUE(visible("//Text_countdown")) << "the dialog stays and counts down";
    EXPECT_EQ(client.text("//Text_countdown"), "倒计时:30天");
    auto* ok = dynamic_cast<engine::ui::Widget*>(client.find("//Button_ok"));
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->isEnabled());
    // The server took 1000; with enough left the wait is what refuses.
    setCoupons(1500);
    // pressOk is called directly because the button is disabled. The dialog refuses on its own as
    // well, and stays open, where a short balance would have closed it.
    dialog->pressOk();
    EXPECT_TRUE(tipShown("本月已修改公会名称"));
    EXPECT_TRUE(client.isOpen(eUI::UI_Legion_ChangeName));

    // 29 days on: one day left; at thirty days to the second the field and the button return.
    engine::Clock::setFixed(static_cast<double>(kNow + 29 * kDay));
    // The fixed clock moves only when the test sets it, and the step lets the dialog redraw from
    // the new time.
    client.step();
    EXPECT_EQ(client.text("//Text_countdown"), "倒计时:1天");
    engine::Clock::setFixed(static_cast<double>(kNow + 30 * kDay));
    client.step();
    EXPECT_FALSE(visible("//Text_countdown"));
    EXPECT_TRUE(ok->isEnabled());
}

// Each case breaks one rule and keeps the other: the deputy with 1500 has the money but not the
// rank, the head with 500 has the rank but not the 1000.
TEST_F(ReviewAndDialogsTest, TheServersRenameRefusalsAreTipped) {
    struct Case {
        std::uint8_t position;
        double coupons;
        const char* tip;
    };
    const Case cases[] = {{2, 1500, "只有会长才能改名哦"}, {1, 500, "钻石不够，请充值"}};
    devserver::LegionGuild& guild = joinGuild(2);
    auto hall = openHall();
    ASSERT_TRUE(hall);
    for (const Case& c : cases) {
        devserver::legion::memberOf(guild, role_->guid)->memposition = c.position;
        // The guild names its head separately from the members' positions, so the two are changed
        // together to keep the guild consistent.
        guild.base.facmasguid = c.position == 1 ? role_->guid : guild.members.front().memid;
        server.roleState(*session_)->money[legionhalltest::kUnbind] = c.coupons;
        // Sent without the dialog, whose own balance check would stop the second case before a
        // request left the client.
        sendLegionChangeName("新名堂");
        EXPECT_TRUE(waitFor([&] { return tipShown(c.tip); })) << c.tip;
        EXPECT_EQ(guild.base.facname, "青云阁");
    }
}

}  // namespace
