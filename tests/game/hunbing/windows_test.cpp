// The soul-weapon windows over the sample tables: the development window's pages and refusals, the material
// chooser, the one-key plan, the wash window's costs, locks and one-key loop, and the soul-casting window.

#include "support/TestClient.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/public/InventoryPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/SoulWeaponPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/hunbing/HunBingDataPool.h"
#include "app/ui/hunbing/HunBingMainUI.h"
#include "app/ui/hunbing/HunBingMsg.h"
#include "app/ui/hunbing/HunBingQiangHuaSelectUI.h"
#include "app/ui/hunbing/HunBingXiLianUI.h"

#include "app/ui/GameUI/eUI.h"
#include "app/ui/hunbing/HunBingYJJLUI.h"
#include "app/ui/hunbing/HunBingZhuHunUI.h"
#include "app/ui/hunbing/HunbingWindowIds.h"
#include "engine/ui/LayoutLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>

namespace {

namespace P = HunBingDataPool;
using P::Material;

// The soul weapon type that winWeapon() gives to whatever it builds, so the weapons in these tests
// differ by uuid and progress but not by type.
constexpr std::uint32_t kWinType = 14001;
// The fragment that strengthens kWinType, worth 30 experience a piece in the sums below. The
// one-key plan takes this id as an argument, beside the three stones.
constexpr std::uint32_t kWinFragment = 53003;

// Builds one wash line, by default an unlocked attack line of 100. Colours 5 and 6 are the ones
// the wash window treats as orange.
pkt::WashAttr winLine(std::uint8_t colour, bool locked = false, std::string key = "atk", double value = 100) {
    return {colour, std::move(key), value, locked};
}

// Builds a soul weapon from the few values a test cares about. Experience, waiting lines and the
// replace flag are not set here, so a reply made with it also puts the experience back to its
// default.
pkt::InventorySoulWp winWeapon(std::string uuid, std::uint16_t qh = 1, std::uint16_t jj = 0,
                               std::uint16_t stars = 0, std::vector<pkt::WashAttr> washs = {}) {
    pkt::InventorySoulWp weapon{};
    weapon.defineid = kWinType;
    weapon.uuid = std::move(uuid);
    weapon.qhlevel = qh;
    weapon.jjlevel = jj;
    weapon.upstarlevel = stars;
    weapon.washs = std::move(washs);
    return weapon;
}

// Runs the client's windows with the test itself in the server's place: reply() and push() deliver
// answers, and sentCount() and lastSent() show what the client asked for. A press therefore has no
// effect on the soul weapon until the test answers it. The bag and the player are reached through
// global get() calls, so tests state their holdings with hold() and own() before they open a
// window.
class HunBingWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        client_->connectGameServer();
        client_->enterMainScene();
        // A high level keeps the strengthen cap, twice the player's level, at 160 and out of the
        // way. Tests about the cap lower it themselves.
        PlayerData::get().level = 80;
        // Tips are recorded at the moment their window is shown, because a later tip may replace
        // the text. Passing the fixture as owner lets TearDown() find this handler again.
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          tips_.push_back(client_->text("//Text_1"));
                                      }
                                  }),
                                  this);
    }
    // The handler captures the fixture, which is destroyed after each test, so leaving it
    // registered would let a later event call into a dead object.
    void TearDown() override { EventManager::removeObjectAllFunc(EVT::UI_SHOW, this); }
    // Puts item stacks into the client's bag without a packet. The map allows one stack per id,
    // and tests call it again with a new count to change a holding while a window is open.
    void hold(const std::map<std::uint32_t, std::uint32_t>& stacks) {
        std::vector<pkt::InventoryItem> items;
        for (const auto& [id, count] : stacks) {
            items.push_back({id, count, 0});
        }
        InventoryData::get().onRecvDataList("updateall", items);
    }
    // Hands the soul weapons straight to the inventory. Use reply() instead when an open window
    // has to react to a server operation.
    void own(const std::vector<pkt::InventorySoulWp>& weapons) {
        InventoryData::get().onRecvSoulwpList("updateall", weapons);
    }
    // Delivers one soul weapon as the server would after an operation. The operate word decides
    // how the windows react: "lockattr", for example, updates the record without drawing the wash
    // page again.
    void reply(const std::string& operate, const pkt::InventorySoulWp& weapon) {
        client_->push(PktType::SC_InventorySoulWpList, pkt::SC_InventorySoulWpList{operate, {weapon}});
    }
    // Opens the development window, on the strengthen page unless told otherwise. Callers check
    // the result for null before using it.
    std::shared_ptr<HunBingMainUI> openMain(const std::string& uuid, int page = HunBingMainUI::qianghua) {
        client_->open(eUI::UI_HunBingMainUI, HunBingMainUI::Args{.uuid = uuid, .page = page});
        return client_->window<HunBingMainUI>(eUI::UI_HunBingMainUI);
    }
    // Looks for the whole text among all tips since the test began. Nothing clears the list, so a
    // test that expects a repeated tip has to count entries instead.
    bool tipped(const std::string& text) const {
        return std::find(tips_.begin(), tips_.end(), text) != tips_.end();
    }
    // A node that cannot be found counts as not visible, so a false result covers both a hidden
    // node and an absent one.
    bool visible(const char* path) {
        engine::Node* node = client_->find(path);
        return node != nullptr && node->isVisible();
    }

    std::unique_ptr<TestClient> client_;
    // Tip texts in the order shown, with repeats kept so that they can be counted.
    std::vector<std::string> tips_;
};

