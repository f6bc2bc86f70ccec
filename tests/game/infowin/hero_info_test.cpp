// The hero info window: its page set, the paged frame, the hero page's skills and sections, the combined
// skill page, the fate partners and the fragment's sources.

#include "InfoWinFixture.h"

#include "app/global/helper/Openers.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/CommonWindowIds.h"
#include "app/ui/common/baseInfo/BaseInfoKnightMainUI.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"

#include "engine/platform/Audio.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"

#include <algorithm>

namespace infowin {
namespace {

constexpr WindowId kWindow = eUI::UI_BaseInfoKnightMain;

// 31000 a main-hero kind with a fragment; 31001 a hero with everything (fragment 41001 with one open and one
// locked source, a combined skill it starts, three fate links, two talents, a voice); 31002 a hero without
// fragment, fate links or talents that takes part in 31001's combined skill; 31003 a partner.
constexpr const char* kHeroes = R"({
 "31000": {"defineid": 31000, "pos": "first", "name": "主角", "color": 4, "occupation": 1, "faction": 1,
           "faceID": 31000, "modelID": 0, "sound": 0, "skill": [32001], "yuanfen": [], "tianfu": [801],
           "bothpartner": []},
 "31001": {"defineid": 31001, "pos": "partner", "name": "剑仙", "color": 5, "occupation": 2, "faction": 2,
           "faceID": 31001, "modelID": 31001, "sound": 101, "skill": [32001, 32002, 32004, 33001],
           "yuanfen": [1, 2, 3], "tianfu": [801, 802], "bothpartner": [31002, 31003]},
 "31002": {"defineid": 31002, "pos": "partner", "name": "琴师", "color": 4, "occupation": 3, "faction": 3,
           "faceID": 31002, "modelID": 31002, "sound": "", "skill": [32001, 32002], "yuanfen": [], "tianfu": [],
           "bothpartner": [0]},
 "31003": {"defineid": 31003, "pos": "partner", "name": "刀客", "color": 6, "occupation": 1, "faction": 4,
           "faceID": 31003, "modelID": 31003, "sound": 0, "skill": [32001], "yuanfen": [], "tianfu": [],
           "bothpartner": [31001]}})";

