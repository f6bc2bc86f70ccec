// The extended sweep's windows: the settings window before a run, the progress window during it and the
// demon-attack settings.

#include "CleanupExFixture.h"

#include "app/global/EVT.h"
#include "app/public/CleanUpPacket.h"
#include "app/public/SweepSettingPacket.h"
#include "app/public/bagsystem/ItemExp.h"
#include "app/ui/FubenModule/CleanupExMainUI.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/Controls.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <initializer_list>

namespace cleanupextest {
namespace {

// Drives the sweep windows through a simulated client: server packets are pushed in, controls are
// tapped by name, and the tests read back the widgets, the data pool and the packets sent. The
// helpers here bring a window to a known state, either the settings window with its server answers
// or a run with its progress window, and look widgets up by name. The pool, the player data and
// the client's sent counts outlast a single step of a test, so tests that loop over cases reset
// what they depend on and compare counts with a value taken beforehand. Replies to sweeps are
// delivered by hand, which lets a test act while one is still outstanding.
class CleanupExWindowTest : public CleanupExTest {
  public:
    // The settings window as the left-count reply opens it, with the server's answers to what it asks.
    void openSettings(std::vector<pkt::CleanUpCheckPointCount> list) {
        // The wanted item goes in before the reply is pushed, because the window that opens on the
        // reply shows this item's name.
        pool().setCleanupInfo({kFragment, ItemShowType::partnersp, RewardType::commodity});
        client().push(PktType::S2C_GetCheckPointLeftCount, left(std::move(list)));
        answerSettingsWindow();
    }
    // Delivers both answers, the sell mark and the demon-attack settings, then lets the client run
    // briefly. With the default of 0 the sell mark is off.
    void answerSettingsWindow(std::uint8_t sell = 0) {
        pkt::SC_UpSetMainClearnFlag flag;
        flag.IsMainAutoSela = sell;
        client().push(PktType::SC_UpSetMainClearnFlag, flag);
        client().push(PktType::S2C_GetCleanUpSetting, pkt::S2C_GetCleanUpSetting{});
        client().runFor(0.2);
    }
    // False means either unselected or not found as a check box, so a false result alone does not
    // show that the box exists. The tests that expect false pair it with a successful tap or with
    // other checks on the same window.
    bool selected(std::string_view name) {
        auto* box = dynamic_cast<engine::ui::CheckBox*>(client().find("//" + std::string(name)));
        return box != nullptr && box->isSelected();
    }
    bool visible(std::string_view name) {
        engine::Node* node = client().find("//" + std::string(name));
        return node != nullptr && node->isVisible();
    }
    // Gives an empty vector when the list itself is absent, so a test must assert the size before
    // indexing, as the callers do.
    std::vector<engine::Node::Ptr> cells() {
        auto* list = dynamic_cast<engine::ui::ListView*>(client().find("//ListView_list"));
        return list == nullptr ? std::vector<engine::Node::Ptr>{} : list->getItems();
    }
    static engine::Node* in(const engine::Node::Ptr& cell, std::string_view name) {
        return engine::ui::findByName(cell.get(), "//" + std::string(name));
    }
    // The marker for an absent label differs from an empty string, so a failed comparison tells a
    // misnamed widget from a blank one.
    static std::string textIn(const engine::Node::Ptr& cell, std::string_view name) {
        auto* label = dynamic_cast<engine::ui::Text*>(in(cell, name));
        return label == nullptr ? "<missing>" : label->getString();
    }
    static bool shownIn(const engine::Node::Ptr& cell, std::string_view name) {
        engine::Node* node = in(cell, name);
        return node != nullptr && node->isVisible();
    }
    // A run in progress with its window open, the first sweep in flight.
    void startRun(std::vector<pkt::CleanUpCheckPointCount> list) {
        // The assertion below returns from this helper alone. If the start is refused the window
        // is not opened, but the calling test still goes on to its own checks.
        prepare(std::move(list));
        ASSERT_TRUE(pool().startCleanup());
        client().open(eUI::UI_CleanupMainUI);
        client().step();
    }
};

TEST_F(CleanupExWindowTest, TheSettingsShowTheItemTheSweepsLeftAndTheSavedSwitches) {
    struct Case {
        const char* name;
        std::int64_t level;
        bool savedAttack;
        bool attackShown;
    };
    // The attack box is selected only when the saved switch is on and the level is high enough: 40
    // with the switch on selects it, 20 with the same switch does not, and 40 with the switch off
    // does not.
    const Case cases[] = {
        {"demon invasion open", 40, true, true},
        {"demon invasion closed, saved on", 20, true, false},
        {"saved off", 40, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Level and switches are set before the window opens, since the boxes are checked as they
        // stand after opening, without any tap.
        PlayerData::get().level = c.level;
        pool().setAutoEat(true);
        pool().setAutoAttack(c.savedAttack);
        openSettings({{1, kFirst, 3}, {1, kSecond, 2}});
        ASSERT_TRUE(client().isShown(eUI::UI_CleanupSet1UI));
        EXPECT_EQ(client().text("//Text_name"), "剑客碎片");
        // The count is the total over the listed checkpoints: 3 + 2 = 5.
        EXPECT_EQ(client().text("//Text_count"), "5");
        EXPECT_TRUE(selected("CheckBox_1"));
        EXPECT_EQ(selected("CheckBox_2"), c.attackShown);
        // Each case needs a newly opened window; one left open would still carry the previous
        // case's boxes.
        client().close(eUI::UI_CleanupSet1UI);
        client().step();
    }

    // While the demon invasion is closed the box cannot be switched on, by the box or by its label.
    PlayerData::get().level = 20;
    // With the saved switch off the box starts unselected, so a tap that wrongly got through would
    // show as a selected box.
    pool().setAutoAttack(false);
    openSettings({{1, kFirst, 3}});
    for (const char* touched : {"//CheckBox_2", "//Image_touch2"}) {
        SCOPED_TRACE(touched);
        // Cleared for each tap, so that the single tip counted below belongs to this tap and not
        // to the one before.
        tips_.clear();
        ASSERT_TRUE(client().tap(touched));
        EXPECT_FALSE(selected("CheckBox_2"));
        EXPECT_EQ(tips_.size(), 1u) << "the function-closed tip";
    }
    // The first box starts selected because the loop above left auto-eat on, so one tap on its
    // label must turn it off.
    ASSERT_TRUE(client().tap("//Image_touch1"));
    EXPECT_FALSE(selected("CheckBox_1")) << "the label flips its box";
}

TEST_F(CleanupExWindowTest, ConfirmSavesStartsAndOpensTheProgressOnlyWhenTheFirstStepWentOn) {
    struct Case {
        const char* name;
        std::int64_t level;
        std::int64_t stamina;
        bool settingsStay;
        bool progress;
    };
    // The three outcomes of a confirm: at stamina 100 the settings close and the progress opens;
    // at stamina 2 the settings still close, but the power purchase window comes up in place of
    // the progress; at level 0 nothing starts and the settings stay.
    const Case cases[] = {
        {"a sweep goes out", 30, 100, false, true},
        {"stamina short at the first step", 30, 2, false, false},
        {"sweeping closed", 0, 100, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerData::get().level = c.level;
        setStamina(c.stamina);
        // Starting from off, the one tap on the label below turns the box on. Finding auto-eat on
        // afterwards therefore proves that the confirm saved it, not that it was on already.
        pool().setAutoEat(false);
        openSettings({{1, kFirst, 2}});
        ASSERT_TRUE(client().tap("//Image_touch1"));
        // Sent packets add up over the cases, so both counts are taken here and only the
        // difference is checked.
        const std::size_t flagsBefore = client().sentCount(PktType::CS_UpSetMainClearnFlag);
        const std::size_t sweepsBefore = sweeps();
        ASSERT_TRUE(client().tap("//Button_ok"));
        client().runFor(0.2);
        EXPECT_EQ(client().isOpen(eUI::UI_CleanupSet1UI), c.settingsStay);
        EXPECT_EQ(client().isOpen(eUI::UI_CleanupMainUI), c.progress);
        EXPECT_EQ(sweeps() - sweepsBefore, c.progress ? 1u : 0u);
        if (!c.settingsStay) {
            EXPECT_TRUE(pool().getAutoEat());
            EXPECT_EQ(GlobalFun::GetKey(CleanupExDataPool::kAutoEatKey), "1");
            EXPECT_EQ(client().sentCount(PktType::CS_UpSetMainClearnFlag), flagsBefore + 1);
        }
        // The purchase window is expected only in the second case: its stamina of 2 is below 6 and
        // the settings have closed. The third case has 100 and keeps its settings open.
        EXPECT_EQ(client().isOpen(eUI::UI_ShopPurchasePower), c.stamina < 6 && !c.settingsStay);
        // Closes the windows of whichever outcome occurred, so that none is still open when the
        // next case checks which ones are.
        for (const WindowId id : std::initializer_list<WindowId>{eUI::UI_CleanupSet1UI, eUI::UI_CleanupMainUI,
                                                                 eUI::UI_ShopPurchasePower}) {
            client().close(id);
        }
        // A sweep that went out is answered before the next case begins, so that the next confirm
        // does not meet one still waiting for its reply.
        if (pool().isEx()) {
            answer();
        }
        client().step();
    }
}

TEST_F(CleanupExWindowTest, TheSellMarkFollowsTheServerAndReachesItOnlyWithTheConfirm) {
    pool().setCleanupInfo({kFragment, ItemShowType::partnersp, RewardType::commodity});
    // Pushed directly rather than through openSettings, which would deliver the server's answer at
    // once. The checks that follow need the window as it stands before that answer.
    client().push(PktType::S2C_GetCheckPointLeftCount, left({{1, kFirst, 2}}));
    EXPECT_EQ(client().sentCount(PktType::CS_UpSetMainClearnFlagInit), 1u) << "asked for when opened";
    EXPECT_FALSE(visible("select_icon"));
    answerSettingsWindow(1);
    EXPECT_TRUE(visible("select_icon"));
    // This tap changes the mark in the window alone: after the close below, no flag packet may
    // have gone out, and the next opening must not remember it.
    ASSERT_TRUE(client().tap("//but_sell"));
    EXPECT_FALSE(visible("select_icon"));
    ASSERT_TRUE(client().tap("//Button_close"));
    client().runFor(0.2);
    EXPECT_EQ(client().sentCount(PktType::CS_UpSetMainClearnFlag), 0u) << "closing sends nothing";

    client().push(PktType::S2C_GetCheckPointLeftCount, left({{1, kFirst, 2}}));
    EXPECT_EQ(client().sentCount(PktType::CS_UpSetMainClearnFlagInit), 2u) << "the next opening asks again";
    answerSettingsWindow(1);
    EXPECT_TRUE(visible("select_icon")) << "and shows the server's value";
    // The mark was on from the server's value of 1, so this tap turns it off and the confirm must
    // send 0.
    ASSERT_TRUE(client().tap("//but_sell"));
    ASSERT_TRUE(client().tap("//Button_ok"));
    const auto sent = client().lastSent<pkt::CS_UpSetMainClearnFlag>(PktType::CS_UpSetMainClearnFlag);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->IsMainAutoSela, 0u) << "the confirm sends the mark as left";
}

TEST_F(CleanupExWindowTest, WithNothingLeftTheConfirmIsDimmedAndDoesNothing) {
    pool().setCleanupInfo({kFragment, ItemShowType::partnersp, RewardType::commodity});
    // The list is placed in the pool and the window opened by its id, so the test does not rely on
    // a reply with nothing left opening the window.
    pool().setCleanupList(left({{1, kFirst, 0}}));
    client().open(eUI::UI_CleanupSet1UI);
    answerSettingsWindow();
    auto* ok = dynamic_cast<engine::ui::Button*>(client().find("//Button_ok"));
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->isBright());
    // The tap's own result is not asserted. What matters is the outcome: the window stays open and
    // no sweep is sent.
    client().tap("//Button_ok");
    client().runFor(0.2);
    EXPECT_TRUE(client().isOpen(eUI::UI_CleanupSet1UI));
    EXPECT_EQ(sweeps(), 0u);
}

TEST_F(CleanupExWindowTest, ResultsSummaryAndLateResultsFollowEachOtherInTheList) {
    // Below the sample level table's top, where the experience would read as full.
    PlayerData::get().level = 9;
    startRun({{1, kFirst, 3}});
    EXPECT_FALSE(visible("Button_stop"));
    EXPECT_FALSE(visible("Button_finish"));
    answer();
    ASSERT_EQ(cells().size(), 1u);
    EXPECT_TRUE(visible("Button_stop")) << "with the first result";
    EXPECT_EQ(textIn(cells()[0], "Label_ExpValue"), "100");
    EXPECT_EQ(textIn(cells()[0], "Label_MoneyValue"), "200");
    EXPECT_FALSE(shownIn(cells()[0], "Label_Nothing"));

    ASSERT_TRUE(client().tap("//Button_stop"));
    ASSERT_EQ(cells().size(), 2u) << "the summary at once";
    // One result of 200 was counted before the stop, so the summary shows the same 200.
    EXPECT_EQ(textIn(cells()[1], "Label_bind"), "200");
    EXPECT_TRUE(visible("Button_finish"));
    EXPECT_FALSE(visible("Button_stop"));

    // The level-up popup's early finish while a sweep is in flight: the result comes after the summary.
    client().runFor(0.6);
    EXPECT_EQ(sweeps(), 1u) << "the stop was honoured";
    // Clears the first run and closes its window, so that the second run starts with an empty list
    // and the cell counts below begin from zero.
    pool().clearInfo();
    client().close(eUI::UI_CleanupMainUI);
    client().step();
    startRun({{1, kFirst, 3}});
    // The second run's sweep is still unanswered here, so nothing has been counted. The finish
    // button must appear all the same, and the reply delivered afterwards must still get its row.
    pool().finishCleanup();
    EXPECT_TRUE(cells().empty()) << "no summary before anything was counted";
    EXPECT_TRUE(visible("Button_finish"));
    answer();
    ASSERT_EQ(cells().size(), 1u);
    EXPECT_TRUE(visible("Button_stop")) << "a late result shows the stop button again";

    ASSERT_TRUE(client().tap("//Button_finish"));
    client().step();
    EXPECT_FALSE(client().isOpen(eUI::UI_CleanupMainUI));
    EXPECT_TRUE(pool().getCleanupInfo().list.empty()) << "closing clears the run";
    EXPECT_FALSE(pool().getFinishInfo().bind);
    client().runFor(1);
    // The total covers both runs, one sweep each. A third would mean that the run went on after
    // its window was closed.
    EXPECT_EQ(sweeps(), 2u) << "and nothing more is swept";
}

TEST_F(CleanupExWindowTest, AFailedFirstReplyEndsWithoutASummary) {
    startRun({{1, kFirst, 3}});
    // A failed reply gives neither a result row nor a summary, but the finish button must still
    // appear so that the player can leave the window.
    answer(5);
    EXPECT_TRUE(cells().empty());
    EXPECT_TRUE(visible("Button_finish"));
}

TEST_F(CleanupExWindowTest, SevenRewardsMakeTwoRowsAndSoldHeroesAddTheirValue) {
    pkt::SC_UpSetMainClearnFlag flag;
    flag.IsMainAutoSela = 1;
    // The flag arrives before the progress window exists, so the check on sells() shows that the
    // value is kept until the window opens.
    client().push(PktType::SC_UpSetMainClearnFlag, flag);
    PlayerData::get().level = 9;
    startRun({{1, kFirst, 3}});
    auto window = client().window<CleanupExMainUI>(eUI::UI_CleanupMainUI);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->sells());

