// The lineup viewer: the lookup request, the reply that fills the pool and opens the window, and what the
// window shows for real players, robots, costumes, gold promotions, equipment and hidden weapons.

#include "PopupFixture.h"

#include "app/global/GlobaVar.h"
#include "app/public/CommonPacketCore.h"
#include "app/ui/arena/ArenaWindowIds.h"
#include "app/ui/arena/CheckLineupMsg.h"
#include "app/ui/arena/CheckLineupUI.h"

#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"

namespace popups_testing {
namespace {

constexpr WindowId kViewer = eUI::UI_CheckLineupUI;

// Builds one hero of the reply. Title, equipment and the hero's own hidden weapon keep their
// defaults; the cases that need them set them on the result.
pkt::OnePartner partner(std::int32_t id, std::int32_t tplevel = 0, std::int32_t fslevel = 0,
                        std::int32_t jinjiang = 0) {
    pkt::OnePartner hero;
    hero.defineid = id;
    hero.tplevel = tplevel;
    hero.fslevel = fslevel;
    hero.jinjiang = jinjiang;
    return hero;
}

// The order of the heroes matters: the first is the main hero, who appears under the player's
// name, and the others go to the strip. Robot flag, costume and the player's hidden weapon are set
// by the cases on the returned message.
pkt::SC_LookPlayer lineup(std::vector<pkt::OnePartner> heroes, std::string name = "远方的客人") {
    pkt::SC_LookPlayer msg;
    msg.name = std::move(name);
    msg.job = 1;
    msg.partnerlist = std::move(heroes);
    return msg;
}

// Qualities count from 1 and the array from 0, so quality 3 reads entry 2. A quality of 0 would
// wrap round to a huge index, so the argument must be at least 1.
engine::Color4B qualityColour(int colour) {
    const Color3B rgb = GlobaVar::COLOR_ARRAY[static_cast<std::size_t>(colour - 1)];
    return rgba(rgb.r, rgb.g, rgb.b);
}

// Supplies the picture and title tables, opens the viewer through the server's reply, and reads
// its cells and pages. Three ways of counting meet here: heroes count from 1, pages and cells from
// 0, and the main hero has a page but no cell. Hero 3 is therefore page 2 and cell 1. The player's
// hidden weapon, if there is one, takes the last cell and the last page.
class LineupViewerTest : public PopupTest {
  protected:
    // The tables are written before a case opens the viewer, so that the first view already finds
    // them. The keys of the picture table are model ids, not hero ids: hero 20001 is drawn with
    // the row of model 10011.
    void SetUp() override {
        PopupTest::SetUp();
        // Pictures of the models the cases show; a model without a row shows no picture.
        table("knightPicPos", R"({
            "10011": {"defineid": 10011, "imagename": "hero_10011", "x": 100, "y": 0, "scale": 100},
            "21001": {"defineid": 21001, "imagename": "hero_21001", "x": 100, "y": 0, "scale": 100},
            "21071": {"defineid": 21071, "imagename": "hero_21071", "x": 100, "y": 0, "scale": 100},
            "30202": {"defineid": 30202, "imagename": "dress_30202", "x": 100, "y": 0, "scale": 100},
            "60011": {"defineid": 60011, "imagename": "monster_60011", "x": 100, "y": 0, "scale": 100}})");
        table("partnerpromotiontitle", R"({"3": {"defineid": 3, "name": "战神", "icon": "zhanshen"}})");
    }

    // Pushes the reply as the server would, so the filling of the pool and the opening of the
    // window are both exercised. ADD_FAILURE alone does not stop a case, and there would be no
    // object to refer to, hence the exception. The reference is for use while the window is open;
    // after closing it, the cases call open() again.
    CheckLineupUI& open(const pkt::SC_LookPlayer& msg) {
        client->push(PktType::SC_LookPlayer, msg);
        auto viewer = client->window<CheckLineupUI>(kViewer);
        if (!viewer) {
            ADD_FAILURE() << "the reply did not open the viewer";
            throw std::runtime_error("no viewer");
        }
        return *viewer;
    }