// Runs the real hero info window on a small set of rows that refer to each other by id: heroes to
// skills, links and talents, fragments back to heroes through sp_target. A change to one row can
// shift the expected pages, texts or order of several cases.
class HeroInfoTest : public InfoWinTest {
  protected:
    // The base SetUp has to come first: it creates the data folder that table() writes through.
    // The rows are then in place before a case opens the window.
    void SetUp() override {
        InfoWinTest::SetUp();
        table("partnerbase", kHeroes);
        // 31000 has a fragment row too, so its missing fragment page comes from its kind and not
        // from missing data. 31002 has no fragment row, and 41003 has an empty getway for the case
        // of a page without sources.
        table("commoditys", R"({
 "41000": {"defineid": 41000, "name": "主角碎片", "pos": "partnersp", "color": 4, "icon": 31000,
           "iconpath": "knight", "sp_target": 31000, "sp_partid": 1, "getway": [[9001]]},
 "41001": {"defineid": 41001, "name": "剑仙碎片", "describe": "集齐可招募剑仙", "pos": "partnersp", "color": 5,
           "icon": 31001, "iconpath": "knight", "sp_target": 31001, "sp_partid": 1, "getway": [[9001], [9002]]},
 "41003": {"defineid": 41003, "name": "刀客碎片", "pos": "partnersp", "color": 6, "icon": 31003,
           "iconpath": "knight", "sp_target": 31003, "sp_partid": 1, "getway": []}})");
        // For the freshly reset player, limit 0 leaves 9001 open and limit 9 leaves 9002 locked.
        // The open one leads to UI_CHAPTER; for the locked one the cases check that UI_Friend
        // stays unopened.
        table("getWay", R"({
 "9001": {"defineid": 9001, "name": "主线副本", "desc": "挑战主线", "icon": 101, "limit": 0, "uiid": 1},
 "9002": {"defineid": 9002, "name": "好友", "desc": "好友赠送", "icon": 102, "limit": 9, "uiid": 9}})");
        // SkillType gives the slot of a skill on the hero page. 31001 lists 32004 (type 4) before
        // 33001 (type 3), so a window that kept the order of the hero's list would fail the
        // slot-order case.
        table("skill", R"({
 "32001": {"defineid": 32001, "SkillType": 1}, "32002": {"defineid": 32002, "SkillType": 2},
 "32004": {"defineid": 32004, "SkillType": 4},
 "33001": {"defineid": 33001, "SkillType": 3, "composeid": [31001, 31002, 31003]}})");
        // Texts are keyed by skill and then by level. The type 1 skill has its text at level 0 and
        // the others at level 1, so both starting levels are exercised.
        table("growSkillDesc", R"({
 "32001": {"0": {"skillID": 32001, "skillLevel": 0, "skillDesc": "普攻"}},
 "32002": {"1": {"skillID": 32002, "skillLevel": 1, "skillDesc": "大招1级"}},
 "32004": {"1": {"skillID": 32004, "skillLevel": 1, "skillDesc": "超合击1级"}},
 "33001": {"1": {"skillID": 33001, "skillLevel": 1, "skillDesc": "合击1级"}}})");
        // Rows are keyed by the hero that looks them up. 31002 does not carry 33001 in its own
        // skill list and has initiative false, which goes with the longer text naming 剑仙 as the
        // one who starts the skill.
        table("hejiskill", R"({
 "31001": {"defineid": [31001, 31002, 31003], "initiative": true, "skill": 33001},
 "31002": {"defineid": [31001, 31002, 31003], "initiative": false, "skill": 33001}})");
        // Links 1 to 3 belong to 31001; 4 to 7 are used only by the case with seven links. Link 2
        // is marked equip but also holds the treasure 52001 and 59999, an id without a row in any
        // table here.
        table("partneryuanfen", R"({
 "1": {"defineid": 1, "name": "双侠", "yuanfeninfo": "同上阵攻击提升", "combination": "partner",
       "yuanfen": [31001, 31002]},
 "2": {"defineid": 2, "name": "神兵", "yuanfeninfo": "装备神兵", "combination": "equip",
       "yuanfen": [51001, 52001, 51002, 59999]},
 "3": {"defineid": 3, "name": "刀剑", "yuanfeninfo": "刀剑同行", "combination": "partner",
       "yuanfen": [31003, 31001]},
 "4": {"defineid": 4, "name": "四", "yuanfeninfo": "四", "combination": "partner", "yuanfen": [31002]},
 "5": {"defineid": 5, "name": "五", "yuanfeninfo": "五", "combination": "partner", "yuanfen": [31002]},
 "6": {"defineid": 6, "name": "六", "yuanfeninfo": "六", "combination": "partner", "yuanfen": [31002]},
 "7": {"defineid": 7, "name": "七", "yuanfeninfo": "七", "combination": "partner", "yuanfen": [31002]}})");
        table("partnertianfu", R"({
 "801": {"defineid": 801, "name": "强身", "tianfuinfo": "生命+500"},
 "802": {"defineid": 802, "name": "鼓舞", "tianfuinfo": "攻击+5%"}})");
        // In link 2 the weaker 51001 (color 4) stands before 51002 (color 6), so sorting by
        // quality visibly changes the order. The typeid of 52001 is what sets it apart as a
        // treasure.
        table("equipmentbase", R"({
 "51001": {"defineid": 51001, "name": "铁剑", "typeid": "equip", "pos": "weapon", "color": 4, "icon": 51001},
 "51002": {"defineid": 51002, "name": "神剑", "typeid": "equip", "pos": "weapon", "color": 6, "icon": 51002},
 "52001": {"defineid": 52001, "name": "宝印", "typeid": "fabao", "pos": "atkfabao", "color": 6, "icon": 52001}})");
    }

    // The frames run before the lookup, so the caller gets a window that has been built and shown.
    // The window must not be open already: a second open only raises it and keeps the earlier hero
    // and page.
    std::shared_ptr<BaseInfoKnightMainUI> open(std::int64_t hero, std::int64_t page) {
        client->open(kWindow, BaseInfoPagedUI::Args{.defineid = hero, .page = static_cast<int>(page)});
        client->step();
        client->runFor(0.2);
        return client->window<BaseInfoKnightMainUI>(kWindow);
    }

    // Needed between two open() calls of one case, because raising a window that is still open
    // ignores the new arguments. The extra frame lets the close finish.
    void closeWindow() {
        client->close(kWindow);
        client->step();
    }

    // Which of the marker's three states shows: 1 normal, 2 current, 3 unavailable; 0 none, -1 several.
    int markerState(int page) {
        engine::Node* marker = in(kWindow, "//Panel_icon_" + std::to_string(page));
        if (marker == nullptr) {
            return 0;
        }
        // The first visible part sets the state to its number and a further one turns it into -1:
        // only the second visible gives 2, the first and second together give 1 and then -1. No
        // case expects 0 or -1, so a missing marker or a mixed state fails the comparison.
        int state = 0;
        const char* parts[] = {"Panel_icon_normal", "Panel_icon_red", "Panel_icon_unable"};
        for (int i = 0; i < 3; ++i) {
            if (marker->getChildByName(parts[i])->isVisible()) {
                state = state == 0 ? i + 1 : -1;
            }
        }
        return state;
    }

    // Counts from 0 over the pages that remain, so it is not the page number: for 31000 with pages
    // 2 and 4, page 4 has index 1.
    static long currentIndex(const BaseInfoKnightMainUI& window) {
        return window.pageView()->getCurrentPageIndex();
    }

    // The texts of the skill rows of the hero page, top down.
    std::vector<std::string> skillTexts() {
        std::vector<std::string> texts;
        auto* list = in<engine::ui::ListView>(kWindow, "//content_ListView");
        if (list == nullptr || list->getItemCount() == 0) {
            return texts;
        }
        // Item 0 is the skill section; the fate-link and talent sections are items of their own.
        // The texts keep the order in which the rows are found, which the section layout case
        // checks to run downwards.
        for (engine::Node* row : engine::ui::findAllByName(list->getItem(0), "Panel_skill_item")) {
            texts.push_back(
                dynamic_cast<engine::ui::Text*>(row->getChildByName("Text_skilldesc"))->getString());
        }
        return texts;
    }

    // Takes the row as root, because the rows of a list repeat the same node names and a path from
    // the window could not tell them apart. A missing label yields a marker text, so the
    // comparison fails readably instead of crashing.
    static std::string label(engine::Node* root, const char* name) {
        const auto* text =
            dynamic_cast<engine::ui::Text*>(engine::ui::findByName(root, std::string("//") + name));
        return text == nullptr ? "<missing>" : text->getString();
    }
};

