// The guild hub over the devserver: its red marks by the viewer's position, the war entry below the war's
// level, the skills button by guild level (the skills window opens only from a fetch that asked for it),
// the skills window's study and research, the ranking tabs and the rules per help type.

#include "game/legionhub/LegionHubFixture.h"

#include "app/public/LegionPacket.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/legion/Legion.h"
#include "app/ui/legion/LegionMain.h"
#include "app/ui/legion/LegionMsg.h"
#include "app/ui/legion/LegionRanking.h"
#include "app/ui/legion/LegionSkillMsg.h"
#include "app/ui/legion/LegionWindowIds.h"
#include "app/ui/legion/legonSkillStudy.h"

#include "engine/ui/TouchInput.h"

namespace legionhubtest {
namespace {

// Drives the guild windows through a real client against the devserver and compares what they show
// with the server's guild data. Most tests log in, edit a guild on the server, join it at a chosen
// position, open the hub and then read widgets or tap them. Edits made straight on a guild reach
// the client only with a later reply or push, so a test fetches again and waits before it checks.
// The skill row rules are the exception: they are static functions, tested on a table row without
// a login.
class HubWindowsTest : public LegionHubTest {
  protected:
    // Needs a role that is already in a guild. The checks are non-fatal because a function that
    // returns a value cannot use ASSERT, so callers must test the returned pointer themselves
    // before using it.
    std::shared_ptr<LegionMain> openHub() {
        g_getLegionActor().openLegionUI();
        auto hub = client.window<LegionMain>(eUI::UI_LegionMainUI);
        EXPECT_TRUE(hub) << "a member gets the hub";
        EXPECT_TRUE(settled());
        return hub;
    }
    // The record is built from the player's own role, so id and name are replaced to make it a
    // different person. It goes straight into the server's list and sends nothing to the client.
    void addApplicant(std::uint32_t id) {
        pkt::OneFactionMember applicant = devserver::legion::memberFor(role(), 4);
        applicant.memid = "role-applicant";
        applicant.memname = "求入会";
        guild(id)->members.push_back(applicant);
    }
};

TEST_F(HubWindowsTest, HallDotShowsPendingApplicationsToTheOwnerAndDeputiesOnly) {
    ASSERT_NO_FATAL_FAILURE(enter());
    // Added before the join, so that the guild data the client loads as a member already holds the
    // application.
    addApplicant(12);
    ASSERT_NO_FATAL_FAILURE(joinGuild(12, 3));
    auto hub = openHub();
    ASSERT_TRUE(hub);
    // Checked while the viewer is still at position 3: the client knows of the application, so a
    // hidden mark in the loop comes from the position and not from an empty list.
    ASSERT_TRUE(g_getLegionActor().isHaveApply());
    struct Case {
        std::uint32_t position;
        bool dot;
    };
    // Starts at the joined position, goes up through deputy (2) and owner (1), and ends at 3 again
    // to show that the mark also disappears on a demotion while the application is still pending.
    for (const Case c : {Case{3, false}, Case{2, true}, Case{1, true}, Case{3, false}}) {
        ASSERT_TRUE(devserver::legion::pushMemberPosition(server, kRole, c.position));
        // The position arrives by push, so the mark is read only once the actor's flags have
        // changed. For position 3 both flags must be false.
        ASSERT_TRUE(waitFor([&] {
            return g_getLegionActor().isOwner() == (c.position == 1) &&
                   g_getLegionActor().isDeputy() == (c.position == 2);
        })) << c.position;
        EXPECT_EQ(visible(client.find("//Button_hall//Image_141")), c.dot) << "position " << c.position;
    }
    EXPECT_EQ(client.text("//Label_name"), "落霞山庄");
    EXPECT_EQ(client.text("//Label_level"), "4");
    EXPECT_EQ(client.text("//Label_notice_content"), "周一记得报名公会战。");
}

TEST_F(HubWindowsTest, BelowTheWarLevelTheWarEntryIsGreyWithoutBadgesAndTipsTheLevel) {
    // The 40 given here is below the 60 that the expected tip names.
    ASSERT_NO_FATAL_FAILURE(enter(40));
    ASSERT_NO_FATAL_FAILURE(joinGuild(12, 1));
    auto hub = openHub();
    ASSERT_TRUE(hub);
    auto* battle = dynamic_cast<engine::ui::Widget*>(client.find("//imgBattle"));
    // The cast gives null both for a missing node and for one that is not a widget, so this covers
    // both before the pointer is used.
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(battle->isGrayed());
    for (const char* badge : {"imgJoin", "imgSetFormat", "imgFight", "imgBatAward"}) {
        EXPECT_FALSE(visible(under(battle, badge))) << badge;
    }
    // Calls the window's handler directly, so the outcome does not depend on whether a greyed
    // widget takes taps.
    hub->pressBattle();
    EXPECT_TRUE(tipShown(gamedata::getConsStr(151042, {60})));
    EXPECT_FALSE(client.isOpen(eUI::UI_LegionBattleEnter));
}

TEST_F(HubWindowsTest, NoticeToggleFoldsAndUnfoldsTheBoard) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_NO_FATAL_FAILURE(joinGuild(12, 3));
    auto hub = openHub();
    ASSERT_TRUE(hub);
    engine::Node* board = client.find("//Image_tip");
    ASSERT_NE(board, nullptr);
    // The board starts unfolded, so the first tap folds it and the second restores it. Folded
    // means a scale of 0.01, not zero.
    for (const float expected : {0.01f, 1.0f}) {
        ASSERT_TRUE(client.tap("//Button_tipBtn"));
        // Gives the scaling time to finish, so that the check reads the end value and the next tap
        // starts from a board at rest.
        client.runFor(0.3);
        EXPECT_NEAR(board->getScale(), expected, 1e-4);
    }
}

TEST_F(HubWindowsTest, SkillsOpenOnlyFromAFetchThatAskedAndFromGuildLevelFour) {
    ASSERT_NO_FATAL_FAILURE(enter());
    // Guildless, the fetch fails: the wish to open goes with it.
    LegionSkillMsg::sendFactionGetSkillInfo(true);
    ASSERT_TRUE(settled());
    // The wish is kept outside any window, so a failed fetch has to clear it. The next fetch, sent
    // with false after joining, then shows that nothing was left over to open the window.
    EXPECT_FALSE(LegionSkillMsg::pendingOpen());
    ASSERT_NO_FATAL_FAILURE(joinGuild(13, 3));
    LegionSkillMsg::sendFactionGetSkillInfo(false);
    ASSERT_TRUE(settled());
    EXPECT_FALSE(client.isOpen(eUI::UI_LegionSkillStudy));

    auto hub = openHub();
    ASSERT_TRUE(hub);
    EXPECT_FALSE(client.isOpen(eUI::UI_LegionSkillStudy)) << "the hub's own fetch does not open it";
    // Taken after the hub's own fetch has settled, so any later increase could only come from the
    // tap below. At guild level 3 that tap must show the tip without sending a request.
    const int fetched = received(PktType::CS_FactionGetSkillInfo);
    ASSERT_TRUE(client.tap("//btnSkill"));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(tipShown("公会等级达到4级，点击可以进入公会魂技的学习、研究界面")) << "level 3";
    EXPECT_EQ(received(PktType::CS_FactionGetSkillInfo), fetched);
    EXPECT_FALSE(client.isOpen(eUI::UI_LegionSkillStudy));

    // Changes only the server's copy. The client goes on judging the button by level 3 until the
    // base info reply arrives, hence the fetch and the wait before the second tap.
    guild(13)->base.faclevel = 4;
    LegionMsg::getLegionBaseInfo();
    ASSERT_TRUE(waitFor([] { return g_getLegionActor().getLv() == 4; }));
    ASSERT_TRUE(client.tap("//btnSkill"));
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_LegionSkillStudy); }));
    auto skills = client.window<legonSkillStudy>(eUI::UI_LegionSkillStudy);
    ASSERT_TRUE(skills);
    EXPECT_FALSE(visible(client.find("//Button_tabResearch"))) << "a member has no research tab";
    EXPECT_EQ(skills->tab(), legonSkillStudy::kStudyTab);
}