    // The cell index counts from 0, so cell 0 is hero 2. at() throws when the cell does not exist.
    static engine::Node* cellChild(const CheckLineupUI& viewer, std::size_t cell, std::string_view name) {
        return engine::ui::findByName(viewer.cells().at(cell).get(), std::string("//") + std::string(name));
    }
    // A missing widget or one of another type gives an empty string, so the comparison fails with
    // a readable message instead of a null access.
    static std::string cellTexture(const CheckLineupUI& viewer, std::size_t cell, std::string_view name) {
        const auto* found = dynamic_cast<const engine::ui::ImageView*>(cellChild(viewer, cell, name));
        return found != nullptr ? found->getRenderFile() : "";
    }
    // The page index counts from 0, so page 0 is the main hero. A page without a picture gives an
    // empty string.
    static std::string pagePicture(const CheckLineupUI& viewer, std::size_t page) {
        const auto* picture = dynamic_cast<const engine::ui::ImageView*>(
            viewer.pages()->getPage(page)->getChildByName("Image_hero"));
        return picture != nullptr ? picture->getRenderFile() : "";
    }
};

TEST_F(LineupViewerTest, TheLookupSendsTheGuidAndTheReplyFillsThePoolAndOpensTheViewer) {
    // Sends the request alone. The reply does not follow by itself; the case pushes it further
    // down.
    sendCheckLinupEvent("p-1001", true);
    const auto sent = client->lastSent<pkt::CS_LookPlayer>(PktType::CS_LookPlayer);
    ASSERT_TRUE(sent) << "the lookup sent nothing";
    EXPECT_EQ(sent->guid, "p-1001");
    EXPECT_TRUE(sent->robot);

    pkt::SC_LookPlayer msg = lineup({partner(20001), partner(21001), partner(21003)});
    // Index 1 is hero 2. Title and equipment are set on it to show that the details of a hero
    // reach the pool with it.
    msg.partnerlist[1].titleid = 3;
    msg.partnerlist[1].equiplist = {{10001, 40, 0}};
    CheckLineupUI& viewer = open(msg);
    // A reference to the shared pool, not a copy: after the second reply the same variable shows
    // the new lineup.
    const CheckLineupDataPool& pool = CheckLineupDataPool::get();
    ASSERT_EQ(pool.getHeroList().size(), 3u);
    EXPECT_EQ(pool.getHeroList()[1].titleid, 3);
    EXPECT_EQ(pool.getHeroList()[1].equips.at(0).level, 40u);
    EXPECT_EQ(client->text("//Label_playerName"), "远方的客人");

    EXPECT_EQ(viewer.cells().size(), 2u) << "heroes 2 and 3 stand in the strip";
    EXPECT_EQ(viewer.pages()->getPageCount(), 3u);
    const float cellWidth = client->find("//Panel_model")->getContentSize().width;
    // Cell 1 belongs to hero 3, so it stands at (3 - 2) = 1 cell width, and hero 2 stands at 0.
    EXPECT_EQ(viewer.cells()[1]->getPositionX(), cellWidth) << "hero i goes at (i - 2) cell widths";
    // The inner container covers its cells but is never narrower than the strip itself, so a short
    // lineup still fills the view.
    EXPECT_EQ(viewer.strip()->getInnerContainerSize().width,
              std::max(2 * cellWidth, viewer.strip()->getContentSize().width));
    EXPECT_EQ(viewer.selectedHero(), 1u) << "the main hero starts selected";
    EXPECT_EQ(client->text("//Label_knightName"), "远方的客人") << "the main hero shows the player's name";
    EXPECT_TRUE(client->find("//ImageView_back_main/Image_select")->isVisible());

    // A second reply replaces the lineup wholesale.
    client->push(PktType::SC_LookPlayer, lineup({partner(20001)}, "第二位"));
    EXPECT_EQ(pool.getHeroList().size(), 1u);
    EXPECT_EQ(pool.getDataInfo().name, "第二位");
    // The window that is already open is redrawn from the new reply. Its single hero is the main
    // hero, so the strip becomes empty.
    EXPECT_EQ(viewer.cells().size(), 0u);
    EXPECT_EQ(client->text("//Label_playerName"), "第二位");
}

TEST_F(LineupViewerTest, TheNumberOfHeroesAndThePlayersHiddenWeaponDecideCellsAndPages) {
    // At most six heroes are shown: 8 heroes give 6 pages and, without the main hero, 5 cells. A
    // hidden weapon adds one of each, so 3 heroes with one give 2 + 1 = 3 cells and 3 + 1 = 4
    // pages. Without heroes the weapon is not shown either, and both counts stay 0.
    const struct {
        std::size_t heroes;
        std::uint32_t hiddenWeapon;
        std::size_t cells;
        std::size_t pages;
    } cases[] = {{0, 0, 0, 0}, {0, 70001, 0, 0}, {1, 0, 0, 1},
                 {8, 0, 5, 6}, {3, 70001, 3, 4}, {8, 70001, 6, 7}};
    for (const auto& c : cases) {
        std::vector<pkt::OnePartner> heroes;
        for (std::size_t i = 0; i < c.heroes; ++i) {
            heroes.push_back(partner(i == 0 ? 20001 : 21003));
        }
        pkt::SC_LookPlayer msg = lineup(heroes);
        msg.aq.defineid = c.hiddenWeapon;
        CheckLineupUI& viewer = open(msg);
        EXPECT_EQ(viewer.cells().size(), c.cells) << c.heroes << " heroes, hidden weapon " << c.hiddenWeapon;
        EXPECT_EQ(viewer.pages()->getPageCount(), c.pages)
            << c.heroes << " heroes, hidden weapon " << c.hiddenWeapon;
        // The test for pages comes first because the count is unsigned: with 0 pages, c.pages - 1
        // would wrap round instead of becoming negative.
        const bool weaponPage = c.pages > 0 && viewer.pages()->getPage(c.pages - 1)->getName() == "AQPage";
        EXPECT_EQ(weaponPage, c.hiddenWeapon != 0 && c.heroes > 0) << c.heroes << " heroes";
        // Closing and running a frame lets the next round open its own window; otherwise the reply
        // would redraw this one.
        client->close(kViewer);
        client->step();
    }
}

// With the robot flag set, the ids in the lineup are looked up in the monster table, which
// supplies name, quality, occupation, icon and model. A costume is set on purpose, so that
// ignoring it can be seen.
TEST_F(LineupViewerTest, ARobotLineupTakesEverythingFromTheMonsterTableAndIgnoresCostumes) {
    table("MonsterDefine1", R"([
        {"defineid": 69001, "name": "主角", "color": 5, "faction": 2, "occupation": 3, "iconid": 60101,
         "modelID": 60011},
        {"defineid": 69002, "name": "守卫", "color": 3, "faction": 1, "occupation": 2, "iconid": 60102,
         "modelID": 60012}])");
    pkt::SC_LookPlayer msg = lineup({partner(69001), partner(69002)}, "机器人");
    msg.robot = true;
    msg.dressid = 1;
    CheckLineupUI& viewer = open(msg);
    EXPECT_EQ(texture("//ImageView_back_main/Image_heroIcon"), "icon/knight/60101.png")
        << "the costume is not worn by a robot";
    // Row 69001 gives model 60011, and that model's row in the picture table gives the file name.
    EXPECT_EQ(pagePicture(viewer, 0), "pic/knight/monster_60011.png");
    EXPECT_EQ(cellTexture(viewer, 0, "Image_icon"), "icon/knight/60102.png");
    EXPECT_EQ(cellTexture(viewer, 0, "Image_color"), GlobaVar::hero_color[2]);
    // The monster's occupation is 3, which is entry 2. The message carries job 1, so taking the
    // player's job instead would show another picture.
    EXPECT_EQ(texture("//ImageView_type"), GlobaVar::OccupationType[2]) << "the monster's occupation";