TEST_F(HunBingWindowsTest, TheOpeningPageAndReplyEventsOfAnotherSoulWeapon) {
    own({winWeapon("w", 3), winWeapon("other", 5)});
    auto window = openMain("w", HunBingMainUI::jingjie);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->page(), HunBingMainUI::jingjie);
    EXPECT_TRUE(visible("//Panel_advanceView"));
    EXPECT_FALSE(visible("//Panel_normal"));
    EXPECT_TRUE(visible("//Panel_jingjie//Panel_cost"));
    EXPECT_FALSE(visible("//Panel_jingjie//Label_max"));
    // The close is followed by a step so that the old window is gone before the next one opens
    // under the same id.
    client_->close(eUI::UI_HunBingMainUI);
    client_->step();

    window = openMain("w");
    EXPECT_EQ(window->page(), HunBingMainUI::qianghua) << "the bag opens it without a page";
    EXPECT_TRUE(visible("//Panel_normal"));
    EXPECT_FALSE(visible("//Button_title")) << "titles and resonance stay off the strengthen page";
    // The other weapon goes from 5 to 9, so a window that took any reply would show 9 instead of
    // 3.
    reply("qianghua", winWeapon("other", 9));
    EXPECT_EQ(window->record()->data.qhlevel, 3) << "another soul weapon's reply changes nothing";
    EXPECT_EQ(client_->text("//Panel_normal//Label_level"), "Lv.3");
    reply("qianghua", winWeapon("w", 4));
    EXPECT_EQ(window->record()->data.qhlevel, 4);
    EXPECT_EQ(client_->text("//Panel_qianghua//Label_levelText"), "等级:4级");
}

// Player level 5 puts the cap at 10, exactly the weapon's level, so this also fixes that reaching
// the cap is enough to be refused.
TEST_F(HunBingWindowsTest, AtTwiceThePlayerLevelEveryStrengthenControlRefuses) {
    PlayerData::get().level = 5;
    // Stones are in the bag so that the refusals can only come from the cap and not from a lack of
    // material.
    hold({{40682, 50}});
    own({winWeapon("w", 10)});
    auto window = openMain("w");
    ASSERT_NE(window, nullptr);
    window->touchSlot(1);
    window->pressAuto();
    window->pressOneKey();
    // The exact count shows that the slot, the auto button and the one-key button each gave the
    // tip once.
    EXPECT_EQ(std::count(tips_.begin(), tips_.end(), std::string(HunBingMainUI::kAtPlayerCap)), 3);
    EXPECT_FALSE(client_->isOpen(eUI::UI_HunBingQiangHuaSelectUI));
    EXPECT_FALSE(client_->isOpen(eUI::UI_HunBingYjUI));
    EXPECT_TRUE(window->autoMode());
    EXPECT_EQ(client_->sentCount(PktType::CS_SoulWpQianghua), 0u);
}

// Covers the two faces of one button: in auto mode a press fills the slots, and after that a press
// sends them. With an empty bag it stays in auto mode and sends nothing.
TEST_F(HunBingWindowsTest, AutoAddFillsTheSlotsAndTheButtonThenSendsExactlyThem) {
    own({winWeapon("w", 1)});
    auto window = openMain("w");
    ASSERT_NE(window, nullptr);
    window->pressAuto();
    EXPECT_TRUE(tipped(HunBingMainUI::kNothingToAdd));
    EXPECT_TRUE(window->autoMode());
    EXPECT_EQ(client_->sentCount(PktType::CS_SoulWpQianghua), 0u);

    // Seven units are on offer for five slots. The stones go in first, two tens and a hundred, and
    // two of the four fragments take the remaining places.
    hold({{40682, 2}, {40687, 1}, {kWinFragment, 4}});
    window->pressAuto();
    EXPECT_FALSE(window->autoMode());
    EXPECT_EQ(window->previewExp(), 10 + 10 + 100 + 30 + 30);
    EXPECT_EQ(client_->text("//Panel_qianghua//Label_exp"), "180/100");
    window->pressAuto();
    const auto sent = client_->lastSent<pkt::CS_SoulWpQianghua>(PktType::CS_SoulWpQianghua);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->qhtimes, 1);
    // The request has one entry per filled slot, not per stack, so the two tens are listed
    // separately.
    ASSERT_EQ(sent->useitemlist.size(), 5u);
    EXPECT_EQ(sent->useitemlist[0].itemid, "40682");
    EXPECT_EQ(sent->useitemlist[2].itemid, "40687");
    EXPECT_EQ(sent->useitemlist[4].type, static_cast<std::uint32_t>(RewardType::soulwpsp));

    // The chosen materials stay in their slots until the reply, so the list is still full after
    // sending.
    window->touchSlot(3);
    EXPECT_FALSE(client_->isOpen(eUI::UI_HunBingQiangHuaSelectUI)) << "five chosen: the slot does nothing";
    reply("qianghua", winWeapon("w", 2));
    EXPECT_TRUE(window->autoMode()) << "the reply draws the page again with an empty list";
    EXPECT_EQ(window->previewExp(), 0);
}

