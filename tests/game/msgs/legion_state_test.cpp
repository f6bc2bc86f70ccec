// The guild state's queries the guild windows read, its red point and the guild skills' messages.

#include "game/msgs/LegionSample.h"
#include "game/msgs/MsgsFixture.h"

#include "app/global/EVT.h"
#include "app/public/LegionPacket.h"
#include "app/public/config/TextTable.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/LegionSkillMsg.h"

#include "engine/base/Clock.h"

namespace {

using legionsample::member;

// A guild whose values leave the red point dark: the sacrifice is done, no application is pending
// and the shop flag is not set. Tests change one field at a time from here, so a change in the
// result can be traced to that field. The icon id 203 stands for the pair 2 and 3.
pkt::SC_FactionBaseInfo guild(std::uint32_t level = 3) {
    pkt::SC_FactionBaseInfo info;
    info.facid = 42;
    info.facname = "guild";
    info.faclevel = level;
    info.facexp = 500;
    info.hadpray = 1;
    info.faciconid = 203;
    return info;
}

// Keeps the two levels apart: research is what the guild has reached, learnt what the player has
// taken from it. A learnt level left out is 0.
pkt::ItemSkill skill(std::uint32_t id, std::int32_t research, std::int32_t learnt = 0) {
    pkt::ItemSkill one;
    one.skill_id = id;
    one.faction_skill_level = research;
    one.player_skill_level = learnt;
    return one;
}

// Pushes no guild in advance, unlike a fixture with its own SetUp, because some tests check what
// the actor answers while it is still empty. Each test loads the state it needs.
class LegionStateTest : public MsgsTest {
  protected:
    LegionActor& legion() { return g_getLegionActor(); }
};

TEST_F(LegionStateTest, TheMemberCapAddsTheResearchedMemberSkill) {
    push(PktType::SC_FactionBaseInfo, guild(3));
    // The base is read from the actor with skill level 0, so the test checks the extra places and
    // does not depend on the table's figure for level 3.
    const std::int64_t base = legion().getMaxMemCnt(3, 0);
    struct Case {
        std::int32_t research;
        std::int64_t extra;
    };
    // faction_study row 10 gives 2, 4 and 6 extra places for research levels 1 to 3.
    for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{2, 4}}) {
        // The learnt level stays at 3 throughout. At research level 0 the extra is still 0, which
        // shows that the cap follows the guild's research and not the player's own level. A level
        // of -1 adds nothing either.
        legion().setFactionSkillInfo({skill(10, c.research, 3)});
        EXPECT_EQ(legion().getCurLvMemCnt(), base + c.extra) << "research level " << c.research;
    }
    // The loop leaves the player's own guild at research level 2, worth 4 places. Getting 2 here
    // proves that the level passed in is used instead.
    EXPECT_EQ(legion().getMaxMemCnt(3, 1), base + 2) << "another guild's level and skill";
    EXPECT_EQ(legion().getMaxMemCnt(3, -5), base);
}

TEST_F(LegionStateTest, OfflineTextsNameTheLargestUnitThatIsNotZero) {
    const std::int64_t now = 1'800'000'000;
    engine::Clock::setFixed(now);
    struct Case {
        std::int64_t ago;
        std::int64_t textId;
        std::int64_t value;
    };
    // Values are whole units with the rest dropped: 90000 s is one day and an hour and reads as 1
    // day, 3599 s is one second short of an hour and reads as 59 minutes, 7200 s reads as 2 hours.
    const Case cases[] = {
        {0, 110270, 0}, {90000, 130276, 1}, {3599, 130278, 59}, {59, 130279, 59}, {7200, 130277, 2}};
    std::vector<pkt::OneFactionMember> members;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // A stamp of 0 is kept as it is, since it selects a text of its own and is not a time to
        // subtract from now.
        const std::uint32_t off = cases[i].ago == 0 ? 0 : static_cast<std::uint32_t>(now - cases[i].ago);
        members.push_back(member("m" + std::to_string(i), 3, off));
    }
    // No member in the list has this id, so none of the five is read as the player's own entry.
    PlayerData::get().guid = "nobody";
    legion().setMemberList(members);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // The text for a stamp of 0 takes no number, while the others have the value filled in.
        const std::string wanted =
            c.textId == 110270 ? gamedata::getConsStr(c.textId) : gamedata::getConsStr(c.textId, {c.value});
        // Places count from 1, hence i + 1. All five hold position 3, so the check also relies on
        // equal positions keeping the order they were given in.
        EXPECT_EQ(legion().getMemberLeftTimeStr(i + 1), wanted) << c.ago << " s ago";
        EXPECT_FALSE(wanted.empty()) << c.textId;
    }
}