    pkt::S2C_CleanUp swept = reply(*lastSweep());
    // Two copies of one hero make a single reward entry. With the six commodities below that gives
    // seven icons, enough to spill into a second row.
    swept.Reward = {{RewardType::partner, static_cast<std::uint32_t>(kHero), 2}};
    for (const std::uint32_t id : {40001, 40002, 40004, 40100, 40101, 40200}) {
        swept.Reward.push_back({RewardType::commodity, id, 1});
    }
    swept.ExtraBind = 4;
    client().push(PktType::S2C_CleanUp, swept);
    ASSERT_EQ(cells().size(), 1u);
    const engine::Node::Ptr cell = cells()[0];
    const std::int64_t value = itemmodel::GetPartnerExpConfig(kHero, 1);
    // With a value of zero the money text would be the same whether or not the heroes were sold,
    // and the checks below would prove nothing.
    ASSERT_GT(value, 0) << "the fixture's hero must be worth something";
    // The sale value is added to the base money, while the extra amount stays a separate suffix. A
    // hero worth 50 would give 200 + 2 * 50, shown as "300+4".
    EXPECT_EQ(textIn(cell, "Label_MoneyValue"), std::to_string(200 + 2 * value) + "+4");

    engine::Node* grid = in(cell, "Panel_item");
    ASSERT_NE(grid, nullptr);
    const auto& icons = grid->getChildren();
    ASSERT_EQ(icons.size(), 7u);
    const float rowHeight = 120;
    EXPECT_EQ(grid->getContentSize().height, 2 * rowHeight);
    EXPECT_EQ(cell->getContentSize().height, 210 + rowHeight) << "the cell grows by one row";
    int topRow = 0;
    for (const auto& icon : icons) {
        // Positions are measured from the bottom, so with two rows the upper one sits at y = 120
        // and the lower one at y = 0.
        topRow += icon->getPositionY() == rowHeight ? 1 : 0;
    }
    EXPECT_EQ(topRow, 5) << "five on the top row, then two";
    EXPECT_EQ(icons[6]->getPositionY(), 0);
    // With five icons to a row, index 6 is the second icon of the second row and lines up with
    // index 1 above it.
    EXPECT_EQ(icons[6]->getPositionX(), icons[1]->getPositionX());
    EXPECT_TRUE(shownIn(icons[0], "sell_icon"));
    EXPECT_FALSE(shownIn(icons[1], "sell_icon"));
    EXPECT_EQ(textIn(icons[0], "Text_num"), "x2");