    // The search finds the icon in the strip's first cell, so this touch selects hero 2.
    ASSERT_TRUE(client->tap("//Image_icon"));
    EXPECT_EQ(viewer.selectedHero(), 2u);
    EXPECT_EQ(client->text("//Label_knightName"), "守卫");
    EXPECT_EQ(label("//Label_knightName")->getTextColor(), qualityColour(3));
}

// The costume replaces both pictures of the main hero, the head and the page. Opening the same
// lineup with dressid 0 shows the hero's own, so the difference comes from the costume alone.
TEST_F(LineupViewerTest, TheMainHeroWearsTheCostumeForThePlayersJob) {
    pkt::SC_LookPlayer msg = lineup({partner(20001)});
    msg.dressid = 1;
    msg.job = 1;
    CheckLineupUI& viewer = open(msg);
    EXPECT_EQ(texture("//ImageView_back_main/Image_heroIcon"), "icon/knight/30102.png");
    EXPECT_EQ(pagePicture(viewer, 0), "pic/knight/dress_30202.png");

    client->close(kViewer);
    client->step();
    msg.dressid = 0;
    CheckLineupUI& plain = open(msg);
    EXPECT_EQ(texture("//ImageView_back_main/Image_heroIcon"), "icon/knight/20001.png");
    EXPECT_EQ(pagePicture(plain, 0), "pic/knight/hero_10011.png");
}