TEST_F(LegionStateTest, IndexAccessorsReadTheFormalListAndAnEmptyOneReadsEmpty) {
    // With no members loaded, place 1 is out of range, and each accessor must answer with an empty
    // value instead of reading past the list.
    EXPECT_EQ(legion().getMemberNameByIdx(1), "");
    EXPECT_EQ(legion().getMeberDefineId(1), 0);
    EXPECT_FALSE(legion().memberIsOwner(1));
    EXPECT_FALSE(legion().getMemberIcon(1));

    pkt::OneFactionMember owner = member("C", 1);
    owner.avatar = 20003;
    owner.jtgx = 900;
    // The order given is mixed on purpose. The formal list comes out by position as C, me, A, so
    // the owner is at place 1 and the player at 2. X, at position 4, is left out, which makes
    // place 4 empty.
    legion().setMemberList({member("A", 3), owner, member("me", 2), member("X", 4)});
    EXPECT_EQ(legion().getOwnerIdx(), 1u);
    EXPECT_EQ(legion().getMemberNameByIdx(1), "nC");
    EXPECT_EQ(legion().getMemberAllGX(1), 900);
    EXPECT_EQ(legion().getMemberJobIcon(1), "legion/huizhang.png");
    EXPECT_TRUE(legion().memberIsDeputy(2));
    EXPECT_EQ(legion().getMemberIcon(1)->path, "icon/knight/20003.png");
    ASSERT_TRUE(legion().getMyLegionInfo());
    EXPECT_EQ(legion().getMyLegionInfo()->second, 2u);
    EXPECT_EQ(legion().getMemberNameByIdx(4), "") << "the applicant is not a formal member";
    EXPECT_EQ(LegionActor::getMebJobName(2), "副会长");
}

TEST_F(LegionStateTest, ExperienceIconsAndRulesTexts) {
    push(PktType::SC_FactionBaseInfo, guild(3));
    EXPECT_EQ(legion().getCurExpText(), "500/" + std::to_string(legion().getCurLvMaxExp()));
    EXPECT_EQ(legion().getIcon(), (std::pair<std::int64_t, std::int64_t>{2, 3}));
    EXPECT_EQ(legion().getIcon(101), (std::pair<std::int64_t, std::int64_t>{1, 1}));
    EXPECT_EQ(LegionActor::getLegionIconBorderPath(3), "legion/icon_biankuang_guanjun.png");
    // At the highest level there is no next one to reach, so the text shows an infinity sign in
    // place of the maximum. This comes after the first text check because it changes the level
    // that check depends on.
    legion().setLv(static_cast<std::uint32_t>(legion().getLegionMaxLv()));
    EXPECT_EQ(legion().getCurExpText(), "500/∞");

    // Gives one number per section, the lines in it, counted as line breaks plus one. The dungeon
    // help is the one with two sections, of 6 and 4 lines.
    auto rules = [](LegionHelpType key) {
        std::vector<std::size_t> counts;
        for (const LegionHelpSection& section : LegionActor::getHelpDesc(key)) {
            counts.push_back(
                static_cast<std::size_t>(std::count(section.desc.begin(), section.desc.end(), '\n')) + 1);
        }
        return counts;
    };
    EXPECT_EQ(rules(LegionHelpType::LEG), (std::vector<std::size_t>{8}));
    EXPECT_EQ(rules(LegionHelpType::SFC), (std::vector<std::size_t>{6}));
    EXPECT_EQ(rules(LegionHelpType::DGN), (std::vector<std::size_t>{6, 4}));
}

