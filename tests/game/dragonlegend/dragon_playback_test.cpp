// The team battle's playback and what follows it: rounds staged in order with kept HP, a three-win streak
// that retires the winner, the server told once at the end of a live battle and never for a replay, closing
// mid-round leaving nothing to run; the detail, battle log and bonus windows; the honour ranking's tabs.

#include "game/dragonlegend/DragonWindowFixture.h"
#include "support/TestClient.h"

#include "app/global/EVT.h"
#include "app/public/TeamBattlePacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/dragonlegend/DragonAddBuffUI.h"
#include "app/ui/dragonlegend/DragonBattleDetail.h"
#include "app/ui/dragonlegend/DragonDraw.h"
#include "app/ui/dragonlegend/DragonFightUI.h"
#include "app/ui/dragonlegend/DragonRankUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchInput.h"

#include <algorithm>

namespace {

using Status = DragonFightUI::HeadStatus;
// The two sides as hpPercent and headStatus take them. The player's side is the friend side, which
// the record holds in downinfo; the enemy is upinfo.
constexpr int kOwn = eFormationType::FT_Friend;
constexpr int kEnemy = eFormationType::FT_Enemy;

// Five a side; the player's own pos 1 wins three in a row and retires, then the sides trade.
pkt::SC_TeamBattleInfo sampleBattle() {
    // A round reads: winner (1 upper, 2 lower), upper position, lower position, upper HP left,
    // lower HP left. So {2, 2, 1, 0, 500} means that the lower first beat the upper second and
    // kept 500. HP left carries over to the winner's next round, which is why 800, 500 and 300
    // fall in a row.
    pkt::SC_TeamBattleInfo record;
    for (int pos = 1; pos <= 5; ++pos) {
        // The player stands in the lower team, so the pool leaves the sides as they are and the
        // positions below can be used directly in the tests.
        pkt::TeamMemberInfo own =
            DragonWindowFixture::member(pos == 1 ? "me" : "own" + std::to_string(pos), pos);
        // No server has this id, which lets the detail test see how a name without a server is
        // shown.
        own.gsid = 9999;
        pkt::TeamMemberInfo foe = DragonWindowFixture::member("foe" + std::to_string(pos), pos);
        record.downinfo.push_back(own);
        record.upinfo.push_back(foe);
    }
    // Powers decide who strikes first: 600 against 600 in round 1 is the tie, 600 against 500 in
    // round 2 is the player's lead.
    record.downinfo[0].zdl = 600;
    record.upinfo[0].zdl = 600;
    record.upinfo[1].zdl = 500;
    record.upinfo[4].vip = 13;
    record.downinfo[1].vip = 3;
    record.round = {{2, 1, 1, 0, 800}, {2, 2, 1, 0, 500}, {2, 3, 1, 0, 300},
                    {1, 4, 2, 900, 0}, {2, 4, 3, 0, 700}, {2, 5, 3, 0, 400}};
    // The MVPs are given by display name and not by id, with the prefix that member() puts before
    // the id.
    record.mvps = {"名me", "名foe5"};
    return record;
}

class DragonPlaybackTest : public DragonWindowFixture {
  protected:
    void SetUp() override {
        DragonWindowFixture::SetUp();
        // A probe takes the result window's place, so a test can see that it was opened without
        // the window itself.
        probeWindow(eUI::UI_DRAGON_RESUALT);
    }
    // The order matters: the record is stored, its per-fighter states are worked out, and only
    // then does the window open and play from them. The returned pointer keeps the window object
    // alive after it is closed, so a test can still ask it for its round.
    std::shared_ptr<DragonFightUI> play(bool replay) {
        DragonDataPool::get().setBattleInfo(sampleBattle(), replay);
        DragonDataPool::get().preCalcBattleDetails();
        client.open(eUI::UI_DRAGON_FIGHT, DragonFightUI::Args{.isReplay = replay});
        client.step();
        return client.window<DragonFightUI>(eUI::UI_DRAGON_FIGHT);
    }
};

TEST_F(DragonPlaybackTest, ALiveBattlePlaysEveryRoundAndTellsTheServerOnceAtItsEnd) {
    auto fight = play(false);
    ASSERT_NE(fight, nullptr);
    EXPECT_FALSE(client.find("//Button_skip")->isVisible()) << "no skip in a live battle";
    const auto shown = [&](const std::string& path) { return client.find(path)->isVisible(); };
    const auto vipMark = [&](const std::string& head) {
        return dynamic_cast<engine::ui::ImageView*>(client.find("//" + head + "/Image_vip"))->getRenderFile();
    };
    EXPECT_EQ(vipMark("Panel_enemyHead5"), "dragonlegend/GM.png") << "above VIPGMFIRST";
    EXPECT_EQ(vipMark("Panel_ownHead2"), "dragonlegend/VIP.png");
    EXPECT_FALSE(shown("//Panel_ownHead1/Image_vip")) << "VIP 0";

    // Each runUntil gives the playback a limit in seconds and stops at the first moment the
    // condition holds, so the checks after it see that moment and not a fixed time.
    ASSERT_TRUE(client.runUntil([&] { return shown("//Panel_pvp"); }, 30));
    EXPECT_TRUE(shown("//Panel_enemyCard/Image_first")) << "equal power: the enemy strikes first";
    EXPECT_FALSE(shown("//Panel_ownCard/Image_first"));

    ASSERT_TRUE(client.runUntil([&] { return !fight->risingNumbers().empty(); }, 30));
    std::vector<std::string> numbers = fight->risingNumbers();
    // The two numbers may come in either order, so they are sorted. Sorting is by text, which puts
    // ";1000" before ";200".
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<std::string>{";1000", ";200"})) << "losses from full HP";
    // 800 of 1000 HP left is 80 percent.
    EXPECT_FLOAT_EQ(fight->hpPercent(kOwn), 80);

    // The round number alone is not enough, because the numbers rise only later in the round.
    ASSERT_TRUE(client.runUntil([&] { return fight->round() == 2 && !fight->risingNumbers().empty(); }, 30));
    numbers = fight->risingNumbers();
    std::sort(numbers.begin(), numbers.end());
    // The player's fighter falls from 800 to 500 and so loses 300; a loss counted from full HP
    // would be 500. The second enemy is fresh and loses all 1000.
    EXPECT_EQ(numbers, (std::vector<std::string>{";1000", ";300"})) << "800 kept, 500 left";
    EXPECT_FLOAT_EQ(fight->hpPercent(kOwn), 50) << "the winner kept its HP from round 1";
    EXPECT_TRUE(shown("//Panel_ownCard/Image_first")) << "600 against 500";
    EXPECT_FALSE(shown("//Panel_enemyCard/Image_first"));
    EXPECT_EQ(fight->headStatus(kEnemy, 1), Status::Defeated);

    // This title belongs to a third win in a row, here by the same fighter over enemies 1, 2 and
    // 3.
    ASSERT_TRUE(client.runUntil([&] { return fight->killTitle() == "疯狂杀戮"; }, 30));
    EXPECT_EQ(fight->headStatus(kEnemy, 3), Status::Defeated);
    // He still has 300 HP, so he leaves as retired and not as defeated, and the lower second takes
    // round 4.
    EXPECT_EQ(fight->headStatus(kOwn, 1), Status::Retired) << "three wins in a row";
    EXPECT_TRUE(client.find("//Panel_line2")->isVisible());

    // Round 4 goes to the upper fourth. The streak belongs to the fighter and not to the battle,
    // so the title starts again from the first win.
    ASSERT_TRUE(client.runUntil([&] { return fight->round() == 4 && fight->killTitle() == "第一滴血"; }, 30))
        << "the next winner starts a new streak";
    EXPECT_EQ(client.sentCount(PktType::CS_TeamBattleBack), 0u);

    ASSERT_TRUE(client.runUntil([&] { return fight->detailShown(); }, 90));
    EXPECT_EQ(client.sentCount(PktType::CS_TeamBattleBack), 1u);
    EXPECT_TRUE(client.isOpen(eUI::UI_DRAGON_BATTLEDETAIL));
    // The playback window is still open under the detail, so these seconds would show a second
    // report.
    client.runFor(5);
    EXPECT_EQ(client.sentCount(PktType::CS_TeamBattleBack), 1u) << "once";

    // The playback closes only on this event, not when the detail comes up.
    EventManager::sendEvent(EVT::DRAGON_GAME_OVER);
    client.step();
    EXPECT_FALSE(client.isOpen(eUI::UI_DRAGON_FIGHT)) << "the result window's close ends the playback";
}

