// The arena window: the ladder it draws, the checks of a tap in their order, the sweep buttons, the list
// requests while a fight is pending, the win animation and the server boss's hours.

#include "game/arena/ArenaFixture.h"

#include "app/public/RankedArenaPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/arena/ArenaUI.h"
#include "app/ui/arena/ArenaWindowIds.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/shop/ShopPurchasePowerUI.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/TouchInput.h"

#include <initializer_list>

namespace {

using arenatest::entry;
using arenatest::ladder;

// Drives the arena window through a test client: packets, direct calls and events go in, and rows,
// open windows, tips and sent packets are read back. A pushed list fills the pool, the rows are
// drawn from it, a tap on an entry sends a challenge, and the battle's result waits in the pool
// until the battle-over event. A win then swaps two ranks, animates, and asks for a fresh list,
// whose arrival ends the animation. Rows are numbered from 1 and pool entries from 0, so row n
// shows entry n - 1.
class ArenaWindowTest : public arenatest::ArenaFixture {
  protected:
    std::shared_ptr<ArenaUI> open(const pkt::S2C_ArenaPlayerList& list) {
        client_.open(eUI::UI_ArenaUI);
        push(PktType::S2C_ArenaPlayerList, list);
        return client_.window<ArenaUI>(eUI::UI_ArenaUI);
    }
    // Returns null when the node is missing and also when it is not a Text, since the cast fails
    // in both cases. Callers dereference the result directly, so a renamed layout node crashes the
    // case instead of failing an expectation.
    engine::ui::Text* label(engine::Node* root, const std::string& name) {
        return dynamic_cast<engine::ui::Text*>(engine::ui::findByName(root, "//" + name));
    }
    // A running total for this client, not a count per case, so a case that shares the client with
    // others compares it with a value taken before the tap.
    std::size_t challenges() { return client_.sentCount(PktType::C2S_ArenaEnterBattle); }
    // The row showing the entry of that rank.
    std::size_t rowOf(const ArenaUI& window, std::uint32_t rank) {
        // Hidden rows are skipped because their label may still hold the rank of an earlier list.
        // The result is 0 when no visible row has the rank, which is never a real row number.
        for (std::size_t i = 1; i <= ArenaUI::kRows; ++i) {
            if (window.row(i)->isVisible() &&
                label(window.row(i), "Text_rank")->getString() == std::to_string(rank)) {
                return i;
            }
        }
        return 0;
    }
};

TEST_F(ArenaWindowTest, TheLadderShowsAtMostTwentyTwoEntriesAndTheDefaultFigure) {
    pkt::S2C_ArenaPlayerList list = ladder(300, 24);
    list.List[0].Model = 0;
    list.List[1].Color = 0;
    const auto window = open(list);
    ASSERT_NE(window, nullptr);
    for (std::size_t i = 1; i <= ArenaUI::kRows; ++i) {
        EXPECT_TRUE(window->row(i)->isVisible()) << "row " << i;
    }
    // Row 22 must hold entry 21 of the list, which shows that the list is cut at its end and not
    // shifted.
    EXPECT_EQ(label(window->row(22), "Text_rank")->getString(), std::to_string(list.List[21].Rank))
        << "the 23rd entry on has no row";
    // Read from the pool and not from the row: the default replaces the 0 in the stored entry, so
    // later readers of the pool see it too.
    EXPECT_EQ(pool().getObjectList()[0].id, ArenaUI::kDefaultModel) << "model 0 is drawn and kept as 22161";
    const engine::Color4B white{255, 255, 255, 255};
    EXPECT_EQ(label(window->row(2), "Text_name")->getTextColor(), white) << "colour 0 is drawn as colour 1";
    EXPECT_EQ(label(window->row(22), "Text_name")->getString(), list.List[21].Name);
    auto* myRank = dynamic_cast<engine::ui::TextBMFont*>(client_.find("//BitmapLabel_myrank"));
    ASSERT_NE(myRank, nullptr);
    EXPECT_EQ(myRank->getString(), "300") << "the own rank though its row is not shown";
}

TEST_F(ArenaWindowTest, ATapIsCheckedForAnimationOwnEntryEnergyAndTheTopTenInThatOrder) {
    // One tap and its single permitted outcome: a message box, the energy shop, a sent challenge,
    // or nothing. UI_Main equals neither of the two windows checked below, so it demands that both
    // stay closed.
    struct Case {
        const char* what;
        std::uint32_t myRank;
        std::int64_t energy;
        std::uint32_t target;  // 0: the own entry
        bool animating;
        WindowId opens;  // UI_Main for none
        const char* box;
        bool sent;
    };
    // Several rows fail more than one check on purpose, and the window that opens tells which came
    // first. With rank 201, energy 1 and target 10, both the energy and the top ten rule refuse,
    // and the shop must win. Ranks 200 and 201 on one side and 10 and 11 on the other pin the
    // limits of the top ten rule.
    const std::vector<Case> cases{
        {"own entry", 201, 30, 0, false, eUI::UI_CommonUIMsgBox, ArenaUI::kSelfText, false},
        {"energy before the top ten", 201, 1, 10, false, eUI::UI_ShopPurchasePower, "", false},
        {"energy on any rank", 150, 1, 140, false, eUI::UI_ShopPurchasePower, "", false},
        {"top ten from 201", 201, 30, 10, false, eUI::UI_CommonUIMsgBox, ArenaUI::kTooWeakText, false},
        {"rank 11 from 201", 201, 30, 11, false, eUI::UI_Main, "", true},
        {"rank 1 from 200", 200, 30, 1, false, eUI::UI_Main, "", true},
        {"during the animation", 201, 1, 0, true, eUI::UI_Main, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pkt::S2C_ArenaPlayerList list;
        // The other entry comes first and the own one second, which is what the index in the tap
        // relies on. When the own entry is the target, the other still needs a rank, so it gets 5.
        list.List = {entry("top", c.target == 0 ? 5 : c.target), entry("me", c.myRank)};
        const auto window = open(list);
        setEnergy(c.energy);
        const std::size_t before = challenges();
        if (c.animating) {
            // The animation needs a saved target and a won result in the pool before the
            // battle-over event arrives. Both are stored by hand here, so no challenge packet is
            // sent that would disturb the count.
            pool().saveTarObject(pool().getObjectList()[0]);
            pool().saveBattleResult(pkt::S2C_ArenaEnterBattle{0, 1, c.myRank, 5, {}, {}, false});
            EventManager::sendEvent(evt::BATTLE_OVER{eFightType::FT_Arena});
            ASSERT_TRUE(window->isAnim());
        }
        // In the animated case this is the own entry with too little energy, so two later checks
        // would each open a window. That nothing opens proves the animation check comes first.
        window->touchObject(pool().getObjectList()[c.target == 0 ? 1 : 0]);
        client_.step();
        EXPECT_EQ(challenges(), before + (c.sent ? 1 : 0));
        // A sent challenge leaves the window waiting for its fight, while a refused tap must not,
        // or the window would stop asking for lists.
        EXPECT_EQ(window->isFight(), c.sent);
        for (const WindowId id :
             std::initializer_list<WindowId>{eUI::UI_CommonUIMsgBox, eUI::UI_ShopPurchasePower}) {
            EXPECT_EQ(client_.isOpen(id), c.opens == id) << eUIToString(id);
        }
        if (c.opens == eUI::UI_CommonUIMsgBox) {
            EXPECT_EQ(boxText(), c.box);
        }
        // The cases share one client and one pool. Whatever a case may have opened is closed,
        // including the shade of the animation, and the battle info is cleared, so that no pending
        // fight reaches the next case.
        client_.close(eUI::UI_CommonUIMsgBox);
        client_.close(eUI::UI_ShopPurchasePower);
        client_.close(eUI::UI_FullScreenShadeUI);
        client_.close(eUI::UI_ArenaUI);
        client_.step();
        pool().clearBattleInfo();
    }
}

TEST_F(ArenaWindowTest, AChallengeNamesTheRowsEntryAndOnlyWorseRanksOfferTheSweep) {
    const auto window = open(ladder(120, 3, 2));
    setEnergy(30);
    const std::size_t own = rowOf(*window, 120);
    // Three better ranks stand above the own entry, so it lands in row 4. The rows on either side
    // of it are then a better and a worse rank.
    ASSERT_EQ(own, 4u);
    EXPECT_FALSE(window->sweepButton(own)->isVisible()) << "not on the own row";
    EXPECT_FALSE(window->sweepButton(own - 1)->isVisible()) << "not on a better rank";
    EXPECT_TRUE(window->sweepButton(own + 1)->isVisible()) << "function 36 shows five levels before it opens";
    PlayerData::get().level = 20;
    // The same list is sent again so that the rows are drawn with the new level. At level 20 the
    // button is hidden even on a worse rank.
    push(PktType::S2C_ArenaPlayerList, ladder(120, 3, 2));
    EXPECT_FALSE(window->sweepButton(own + 1)->isVisible());

    // The flag of the row above, tapped as a player would: it bounces, then challenges.
    ASSERT_TRUE(engine::ui::tap(*engine::ui::findByName(window->row(own - 1), "//Button_qizhi")));
    // The challenge leaves after the button's bounce, so the packet is not there right after the
    // tap.
    client_.runFor(0.2);
    const auto sent = client_.lastSent<pkt::C2S_ArenaEnterBattle>(PktType::C2S_ArenaEnterBattle);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->TargetID, "r110");
    EXPECT_FALSE(sent->CleanUp);
    // The pool remembers whom the player challenged. The win animation later uses this entry to
    // find the two rows to swap.
    ASSERT_TRUE(pool().getBattleInfo().target.has_value());
    EXPECT_EQ(pool().getBattleInfo().target->rank, 110u);
}

TEST_F(ArenaWindowTest, ALostChallengeAnimatesNothingAndTheWindowAsksForNoListUntilAWin) {
    const auto window = open(ladder(120, 3));
    const std::size_t lists = client_.sentCount(PktType::C2S_ArenaPlayerList);
    window->touchObject(pool().getObjectList()[2]);
    // The second field is 0 for a loss, and both ranks stay 120, so there is nothing to swap.
    push(PktType::S2C_ArenaEnterBattle, pkt::S2C_ArenaEnterBattle{0, 0, 120, 120, {}, {}, false});
    EventManager::sendEvent(evt::BATTLE_OVER{eFightType::FT_Arena});
    client_.runFor(3);
    EXPECT_FALSE(window->isAnim());
    EXPECT_FALSE(client_.isOpen(eUI::UI_FullScreenShadeUI));
    EXPECT_TRUE(window->isFight());

    // Two ways for the window to come back into view: another window closing over it, and a direct
    // call of onShow. Neither may send a request while the lost fight still counts as pending.
    client_.open(eUI::UI_ArenaRankUI);
    client_.close(eUI::UI_ArenaRankUI);
    window->onShow({});
    EXPECT_EQ(client_.sentCount(PktType::C2S_ArenaPlayerList), lists) << "no list while the fight is pending";
    push(PktType::S2C_ArenaPlayerList, ladder(120, 5));
    // Five better ranks put the own entry in row 6.
    EXPECT_TRUE(window->row(6)->isVisible()) << "a list that comes is still drawn";
}

TEST_F(ArenaWindowTest, AWinSwapsTheRanksRefetchesTheListAndShowsTheStoredCue) {
    const auto window = open(ladder(120, 3, 1));
    const std::size_t own = rowOf(*window, 120);
    const std::size_t target = own - 1;
    window->touchObject(pool().getObjectList()[target - 1]);
    push(PktType::S2C_ArenaEnterBattle, pkt::S2C_ArenaEnterBattle{0, 1, 120, 110, {}, {}, false});
    // The reward arrives before the battle is over and is stored. Its cue window must wait until
    // the animation has ended, which is checked further down.
    push(PktType::S2C_ArenaHighestRankReward,
         pkt::S2C_ArenaHighestRankReward{120, 110, {{RewardType::unbind, 0, 50}}});
    const std::size_t lists = client_.sentCount(PktType::C2S_ArenaPlayerList);
    const bool right = window->isRight();

    EventManager::sendEvent(evt::BATTLE_OVER{eFightType::FT_Arena});
    EXPECT_TRUE(window->isAnim());
    EXPECT_TRUE(client_.isOpen(eUI::UI_FullScreenShadeUI));
    // The pool is swapped at once, before any frame runs: the entry in row 3 goes from 110 to 120
    // and the own one in row 4 from 120 to 110. The entries keep their places in the list and only
    // their ranks change.
    EXPECT_EQ(pool().getObjectList()[target - 1].rank, 120u) << "the target takes the player's rank";
    EXPECT_EQ(pool().getObjectList()[own - 1].rank, 110u);
    EXPECT_EQ(label(window->row(target), "Text_rank")->getString(), "110")
        << "the target's row shows the player";
    // The side flips for an odd target row and stays for an even one. Here the target is row 3, so
    // it flips.
    EXPECT_EQ(window->isRight(), target % 2 == 1 ? !right : right);

    // The new list request marks the end of the animation, so the case waits for it, for at most
    // five seconds, instead of relying on an exact length.
    ASSERT_TRUE(client_.runUntil([&] { return client_.sentCount(PktType::C2S_ArenaPlayerList) > lists; }, 5));
    EXPECT_TRUE(client_.isOpen(eUI::UI_ArenaUpCueUI));
    EXPECT_FALSE(client_.isOpen(eUI::UI_FullScreenShadeUI));
    EXPECT_FALSE(window->isFight());
    EXPECT_FALSE(pool().getBattleInfo().target.has_value());
    EXPECT_TRUE(window->isAnim()) << "until the new list arrives";
    push(PktType::S2C_ArenaPlayerList, ladder(110, 3));
    EXPECT_FALSE(window->isAnim());
    // The animation works on the figures of these two rows, so both must be visible again once the
    // new list is drawn.
    for (const std::size_t row : {own, target}) {
        engine::Node* figure = engine::ui::findByName(window->row(row), "//Image_icon");
        ASSERT_NE(figure, nullptr);
        EXPECT_TRUE(figure->isVisible()) << "row " << row << " draws its figure again after the swap";
    }
}

TEST_F(ArenaWindowTest, AWinWhoseEntriesLeftTheListClosesTheShade) {
    const auto window = open(ladder(120, 3));
    window->touchObject(pool().getObjectList()[2]);
    push(PktType::S2C_ArenaEnterBattle, pkt::S2C_ArenaEnterBattle{0, 1, 120, 110, {}, {}, false});
    pkt::S2C_ArenaPlayerList others;
    // This list replaces the pool between the result and the end of the battle, so neither the
    // player nor the target has a row left to animate. The win must still end cleanly, since a
    // shade left open would block the window.
    others.List = {entry("x", 1), entry("y", 2)};
    push(PktType::S2C_ArenaPlayerList, others);
    EventManager::sendEvent(evt::BATTLE_OVER{eFightType::FT_Arena});
    client_.step();
    EXPECT_FALSE(client_.isOpen(eUI::UI_FullScreenShadeUI));
    EXPECT_FALSE(window->isAnim()) << "taps work again";
}

TEST_F(ArenaWindowTest, TheServerBossOpensFromTwelveToTheEndOfNineteen) {
    struct Case {
        int hour;
        int minute;
        bool opens;
        const char* tip;
    };
    const auto window = open(ladder(120, 1));
    // The minutes on both sides of each limit: 11:59 and 20:00 are refused with different tips,
    // 12:00 and 19:59 open the window.
    for (const Case& c : {Case{11, 59, false, ArenaUI::kBossLaterText}, Case{12, 0, true, nullptr},
                          Case{19, 59, true, nullptr}, Case{20, 0, false, ArenaUI::kBossEndedText}}) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        setServerClock(c.hour, c.minute);
        tips_.clear();
        const std::size_t asked = client_.sentCount(PktType::CS_LookDownService_Main);
        window->openLookDown();
        client_.step();
        EXPECT_EQ(client_.isOpen(eUI::UI_ArenaLookDownServiceUI), c.opens);
        // Opening the window also requests the boss's data, and a refused attempt must send
        // nothing.
        EXPECT_EQ(client_.sentCount(PktType::CS_LookDownService_Main), asked + (c.opens ? 1 : 0));
        if (c.tip != nullptr) {
            EXPECT_TRUE(tipShown(c.tip));
        }
        client_.close(eUI::UI_ArenaLookDownServiceUI);
    }
    // The server can show or hide the button by itself, whatever the hour: 1 shows it and 0 hides
    // it.
    push(PktType::SC_LookDownService_Open, pkt::SC_LookDownService_Open{1});
    EXPECT_TRUE(client_.find("//Button_lookdown")->isVisible());
    push(PktType::SC_LookDownService_Open, pkt::SC_LookDownService_Open{0});
    EXPECT_FALSE(client_.find("//Button_lookdown")->isVisible());
}

}  // namespace
