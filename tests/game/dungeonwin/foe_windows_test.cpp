// The foe windows over the elite chapters: the list panel that rises and lowers and opens a foe, and the
// info panel that expands from its role icon and starts the foe battle.

#include "DungeonWinFixture.h"

#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/ChapterPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/ui/FubenModule/EnemyInvasionInfoUI.h"
#include "app/ui/FubenModule/EnemyInvasionUI.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/common/HelpUI.h"
#include "app/ui/common/shop/ShopPurchasePowerUI.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchInput.h"

#include <initializer_list>

namespace dungeonwintest {
namespace {

// The fixture's tables already hold this chapter, while 12002 is added by SetUp. With two chapters
// a test can tell a foe picked by its chapter from one picked by its place in the list.
constexpr std::uint32_t kElite = 12001;
constexpr std::uint32_t kElite2 = 12002;

// Feeds foe lists in as server packets and inspects the two windows that draw them. pushFoes()
// sets the data, openList() and openInfo() open the windows, and items(), in() and grey() look
// into the drawn list. Items are rebuilt when a new list arrives, so fetch them again after a push
// instead of keeping old ones.
class FoeWindowsTest : public DungeonWinTest {
  public:
    // Adds to the fixture's tables without replacing them: foes 1001 and 1002 come from there. The
    // probe on the help window lets a test read the entries it was opened with.
    void SetUp() override {
        DungeonWinTest::SetUp();
        merge("dup_chapter", R"({
            "12002": {"defineid": 12002, "DefineID": 12002, "Type": 2, "Order": 2, "Name": "精英·山寨风云"}})");
        // 1004 carries markup in its name and five drops; 1005 a quality the colour table lacks.
        merge("foeinvasion", R"({
            "1004": {"DefineID": 1004, "defineid": 1004, "ChapterID": 12002, "Name": "<font color='#FF0000'>恶</font>&amp;",
                     "Color": 4, "Dialog": "哼！", "ShowPartnerId": 21001, "Stamina": 6,
                     "DropView": [{"RewardType": 4, "DefineID": 40002, "Min": 1, "Max": 1},
                                  {"RewardType": 52, "DefineID": 0, "Min": 90, "Max": 135},
                                  {"RewardType": 4, "DefineID": 40100, "Min": 2, "Max": 2},
                                  {"RewardType": 4, "DefineID": 40100, "Min": 3, "Max": 3},
                                  {"RewardType": 4, "DefineID": 40100, "Min": 4, "Max": 4}]},
            "1005": {"DefineID": 1005, "defineid": 1005, "ChapterID": 12002, "Name": "无名", "Color": 9,
                     "ShowPartnerId": 21001, "Stamina": 6}})");
        probeWindow(eUI::UI_HELP);
    }
    // Sends a whole foe list as the server would. In the short form {id, chapter, n} used by the
    // tests, the last number is 1 for a foe already beaten and 0 for one that still stands.
    void pushFoes(std::vector<pkt::DupFoeInfo> list) {
        pkt::S2C_GetFoeInvasionData msg;
        msg.List = std::move(list);
        client().push(PktType::S2C_GetFoeInvasionData, msg);
    }
    std::shared_ptr<EnemyInvasionUI> openList() {
        client().open(eUI::UI_EnemyInvasion);
        settle();
        return client().window<EnemyInvasionUI>(eUI::UI_EnemyInvasion);
    }
    // The result is null when the panel does not stay open, which is what happens for a chapter
    // without an unbeaten foe. Tests that go on to use the panel check the pointer first.
    std::shared_ptr<EnemyInvasionInfoUI> openInfo(std::int64_t chapter) {
        client().open(eUI::UI_EnemyInvasionInfo, EnemyInvasionInfoUI::Args{.chapterId = chapter});
        settle();
        return client().window<EnemyInvasionInfoUI>(eUI::UI_EnemyInvasionInfo);
    }
    engine::ui::ScrollView* list() {
        return dynamic_cast<engine::ui::ScrollView*>(client().find("//ScrollView_1"));
    }
    // Gives an empty vector when the list window is not there, so a size check fails cleanly
    // instead of crashing.
    std::vector<engine::Node::Ptr> items() {
        engine::ui::ScrollView* view = list();
        return view == nullptr ? std::vector<engine::Node::Ptr>{} : view->getInnerContainer()->getChildren();
    }
    static engine::Node* in(const engine::Node::Ptr& item, std::string_view name) {
        return engine::ui::findByName(item.get(), "//" + std::string(name));
    }
    // False also covers a missing node or one that is no image, so a false result alone does not
    // prove that the picture is there in colour.
    static bool grey(const engine::Node::Ptr& item, std::string_view name) {
        const auto* image = dynamic_cast<const engine::ui::ImageView*>(in(item, name));
        return image != nullptr && image->isGrayed();
    }
    engine::ui::Widget* widget(std::string_view name) {
        return dynamic_cast<engine::ui::Widget*>(client().find("//" + std::string(name)));
    }
    std::string tipText() { return probe(eUI::UI_CommonUIShowTips).get<CommonUIShowTips::Args>(0).text; }
};

