// The wing development window with its strengthen and refine pages: the breakthrough a tenth level shows,
// the busy mark that keeps a second press from going out before the answer, the tab a breakthrough unlocks,
// the held stone slot's rhythm, and the refine dialog's split.

#include "game/wing/WingFixture.h"

#include "support/ProbeWindow.h"

#include "app/public/BagPacket.h"
#include "app/public/PlayerPacket.h"
#include "app/public/WingPacket.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/wing/WingDevelopeUI.h"
#include "app/ui/wing/WingEvents.h"
#include "app/ui/wing/WingWindowIds.h"

#include "engine/armature/Armature.h"
#include "engine/base/Node.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

namespace {

using namespace wingtest;

// Adds the server's side of wing development to the wing fixture: coins, items and strengthen
// answers are pushed as packets, and the cases then look at the pages' state, their labels and the
// number of requests sent.
class WingDevelopWindowTest : public WingTest {
  protected:
    void SetUp() override {
        WingTest::SetUp();
        // These two windows are opened as probes, so a case can ask whether they are open without
        // depending on their real content.
        for (const WindowId id :
             std::initializer_list<WindowId>{eUI::UI_DropinfoAcquire, eUI::UI_WingjueXingUI}) {
            probeWindow(id);
        }
    }
    // The extra frame lets the window finish its work before labels are read. The result can be
    // null, so each case asserts on it before use.
    std::shared_ptr<WingDevelopeUI> open(int tab, const std::string& uuid) {
        client.open(eUI::UI_WingDevelopUI, WingDevelopeUI::Args{tab, uuid});
        client.step();
        return client.window<WingDevelopeUI>(eUI::UI_WingDevelopUI);
    }
    // The packet carries a change and not a total, so the current amount is subtracted. Going from
    // 50 to 100000 sends 99950.
    void coins(double amount) {
        client.push(PktType::S2C_PlayerMoneyModify,
                    pkt::SC_PlayerMoneyModify{RewardType::bind, amount - PlayerData::get().getBind()});
    }
    void items(std::vector<std::pair<std::uint32_t, std::uint32_t>> counts) {
        pkt::SC_InventoryList list{"updateone", {}};
        for (const auto& [id, count] : counts) {
            list.items.push_back({id, count, 0});
        }
        client.push(PktType::S2C_InventoryList, list);
    }
    // The answer comes in two packets. The changed record goes first, so that the page already
    // finds the new wing when the result arrives. A nonzero err means the request was refused.
    void answerStrengthen(pkt::InventoryWing now, std::uint8_t err = 0) {
        wings({now}, "qianghua");
        client.push(PktType::SC_WingQianghuaRet,
                    pkt::SC_WingQianghuaRet{now.uuid, now.level, now.tplevel, err});
    }
};

// Follows one breakthrough from offer to answer. At level 10 with no breakthrough yet the page
// offers only that; afterwards it goes back to ordinary strengthening, where the player's level
// counts again.
TEST_F(WingDevelopWindowTest, ATenthLevelOffersOnlyTheBreakthroughWhateverThePlayersLevel) {
    // Twice 5 is exactly the wing's level of 10. The breakthrough must ignore this limit, and the
    // strengthen step at the end must run into it.
    PlayerData::get().level = 5;
    coins(100000);
    items({{40007, 10}});
    wings({wing("w", kOrangeWing, 10, 0)});
    auto window = open(1, "w");
    ASSERT_TRUE(window);
    ASSERT_EQ(window->pageIndex(), 1);
    EXPECT_EQ(client.text("//Label_curLevel"), "当前突破等级：0级");
    EXPECT_EQ(client.text("//Label_nextLevel"), "下级突破等级：1级");
    EXPECT_TRUE(client.find("//Button_tp")->isVisible());
    EXPECT_FALSE(client.find("//Button_qh")->isVisible());
    EXPECT_EQ(client.text("//Label_coin"), "2000") << "the (10, breakthrough) row's cost";
    auto* page = dynamic_cast<WingStrengthUI*>(window->page(1));
    ASSERT_NE(page, nullptr);
    // The argument picks the kind of request: 2 is a breakthrough, 1 a single strengthen step and
    // 10 a run of ten, which goes out as a packet type of its own.
    page->sendQhMessage(2);
    EXPECT_EQ(client.sentCount(PktType::CS_WingQianghua), 1u);
    EXPECT_TRUE(page->busy());
    page->sendQhMessage(2);
    EXPECT_EQ(client.sentCount(PktType::CS_WingQianghua), 1u) << "busy until the answer";

    int updates = 0;
    // Registered after the press, so only updates caused by the answer are counted. The address of
    // the local counter serves as owner.
    EventManager::registEvent(EVT::WINGDEVELOPEUI_UPDATE, EventHandler([&](const EventArgs&) { ++updates; }),
                              &updates);
    answerStrengthen(wing("w", kOrangeWing, 10, 1));
    EXPECT_TRUE(page->busy()) << "still showing the gain";
    // Long enough for the gain to finish showing. Only then does the page free itself and send its
    // one update event.
    client.runFor(3);
    EXPECT_FALSE(page->busy());
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(client.text("//Label_curLevel"), "当前强化等级：10级");
    EXPECT_TRUE(client.find("//Button_qh")->isVisible());
    // A strengthen step at level 10 is bound to twice the player's level.
    tips.clear();
    page->sendQhMessage(1);
    EXPECT_EQ(tips, std::vector<std::string>{"Vashtor，您的等级不足无法强化。"});
    EXPECT_EQ(client.sentCount(PktType::CS_WingQianghua), 1u);
    // The handler refers to a local variable and has to be removed before that goes out of scope.
    EventManager::removeObjectAllFunc(EVT::WINGDEVELOPEUI_UPDATE, &updates);
}

// The armatures of the wing area.
std::size_t effectsIn(const engine::Node& area) {
    // Looks at direct children only, so an effect attached deeper in the tree would not be
    // counted.
    return static_cast<std::size_t>(std::count_if(
        area.getChildren().begin(), area.getChildren().end(), [](const engine::Node::Ptr& child) {
            return dynamic_cast<engine::Armature*>(child.get()) != nullptr;
        }));
}

// The first wing's row names an effect and the white wing's row has none. Closing the window in
// between makes the second count come from a freshly built one.
TEST_F(WingDevelopWindowTest, TheWingsEffectPlaysFromThePackagedArmatures) {
    wings({wing("w", kOrangeWing, 1, 0), wing("plain", kWhiteWing, 1, 0)});
    ASSERT_TRUE(open(1, "w"));
    EXPECT_EQ(effectsIn(*client.find("//Panel_wing")), 1U) << "qingyu has no file of its own";
    client.close(eUI::UI_WingDevelopUI);
    ASSERT_TRUE(open(1, "plain"));
    EXPECT_EQ(effectsIn(*client.find("//Panel_wing")), 0U) << "a wing that names no effect shows none";
}

// Shows the two ways a press can end without a gain: short costs are caught before a request goes
// out, while a refusal comes from the server and must clear the busy mark without waiting for a
// gain to be shown.
TEST_F(WingDevelopWindowTest, ARefusalFreesThePageAndShortCostsSendNothing) {
    PlayerData::get().level = 50;
    // The cheapest row costs 100 coins, so 50 is short for any step. The ten stones cover ten
    // ordinary steps, which leaves coins as the only shortage.
    coins(50);
    items({{40007, 10}});
    wings({wing("w", kOrangeWing, 3, 0)});
    auto window = open(1, "w");
    ASSERT_TRUE(window);
    auto* page = dynamic_cast<WingStrengthUI*>(window->page(1));
    ASSERT_NE(page, nullptr);
    page->sendQhMessage(10);
    EXPECT_EQ(client.sentCount(PktType::CS_WingQianghuaTen), 0u) << "soul coins short";
    coins(100000);
    page->sendQhMessage(10);
    ASSERT_EQ(client.sentCount(PktType::CS_WingQianghuaTen), 1u);
    // The record comes back unchanged and err is 1.
    answerStrengthen(wing("w", kOrangeWing, 3, 0), 1);
    EXPECT_FALSE(page->busy()) << "a refusal frees the page at once";
}

// The refine tab depends on the breakthrough count: hidden at 4, shown at 5. It has to appear
// while the window stays open on its current tab.
TEST_F(WingDevelopWindowTest, ABreakthroughToFiveShowsTheRefineTabAtOnce) {
    wings({wing("w", kOrangeWing, 40, 4)});
    auto window = open(1, "w");
    ASSERT_TRUE(window);
    EXPECT_FALSE(client.find("//Button_tab2")->isVisible());
    wings({wing("w", kOrangeWing, 50, 5)});
    // The strengthen page sends this event once its gain has been shown; sending it by hand checks
    // the window's reaction alone.
    EventManager::sendEvent(EVT::WINGDEVELOPEUI_UPDATE);
    EXPECT_TRUE(client.find("//Button_tab2")->isVisible());
    EXPECT_EQ(window->page(2), nullptr) << "a page is made when its tab is first chosen";
}

// The rhythm is counted in frames: one stone on touch, the next on frame 4, then one every third
// frame, so the third goes on frame 7. Three of 20 stones are gone by then, which leaves 17.
TEST_F(WingDevelopWindowTest, AHeldSlotFeedsAtOnceOnTheFourthFrameThenEveryThirdUntilItMoves) {
    items({{ITEM_ID_WINGJLS1, 20}});
    wings({wing("w", kOrangeWing, 50, 5)});
    auto window = open(2, "w");
    ASSERT_TRUE(window);
    auto* page = dynamic_cast<WingRefiningUI*>(window->page(2));
    ASSERT_NE(page, nullptr);
    // The first refine level of the colour-5 wing takes 10 experience.
    EXPECT_EQ(client.text("//Label_exp"), "0/10");
    page->touchSlot(1, engine::ui::TouchEventType::Began, {100, 100});
    EXPECT_EQ(client.sentCount(PktType::CS_WingJinglian), 1u);
    EXPECT_EQ(client.lastSent<pkt::CS_WingJinglian>(PktType::CS_WingJinglian)->jls1, 1);
    std::vector<std::size_t> sent;
    for (int frame = 1; frame <= 7; ++frame) {
        client.step();
        sent.push_back(client.sentCount(PktType::CS_WingJinglian));
    }
    EXPECT_EQ(sent, (std::vector<std::size_t>{1, 1, 1, 2, 2, 2, 3}));
    EXPECT_EQ(page->counts()[0], 17) << "each stone sent lowers the page's count";
    page->touchSlot(1, engine::ui::TouchEventType::Moved, {100, 125});
    // Holding on would have fed again on frames 10 and 13, both within these six frames.
    for (int frame = 0; frame < 6; ++frame) {
        client.step();
    }
    EXPECT_EQ(client.sentCount(PktType::CS_WingJinglian), 3u) << "a move of 25 points stopped it";
}

// The page has to stop by its own count, since the bag is not updated until the server replies.
TEST_F(WingDevelopWindowTest, AHeldSlotStopsFeedingOnceEveryHeldStoneIsSent) {
    items({{ITEM_ID_WINGJLS1, 2}});
    wings({wing("w", kOrangeWing, 50, 5)});
    auto window = open(2, "w");
    ASSERT_TRUE(window);
    auto* page = dynamic_cast<WingRefiningUI*>(window->page(2));
    ASSERT_NE(page, nullptr);
    // No reply comes meanwhile: the page knows only what it has sent.
    page->touchSlot(1, engine::ui::TouchEventType::Began, {100, 100});
    // Stones go on touch and on frame 4. The next would be due on frame 7, but the count is 0, so
    // no request is sent and the window for acquiring stones opens.
    for (int frame = 1; frame <= 12; ++frame) {
        client.step();
    }
    EXPECT_EQ(client.sentCount(PktType::CS_WingJinglian), 2u) << "two stones held, two sent";
    EXPECT_EQ(page->counts()[0], 0);
    EXPECT_TRUE(client.isOpen(eUI::UI_DropinfoAcquire)) << "where more stones come from";
}

// Covers the dialog from the missing stones to the answer: it offers as many levels as the held
// stones pay for, fills the need from the lowest grade upwards, and sends the split in one
// request.
TEST_F(WingDevelopWindowTest, TheRefineDialogSplitsTheStonesForTheChosenLevels) {
    tips.clear();
    wings({wing("w", kOrangeWing, 50, 5)});
    auto window = open(2, "w");
    ASSERT_TRUE(window);
    auto* page = dynamic_cast<WingRefiningUI*>(window->page(2));
    ASSERT_NE(page, nullptr);
    // Without stones not even one level is affordable, so the press gives a tip and no dialog.
    page->oneKey();
    EXPECT_EQ(tips, std::vector<std::string>{"精炼石不足，无法提升一级"});
    EXPECT_FALSE(client.isOpen(eUI::UI_WingAutoRefineUI));

    // 10 + 15 + 18 = 43 experience: levels 1 (10) and 2 (20 more) but not 3 (40 more).
    items({{ITEM_ID_WINGJLS1, 10}, {ITEM_ID_WINGJLS2, 5}, {ITEM_ID_WINGJLS3, 2}});
    window->onFuncEvent(2);
    page->oneKey();
    ASSERT_TRUE(client.isOpen(eUI::UI_WingAutoRefineUI));
    auto dialog = client.window<WingAutoRefine>(eUI::UI_WingAutoRefineUI);
    ASSERT_TRUE(dialog);
    // Two levels take 30 of the 43 experience; a third would bring the need to 70.
    EXPECT_EQ(dialog->maxAddLevel(), 2);
    // The dialog starts at one level, whose 10 experience the ten stones of grade 1 cover.
    EXPECT_EQ(dialog->useJlsCount(), (WingRules::Stones{10, 0, 0, 0}));
    // Each grade's counts stand under the name of its stone.
    for (const auto& [grade, name] : {std::pair{1, "一级神翼精炼石"}, std::pair{4, "四级神翼精炼石"}}) {
        auto* label =
            dynamic_cast<engine::ui::Text*>(client.find("//Text_stoneName" + std::to_string(grade)));
        ASSERT_NE(label, nullptr) << grade;
        EXPECT_EQ(label->getString(), name);
    }
    // The step is clamped to what the stones allow, so asking for ten more levels stops at 2.
    dialog->change(10);
    EXPECT_EQ(dialog->addLevel(), 2);
    // 30 needed: all 10 of grade 1, then ceil(20 / 3) = 7 of grade 2 is more than the 5 held, so 5, then
    // ceil(5 / 9) = 1 of grade 3.
    EXPECT_EQ(dialog->useJlsCount(), (WingRules::Stones{10, 5, 1, 0}));
    // Clamped at the lower end as well: at least one level stays chosen.
    dialog->change(-10);
    EXPECT_EQ(dialog->addLevel(), 1);
    dialog->change(1);
    // Back at two levels, the request carries 10 + 15 + 9 = 34 experience for a need of 30,
    // because stones cannot be split.
    dialog->confirm();
    const auto request = client.lastSent<pkt::CS_WingJinglian>(PktType::CS_WingJinglian);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->jls1, 10);
    EXPECT_EQ(request->jls2, 5);
    EXPECT_EQ(request->jls3, 1);
    EXPECT_TRUE(client.isOpen(eUI::UI_WingAutoRefineUI)) << "open until the answer";