// Asking for a page that was dropped falls back to the first one left: 31000 asked for page 3
// keeps pages 2 and 4 and opens at index 0, which is page 2.
TEST_F(HeroInfoTest, PagesRemainByHeroKindAndTheWindowOpensOnTheAskedPageWhenItRemains) {
    struct Case {
        std::int64_t hero;
        std::int64_t askedPage;
        std::vector<int> remaining;
        long openIndex;
    };
    const Case cases[] = {
        {31001, 1, {1, 2, 3, 4}, 0},
        {31001, 2, {1, 2, 3, 4}, 1},
        {31001, 4, {1, 2, 3, 4}, 3},
        // No fragment, no partner in the combined-skill list (a 0 is none), no fate link.
        {31002, 1, {2}, 0},
        // A main-hero kind: its fragment page goes, its fate-link page stays without fate links.
        {31000, 1, {2, 4}, 0},
        {31000, 4, {2, 4}, 1},
        {31000, 3, {2, 4}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("hero " + std::to_string(c.hero) + " page " + std::to_string(c.askedPage));
        const auto window = open(c.hero, c.askedPage);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->remainingPages(), c.remaining);
        EXPECT_EQ(window->pageView()->getPageCount(), c.remaining.size())
            << "dropped pages leave the page view";
        EXPECT_EQ(currentIndex(*window), c.openIndex);
        for (int page = 1; page <= 4; ++page) {
            const bool remains = std::find(c.remaining.begin(), c.remaining.end(), page) != c.remaining.end();
            // A dropped page expects 3, the page shown 2 and the others 1. For 31000 asked for
            // page 4, index 1 maps back to page 4, so markers 1 to 4 expect 3, 1, 3, 2.
            const int expected = !remains ? 3 : page == window->pageAtIndex(c.openIndex) ? 2 : 1;
            EXPECT_EQ(markerState(page), expected) << "marker " << page;
        }
        // This holds for the heroes of this table, since the one that keeps page 1 has sources. A
        // fragment without sources keeps the page and still has no list, as the case of 31003
        // shows.
        EXPECT_EQ(window->sourceTable() != nullptr, window->pageRemains(1))
            << "the source list exists only with the fragment page";
        closeWindow();
    }
}

