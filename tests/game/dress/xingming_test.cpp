// The constellation data and its level-up request, the pick-one window by page type, and the reward show
// that every feature's pushed rewards go through.

#include "game/dress/DressFixture.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/public/BagPacket.h"
#include "app/public/ConstellationPacket.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/XingMing/XingMingReward.h"
#include "app/ui/XingMing/XingMingUI.h"
#include "app/ui/bag/ItemUse.h"

#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace {

using namespace dresstest;

// Levels arrive as pushed lineups, XMData works out from them which star comes next, and the
// windows turn a press into a request that is read back from what the client sent. The pick-one
// window is shared: its page type decides whether the chosen index goes into a constellation
// request, an event or an item use. Tests that depend on star data replace the table first and
// push a level afterwards, because XMData combines the two. Nothing answers the requests, so a
// level stays as it is until a test pushes another.
class XingMingTest : public DressTest {
  protected:
    // Sends an otherwise empty lineup, so the constellation level is the only thing that matters
    // in it.
    void level(std::uint32_t sgz) { lineup({}, 0, {}, {}, sgz); }
    // Replaces `sanguozhi` by `stars` rows; star 3 offers three rewards, star 8 two.
    void starRows(int stars) {
        nlohmann::json rows = nlohmann::json::object();
        for (int s = 1; s <= stars; ++s) {
            nlohmann::json items = nlohmann::json::array();
            // Star 3 is lit from level 2 and star 2 from level 1, which gives one case with a
            // choice and one without. Other stars carry an empty list.
            if (s == 3) {
                items = {{4, 40063, 10}, {52, 0, 5000}, {4, 40001, 3}};
            } else if (s == 2) {
                items = {{4, 40063, 5}};
            }
            // Need and attack bonus equal the star's number, so a wrong row shows at once as a
            // wrong figure.
            rows[std::to_string(10000 + s)] = {{"defineid", 10000 + s},
                                               {"level", s},
                                               {"name", "星" + std::to_string(s)},
                                               {"info", "攻击+" + std::to_string(s)},
                                               {"need", s},
                                               {"sgzvalue", {{"atk", s}}},
                                               {"sgzitem", items}};
        }
        data_ = std::make_unique<DataFolder>(client.tempDir() / "xm-data");
        data_->table("sanguozhi", rows.dump());
    }
    std::unique_ptr<DataFolder> data_;
};

// Five stars make one constellation, so 80 rows give 16. The rest follows from the level: full
// fives are lit, the one after them is next, and anything later is shut.
TEST_F(XingMingTest, ConstellationNumbering) {
    starRows(80);
    XMData& xm = XMData::get();
    EXPECT_EQ(xm.getXMCnt(), 16);
    struct Case {
        std::uint32_t level;
        std::int64_t next;
        std::int64_t lit;        // the highest lit constellation
        std::int64_t firstShut;  // the first one not open
    };
    // Level 12 is two full constellations and two stars, so 3 is next and 4 is the first shut one.
    // Level 5 just completes the first. At 80 nothing is left: next is 0, and 17 lies past the
    // last constellation.
    for (const Case& c : {Case{0, 1, 0, 2}, Case{5, 2, 1, 3}, Case{12, 3, 2, 4}, Case{80, 0, 16, 17}}) {
        level(c.level);
        EXPECT_EQ(xm.getCurNeedLightPart(), c.next) << "level " << c.level;
        for (std::int64_t n = 1; n <= 16; ++n) {
            EXPECT_EQ(XMData::getPartIsLighten(n), n <= c.lit)
                << "level " << c.level << ", constellation " << n;
            EXPECT_EQ(XMData::getPartIsCanLight(n), n < c.firstShut)
                << "level " << c.level << ", constellation " << n;
        }
    }
    EXPECT_EQ(XMData::getXMPartNameByIdx(13), "小熊座");
    EXPECT_EQ(XMData::getPageIconPath(13), "sanguozhi/qiu2.png");
    EXPECT_EQ(XMData::getPageIconPath(16), "sanguozhi/qiu6.png");
    EXPECT_EQ(XMData::getPageItemPath(16), "sanguozhi_SanguozhiPageViewItem01");
    // Star ids count through all constellations: 10006 is the sixth star and so belongs to the
    // second one.
    EXPECT_EQ(xm.getXMPartNameByID(10006), "金牛座");
}

