/*
 * Drives the battle order window with simulated touches and checks what it asks of the server and
 * where its icons end up. The fixture puts one hero in each of battle slots 1 to 3 before opening
 * the window. A drag between two slots trades the icons at once, sends one request and closes the
 * window to further drags until a test pushes the reply, which either confirms the swap or undoes
 * it. The last two tests send no touches: one calls the drop rule directly, the other checks a
 * panel that depends on the player's level.
 */
#include "game/lineup/LineupFixture.h"

#include "app/public/LineupPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/knight/BuZhenUI.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/knight/LineupPickRules.h"

#include "engine/ui/TouchDispatcher.h"

namespace lineuptest {
namespace {

// A node's position is relative to its parent, so the parent does the conversion; the node must be
// attached to one.
engine::Vec2 worldOf(const engine::Node& node) {
    return node.getParent()->convertToWorldSpace(node.getPosition());
}

class BattleOrderTest : public LineupTest {
  protected:
    void SetUp() override {
        LineupTest::SetUp();
        heroes({hero("main", 20001, 30), hero("sword", 21001, 20), hero("fairy", 21002, 20)});
        lineup({slots({"main"}), slots({"sword"}), slots({"fairy"})});
        client().open(eUI::UI_BuZhen);
        window = client().window<BuZhenUI>(eUI::UI_BuZhen);
        ASSERT_TRUE(window);
        client().runFor(1);
    }

    // Drags the icon standing in one battle slot onto the place of another, through the touch path.
    void drag(int from, int to) {
        engine::ui::TouchDispatcher& touches = engine::ui::TouchDispatcher::get();
        // Both ends are read before the first touch, because the drag itself moves the icon and a
        // swap changes which icon iconAt returns.
        const engine::Vec2 start = worldOf(*window->iconAt(from));
        // A little above the target's centre: the drop zone leaves out the exact middle height.
        const engine::Vec2 end = worldOf(*window->iconAt(to)) + engine::Vec2{3, 10};
        touches.touchBegan(start);
        touches.touchMoved((start + end) * 0.5f);
        touches.touchMoved(end);
        touches.touchEnded(end);
    }

    std::size_t asked() { return client().sentCount(PktType::CS_FormationAskBuzhen); }

    std::shared_ptr<BuZhenUI> window;
};

TEST_F(BattleOrderTest, AnAcceptedSwapKeepsTheIconsMovedAndReleasesTheLock) {
    // The node pointers are taken before the drag: iconAt looks up by slot, so afterwards only the
    // pointers tell which icon went where.
    engine::Node* first = window->iconAt(1);
    engine::Node* second = window->iconAt(2);
    const engine::Vec2 firstPlace = worldOf(*first);
    drag(1, 2);
    ASSERT_EQ(asked(), 1u);
    const auto sent = client().lastSent<pkt::CS_FormationAskBuzhen>(PktType::CS_FormationAskBuzhen);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->curpos, 1);
    EXPECT_EQ(sent->targetpos, 2);
    EXPECT_FALSE(window->touchOpen());
    EXPECT_EQ(window->iconAt(1), second) << "the icons trade places without waiting";
    EXPECT_EQ(window->iconAt(2), first);

    client().runFor(0.5);
    drag(1, 3);
    EXPECT_EQ(asked(), 1u) << "a second drag before the reply is refused";

