// The treasure development window: the tab a page selects, the tab enables by quality, wear and level, and
// the strengthen page: its cap, its soul-coin check, auto strengthen's fodder walk and the reply.

#include "game/treasure/TreasureFixture.h"
#include "support/WornItem.h"

#include "app/global/helper/Checks.h"
#include "app/public/BagPacket.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/GrowthTables.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonYesOrNoUI.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/treasure/TreasureDevelopeUI.h"

#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

namespace {

using namespace treasuretest;

// SetUp merges the table rows for these first two ids, with color 6 and 7, so the numbers here and
// the keys in its JSON have to change together.
constexpr std::uint32_t kRed = 19101;
constexpr std::uint32_t kGold = 19102;
constexpr std::uint32_t kPurple = 15004;
constexpr std::uint32_t kOrange = 15001;
constexpr std::uint32_t kExpTreasure = 15003;
constexpr std::uint32_t kOrangeDefence = 15002;

// Whether a shown label under the node reads the text.
bool showsText(const engine::Node& node, const std::string& wanted) {
    // A hidden node ends the search for its whole subtree, so a matching label under a hidden
    // panel does not count as shown.
    if (!node.isVisible()) {
        return false;
    }
    // The match is on the whole string: "防御+40" is not found inside a longer line. A label with
    // another text falls through, and its children are still searched.
    if (const auto* label = dynamic_cast<const engine::ui::Text*>(&node);
        label && label->getString() == wanted) {
        return true;
    }
    const auto& children = node.getChildren();
    // The search stops at the first match, and a node without children gives false.
    return std::any_of(children.begin(), children.end(),
                       [&wanted](const engine::Node::Ptr& child) { return showsText(*child, wanted); });
}

// Builds a record with positional defaults in the order level, exp, totalexp. Fodder in these
// tests is told apart by totalexp, which sets its price: pieces with 120 and 80 cost 200 soul
// coins together.
pkt::InventoryFabao treasure(std::string uuid, std::uint32_t defineid, std::uint32_t level = 1,
                             std::uint32_t exp = 0, std::uint32_t totalexp = 0) {
    return treasureRecord(std::move(uuid), defineid, {.level = level, .exp = exp, .totalexp = totalexp});
}

// Tests feed the client with server packets, open the window through a jump and then read either
// the window or the packets the client sent.
class DevelopWindowTest : public TreasureTest {
  protected:
    // The base fixture has to be set up first, because the rows, the probes and the player level
    // are added to what it prepares.
    void SetUp() override {
        TreasureTest::SetUp();
        mergeRows("equipmentbase", R"({
            "19101": {"defineid": 19101, "name": "赤霄印", "typeid": "fabao", "pos": "atkfabao", "color": 6, "icon": 19101,
                      "basevalue": {"atk": 300}, "qhlevelvalue": {"atk": 30}, "jllevelvalue": {"atkpercent": 0.03}},
            "19102": {"defineid": 19102, "name": "金乌印", "typeid": "fabao", "pos": "atkfabao", "color": 7, "icon": 19102,
                      "basevalue": {"atk": 400}, "qhlevelvalue": {"atk": 40}, "jllevelvalue": {"atkpercent": 0.04}}
        })");
        // The auto strengthen test fetches UI_CommonYesOrNo as a ProbeWindowUI and reads its open
        // arguments, so that id has to stay in this list.
        for (const WindowId id :
             std::initializer_list<WindowId>{eUI::UI_CommonYesOrNo, eUI::UI_CommonNewMessage,
                                             eUI::UI_DropinfoAcquire, eUI::UI_ChooseHeroUI}) {
            probeWindow(id);
        }
        // High enough for every tab that quality and wear allow. A test about the level sets its
        // own value afterwards.
        PlayerData::get().level = 100;
    }
    // The "updateall" operation delivers the bag's treasures. The reply tests push the same packet
    // type with "qianghua", which the window takes as the answer to a strengthen.
    void treasures(std::vector<pkt::InventoryFabao> list) {
        client.push(PktType::S2C_InventoryFabaoList,
                    pkt::SC_InventoryFabaoList{"updateall", std::move(list)});
    }
    // The packet carries a change and not a balance, so the helper sends the difference: with 199
    // coins held, soulCoins(200) sends 1, and a lower target sends a negative amount.
    void soulCoins(double coins) {
        client.push(PktType::S2C_PlayerMoneyModify,
                    pkt::SC_PlayerMoneyModify{static_cast<std::uint32_t>(RewardType::bind),
                                              coins - PlayerData::get().getBind()});
    }
    // The hero "h-1" at position 1 wearing the attack treasure.
    void wear(const std::string& uuid) { wearOnTheOnlyHero(client, FormationPosType::atkfabao, uuid); }
    // The page is a page number of the jump and not a tab number: page 4 ends on tab 3. The step
    // after the jump lets the window open before it is fetched.
    std::shared_ptr<TreasureDevelopeUI> open(const std::string& uuid, int page = 1) {
        TransitionManager::jump_(34, uuid, page);
        client.step();
        return client.window<TreasureDevelopeUI>(eUI::UI_TREASUREDEVELOPE);
    }
    // Reads only the latest strengthen packet and gives an empty list when none was sent, so a
    // missing packet shows up as a failed comparison and not as a null access.
    std::vector<std::string> sentFodder() {
        const auto sent = client.lastSent<pkt::CS_FabaoQianghua>(PktType::C2S_FabaoQianghua);
        return sent ? sent->costuuidlist : std::vector<std::string>{};
    }
};