TEST_F(HunBingWindowsTest, StrengthenGainTipsNameLevelsOrExperience) {
    own({winWeapon("w", 1)});
    auto window = openMain("w");
    ASSERT_NE(window, nullptr);
    // Within the window: the main screen's red-packet overlay has a panel of that name too.
    const auto texts = [window] {
        // Collects the texts again on each call, since the tips shown change from one reply to the
        // next.
        std::vector<std::string> lines;
        engine::Node* tips = engine::ui::findByName(window->frameNode.get(), "//Panel_tips");
        // The lambda calls itself for child nodes, which it can do through the std::function it is
        // stored in. This finds texts at any depth below the panel.
        std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
            if (auto* text = dynamic_cast<engine::ui::Text*>(&node)) {
                lines.push_back(text->getString());
            }
            for (const auto& child : node.getChildren()) {
                walk(*child);
            }
        };
        if (tips != nullptr) {
            walk(*tips);
        }
        return lines;
    };
    // The level stays at 1 and experience goes from 0 to 40, so the gain has to be told as
    // experience.
    pkt::InventorySoulWp gained = winWeapon("w", 1);
    gained.qhexp = 40;
    reply("qianghua", gained);
    std::vector<std::string> lines = texts();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "经验+40"), lines.end());
    // Lets time pass between the gains so that the second check is not made right on top of the
    // first tips.
    client_->runFor(5);

    // From level 1 to 3 the experience falls from 40 back to 0, yet the tip must name the two
    // levels gained.
    reply("qianghua", winWeapon("w", 3));
    lines = texts();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "强化等级+2"), lines.end());
    // Searches for a part of the line, because the attribute's name stands in the same text as the
    // number.
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& text) { return text.find("+60") != std::string::npos; }),
              lines.end())
        << "two levels of 30 attack each";
}

// One weapon is at both limits, advance 30 and five stars, and the other is at the start with no
// wash line. Between them they show the page at its maximum and the refusals for missing material
// or lines.
TEST_F(HunBingWindowsTest, AdvanceStarAndWashPagesShowTheirLimitsAndRefusals) {
    // Four star stones are one short of the five that the first star costs.
    hold({{40680, 4}, {kWinFragment, 10}});
    own({winWeapon("top", 1, 30, 5, {winLine(5)}), winWeapon("bare", 1, 0, 0)});
    auto window = openMain("top", HunBingMainUI::shengxing);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(visible("//Panel_shengxing//Label_max"));
    EXPECT_FALSE(visible("//Panel_shengxing//Panel_cost"));
    window->onFuncEvent(HunBingMainUI::jingjie);
    EXPECT_TRUE(visible("//Panel_jingjie//Label_max")) << "no entry 31 in soulwp_jinjie";
    client_->close(eUI::UI_HunBingMainUI);
    client_->step();

    window = openMain("bare", HunBingMainUI::shengxing);
    EXPECT_EQ(client_->text("//Panel_shengxing//Label_extra"), "当前有0条额外洗练属性");
    EXPECT_EQ(client_->text("//Panel_shengxing//Cost_1//Label_held"), "4/5");
    window->pressUpStar();
    EXPECT_TRUE(tipped(HunBingMainUI::kStarShort));
    // The press methods work whichever page is shown, so the advance is tried here from the star
    // page.
    window->pressAdvance();
    EXPECT_TRUE(tipped(HunBingMainUI::kAdvanceShort));
    EXPECT_EQ(client_->sentCount(PktType::CS_SoulWpUpStar), 0u);
    EXPECT_EQ(client_->sentCount(PktType::CS_SoulWpJinJie), 0u);

    window->onFuncEvent(HunBingMainUI::xilian);
    EXPECT_TRUE(visible("//Panel_xilian//Label_hint"));
    window->pressWash();
    window->pressCastSoul();
    EXPECT_TRUE(tipped(HunBingMainUI::kNoWashLine));
    EXPECT_TRUE(tipped(HunBingMainUI::kNoCastLine));
    EXPECT_FALSE(client_->isOpen(eUI::UI_HunBingXiLianUI));

    // One more stone makes 5 of 5, which is enough: the same press that was refused above now
    // sends its request.
    hold({{40680, 5}, {kWinFragment, 10}});
    window->pressUpStar();
    EXPECT_EQ(client_->sentCount(PktType::CS_SoulWpUpStar), 1u);
}

