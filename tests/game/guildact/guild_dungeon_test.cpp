// The guild dungeon on the guild state, fed with replies: attempts by the server hour, prices, chapter
// rules, hit-point percents, the redraw after a fight in either order, the attack and egg codes, and the
// clear-reward order.

#include "support/TestClient.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/LegionPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionDungeonWindows.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/LegionWindowIds.h"

#include "engine/base/Clock.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Tuesday 29 December 2026, 00:00 in the server's zone (UTC+8).
constexpr std::int64_t kTuesday = 1798473600;
// A plain sum over the day's midnight, so at(13, 30) is kTuesday + 13 * 3600 + 30 * 60 = kTuesday
// + 48600 seconds. Nothing is clamped: an hour of 24 or more runs into the following day.
constexpr std::int64_t at(int hour, int minute = 0) {
    return kTuesday + hour * 3600 + minute * 60;
}

// Fills a group's hit points and last-blow name and leaves the other fields zero from the value
// initialisation. An empty lastatk means that nobody dealt the last blow, which matters for groups
// at 0 hit points.
pkt::OneDupStruct group(std::uint32_t hp, std::uint32_t maxhp, std::string lastatk = {}) {
    pkt::OneDupStruct g{};
    g.pos1hp = hp;
    g.pos1maxhp = maxhp;
    g.lastatk = std::move(lastatk);
    return g;
}

// The box lists get four entries each, one for each group of a chapter, whatever the length of the
// groups passed in. A test that needs other box contents has to fill them itself.
pkt::OneFactionDupInfo chapter(std::uint8_t id, bool finished, std::vector<pkt::OneDupStruct> groups) {
    pkt::OneFactionDupInfo info{};
    info.dupid = id;
    info.finished = finished;
    info.duplist = std::move(groups);
    info.boxlist.resize(4);
    info.openboxlist.resize(4);
    return info;
}

class GuildDungeonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The clock is fixed before the connection is made, so the set-up already runs at 13:30.
        // Tests that move it do so with another setFixed; it doesn't advance by itself.
        engine::Clock::setFixed(static_cast<double>(at(13, 30)));
        client.connectGameServer();
        client.enterMainScene();
        // The guid must equal the one dayRecord puts into its player entry, or the bought and made
        // attacks there wouldn't belong to this player.
        PlayerData::get().guid = "role-me";
        PlayerData::get().name = "我";
        pkt::SC_FactionBaseInfo base{};
        base.facid = 12;
        // Guild level 2 is just enough for chapter 1, so tests that open its map needn't set a
        // level.
        base.faclevel = 2;
        legion().setBaseInfo(base);
        // Both handlers capture this and are registered under it, so TearDown has to remove them
        // before the fixture is destroyed; otherwise a later event would call into a dead object.
        EventManager::registEvent(EVT::UPDATE_LEGION_DGN_INFO,
                                  EventHandler([this](const EventArgs&) { ++redraws; }), this);
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          // The words are read while the show event is being
                                          // delivered, so each tip is kept in order even if the
                                          // next one replaces it on the same label.
                                          tips.push_back(client.text("//Text_1"));
                                      }
                                  }),
                                  this);
    }
    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::UPDATE_LEGION_DGN_INFO, this);
        EventManager::removeObjectAllFunc(EVT::UI_SHOW, this);
    }
    static LegionActor& legion() { return g_getLegionActor(); }
    // A day record of chapter 1 (four groups of 1000) with the player's bought and made attacks.
    void dayRecord(std::uint32_t bought, std::uint32_t made, std::uint8_t findupid = 0,
                   std::vector<pkt::OneFactionDupInfo> chapters = {}) {
        // Pushing a record replaces the earlier counts instead of adding to them, which lets tests
        // call this repeatedly inside a loop. An empty chapters argument selects the default
        // chapter, so a day without chapters can't be expressed through this helper.
        pkt::SC_FactionGetDupBaseInfoRet record{};
        record.findupid = findupid;
        record.duplist =
            chapters.empty()
                ? std::vector{chapter(
                      1, false, {group(1000, 1000), group(1000, 1000), group(1000, 1000), group(1000, 1000)})}
                : std::move(chapters);
        // The packet takes the made attacks before the bought ones, the reverse of this helper's
        // parameters. Swapping them would still compile, since both are the same type.
        record.playerlist.push_back({"role-me", "我", made, bought});
        client.push(PktType::SC_FactionGetDupBaseInfoRet, record);
    }

    TestClient client;
    int redraws = 0;
    std::vector<std::string> tips;
};