TEST_F(HubWindowsTest, ManagerResearchesThenLearnsUpToTheResearchLevel) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_NO_FATAL_FAILURE(joinGuild(14, 2));
    setMoney(RewardType::jtgx, 1000);
    LegionSkillMsg::sendFactionGetSkillInfo(true);
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_LegionSkillStudy); }));
    auto skills = client.window<legonSkillStudy>(eUI::UI_LegionSkillStudy);
    ASSERT_TRUE(skills);
    EXPECT_TRUE(visible(client.find("//Button_tabResearch")));
    // Three skills here against at least four on the research tab, where the guild-only one is
    // read at index 3 below.
    EXPECT_EQ(skills->skills(legonSkillStudy::kStudyTab), (std::vector<std::int64_t>{1, 2, 3}))
        << "the guild-only skill is not studied";
    engine::Node* study = skills->list(legonSkillStudy::kStudyTab)->getItem(0);
    ASSERT_NE(study, nullptr);
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(under(study, "Label_level"))->getString(), "未学习");
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(under(study, "Label_cur"))->getString(), "未学习");
    // The 1000 contribution set above would cover the first level's 150, so only the missing
    // research can keep the button disabled.
    EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(under(study, "Button_learn"))->isEnabled())
        << "not researched";

    skills->selectTab(legonSkillStudy::kResearchTab);
    engine::Node* guildOnly = skills->list(legonSkillStudy::kResearchTab)->getItem(3);
    ASSERT_NE(guildOnly, nullptr);
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(under(guildOnly, "Label_status"))->getString(), "未研究");
    engine::Node* attack = skills->list(legonSkillStudy::kResearchTab)->getItem(0);
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(under(attack, "Label_cur"))->getString(), "未研究");
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(under(attack, "Label_cost"))->getString(), "公会经验100");
    ASSERT_TRUE(engine::ui::tap(*under(attack, "Button_research")));
    ASSERT_TRUE(waitFor([&] { return skills->levelsOf(1).f == 1; }));
    ASSERT_TRUE(settled());
    // What is left after the 100 shown on the row was paid. The next raise then costs 110.
    EXPECT_EQ(guild(14)->base.facexp, 2000u) << "research costs guild experience";
    // Looked up again after the reply instead of relying on the earlier row pointer surviving the
    // refresh.
    attack = skills->list(legonSkillStudy::kResearchTab)->getItem(0);
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(under(attack, "Label_cur"))->getString(), "攻击+36");
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(under(attack, "Label_status"))->getString(), "当前上限：1");
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(under(attack, "Label_cost"))->getString(), "公会经验110");

    skills->selectTab(legonSkillStudy::kStudyTab);
    study = skills->list(legonSkillStudy::kStudyTab)->getItem(0);
    ASSERT_TRUE(dynamic_cast<engine::ui::Widget*>(under(study, "Button_learn"))->isEnabled());
    ASSERT_TRUE(engine::ui::tap(*under(study, "Button_learn")));
    ASSERT_TRUE(waitFor([&] { return skills->levelsOf(1).p == 1; }));
    ASSERT_TRUE(settled());
    // 1000 less the 150 for the first level.
    EXPECT_EQ(PlayerData::get().getJTGX(), 850) << "learning costs contribution";
    study = skills->list(legonSkillStudy::kStudyTab)->getItem(0);
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(under(study, "Label_cur"))->getString(), "攻击+36");
    // Level 2 would cost 200 and 850 is left, so it is the research level of 1 that holds the
    // button back.
    EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(under(study, "Button_learn"))->isEnabled())
        << "at the guild's research level, even with contribution";
}