TEST_F(DragonPlaybackTest, AReplayMaySkipToTheDetailAndNeverTellsTheServer) {
    auto fight = play(true);
    ASSERT_NE(fight, nullptr);
    EXPECT_TRUE(client.find("//Button_skip")->isVisible());
    client.runFor(2);
    client.tap("//Button_skip");
    // Read without a step: the tap itself brings up the detail.
    EXPECT_TRUE(fight->detailShown());
    EXPECT_TRUE(client.isOpen(eUI::UI_DRAGON_BATTLEDETAIL));
    const std::size_t round = fight->round();
    // Long enough for anything still waiting from the skipped round to show itself as a change of
    // round.
    client.runFor(60);
    EXPECT_EQ(fight->round(), round) << "no later round runs after the skip";
    EXPECT_EQ(client.sentCount(PktType::CS_TeamBattleBack), 0u);
}

TEST_F(DragonPlaybackTest, ClosingThePlaybackMidRoundLeavesNothingRunning) {
    auto fight = play(false);
    ASSERT_NE(fight, nullptr);
    ASSERT_TRUE(client.runUntil([&] { return fight->round() == 2; }, 30));
    client.close(eUI::UI_DRAGON_FIGHT);
    client.step();
    // The closed window is out of the client's hands, but the pointer still reaches it, so a timer
    // that kept staging rounds would be seen here.
    const std::size_t round = fight->round();
    client.runFor(120);
    EXPECT_EQ(fight->round(), round);
    EXPECT_FALSE(fight->detailShown());
    EXPECT_FALSE(client.isOpen(eUI::UI_DRAGON_BATTLEDETAIL));
    // A live battle that is closed early is not reported either; the report belongs to the end of
    // the last round.
    EXPECT_EQ(client.sentCount(PktType::CS_TeamBattleBack), 0u);
}