TEST_F(XingMingTest, TheAttributesSumTheLitStars) {
    starRows(10);
    level(0);
    // Level 0 has to give an empty result, not an attack entry of zero.
    EXPECT_FALSE(XMData::getIsAttr());
    EXPECT_TRUE(XMData::get().getAttrData().empty());
    level(4);
    EXPECT_DOUBLE_EQ(XMData::get().getAttrData().at("atk"), 1 + 2 + 3 + 4);
    // The index is the star's own number, not its constellation: star 5 needs 5, and star 3 has
    // the three rewards.
    EXPECT_EQ(XMData::get().getNeedByIdx(5), 5);
    EXPECT_EQ(XMData::get().getItemInfo(3).size(), 3u);
    EXPECT_TRUE(XMData::get().getItemInfo(1).empty());
}

TEST_F(XingMingTest, TheRequestCarriesTheOldLevelAndAChoiceOpensThePickOnce) {
    starRows(10);
    level(6);
    // Star 7 has no rewards to choose from, so the request leaves at once with position 0, meaning
    // no choice.
    XMData::get().upLevel();
    auto sent = client.lastSent<pkt::C2S_ForamtionUpSGZPacket>(PktType::C2S_ForamtionUpSGZPacket);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->sgzlevel, 6u) << "lighting star 7";
    EXPECT_EQ(sent->selectpos, 0u);
    // No reply comes to take the waiting layer down, so it is closed by hand before the next
    // press.
    client.close(eUI::UI_WAITINGLAYER);

    level(1);
    XMData::get().upLevel();
    EXPECT_EQ(client.lastSent<pkt::C2S_ForamtionUpSGZPacket>(PktType::C2S_ForamtionUpSGZPacket)->sgzlevel, 1u)
        << "one reward is no choice";
    client.close(eUI::UI_WAITINGLAYER);

    // The next star is 3 with its three rewards, so a press must open the pick window instead of
    // sending.
    level(2);
    // Three presses in a row may neither send anything nor stack up windows; isShowSelectLayer
    // stays true while the choice is open.
    const std::size_t before = client.sentCount(PktType::C2S_ForamtionUpSGZPacket);
    for (int press = 0; press < 3; ++press) {
        XMData::get().upLevel();
    }
    EXPECT_EQ(client.sentCount(PktType::C2S_ForamtionUpSGZPacket), before);
    auto pick = client.window<XingMingReward>(eUI::UI_XingMingReward);
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->entryCount(), 3u);
    EXPECT_EQ(pick->selectedIndex(), 1u) << "entry 1 is preselected";
    EXPECT_TRUE(XMData::get().isShowSelectLayer());

    // Closed unchosen: nothing sent, and the next press opens it again.
    pick->cancel();
    // Closing takes effect in a later frame, so time has to pass before the window and the flag
    // are checked. If the flag stayed set, the next press could not open the choice again.
    client.runFor(1);
    EXPECT_FALSE(client.isOpen(eUI::UI_XingMingReward));
    EXPECT_FALSE(XMData::get().isShowSelectLayer());
    EXPECT_EQ(client.sentCount(PktType::C2S_ForamtionUpSGZPacket), before);

    XMData::get().upLevel();
    pick = client.window<XingMingReward>(eUI::UI_XingMingReward);
    ASSERT_TRUE(pick);
    // Entries count from 1, and the same number goes out as selectpos.
    pick->choose(3);
    pick->confirm();
    client.runFor(1);
    sent = client.lastSent<pkt::C2S_ForamtionUpSGZPacket>(PktType::C2S_ForamtionUpSGZPacket);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->sgzlevel, 2u);
    EXPECT_EQ(sent->selectpos, 3u);
}