TEST_F(HunBingWindowsTest, ALockReplyKeepsTheWashPageAndAnAcceptRedrawsIt) {
    own({winWeapon("w", 1, 0, 0, {winLine(2, false, "atk", 100)})});
    auto window = openMain("w", HunBingMainUI::xilian);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(client_->text("//Panel_xilian//Label_line1"), "攻击 +100");
    // The value is raised to 300 together with the lock so that a redraw would show. The record
    // takes the reply while the label keeps the old text.
    reply("lockattr", winWeapon("w", 1, 0, 0, {winLine(2, true, "atk", 300)}));
    EXPECT_TRUE(window->record()->data.washs[0].bLock);
    EXPECT_EQ(client_->text("//Panel_xilian//Label_line1"), "攻击 +100") << "a lock reply redraws nothing";
    reply("rpattr", winWeapon("w", 1, 0, 0, {winLine(3, false, "atk", 300)}));
    EXPECT_EQ(client_->text("//Panel_xilian//Label_line1"), "攻击 +300");
}

// The window starts on the strengthen page, so these replies have to switch it to the wash page as
// well as bring the new values.
TEST_F(HunBingWindowsTest, WashAndCastRepliesOfTheShownWeaponRedrawTheWashPage) {
    for (const std::string operate : {"wash", "castsoul"}) {
        SCOPED_TRACE(operate);
        // Both weapons are set again on each pass, because the previous pass left the line at 300.
        own({winWeapon("w", 1, 0, 0, {winLine(2, false, "atk", 100)}), winWeapon("other", 1)});
        auto window = openMain("w", HunBingMainUI::qianghua);
        ASSERT_NE(window, nullptr);
        // The 500 belongs to the other weapon and would show up in the record check below if the
        // uuid were ignored.
        reply(operate, winWeapon("other", 1, 0, 0, {winLine(3, false, "atk", 500)}));
        EXPECT_EQ(window->page(), HunBingMainUI::qianghua) << "another weapon's reply changes nothing";
        EXPECT_EQ(window->record()->data.washs[0].attrvalue, 100);
        reply(operate, winWeapon("w", 1, 0, 0, {winLine(3, false, "atk", 300)}));
        EXPECT_EQ(window->page(), HunBingMainUI::xilian);
        EXPECT_EQ(window->record()->data.washs[0].attrvalue, 300);
        EXPECT_EQ(client_->text("//Panel_xilian//Label_line1"), "攻击 +300");
        client_->close(eUI::UI_HunBingMainUI);
        client_->step();
    }
}

TEST_F(HunBingWindowsTest, TheChooserAppendsUpToFiveAndHandsTheListBackOnlyOnConfirm) {
    hold({{40682, 3}, {40686, 1}});
    own({winWeapon("w"), winWeapon("spare")});
    // Empty until the callback runs, which separates "never called" from "called with an empty
    // list".
    std::optional<P::ChosenList> handed;
    P::ChosenList before{Material{"40682", RewardType::commodity}, Material{"40686", RewardType::commodity}};
    // The list is padded to the full number of slots, so the chooser has to tell empty places from
    // chosen ones.
    before.resize(P::kMaterialSlots);
    client_->open(
        eUI::UI_HunBingQiangHuaSelectUI,
        HunBingQiangHuaSelectUI::Args{.chosen = before,
                                      .type = kWinType,
                                      .slot = 3,
                                      .uuid = "w",
                                      .callback = [&](const P::ChosenList& list) { handed = list; }});
    auto chooser = client_->window<HunBingQiangHuaSelectUI>(eUI::UI_HunBingQiangHuaSelectUI);
    ASSERT_NE(chooser, nullptr);
    // One of three stones and the single 40686 are already chosen, leaving two offers, and the
    // spare weapon makes the third. The weapon being strengthened is not offered as its own
    // material.
    ASSERT_EQ(chooser->offers().size(), 3u) << "two free stones of 40682 and the spare; 40686 is chosen";
    EXPECT_EQ(chooser->offers()[2].material, (Material{"spare", RewardType::soulwp}));
    EXPECT_FALSE(visible("//Label_empty"));
    chooser->tapOffer(0);
    chooser->tapOffer(1);
    chooser->tapOffer(2);
    EXPECT_EQ(chooser->picked().size(), 5u);
    // Tapping a picked offer takes it out and tapping it again appends it. The order becomes
    // stone, 40686, stone, spare, stone, which is why the spare ends up at index 3.
    chooser->tapOffer(1);
    EXPECT_EQ(chooser->picked().size(), 4u);
    chooser->tapOffer(1);
    EXPECT_EQ(chooser->picked().back(), (Material{"40682", RewardType::commodity})) << "added at the end";
    chooser->confirm();
    ASSERT_TRUE(handed.has_value());
    ASSERT_EQ(handed->size(), static_cast<std::size_t>(P::kMaterialSlots));
    EXPECT_EQ((*handed)[0], before[0]) << "entries chosen before stay";
    EXPECT_EQ((*handed)[1], before[1]);
    EXPECT_EQ((*handed)[2], (Material{"40682", RewardType::commodity}));
    EXPECT_EQ((*handed)[3], (Material{"spare", RewardType::soulwp}));
    EXPECT_FALSE(client_->isOpen(eUI::UI_HunBingQiangHuaSelectUI));

    handed.reset();
    client_->open(
        eUI::UI_HunBingQiangHuaSelectUI,
        HunBingQiangHuaSelectUI::Args{
            .chosen = {}, .type = kWinType, .uuid = "w", .callback = [&](const P::ChosenList& list) {
                handed = list;
            }});
    chooser = client_->window<HunBingQiangHuaSelectUI>(eUI::UI_HunBingQiangHuaSelectUI);
    chooser->tapOffer(0);
    client_->tap("//Button_return");
    EXPECT_FALSE(handed.has_value()) << "the return button hands nothing back";
}