TEST_F(GuildDungeonTest, AttemptsFollowTheServerHourAndTheNextIncreaseIsTheNextEvenHour) {
    struct Case {
        int hour;
        int minute;
        std::int64_t base;
        std::int64_t next;
    };
    // The base is 3 at 10:00 and grows by one at each even hour: 11:10 still gives 3, 12:00 gives
    // 4, and 21:59 gives 3 + 5 = 8. The exact hours 10:00 and 12:00 check that the increase counts
    // from its first second and that the next one is then two hours away, not now.
    for (const Case c : {Case{13, 30, 4, at(14)}, Case{11, 10, 3, at(12)}, Case{12, 0, 4, at(14)},
                         Case{10, 0, 3, at(12)}, Case{21, 59, 8, at(22)}}) {
        engine::Clock::setFixed(static_cast<double>(at(c.hour, c.minute)));
        dayRecord(1, 2);
        EXPECT_EQ(legion().getBaseTimes(), c.base) << c.hour << ":" << c.minute;
        // Attempts left are base plus bought minus made; at 13:30 that is 4 + 1 - 2 = 3.
        EXPECT_EQ(legion().getCanAtkTimes(), c.base + 1 - 2) << c.hour << ":" << c.minute;
        EXPECT_EQ(legion().getNextAddTime(), c.next) << c.hour << ":" << c.minute;
    }
    // The loop left the clock at 21:59, so it is put back and the record fed again before the
    // count-down is checked.
    engine::Clock::setFixed(static_cast<double>(at(13, 30)));
    dayRecord(1, 2);
    EXPECT_EQ(legion().getCanAtkTimes(), 3);
    EXPECT_EQ(legion().getAddTimesStr().second, "0小时30分00秒");
    engine::Clock::setFixed(static_cast<double>(at(14)));
    // No new day record arrives here: the actor has to notice the passed hour by itself. At 14:00
    // the base becomes 5, so 5 + 1 - 2 = 4 attempts are left and the next increase moves on to
    // 16:00.
    legion().autoAddTims();
    EXPECT_EQ(legion().getCanAtkTimes(), 4);
    EXPECT_EQ(legion().getNextAddTime(), at(16));
}

TEST_F(GuildDungeonTest, PurchasesArePricedFromTheListAndPastItAtTheLastEntry) {
    struct Case {
        std::uint32_t bought;
        std::int64_t count;
        std::int64_t price;
    };
    // The price is a sum over consecutive purchases, starting after those already bought. With 39
    // bought, three more are the 40th to the 42nd, at 240 each: 720. The rows with 39 and 40
    // bought keep the lookup from running past the end of the list.
    for (const Case c : {Case{0, 1, 10}, Case{0, 4, 90}, Case{2, 3, 100}, Case{38, 2, 480}, Case{40, 1, 240},
                         Case{39, 3, 720}}) {
        dayRecord(c.bought, 0);
        EXPECT_EQ(legion().calcBuyPrice(c.count), c.price) << c.bought << " bought, " << c.count << " more";
    }
    // A bought attempt raises the count the next price starts from.
    dayRecord(0, 0);
    // The first field is the result code and the second the number bought. With 2 bought at 13:30
    // the attempts are 4 + 2, and the next purchase is the third, at 30.
    client.push(PktType::SC_FactionDupBuyAtkCountRet, pkt::SC_FactionDupBuyAtkCountRet{0, 2});
    EXPECT_EQ(legion().getBuyCnt(), 2);
    EXPECT_EQ(legion().getCanAtkTimes(), 4 + 2);
    EXPECT_EQ(legion().calcBuyPrice(1), 30);
    // This refusal also carries a count of 2, so adding it without looking at the code would show
    // up as 4 bought.
    client.push(PktType::SC_FactionDupBuyAtkCountRet, pkt::SC_FactionDupBuyAtkCountRet{3, 2});
    EXPECT_EQ(legion().getBuyCnt(), 2) << "a refused purchase changes nothing";
}

