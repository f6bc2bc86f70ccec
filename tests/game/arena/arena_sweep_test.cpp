// The sweep: the confirm window's count, cost and energy checks and its remembered auto-use choice, and the
// consecutive fights: one row per accepted fight, energy items used on the way, refused fights sent again,
// and the loop's end at the count.

#include "game/arena/ArenaFixture.h"

#include "app/public/BagPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/RankedArenaPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/arena/ArenaFightConfirmUI.h"
#include "app/ui/arena/ArenaWindowIds.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "support/DataFolder.h"

#include "engine/ui/LayoutLoader.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

using arenatest::entry;

// Drives the sweep with no server behind it: the tests push the replies themselves and count the
// requests the client sends. A sweep starts in the confirm window, which either refuses and stays
// open or gives way to the fight window, whose first request needs no waiting when energy is at
// hand. After that each outcome leads to the next request about a second later, so a test has to
// answer and then run the clock. Energy and item counts are set by hand, as nothing here deducts
// them.
class ArenaSweepTest : public arenatest::ArenaFixture {
  protected:
    // The base set-up comes first because the data folder is placed in its client's temporary
    // directory.
    void SetUp() override {
        ArenaFixture::SetUp();
        // The sample table has another item under the energy item's id; this suite's copy has the energy
        // item.
        const std::filesystem::path folder = client_.tempDir() / "arena-data";
        // Has to exist before the read below, which takes commoditys.json from this folder. One
        // row is then replaced and the whole table written back, so the other items keep their
        // sample values.
        data_ = std::make_unique<DataFolder>(folder);
        std::ifstream in(folder / "commoditys.json");
        nlohmann::json table = nlohmann::json::parse(in);
        table["40002"] = {{"defineid", 40002}, {"name", "精力丹"},       {"describe", "使用后获得10点精力"},
                          {"color", 3},        {"icon", 40002},          {"iconpath", "item"},
                          {"pos", "nomalcom"}, {"typeid", "commoditys"}, {"quickuse", 1}};
        data_->table("commoditys", table.dump());
        // Runs after the table is changed, so that the inventory is set up with the energy item in
        // place.
        InventoryData::get().initData();
        opponent_.guid = "r130";
        opponent_.rank = 130;
        opponent_.isRobot = true;
        opponent_.name = "对手";
        opponent_.color = 3;
    }
    std::shared_ptr<ArenaFightConfirmUI> openConfirm() {
        // No server answers here: a wait left from the last fight must not cover the dialog.
        client_.close(eUI::UI_WAITINGLAYER);
        client_.open(eUI::UI_FightConfirmUI, ArenaFightConfirmUI::Args{.object = opponent_});
        client_.runFor(0.2);
        return client_.window<ArenaFightConfirmUI>(eUI::UI_FightConfirmUI);
    }
    // The count is the new holding and is not added to the old one: 1 followed by 0 stands for an
    // item that was used up.
    void giveEnergyItems(std::uint32_t count) {
        InventoryData::get().onRecvDataList(
            "updateone", {pkt::InventoryItem{static_cast<std::uint32_t>(ITEM_ID_JLD), count, 0}});
        client_.step();
    }
    // Starts `count` sweeps through the confirm window.
    std::shared_ptr<ArenaConFightUI> sweep(int count, bool automatic) {
        // checkInfo takes a change and not a total, so the difference is passed: to reach 10 from
        // 1 it gets 9.
        const auto confirm = openConfirm();
        confirm->checkInfo(count - confirm->count());
        // Both the stored choice and the box of the dialog already open are brought to the wanted
        // state; the box is tapped only when it differs, since a tap flips it.
        GlobalFun::SaveKey(ArenaFightConfirmUI::kAutoKey, automatic ? "1" : "0");
        if (confirm->isAuto() != automatic) {
            client_.tap("//Image_touch");
        }
        // When the tap fails, the message lists the open windows, which shows what may have
        // covered the button.
        EXPECT_TRUE(client_.tap("//Button_buy")) << [this] {
            std::string open;
            for (const WindowId id : client_.order()) {
                open += std::string(eUIToString(id)) + " ";
            }
            return open;
        }();
        client_.step();
        // Null when the dialog refused to start, which the energy test relies on.
        return client_.window<ArenaConFightUI>(eUI::UI_ArenaConFightUI);
    }
    // Plays the server's outcome of one fight: 0 accepts it, and another code refuses it. The
    // reward amount of 20 is the one the prestige label is checked against.
    void answer(std::uint32_t errorcode) {
        pkt::S2C_ArenaEnterBattle reply;
        reply.errorcode = errorcode;
        reply.WinFlag = 1;
        reply.CleanUp = true;
        reply.Reward = {{59, 0, 20}, {52, 0, 1000}, {14, 0, 50}};
        push(PktType::S2C_ArenaEnterBattle, reply);
    }
    // Counts from the start of the test and does not restart with a new sweep, so expected numbers
    // carry on across fight windows.
    std::size_t fights() { return client_.sentCount(PktType::C2S_ArenaEnterBattle); }