// Both calls end at the same hero, so the page index is what tells them apart: 31001 keeps all
// four pages, which puts the hero page at index 1 and the fragment page at index 0. The close in
// between is needed for the second call to take effect.
TEST_F(HeroInfoTest, ShowInfoOpensTheHeroOnItsHeroPageAndAFragmentOnItsFragmentPage) {
    GlobalFun::showInfo(31001, ItemShowType::partner);
    client->step();
    auto window = client->window<BaseInfoKnightMainUI>(kWindow);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->heroID(), 31001);
    EXPECT_EQ(currentIndex(*window), 1);
    closeWindow();

    GlobalFun::showInfo(41001, ItemShowType::partnersp);
    client->step();
    window = client->window<BaseInfoKnightMainUI>(kWindow);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->heroID(), 31001) << "a fragment opens the hero it composes into";
    EXPECT_EQ(currentIndex(*window), 0);
}

// The names in the added text are the other members of the combined skill, without the hero being
// shown. The type 4 skill carries the same addition as the type 3 one, although only 33001 has a
// composeid.
TEST_F(HeroInfoTest, HeroPageListsSkillsInSlotOrderWithTheCombinedSkillTexts) {
    open(31001, 2);
    EXPECT_EQ(skillTexts(),
              (std::vector<std::string>{"普攻", "大招1级", "合击1级【与琴师、刀客共同出战可触发】",
                                        "超合击1级【与琴师、刀客共同出战可触发】"}));
    // Lines are joined by a line break with none after the last, and a blank follows the bracket
    // here, unlike on the fate partner page.
    EXPECT_EQ(textIn(kWindow, "//Panel_association/Text_association"),
              "[双侠] 同上阵攻击提升\n[神兵] 装备神兵\n[刀剑] 刀剑同行");
    EXPECT_EQ(textIn(kWindow, "//Panel_tianfu/Text_tianfu"), "[强身] 生命+500\n[鼓舞] 攻击+5%");
    EXPECT_TRUE(in(kWindow, "//Panel_page_2//Image_county")->isVisible());
    closeWindow();

    // No combined-skill page, but the combined skill's slot; no fate-link or talent section.
    open(31002, 2);
    // The hero's own list ends at 32002, so the third text has to come from the combined skill it
    // takes part in.
    EXPECT_EQ(skillTexts(), (std::vector<std::string>{"普攻", "大招1级",
                                                      "合击1级【与剑仙、刀客共同出战可触发，由剑仙发动】"}));
    // Sections without content are left out of the list altogether, not added empty; only the
    // skill section remains.
    EXPECT_EQ(in<engine::ui::ListView>(kWindow, "//content_ListView")->getItemCount(), 1u);
    closeWindow();

    // The row of 31000 does have a faction, so the hidden image follows from the main-hero kind
    // and not from an empty field.
    open(31000, 2);
    EXPECT_FALSE(in(kWindow, "//Panel_page_2//Image_county")->isVisible()) << "a main hero shows no faction";
}

// Positions count upwards from the bottom of the section, so a row's top edge is its y plus its
// height. Each row must end at or below the bottom of the one before, starting from the section's
// own height.
TEST_F(HeroInfoTest, SectionsAreSizedToTheirRowsWithoutOverlap) {
    open(31001, 2);
    auto* list = in<engine::ui::ListView>(kWindow, "//content_ListView");
    ASSERT_EQ(list->getItemCount(), 3u);
    engine::Node* skills = list->getItem(0);
    const float titleHeight = skills->getChildByName("Image_title_skill")->getContentSize().height;
    float rows = 0;
    float lastBottom = skills->getContentSize().height;
    for (engine::Node* row : engine::ui::findAllByName(skills, "Panel_skill_item")) {
        rows += row->getContentSize().height + 8;
        EXPECT_LE(row->getPositionY() + row->getContentSize().height, lastBottom) << "skill rows overlap";
        lastBottom = row->getPositionY();
    }
    // The height is the title, gaps of 10 and 8, each row with 8 added, and 5 below. With a title
    // of 40 and four rows of 60, rows is 272 and the section 335 high.
    EXPECT_FLOAT_EQ(skills->getContentSize().height, titleHeight + 10 + 8 + rows + 5);
    EXPECT_GE(lastBottom, 5.0f) << "the last row runs past the section";
}