TEST_F(GuildDungeonTest, ChapterRulesByFinishedChapterAndGuildLevel) {
    // The sample chapters need guild levels 2, 2 and 3.
    struct Case {
        // Finishing chapter n means the chapters up to n are done; 0 means none is.
        std::uint8_t findupid;
        std::uint32_t level;
        std::uint8_t mode;
        std::int64_t firstClosed;
        std::int64_t highestOpen;
        std::int64_t nextReset;
    };
    // A chapter opens when the one before it is finished and the guild level reaches its need.
    // With chapter 2 finished at level 2, chapter 3 stays closed for its level; with chapter 1
    // finished at level 3, it stays closed because chapter 2 isn't done. With all three finished,
    // the first closed id is 4, one past the last chapter. The two modes differ in the rows with
    // chapter 2 finished: mode 0 resets to chapter 2, mode 1 to chapter 1.
    for (const Case c : {Case{0, 2, 0, 2, 1, 1}, Case{0, 2, 1, 2, 1, 1}, Case{2, 2, 0, 3, 2, 2},
                         Case{2, 2, 1, 3, 2, 1}, Case{3, 3, 0, 4, 3, 3}, Case{1, 3, 1, 3, 2, 1}}) {
        legion().setLv(c.level);
        dayRecord(0, 0, c.findupid);
        legion().setNextAtkTarget(c.mode);
        const std::string name = std::to_string(c.findupid) + "/" + std::to_string(c.level);
        EXPECT_EQ(legion().getNeedUnlockDgnID(), c.firstClosed) << name;
        EXPECT_EQ(legion().getCanSetNextID(), c.highestOpen) << name;
        EXPECT_EQ(legion().getNextAttackId(), c.nextReset) << name << " mode " << int{c.mode};
    }
    // Chapter 2 needs level 2 as well, so at this level just the unfinished chapter 1 keeps it
    // closed.
    legion().setLv(2);
    dayRecord(0, 0, 0);
    EXPECT_TRUE(legion().isOpen(1));
    EXPECT_FALSE(legion().isOpen(2)) << "chapter 1 is not finished";
    // The level drops without a new day record, so openness has to be worked out from the current
    // level on each call, not stored when the record comes.
    legion().setLv(1);
    EXPECT_FALSE(legion().isOpen(1)) << "a level-1 guild is below chapter 1's level";
    EXPECT_FALSE(legion().dgnIsActivated());
}

TEST_F(GuildDungeonTest, GroupPercentRoundsUpChapterPercentDownAndLastBlowMarksDefeat) {
    // Groups 3 and 4 both have 0 hit points and differ just in the last-blow name, which is what
    // decides defeat.
    dayRecord(0, 0, 0,
              {chapter(1, false, {group(1, 1000), group(4, 1000), group(0, 1000, "甲"), group(0, 1000)})});
    // Opening the map makes chapter 1 the current one; the calls below take a group position
    // counted from 1, or nothing, and refer to that chapter.
    legion().openDungeonMap(1);
    // 1 of 1000 is 0.1 per cent and rounds up to 1, so a standing group never shows as empty. The
    // chapter sums its groups, 5 of 4000 or 0.125 per cent, and rounds down to 0, which makes its
    // finished share 100 - 0 = 100.
    EXPECT_EQ(legion().calcOneLevelPercent(1), 1) << "1 of 1000 shows 1 per cent";
    EXPECT_EQ(legion().calcCurDngPercent(), 0) << "5 of 4000 is below one per cent";
    EXPECT_EQ(legion().getCurDngFinishPer(), 100);
    EXPECT_TRUE(legion().oneLevelIsFinish(3));
    EXPECT_FALSE(legion().oneLevelIsFinish(4)) << "no hit points left, but nobody dealt the last blow";
    EXPECT_EQ(legion().getLstFighter(3), "甲");
    EXPECT_EQ(legion().getAttackDgnID(), 1);
}