    ArenaObject opponent_;
    std::unique_ptr<DataFolder> data_;
};

TEST_F(ArenaSweepTest, TheCountStaysWithinOneToNinetyNineAndItsCostTurnsRedWhenEnergyIsShort) {
    const auto confirm = openConfirm();
    ASSERT_NE(confirm, nullptr);
    struct Step {
        int delta;
        int count;
    };
    // The steps build on each other: 1 + 99 is held at 99, one more changes nothing, 99 - 10 gives
    // 89 and 89 - 88 gives 1.
    for (const Step& s :
         {Step{-10, 1}, Step{-1, 1}, Step{99, 99}, Step{1, 99}, Step{-10, 89}, Step{-88, 1}}) {
        confirm->checkInfo(s.delta);
        EXPECT_EQ(confirm->count(), s.count) << "delta " << s.delta;
    }
    // Raises the count from 1 to 5, which at 2 energy a fight costs 10: 9 energy is one short and
    // 10 is just enough.
    confirm->checkInfo(4);
    setEnergy(9);
    giveEnergyItems(5);
    // A change of 0 keeps the count and only brings the cost label up to date with the new energy.
    confirm->checkInfo(0);
    EXPECT_EQ(client_.text("//Label_cost"), "10");
    EXPECT_EQ(confirm->costLabel()->getTextColor(), (engine::Color4B{255, 0, 0, 255}))
        << "items are not counted";
    setEnergy(10);
    confirm->checkInfo(0);
    EXPECT_EQ(confirm->costLabel()->getTextColor(), (engine::Color4B{32, 62, 50, 255}));
}

TEST_F(ArenaSweepTest, TooLittleEnergyOpensThePurchaseOrTheQuickUseAndStartsNothing) {
    struct Case {
        const char* what;
        std::int64_t energy;
        std::uint32_t items;
        bool automatic;
        int count;
        WindowId opens;
    };
    // Two fights cost 4, so 3 energy is short in the first two cases, and holding an item decides
    // which window opens. In the third, one item is worth 10 energy but six fights cost 12, so
    // auto-use cannot cover them either.
    for (const Case& c : {Case{"no items", 3, 0, false, 2, eUI::UI_ShopPurchasePower},
                          Case{"items, no auto-use", 3, 1, false, 2, eUI::UI_QuickUseTypeOne},
                          Case{"auto-use short even with items", 0, 1, true, 6, eUI::UI_ShopPurchasePower}}) {
        SCOPED_TRACE(c.what);
        setEnergy(c.energy);
        giveEnergyItems(c.items);
        const auto fightWindow = sweep(c.count, c.automatic);
        EXPECT_EQ(fightWindow, nullptr);
        EXPECT_TRUE(client_.isOpen(c.opens));
        EXPECT_TRUE(client_.isOpen(eUI::UI_FightConfirmUI)) << "the confirm window stays";
        EXPECT_EQ(fights(), 0u);
        // Both windows are closed so that the next case does not find them still open.
        client_.close(c.opens);
        client_.close(eUI::UI_FightConfirmUI);
        client_.step();
    }
}

