/*
 * Drives the demon invasion with server messages and battle events, then checks the stored
 * records, the windows shown and the requests sent. A rising demon is recorded in GlMonsterUpData
 * under its owner's role id, and later reports, deaths and lists change that table. The reply to
 * an attack waits in GlMonsterFightData and reaches the record when battleOver signals the end of
 * the battle. Window showings are counted by closing what is open, so checks on them change state
 * and their order matters.
 */
#include "game/worldboss/WorldBossFixture.h"

#include "app/global/EVT.h"
#include "app/public/PlayerPacket.h"
#include "app/public/WorldBossPacket.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/FenZhengquickEntry.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/activity/KaiFuJJ.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/shouzuruqing/MoShenEvents.h"
#include "app/ui/shouzuruqing/MoShenInfoDialog.h"
#include "app/ui/shouzuruqing/MoShenMsg.h"
#include "app/ui/shouzuruqing/Shouzuruqing.h"
#include "app/ui/shouzuruqing/ShouzuruqingWindowIds.h"

#include "support/ProbeWindow.h"

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace worldbosstest {
namespace {

// Adds probes for the demon windows and two event counters to the world-boss fixture. notices_
// counts announcements and is separate from the prompt window, since a demon is announced even
// while its prompt is held back.
class DemonInvasionTest : public WorldBossTest {
  protected:
    void SetUp() override {
        WorldBossTest::SetUp();
        for (const WindowId probe : std::initializer_list<WindowId>{
                 eUI::UI_MOSHENTIPS, eUI::UI_MOSHEN, eUI::UI_BATTLE, eUI::UI_CommonNewMessage}) {
            probeWindow(probe);
        }
        EventManager::registEvent(EVT::MOSHEN_COMEUP_NOTIFY,
                                  EventHandler([this](const EventArgs&) { ++notices_; }), this);
        EventManager::registEvent(EVT::UPDATE_MOSHENPK,
                                  EventHandler([this](const EventArgs&) { ++changes_; }), this);
    }
    void TearDown() override {
        // Removed before the base tears down, as both handlers write to members of this object.
        EventManager::removeObjectAllFunc(EVT::MOSHEN_COMEUP_NOTIFY, this);
        EventManager::removeObjectAllFunc(EVT::UPDATE_MOSHENPK, this);
        WorldBossTest::TearDown();
    }
    // The owner is the key the record is stored under, so a second demon of the same owner
    // replaces the first. The level also sets the lifetime: the default 2, rising at kNow, ends at
    // kNow + 3600. Hit points go out as strings and are stored as numbers.
    static pkt::SC_MonsterUpCome demon(const std::string& owner, std::uint32_t level = 2) {
        return {37,    owner, 0, "100000", "100000", "甲", static_cast<std::uint32_t>(rechargetest::kNow),
                level, 0};
    }
    // Showings of the window so far; it is closed, so that the next request shows it again.
    // A probe keeps only its last request: an open one counts and is closed, so the next request opens it
    // again.
    int shown(WindowId id) {
        // Stepping first lets a request made by the last message or event show before isOpen is
        // asked.
        client_->step();
        if (client_->isOpen(id)) {
            ++shows_[static_cast<int>(id)];
            client_->close(id);
            client_->step();
        }
        // The result is a running total for the test, not the number since the last call. Asking
        // twice with no new showing gives the same number, which is how the tests prove that
        // nothing appeared.
        return shows_[static_cast<int>(id)];
    }
    // Has a side effect: an open prompt is closed by the asking.
    int prompts() { return shown(eUI::UI_MOSHENTIPS); }
    // Sends only the event and leaves UI_BATTLE as it is, so a test that opened the battle window
    // has to close it before calling this.
    void battleOver() {
        EventManager::sendEvent(evt::BATTLE_OVER{eFightType::FT_MoShen});
        client_->step();
    }
    int notices_ = 0;
    int changes_ = 0;
    std::map<int, int> shows_;
};

// A prompt is held while the battle window is open and released by the end of the battle, or by
// the end of the chapter's story when the chapter was cleared for the first time. Each wait is
// used up by one release.
TEST_F(DemonInvasionTest, ADemonRisingMidBattlePromptsOnceTheBattleHasEnded) {
    push(PktType::SC_MonsterUpCome, demon(kMyId));
    EXPECT_EQ(prompts(), 1) << "no battle: the prompt at once";
    const GlMonsterUpRecord& stored = GlMonsterUpData().at(kMyId);
    EXPECT_EQ(stored.curhp, 100000);
    EXPECT_EQ(stored.endTime, rechargetest::kNow + 3600) << "colour 2 lives an hour";

    client_->open(eUI::UI_BATTLE);
    client_->step();
    // The same owner again, now with level 3, so the record checked further down must show the new
    // level.
    push(PktType::SC_MonsterUpCome, demon(kMyId, 3));
    EXPECT_EQ(notices_, 2) << "announced at once in every case";
    EXPECT_EQ(prompts(), 1) << "held while the battle shows";
    client_->close(eUI::UI_BATTLE);
    battleOver();
    EXPECT_EQ(prompts(), 2);
    EXPECT_EQ(GlMonsterUpData().at(kMyId).monsterlevel, 3u);

    // A first-cleared chapter: the closing story goes first.
    client_->open(eUI::UI_BATTLE);
    client_->step();
    push(PktType::SC_MonsterUpCome, demon(kMyId, 4));
    // The flag has to be set before battleOver, because the end of the battle is where the choice
    // between prompting and waiting for the story is made.
    BattleDataPool::get().setFristPassChapter(true);
    client_->close(eUI::UI_BATTLE);
    battleOver();
    EXPECT_EQ(prompts(), 2) << "the chapter's story still runs";
    EventManager::sendEvent(evt::FUBEN_CHAPTER_STORY_CLOSE{1});
    client_->step();
    EXPECT_EQ(prompts(), 3);
    // A further end of battle finds no demon waiting, so the total stays at 3.
    battleOver();
    EXPECT_EQ(prompts(), 3) << "the wait is over";
}

// Reports alone cannot kill a demon: 100000 - 30000 leaves 70000, and a blow of 900000 then stops
// at 1. Only SC_MonsterUpDead brings the record to 0 and sets isDead.
TEST_F(DemonInvasionTest, AReportLeavesOneHitPointUntilTheDeathMessage) {
    push(PktType::SC_MonsterUpCome, demon("role-b"));
    std::vector<evt::UPDATE_MOSHENREPORT> reports;
    // No event id is passed here; the handler's argument type selects the event.
    EventManager::registEvent(
        EventHandler([&reports](const evt::UPDATE_MOSHENREPORT& report) { reports.push_back(report); }),
        this);
    push(PktType::SC_MonsterUpPkReport, pkt::SC_MonsterUpPkReport{"role-b", "乙", "30000"});
    EXPECT_EQ(GlMonsterUpData().at("role-b").curhp, 70000);
    push(PktType::SC_MonsterUpPkReport, pkt::SC_MonsterUpPkReport{"role-b", "丙", "900000"});
    EXPECT_EQ(GlMonsterUpData().at("role-b").curhp, 1);
    EXPECT_EQ(GlMonsterUpData().at("role-b").atkname, "丙");
    ASSERT_EQ(reports.size(), 2u);
    // The event carries the full damage of the report, not the 69999 that the record really lost.
    EXPECT_EQ(reports[1].hurthp, 900000);
    push(PktType::SC_MonsterUpPkReport, pkt::SC_MonsterUpPkReport{"role-x", "丙", "1"});
    EXPECT_EQ(reports.size(), 2u) << "a report on an unrecorded demon is ignored";
    push(PktType::SC_MonsterUpDead, pkt::SC_MonsterUpDead{"role-b"});
    EXPECT_TRUE(GlMonsterUpData().at("role-b").isDead);
    EXPECT_EQ(GlMonsterUpData().at("role-b").curhp, 0);
    // The handler holds a reference to the local reports, and the fixture's TearDown does not
    // remove this event, so it must go before the test returns.
    EventManager::removeObjectAllFunc(EVT::UPDATE_MOSHENREPORT, this);

    // The dead demon stays in the table after its death message and is dropped when the next one
    // rises, whoever owns that one.
    push(PktType::SC_MonsterUpCome, demon("role-c"));
    EXPECT_FALSE(GlMonsterUpData().contains("role-b")) << "a rising demon clears the dead";
}

// The recorded merit level picks the band that sets each row's need. A missing entry and an entry
// of 0 are different: the first reads as 35, the second as the player's own level.
TEST_F(DemonInvasionTest, MeritBandsFollowTheRecordedLevel) {
    PlayerData& player = PlayerData::get();
    player.comData[COMDATA_ENUM::mu_gx] = std::int64_t{300};
    EXPECT_EQ(MoShenMsg::meritLevel(), 35) << "no merit level recorded";
    EXPECT_EQ(MoShenMsg::needOf(1), 300);
    // Merit of 300 against a need of 300 is enough. In the level 60 band the same row needs 4000,
    // and the same merit no longer claims anything.
    EXPECT_TRUE(haveGxAward());
    player.comData[COMDATA_ENUM::mu_playerlevel] = std::int64_t{0};
    EXPECT_EQ(MoShenMsg::meritLevel(), 60) << "0: the player's level";
    EXPECT_EQ(MoShenMsg::needOf(1), 4000);
    EXPECT_FALSE(haveGxAward());
    // A million merit rules out a shortfall, so the refusal of row 9 can come only from its need
    // of 0.
    player.comData[COMDATA_ENUM::mu_gx] = std::int64_t{1000000};
    player.comData[COMDATA_ENUM::mu_playerlevel] = std::int64_t{130};
    EXPECT_EQ(MoShenMsg::needOf(9), 0) << "an empty cell of the band";
    EXPECT_FALSE(MoShenMsg::isClaimable(9)) << "a need of 0 is never claimable";
    EXPECT_TRUE(MoShenMsg::isClaimable(2));
    // With rows 1 to 8 claimed only row 9 is left. If a need of 0 counted as met, haveGxAward
    // would stay true with nothing to claim.
    for (std::int64_t row = 1; row <= 8; ++row) {
        GlGxGet().insert(row);
    }
    EXPECT_FALSE(haveGxAward());
}

// Both windows include their first second and exclude their last hour mark: 12:00:00 up to
// 13:59:59 gives 1, 18:00:00 up to 19:59:59 gives 2.
TEST_F(DemonInvasionTest, BonusHoursFollowTheServerClock) {
    struct Case {
        int hour;
        int minute;
        int second;
        std::optional<int> special;
    };
    for (const Case& c : std::vector<Case>{{11, 59, 59, std::nullopt},
                                           {12, 0, 0, 1},
                                           {13, 59, 59, 1},
                                           {14, 0, 0, std::nullopt},
                                           {18, 0, 0, 2},
                                           {19, 59, 59, 2},
                                           {20, 0, 0, std::nullopt}}) {
        // The device clock runs in UTC, where server noon is 04:00, so reading the device's hour
        // would miss both windows.
        setClock(at(kWednesday, c.hour, c.minute, c.second));
        EXPECT_EQ(MoShenInfoDialog::isSpecialTime(), c.special)
            << c.hour << ":" << c.minute << ":" << c.second;
        // An empty optional never equals 1, so this expects false outside the windows as well as
        // in the evening one. Only the midday window halves the cost.
        EXPECT_EQ(MoShenInfoDialog::isHalfCostTime(), c.special == 1);
    }
}

TEST_F(DemonInvasionTest, AnAttackOnTheOwnUnsharedDemonAsksToInviteAfterTheBattle) {
    push(PktType::SC_MonsterUpCome, demon(kMyId));
    // The attack kind and the battle type are set when the request goes out, before any reply has
    // come.
    CSMonsterUpRequestPk(kMyId, 2);
    EXPECT_EQ(GlMonsterFightData().pvmtype, 2);
    EXPECT_EQ(BattleDataPool::get().getBattleType(), eFightType::FT_MoShen);
    const auto sent = client_->lastSent<pkt::CS_MonsterUpRequestPk>(PktType::CS_MonsterUpRequestPk);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->pvmtype, 2u);
    push(PktType::SC_MonsterUpRequestPkRet, pkt::SC_MonsterUpRequestPkRet{0, kMyId, "25000", 0, 30, 6});
    clearCover();
    ASSERT_TRUE(GlMonsterFightData().data);
    EXPECT_EQ(GlMonsterFightData().data->hurthp, 25000);
    EXPECT_EQ(GlMonsterUpData().at(kMyId).curhp, 100000) << "the reply lowers nothing";
    // Cleared so that the count below covers only what the end of the battle sends.
    changes_ = 0;
    battleOver();
    // The damage from the reply is entered in the record's hurthp only now, once the battle is
    // over.
    EXPECT_EQ(GlMonsterUpData().at(kMyId).hurthp, 25000);
    EXPECT_EQ(changes_, 1);
    // The box is read before shown is called, because shown closes the window.
    const auto box = client_->window<ProbeWindowUI>(eUI::UI_CommonNewMessage);
    ASSERT_TRUE(box && !box->opened.empty());
    EXPECT_EQ(box->opened.get<CommonNewMessageBox::Args>(0).text, "英雄，要邀请好友一起抵抗入侵吗？");
    EXPECT_EQ(shown(eUI::UI_CommonNewMessage), 1);
    // The first end of battle used up the pending attack, so a second one asks nothing.
    battleOver();
    EXPECT_EQ(shown(eUI::UI_CommonNewMessage), 1) << "one question per attack";

    // Declined: asked again after the next attack; accepted: shared.
    push(PktType::SC_MonsterUpRequestPkRet, pkt::SC_MonsterUpRequestPkRet{0, kMyId, "1000", 0, 1, 1});
    battleOver();
    const auto again = client_->window<ProbeWindowUI>(eUI::UI_CommonNewMessage);
    ASSERT_TRUE(again && !again->opened.empty());
    // The confirm callback is copied out while the box is open and called after shown has closed
    // it, standing in for the player's tap.
    const UICallback invite = again->opened.get<CommonNewMessageBox::Args>(0).confirm;
    EXPECT_EQ(shown(eUI::UI_CommonNewMessage), 2);
    invite();
    EXPECT_EQ(client_->sentCount(PktType::CS_MonsterUpShare), 1u);
    // The record is checked as shared after the server has accepted the share, and that mark is
    // what keeps the third attack from asking.
    push(PktType::SC_MonsterUpShareRet, pkt::SC_MonsterUpShareRet{0});
    EXPECT_EQ(GlMonsterUpData().at(kMyId).shared, 1);
    push(PktType::SC_MonsterUpRequestPkRet, pkt::SC_MonsterUpRequestPkRet{0, kMyId, "1000", 0, 1, 1});
    battleOver();
    EXPECT_EQ(shown(eUI::UI_CommonNewMessage), 2) << "a shared demon is not offered again";
}

// Each refusal code has its own tip. A code beyond the known ones shows no tip but is still a
// refusal and must change nothing.
TEST_F(DemonInvasionTest, RefusedAttacksAndClaimsShowTheirTips) {
    const std::vector<std::pair<std::uint32_t, std::string>> attacks{{1, "等级限制"},
                                                                     {2, "找不到该怪物"},
                                                                     {3, "不能攻击该怪物"},
                                                                     {4, "怪物已经死亡"},
                                                                     {5, "怪物已经逃跑"},
                                                                     {6, "屠魔令不足"},
                                                                     {7, ""}};
    for (const auto& [code, tip] : attacks) {
        // Cleared on each round, otherwise the last code, which expects no tip, would see the one
        // before it.
        tips_.clear();
        push(PktType::SC_MonsterUpRequestPkRet, pkt::SC_MonsterUpRequestPkRet{code, kMyId, "5", 0, 0, 0});
        EXPECT_EQ(tips_.empty() ? "" : tips_.back(), tip) << code;
        // A refused attack leaves no fight data, although the reply names a demon and a damage of
        // 5.
        EXPECT_FALSE(GlMonsterFightData().data) << code;
        clearCover();
    }
    const std::vector<std::pair<std::uint32_t, std::string>> claims{
        {1, "查无此配置"}, {2, "你已领取"}, {3, "需求功勋不足"}, {4, ""}};
    for (const auto& [code, tip] : claims) {
        tips_.clear();
        push(PktType::SC_MonsterUpGetGxRewardsRet, pkt::SC_MonsterUpGetGxRewardsRet{code, {1}, 0});
        EXPECT_EQ(tips_.empty() ? "" : tips_.back(), tip) << code;
        // The refused reply still lists row 1, so the code has to be looked at before the rows are
        // marked as claimed.
        EXPECT_TRUE(GlGxGet().empty()) << code;
        clearCover();
    }
    std::vector<std::uint32_t> granted;
    EventManager::registEvent(
        EventHandler([&granted](const evt::UPDATE_MOSHENGONGXUNAWARD& claimed) { granted = claimed.ids; }),
        this);
    // On success the rows are marked as claimed and the event passes on the same ids.
    push(PktType::SC_MonsterUpGetGxRewardsRet, pkt::SC_MonsterUpGetGxRewardsRet{0, {1, 2}, 1});
    EXPECT_EQ(granted, (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(GlGxGet(), (std::set<std::int64_t>{1, 2}));
    EventManager::removeObjectAllFunc(EVT::UPDATE_MOSHENGONGXUNAWARD, this);
}

// A list reply is merged into the table: role-b stays although only role-c is listed. Listed
// demons get their end time by the same rule as rising ones.
TEST_F(DemonInvasionTest, AListReplyKeepsTheDemonsItDoesNotName) {
    push(PktType::SC_MonsterUpCome, demon("role-b"));
    CSMonsterUpRequestList();
    push(PktType::SC_MonsterUpRequestListRet, pkt::SC_MonsterUpRequestListRet{0, {demon("role-c")}});
    EXPECT_TRUE(GlMonsterUpData().contains("role-b"));
    EXPECT_EQ(GlMonsterUpData().at("role-c").endTime, rechargetest::kNow + 3600);
    EXPECT_EQ(shown(eUI::UI_MOSHEN), 1);
    // The refused reply carries a demon, which shows that the list is ignored and not merely
    // empty.
    push(PktType::SC_MonsterUpRequestListRet, pkt::SC_MonsterUpRequestListRet{1, {demon("role-d")}});
    EXPECT_FALSE(GlMonsterUpData().contains("role-d")) << "a refused list does nothing";
}

TEST_F(DemonInvasionTest, ThePlayersCommonTableHandsEachListToItsOwner) {
    pkt::SC_PlayerComTable table;
    table.mu_gxget = {3, 5};
    table.pray_boxget = {2};
    table.fundbacklist = {7};
    table.fundrewardlist = {8, 9};
    table.mboss_ryrewards = {1, 3};
    table.mboss_jsrewards = {2};
    table.fac_tgjl = {1};
    // Filled beforehand with a row that the message lacks, so that adding to the set would leave 1
    // behind and be noticed.
    GlGxGet() = {1};
    push(PktType::SC_PlayerComTable, table);
    EXPECT_EQ(GlGxGet(), (std::set<std::int64_t>{3, 5})) << "replaced, not added to";
    EXPECT_TRUE(g_getLegionActor().isCollectedSfcRwd(2));
    EXPECT_EQ(KaiFuJJData::get().fundbackIds, (std::vector<std::uint32_t>{7}));
    EXPECT_EQ(KaiFuJJData::get().fundRewardIds, (std::vector<std::uint32_t>{8, 9}));
    WorldBossActor& worldBoss = boss();
    // The value 36 resolves to row 3, and 3 is in the pushed mboss_ryrewards, so the row reads as
    // collected.
    EXPECT_TRUE(worldBoss.getRewardInfo(MBossRewardType::ry, 36)->iscollect);
    EXPECT_EQ(worldBoss.getRewardInfo(MBossRewardType::ry, 36)->row->defineid, 3);
    EXPECT_EQ(worldBoss.getRewardInfo(MBossRewardType::js, 16)->row->defineid, 2);
}

// The red-point check both returns its answer and announces the entry's status, so the test
// listens before it calls.
TEST_F(DemonInvasionTest, TheHubEntryOpensTheWorldBossRewardsWhileTheyWait) {
    PlayerData::get().level = 60;
    boss().setMyRongYuValue(500);
    std::optional<int> shown;
    EventManager::registEvent(EventHandler([&shown](const evt::FENZHEN_BTNSHOW_NOTICE& notice) {
                                  // Notices of other entries pass through the same event and must
                                  // not overwrite the status being watched.
                                  if (notice.kind == evt::QuickEntryKind{int{FenZhengquickEntry::SJBS}}) {
                                      shown = notice.status;
                                  }
                              }),
                              this);
    EXPECT_TRUE(moshen_checkShowRedPoint());
    EXPECT_EQ(shown, 2);
    // The handler refers to the local shown, so it may not outlive this test.
    EventManager::removeObjectAllFunc(EVT::FENZHEN_BTNSHOW_NOTICE, this);
}

}  // namespace
}  // namespace worldbosstest