TEST_F(DragonPlaybackTest, ModelPicturesFallBackToRow20001AndThePlainPicture) {
    client.writeResource("battle/hero/20001.png", "png");
    struct Case {
        std::int64_t model;
        const char* file;
    };
    // Two fallbacks are covered. Model 99999 has no row and takes row 20001 whole, scale included;
    // 21001 ends at the plain picture 10011.png.
    for (const Case& c : {Case{99999, "battle/hero/20001.png"}, Case{20001, "battle/hero/20001.png"},
                          Case{21001, "battle/hero/10011.png"}}) {
        SCOPED_TRACE(c.model);
        EXPECT_EQ(dragonlegend::getModelCfg(c.model).file, c.file);
    }
    EXPECT_FLOAT_EQ(dragonlegend::getModelCfg(99999).scale, 0.94f) << "row 20001's scale";
}

TEST_F(DragonPlaybackTest, TheDetailMarksTheWinnerAndTheMvpsAndLeadsToTheResult) {
    pkt::SC_TeamBattleInfo record = sampleBattle();
    // The upper third now bears the name of an MVP from the other team, which shows that marks go
    // by name alone.
    record.upinfo[2].name = "名me";
    DragonDataPool::get().setBattleInfo(record, false);
    DragonDataPool::get().preCalcBattleDetails();
    client.open(eUI::UI_DRAGON_BATTLEDETAIL);
    client.step();
    const auto picture = [&](const char* path) {
        return dynamic_cast<engine::ui::ImageView*>(client.find(path))->getRenderFile();
    };
    EXPECT_EQ(picture("//Image_ownResult"), "dragonlegend/shengli.png");
    EXPECT_EQ(picture("//Image_enemyResult"), "dragonlegend/shibai.png");
    const auto cell = [&](const char* column, int k, const char* name) {
        return dynamic_cast<engine::ui::Text*>(
            client.find(std::string("//") + column + "/Panel_cell" + std::to_string(k) + "/" + name));
    };
    EXPECT_EQ(cell("Panel_own", 1, "Text_name")->getString(), "名me()")
        << "an unknown server: empty brackets";
    // The kills are the rounds won: the player's fighter won rounds 1, 2 and 3.
    EXPECT_EQ(cell("Panel_own", 1, "Text_kills")->getString(), "3");
    const engine::Color4B yellow{255, 255, 0, 255};
    EXPECT_EQ(cell("Panel_own", 1, "Text_name")->getTextColor(), yellow);
    EXPECT_EQ(cell("Panel_enemy", 3, "Text_name")->getTextColor(), yellow)
        << "matched by name on either side";
    // The fifth enemy lost its only round, so the colour comes from the MVP list and not from the
    // kills.
    EXPECT_EQ(cell("Panel_enemy", 5, "Text_kills")->getTextColor(), yellow);
    EXPECT_EQ(cell("Panel_own", 2, "Text_name")->getTextColor(), (engine::Color4B{255, 255, 255, 255}));

    client.tap("//Panel_touch");
    client.step();
    EXPECT_FALSE(client.isOpen(eUI::UI_DRAGON_BATTLEDETAIL));
    EXPECT_TRUE(client.isOpen(eUI::UI_DRAGON_RESUALT));
}