TEST_F(GuildDungeonTest, MapsRedrawOnceBothTheSyncAndTheBattleEndHaveComeInEitherOrder) {
    dayRecord(0, 0);
    legion().openDungeonMap(1);
    // Feeding the record and opening the map may already have raised the counter, so counting
    // starts afresh here.
    redraws = 0;
    // The fields are chapter, group, last-blow name, hit points and maximum, the last two as text.
    // 400 of 1000 gives the 40 per cent checked below.
    client.push(PktType::SC_FactionDupSync, pkt::SC_FactionDupSync{1, 2, "", "400", "1000"});
    EXPECT_EQ(redraws, 0) << "the battle is still playing";
    EventManager::sendEvent(EVT::BATTLE_OVER, 11);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(legion().calcOneLevelPercent(2), 40);
    // The first redraw used up both signals. This battle end starts a new pair, and the sync
    // further down completes it, which covers the opposite order.
    EventManager::sendEvent(EVT::BATTLE_OVER, 11);
    EXPECT_EQ(redraws, 1) << "a battle end alone after a redraw waits for its sync";
    EXPECT_FALSE(client.find("//Image_treasureHint")->isVisible());
    client.push(PktType::SC_FactionDupSync, pkt::SC_FactionDupSync{1, 2, "我", "0", "1000"});
    EXPECT_EQ(redraws, 2);
    EXPECT_TRUE(legion().oneLevelIsFinish(2));
    EXPECT_TRUE(client.find("//Image_treasureHint")->isVisible()) << "a defeated group's egg is waiting";
    EXPECT_NE(client.find("//Image_treasureHint//Armature_boxGlow"), nullptr) << "and glows with the hint";

    // A sync for a chapter outside the day, or with hit points that are not numbers, is dropped.
    client.push(PktType::SC_FactionDupSync, pkt::SC_FactionDupSync{7, 1, "", "1", "2"});
    client.push(PktType::SC_FactionDupSync, pkt::SC_FactionDupSync{1, 1, "", "abc", "1000"});
    // A dropped sync must not count as the missing half of a pair, so this battle end finds
    // nothing to join and stays pending.
    EventManager::sendEvent(EVT::BATTLE_OVER, 11);
    EXPECT_EQ(redraws, 2);
    EXPECT_TRUE(client.log().containsError("not numbers"));
    EXPECT_EQ(legion().calcOneLevelPercent(1), 100);

    // With the chapter finished the day record is asked for instead of a redraw.
    const std::size_t asked = client.sentCount(PktType::CS_FactionGetDupBaseInfo);
    client.push(PktType::SC_FactionBaseInfoSync, pkt::SC_FactionBaseInfoSync{"dupfinished", 1, ""});
    // No further battle end is sent: the one left pending after the dropped syncs pairs with this
    // sync. Because chapter 1 now counts as finished, the pair leads to a request for the day
    // record and the redraw counter stays at 2.
    client.push(PktType::SC_FactionDupSync, pkt::SC_FactionDupSync{1, 1, "我", "0", "1000"});
    EXPECT_EQ(redraws, 2);
    EXPECT_EQ(client.sentCount(PktType::CS_FactionGetDupBaseInfo), asked + 1);
}

TEST_F(GuildDungeonTest, StartAttackAndEggCodes) {
    dayRecord(0, 0);
    legion().openDungeonMap(1);
    // The caller passes just the group; the chapter in the request comes from the map opened
    // before.
    legion().startAtk(2);
    const auto sent = client.lastSent<pkt::CS_FactionDupStartAtk>(PktType::CS_FactionDupStartAtk);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->duppos, 2);
    EXPECT_EQ(sent->dupid, 1);
    pkt::SC_FactionDupStartAtkRet reply{};
    reply.thehurt = 52000;
    reply.getjtgx = 300;
    reply.islastatk = 1;
    // The error code is still 0 from the value initialisation, so this reply counts as a made
    // attack: the result is stored and the made attacks rise to 1.
    client.push(PktType::SC_FactionDupStartAtkRet, reply);
    ASSERT_TRUE(legion().getCurAtkCompleteData());
    EXPECT_EQ(legion().getCurAtkCompleteData()->gx, 300);
    EXPECT_EQ(legion().getAtkTimes(), 1);
    // The same reply is sent again with refusal codes while damage and contribution stay filled
    // in. Three refusals leave two tips, so one of them is silent, and none may raise the made
    // attacks above 1.
    for (std::uint32_t code : {2u, 4u, 1u}) {
        reply.errorcode = code;
        client.push(PktType::SC_FactionDupStartAtkRet, reply);
    }
    EXPECT_EQ(tips, (std::vector<std::string>{"今日攻打次数已用完", "该小组已被击败"}));
    EXPECT_EQ(legion().getAtkTimes(), 1);

    tips.clear();
    // The count before the reply is kept because opening the map may have sent such requests
    // already; the check is for exactly one more.
    const std::size_t lists = client.sentCount(PktType::CS_FactionDupGetOpenBoxInfo);
    // A refused egg shows its tip and also asks for the group's list again, since someone else has
    // taken the box. The request must name group 3 from the reply, not the group the player
    // attacked earlier.
    client.push(PktType::SC_FactionDupOpenBoxRet, pkt::SC_FactionDupOpenBoxRet{4, 7, 0, 3, 1});
    EXPECT_EQ(tips, (std::vector<std::string>{"宝箱已被领取"}));
    EXPECT_EQ(client.sentCount(PktType::CS_FactionDupGetOpenBoxInfo), lists + 1);
    const auto again =
        client.lastSent<pkt::CS_FactionDupGetOpenBoxInfo>(PktType::CS_FactionDupGetOpenBoxInfo);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->duppos, 3);
}