// The rows' rules with the table's attack skill (eight levels, 150 + 50 per level to learn, 100 + 10 per
// level to research at guild level 4).
TEST_F(HubWindowsTest, SkillRowButtonsFollowLevelsAndCosts) {
    const auto* attack = gamedata::loader().row<gamedata::FactionStudyClientRow>(1);
    ASSERT_NE(attack, nullptr);
    // The cases below treat 8 as the top level, so a table of another length would make them
    // meaningless.
    ASSERT_EQ(attack->levels.size(), 8u);
    struct Case {
        std::int64_t f;
        std::int64_t p;
        double contribution;
        bool learn;
        const char* why;
    };
    // A level of -1 means none yet and is priced like zero: the first level costs 150, and the
    // step from 7 to 8 costs 150 + 7 * 50 = 500. Plenty of contribution does not help once the
    // learned level has caught up with the researched one.
    const Case learns[] = {
        {-1, -1, 9999, false, "not researched"},
        {1, -1, 150, true, "level 1 costs 150"},
        {1, -1, 149, false, "one short"},
        {3, 3, 9999, false, "at the research level"},
        {8, 7, 500, true, "the last level costs 500"},
        {8, 8, 9999, false, "at the top"},
    };
    for (const Case& c : learns) {
        EXPECT_EQ(legonSkillStudy::canLearn(*attack, {c.f, c.p}, c.contribution), c.learn) << c.why;
    }
    // At the top there is no next level, so callers have to expect null.
    EXPECT_EQ(legonSkillStudy::nextStudy(*attack, {8, 8}), nullptr);
    // With nothing learned the row previews level 1, even though research stands at 8.
    EXPECT_EQ(legonSkillStudy::shownStudy(*attack, {8, -1})->skill_level, 1);

    struct Research {
        std::int64_t f;
        std::int64_t exp;
        std::int64_t level;
        bool enabled;
        const char* why;
    };
    // The step from 7 to 8 costs 100 + 7 * 10 = 170. Experience and guild level are separate
    // conditions: 100 experience is enough for the first raise, yet guild level 3 still refuses
    // it.
    const Research researches[] = {
        {-1, 100, 4, true, "research costs 100 at level 4"},
        {-1, 99, 4, false, "experience short"},
        {-1, 100, 3, false, "guild level short"},
        {7, 170, 4, true, "the last raise costs 170"},
        {8, 99999, 9, false, "at the top"},
    };
    for (const Research& c : researches) {
        EXPECT_EQ(legonSkillStudy::canResearch(*attack, {c.f, -1}, c.exp, c.level), c.enabled) << c.why;
    }
}