TEST_F(HunBingWindowsTest, AHeldCountNoBagHoldsOffersABoundedListWithAnError) {
    hold({{40682, 4'294'967'295U}});
    own({winWeapon("w")});
    // Created before the window opens, because the error is logged while the offers are built.
    engine::LogCapture log;
    client_->open(eUI::UI_HunBingQiangHuaSelectUI,
                  HunBingQiangHuaSelectUI::Args{
                      .chosen = {}, .type = kWinType, .uuid = "w", .callback = [](const P::ChosenList&) {}});
    auto chooser = client_->window<HunBingQiangHuaSelectUI>(eUI::UI_HunBingQiangHuaSelectUI);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->offers().size(), 100'000u) << "one entry per unit, up to the stated limit";
    EXPECT_TRUE(log.containsError("4294967295"));
}

// A stone gives 10, 50 or 100 experience and a fragment 30. The plan goes through the four kinds
// in that order, taking from each what is held or, if that is more than needed, the missing
// experience rounded up to whole pieces.
TEST_F(HunBingWindowsTest, TheOneKeyPlanSpendsFromTheCheapestStoneUpEachGradeRoundedUp) {
    // soulwp_qianghua: level L needs 100 L.
    struct Case {
        const char* name;
        std::int64_t level;
        std::int64_t exp;
        // How many levels are asked for, counted from the current one, not the level to reach.
        std::int64_t requested;
        // Counts by position: small, middle and large stone, then the fragment.
        HunBingYJJLUI::Held held;
        HunBingYJJLUI::Held spend;
        // Experience from the materials spent, without what the weapon already had.
        std::int64_t gained;
        // Levels really gained, which can be fewer than requested when the materials run out.
        std::int64_t levels;
    };
    // First case: level 1 with 20 experience lacks 80. Six tens give 60, and the last 20 take a
    // whole fifty, so 110 is gained. Last case: three levels need 600, but everything held gives
    // 20 + 50 + 30 = 100, which is one level.
    const Case cases[] = {
        {"six tens, then one fifty rounded up", 1, 20, 1, {6, 2, 0, 0}, {6, 1, 0, 0}, 110, 1},
        {"the tens cover it", 1, 0, 1, {20, 5, 0, 0}, {10, 0, 0, 0}, 100, 1},
        {"three hundreds for two levels", 1, 0, 2, {0, 0, 4, 0}, {0, 0, 3, 0}, 300, 2},
        {"a hundred more than needed overshoots a level", 1, 50, 1, {0, 0, 5, 0}, {0, 0, 1, 0}, 100, 1},
        {"fragments come last", 2, 0, 1, {1, 1, 1, 9}, {1, 1, 1, 2}, 220, 1},
        {"short of everything spends all", 1, 0, 3, {2, 1, 0, 1}, {2, 1, 0, 1}, 100, 1},
    };
    for (const Case& c : cases) {
        const HunBingYJJLUI::Plan plan =
            HunBingYJJLUI::plan(c.level, c.exp, c.requested, c.held, kWinFragment);
        EXPECT_EQ(plan.spend, c.spend) << c.name;
        EXPECT_EQ(plan.gained, c.gained) << c.name;
        EXPECT_EQ(plan.levels, c.levels) << c.name;
        for (const HunBingMsg::FastMaterial& used : plan.request) {
            EXPECT_GT(used.count, 0) << c.name << ": only the materials used are requested";
        }
    }
    EXPECT_EQ(HunBingYJJLUI::plan(1, 0, 1, {0, 0, 0, 4}, kWinFragment).request.at(0).itemid, kWinFragment);
    // Levels 1 and 2 together need 100 + 200 = 300, so 299 stops one level short and 300 just gets
    // there.
    EXPECT_EQ(HunBingYJJLUI::levelsFor(1, 299), 1);
    EXPECT_EQ(HunBingYJJLUI::levelsFor(1, 300), 2);
    PlayerData::get().level = 2;
    // The result is a level and not a number of steps: with player level 2 even 100000 experience
    // ends at 4.
    EXPECT_EQ(HunBingYJJLUI::reachable(1, 0, 100000), 4) << "twice the player's level";
}

// Ten hundreds are exactly the 1000 that levels 1 to 4 need, so the materials alone would reach
// level 5. That makes the player's cap the tighter limit.
TEST_F(HunBingWindowsTest, TheOneKeyStepsStayBetweenOneAndTheReachableLevelAndAnyReplyClosesIt) {
    hold({{40687, 10}});
    own({winWeapon("w", 1), winWeapon("other", 1)});
    PlayerData::get().level = 2;
    client_->open(eUI::UI_HunBingYjUI, std::string("w"));
    auto dialog = client_->window<HunBingYJJLUI>(eUI::UI_HunBingYjUI);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->reachableLevel(), 4) << "1000 experience would reach 5, the player's level caps at 4";
    EXPECT_EQ(dialog->current().levels, 1);
    // Ten steps up stop at 3, because from level 1 the reachable level 4 is three away. Ten steps
    // down stop at 1, never at zero.
    dialog->step(10);
    EXPECT_EQ(dialog->requested(), 3);
    EXPECT_EQ(dialog->current().levels, 3);
    EXPECT_EQ(client_->text("//Text_targetLevel"), "4级");
    dialog->step(-10);
    EXPECT_EQ(dialog->requested(), 1);
    EXPECT_EQ(client_->text("//Text_stone3"), "1/10");
    // Each line names what it spends: the three stones, then the weapon's own fragment.
    const std::array<const char*, 4> materials{"魂兵强化石(小)：", "魂兵强化石(中)：", "魂兵强化石(大)：",
                                               "破军魂兵碎片："};
    for (std::size_t i = 0; i < materials.size(); ++i) {
        EXPECT_EQ(client_->text("//Text_stoneName" + std::to_string(i + 1)), materials[i])
            << "line " << i + 1;
    }
    dialog->confirm();
    const auto sent = client_->lastSent<pkt::CS_SoulWpFastQianghua>(PktType::CS_SoulWpFastQianghua);
    ASSERT_TRUE(sent.has_value());
    // One level needs 100 experience, hence a single hundred. Kinds that are not used do not
    // appear in the request.
    ASSERT_EQ(sent->useitemlist.size(), 1u);
    EXPECT_EQ(sent->useitemlist[0].itemid, "40687");
    EXPECT_EQ(sent->useitemlist[0].num, 1u);
    EXPECT_TRUE(client_->isOpen(eUI::UI_HunBingYjUI)) << "it waits for the reply";
    // The reply is for the other weapon on purpose, as the dialog does not compare the uuid.
    reply("qianghua", winWeapon("other", 2));
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_HunBingYjUI)) << "a strengthen reply of any soul weapon closes it";
}

