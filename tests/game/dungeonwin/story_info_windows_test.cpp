// The three story checkpoint windows: drops (currencies left out), gains, the battle rules of the story
// checkpoint window, the side-story window's three states, and the first-win window's name and diamonds.

#include "StoryWinFixture.h"

#include "app/public/ChapterPacket.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/FubenModule/StoryCheckpointFirstWinDropUI.h"
#include "app/ui/FubenModule/StoryCheckpointInfoUI.h"
#include "app/ui/FubenModule/StorySpecialCheckpointInfoUI.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/shop/ShopPurchasePowerUI.h"

#include "engine/ui/Text.h"

#include <initializer_list>

namespace dungeonwintest {
namespace {

constexpr std::uint32_t kDrops = 14110;

// The table rows and player state set here are what the expected texts in the tests below are
// worked out from, so a change to either moves those numbers too.
class StoryInfoWindowsTest : public StoryWinTest {
  public:
    void SetUp() override {
        StoryWinTest::SetUp();
        // The three rows cover different cases. 14110 opens its DropView with a currency ahead of
        // two items, and its FirstDrop holds an item and 60 of a currency. 14111 has an
        // eleven-character name and a FirstDrop without currency. 14112 is of Type 1, not 4, and
        // has no FirstDrop.
        merge("dup_check_point", R"({
            "14110": {"defineid": 14110, "DefineID": 14110, "Type": 4, "EnterChapter": 14001, "Name": "剑冢深处",
                      "Color": 3, "Dialog": "留步！", "ShowPartnerId": 21001, "Stamina": 12, "showpic": 7,
                      "DropView": [{"RewardType": 52, "DefineID": 0, "Min": 500, "Max": 500},
                                   {"RewardType": 4, "DefineID": 40100, "Min": 1, "Max": 3},
                                   {"RewardType": 4, "DefineID": 40101, "Min": 2, "Max": 2}],
                      "FirstDrop": [{"RewardType": 4, "defineid": 40100, "curstack": 4},
                                    {"RewardType": 51, "defineid": 0, "curstack": 60}]},
            "14111": {"defineid": 14111, "DefineID": 14111, "Type": 4, "EnterChapter": 14001,
                      "Name": "一二三四五六七八九十百", "ShowPartnerId": 21002, "Stamina": 12,
                      "FirstDrop": [{"RewardType": 4, "defineid": 40100, "curstack": 4}]},
            "14112": {"defineid": 14112, "DefineID": 14112, "Type": 1, "EnterChapter": 11001, "Name": "主线",
                      "ShowPartnerId": 21002, "Stamina": 6}})");
        // Level 40 is the first factor of the expected experience, 40 x 10 x 2 = 800. Stamina 100
        // covers the cost of 12, so a test that wants a shortage has to lower it.
        PlayerData::get().level = 40;
        setStamina(100);
    }
    // Pushes a one-entry checkpoint list as the server would and returns the same record, so the
    // pushed list and the argument a window is opened with agree. usedToday goes into
    // UsedCountLimit, the count for this one checkpoint, and is separate from the day's story
    // attempts set by pushStoryAttempts.
    pkt::S2C_GetCheckPointInfo stored(std::uint32_t id, std::uint8_t star, std::uint32_t usedToday = 0) {
        pkt::S2C_GetCheckPoints list;
        list.Type = 4;
        list.ChapterID = kStory1;
        pkt::S2C_GetCheckPointInfo info;
        info.DefineID = id;
        info.Type = 4;
        info.Star = star;
        info.UsedCountLimit = usedToday;
        list.Container = {info};
        client().push(PktType::S2C_GetCheckPoints, list);
        return info;
    }
    // Gives the text the tip window was opened with, or an empty string when there is no such
    // window, so an expected "" in a case table means that no tip came up.
    std::string tipText() {
        auto window = client().window<DungeonProbeUI>(eUI::UI_CommonUIShowTips);
        return window ? window->opened.get<CommonUIShowTips::Args>(0).text : "";
    }
};

TEST_F(StoryInfoWindowsTest, TheCheckpointWindowShowsItemDropsGainsAndTheFirstWinReward) {
    client().open(eUI::UI_STORY_CHECKPOINTINFO, stored(kDrops, 0));
    settle();
    ASSERT_TRUE(client().isOpen(eUI::UI_STORY_CHECKPOINTINFO));
    EXPECT_EQ(text("Label_GateName"), "剑冢深处");
    EXPECT_EQ(text("Label_Comment"), "留步！");
    EXPECT_FALSE(visible("img_item_bg1")) << "a currency leaves its slot empty";
    // Slots here follow the index in DropView. Item 40100 is the second entry, so it appears in
    // slot 2, and its Min 1 and Max 3 read "x1-3". The side-story window numbers its slots
    // differently.
    EXPECT_TRUE(visible("img_item_bg2"));
    EXPECT_EQ(text("img_item_bg2//Label_Num"), "x1-3");
    EXPECT_EQ(text("Label_VitValue"), "12");
    EXPECT_EQ(text("Label_ExpValue"), "800") << "40 x 10 x 2";
    EXPECT_EQ(text("Label_MoneyValue"), "4960") << "floor(2485 / 10) x 10 x 2";
    // The 4 is the curstack of the item in FirstDrop, not the 60 of the currency entry beside it.
    EXPECT_EQ(text("Label_first"), "4");
    EXPECT_FALSE(hasError());
}

// Each of the first three cases breaks one rule and keeps the others, so the table shows what
// every refusal does but not which rule wins when two are broken at once. The refusals differ: a
// checkpoint already fought today closes the window, while used-up attempts and short stamina
// leave it open.
TEST_F(StoryInfoWindowsTest, TheBattleButtonFollowsTheDaysAttemptsAndTheCheckpointsFight) {
    struct Case {
        const char* what;
        std::uint32_t storyUsed;
        std::uint32_t foughtToday;
        std::int64_t stamina;
        std::string tip;
        bool sent;
        bool staysOpen;
    };
    // The stamina figures sit on both sides of the checkpoint's cost of 12: 11 is refused, and
    // exactly 12 is enough to fight.
    const std::vector<Case> cases = {
        {"the day's attempts used up, even for a checkpoint never fought", 5, 0, 100,
         "今日名将副本挑战次数已用完", false, true},
        {"fought today", 2, 1, 100, "该关卡今日已挑战过，明日再来吧", false, false},
        {"stamina short", 2, 0, 11, "", false, true},
        {"a fight", 2, 0, 12, "", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pushStoryAttempts(c.storyUsed);
        setStamina(c.stamina);
        // Sent packets add up over the whole loop, so each case compares with the count taken
        // before its own tap.
        const std::size_t before = client().sentCount(PktType::C2S_EnterDup);
        client().open(eUI::UI_STORY_CHECKPOINTINFO, stored(kDrops, 0, c.foughtToday));
        settle();
        ASSERT_TRUE(tap("Button_Battle"));
        settle();
        EXPECT_EQ(tipText(), c.tip);
        EXPECT_EQ(client().sentCount(PktType::C2S_EnterDup), before + (c.sent ? 1 : 0));
        EXPECT_EQ(client().isOpen(eUI::UI_STORY_CHECKPOINTINFO), c.staysOpen);
        // Only the case with 11 stamina gets here. It has no tip, and the refusal shows as the
        // purchase window opening instead.
        if (c.stamina < 12) {
            EXPECT_EQ(probe(eUI::UI_ShopPurchasePower).get<ShopPurchasePowerUI::Args>(0).defineid, 40003);
        }
        // Cases leave different windows open. A tip left over from one case would be read by
        // tipText in the next, so all three are closed whether or not this case opened them, and
        // the step afterwards lets the closing take effect.
        for (WindowId id : std::initializer_list<WindowId>{
                 eUI::UI_STORY_CHECKPOINTINFO, eUI::UI_CommonUIShowTips, eUI::UI_ShopPurchasePower}) {
            client().close(id);
        }
        client().step();
    }
    // Only the last case sends a request, so the last packet sent is the one from its fight.
    const auto sent = client().lastSent<pkt::C2S_EnterDup>(PktType::C2S_EnterDup);
    EXPECT_EQ(sent->Type, 4);
    EXPECT_EQ(sent->DefineID, kDrops);
}

// In each state one of three things is shown and the other two are hidden: the not-open notes, the
// battle button or the pass mark. The father chapter's stars decide the first, and the
// checkpoint's own star decides between the other two.
TEST_F(StoryInfoWindowsTest, TheSideStoryWindowWaitsForItsFatherChapter) {
    struct Case {
        const char* what;
        std::uint32_t fatherStars;
        std::uint8_t star;
        bool notes;
        bool battle;
        bool pass;
    };
    // With 11 of 12 father stars the notes are shown. At 12 of 12 a star of 0 gives the battle
    // button, and a star of 3 gives the pass mark.
    for (const Case& c : {Case{"father at 11 of 12", 11, 0, true, false, false},
                          Case{"father done, side story open", 12, 0, false, true, false},
                          Case{"side story passed", 12, 3, false, false, true}}) {
        SCOPED_TRACE(c.what);
        // The father's star counts travel in the window's arguments and not in a pushed packet, so
        // each case can set them directly.
        StorySpecialCheckpointInfoUI::Args args;
        args.checkpoint = stored(kDrops, c.star);
        args.father.DefineID = kStory1;
        args.father.ReceivedStar = c.fatherStars;
        args.father.TotalStar = 12;
        client().open(eUI::UI_STORY_SPECIAL_CHECKPOINTINFO, args);
        settle();
        EXPECT_EQ(visible("Label_NotOpen1"), c.notes);
        EXPECT_EQ(visible("Label_NotOpen3"), c.notes);
        if (c.notes) {
            // The name in this label is read only while the notes are shown, since it belongs to
            // them.
            EXPECT_EQ(text("Label_NotOpen2"), "剑客列传");
        }
        EXPECT_EQ(visible("Button_Battle"), c.battle);
        EXPECT_EQ(visible("Image_Pass"), c.pass);
        // Item drops only, in order from slot 1; a range or one count.
        EXPECT_TRUE(visible("ImageView_GoodBaseBg1"));
        EXPECT_EQ(text("Label_BounsNum1"), "x1-3");
        EXPECT_EQ(text("Label_BounsNum2"), "x2");
        // DropView has three entries but only two are items. The currency takes no slot, so 40100
        // moves up to slot 1, 40101 with equal Min and Max reads "x2" in slot 2, and slot 3 stays
        // hidden.
        EXPECT_FALSE(visible("ImageView_GoodBaseBg3"));
        client().close(eUI::UI_STORY_SPECIAL_CHECKPOINTINFO);
        client().step();
    }

    // The battle closes the window first, and asks nothing of the day's attempts.
    pushStoryAttempts(5);
    // Five attempts is the count that makes the checkpoint window refuse in the test above. Here
    // the same count must not stop the battle.
    StorySpecialCheckpointInfoUI::Args args;
    args.checkpoint = stored(kDrops, 0);
    args.father.DefineID = kStory1;
    args.father.ReceivedStar = 12;
    args.father.TotalStar = 12;
    client().open(eUI::UI_STORY_SPECIAL_CHECKPOINTINFO, args);
    settle();
    ASSERT_TRUE(tap("Button_Battle"));
    client().runFor(1);
    EXPECT_FALSE(client().isOpen(eUI::UI_STORY_SPECIAL_CHECKPOINTINFO));
    // The loop above never taps the battle button, so the total for the whole test is this one
    // request.
    ASSERT_EQ(client().sentCount(PktType::C2S_EnterDup), 1U);
    EXPECT_FALSE(hasError());
}

// The name is spread over nine labels, one character each. A four-character name leaves the last
// five empty, and the eleven-character name is cut after the ninth without an error.
TEST_F(StoryInfoWindowsTest, TheFirstWinWindowSpellsTheNameAndCountsTheDiamonds) {
    struct Case {
        std::uint32_t checkpoint;
        std::vector<std::string> letters;
        std::string money;
    };
    // The diamond figure comes from the currency entry of FirstDrop. 14110 has 60 there, while
    // 14111 lists only an item and so shows 0 and not a blank.
    const std::vector<Case> cases = {
        {kDrops, {"剑", "冢", "深", "处", "", "", "", "", ""}, "60 钻石"},
        {14111, {"一", "二", "三", "四", "五", "六", "七", "八", "九"}, "0 钻石"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.checkpoint);
        client().open(eUI::UI_STORY_FIRST_DROP,
                      StoryCheckpointFirstWinDropUI::Args{.checkpointId = c.checkpoint});
        settle();
        std::vector<std::string> shown;
        // The labels are numbered from 1, so the loop runs from 1 to 9.
        for (int k = 1; k <= 9; ++k) {
            shown.push_back(text("Label_Name" + std::to_string(k)));
        }
        EXPECT_EQ(shown, c.letters);
        EXPECT_EQ(text("Text_Money"), c.money);
        ASSERT_TRUE(tap("Panel_Bg"));
        settle();
        EXPECT_FALSE(client().isOpen(eUI::UI_STORY_FIRST_DROP));
    }
    // This has to be checked before the next opening, which is expected to raise an error of its
    // own.
    EXPECT_FALSE(hasError());

    // A checkpoint that is not a story one has no first-win window.
    client().open(eUI::UI_STORY_FIRST_DROP, StoryCheckpointFirstWinDropUI::Args{.checkpointId = 14112});
    settle();
    EXPECT_FALSE(client().isOpen(eUI::UI_STORY_FIRST_DROP));
    EXPECT_TRUE(hasError());
}

}  // namespace
}  // namespace dungeonwintest