TEST_F(FoeWindowsTest, AFewFoesStandCentredAndManyScroll) {
    struct Case {
        std::vector<pkt::DupFoeInfo> foes;
        float innerWidth;
        std::vector<float> xs;
    };
    auto window = openList();
    ASSERT_TRUE(window);
    // Items are 150 apart. Two take 300 of the 580 wide view, leaving 140 on each side, so the
    // first centre is 140 + 75 = 215 and the second 365. Four need 600, more than the view, so the
    // inner width grows to 600 and they start at 75 from the left edge.
    for (const Case& c : {Case{{{1001, kElite, 0}, {1002, kElite, 0}}, 580, {215, 365}},
                          Case{{{1001, kElite, 0}, {1002, kElite, 0}, {1004, kElite2, 0}, {1005, kElite2, 0}},
                               600,
                               {75, 225, 375, 525}}}) {
        SCOPED_TRACE(c.foes.size());
        // The window stays open between the cases, so the second push also proves that a new list
        // replaces the drawn items instead of adding to them.
        pushFoes(c.foes);
        EXPECT_FLOAT_EQ(list()->getInnerContainerSize().width, c.innerWidth);
        const std::vector<engine::Node::Ptr> drawn = items();
        ASSERT_EQ(drawn.size(), c.xs.size()) << "redrawn on the new list";
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_FLOAT_EQ(drawn[i]->getPositionX(), c.xs[i]) << i;
            EXPECT_FLOAT_EQ(drawn[i]->getPositionY(), 95);
        }
    }
}