// Keeps apart what a wash costs and what must be held to start it. The cost is a stone per
// unlocked line and 50 coupons per lock, while the check asks for a stone for each line, locked or
// not.
TEST_F(HunBingWindowsTest, WashCostsRiseWithLocksAndTheCheckCountsEveryLine) {
    struct Case {
        const char* name;
        std::vector<pkt::WashAttr> lines;
        std::int64_t stones;
        std::int64_t coupons;
        // Stones that must be held before a wash is allowed; more than the cost as soon as a line
        // is locked.
        std::int64_t checked;
    };
    const Case cases[] = {
        {"none locked", {winLine(2), winLine(3), winLine(4)}, 3, 0, 3},
        {"one locked", {winLine(2, true), winLine(3), winLine(4)}, 2, 50, 3},
        {"two locked", {winLine(2, true), winLine(3, true), winLine(4)}, 1, 100, 3},
        {"all locked", {winLine(2, true), winLine(3, true)}, 0, 100, 2},
    };
    for (const Case& c : cases) {
        const auto cost = HunBingXiLianUI::washCost(winWeapon("w", 1, 0, 0, c.lines));
        EXPECT_EQ(cost.stones, c.stones) << c.name;
        EXPECT_EQ(cost.coupons, c.coupons) << c.name;
        EXPECT_EQ(cost.stonesChecked, c.checked) << c.name;
    }

    // Two stones cover the cost of the two open lines, and the label says 2/2, but the check wants
    // three and refuses both buttons.
    hold({{40679, 2}});
    PlayerData::get().MoneyBag[RewardType::unbind] = 1000;
    own({winWeapon("w", 1, 0, 0, {winLine(2, true), winLine(3), winLine(4)})});
    client_->open(eUI::UI_HunBingXiLianUI, std::string("w"));
    auto wash = client_->window<HunBingXiLianUI>(eUI::UI_HunBingXiLianUI);
    ASSERT_NE(wash, nullptr);
    EXPECT_EQ(client_->text("//Label_stones"), "2/2");
    EXPECT_EQ(client_->text("//Label_coupons"), "1000/50");
    wash->pressWash();
    wash->pressOneKey();
    EXPECT_TRUE(tipped(HunBingXiLianUI::kWashShort));
    EXPECT_TRUE(tipped(HunBingXiLianUI::kOneKeyShort));
    EXPECT_EQ(client_->sentCount(PktType::CS_SoulWpWash), 0u) << "the check asks for a stone a line";
    // With three stones the first check passes, so 49 coupons is the one thing that can refuse
    // this wash; 50 is then just enough.
    PlayerData::get().MoneyBag[RewardType::unbind] = 49;
    hold({{40679, 3}});
    wash->pressWash();
    EXPECT_EQ(client_->sentCount(PktType::CS_SoulWpWash), 0u) << "one lock needs 50 coupons";
    PlayerData::get().MoneyBag[RewardType::unbind] = 50;
    wash->pressWash();
    // Type 1 marks a single wash; the one-key loop sends type 2.
    EXPECT_EQ(client_->lastSent<pkt::CS_SoulWpWash>(PktType::CS_SoulWpWash)->type, 1);
}