TEST_F(HubWindowsTest, RankingShowsCrownsAndReturnsToTheLevelTabOnEveryReply) {
    ASSERT_NO_FATAL_FAILURE(enter());
    // These two guilds alone get a dungeon count here. That gives the dungeon tab its two rows and
    // puts guild 12, with 1 against 3, in second place.
    guild(11)->base.facdupfinished = 3;
    guild(12)->base.facdupfinished = 1;
    ASSERT_NO_FATAL_FAILURE(joinGuild(12, 3));
    auto hub = openHub();
    ASSERT_TRUE(hub);
    ASSERT_TRUE(client.tap("//Button_order_list"));
    auto ranking = client.window<LegionRanking>(eUI::UI_LegionRanking);
    ASSERT_TRUE(ranking);
    // Must be read before any wait, since running the client would let the reply come in.
    EXPECT_EQ(ranking->rowCount(LegionRanking::kLevelTab), 0u) << "before the reply";
    EXPECT_EQ(ranking->rowCount(LegionRanking::kDungeonTab), 0u);
    ASSERT_TRUE(waitFor([&] { return ranking->rowCount(LegionRanking::kLevelTab) == 7; }));
    EXPECT_EQ(ranking->rowCount(LegionRanking::kDungeonTab), 2u);
    engine::ui::ListView* levels = ranking->list(LegionRanking::kLevelTab);
    // Places count from 1 and list items from 0. Places 1 to 3 show a crown instead of a number,
    // and place 4 is the first with a number.
    for (std::size_t place = 1; place <= 4; ++place) {
        engine::Node* row = levels->getItem(place - 1);
        EXPECT_EQ(visible(under(row, "Image_crown")), place <= 3) << place;
        EXPECT_EQ(visible(under(row, "Label_rank")), place > 3) << place;
    }
    EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(under(levels->getItem(1), "Image_crown"))->getRenderFile(),
              "common/huangguan_2.png");
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(under(levels->getItem(3), "Label_rank"))->getString(), "4");
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(under(levels->getItem(3), "Label_name"))->getString(),
              "落霞山庄");
    EXPECT_EQ(client.text("//Label_myRank"), "4");

    ranking->selectTab(LegionRanking::kDungeonTab);
    EXPECT_EQ(client.text("//Label_myRank"), "2");
    EXPECT_FALSE(visible(client.find("//Image_empty")));
    // Asked while the dungeon tab is selected, so the return to the level tab can only come from
    // the reply.
    g_getLegionActor().getRankInfo(getRankType::LV_DGN);
    ASSERT_TRUE(waitFor([&] { return ranking->tab() == LegionRanking::kLevelTab; })) << "a reply goes back";

    guild(11)->base.facdupfinished = 0;
    guild(12)->base.facdupfinished = 0;
    g_getLegionActor().getRankInfo(getRankType::LV_DGN);
    ASSERT_TRUE(waitFor([&] { return ranking->rowCount(LegionRanking::kDungeonTab) == 0; }));
    // The reply has just switched back to the level tab, so the dungeon tab must be selected again
    // to see its empty state.
    ranking->selectTab(LegionRanking::kDungeonTab);
    EXPECT_TRUE(visible(client.find("//Image_empty")));
    EXPECT_EQ(client.text("//Label_myRank"), gamedata::getConsStr(110200)) << "not ranked";
}