TEST_F(FoeWindowsTest, AnItemNamesItsFoeAndGreysTheBeatenOne) {
    // Foe 1002 is beaten and its neighbours are not, so grey pictures that spill over to another
    // item would show up.
    pushFoes({{1001, kElite, 0}, {1002, kElite, 1}, {1004, kElite2, 0}, {1005, kElite2, 0}});
    openList();
    const std::vector<engine::Node::Ptr> drawn = items();
    ASSERT_EQ(drawn.size(), 4U);
    struct Case {
        std::size_t item;
        std::string name;
        engine::Color3B colour;
        std::string chapter;
        bool beaten;
    };
    // The colour follows the foe's quality. Foe 1005 has quality 9, which the colour table lacks,
    // and falls back to white.
    for (const Case& c :
         {Case{0, "黑风寨主", {0, 222, 255}, "精英·初入江湖", false},
          Case{1, "血刀老祖", {255, 117, 5}, "精英·初入江湖", true},
          Case{2, "<font color='#FF0000'>恶</font>&amp;", {255, 69, 248}, "精英·山寨风云", false},
          Case{3, "无名", {255, 255, 255}, "精英·山寨风云", false}}) {
        SCOPED_TRACE(c.name);
        const engine::Node::Ptr& item = drawn[c.item];
        // The plain label from the layout is hidden and a rich text beside it shows the name,
        // because the name and the word after it are separate elements with their own colours.
        EXPECT_FALSE(in(item, "Text_name")->isVisible());
        engine::ui::RichText* rich = nullptr;
        for (const auto& child : in(item, "Text_name")->getParent()->getChildren()) {
            // Keeps the first rich text found among the siblings. The cast gives null for other
            // node types, so the search goes on past them.
            rich = rich != nullptr ? rich : dynamic_cast<engine::ui::RichText*>(child.get());
        }
        ASSERT_NE(rich, nullptr);
        ASSERT_EQ(rich->getElements().size(), 2U);
        EXPECT_EQ(rich->getElements()[0].text, c.name)
            << "the table's text is shown as it is, never read as markup";
        EXPECT_EQ(rich->getElements()[0].color, c.colour);
        EXPECT_EQ(rich->getElements()[1].text, "入侵");
        EXPECT_EQ(dynamic_cast<engine::ui::Text*>(in(item, "Text_chapterSubName"))->getString(), c.chapter);
        EXPECT_EQ(in(item, "Image_jibai")->isVisible(), c.beaten);
        for (const char* picture : {"Image_head", "Image_frame", "Image_diban", "Image_icon"}) {
            EXPECT_EQ(grey(item, picture), c.beaten) << picture;
        }
    }
    // The space at the end is part of the expected text.
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(in(drawn[0], "Text_chapterName"))->getString(), "第1章 ");
}

TEST_F(FoeWindowsTest, FoesTheTablesLackAreLoggedAndDrawnWithoutWhatIsMissing) {
    merge("foeinvasion", R"({
        "1006": {"DefineID": 1006, "defineid": 1006, "ChapterID": 19999, "Name": "流寇", "Color": 2,
                 "ShowPartnerId": 21001, "Stamina": 6}})");
    // Two different gaps: 1003 has no foe row, so there is nothing to draw, while 1006 has a row
    // but sits on a chapter without one, so it is drawn with an empty chapter name.
    pushFoes({{1003, kElite, 0}, {1006, 19999, 0}});
    // Checked before the window opens, because the missing foe row is reported as soon as the list
    // arrives.
    EXPECT_TRUE(client().log().containsError("foe 1003 has no foeinvasion row"));
    openList();
    const std::vector<engine::Node::Ptr> drawn = items();
    ASSERT_EQ(drawn.size(), 1U) << "a foe without its row is left out";
    EXPECT_TRUE(client().log().containsError("foe 1006 sits on chapter 19999"));
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(in(drawn[0], "Text_chapterName"))->getString(), "");
}

