// The box window: which box of a chapter it shows, whether it can be claimed, the claim request, and the
// boxes it refuses to show.

#include "DungeonWinFixture.h"

#include "app/public/ChapterPacket.h"
#include "app/public/PacketEnum.h"
#include "app/ui/FubenModule/BoxUI.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/guide/Guide.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace dungeonwintest {
namespace {

// Chapter 11001 of the sample tables keeps its star boxes in the order 30, 10, 20.
constexpr std::uint32_t kStarChapter = 11001;
// The checkpoint merged in SetUp, whose row has a box with three rewards.
constexpr std::uint32_t kGated = 9105;

// Star boxes are set up by starChapter, the gate box by the merged row and a checkpoint record.
// Each case then opens the window through openBox and reads its nodes by name.
class BoxTest : public DungeonWinTest {
  public:
    void SetUp() override {
        DungeonWinTest::SetUp();
        // Three rewards for a window with four slots, so one slot has to stay hidden. The middle
        // one has DefineID 0 and a count of its own, 3000, by which the gate case recognises the
        // second slot.
        merge("dup_check_point", R"({
            "9105": {"defineid": 9105, "DefineID": 9105, "Type": 1, "EnterChapter": 91001, "Name": "宝库",
                     "Color": 2, "ShowPartnerId": 59002, "Stamina": 6, "CountLimit": 15, "Box": true,
                     "BoxReward": [{"RewardType": 4, "DefineID": 40100, "Count": 2},
                                   {"RewardType": 52, "DefineID": 0, "Count": 3000},
                                   {"RewardType": 4, "DefineID": 40002, "Count": 1}]}})");
        probeWindow(eUI::UI_CommonAwardTips);
    }
    // boxes holds pairs of star limit and taken flag, passed on in the order given. received is
    // out of 9 stars: 5 reaches a limit of 3 but not one of 6 or 9.
    void starChapter(std::uint32_t received, std::vector<pkt::DupStarEncInfo> boxes) {
        pkt::S2C_GetChapters list;
        list.Type = 1;
        pkt::S2C_ChapterInfo chapter;
        chapter.DefineID = kStarChapter;
        chapter.Type = 1;
        chapter.ReceivedStar = received;
        chapter.TotalStar = 9;
        chapter.StarEncList = std::move(boxes);
        list.Container = {chapter};
        client().push(PktType::S2C_GetChapters, list);
    }
    // The result is looked up after the window has settled, so a window that refused its arguments
    // is not there to be returned. Check the pointer before use.
    std::shared_ptr<BoxUI> openBox(const BoxUI::Args& args) {
        client().open(eUI::UI_BOX, args);
        settle();
        return client().window<BoxUI>(eUI::UI_BOX);
    }
    // Null when the node is missing or is no Button, so a case makes sure of the window or the
    // button's visibility first.
    engine::ui::Button* claimButton() {
        return dynamic_cast<engine::ui::Button*>(client().find("//getbounsbtn"));
    }
    // Tells how many slots show, not which: a gap between two shown slots would give the same
    // number.
    std::size_t shownSlots() {
        std::size_t shown = 0;
        for (int k = 1; k <= 4; ++k) {
            shown += visible("ImageView_bouns" + std::to_string(k)) ? 1 : 0;
        }
        return shown;
    }
};