// Guards against a second show adding its rows to those already there. The 5 partners are 31002,
// 31003, 51001, 51002 and 52001; the hero itself and the unknown 59999 do not count.
TEST_F(HeroInfoTest, ShowingAgainRedrawsTheSameHeroWithOneSetOfRows) {
    const auto window = open(31001, 4);
    const std::size_t partners = in<engine::ui::ListView>(kWindow, "//ListView_5")->getItemCount();
    ASSERT_EQ(partners, 5u);

    // Another window above it, then the info window raised again with other arguments.
    ASSERT_TRUE(tapIn(kWindow, "//Panel_page_4//Panel_AssociationItem//Button_get"));
    ASSERT_EQ(client->order().front(), eUI::UI_DropinfoAcquire);
    // The other hero makes both kinds of error visible: doubled rows would give 10 partners and 6
    // sections, while a switch to 31002 would leave one section and three skill rows.
    client->open(kWindow, BaseInfoPagedUI::Args{.defineid = 31002, .page = 1});
    client->runFor(0.2);
    ASSERT_EQ(client->order().front(), kWindow);
    EXPECT_EQ(window->heroID(), 31001) << "the arguments of a later raise are not taken";
    EXPECT_EQ(in<engine::ui::ListView>(kWindow, "//ListView_5")->getItemCount(), partners);
    EXPECT_EQ(in<engine::ui::ListView>(kWindow, "//content_ListView")->getItemCount(), 3u);
    EXPECT_EQ(skillTexts().size(), 4u);
    EXPECT_EQ(markerState(4), 2) << "the markers stay on the page shown";
    // A show that started the blinking again without ending the first would leave two actions
    // running on the node.
    EXPECT_EQ(in(kWindow, "//Image_click_continue")->getNumberOfRunningActions(), 1u) << "one blinking hint";
}

TEST_F(HeroInfoTest, VoicePlaysOnceWithinThreeSecondsAndNotForAHeroWithoutOne) {
    // Counts only the file named after 31001's sound value, so other effects, such as a button
    // click, do not disturb the numbers. The count adds up over the whole case.
    const auto voices = [] {
        std::size_t count = 0;
        for (const auto& call : engine::Audio::get().callsNamed("playEffect")) {
            count += call.path.find("101.mp3") != std::string::npos ? 1 : 0;
        }
        return count;
    };
    const auto window = open(31001, 2);
    ASSERT_TRUE(tapIn(kWindow, "//Button_laba"));
    // The second tap is still taken by the button, hence the assert; it is the voice that is held
    // back by the lock, which isPlaySoundEnd reports as false.
    ASSERT_TRUE(tapIn(kWindow, "//Button_laba"));
    EXPECT_EQ(voices(), 1u);
    EXPECT_FALSE(window->isPlaySoundEnd());
    // Just past the 3 s of the lock, so the next tap may play again.
    client->runFor(3.1);
    ASSERT_TRUE(tapIn(kWindow, "//Button_laba"));
    EXPECT_EQ(voices(), 2u) << "the lock ends after 3 s";
    closeWindow();

    // "" and 0 are no voice.
    for (const std::int64_t silent : {31002, 31003}) {
        open(silent, 2);
        ASSERT_TRUE(tapIn(kWindow, "//Button_laba"));
        closeWindow();
    }
    EXPECT_EQ(voices(), 2u);
}

