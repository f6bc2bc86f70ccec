// A player over the devserver opens the mine, finds a box guarded by a monster, beats the monster, opens
// the box, digs up a second monster whose neighbours lock, and goes down to the next layer.

#include "game/login/LoginRoadFixture.h"

#include "app/ui/GameUI/eUI.h"
#include "app/ui/kuangdong/KuangDongDataPoll.h"
#include "app/ui/kuangdong/KuangDongMapUI.h"
#include "app/ui/kuangdong/KuangDongMsg.h"

namespace {

using MineRoadTest = LoginRoadFixture;

TEST_F(MineRoadTest, AMonsterFallsItsBoxOpensAndTheEntryLeadsDown) {
    ASSERT_NE(logInToMainCity(), nullptr);
    recordTextTips();
    KuangDongDataPoll& mine = KuangDongDataPoll::get();
    ASSERT_TRUE(waitFor([&] { return mine.getSMKDData().has_value(); })) << "fetched on the way in";
    client.open(eUI::UI_KuangDongMainUI);
    ASSERT_TRUE(idle());
    const auto cell = [&](int pos) { return mine.getSMKDData()->MapData[static_cast<std::size_t>(pos - 1)]; };
    const auto tap = [&](int pos) {
        client.close(eUI::UI_CommonUIShowTips);
        client.step();
        return client.tap("//Panel_cell" + std::to_string(pos) + "/Image_zhuan");
    };
    const auto locked = [&](int pos) {
        return client.find("//Panel_cell" + std::to_string(pos) + "/Image_clock")->isVisible();
    };
    EXPECT_EQ(client.text("//Text_myLayer"), "1");
    EXPECT_EQ(client.text("//Label_ChallengeTimesValue"), "20/10");

    // The gold box at 10 stands beside the monster at 9.
    EXPECT_TRUE(locked(10));
    ASSERT_TRUE(tap(10));
    EXPECT_EQ(cell(10).GeziState, 0);
    ASSERT_TRUE(tap(9));
    ASSERT_TRUE(waitFor([&] { return cell(9).GeziState == 1; }));
    ASSERT_TRUE(idle());
    EXPECT_FALSE(locked(10));
    EXPECT_EQ(mine.getAttackNum(), 9u);
    ASSERT_TRUE(tap(10));
    ASSERT_TRUE(waitFor([&] { return cell(10).GeziState == 1; }));

    // The rock at 15 hides a monster: once the dig has played, its neighbours lock.
    ASSERT_TRUE(tap(15));
    ASSERT_TRUE(waitFor([&] { return cell(15).GeziType == 5; }));
    ASSERT_TRUE(idle());
    client.runFor(1);
    EXPECT_TRUE(locked(14));
    EXPECT_TRUE(locked(22));
    EXPECT_FALSE(locked(23));
    EXPECT_EQ(client.text("//Label_ChallengeTimesValue"), "19/10");

    ASSERT_TRUE(tap(33));
    ASSERT_TRUE(waitFor([&] { return mine.getCurLayer() == 2; }));
    ASSERT_TRUE(idle());
    EXPECT_EQ(client.text("//Text_myLayer"), "2");
    EXPECT_FALSE(client.window<KuangDongMapUI>(eUI::UI_KuangDongMainUI)->busy());
}

}  // namespace