// Walks through the ways in which a hero gets above its own quality, and checks that frame, face,
// page picture and name agree on the result.
TEST_F(LineupViewerTest, GoldPromotionAndDeificationPickFramesNamesAndModels) {
    // Hero 21001 is orange with gold model 21071.
    const struct {
        // The hero starts at quality 5. The gold promotion raises it to 6 and changes face and
        // model. Levels 12 and 12 also give 6 without the promotion, and 7 together with it. An
        // fslevel of 12 beside a tplevel of 3 adds nothing, so that row stays at 6.
        std::int32_t tplevel;
        std::int32_t fslevel;
        std::int32_t jinjiang;
        int colour;
        const char* face;
    } cases[] = {{12, 12, 1, 7, "icon/knight/21071.png"},
                 {12, 12, 0, 6, nullptr},
                 {3, 12, 1, 6, "icon/knight/21071.png"},
                 {0, 0, 1, 6, "icon/knight/21071.png"},
                 {0, 0, 0, 5, "icon/knight/21001.png"}};
    for (const auto& c : cases) {
        CheckLineupUI& viewer =
            open(lineup({partner(20001), partner(21001, c.tplevel, c.fslevel, c.jinjiang)}));
        const std::string what = "tp " + std::to_string(c.tplevel) + " fs " + std::to_string(c.fslevel) +
                                 " jinjiang " + std::to_string(c.jinjiang);
        EXPECT_EQ(cellTexture(viewer, 0, "Image_color"),
                  GlobaVar::hero_color[static_cast<std::size_t>(c.colour - 1)])
            << what;
        // A null face marks a row whose face is not checked.
        if (c.face != nullptr) {
            EXPECT_EQ(cellTexture(viewer, 0, "Image_icon"), c.face) << what;
        }
        // Page 1 is hero 2. With the gold promotion its picture comes from model 21071 whatever
        // the levels are.
        if (c.jinjiang == 1) {
            EXPECT_EQ(pagePicture(viewer, 1), "pic/knight/hero_21071.png") << what;
        }
        ASSERT_TRUE(client->tap("//Image_icon"));
        EXPECT_EQ(label("//Label_knightName")->getTextColor(), qualityColour(c.colour)) << what;
        const std::string name = client->text("//Label_knightName");
        // At tplevel 0 the bare name is expected, even with the gold promotion. Otherwise the name
        // has to end with the level, such as "+12".
        EXPECT_TRUE(c.tplevel == 0 ? name == "青云剑客" : name.ends_with("+" + std::to_string(c.tplevel)))
            << what << ": " << name;
        client->close(kViewer);
        client->step();
    }
}