    pool().stopCleanup();
    ASSERT_EQ(cells().size(), 2u);
    // Here the extra amount is part of the sum, unlike in the cell's text: 200 + 4 = 204, plus the
    // value of both heroes.
    EXPECT_EQ(textIn(cells()[1], "Label_bind"), std::to_string(204 + 2 * value)) << "every sold hero counts";
}

TEST_F(CleanupExWindowTest, ADemonResultNamesTheDemonAndShowsTheKillOnlyWhenKilled) {
    // Tokens must be held during the loop, because its cells are checked for not showing the tip
    // that appears at zero.
    setWarTokens(2);
    addDemon(kRoleId, 1);
    prepare({{1, kFirst, 3}}, false, true);
    ASSERT_TRUE(pool().startCleanup());
    client().open(eUI::UI_CleanupMainUI);
    client().step();
    struct Case {
        const char* name;
        std::string owner;
        std::uint8_t alive;
        std::string title;
        bool kill;
    };
    // In this reply an Alive of 1 goes with the kill line and 0 with none. The first owner has a
    // demon added above, so its name and level appear; "role-9" has none and gets the general
    // title.
    const Case cases[] = {
        {"known demon, killed", kRoleId, 1, "遭遇魔将·35", true},
        {"unknown owner, not killed", "role-9", 0, "遭遇兽族入侵", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pkt::S2C_CleanUp demon = reply(*lastSweep());
        demon.CleanUpType = CleanUpType::MonsterUprising;
        demon.Param = {c.owner};
        demon.Alive = c.alive;
        demon.Cost = 2;
        demon.Damage = "98765";
        demon.GX = 5;
        demon.ZG = 3;
        client().push(PktType::S2C_CleanUp, demon);
        // Replies append to the list, so the newest cell is the last one.
        const engine::Node::Ptr cell = cells().back();
        EXPECT_EQ(textIn(cell, "Label_Title"), c.title);
        EXPECT_EQ(textIn(cell, "Label_hurt"), "98765");
        EXPECT_EQ(textIn(cell, "Label_cost"), "2");
        EXPECT_EQ(shownIn(cell, "Label_kill"), c.kill);
        if (c.kill) {
            EXPECT_EQ(textIn(cell, "Label_kill"), "成功击杀魔将·35");
        }
        EXPECT_FALSE(shownIn(cell, "Label_tu_tip"));
        // Gives the run time to send its next sweep, which lastSweep() then supplies for the
        // following reply.
        client().runFor(0.55);
    }
    // Set to zero before the last reply, so that its cell is added with no tokens held.
    setWarTokens(0);
    pkt::S2C_CleanUp last = reply(*lastSweep());
    last.CleanUpType = CleanUpType::MonsterUprising;
    last.Param = {kRoleId};
    client().push(PktType::S2C_CleanUp, last);
    EXPECT_TRUE(shownIn(cells().back(), "Label_tu_tip")) << "no war tokens left";
}

TEST_F(CleanupExWindowTest, FightingANewDemonStopsTheRunAndClosesTheWindow) {
    startRun({{1, kFirst, 3}});
    EventManager::sendEvent(EVT::MOSHEN_COMEUP_FIGHT);
    client().step();
    EXPECT_FALSE(client().isOpen(eUI::UI_CleanupMainUI));
    EXPECT_FALSE(pool().isRunning());
    // The reply to the sweep already in flight arrives after the stop. It must not set the run
    // going again, so the count stays at one after a further second.
    answer();
    client().runFor(1);
    EXPECT_EQ(sweeps(), 1u);
}

TEST_F(CleanupExWindowTest, TheStaminaItemsHeldFollowTheBag) {
    holdItems(ITEM_ID_TLD, 4);
    client().open(eUI::UI_CleanupMainUI);
    client().step();
    EXPECT_EQ(client().text("//Text_xc"), "4");
    // The window stays open across this change, so the label has to follow the bag and not merely
    // read it on opening.
    holdItems(ITEM_ID_TLD, 3);
    EXPECT_EQ(client().text("//Text_xc"), "3");
}

TEST_F(CleanupExWindowTest, TheDemonSettingsStartFromTheServersAndAreSentOnlyOnConfirm) {
    client().open(eUI::UI_CleanupSet2UI);
    client().step();
    EXPECT_EQ(client().sentCount(PktType::C2S_GetCleanUpSetting), 1u) << "none held yet: asked for";
    // Before any answer arrives the window shows its own defaults, with the first box of group 1
    // and the cost box selected.
    EXPECT_TRUE(selected("CheckBox_group1_1"));
    EXPECT_TRUE(selected("CheckBox_cost"));
    pkt::S2C_GetCleanUpSetting settings;
    settings.MonsterUprising.AutoUse = 1;
    // Each entry sets one group: 0 selects its first box and 1 its second. So {1, 0, 1} selects
    // 1_2, 2_1 and 3_2, while AutoUse = 1 leaves the cost box unselected.
    settings.MonsterUprising.Strength = {1, 0, 1};
    client().push(PktType::S2C_GetCleanUpSetting, settings);
    const std::pair<const char*, bool> shown[] = {{"CheckBox_group1_1", false}, {"CheckBox_group1_2", true},
                                                  {"CheckBox_group2_1", true},  {"CheckBox_group2_2", false},
                                                  {"CheckBox_group3_2", true},  {"CheckBox_cost", false}};
    for (const auto& [name, on] : shown) {
        EXPECT_EQ(selected(name), on) << name;
    }

    // A box already chosen stays chosen; a touch area chooses its box and clears the partner.
    ASSERT_TRUE(client().tap("//CheckBox_group1_2"));
    EXPECT_TRUE(selected("CheckBox_group1_2"));
    ASSERT_TRUE(client().tap("//Image_touch1_1"));
    EXPECT_TRUE(selected("CheckBox_group1_1"));
    EXPECT_FALSE(selected("CheckBox_group1_2"));
    ASSERT_TRUE(client().tap("//CheckBox_group2_2"));
    EXPECT_FALSE(selected("CheckBox_group2_1"));
    ASSERT_TRUE(client().tap("//Image_touchCost"));
    ASSERT_TRUE(client().tap("//Button_ok"));
    client().step();
    EXPECT_FALSE(client().isOpen(eUI::UI_CleanupSet2UI));
    const auto sent = client().lastSent<pkt::C2S_SetCleanUpSetting>(PktType::C2S_SetCleanUpSetting);
    ASSERT_TRUE(sent);
    // Group 1 was moved to its first box (0), group 2 to its second (1), and group 3 was left on
    // its second (1).
    EXPECT_EQ(sent->MonsterUprising.Strength, (std::vector<std::uint32_t>{0, 1, 1}));
    EXPECT_EQ(sent->MonsterUprising.AutoUse, 0u) << "the cost box selected means no orders";
    // The server answers with the settings it keeps; until then the waiting layer stands over the windows.
    pkt::S2C_GetCleanUpSetting kept;
    kept.MonsterUprising = sent->MonsterUprising;
    client().push(PktType::S2C_GetCleanUpSetting, kept);

    client().open(eUI::UI_CleanupSet2UI);
    client().step();
    EXPECT_EQ(client().sentCount(PktType::C2S_GetCleanUpSetting), 1u) << "held: not asked again";
    ASSERT_TRUE(client().tap("//Button_close"));
    client().step();
    // The count is still the one from the earlier confirm, so leaving by the close button sent
    // nothing.
    EXPECT_EQ(client().sentCount(PktType::C2S_SetCleanUpSetting), 1u);
}

}  // namespace
}  // namespace cleanupextest