TEST_F(DevelopWindowTest, APageNumberSelectsItsTab) {
    struct Case {
        std::int64_t page;
        std::optional<int> tab;
    };
    // Pages 3 and 4 share tab 3, so page 5 leads to tab 4. The numbers just outside the range, 0
    // and 6, have no tab.
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 3}, Case{5, 4}, Case{6, std::nullopt},
                         Case{0, std::nullopt}}) {
        EXPECT_EQ(TreasureDevelopeUI::tabOfPage(c.page), c.tab) << c.page;
    }
    // An unworn red treasure at level 100 has all four tabs enabled, so nothing but the page
    // decides which tab is selected.
    treasures({treasure("red", kRed)});
    auto window = open("red", 4);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->currentTab(), 3);
    EXPECT_EQ(client.text("//Button_tab3//Label_name"), "化魂");
    EXPECT_EQ(client.text("//Button_tab4//Label_name"), "附灵");
    EventManager::sendEvent(evt::TREASUREDEV_UPDATE_PAGE{9});
    // Page 9 has no tab. The selection drops to 0 instead of staying on tab 3, and the soul panel
    // goes with it.
    EXPECT_EQ(window->currentTab(), 0);
    EXPECT_FALSE(client.find("//Panel_soul")->isVisible());
}

TEST_F(DevelopWindowTest, TabsOpenByQualityWearAndLevel) {
    struct Case {
        const char* name;
        std::uint32_t defineid;
        bool worn;
        std::int64_t level;
        // Entry i belongs to tab i + 1, so the third entry is the tab reached by pages 3 and 4.
        std::vector<bool> enabled;
    };
    // Unworn, purple opens two tabs, orange three and red four. Wearing closes the third tab for
    // red but not for orange. The last case is one level short of function 33, which leaves only
    // the first tab even for gold.
    const Case cases[] = {
        {"purple", kPurple, false, 100, {true, true, false, false}},
        {"orange", kOrange, false, 100, {true, true, true, false}},
        {"red", kRed, false, 100, {true, true, true, true}},
        {"worn red", kRed, true, 100, {true, true, false, true}},
        {"worn orange", kOrange, true, 100, {true, true, true, false}},
        {"gold below the refine function's level",
         kGold,
         false,
         GlobalFun::getOpenLevel(33) - 1,
         {true, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        treasures({treasure("t-1", c.defineid)});
        // Runs for unworn cases too, so that the wear of one case does not reach the next: the
        // gold case follows a worn one.
        wear(c.worn ? "t-1" : "");
        // The lineup's main hero sets the player's level; the case's level comes after it.
        PlayerData::get().level = c.level;
        auto window = open("t-1");
        ASSERT_TRUE(window);
        // The expected value is an engaged optional, so a window that returns no status at all
        // fails here as well.
        EXPECT_EQ(window->onStatusEvent(), std::optional<std::vector<bool>>(c.enabled));
        // Each case reuses the uuid "t-1" with another defineid, so the window is closed and
        // opened again to start from the new record.
        client.close(eUI::UI_TREASUREDEVELOPE);
        client.step();
    }
}

TEST_F(DevelopWindowTest, PlainStrengthenStopsAtTheCapAndPaysExactlyItsCost) {
    // The cap is asked from the window class, so the test holds for whatever cap the code
    // computes.
    const std::int64_t cap = TreasureDevelopeUI::strengthenCap();
    treasures({treasure("top", kOrange, static_cast<std::uint32_t>(cap)), treasure("main", kOrange),
               treasure("e-1", kExpTreasure, 1, 0, 120), treasure("e-2", kExpTreasure, 1, 0, 80)});
    auto window = open("top");
    // Earlier tips are dropped, so the comparison below sees just what this press raised.
    tips.clear();
    window->strengthen();
    EXPECT_EQ(tips, std::vector<std::string>{TreasureDevelopeUI::kAtCap});
    EXPECT_EQ(client.sentCount(PktType::C2S_FabaoQianghua), 0u);
    client.close(eUI::UI_TREASUREDEVELOPE);
    client.step();

    window = open("main");
    window->autoAdd();
    // The bag also holds "top", but the automatic pick takes only the two experience treasures.
    // Having picked fodder, the window is no longer in auto mode, and strengthen pays for these
    // cells without the auto question.
    ASSERT_EQ(window->chosen().size(), 2u);
    EXPECT_FALSE(window->autoMode());
    EXPECT_EQ(window->totalCost(), 200);
    // One coin short of 120 + 80. The press sends nothing and opens the sources window instead.
    soulCoins(199);
    window->strengthen();
    EXPECT_EQ(client.sentCount(PktType::C2S_FabaoQianghua), 0u);
    EXPECT_TRUE(client.isOpen(eUI::UI_DropinfoAcquire)) << "the soul-coin sources";
    // A balance equal to the cost is enough. The fodder is not added again, so the refused press
    // must have kept the chosen cells.
    soulCoins(200);
    window->strengthen();
    ASSERT_EQ(client.sentCount(PktType::C2S_FabaoQianghua), 1u);
    EXPECT_EQ(sentFodder(), (std::vector<std::string>{"e-1", "e-2"}));

    // Removing a fodder leaves its cell empty and the others where they were.
    window->removeCell(1);
    // Cells count from 1 while chosen() is indexed from 0, so removeCell(1) empties entry 0. The
    // cost falls from 200 to the 80 of "e-2".
    EXPECT_EQ(window->chosen()[0], nullptr);
    EXPECT_EQ(window->chosen()[1]->data.uuid, "e-2");
    EXPECT_EQ(window->totalCost(), 80);
}

TEST_F(DevelopWindowTest, AutoStrengthenFeedsWhatTheTreasureCanStillTake) {
    // Plenty of coins, so that only the missing experience can limit the fodder.
    soulCoins(1e6);
    // The number of rows in the table is taken as the last level.
    const auto lastLevel = static_cast<std::int64_t>(gamedata::loader().getTable("fabao_qianghua")->size());
    // The experience still missing is the total needed for the last level less the total for the
    // given level. Both calls need the same first argument, or the difference has no meaning.
    const auto missingFrom = [&](std::int64_t level) {
        return static_cast<std::int64_t>(std::llround(gamedata::GetFaBaoNeedExpAll(5, lastLevel) -
                                                      gamedata::GetFaBaoNeedExpAll(5, level)));
    };
    struct Case {
        const char* name;
        std::uint32_t level;
        std::int64_t each;
        std::size_t sent;
    };
    // Seven pieces of 10 give 70, too little to fill a level 1 treasure, so all are sent. In the
    // second case each piece is worth just over half of what is missing: if 100 were missing, each
    // would hold 51, one would fall short and two would reach 102, so the walk stops with five
    // pieces left.
    const Case cases[] = {
        {"far from the top: all seven", 1, 10, 7},
        {"one level below the top: until the missing experience", static_cast<std::uint32_t>(lastLevel - 1),
         missingFrom(lastLevel - 1) / 2 + 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<pkt::InventoryFabao> held{treasure("main", kOrange, c.level)};
        for (int i = 1; i <= 7; ++i) {
            held.push_back(
                treasure("e-" + std::to_string(i), kExpTreasure, 1, 0, static_cast<std::uint32_t>(c.each)));
        }
        treasures(held);
        auto window = open("main");
        // A window with nothing chosen is in auto mode, where strengthen first opens a yes-or-no
        // question.
        ASSERT_TRUE(window->autoMode());
        window->strengthen();
        auto ask = client.window<ProbeWindowUI>(eUI::UI_CommonYesOrNo);
        ASSERT_TRUE(ask);
        // The pointer form of any_cast gives null when the arguments have another type, which the
        // next assertion catches.
        const auto* args = std::any_cast<CommonYesOrNoUI::Args>(&ask->opened.raw(0));
        ASSERT_NE(args, nullptr);
        // Runs the callback of the second entry by hand in place of a press. The fodder is counted
        // after it.
        args->second.callback();
        // The two cases expect different counts, so a packet left from the first case cannot
        // satisfy the second.
        EXPECT_EQ(sentFodder().size(), c.sent);
        client.close(eUI::UI_CommonYesOrNo);
        client.close(eUI::UI_TREASUREDEVELOPE);
        client.step();
    }
}

TEST_F(DevelopWindowTest, TheReplyRaisesTheShownLevelAndTheLineupPower) {
    treasures({treasure("main", kOrange, 1), treasure("e-1", kExpTreasure, 1, 0, 500)});
    wear("main");
    auto window = open("main");
    // Read after the treasure is worn, so the later rise comes from the new level and not from
    // putting it on.
    const std::int64_t before = FormationRuntimeMgr::get().getZDL();
    // A reply for another treasure changes nothing here.
    client.push(PktType::S2C_InventoryFabaoList,
                pkt::SC_InventoryFabaoList{"qianghua", {treasure("e-1", kExpTreasure, 2, 0, 500)}});
    EXPECT_EQ(window->record()->data.level, 1u);

    client.push(PktType::S2C_InventoryFabaoList,
                pkt::SC_InventoryFabaoList{"qianghua", {treasure("main", kOrange, 4, 10, 0)}});
    // Three seconds let whatever the window plays on a reply run out before the final state is
    // read.
    client.runFor(3);
    EXPECT_EQ(window->record()->data.level, 4u);
    EXPECT_EQ(client.text("//Label_level"), "4级");
    EXPECT_GT(FormationRuntimeMgr::get().getZDL(), before)
        << "the worn treasure is handed to the lineup again";
    // The reply clears the chosen cells, which puts the window back in auto mode.
    EXPECT_TRUE(window->chosen().empty());
    EXPECT_TRUE(window->autoMode());
}

// The treasure master of a lineup position counts its two treasures' lower level once all four pieces of
// equipment are worn; the shipped table's first treasure master (level 10) adds 40 defence.
TEST_F(DevelopWindowTest, AStrengthenThatRaisesTheWornTreasuresMasterTellsItFirst) {
    struct Case {
        const char* name;
        std::uint32_t defenceLevel;
        bool told;
    };
    // The lower level decides. Main rises from 9 to 10 in both cases: with the other at 10 the
    // lower one becomes 10, with the other at 9 it stays 9 and nothing is told.
    for (const Case& c : {Case{"the lower treasure reaches 10", 10, true},
                          Case{"the other treasure stays below 10", 9, false}}) {
        SCOPED_TRACE(c.name);
        treasures({treasure("main", kOrange, 9), treasure("def", kOrangeDefence, c.defenceLevel)});
        // The lineup is built by hand because the master also needs the four equipment slots
        // filled. The hero is pushed before the lineup that names it.
        pkt::InventoryPartner hero{};
        hero.uuid = "h-1";
        hero.defineid = 21001;
        hero.level = 1;
        client.push(PktType::S2C_InventoryPartnerList, pkt::SC_InventoryPartnerList{"updateall", {hero}});
        pkt::FormationOnePartner slots;
        // A position is stored at its number minus one, so sizing the list to soultool9 keeps all
        // the writes below in range.
        slots.uuidlist.resize(FormationPosType::soultool9);
        slots.uuidlist[FormationPosType::partner - 1] = "h-1";
        // No equipment is pushed under these uuids in this test; the filled slots are what the
        // master counts.
        for (const int piece : {FormationPosType::weapon, FormationPosType::head, FormationPosType::gridle,
                                FormationPosType::body}) {
            slots.uuidlist[static_cast<std::size_t>(piece) - 1] = "piece-" + std::to_string(piece);
        }
        slots.uuidlist[FormationPosType::atkfabao - 1] = "main";
        slots.uuidlist[FormationPosType::deffabao - 1] = "def";
        pkt::FormationPartnerPacket lineup{};
        lineup.partners = {slots};
        lineup.buzhen = {1, 2, 3, 4, 5, 6};
        client.push(PktType::S2C_PlayerFormation, lineup);
        auto window = open("main");
        ASSERT_TRUE(window);

        client.push(PktType::S2C_InventoryFabaoList,
                    pkt::SC_InventoryFabaoList{"qianghua", {treasure("main", kOrange, 10)}});
        // The bonus line is looked for soon after the reply, while it would be showing. The longer
        // run afterwards lets it finish, so the next case does not find it.
        client.runFor(0.1);
        EXPECT_EQ(showsText(*window->frameNode, "防御+40"), c.told) << "the master's bonus line";
        client.runFor(3);
        client.close(eUI::UI_TREASUREDEVELOPE);
        client.step();
    }
}

}  // namespace