    pkt::InventoryWing refined = wing("w", kOrangeWing, 50, 5, 2);
    // As with strengthening, the new record arrives before the result that closes the dialog and
    // starts the level-up display.
    wings({refined}, "jinglian");
    client.push(PktType::SC_WingJinglianRet, pkt::SC_WingJinglianRet{"w", 2, 1});
    client.step();
    EXPECT_FALSE(client.isOpen(eUI::UI_WingAutoRefineUI));
    EXPECT_TRUE(page->locked()) << "the level-up is being shown";
    page->touchSlot(1, engine::ui::TouchEventType::Began, {0, 0});
    // The one request counted is the dialog's own; the touch added none.
    EXPECT_EQ(client.sentCount(PktType::CS_WingJinglian), 1u) << "slots are locked meanwhile";
    client.runFor(3);
    EXPECT_FALSE(page->locked());
    EXPECT_EQ(client.text("//Label_curLevel"), "当前精炼等级：2级");
}

// Auto feathering sends the next request half a second after each accepted answer until a star is
// gained. Every attempt waits for its answer, and a refusal does not end that wait.
TEST_F(WingDevelopWindowTest, AutoFeatheringRepeatsUntilAStarAndARefusalKeepsThePageWaiting) {
    // The green wing's star row is the second of its family: 200 experience.
    wings({wing("g", kGreenWing, 0, 0, 4)});
    auto window = open(3, "g");
    ASSERT_TRUE(window);
    auto* page = dynamic_cast<WingEclosionLayer*>(window->page(3));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(client.find("//Panel_current")->isVisible()) << "no stars and no experience";
    EXPECT_EQ(client.text("//Label_exp"), "Exp:0/200");
    page->onEclosionAuto();
    EXPECT_TRUE(page->autoOn());
    ASSERT_EQ(client.sentCount(PktType::CS_WingUpdateStar), 1u);
    page->onEclosion();
    EXPECT_EQ(client.sentCount(PktType::CS_WingUpdateStar), 1u) << "one request at a time";

    // The second field, 0 here, marks an accepted attempt. The 50 experience shows at once, though
    // no star is gained yet.
    client.push(PktType::SC_WingUpdateStar, pkt::SC_WingUpdateStar{"g", 0, 2, 50, 50, 0});
    EXPECT_TRUE(client.find("//Panel_current")->isVisible()) << "the partial share shows";
    EXPECT_EQ(client.text("//Label_exp"), "Exp:50/200");
    // Just past the half second that auto feathering waits.
    client.runFor(0.6);
    ASSERT_EQ(client.sentCount(PktType::CS_WingUpdateStar), 2u) << "auto goes on after half a second";
    client.push(PktType::SC_WingUpdateStar, pkt::SC_WingUpdateStar{"g", 0, 0, 50, 0, 1});
    EXPECT_FALSE(page->autoOn()) << "a star ends auto feathering";
    // Enough time for another automatic attempt, which must not come.
    client.runFor(2);
    EXPECT_EQ(client.sentCount(PktType::CS_WingUpdateStar), 2u);

    // A refused attempt fires nothing: the page keeps waiting and a press only stops auto.
    page->onEclosion();
    ASSERT_EQ(client.sentCount(PktType::CS_WingUpdateStar), 3u);
    client.push(PktType::SC_WingUpdateStar, pkt::SC_WingUpdateStar{"g", 3, 0, 0, 0, 0});
    EXPECT_TRUE(page->waiting());
    // Neither press may send a request while the page waits, and auto must end up off.
    page->onEclosion();
    page->onEclosionAuto();
    EXPECT_FALSE(page->autoOn());
    EXPECT_EQ(client.sentCount(PktType::CS_WingUpdateStar), 3u);
    // The star from the earlier answer is still there: the refusal carries 0 in its last field,
    // and that must not overwrite the record.
    EXPECT_EQ(InventoryData::get().GetWingDataWithUUID("g")->data.exdata[0].upstarlevel, 1);
    // Leaving the tab frees it.
    window->onFuncEvent(1);
    EXPECT_FALSE(page->waiting());
}