// At either end the button still takes the touch but the index stays. The 0.5 s after each tap
// gives the page time to scroll before index and markers are read.
TEST_F(HeroInfoTest, PagingButtonsStopAtTheEndsAndTheMarkersFollow) {
    const auto window = open(31001, 1);
    ASSERT_TRUE(tapIn(kWindow, "//Button_left"));
    client->runFor(0.5);
    EXPECT_EQ(currentIndex(*window), 0);
    ASSERT_TRUE(tapIn(kWindow, "//Button_right"));
    client->runFor(0.5);
    EXPECT_EQ(currentIndex(*window), 1);
    EXPECT_EQ(markerState(1), 1);
    EXPECT_EQ(markerState(2), 2);
    closeWindow();

    const auto last = open(31001, 4);
    ASSERT_TRUE(tapIn(kWindow, "//Button_right"));
    client->runFor(0.5);
    EXPECT_EQ(currentIndex(*last), 3);
    EXPECT_EQ(markerState(4), 2);
}

// The slots follow the member list with the hero in front, and a tap on slot 2 must ask for that
// slot's hero, 31002, with the partner type.
TEST_F(HeroInfoTest, CombinedSkillPageShowsTheHeroFirstThenThePartnersAndHidesUnusedSlots) {
    open(31001, 3);
    EXPECT_EQ(textIn(kWindow, "//Label_skill_desc"), "合击1级【与琴师、刀客共同出战可触发】");
    EXPECT_EQ(textIn(kWindow, "//Label_name_1"), "剑仙");
    EXPECT_EQ(textIn(kWindow, "//Label_name_2"), "琴师");
    EXPECT_EQ(textIn(kWindow, "//Label_name_3"), "刀客");
    EXPECT_EQ(imageIn(kWindow, "//Image_icon_3"), "icon/knight/31003.png");
    ASSERT_TRUE(tapIn(kWindow, "//Panel_content/Image_2"));
    ASSERT_EQ(openings(eUI::UI_DropinfoAcquire).size(), 1u);
    EXPECT_EQ(openings(eUI::UI_DropinfoAcquire)[0].get<DropinfoAcquireUI::Args>(0).defineid, 31002);
    EXPECT_EQ(openings(eUI::UI_DropinfoAcquire)[0].get<DropinfoAcquireUI::Args>(0).showType,
              ItemShowType::partner);
    client->close(eUI::UI_DropinfoAcquire);
    closeWindow();

    // This replaces the whole table, so the rows for 32001 and 32002 are repeated. The combined
    // skill now has two members and lists the hero second; the window is opened anew to draw from
    // it.
    table("skill",
          R"({"32001": {"defineid": 32001, "SkillType": 1}, "32002": {"defineid": 32002, "SkillType": 2},
                      "33001": {"defineid": 33001, "SkillType": 3, "composeid": [31002, 31001]}})");
    open(31001, 3);
    EXPECT_TRUE(in(kWindow, "//Panel_content/Image_2")->isVisible());
    EXPECT_FALSE(in(kWindow, "//Panel_content/Image_3")->isVisible());
    // Image_add_1 stands between slots 1 and 2 and Image_add_2 between 2 and 3, so with two
    // members only the first may show.
    EXPECT_TRUE(in(kWindow, "//Image_add_1")->isVisible());
    EXPECT_FALSE(in(kWindow, "//Image_add_2")->isVisible()) << "the plus sign before a hidden slot hides too";
}