    // The reply repeats the two positions and ends with 1 for accepted, which turns the order 1,
    // 2, 3 into 2, 1, 3.
    client().push(PktType::SC_FormationAskBuzhenRet, pkt::SC_FormationAskBuzhenRet{1, 2, 1});
    EXPECT_TRUE(window->touchOpen());
    EXPECT_EQ(getBuZhenTable(), (std::vector<std::uint32_t>{2, 1, 3, 4, 5, 6}));
    EXPECT_EQ(window->iconAt(1), second);
    // The slot lookup changes at once, but the icons get half a second before their coordinates
    // are compared.
    client().runFor(0.5);
    EXPECT_NEAR(worldOf(*second).x, firstPlace.x, 0.01) << "the second hero stands in the first slot";
    EXPECT_NEAR(worldOf(*second).y, firstPlace.y, 0.01);
}

TEST_F(BattleOrderTest, ARefusedSwapPutsTheIconsBackAndStillReleasesTheLock) {
    engine::Node* first = window->iconAt(1);
    const engine::Vec2 firstPlace = worldOf(*first);
    drag(1, 2);
    ASSERT_EQ(asked(), 1u);
    client().runFor(0.5);
    // Shows that the icon really left its place; otherwise the last check would also pass for an
    // icon that had never moved.
    EXPECT_GT(std::abs(worldOf(*first).x - firstPlace.x), 1);

    client().push(PktType::SC_FormationAskBuzhenRet, pkt::SC_FormationAskBuzhenRet{1, 2, 0});
    EXPECT_TRUE(window->touchOpen());
    EXPECT_EQ(getBuZhenTable(), (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6})) << "the order is as it was";
    EXPECT_EQ(window->iconAt(1), first);
    client().runFor(0.5);
    EXPECT_NEAR(worldOf(*first).x, firstPlace.x, 0.01) << "the icon went back to its slot";
}

TEST_F(BattleOrderTest, DropsOnTheOwnPlaceSendNothingAndAnEmptySlotTakesAHero) {
    engine::ui::TouchDispatcher& touches = engine::ui::TouchDispatcher::get();
    const engine::Vec2 own = worldOf(*window->iconAt(1));
    touches.touchBegan(own);
    touches.touchMoved(own + engine::Vec2{5, 5});
    touches.touchEnded(own + engine::Vec2{5, 5});
    EXPECT_EQ(asked(), 0u);
    EXPECT_TRUE(window->touchOpen());
    EXPECT_NEAR(worldOf(*window->iconAt(1)).x, own.x, 0.01) << "the icon went back";

    engine::Node* empty = window->iconAt(5);
    EXPECT_FALSE(empty->isVisible()) << "battle slot 5 has nobody";
    drag(2, 5);
    ASSERT_EQ(asked(), 1u);
    EXPECT_EQ(window->iconAt(2), empty) << "the empty slot's hidden icon takes the hero's old place";
}

// With the centre at 100, a box of 80 and a last argument of 100, the vertical reach is 40 + 50 =
// 90: 190 and 10 still hit, 191 does not. Sideways only the box counts, from 60 (excluded) to just
// below 140.
TEST_F(BattleOrderTest, TheDropZoneReachesHalfTheOtherIconsWidthBeyondTheDraggedIcon) {
    const LineupPick::DropBox box{100, 100, 80, 80};
    struct Case {
        const char* name;
        float x;
        float y;
        bool hits;
    };
    const Case cases[] = {
        {"its own place", 100, 100, false},
        {"just above the middle", 100, 101, true},
        {"the top plus half a width", 100, 190, true},
        {"beyond it", 100, 191, false},
        {"the bottom minus half a width", 100, 10, true},
        {"on the left edge", 60, 120, false},
        {"inside the right edge", 139, 120, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LineupPick::dropHits(box, c.x, c.y, 100), c.hits) << c.name;
    }
}

TEST_F(BattleOrderTest, TheHiddenWeaponPanelWaitsForItsFunction) {
    EXPECT_FALSE(client().find("//Panel_anqi")->isVisible()) << "function 76 opens at 60";
    client().close(eUI::UI_BuZhen);
    // The level changes while the window is closed, so the second check reads a freshly opened
    // window.
    PlayerData::get().level = 60;
    client().open(eUI::UI_BuZhen);
    EXPECT_TRUE(client().find("//Panel_anqi")->isVisible());
    EXPECT_FALSE(client().find("//Image_anqi_icon")->isVisible()) << "slot 7 is empty";
}

}  // namespace
}  // namespace lineuptest