TEST_F(HunBingWindowsTest, LockedOrOrangeLinesRefuseTheWashesTheyBlock) {
    // Stones and coupons are plentiful, so a refusal here must come from the state of the lines.
    hold({{40679, 200}});
    PlayerData::get().MoneyBag[RewardType::unbind] = 1000;
    own({winWeapon("locked", 1, 0, 0, {winLine(2, true), winLine(3, true)}),
         winWeapon("orange", 1, 0, 0, {winLine(5), winLine(6)})});
    client_->open(eUI::UI_HunBingXiLianUI, std::string("locked"));
    auto wash = client_->window<HunBingXiLianUI>(eUI::UI_HunBingXiLianUI);
    wash->pressWash();
    wash->pressOneKey();
    EXPECT_EQ(std::count(tips_.begin(), tips_.end(), std::string(HunBingXiLianUI::kAllLocked)), 2);
    client_->close(eUI::UI_HunBingXiLianUI);
    client_->step();

    client_->open(eUI::UI_HunBingXiLianUI, std::string("orange"));
    wash = client_->window<HunBingXiLianUI>(eUI::UI_HunBingXiLianUI);
    // One-key washing stops at orange lines, so with both lines orange it does not even start.
    wash->pressOneKey();
    EXPECT_TRUE(tipped(HunBingXiLianUI::kAllOrange));
    EXPECT_FALSE(wash->looping());
    wash->pressWash();
    EXPECT_EQ(client_->sentCount(PktType::CS_SoulWpWash), 1u) << "a single wash still goes";
}

// The loop ticks once a second. The tick at one second sends nothing and washes go out from the
// tick at two seconds, so the waits below are chosen around those moments.
TEST_F(HunBingWindowsTest, TheOneKeyLoopWashesOnceASecondFromTheSecondTickUntilStopped) {
    hold({{40679, 200}});
    PlayerData::get().MoneyBag[RewardType::unbind] = 1000;
    own({winWeapon("w", 1, 0, 0, {winLine(2), winLine(3)})});
    client_->open(eUI::UI_HunBingXiLianUI, std::string("w"));
    auto wash = client_->window<HunBingXiLianUI>(eUI::UI_HunBingXiLianUI);
    ASSERT_NE(wash, nullptr);
    wash->pressOneKey();
    EXPECT_TRUE(wash->looping());
    EXPECT_TRUE(wash->cancelFace());
    EXPECT_EQ(client_->sentCount(PktType::CS_SoulWpWash), 0u);
    client_->runFor(1.05);
    EXPECT_EQ(client_->sentCount(PktType::CS_SoulWpWash), 0u) << "the first tick only arms the loop";
    // This reaches 3.05 seconds, past the ticks at two and three. Whether the last one falls
    // inside depends on frame timing, so one or two washes are accepted.
    client_->runFor(2.0);
    EXPECT_GE(client_->sentCount(PktType::CS_SoulWpWash), 1u);
    EXPECT_LE(client_->sentCount(PktType::CS_SoulWpWash), 2u);
    EXPECT_EQ(client_->lastSent<pkt::CS_SoulWpWash>(PktType::CS_SoulWpWash)->type, 2);

    // A wash result waits in preattr, with isreplace set, until the player accepts it; the current
    // lines stay unchanged.
    pkt::InventorySoulWp washed = winWeapon("w", 1, 0, 0, {winLine(2), winLine(3)});
    washed.preattr = {winLine(4), winLine(4)};
    washed.isreplace = true;
    reply("wash", washed);
    EXPECT_FALSE(wash->replaceShown()) << "hidden while looping";

    client_->push(PktType::SC_SoulWpStopWash, pkt::SC_SoulWpStopWash{"w"});
    EXPECT_FALSE(wash->looping());
    EXPECT_FALSE(wash->cancelFace());
    EXPECT_TRUE(wash->replaceShown()) << "the stop applies the replace rule";
    // Counted after the stop, so any wash sent in the next three seconds would show as a
    // difference.
    const std::size_t sent = client_->sentCount(PktType::CS_SoulWpWash);
    client_->runFor(3.0);
    EXPECT_EQ(client_->sentCount(PktType::CS_SoulWpWash), sent) << "the server's stop ends the loop";

    wash->pressOneKey();
    // Long enough to pass the second tick, which proves the loop is running again before the
    // window is closed.
    client_->runFor(2.5);
    EXPECT_GT(client_->sentCount(PktType::CS_SoulWpWash), sent);
    client_->close(eUI::UI_HunBingXiLianUI);
    client_->step();
    const std::size_t atClose = client_->sentCount(PktType::CS_SoulWpWash);
    client_->runFor(3.0);
    EXPECT_EQ(client_->sentCount(PktType::CS_SoulWpWash), atClose) << "closing the window stops the loop";
}