TEST_F(LegionStateTest, TheRedPointFollowsTheSacrificeTheApplicationsAndTheShop) {
    events_.listen({EVT::UI_RED_POINT_OPEN, EVT::UI_RED_POINT_CLOSE});
    // Off dungeon hours, so attempts left do not light it.
    engine::Clock::setFixed(1'798'473'600);  // 00:00 in the server's zone
    pkt::SC_FactionBaseInfo info = guild(1);
    info.hadpray = 0;
    push(PktType::SC_FactionBaseInfo, info);
    EXPECT_EQ(events_.count(EVT::UI_RED_POINT_OPEN), 1u) << "not sacrificed today";

    // With the sacrifice done, the pending application is the one thing that could light the
    // point. No member list is loaded yet, so the player has no position that would let it.
    info.hadpray = 1;
    info.examcount = 1;
    push(PktType::SC_FactionBaseInfo, info);
    EXPECT_EQ(events_.count(EVT::UI_RED_POINT_CLOSE), 1u)
        << "applications light it only for the owner and deputies";

    // The same application now counts, because position 2 is a deputy. The list is set first,
    // since showRedPoint works from the position it finds.
    legion().setMemberList({member("me", 2)});
    legion().showRedPoint();
    EXPECT_EQ(events_.count(EVT::UI_RED_POINT_OPEN), 2u);
    // Takes the pending count from 1 to 0 and refreshes the point itself; no showRedPoint call is
    // needed after it.
    legion().updateApplyCount();
    EXPECT_EQ(events_.count(EVT::UI_RED_POINT_CLOSE), 2u) << "the last application was handled";

    info.examcount = 0;
    info.redpoint_shop = 1;
    push(PktType::SC_FactionBaseInfo, info);
    EXPECT_EQ(events_.count(EVT::UI_RED_POINT_OPEN), 3u) << "new goods in the guild shop";
    // Once the shop has been visited it no longer lights the point, although the last base info
    // still said there were new goods.
    legion().setIsTouchedShop();
    legion().showRedPoint();
    EXPECT_EQ(events_.count(EVT::UI_RED_POINT_CLOSE), 3u);
}

TEST_F(LegionStateTest, TheHubRefreshFetchesListDungeonAndSkillsOnceAndTheRestEveryTime) {
    // No reply is pushed between the two rounds, so the list, dungeon and skill fetches are held
    // back by having been asked once, not by their data having arrived.
    for (int shown = 0; shown < 2; ++shown) {
        legion().getLegionInfo();
    }
    EXPECT_EQ(client_.sentCount(PktType::CS_FactionGetMemberList), 1u);
    EXPECT_EQ(client_.sentCount(PktType::CS_FactionGetDupBaseInfo), 1u);
    EXPECT_EQ(client_.sentCount(PktType::CS_FactionGetSkillInfo), 1u);
    EXPECT_EQ(client_.sentCount(PktType::CS_FactionBaseInfo), 2u);
    EXPECT_FALSE(LegionSkillMsg::pendingOpen()) << "the hub's fetch opens no window";
}

TEST_F(LegionStateTest, SkillRepliesUpdateTheStoreAndAFailedFetchDropsTheWish) {
    events_.listen({EVT::LEGION_MEMBERS_CHANGE, EVT::UPDATE_LEGION_SKILL});
    // Passing true asks for the skill window to open when the list arrives. The error reply must
    // cancel that, or a later fetch made for another purpose could open it.
    LegionSkillMsg::sendFactionGetSkillInfo(true);
    pkt::SC_FactionGetSkillInfoRet list;
    list.errorcode = 3;
    push(PktType::SC_FactionGetSkillInfoRet, list);
    EXPECT_FALSE(LegionSkillMsg::pendingOpen());
    EXPECT_EQ(events_.count(EVT::LEGION_MEMBERS_CHANGE), 0u) << "an error changes nothing";

    list.errorcode = 0;
    list.skill_list = {skill(10, 1, 0)};
    push(PktType::SC_FactionGetSkillInfoRet, list);
    EXPECT_EQ(legion().getFactionSkillByID(10).faction_skill_level, 1);
    // A missing skill reads as level -1, which keeps it apart from a known skill at level 0.
    EXPECT_EQ(legion().getFactionSkillByID(11).faction_skill_level, -1) << "a skill the store lacks";

    // The list reply may have raised these events already, so the counts start afresh for the
    // research reply.
    events_.clear();
    pkt::SC_FactionResearchSkillRet research;
    // Skill 12 is not in the store, which holds just skill 10, so the reply has to add an entry
    // and bring the size to 2.
    research.skill_id = 12;
    research.faction_skill_level = 2;
    research.player_skill_level = 0;
    push(PktType::SC_FactionResearchSkillRet, research);
    EXPECT_EQ(legion().factionSkills().size(), 2u) << "a new skill is appended";
    EXPECT_EQ(events_.count(EVT::LEGION_MEMBERS_CHANGE), 1u);
    const auto changes = events_.payloads<evt::UPDATE_LEGION_SKILL>();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].skill.skill_id, 12u);

    pkt::SC_FactionLearnSkillRet learn;
    learn.skill_id = 10;
    learn.faction_skill_level = 1;
    learn.player_skill_level = 1;
    // The reply carries a learnt level of 1 along with an error, so the stored 0 shows that the
    // code is looked at before the levels are taken.
    learn.errorcode = 1;
    push(PktType::SC_FactionLearnSkillRet, learn);
    EXPECT_EQ(legion().getFactionSkillByID(10).player_skill_level, 0) << "a refused learn changes nothing";
}

}  // namespace