TEST_F(FoeWindowsTest, TappingAFoeOpensItsInfoExpandedUnlessBeatenOrTooCostly) {
    pushFoes({{1001, kElite, 0}, {1002, kElite, 1}});
    openList();
    struct Case {
        const char* what;
        std::size_t item;
        std::int64_t stamina;
        std::optional<WindowId> opened;
    };
    // Foe 1001 costs 12, so 11 is refused and 12 is just enough. The beaten foe is tapped with 100
    // stamina, so its refusal cannot come from the cost. The case that opens the info panel stands
    // last because the checks after the loop use that panel.
    for (const Case& c : {Case{"beaten back", 1, 100, eUI::UI_CommonUIShowTips},
                          Case{"stamina below its cost", 0, 11, eUI::UI_ShopPurchasePower},
                          Case{"a challenge it can take", 0, 12, eUI::UI_EnemyInvasionInfo}}) {
        SCOPED_TRACE(c.what);
        setStamina(c.stamina);
        ASSERT_TRUE(engine::ui::tap(*in(items()[c.item], "Image_head")));
        settle();
        // Looks at all three windows on each pass, so a tap that opens the right one and also
        // another fails.
        for (const WindowId id : std::initializer_list<WindowId>{
                 eUI::UI_CommonUIShowTips, eUI::UI_ShopPurchasePower, eUI::UI_EnemyInvasionInfo}) {
            EXPECT_EQ(client().isOpen(id), id == c.opened) << eUIToString(id);
        }
        if (c.opened == eUI::UI_CommonUIShowTips) {
            EXPECT_EQ(tipText(), "该外敌已被击退");
        }
        if (c.opened == eUI::UI_ShopPurchasePower) {
            EXPECT_EQ(probe(eUI::UI_ShopPurchasePower).get<ShopPurchasePowerUI::Args>(0).defineid,
                      ITEM_ID_TLD);
        }
        // The refusal window is closed before the next pass, otherwise it would still count as
        // open there. The info panel is left open for the steps below.
        if (c.opened != eUI::UI_EnemyInvasionInfo) {
            client().close(*c.opened);
            settle();
        }
    }
    auto info = client().window<EnemyInvasionInfoUI>(eUI::UI_EnemyInvasionInfo);
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->isExpanded());
    EXPECT_FALSE(visible("Image_roleIcon")) << "opened from the list: no role icon";
    ASSERT_TRUE(tap("Button_fangguo"));
    settle();
    EXPECT_FALSE(client().isOpen(eUI::UI_EnemyInvasionInfo)) << "collapsing without its icon closes it";
    EXPECT_TRUE(client().isOpen(eUI::UI_EnemyInvasion));
}

TEST_F(FoeWindowsTest, TheListRisesAndLowersAndKeepsItsPlaceAcrossShows) {
    pushFoes({{1001, kElite, 0}});
    auto window = openList();
    engine::ui::Widget* content = widget("Image_content");
    ASSERT_NE(content, nullptr);
    const float lowered = content->getPositionY();
    EXPECT_FLOAT_EQ(lowered, 20);
    EXPECT_FALSE(window->isRaised());
    EXPECT_TRUE(visible("Image_arrowTop"));
    EXPECT_FALSE(visible("Image_arrowBottom"));
    EXPECT_FALSE(widget("Panel_Root")->isTouchEnabled()) << "lowered, the map below takes the touches";

    ASSERT_TRUE(tap("Image_arrowTop"));
    EXPECT_TRUE(window->isRaised()) << "the state changes at once";
    // Long enough for the move from 20 to 300 to finish. The raised flag flips at the tap, but the
    // position and arrows are checked after the move.
    client().runFor(0.35);
    EXPECT_FLOAT_EQ(content->getPositionY(), 300);
    EXPECT_TRUE(visible("Image_arrowBottom"));
    EXPECT_FALSE(visible("Image_arrowTop"));
    // Raised, the root has to take touches, since a tap outside the content is what lowers the
    // list again further down.
    EXPECT_TRUE(widget("Panel_Root")->isTouchEnabled());
    EXPECT_FALSE(content->isTouchEnabled());

    client().hide(eUI::UI_EnemyInvasion);  // hidden, not closed: the list lives while its map does
    client().open(eUI::UI_EnemyInvasion);
    // The window object is the same one after hiding and showing, so its raised state survives and
    // the pointer taken at the start is still the one to ask.
    client().runFor(0.35);
    EXPECT_TRUE(window->isRaised()) << "raised before, raised again";
    EXPECT_FLOAT_EQ(content->getPositionY(), 300);

    ASSERT_TRUE(client().tapAt({320, 900})) << "outside the content: the root lowers it";
    client().runFor(0.35);
    EXPECT_FALSE(window->isRaised());
    EXPECT_FLOAT_EQ(content->getPositionY(), lowered);

    ASSERT_TRUE(tap("Button_help"));
    settle();
    ASSERT_TRUE(client().isOpen(eUI::UI_HELP));
    EXPECT_EQ(probe(eUI::UI_HELP).get<HelpUI::Args>(0).entries.front().title, "外敌入侵");
}