// The limits are pushed as 9, 3, 6 while the table row keeps another order, so copper, silver and
// gold must be found by rising limit and their rewards by the limit itself. With 5 stars the box
// at 3 is claimable and those at 6 and 9 are not.
TEST_F(BoxTest, StarBoxesOpenAtTheirLimitAndShowTheirRowsRewards) {
    starChapter(5, {{9, false}, {3, false}, {6, false}});
    struct Case {
        std::int64_t kind;
        const char* picture;
        const char* desc;
        std::size_t rewards;
        std::string firstCount;
        bool claimable;
    };
    // The gate picture is in the list as well, so the loop below also checks that it stays hidden
    // for star boxes.
    const char* pictures[] = {"ImageView_CopperBox", "ImageView_SilverBox", "ImageView_GoldBox",
                              "ImageView_GateBox"};
    for (const Case& c : {Case{eBoxType::BT_Copper, pictures[0], "本章获得3星可领取", 2, "10000", true},
                          Case{eBoxType::BT_Silver, pictures[1], "本章获得6星可领取", 3, "20000", false},
                          Case{eBoxType::BT_Gold, pictures[2], "本章获得9星可领取", 1, "30000", false}}) {
        SCOPED_TRACE(c.desc);
        auto box = openBox({.dupType = 1, .chapterId = kStarChapter, .boxType = c.kind});
        ASSERT_TRUE(box);
        for (const char* picture : pictures) {
            // This compares addresses, not text. It works because the cases take their pointers
            // from this same array; a literal written out again could compare unequal.
            EXPECT_EQ(visible(picture), picture == c.picture) << picture;
        }
        EXPECT_EQ(text("Label_Desc"), c.desc);
        EXPECT_EQ(shownSlots(), c.rewards) << "the rewards of the box's own limit, whatever the row's order";
        EXPECT_EQ(text("ImageView_bouns1//bounsnum"), c.firstCount);
        EXPECT_FALSE(visible("ImageView_AleadyGet"));
        // An assertion, as the next line dereferences the button.
        ASSERT_TRUE(visible("getbounsbtn"));
        EXPECT_EQ(claimButton()->isBright(), c.claimable);
        EXPECT_EQ(tap("getbounsbtn"), c.claimable) << "a dimmed button takes no touch";
        settle();
        EXPECT_EQ(client().isOpen(eUI::UI_BOX), !c.claimable) << "a claim closes the window";
        // For the copper box the window is already gone here; the other two are closed so that the
        // next case opens afresh.
        client().close(eUI::UI_BOX);
        settle();
    }
    // Three taps, one request: the dimmed buttons sent nothing.
    ASSERT_EQ(client().sentCount(PktType::C2S_DupStarEnc), 1U);
    const auto claim = client().lastSent<pkt::C2S_DupStarEnc>(PktType::C2S_DupStarEnc);
    EXPECT_EQ(claim->DefineID, kStarChapter);
    // The box is named by its star limit, not by its place in the list.
    EXPECT_EQ(claim->Star, 3U);

    pkt::S2C_DupStarEnc reply;
    reply.Type = 1;
    reply.DefineID = kStarChapter;
    reply.Star = 3;
    reply.List = {{52, 0, 10000}};
    // The reply reaches the pool while the window is closed, so the reopened window has to take
    // the claimed state from there.
    client().push(PktType::S2C_DupStarEnc, reply);
    openBox({.dupType = 1, .chapterId = kStarChapter, .boxType = eBoxType::BT_Copper});
    EXPECT_EQ(text("Label_Desc"), "奖励已领取");
    EXPECT_TRUE(visible("ImageView_AleadyGet"));
    EXPECT_FALSE(visible("getbounsbtn"));
}

// The same box is opened with no star and with one, which shows that a single star is enough to
// claim it.
TEST_F(BoxTest, AGateBoxOpensOnceItsCheckpointIsPassed) {
    for (const std::uint8_t star : {0, 1}) {
        // Without the cast the trace would print the value as a character.
        SCOPED_TRACE(static_cast<int>(star));
        record(kGated, star);
        auto box = openBox(
            {.dupType = 1, .chapterId = kChapter, .boxType = eBoxType::BT_Gate, .checkpointId = kGated});
        ASSERT_TRUE(box);
        EXPECT_TRUE(visible("ImageView_GateBox"));
        EXPECT_FALSE(visible("ImageView_CopperBox"));
        // The text carries the checkpoint's name from the merged row.
        EXPECT_EQ(text("Label_Desc"), "通关宝库可领取");
        EXPECT_EQ(shownSlots(), 3U);
        // The slots keep the order of the row's rewards.
        EXPECT_EQ(text("ImageView_bouns2//bounsnum"), "3000");
        EXPECT_EQ(claimButton()->isBright(), star > 0);
        // The guide knows the button under a name of its own and must reach the same node, dimmed
        // or not.
        EXPECT_EQ(GuideTargets::find(eUI::UI_BOX, "getOkBtn", *box, {}), client().find("//getbounsbtn"));
        // The result is not checked here; the count after the loop shows which tap got through.
        tap("getbounsbtn");
        settle();
        client().close(eUI::UI_BOX);
        settle();
    }
    ASSERT_EQ(client().sentCount(PktType::C2S_GetCheckPointBox), 1U) << "only the passed checkpoint's box";
    EXPECT_EQ(client().lastSent<pkt::C2S_GetCheckPointBox>(PktType::C2S_GetCheckPointBox)->DefineID, kGated);
}

TEST_F(BoxTest, ABoxThePoolCannotShowIsLoggedAndNotOpened) {
    // Two boxes are pushed, limits 3 and 6, so the gold box asked for below has no third entry.
    starChapter(5, {{3, false}, {6, false}});
    record(kGated, 1);
    struct Case {
        const char* what;
        BoxUI::Args args;
    };
    const std::vector<Case> cases = {
        {"a checkpoint the pool does not hold",
         {.dupType = 1, .chapterId = kChapter, .boxType = eBoxType::BT_Gate, .checkpointId = 9999}},
        {"a checkpoint whose row has no box",
         {.dupType = 1, .chapterId = kChapter, .boxType = eBoxType::BT_Gate, .checkpointId = kPlain}},
        {"a chapter the pool does not hold",
         {.dupType = 1, .chapterId = 11002, .boxType = eBoxType::BT_Copper}},
        {"a third box of a chapter with two",
         {.dupType = 1, .chapterId = kStarChapter, .boxType = eBoxType::BT_Gold}},
        {"no box at all", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case must log an error of its own; a line left from the case before would satisfy
        // the check.
        client().log().clear();
        openBox(c.args);
        // The prefix ties the error to this window and not to some other log line.
        EXPECT_TRUE(client().log().containsError("box window:"));
        EXPECT_FALSE(client().isOpen(eUI::UI_BOX));
    }
}

}  // namespace
}  // namespace dungeonwintest