TEST_F(DragonPlaybackTest, TheLogListsPastBattlesGreysTheLosersAndAsksForTheChosenOne) {
    probeWindow(eUI::UI_CommonUIMsgBox);
    client.open(eUI::UI_DRAGON_BATTLEREPLAY);
    client.step();
    EXPECT_EQ(client.sentCount(PktType::CS_GetTeamLogList), 1u);
    client.push(PktType::SC_GetTeamLogList, pkt::SC_GetTeamLogList{});
    EXPECT_TRUE(client.isOpen(eUI::UI_CommonUIMsgBox)) << "当前没有战斗日志记录数据！";
    client.close(eUI::UI_CommonUIMsgBox);

    // The fields are the winning camp, the upper names and the lower names. The lists are shorter
    // than five on purpose, to leave labels without a name.
    pkt::OneTeamLog upperWon{1, {"上1", "上2"}, {"下1"}};
    pkt::OneTeamLog lowerWon{2, {"上1"}, {"下1"}};
    // The third log equals the first, so only its place in the list can tell the request for it
    // apart.
    client.push(PktType::SC_GetTeamLogList, pkt::SC_GetTeamLogList{{upperWon, lowerWon, upperWon}});
    auto* list = dynamic_cast<engine::ui::ListView*>(client.find("//ListView_log"));
    ASSERT_EQ(list->getItemCount(), 3u);
    // Labels 1 to 5 are the upper team and labels from 6 on the lower one, so 1 and 6 stand for
    // the two sides in the colour checks.
    const auto name = [&](std::size_t item, int label) {
        return dynamic_cast<engine::ui::Text*>(
            engine::ui::findByName(list->getItem(item), "//Text_name" + std::to_string(label)));
    };
    const engine::Color4B grey{166, 166, 166, 255};
    EXPECT_EQ(name(0, 2)->getString(), "上2");
    EXPECT_EQ(name(0, 3)->getString(), "——") << "no name: the model's text stays";
    EXPECT_NE(name(0, 1)->getTextColor(), grey);
    EXPECT_EQ(name(0, 6)->getTextColor(), grey);
    EXPECT_EQ(name(1, 1)->getTextColor(), grey) << "wincamp 2: the upper side lost";
    EXPECT_NE(name(1, 6)->getTextColor(), grey);
    engine::ui::tap(*engine::ui::findByName(list->getItem(2), "//Button_replay"));
    ASSERT_TRUE(client.lastSent<pkt::CS_GetTeamOneLogInfo>(PktType::CS_GetTeamOneLogInfo));
    // The server counts logs from 1, so item 2 of the list is asked for as 3.
    EXPECT_EQ(client.lastSent<pkt::CS_GetTeamOneLogInfo>(PktType::CS_GetTeamOneLogInfo)->pos, 3);

    // A refusal ends the wait; a later list draws anew: the first cell shows the new log and asks for
    // place 1.
    pkt::SC_GetTeamOneLogInfo refused;
    refused.err = 1;
    client.push(PktType::SC_GetTeamOneLogInfo, refused);
    client.push(PktType::SC_GetTeamLogList, pkt::SC_GetTeamLogList{{pkt::OneTeamLog{2, {"甲"}, {"乙"}}}});
    // The list pointer found earlier is still used, so the window has to refill the same list view
    // and not replace it.
    ASSERT_EQ(list->getItemCount(), 1u);
    EXPECT_EQ(name(0, 1)->getString(), "甲");
    EXPECT_EQ(name(0, 1)->getTextColor(), grey);
    EXPECT_EQ(name(0, 6)->getString(), "乙");
    engine::ui::tap(*engine::ui::findByName(list->getItem(0), "//Button_replay"));
    // The packet before this one asked for 3, so a 1 proves that the second tap was sent.
    EXPECT_EQ(client.lastSent<pkt::CS_GetTeamOneLogInfo>(PktType::CS_GetTeamOneLogInfo)->pos, 1);
}