TEST_F(FoeWindowsTest, TheInfoPanelShowsTheChaptersUnbeatenFoeCollapsed) {
    // The beaten foe 1002 stands before 1001 in the same chapter. A panel that took the chapter's
    // first foe would show the wrong name here.
    pushFoes({{1002, kElite, 1}, {1001, kElite, 0}, {1004, kElite2, 0}});
    struct Case {
        std::uint32_t chapter;
        std::string name;
        std::string stamina;
        std::string exp;
        std::string silver;
        std::vector<std::string> drops;
    };
    // Level 10: stamina 12 counts two fives, stamina 6 one.
    for (const Case& c :
         {Case{kElite, "黑风寨主", "12", "200", "1720", {"x1-2", "x90-135"}},
          Case{
              kElite2, "<font color='#FF0000'>恶</font>&amp;", "6", "100", "860", {"x1", "x90-135", "x2"}}}) {
        SCOPED_TRACE(c.chapter);
        auto info = openInfo(c.chapter);
        ASSERT_TRUE(info);
        EXPECT_FALSE(info->isExpanded());
        EXPECT_FALSE(visible("Image_content"));
        EXPECT_FALSE(visible("Panel_mask"));
        EXPECT_TRUE(visible("Image_roleIcon"));
        EXPECT_EQ(text("Text_name"), c.name);
        EXPECT_EQ(text("Text_roleIcon_name"), c.name);
        EXPECT_EQ(text("Text_tiliValue"), c.stamina);
        EXPECT_EQ(text("Text_expValue"), c.exp);
        EXPECT_EQ(text("Text_bindValue"), c.silver);
        // The layout has three slots. With two drops the third must be hidden, and its text is not
        // read.
        for (std::size_t k = 1; k <= 3; ++k) {
            const std::string slot = "Image_dropIcon_" + std::to_string(k);
            ASSERT_EQ(visible(slot), k <= c.drops.size()) << slot;
            if (k <= c.drops.size()) {
                EXPECT_EQ(text(slot + "//Text_dropIcon_count"), c.drops[k - 1]);
            }
        }
        const auto* figure = dynamic_cast<engine::ui::ImageView*>(client().find("//Image_role"));
        EXPECT_EQ(figure->getRenderFile(), GlobalFun::getKnightPictureByModelID(21001));
        // Closed before the next pass so the second chapter starts from a fresh, collapsed panel.
        client().close(eUI::UI_EnemyInvasionInfo);
        settle();
    }
}

TEST_F(FoeWindowsTest, TheInfoPanelExpandsFromItsIconAndCollapsesBack) {
    pushFoes({{1001, kElite, 0}});
    auto info = openInfo(kElite);
    ASSERT_TRUE(info);
    ASSERT_TRUE(tap("Image_roleIcon"));
    client().runFor(0.25);
    EXPECT_TRUE(info->isExpanded());
    EXPECT_TRUE(visible("Image_content"));
    EXPECT_FLOAT_EQ(widget("Image_content")->getScale(), 1);
    EXPECT_TRUE(visible("Panel_mask"));
    EXPECT_TRUE(widget("Panel_Root")->isTouchEnabled());
    // While expanded the icon takes no touches, so it cannot be tapped to expand again.
    EXPECT_FALSE(widget("Image_roleIcon")->isTouchEnabled());

    // Three ways to collapse must end in the same state. The lambdas ignore whether their tap hit
    // anything, because a missed tap leaves the panel expanded and fails the check after it.
    struct Case {
        const char* what;
        std::function<void()> collapse;
    };
    for (const Case& c :
         {Case{"the close button", [this] { tap("Button_fangguo"); }},
          Case{"the root",
               [this] {
                   client().tapAt({320, 920});
               }},
          Case{"the notice", [] { EventManager::sendEvent(evt::NOTICE_ENEMYINVASION_STATUS{false}); }}}) {
        SCOPED_TRACE(c.what);
        // Brings the panel back to the expanded state for each case. On the first pass it is
        // already expanded from the icon tap, so the notice must also be harmless then.
        EventManager::sendEvent(evt::NOTICE_ENEMYINVASION_STATUS{true});
        client().runFor(0.25);
        ASSERT_TRUE(info->isExpanded());
        c.collapse();
        client().runFor(0.25);
        EXPECT_FALSE(info->isExpanded());
        EXPECT_TRUE(client().isOpen(eUI::UI_EnemyInvasionInfo)) << "its icon is shown: it stays";
        EXPECT_FALSE(visible("Image_content"));
        EXPECT_TRUE(visible("Image_roleIcon"));
    }
}