TEST_F(ArenaSweepTest, TenAcceptedFightsGiveTenNumberedRowsAndNoEleventhRequest) {
    const auto fightWindow = sweep(10, false);
    ASSERT_NE(fightWindow, nullptr);
    EXPECT_FALSE(client_.isOpen(eUI::UI_FightConfirmUI));
    EXPECT_EQ(GlobalFun::GetKey(ArenaFightConfirmUI::kAutoKey), "0") << "the cleared box is remembered";
    EXPECT_FALSE(fightWindow->finishButton()->isVisible());
    for (std::size_t fight = 1; fight <= 10; ++fight) {
        // Each request is awaited before it is answered, so every reply belongs to a fight that
        // was really sent.
        ASSERT_TRUE(client_.runUntil([&] { return fights() == fight; }, 3)) << "fight " << fight;
        const auto sent = client_.lastSent<pkt::C2S_ArenaEnterBattle>(PktType::C2S_ArenaEnterBattle);
        EXPECT_TRUE(sent->CleanUp);
        EXPECT_EQ(sent->TargetID, "r130");
        answer(0);
    }
    // Well beyond the pause of about a second between fights, so an eleventh request would have
    // gone out by now.
    client_.runFor(3);
    EXPECT_EQ(fights(), 10u);
    ASSERT_EQ(fightWindow->list()->getItemCount(), 10u);
    const auto* tenth = engine::ui::findByName(fightWindow->list()->getItems()[9].get(), "//Label_time");
    EXPECT_EQ(dynamic_cast<const engine::ui::Text*>(tenth)->getString(), gamedata::getConsStr(110230, {10}));
    const auto* prestige =
        engine::ui::findByName(fightWindow->list()->getItems()[0].get(), "//Label_prestige");
    EXPECT_EQ(dynamic_cast<const engine::ui::Text*>(prestige)->getString(), "20");
    EXPECT_TRUE(fightWindow->finishButton()->isVisible());
    EXPECT_FALSE(pool().getBattleInfo().result.has_value()) << "sweeps leave the played result alone";

    // A new dialog takes its box from the stored choice, so this checks the saved key from the
    // reading side.
    const auto again = openConfirm();
    EXPECT_FALSE(again->isAuto()) << "the next confirm opens with the box cleared";
}

TEST_F(ArenaSweepTest, AutoUseSpendsAnEnergyItemAndGoesOnWhenItsCountChanges) {
    setEnergy(0);
    giveEnergyItems(1);
    const auto fightWindow = sweep(1, true);
    ASSERT_NE(fightWindow, nullptr) << "0 energy and one item cover one fight";
    // The item is requested first and the fight held back, because there is no energy to pay for
    // it yet.
    EXPECT_EQ(fights(), 0u);
    EXPECT_EQ(client_.sentCount(PktType::C2S_InventoryUseItem), 1u);
    EXPECT_TRUE(fightWindow->waitsForItem());
    // Energy is set before the item count, since the change of the count is what sends the fight.
    setEnergy(10);
    giveEnergyItems(0);
    EXPECT_EQ(fights(), 1u) << "the used item's change starts the fight";
    EXPECT_FALSE(fightWindow->waitsForItem());
}

TEST_F(ArenaSweepTest, ARefusedFightIsSentAgainAndARankGapRefusalLeavesTheLoopWaiting) {
    auto fightWindow = sweep(5, false);
    ASSERT_NE(fightWindow, nullptr);
    answer(0);
    ASSERT_TRUE(client_.runUntil([&] { return fights() == 2; }, 3));
    // Refuses the second fight. The 0.9 and 0.2 that follow lie on either side of the one-second
    // pause, so the repeat is seen neither early nor missing.
    answer(3);
    EXPECT_EQ(fightWindow->list()->getItemCount(), 1u) << "no row for a refused fight";
    client_.runFor(0.9);
    EXPECT_EQ(fights(), 2u) << "not before a second";
    client_.runFor(0.2);
    EXPECT_EQ(fights(), 3u) << "the same fight again";
    answer(0);
    client_.runFor(1.1);
    EXPECT_EQ(fights(), 4u);
    EXPECT_EQ(fightWindow->list()->getItemCount(), 2u);
    // Four requests have gone out, but only two were accepted, so the loop stands at its third
    // fight.
    EXPECT_EQ(fightWindow->index(), 3) << "the refused fight counted for nothing";
    client_.close(eUI::UI_ArenaConFightUI);
    client_.step();
    client_.runFor(2);
    EXPECT_EQ(fights(), 4u) << "closing ends the loop";

    // The new sweep sends the fifth request at once. The rank-gap message and the fresh list that
    // follow are not fight outcomes, so neither moves the loop on.
    fightWindow = sweep(5, false);
    push(PktType::S2C_ArenaBattleInValid, pkt::S2C_ArenaBattleInValid{});
    EXPECT_TRUE(tipShown("排名差距太大了, 将刷新列表"));
    push(PktType::S2C_ArenaPlayerList, pkt::S2C_ArenaPlayerList{{entry("me", 120)}});
    client_.runFor(3);
    EXPECT_EQ(fights(), 5u) << "no outcome came, so the loop waits";
    EXPECT_FALSE(fightWindow->stopped());
    EXPECT_TRUE(client_.isShown(eUI::UI_ArenaConFightUI));
    answer(0);
    client_.runFor(1.1);
    EXPECT_EQ(fights(), 6u) << "a late outcome still moves it on";
}

}  // namespace