// The owned hero and sword go into the inventory before the window opens, so that the rows are
// drawn with their marks.
TEST_F(HeroInfoTest, FatePartnersAreGroupedHeroesEquipmentTreasuresEachByQualityWithOwnedMarks) {
    pkt::InventoryPartner hero;
    hero.defineid = 31002;
    hero.uuid = "h1";
    InventoryData::get().onRecvPartnerList("updateall", {hero});
    pkt::InventoryEquipment sword;
    sword.defineid = 51001;
    sword.uuid = "e1";
    InventoryData::get().onRecvEquipmentList("updateall", {sword});
    const auto window = open(31001, 4);
    std::vector<std::int64_t> order;
    for (const auto& partner : window->fatePartners()) {
        order.push_back(partner.defineid);
    }
    // Groups come first and quality sorts within a group: heroes 31003 (6) and 31002 (4),
    // equipment 51002 (6) and 51001 (4), then treasure 52001, last despite its color 6. The hero
    // shown is a member of links 1 and 3 but is not listed as its own partner.
    EXPECT_EQ(order, (std::vector<std::int64_t>{31003, 31002, 51002, 51001, 52001}))
        << "the equip link's treasure goes with the treasures, an unknown member is skipped";

    auto* list = in<engine::ui::ListView>(kWindow, "//ListView_5");
    ASSERT_EQ(list->getItemCount(), 5u);
    const auto owned = [&](std::size_t row) {
        return engine::ui::findByName(list->getItem(row), "//Image_flag")->isVisible();
    };
    EXPECT_EQ(label(list->getItem(1), "Label_name"), "琴师");
    EXPECT_EQ(label(list->getItem(1), "Label_content"), "[双侠]同上阵攻击提升") << "no blank on this page";
    EXPECT_EQ(label(list->getItem(2), "Label_content"), "[神兵]装备神兵");
    // Rows follow the order checked above, so the marks belong at index 1 for 31002 and index 3
    // for 51001.
    EXPECT_EQ((std::vector<bool>{owned(0), owned(1), owned(2), owned(3), owned(4)}),
              (std::vector<bool>{false, true, false, true, false}));
    EXPECT_EQ(textIn(kWindow, "//Label_ass_2"), "神兵");
    EXPECT_TRUE(in(kWindow, "//Image_ass_3")->isVisible());
    EXPECT_FALSE(in(kWindow, "//Image_ass_4")->isVisible());

    // The tap goes through the touch path, so the last row must be scrolled into view before its
    // button can be hit.
    list->jumpToItem(4, {0.5f, 0.5f}, {0.5f, 0.5f});
    ASSERT_TRUE(engine::ui::tap(*engine::ui::findByName(list->getItem(4), "//Button_get")));
    ASSERT_EQ(openings(eUI::UI_DropinfoAcquire).size(), 1u);
    EXPECT_EQ(openings(eUI::UI_DropinfoAcquire)[0].get<DropinfoAcquireUI::Args>(0).defineid, 52001);
    // The type comes from the item itself: link 2 is marked equip, yet its treasure is asked for
    // as fabao.
    EXPECT_EQ(openings(eUI::UI_DropinfoAcquire)[0].get<DropinfoAcquireUI::Args>(0).showType,
              ItemShowType::fabao);
}

TEST_F(HeroInfoTest, MoreThanSixFateLinksShowSixTagsAndEveryLinkOnTheHeroPage) {
    std::string heroes = kHeroes;
    const std::string links = "\"yuanfen\": [1, 2, 3]";
    // The search text must match kHeroes character for character, spaces included; if it is not
    // found, replace throws std::out_of_range. Only 31001 has this list, so the other heroes stay
    // as they are.
    heroes.replace(heroes.find(links), links.size(), "\"yuanfen\": [1, 2, 3, 4, 5, 6, 7]");
    table("partnerbase", heroes);
    open(31001, 4);
    for (int tag = 1; tag <= 6; ++tag) {
        EXPECT_TRUE(in(kWindow, "//Image_ass_" + std::to_string(tag))->isVisible()) << "tag " << tag;
    }
    EXPECT_EQ(textIn(kWindow, "//Label_ass_6"), "六");
    const std::string lines = textIn(kWindow, "//Panel_association/Text_association");
    // Seven links joined without a trailing break give six line breaks, so the limit of six
    // applies to the tags and not to this text.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 6) << lines;
}