TEST_F(FoeWindowsTest, AttackingStartsTheFoeBattleWhenTheStaminaCovers) {
    pushFoes({{1001, kElite, 0}});
    // Stores an empty result on purpose. Without one the null check at the end would pass even if
    // starting the battle cleared nothing.
    ChapterDataPool::DupResult last;
    ChapterDataPool::get().saveDupResult(last);
    setStamina(11);
    openInfo(kElite);
    EventManager::sendEvent(evt::NOTICE_ENEMYINVASION_STATUS{true});
    client().runFor(0.25);
    // With 11 against a cost of 12 the purchase window opens and no challenge is sent. The panel
    // stays, so the same button can be tapped again once the stamina is there.
    ASSERT_TRUE(tap("Button_gongda"));
    settle();
    EXPECT_TRUE(client().isOpen(eUI::UI_ShopPurchasePower));
    EXPECT_EQ(client().sentCount(PktType::C2S_ChallengeFoe), 0U);
    EXPECT_TRUE(client().isOpen(eUI::UI_EnemyInvasionInfo));
    client().close(eUI::UI_ShopPurchasePower);

    setStamina(12);
    ASSERT_TRUE(tap("Button_gongda"));
    settle();
    ASSERT_EQ(client().sentCount(PktType::C2S_ChallengeFoe), 1U);
    EXPECT_EQ(client().lastSent<pkt::C2S_ChallengeFoe>(PktType::C2S_ChallengeFoe)->FoeID, 1001U);
    EXPECT_EQ(BattleDataPool::get().getBattleType(), eFightType::FT_ENEMYINVASION);
    EXPECT_EQ(ChapterDataPool::get().getDupResult(), nullptr) << "the last battle's result is gone";
    EXPECT_FALSE(client().isOpen(eUI::UI_EnemyInvasionInfo));
}

TEST_F(FoeWindowsTest, AChapterWithoutAnUnbeatenFoeOpensNoInfoPanel) {
    // Covers two ways to have nothing to fight: kElite has a foe, but it is beaten, and kElite2
    // has none in the list.
    pushFoes({{1002, kElite, 1}});
    for (const std::int64_t chapter : {std::int64_t{kElite}, std::int64_t{kElite2}}) {
        // Cleared on each pass, otherwise the error logged for the first chapter would satisfy the
        // check for the second.
        client().log().clear();
        openInfo(chapter);
        EXPECT_TRUE(client().log().containsError("foe info panel: chapter")) << chapter;
        EXPECT_FALSE(client().isOpen(eUI::UI_EnemyInvasionInfo));
    }
}

// Needs no fixture, since the function is called directly with a number. Qualities 2, 3, 4 and 6
// have a movement of their own, and the other values tried, 0 and 7 among them, give 0.
TEST(FoeEffectTest, TheCirclingMovementFollowsTheQuality) {
    const std::vector<std::pair<std::int64_t, int>> cases = {{1, 0}, {2, 4}, {3, 1}, {4, 3},
                                                             {5, 0}, {6, 2}, {7, 0}, {0, 0}};
    for (const auto& [colour, movement] : cases) {
        EXPECT_EQ(GlobalFun::qualityGlowMovement(colour), movement) << colour;
    }
}

}  // namespace
}  // namespace dungeonwintest