// Each piece goes to the slot of its position, whatever its place in the list: here weapon,
// treasure and wing fill slots 1, 5 and 7. When two pieces claim one position, the later one is
// left out.
TEST_F(LineupViewerTest, EquipmentFillsItsSlotsByPositionAndTheFirstOfAPositionWins) {
    pkt::OnePartner hero = partner(21001);
    // Two weapons: the first in the list is shown. The treasure has stars (orange), the wing has none set.
    hero.equiplist = {{10001, 40, 0}, {10101, 50, 3}, {15001, 20, 2}, {80001, 5, 0}};
    hero.aq = {70002, 23, 1};
    CheckLineupUI& viewer = open(lineup({partner(20001), hero}));
    ASSERT_TRUE(client->tap("//Image_icon"));
    ASSERT_EQ(viewer.selectedHero(), 2u);

    engine::Node* weapon = client->find("//equip/Image_1");
    ASSERT_NE(weapon, nullptr);
    // 40 is the level of the first weapon; 50 would mean that the second had replaced it.
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(engine::ui::findByName(weapon, "//Label_level"))->getString(),
              "40");
    EXPECT_EQ(
        dynamic_cast<engine::ui::Text*>(engine::ui::findByName(weapon, "//Label_equip_name"))->getString(),
        "玄铁剑");
    EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(engine::ui::findByName(weapon, "//Image_lv_bg"))
                  ->getRenderFile(),
              "zhengrong/di-hongse.png")
        << "a red equipment's level badge";
    // No body armour is in the list. The slot itself stays visible, but everything inside it has
    // to be hidden, or the contents of a hero shown earlier could remain.
    engine::Node* body = client->find("//equip/Image_2");
    EXPECT_TRUE(body->isVisible()) << "an empty slot still shows its frame";
    for (const auto& child : body->getChildren()) {
        EXPECT_FALSE(child->isVisible()) << child->getName() << " of an empty slot";
    }
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(client->find("//equip/Image_5//Label_equip_name"))->getString(),
              "破军印");
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(client->find("//equip/Image_7//Label_equip_name"))->getString(),
              "青羽");
    // The effect is looked up on page 1, the page of hero 2, who wears the wing.
    EXPECT_NE(viewer.pages()->getPage(1)->getChildByName("Armature_wing"), nullptr)
        << "a hero with a wing gets its effect behind the picture";

    // The hero's own hidden weapon: the shown level is 23 - floor(23 / 11).
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(client->find("//Panel_7//Label_level"))->getString(), "21");
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(client->find("//Panel_7//Label_equip_name"))->getString(),
              "连环匣");

    // The main hero has no hidden weapon: the empty background and no level badge.
    ASSERT_TRUE(client->tap("//Image_heroIcon"));
    // Back on the main hero, the same panel is drawn again. The checks below show that the badge
    // and background of hero 2's weapon do not remain.
    EXPECT_EQ(viewer.selectedHero(), 1u);
    EXPECT_EQ(texture("//Panel_7/Image_bg"), "zhengrong/di.png");
    EXPECT_FALSE(client->find("//Panel_7/Image_lv_bg")->isVisible());
    EXPECT_TRUE(client->find("//Panel_7")->isVisible());
}

TEST_F(LineupViewerTest, TheTitleShowsOnlyForAHeroWithOne) {
    pkt::OnePartner titled = partner(21001);
    titled.titleid = 3;
    open(lineup({partner(20001), titled}));
    // The main hero is selected at the start, so the hidden title is checked before any touch.
    EXPECT_FALSE(client->find("//Image_title")->isVisible()) << "the main hero has no title";
    ASSERT_TRUE(client->tap("//Image_icon"));
    EXPECT_TRUE(client->find("//Image_title")->isVisible());
    // The file name comes from the icon column of title 3 in the table written by SetUp.
    EXPECT_EQ(texture("//Image_title"), "icon/talenttitle/zhanshen.png");
    EXPECT_EQ(client->text("//title_name"), "战神");
}

TEST_F(LineupViewerTest, ThePlayersHiddenWeaponHasItsCellPageAndInfo) {
    client->writeResource("icon/anqiitem/70001.png", "png");
    pkt::SC_LookPlayer msg = lineup({partner(20001), partner(21003)});
    // Set on the message, this is the player's own hidden weapon, with a cell and a page of its
    // own. Set on a hero, as in the equipment case, it fills that hero's Panel_7 instead.
    msg.aq = {70001, 30, 2};
    CheckLineupUI& viewer = open(msg);
    ASSERT_EQ(viewer.cells().size(), 2u);
    // Quality 4 reads entry 3, as the backgrounds count from 0. Cell 1 is the weapon, after the
    // single cell for hero 2.
    EXPECT_EQ(cellTexture(viewer, 1, "Image_16"), GlobaVar::icon_equip_bg[3]) << "the weapon's quality 4";
    EXPECT_NE(viewer.pages()->getPage(2)->getChildByName("Armature_anqi"), nullptr);

    // The icon is taken from cell 1 directly, because a search by name over the window would find
    // the hero's icon in cell 0 first.
    ASSERT_TRUE(engine::ui::tap(*cellChild(viewer, 1, "Image_icon")));
    EXPECT_TRUE(viewer.hiddenWeaponSelected());
    EXPECT_EQ(client->text("//Label_knightName"), "破风弩+2");
    EXPECT_EQ(label("//Label_knightName")->getTextColor(), qualityColour(4));
    // A weapon has no equipment, so the slots disappear altogether, unlike a hero's empty slots,
    // which keep their frames.
    for (int slot = 1; slot <= 7; ++slot) {
        EXPECT_FALSE(client->find("//equip/Image_" + std::to_string(slot))->isVisible()) << "slot " << slot;
    }
    EXPECT_FALSE(client->find("//Panel_7")->isVisible());
    EXPECT_FALSE(client->find("//ImageView_country")->isVisible());
    EXPECT_TRUE(cellChild(viewer, 1, "Image_select")->isVisible());
    EXPECT_FALSE(client->find("//ImageView_back_main/Image_select")->isVisible());
}