TEST_F(DragonPlaybackTest, TheBonusWindowSumsTheMembersFlagsAndFollowsTheTeam) {
    std::vector<pkt::TeamMemberInfo> members;
    for (int pos = 1; pos <= 5; ++pos) {
        members.push_back(member(pos == 1 ? "me" : "m" + std::to_string(pos), pos));
        // 7 sets all three bonus bits. Each set bit adds 2 percent to its line, so five members
        // give 10 percent a line and 30 in total; with four left it is 4 × 2 × 3 = 24.
        members.back().expbit = 7;
    }
    holdTeam(members);
    client.open(eUI::UI_DRAGON_ADD_BUFF);
    client.step();
    for (const char* text : {"//Text_activity", "//Text_friend", "//Text_guild"}) {
        EXPECT_EQ(client.text(text), "10%") << text;
    }
    EXPECT_EQ(client.text("//Text_total"), "30%");
    client.push(PktType::SC_OnMemberLeave, pkt::SC_OnMemberLeave{1, "m2", ""});
    EXPECT_EQ(client.text("//Text_total"), "24%") << "a member left";
    client.push(PktType::SC_OnMemberLeave, pkt::SC_OnMemberLeave{1, "me", ""});
    client.step();
    EXPECT_FALSE(client.isOpen(eUI::UI_DRAGON_ADD_BUFF)) << "the player left";
}

TEST(DragonRankRules, TargetRanksAndNextTitlesFollowTheTables) {
    TestClient client;
    struct Target {
        std::int64_t mysort;
        std::int64_t target;
    };
    // The target is the last rank of the band above the player's own: 7 aims for 3 and 11 for 10.
    // Rank 1 has nothing above it and gives 0, while 0 (no rank) and ranks past the last band aim
    // for 100.
    for (const Target& c :
         {Target{0, 100}, Target{1, 0}, Target{2, 1}, Target{7, 3}, Target{11, 10}, Target{500, 100}}) {
        EXPECT_EQ(DragonRankUI::getMuBiaoLevel(c.mysort), c.target) << c.mysort;
    }
    EXPECT_FALSE(DragonRankUI::getItemBySort(101)) << "no band holds 101";
    EXPECT_EQ(DragonRankUI::getItemBySort(7)->front().num, 1000);
    struct Next {
        std::int64_t id;
        std::int64_t next;
    };
    // Lower ids are higher titles, from 1006 up to 1001, while 1000 is the base below them all.
    // The step from 1000 therefore goes to 1006, and 1001 answers 0 for none.
    for (const Next& c : {Next{1000, 1006}, Next{1001, 0}, Next{1003, 1002}}) {
        EXPECT_EQ(DragonRankUI::nextTitle(c.id), c.next) << c.id;
    }
    EXPECT_EQ(DragonRankUI::titleOfCell(0), 1001);
    EXPECT_EQ(DragonRankUI::titleOfCell(6), 1000) << "the base title last";
}

TEST_F(DragonPlaybackTest, TheRankingShowsTheUnrankedFirstAndRedrawsTheTabInFront) {
    client.push(PktType::SC_GetTeam, pkt::SC_GetTeam{.teamtype = 1, .lwry = 6000});
    client.open(eUI::UI_DRAGON_RANKUI);
    client.step();
    EXPECT_EQ(client.text("//Panel_selfJL/Text_rank"), "未上榜");
    EXPECT_EQ(client.text("//Panel_selfJL/Panel_slot1/Text_count"), "x0");
    EXPECT_EQ(client.text("//Panel_selfJL/Panel_target/Text_rank"), "100")
        << "the last rank any band rewards";

    client.tap("//Button_ChengHao");
    EXPECT_EQ(client.text("//Panel_selfCH/Text_curName"), "小有名气") << "honour 6000 without a place";
    EXPECT_EQ(client.text("//Panel_selfCH/Text_nextName"), "名震一方");

    pkt::SC_TeamSortSelect reply;
    // With a place, the same honour of 6000 gives another title: rank 1 makes it 1001, where no
    // rank gave 1005.
    reply.mysort = 1;
    reply.playerlist.resize(2);
    reply.playerlist[0].name = "第一";
    client.push(PktType::SC_TeamSortSelect, reply);
    auto rank = client.window<DragonRankUI>(eUI::UI_DRAGON_RANKUI);
    EXPECT_EQ(rank->tab(), DragonRankUI::Titles) << "the reply redraws the tab in front";
    EXPECT_EQ(client.text("//Panel_selfCH/Text_nextName"), "无") << "title 1001 has none above";

    // The ranking tab was not in front when the reply came; it draws from the stored reply when it
    // is chosen, with no further packet.
    client.tap("//Button_PaiHang");
    EXPECT_EQ(client.text("//Panel_selfPH/Text_rank"), "1");
}

}  // namespace