namespace {

TEST_F(LegionStateTest, RankingsAskByKindAndReadByList) {
    EXPECT_EQ(legion().getCurNedRankType(), getRankType::LV_DGN);
    EXPECT_EQ(legion().getRankMemCnt(RankType::LVL), 0u);
    // Asking for the hurt rankings sets both hurt flags, for all and for one, and leaves the level
    // and dungeon flags at 0. The kind is also remembered for the reply.
    legion().getRankInfo(getRankType::HURT);
    const auto asked = client_.lastSent<pkt::CS_FactionGetRank>(PktType::CS_FactionGetRank);
    ASSERT_TRUE(asked);
    EXPECT_EQ(std::vector<int>({asked->getFacRankByLevel, asked->getFacRankByDup, asked->getHurtRankOnAll,
                                asked->getHurtRankOnOne}),
              std::vector<int>({0, 0, 1, 1}));

    events_.listen(EVT::LEGION_RANK_CHANGED);
    // No kind is set in this reply, and it fills the level list too. The event still says HURT, so
    // the kind comes from the last request and not from which lists have entries.
    pkt::SC_FactionGetRankRet reply;
    reply.FacRankByLevel.resize(2);
    // The second element is read back as place 2, since places count from 1.
    reply.FacRankByLevel[1].facName = "第二";
    reply.HurtRankOnAll.resize(1);
    reply.HurtRankOnAll[0].hurt = 777;
    reply.myHurtOnAll = 777;
    push(PktType::SC_FactionGetRankRet, reply);
    EXPECT_EQ(events_.payloads<evt::LEGION_RANK_CHANGED>().at(0).kind, getRankType::HURT)
        << "the last asked kind's window redraws";
    EXPECT_EQ(legion().getRankMemCnt(RankType::LVL), 2u);
    EXPECT_EQ(legion().getRankLegMemInfo(RankType::LVL, 2, "name"), "第二");
    // An unknown field name gives an empty string, just as an empty list does on the next line.
    EXPECT_EQ(legion().getRankLegMemInfo(RankType::LVL, 2, "colour"), "");
    EXPECT_EQ(legion().getRankLegMemInfo(RankType::DGN, 1, "name"), "") << "an empty list";
    // The list accessor returns the figure as text, while getMyHurt returns a number taken from
    // the reply's separate field for the player.
    EXPECT_EQ(legion().getRankPlayerMemInfo(RankType::ALLHURT, 1, "hurt"), "777");
    EXPECT_EQ(legion().getMyHurt(RankType::ALLHURT), 777u);

    // Places 4 and 10 are the two ends of one band at 600, and 11 starts the next at 400, which
    // still holds at 250. Place 0 earns nothing.
    const std::pair<std::uint32_t, std::int64_t> rewards[] = {{0, 0},    {1, 1000}, {3, 800},  {4, 600},
                                                              {10, 600}, {11, 400}, {250, 400}};
    for (const auto& [place, amount] : rewards) {
        EXPECT_EQ(LegionActor::getHurtRankRwd(place), amount) << place;
    }
}

}  // namespace