TEST_F(XingMingTest, ThePickOneHandsTheIndexOnByPageType) {
    // Page type 3 only raises an event with the chosen index; the request count below shows that
    // the constellation is left alone.
    const XingMingRewardArgs activityPick{.rewards = {{4, 40063, 1}, {4, 40001, 2}}, .pageType = 3};
    std::vector<std::int64_t> heard;
    // The handler holds a reference to a local vector, so it has to be removed before the test
    // ends.
    EventManager::registEvent(
        EVT::GOLDDAY_SEL_REWARD,
        EventHandler([&heard](const EventArgs& args) { heard.push_back(args.get<std::int64_t>(0)); }), this);
    client.open(eUI::UI_XingMingReward, activityPick);
    auto pick = client.window<XingMingReward>(eUI::UI_XingMingReward);
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->pageType(), 3);
    pick->choose(2);
    pick->confirm();
    client.runFor(1);
    EXPECT_EQ(heard, std::vector<std::int64_t>{2});
    EXPECT_EQ(client.sentCount(PktType::C2S_ForamtionUpSGZPacket), 0u);
    EventManager::removeObjectAllFunc(EVT::GOLDDAY_SEL_REWARD, this);

    // Page type 2 uses an item, so the arguments must also carry the item's id; the chosen index
    // travels in the use request.
    XingMingRewardArgs item;
    item.rewards = {{4, 40063, 1}, {4, 40001, 2}, {4, 40063, 3}, {4, 40001, 4}};
    item.pageType = 2;
    item.defineid = 40501;
    client.open(eUI::UI_XingMingReward, item);
    pick = client.window<XingMingReward>(eUI::UI_XingMingReward);
    ASSERT_TRUE(pick);
    pick->choose(4);
    // The list has four entries, so 9 is ignored and the earlier choice of 4 is what confirm
    // sends.
    pick->choose(9);
    EXPECT_EQ(pick->selectedIndex(), 4u) << "an index outside the list changes nothing";
    pick->confirm();
    client.runFor(1);
    const auto used = client.lastSent<pkt::CS_InventoryUseItem>(PktType::C2S_InventoryUseItem);
    ASSERT_TRUE(used);
    EXPECT_EQ(used->defineid, 40501u);
    EXPECT_EQ(used->selectpos, 4u);
    EXPECT_EQ(used->usecount, 1u);
    EXPECT_EQ(used->useflag, 0u);
}

// A choose-one box may leave content columns empty (the sample 英雄自选箱 fills item1 and item3): the
// server reads `selectpos` as the column, so the second entry shown is asked for as 3.
TEST_F(XingMingTest, AChooseOneBoxAsksForTheColumnOfTheEntryPicked) {
    // The bag holds a single box, and it serves both passes because no reply ever takes it away.
    pkt::SC_InventoryList bag;
    bag.operate = "updateall";
    bag.items.push_back({40200, 1, 0});
    client.push(PktType::S2C_InventoryList, bag);
    // Entry 1 is column 1, but entry 2 is column 3 since column 2 is empty. Sending the entry's
    // number would ask for an empty column.
    for (const auto& [entry, column] : {std::pair<std::size_t, std::uint32_t>{1, 1}, {2, 3}}) {
        ItemUse::useItemHandle(40200);
        auto pick = client.window<XingMingReward>(eUI::UI_XingMingReward);
        ASSERT_TRUE(pick) << "the chooser for entry " << entry;
        pick->choose(entry);
        pick->confirm();
        client.runFor(1);
        const auto used = client.lastSent<pkt::CS_InventoryUseItem>(PktType::C2S_InventoryUseItem);
        ASSERT_TRUE(used);
        EXPECT_EQ(used->defineid, 40200u);
        EXPECT_EQ(used->selectpos, column) << "entry " << entry;
        // The chooser must be gone before the next pass, or that pass could find the old window
        // instead of a new one.
        EXPECT_FALSE(client.isShown(eUI::UI_XingMingReward));
    }
}

TEST_F(XingMingTest, TheRewardShowOpensThePopupWithTheListAlone) {
    pkt::SC_RewardShow six;
    // Ids and counts rise together, so the order of the shown entries can be checked by id.
    for (std::uint32_t i = 1; i <= 6; ++i) {
        six.list.push_back({4, 40000 + i, i});
    }
    client.push(PktType::SC_RewardShow, six);
    auto popup = client.window<CommonAwardTips>(eUI::UI_CommonAwardTips);
    ASSERT_TRUE(popup);
    // Guards the four index accesses below; the popup shows only the first four at a time, though
    // six were sent.
    ASSERT_GE(popup->displays().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(popup->displays()[i].oldid, static_cast<int>(40001 + i));
    }
    EXPECT_EQ(CommonAwardTips::visibleSlots(popup->displays().size()).size(), 4u) << "the first four show";
    client.runFor(5);
    EXPECT_FALSE(client.isOpen(eUI::UI_CommonAwardTips)) << "it closes by itself";

    client.push(PktType::SC_RewardShow, pkt::SC_RewardShow{});
    popup = client.window<CommonAwardTips>(eUI::UI_CommonAwardTips);
    ASSERT_TRUE(popup) << "an empty list still opens it";
    EXPECT_TRUE(popup->displays().empty());
}