// The egg window's count-down follows its current group, every frame: the attack hours while the group
// stands, the time left to collect once it is defeated.
TEST_F(GuildDungeonTest, TheEggCountDownFollowsTheCurrentGroup) {
    dayRecord(
        0, 0, 0,
        {chapter(1, false, {group(0, 1000, "甲"), group(1000, 1000), group(1000, 1000), group(1000, 1000)})});
    legion().openDungeonMap(1);
    client.open(eUI::UI_HitEgg);
    // The labels are filled by the frame update, so a step is needed after opening, after moving
    // the clock and after selecting a group before the texts are read.
    client.step();
    auto eggs = client.window<HitEgg>(eUI::UI_HitEgg);
    ASSERT_TRUE(eggs);
    ASSERT_EQ(eggs->currentGroup(), 1);
    EXPECT_EQ(client.text("//Label_countdown"), LegionActor::getDgnResetTimeStr().words)
        << "group 1 is defeated";
    EXPECT_EQ(client.text("//Label_tip2"), "内，可以领取");
    EXPECT_FALSE(client.find("//Label_tip1")->isVisible());
    const std::string before = client.text("//Label_countdown");
    // 61 seconds move both the minute and the second, so the text has to differ even if it shows
    // no unit smaller than a minute.
    engine::Clock::setFixed(static_cast<double>(at(13, 30) + 61));
    client.step();
    EXPECT_NE(client.text("//Label_countdown"), before) << "counted down while shown";
    EXPECT_EQ(client.text("//Label_countdown"), LegionActor::getDgnResetTimeStr().words);

    // Selecting a standing group must switch all three labels back, including the first tip that
    // was hidden for the defeated one.
    eggs->selectGroup(2);
    client.step();
    EXPECT_EQ(client.text("//Label_countdown"), "10:00-22:00") << "group 2 stands";
    EXPECT_EQ(client.text("//Label_tip2"), "点内击杀，可以领取");
    EXPECT_TRUE(client.find("//Label_tip1")->isVisible());
}

TEST_F(GuildDungeonTest, ClearRewardsListUncollectedChaptersFirst) {
    legion().setRewardData({2});
    std::vector<std::int64_t> order;
    // Positions count from 1, and a position past the last entry gives an empty result, which ends
    // the loop.
    for (std::size_t i = 1; legion().getDgnRwdCfg(i); ++i) {
        order.push_back(legion().getDgnRwdCfg(i)->chapter);
    }
    EXPECT_EQ(order, (std::vector<std::int64_t>{1, 3, 2}));
    // Chapters 1 and 2 are finished now, and 2 is already collected, so chapter 1 alone makes the
    // check true. Once it is collected too, chapter 3 is unfinished and nothing is left to
    // collect.
    dayRecord(0, 0, 2);
    EXPECT_TRUE(legion().checkCanCollectRwd()) << "chapter 1 is finished and not collected";
    legion().addCollectedData(1);
    EXPECT_FALSE(legion().checkCanCollectRwd());
    EXPECT_EQ(legion().getDgnRwdCfg(1)->chapter, 3);
    EXPECT_TRUE(legion().getDgnRwdCfg(2)->iscollect);
}