// Two stars are the limit for the green wing, so the page shows the hint in place of the button
// and the costs.
TEST_F(WingDevelopWindowTest, AFullyFeatheredWingSaysWhereFeatheringGoesOn) {
    wings({wing("f", kGreenWing, 0, 0, 4, 2)});
    auto window = open(3, "f");
    ASSERT_TRUE(window);
    EXPECT_EQ(client.text("//Label_max"), "进阶至更高品质后可继续羽化");
    EXPECT_FALSE(client.find("//Button_yh")->isVisible());
    EXPECT_FALSE(client.find("//Panel_costs")->isVisible());
    // Seven star images exist whatever the wing's limit; only the first two may be visible.
    for (int star = 1; star <= 7; ++star) {
        EXPECT_EQ(client.find("//Image_star" + std::to_string(star))->isVisible(), star <= 2) << star;
    }
}

// The wing's row decides how many gem slots are open, and the chooser leaves out gems of a type
// already inlaid.
TEST_F(WingDevelopWindowTest, GemSlotsOpenByTheWingsRowAndTheChooserSkipsInlaidTypes) {
    // A gemstone value of 2 opens slots 1 and 2; the other five show their lock.
    mergeRows("wings_xiangqian", R"({"81002": {"defineid": 81002, "gemstone": 2}})");
    pkt::InventoryWing record = wing("o", kOrangeWing);
    // Slots are counted from 0 in the record and from 1 on the page, so this gem sits in slot 1.
    record.gem[0] = 42001;
    wings({record});
    items({{42002, 3}, {42101, 1}});
    auto window = open(5, "o");
    ASSERT_TRUE(window);
    auto* page = dynamic_cast<WingInsetLayer*>(window->page(5));
    ASSERT_NE(page, nullptr);
    for (int slot = 1; slot <= 7; ++slot) {
        EXPECT_EQ(client.find("//Panel_slot" + std::to_string(slot) + "//Image_lock")->isVisible(), slot > 2)
            << slot;
    }
    // One status for the one inlaid gem; empty slots give none.
    ASSERT_EQ(page->statuses().size(), 1u);
    EXPECT_FALSE(page->statuses()[0].canCompose) << "no more of 42001 in the bag";
    const auto offered = page->candidates();
    ASSERT_EQ(offered.size(), 1u) << "42002 is of the inlaid type atk";
    EXPECT_EQ(offered[0].defineid, 42101);
    tips.clear();
    // Slot 3 is the first closed one.
    page->onClickedGemPos(3);
    ASSERT_EQ(tips.size(), 1u) << "a closed slot only tips";
    EXPECT_FALSE(client.isOpen(eUI::UI_WingGemSelLayer));
    // An empty slot, passed as 0, is allowed among the gems.
    EXPECT_EQ(WingInsetLayer::resonanceLevel({42001, 42002, 0, 42101}), 4);
}

}  // namespace