// Level 12 stands in the third constellation with two of its stars lit, and the checks follow from
// that.
TEST_F(XingMingTest, TheWindowOpensOnTheConstellationToLightNext) {
    starRows(80);
    level(12);
    client.open(eUI::UI_XingMingUI);
    auto window = client.window<XingMingUI>(eUI::UI_XingMingUI);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->current(), 3);
    // The second argument is the star within the constellation: 2 x 5 + 2 = 12 is lit, and 2 x 5 +
    // 3 = 13 is the next one.
    EXPECT_TRUE(window->starLit(3, 2)) << "star 12";
    EXPECT_FALSE(window->starLit(3, 3));
    EXPECT_TRUE(window->starHighlighted(3, 3)) << "star 13 is next";
    // State 2 belongs to the constellation being lit; further down a shut one gives 3 and a
    // completed one 1.
    EXPECT_EQ(window->bottomState(), 2);
    auto* material = dynamic_cast<engine::ui::Text*>(client.find("//Text_needTitle"));
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->getString(), "星宿石") << "the held / needed count names its material";
    EXPECT_TRUE(window->iconGrey(4));
    EXPECT_FALSE(window->iconGrey(3));
    // Pages are built on demand. Jumping to 10 builds everything up to it plus page 11, so no gap
    // is left in the page list.
    window->onTouchTopItem(10);
    EXPECT_EQ(window->builtPages(), 11u) << "pages are built in order, with the next neighbour";
    EXPECT_EQ(window->bottomState(), 3);
    window->onTouchTopItem(1);
    EXPECT_EQ(window->bottomState(), 1);

    // Too few stones: the tip, no request.
    window->onTouchTopItem(3);
    // Star 13 needs 13 stones and this test puts none in the bag. The window must not be left in
    // its updating state, as no reply would ever end it.
    window->LightBtnCallback();
    EXPECT_EQ(client.sentCount(PktType::C2S_ForamtionUpSGZPacket), 0u);
    EXPECT_FALSE(window->updating());

    // The level reply redraws the open window.
    client.push(PktType::S2C_PlayerFormationSgzLevel, pkt::FormationSGZUpdatePacket{15});
    // 15 completes the third constellation, so the open window moves on to the fourth. With the
    // window open, the reply also reaches the lineup store.
    EXPECT_EQ(XMData::getMainHeroSGZLevel(), 15);
    EXPECT_EQ(window->current(), 4);
}

// The level reply has one handler, the constellation feature's, whichever module loaded last: the lineup
// module reloaded after it must not take the reply over and write the store without the window.
TEST_F(XingMingTest, ALevelReplyWithoutTheWindowGoesToTheRuntimeOnly) {
    starRows(10);
    // The first pass uses the normal load order, the second has the lineup module registered last.
    for (const bool lineupReloaded : {false, true}) {
        if (lineupReloaded) {
            // Forgetting the module first makes require run its registration again; otherwise it
            // would count as already loaded.
            ModuleRegistry::forget("app/ui/knight/KnightMsg");
            ASSERT_EQ(ModuleRegistry::require("app/ui/knight/KnightMsg"), ModuleRegistry::LoadResult::Loaded);
        }
        // Puts the store back to 3 for each pass, so that a reply written there by mistake would
        // show up as 4.
        level(3);
        client.push(PktType::S2C_PlayerFormationSgzLevel, pkt::FormationSGZUpdatePacket{4});
        EXPECT_EQ(FormationRuntimeMgr::get().constellationLevel(), 4)
            << "lineup reloaded: " << lineupReloaded;
        EXPECT_EQ(XMData::getMainHeroSGZLevel(), 3)
            << "the lineup store keeps its level until the next lineup; lineup reloaded: " << lineupReloaded;
    }
}

}  // namespace