TEST_F(GuildDungeonTest, ResultCellsSplitTheKillBonusOutOfTheContribution) {
    dayRecord(0, 0);
    legion().openDungeonMap(1);
    // Closing the map window must not forget the current chapter, because the result window still
    // needs it for the kill bonus.
    client.close(eUI::UI_DungeonMap);
    struct Case {
        int last;
        const char* gx;
        bool killShown;
    };
    // The contribution of 300 already includes the bonus when the last blow was dealt: 300 - 100 =
    // 200 stands in one cell and 100 in the other. Without the last blow the full 300 is shown and
    // the kill cell is hidden.
    for (const Case c : {Case{0, "300", false}, Case{1, "200", true}}) {
        legion().setCurAtkCompleteData(52000, 300, c.last);
        client.open(eUI::UI_LegionFightEnd);
        EXPECT_EQ(client.text("//ProjectNode_hurt//Label_value"), "52000");
        EXPECT_EQ(client.text("//ProjectNode_gx//Label_value"), c.gx) << "last blow " << c.last;
        auto* kill = client.find("//ProjectNode_kill");
        ASSERT_NE(kill, nullptr);
        EXPECT_EQ(kill->isVisible(), c.killShown);
        if (c.killShown) {
            EXPECT_EQ(client.text("//ProjectNode_kill//Label_value"), "100") << "chapter 1's kill bonus";
        }
        // The window is closed so that the next case opens it anew and fills its cells from the
        // new result.
        client.close(eUI::UI_LegionFightEnd);
    }
}