TEST_F(HeroInfoTest, FragmentPageShowsTheFragmentAndItsSourcesWithGoButtonsOnlyWhenOpen) {
    // Given before the window opens; the 3 is the left number of the expected 3/80.
    giveStacks({{41001, 3, 0}});
    const auto window = open(31001, 1);
    EXPECT_EQ(textIn(kWindow, "//Panel_page_1//Label_name"), "剑仙碎片");
    EXPECT_EQ(textIn(kWindow, "//Panel_page_1//Label_count_title_value"), "3/80");
    EXPECT_EQ(textIn(kWindow, "//Panel_page_1//Label_hurt_type"), "法攻型");
    EXPECT_EQ(textIn(kWindow, "//Panel_page_1//Label_desc"), "集齐可招募剑仙");
    EXPECT_EQ(imageIn(kWindow, "//Panel_page_1/Panel_top//Image_icon"), "icon/knight/31001.png");
    EXPECT_TRUE(in(kWindow, "//Panel_page_1/Panel_top//Image_icon/frag")->isVisible()) << "the fragment mark";
    EXPECT_FALSE(in(kWindow, "//Panel_page_1//Label_empty_tip")->isVisible());

    engine::ui::TableView* sources = window->sourceTable();
    ASSERT_NE(sources, nullptr);
    ASSERT_EQ(sources->numberOfCells(), 2u);
    // From here on this name means the first source row and hides the open() method for the rest
    // of the case.
    engine::Node* open = sources->cellAtIndex(0);
    engine::Node* locked = sources->cellAtIndex(1);
    ASSERT_TRUE(open != nullptr && locked != nullptr);
    EXPECT_EQ(label(open, "Label_title"), "主线副本");
    EXPECT_TRUE(engine::ui::findByName(open, "//Button_go")->isVisible());
    EXPECT_FALSE(engine::ui::findByName(open, "//Image_lock")->isVisible());
    EXPECT_FALSE(engine::ui::findByName(locked, "//Button_go")->isVisible());
    EXPECT_TRUE(engine::ui::findByName(locked, "//Image_lock")->isVisible());

    // A tap on a locked row does nothing; on an open row it jumps on the next frame, and the window stays.
    ASSERT_TRUE(engine::ui::tapAt(engine::ui::worldCenter(*engine::ui::findByName(locked, "//Label_title"))));
    // An open row jumps one frame after the tap, so without this step the empty log would prove
    // nothing about the locked row.
    client->step();
    EXPECT_TRUE(openings(eUI::UI_Friend).empty());
    ASSERT_TRUE(engine::ui::tapAt(engine::ui::worldCenter(*engine::ui::findByName(open, "//Label_title"))));
    EXPECT_TRUE(openings(eUI::UI_CHAPTER).empty()) << "the row jumps on the next frame";
    client->step();
    EXPECT_EQ(openings(eUI::UI_CHAPTER).size(), 1u);
    EXPECT_TRUE(client->isOpen(kWindow));
    client->close(eUI::UI_CHAPTER);

    // The go button jumps and closes the info window.
    ASSERT_TRUE(engine::ui::tap(*engine::ui::findByName(sources->cellAtIndex(0), "//Button_go")));
    // The log keeps the earlier jump of the row, so this one makes two. No frame runs in between:
    // unlike the row, the button jumps at once.
    EXPECT_EQ(openings(eUI::UI_CHAPTER).size(), 2u);
    EXPECT_FALSE(client->isOpen(kWindow));
}

// 31003 does have a fragment, so its page stays, unlike that of 31002; just its getway is empty.
// The window then shows the hint and leaves the source list null.
TEST_F(HeroInfoTest, AFragmentWithoutSourcesKeepsTheEmptyHintAndMakesNoList) {
    const auto window = open(31003, 1);
    ASSERT_TRUE(window->pageRemains(1));
    EXPECT_TRUE(window->gotoData().empty());
    EXPECT_EQ(window->sourceTable(), nullptr);
    EXPECT_TRUE(in(kWindow, "//Panel_page_1//Label_empty_tip")->isVisible());
    EXPECT_EQ(textIn(kWindow, "//Panel_page_1//Label_empty_tip"), "暂无获取途径");
}

TEST_F(HeroInfoTest, CloseButtonAndBackdropCloseWithTheAnimationATapInsideTheDialogDoesNot) {
    open(31001, 2);
    // The point lies near the corner of the screen, outside the dialog. The 0.3 s covers the
    // closing animation.
    ASSERT_TRUE(engine::ui::tapAt({5, 5}));
    client->runFor(0.3);
    EXPECT_FALSE(client->isOpen(kWindow)) << "a tap on the backdrop outside the dialog closes it";

    open(31001, 2);
    engine::Node* content = in(kWindow, "//Panel_Content");
    // Converted from the content's own coordinates, so the point stays inside the dialog wherever
    // it is placed. The time run afterwards matters: a close begun by the tap would still show as
    // open right after it.
    engine::ui::tapAt(content->convertToWorldSpace({20, 20}));
    client->runFor(0.3);
    EXPECT_TRUE(client->isOpen(kWindow)) << "a tap inside the dialog body keeps it";

    ASSERT_TRUE(tapIn(kWindow, "//Button_close"));
    EXPECT_TRUE(client->isOpen(kWindow)) << "the closing animation runs first";
    client->runFor(0.3);
    EXPECT_FALSE(client->isOpen(kWindow));
}

}  // namespace
}  // namespace infowin