TEST_F(HubWindowsTest, RulesWindowShowsTheEntriesOfItsType) {
    ASSERT_NO_FATAL_FAILURE(enter());
    struct Case {
        LegionHelpType type;
        std::size_t entries;
    };
    for (const Case c :
         {Case{LegionHelpType::LEG, 1}, Case{LegionHelpType::SFC, 1}, Case{LegionHelpType::DGN, 2}}) {
        client.open(eUI::UI_LegionHelp, c.type);
        auto help = client.window<LegionHelp>(eUI::UI_LegionHelp);
        ASSERT_TRUE(help);
        const auto& sections = LegionActor::getHelpDesc(c.type);
        ASSERT_EQ(sections.size(), c.entries);
        // Titles sit at even indexes and their texts right after them. With two entries the second
        // title is item 2 and its text item 3.
        ASSERT_EQ(help->list()->getItemCount(), 2 * c.entries) << "a title and a text each";
        for (std::size_t i = 0; i < c.entries; ++i) {
            auto* title = dynamic_cast<engine::ui::Text*>(under(help->list()->getItem(2 * i), "Label_title"));
            auto* text =
                dynamic_cast<engine::ui::Text*>(under(help->list()->getItem(2 * i + 1), "Label_desc"));
            ASSERT_TRUE(title && text);
            EXPECT_EQ(title->getString(), sections[i].title);
            EXPECT_EQ(text->getString(), sections[i].desc);
            EXPECT_FLOAT_EQ(text->getFontSize(), 20);
        }
        // Outside the text list, which takes its own touches.
        ASSERT_TRUE(client.tapAt(client.find("//Panel_Root")->convertToWorldSpace({5, 5})));
        // Lets the client run a frame so that the close takes effect before it is checked. The
        // window must be gone before the next type is opened.
        client.step();
        EXPECT_FALSE(client.isOpen(eUI::UI_LegionHelp)) << "a touch closes it";
    }
}

}  // namespace
}  // namespace legionhubtest