TEST_F(LineupViewerTest, TurningThePagesSelectsAsTouchingDoes) {
    pkt::SC_LookPlayer msg = lineup({partner(20001), partner(21003), partner(21004)});
    msg.aq = {70001, 1, 0};
    CheckLineupUI& viewer = open(msg);
    // The expected selection for each page turn. The turns go forwards and backwards, pass over
    // the weapon page, and end on the main hero, whose name is checked after the loop.
    const struct {
        long page;
        // Empty for the weapon page, as no hero is selected there.
        std::optional<std::size_t> hero;
        std::size_t markedCell;  // 0: the main head
    } cases[] = {{2, 3, 2}, {1, 2, 1}, {3, std::nullopt, 3}, {0, 1, 0}};
    for (const auto& c : cases) {
        viewer.pages()->scrollToPage(c.page);
        // The selection is read after the scrolling has had time to finish.
        client->runFor(1);
        EXPECT_EQ(viewer.selectedHero(), c.hero) << "page " << c.page;
        EXPECT_EQ(viewer.hiddenWeaponSelected(), !c.hero.has_value()) << "page " << c.page;
        EXPECT_EQ(client->find("//ImageView_back_main/Image_select")->isVisible(), c.markedCell == 0)
            << "page " << c.page;
        for (std::size_t cell = 0; cell < viewer.cells().size(); ++cell) {
            // markedCell counts from 1 so that 0 can stand for the main head; on page 0 no cell of
            // the strip may be marked.
            EXPECT_EQ(cellChild(viewer, cell, "Image_select")->isVisible(), cell + 1 == c.markedCell)
                << "page " << c.page << ", cell " << cell;
        }
    }
    EXPECT_EQ(client->text("//Label_knightName"), "远方的客人");
}

TEST_F(LineupViewerTest, TouchingAStripHeroScrollsToItsPageAndCloseEndsTheWindow) {
    CheckLineupUI& viewer = open(lineup({partner(20001), partner(21003), partner(21004)}));
    // The opposite direction to the case above: a touch on cell 1 selects hero 3 and brings up
    // page 2.
    ASSERT_TRUE(engine::ui::tap(*cellChild(viewer, 1, "Image_icon")));
    client->runFor(1);
    EXPECT_EQ(viewer.pages()->getCurrentPageIndex(), 2);
    EXPECT_EQ(viewer.selectedHero(), 3u);
    EXPECT_EQ(client->text("//Label_knightName"), "妙手医仙");

    ASSERT_TRUE(client->tap("//Button_close"));
    EXPECT_FALSE(client->isOpen(kViewer));
    // The pool outlives the window, so code that reads it after closing still sees the last
    // lineup.
    EXPECT_EQ(CheckLineupDataPool::get().getHeroList().size(), 3u) << "the pool keeps the last lineup";
}

// The repo ships no picture table: the viewer still builds every page and logs the missing table.
class LineupViewerWithoutPicturesTest : public PopupTest {};

// Built on PopupTest directly, so the picture table of the other fixture is not written. The main
// hero being selected shows that the setup went on past the failed lookups.
TEST_F(LineupViewerWithoutPicturesTest, AnUnreadablePictureTableCostsOnlyThePictures) {
    // Has to come before the reply, which builds the view. Removing a file that does not exist is
    // no error.
    std::filesystem::remove(tables_ / "knightPicPos.json");
    client->push(PktType::SC_LookPlayer, lineup({partner(20001), partner(21003)}));
    auto viewer = client->window<CheckLineupUI>(kViewer);
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->pages()->getPageCount(), 2u);
    EXPECT_EQ(viewer->cells().size(), 1u);
    EXPECT_EQ(viewer->selectedHero(), 1u) << "the view was built to its end";
    EXPECT_TRUE(client->log().containsError("knightPicPos"));
}

}  // namespace
}  // namespace popups_testing