TEST_F(GuildDungeonTest, EggPlacesDamageTextsAndRewardRows) {
    // Eggs lie three to a row and both numbers count from 1: row (egg - 1) / 3 + 1, slot (egg - 1)
    // % 3 + 1. Egg 7 gives 6 / 3 + 1 = 3 and 6 % 3 + 1 = 1; egg 48 gives row 16, slot 3.
    for (const auto& [egg, row, slot] :
         {std::tuple{1, 1, 1}, std::tuple{3, 1, 3}, std::tuple{7, 3, 1}, std::tuple{48, 16, 3}}) {
        EXPECT_EQ(HitEgg::eggPlace(egg), std::make_pair(row, slot)) << "egg " << egg;
    }
    dayRecord(0, 0);
    legion().openDungeonMap(1);
    client.open(eUI::UI_DungeonTreasure);
    auto preview = client.window<DungeonTreasure>(eUI::UI_DungeonTreasure);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->rowCount(), 2u) << "five treasure entries fill two rows of three";
    // The second row is built whole, so the sixth cell exists without an entry and has to be
    // hidden.
    auto* sixth = client.find("//Label_entry6");
    ASSERT_NE(sixth, nullptr);
    EXPECT_FALSE(sixth->isVisible());
    auto* icon = dynamic_cast<engine::ui::ImageView*>(client.find("//Panel_entry1//Image_icon"));
    auto* frame = dynamic_cast<engine::ui::ImageView*>(client.find("//Panel_entry1//Image_color"));
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(icon->getRenderFile(), GlobalFun::getRewardUiInfo(4, 40012).icon);
    // Without this check two empty paths would compare equal above, and a missing picture would
    // pass.
    EXPECT_FALSE(icon->getRenderFile().empty());
    EXPECT_EQ(frame->getRenderFile(),
              GlobalFun::getQuilityBorder(GlobalFun::getRewardUiInfo(4, 40012).color));
    EXPECT_EQ(icon->getContentSize().width, 80);
    EXPECT_EQ(client.text("//Panel_entry1//Label_num"), gamedata::getConsStr(110229, {1}));
    EXPECT_EQ(client.text("//Label_entry1"), "数量:0/1") << "no group list has come, so none counts as left";
    client.close(eUI::UI_DungeonTreasure);
    client.open(eUI::UI_HurtRanking);
    pkt::SC_FactionGetRankRet ranks{};
    // The levels are out of order on purpose of the rows below: the list keeps the reply's order,
    // and each place pairs with one level, from no badge at 0 to the special one at 13.
    for (std::uint8_t vip : {std::uint8_t{0}, std::uint8_t{5}, std::uint8_t{13}, std::uint8_t{1}}) {
        pkt::OneHurtRank one{};
        one.playerName = "m" + std::to_string(vip);
        one.playerDefineId = 21001;
        one.playerVipLevel = vip;
        one.hurt = 52000;
        one.avatar = 21001;
        ranks.HurtRankOnOne.push_back(one);
    }
    client.push(PktType::SC_FactionGetRankRet, ranks);
    auto* list = dynamic_cast<engine::ui::ListView*>(client.find("//ListView_rank"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemCount(), 4u);
    struct Row {
        bool crown;
        bool badge;
        // A null image means the picture isn't checked for that row, not that the badge has none.
        const char* badgeImage;
    };
    const Row rows[] = {{true, false, nullptr},
                        {true, true, nullptr},
                        {true, true, "text/txt-common/SVIP.png"},
                        {false, true, nullptr}};
    for (std::size_t i = 0; i < 4; ++i) {
        engine::Node* row = list->getItem(i);
        // The crown is looked for by presence, as the fourth row has no such node, while the rank
        // label exists in every row and is just hidden under a crown.
        EXPECT_EQ(engine::ui::findByName(row, "//Image_crown") != nullptr, rows[i].crown)
            << "place " << i + 1;
        EXPECT_EQ(engine::ui::findByName(row, "//Label_rank")->isVisible(), !rows[i].crown)
            << "place " << i + 1;
        auto* badge = dynamic_cast<engine::ui::ImageView*>(engine::ui::findByName(row, "//Image_vip"));
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->isVisible(), rows[i].badge) << "place " << i + 1;
        if (rows[i].badgeImage != nullptr) {
            EXPECT_EQ(badge->getRenderFile(), rows[i].badgeImage) << "above the VIP threshold";
        }
        auto* head = dynamic_cast<engine::ui::ImageView*>(engine::ui::findByName(row, "//Image_head"));
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->getRenderFile(), "icon/knight/21001.png");
    }
    // Damage of 9999 is written in full; 50000 is shown in units of ten thousand, 50000 / 10000 =
    // 5.
    EXPECT_EQ(HurtRanking::damageText(9999), "9999");
    EXPECT_EQ(HurtRanking::damageText(50000), "5万");

    // With chapters 1 and 2 finished and 1 collected, each of the three row states appears once: 2
    // can be collected, 3 isn't finished, 1 is done and goes last.
    dayRecord(0, 0, 2);
    legion().setRewardData({1});
    client.open(eUI::UI_LegionReward);
    auto rewards = client.window<LegionReward>(eUI::UI_LegionReward);
    ASSERT_TRUE(rewards);
    using State = LegionReward::RowState;
    EXPECT_EQ(rewards->rows(), (std::vector<std::pair<std::int64_t, State>>{
                                   {2, State::Collect}, {3, State::NotFinished}, {1, State::Collected}}));
    // A slot's count stands under the reward's picture, which says what it counts.
    const std::vector<std::vector<std::int64_t>> clear = legion().getDgnRwdCfgByDgnId(2);
    // With an empty reward list the loop would just find three hidden pictures and prove nothing
    // about their contents.
    ASSERT_FALSE(clear.empty());
    for (std::size_t j = 1; j <= 3; ++j) {
        // The panel is numbered by chapter, not by place: chapter 2 stands in the first row here,
        // yet its panel is Panel_reward2.
        const std::string slot = "//Panel_reward2//Image_icon" + std::to_string(j);
        const auto* picture = dynamic_cast<engine::ui::ImageView*>(client.find(slot));
        ASSERT_NE(picture, nullptr) << slot;
        // The panel has three fixed slots, and those beyond the chapter's rewards must be hidden.
        // In a reward, the first two numbers choose the picture and the third is the count.
        EXPECT_EQ(picture->isVisible(), j <= clear.size()) << slot;
        if (j <= clear.size()) {
            const std::vector<std::int64_t>& reward = clear[j - 1];
            ASSERT_GE(reward.size(), 3U);
            EXPECT_EQ(picture->getRenderFile(), GlobalFun::getRewardUiInfo(reward[0], reward[1]).icon)
                << slot;
            EXPECT_FALSE(picture->getRenderFile().empty()) << slot;
            EXPECT_EQ(client.text("//Panel_reward2//Label_count" + std::to_string(j)),
                      "x" + std::to_string(reward[2]));
        }
    }
    // The window stays open while the reply comes, so its rows have to be rebuilt in place for
    // chapter 2 to move behind chapter 1.
    client.push(PktType::SC_FactionDupGetTGJLRet, pkt::SC_FactionDupGetTGJLRet{2});
    EXPECT_TRUE(client.isOpen(eUI::UI_CommonAwardTips));
    EXPECT_EQ(rewards->rows().back(), (std::pair<std::int64_t, State>{2, State::Collected}))
        << "a collected chapter moves to the end";
}

}  // namespace