// The materials are checked again at a tick and not just when the button is pressed. A failure
// there ends the loop but leaves the button on its cancel face, so the next press restores the
// button first.
TEST_F(HunBingWindowsTest, AFailedCheckInsideTheLoopStopsItAndTheCancelFaceStays) {
    hold({{40679, 2}});
    PlayerData::get().MoneyBag[RewardType::unbind] = 1000;
    own({winWeapon("w", 1, 0, 0, {winLine(2), winLine(3)})});
    client_->open(eUI::UI_HunBingXiLianUI, std::string("w"));
    auto wash = client_->window<HunBingXiLianUI>(eUI::UI_HunBingXiLianUI);
    wash->pressOneKey();
    // Two stones let the loop start; taking one away before the washing tick makes the check for
    // two lines fail there.
    hold({{40679, 1}});
    client_->runFor(2.5);
    EXPECT_TRUE(tipped(HunBingXiLianUI::kWashShort));
    EXPECT_FALSE(wash->looping());
    EXPECT_TRUE(wash->cancelFace());
    EXPECT_EQ(client_->sentCount(PktType::CS_SoulWpWash), 0u);
    wash->pressOneKey();
    EXPECT_FALSE(wash->cancelFace()) << "pressing it runs the cancel";
}

TEST_F(HunBingWindowsTest, LockSwitchesHideTheReplaceButtonWhileTheFlagsDiffer) {
    hold({{40679, 200}});
    pkt::InventorySoulWp weapon = winWeapon("w", 1, 0, 0, {winLine(2), winLine(3)});
    weapon.preattr = {winLine(4), winLine(4)};
    weapon.isreplace = true;
    own({weapon});
    client_->open(eUI::UI_HunBingXiLianUI, std::string("w"));
    auto wash = client_->window<HunBingXiLianUI>(eUI::UI_HunBingXiLianUI);
    EXPECT_TRUE(wash->replaceShown());
    EXPECT_TRUE(visible("//Row_1//Label_wait"));
    wash->touchRow(1);
    // The lock request counts lines from one, while washs[0] below is the same line in the record.
    EXPECT_EQ(client_->lastSent<pkt::CS_SoulWpLockAttr>(PktType::CS_SoulWpLockAttr)->lockindex, 1);
    weapon.washs[0].bLock = true;
    reply("lockattr", weapon);
    EXPECT_FALSE(wash->replaceShown());
    EXPECT_FALSE(visible("//Row_1//Label_wait")) << "a locked line shows no waiting value";
    EXPECT_TRUE(visible("//Row_1//Image_lock"));
    // Opening the lock again makes the flags equal, and the replace button returns with no new
    // wash.
    weapon.washs[0].bLock = false;
    reply("lockattr", weapon);
    EXPECT_TRUE(wash->replaceShown());
    wash->pressReplace();
    EXPECT_EQ(client_->sentCount(PktType::CS_SoulWpReplace), 1u);
}

TEST_F(HunBingWindowsTest, SoulCastingShowsOnlyTheLatestChangeAsAPair) {
    hold({{40684, 2}});
    own({winWeapon("w", 1, 0, 0, {winLine(2, false, "atk", 100), winLine(3, false, "def", 50)})});
    client_->open(eUI::UI_HunBingZhuHunUI, std::string("w"));
    auto cast = client_->window<HunBingZhuHunUI>(eUI::UI_HunBingZhuHunUI);
    ASSERT_NE(cast, nullptr);
    EXPECT_EQ(cast->chosenLine(), 1);
    EXPECT_FALSE(cast->showsPair(1));
    EXPECT_FALSE(cast->showsPair(2));
    EXPECT_TRUE(visible("//Row_1//Image_choice"));
    EXPECT_EQ(client_->text("//Button_stone2//Label_count"), "0/1");
    // The bag holds only 40684, while the second button sends 40685. The window does not check the
    // held count and leaves the refusal to the server.
    cast->pressStone(2);
    const auto sent = client_->lastSent<pkt::CS_SoulWpCastSoul>(PktType::CS_SoulWpCastSoul);
    ASSERT_TRUE(sent.has_value()) << "sent without an orange stone held";
    EXPECT_EQ(sent->index, 1);
    EXPECT_EQ(sent->goodsdefineid, 40685u);

    reply("castsoul", winWeapon("w", 1, 0, 0, {winLine(5, false, "atk", 300), winLine(3, false, "def", 50)}));
    EXPECT_TRUE(cast->showsPair(1));
    EXPECT_FALSE(cast->showsPair(2));
    EXPECT_EQ(client_->text("//Row_1//Label_now"), "攻击+100");
    EXPECT_EQ(client_->text("//Row_1//Label_new"), "攻击+300");

    cast->touchRow(2);
    EXPECT_EQ(cast->chosenLine(), 2);
    EXPECT_TRUE(visible("//Row_2//Image_choice"));
    EXPECT_FALSE(visible("//Row_1//Image_choice"));
    cast->pressStone(1);
    EXPECT_EQ(client_->lastSent<pkt::CS_SoulWpCastSoul>(PktType::CS_SoulWpCastSoul)->index, 2);
    reply("castsoul", winWeapon("w", 1, 0, 0, {winLine(5, false, "atk", 300), winLine(4, false, "def", 90)}));
    EXPECT_FALSE(cast->showsPair(1)) << "only the latest cast shows a pair";
    EXPECT_TRUE(cast->showsPair(2));
    EXPECT_EQ(cast->chosenLine(), 2) << "the chosen line survives casts";
}

}  // namespace
