// The soul-weapon bag page of the pavilion, the titles and wash-resonance rules, and the advance success,
// fragment info and description windows, over the sample tables.

#include "support/TestClient.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Openers.h"
#include "app/public/FormationPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/LineupPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/SoulWeaponForgingPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/hunbing/HunBingDescInfoUI.h"
#include "app/ui/hunbing/HunBingJingjieOkUI.h"
#include "app/ui/hunbing/HunBingStrongestUI.h"
#include "app/ui/hunbing/HunBingSuipianUI.h"
#include "app/ui/hunbing/HunBingTitleUI.h"
#include "app/ui/hunbing/HunBingXiLianGongMingUI.h"
#include "app/ui/hunbing/HunbingWindowIds.h"
#include "app/ui/shenjiangge/SJGManageUI.h"
#include "app/ui/shenjiangge/ShenJiangGeMainUI.h"
#include "app/ui/shenjiangge/hunBingBagUI.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// The braces value-initialise the packet, so fields not set here start out zero or empty. In
// particular the weapon has no wash lines unless a test adds them.
pkt::InventorySoulWp bagWeapon(std::string uuid, std::uint32_t type, std::uint16_t qh, std::uint16_t jj,
                               std::uint16_t stars = 0) {
    pkt::InventorySoulWp weapon{};
    weapon.defineid = type;
    weapon.uuid = std::move(uuid);
    weapon.qhlevel = qh;
    weapon.jjlevel = jj;
    weapon.upstarlevel = stars;
    return weapon;
}

// Only the colour varies, since the resonance rules tested here count lines by colour. The
// attribute and its value are fillers.
pkt::WashAttr washLine(std::uint8_t colour) {
    return {colour, "atk", 10, false};
}

class HunBingBagTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        client_->connectGameServer();
        client_->enterMainScene();
        // Level 90 lies above the 72 at which the sample tables open the bag's function, so tests
        // reach the bag page by default. The test of the locked tab lowers it again.
        PlayerData::get().level = 90;
    }
    void hold(const std::map<std::uint32_t, std::uint32_t>& stacks) {
        std::vector<pkt::InventoryItem> items;
        for (const auto& [id, count] : stacks) {
            items.push_back({id, count, 0});
        }
        InventoryData::get().onRecvDataList("updateall", items);
    }
    // Gives null when the window is not open or has no bag page, so callers assert on the result
    // before using it. The raw pointer does not keep the window alive and must not be used once
    // that window is closed.
    hunBingBagUI* openBag() {
        client_->open(eUI::UI_SHENJIANGGEMANAGEUI, SJGManageUI::Args{.page = 2});
        auto window = client_->window<SJGManageUI>(eUI::UI_SHENJIANGGEMANAGEUI);
        return window ? window->bag() : nullptr;
    }

    std::unique_ptr<TestClient> client_;
};

TEST_F(HunBingBagTest, AnEmptyBagFillsItsPanelAndEveryFragmentKindIsListed) {
    // The two stacks sit on either side of the composing threshold of 60: 59 is one short and 60
    // just reaches it.
    hold({{53004, 59}, {53005, 60}});
    hunBingBagUI* bag = openBag();
    ASSERT_NE(bag, nullptr);
    EXPECT_TRUE(bag->weapons().empty());
    // Rows are laid out even with no weapon to show: 400 / 120 is 3.33, rounded up to 4 so that no
    // gap is left at the bottom.
    EXPECT_EQ(bag->weaponRows(), 4u) << "a 400-high panel takes four rows of 120";
    EXPECT_EQ(bag->fragmentRows(), 2u);
    EXPECT_EQ(bag->fillText(), "0/" + std::to_string(InventoryData::get().getBagLimit(ItemShowType::soulwp)));
    // Four kinds are listed although only two are held, so the list comes from the known kinds and
    // not from the bag's contents.
    ASSERT_EQ(bag->fragments().size(), 4u);
    // Counts are gathered by id so that the checks do not depend on the order in which the page
    // lists the kinds.
    std::map<std::int64_t, std::int64_t> counts;
    for (const auto& fragment : bag->fragments()) {
        counts[fragment.defineid] = fragment.count;
    }
    EXPECT_EQ(counts[53003], 0) << "a kind held none of is listed";
    EXPECT_EQ(counts[53004], 59);

    // touchFragment takes a list index, not an id, so the position is looked up just before each
    // touch. An id that is not listed gives the list's size, one past the last valid index.
    const auto indexOf = [bag](std::int64_t id) {
        for (std::size_t i = 0; i < bag->fragments().size(); ++i) {
            if (bag->fragments()[i].defineid == id) {
                return i;
            }
        }
        return bag->fragments().size();
    };
    bag->touchFragment(indexOf(53004));
    EXPECT_TRUE(client_->isOpen(eUI::UI_HunBingSuipianUI)) << "59 fragments: the info window";
    EXPECT_FALSE(client_->isOpen(eUI::UI_QuickCompose));
    client_->close(eUI::UI_HunBingSuipianUI);
    bag->touchFragment(indexOf(53005));
    EXPECT_TRUE(client_->isOpen(eUI::UI_QuickCompose)) << "60 fragments and room: the quick compose";
    // The index does not rise with the argument: 2, 5 and 6 give 4, 0 and 2. It has to be looked
    // up and cannot be computed as an offset.
    EXPECT_EQ(hunBingBagUI::glowIndex(2), 4);
    EXPECT_EQ(hunBingBagUI::glowIndex(5), 0);
    EXPECT_EQ(hunBingBagUI::glowIndex(6), 2);
}

TEST_F(HunBingBagTest, WornSoulWeaponsComeFirstAndOnlyASoulWeaponCompositionRefreshes) {
    // "low" has the lowest levels and is not first in the input, so only being worn can bring it
    // to the front. "high" and "mid" share levels 30 and 12, which leaves 3 stars against 1 to
    // decide between them.
    InventoryData::get().onRecvSoulwpList("updateall",
                                          {bagWeapon("high", 14004, 30, 12, 3), bagWeapon("low", 14001, 1, 0),
                                           bagWeapon("mid", 14002, 30, 12, 1)});
    pkt::FormationPartnerPacket lineup;
    pkt::FormationOnePartner position;
    position.uuidlist.resize(FormationPosType::last);
    // Position types count from 1 while the list counts from 0, hence the minus one. The list is
    // resized first so that this slot exists.
    position.uuidlist[FormationPosType::soulwp - 1] = "low";
    lineup.partners = {position};
    // The lineup is pushed before the bag opens, because the worn mark and the order come from
    // comparing the weapons with it.
    client_->push(PktType::S2C_PlayerFormation, lineup);
    hunBingBagUI* bag = openBag();
    ASSERT_NE(bag, nullptr);
    ASSERT_EQ(bag->weapons().size(), 3u);
    EXPECT_EQ(bag->weapons()[0].data.uuid, "low") << "worn before every unworn one";
    EXPECT_TRUE(bag->weapons()[0].worn);
    EXPECT_EQ(bag->weapons()[1].data.uuid, "high") << "equal levels: more stars first";
    EXPECT_EQ(bag->weapons()[2].data.uuid, "mid");

    // "updateone" adds to the stored weapons and keeps the three others, where "updateall"
    // describes the whole set. The open page does not follow the store by itself: it stays at 3
    // entries until a matching event arrives.
    InventoryData::get().onRecvSoulwpList("updateone", {bagWeapon("new", 14003, 1, 0)});
    EventManager::sendEvent(evt::UPDATE_FRAGECOMPOSE{53003, "commoditys"});
    EXPECT_EQ(bag->weapons().size(), 3u) << "not a soul weapon: no refresh";
    // The second field of the event decides. "commoditys" left the page alone, while "soulwp"
    // makes it read the store again and show the fourth weapon.
    EventManager::sendEvent(evt::UPDATE_FRAGECOMPOSE{14003, "soulwp"});
    EXPECT_EQ(bag->weapons().size(), 4u);
    bag->touchWeapon(0);
    EXPECT_TRUE(client_->isOpen(eUI::UI_HunBingMainUI));
}

TEST_F(HunBingBagTest, TheBagTabNeedsItsFunction) {
    // The sample level_limit opens function 112 at level 72.
    PlayerData::get().level = 70;
    client_->open(eUI::UI_SHENJIANGGEMANAGEUI, SJGManageUI::Args{.page = 1});
    auto window = client_->window<SJGManageUI>(eUI::UI_SHENJIANGGEMANAGEUI);
    ASSERT_NE(window, nullptr);
    engine::Node* tab = client_->find("//Button_tab2");
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->isVisible()) << "function 112 is not open";
    EXPECT_EQ(window->bag(), nullptr);
    // The window is closed and opened again after the level change, so the second half checks a
    // window that was set up at level 90. The old pointer is replaced before it is used again.
    client_->close(eUI::UI_SHENJIANGGEMANAGEUI);
    client_->step();

    PlayerData::get().level = 90;
    client_->open(eUI::UI_SHENJIANGGEMANAGEUI, SJGManageUI::Args{.page = 1});
    window = client_->window<SJGManageUI>(eUI::UI_SHENJIANGGEMANAGEUI);
    EXPECT_TRUE(client_->find("//Button_tab2")->isVisible());
    window->onFuncEvent(2);
    EXPECT_EQ(window->page(), 2);
    // Both pages exist after the switch, and visibility alone tells which one is shown. Turning to
    // the bag must therefore also hide the forging page.
    ASSERT_NE(window->bag(), nullptr);
    EXPECT_TRUE(window->bag()->getRootCtrl()->isVisible());
    EXPECT_FALSE(window->forging()->getRootCtrl()->isVisible());
}

// The rules are checked first through static functions with hand-made values, then through the two
// windows with a stored weapon.
TEST_F(HunBingBagTest, ResonanceCountsLinesOfExactlyOneColour) {
    struct Case {
        const char* name;
        // Maps a colour to the number of lines needed in that colour.
        std::map<std::int64_t, std::int64_t> condition;
        std::vector<pkt::WashAttr> lines;
        bool met;
    };
    const Case cases[] = {
        {"two purple and an orange are not three purple",
         {{4, 3}},
         {washLine(4), washLine(4), washLine(5)},
         false},
        {"three purple", {{4, 3}}, {washLine(4), washLine(4), washLine(4)}, true},
        {"a higher colour does not count", {{4, 1}}, {washLine(6)}, false},
        {"an empty condition is never met", {}, {washLine(4)}, false},
        {"one pair of two is enough", {{2, 5}, {5, 1}}, {washLine(5)}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HunBingXiLianGongMingUI::meets(c.condition, c.lines), c.met) << c.name;
    }
    // An empty condition still has to give a name, and blue is the fallback.
    EXPECT_EQ(HunBingXiLianGongMingUI::colourName({}), "蓝色");
    EXPECT_EQ(HunBingXiLianGongMingUI::colourName({{5, 2}}), "橙色");
    EXPECT_EQ(HunBingTitleUI::tagColour(2), (engine::Color3B{42, 255, 0}));
    EXPECT_EQ(HunBingTitleUI::tagColour(9), (engine::Color3B{255, 210, 0}));
    // Advance level 14 is shown as +2 because the number counts from the display stage reached at
    // 12. The final 3 selects the title placed in brackets.
    EXPECT_EQ(HunBingStrongestUI::headerName({"甲", "一服", 14001, 14, 1e6, 3}), "破军魂兵+2 【精通】");
    EXPECT_EQ(HunBingStrongestUI::headerName({"甲", "一服", 14001, 3, 1e6, 0}), "破军魂兵+3")
        << "no title, no blank";
    // Title 4 is nonzero, so the separating blank is written, but no row supplies a text to follow
    // it. Title 0 above leaves out the blank as well.
    EXPECT_EQ(HunBingStrongestUI::headerName({"甲", "一服", 14001, 3, 1e6, 4}), "破军魂兵+3 ")
        << "no such title row";

    pkt::InventorySoulWp weapon = bagWeapon("w", 14001, 1, 0);
    // Three red lines meet the row that asks for three red, but not the one that asks for two
    // orange, since red does not count as orange.
    weapon.washs = {washLine(6), washLine(6), washLine(6)};
    InventoryData::get().onRecvSoulwpList("updateall", {weapon});
    client_->open(eUI::UI_HunBingXiLianGongMingUI, std::string("w"));
    auto window = client_->window<HunBingXiLianGongMingUI>(eUI::UI_HunBingXiLianGongMingUI);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->met(), (std::vector<bool>{false, true})) << "the sample rows ask 2 orange, 3 red";
    client_->open(eUI::UI_HunBingTitleUI, std::string("w"));
    auto titles = client_->window<HunBingTitleUI>(eUI::UI_HunBingTitleUI);
    ASSERT_NE(titles, nullptr);
    EXPECT_EQ(titles->rowsShown(), 3u);
}

TEST_F(HunBingBagTest, InfoWindowsOpenOnTheirPageAndTheDescriptionKeepsItsListWithoutButtons) {
    // The item type chooses the starting page: a whole soul weapon opens page 2, a fragment opens
    // page 1.
    GlobalFun::showInfo(14002, ItemShowType::soulwp);
    auto fragment = client_->window<HunBingSuipianUI>(eUI::UI_HunBingSuipianUI);
    ASSERT_NE(fragment, nullptr);
    EXPECT_EQ(fragment->page(), 2) << "a whole soul weapon starts on the soul-weapon page";
    EXPECT_EQ(client_->text("//Panel_page2//Label_attr1"), "攻击:350");
    client_->close(eUI::UI_HunBingSuipianUI);
    client_->step();
    GlobalFun::showInfo(53003, ItemShowType::soulwpsp);
    // The window was closed in between, so the pointer is fetched again; the earlier one belongs
    // to the closed window.
    fragment = client_->window<HunBingSuipianUI>(eUI::UI_HunBingSuipianUI);
    ASSERT_NE(fragment, nullptr);
    EXPECT_EQ(fragment->page(), 1);
    // Obtaining closes the info window and leads to the pavilion window. The request is checked
    // with "at least one", so the test does not fix how often the page asks.
    fragment->obtain();
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_HunBingSuipianUI));
    EXPECT_TRUE(client_->isOpen(eUI::UI_SHENJIANGGEMANAGEUI));
    EXPECT_GE(client_->sentCount(PktType::CS_SoulWpForgingOpenUI), 1u);
    client_->close(eUI::UI_SHENJIANGGEMANAGEUI);
    client_->step();

    InventoryData::get().onRecvSoulwpList("updateall", {bagWeapon("w", 14001, 1, 0)});
    // Only the uuid is named, and the other arguments keep their defaults. This is the form
    // without buttons, in which the list takes over the full height of 440.
    client_->open(eUI::UI_HunBingDescInfoUI, HunBingDescInfoUI::Args{.uuid = "w"});
    ASSERT_TRUE(client_->isOpen(eUI::UI_HunBingDescInfoUI));
    EXPECT_FALSE(client_->find("//Panel_buttons")->isVisible());
    EXPECT_EQ(client_->find("//ListView_info")->getContentSize().height, 440) << "the full height";
    // bagWeapon sets no wash lines, so the placeholder label must show in their place.
    EXPECT_TRUE(client_->find("//Panel_wash//Label_none")->isVisible());
    EXPECT_EQ(client_->text("//Panel_base//Label_attr1"), "攻击:300") << "level 1: the plain base value";
    EXPECT_EQ(client_->text("//Panel_skill//Label_skill"), "暂无技能");
    // Going to a page from the description replaces it with the main window, so both the closing
    // and the opening are checked.
    client_->window<HunBingDescInfoUI>(eUI::UI_HunBingDescInfoUI)->openPage(2);
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_HunBingDescInfoUI));
    EXPECT_TRUE(client_->isOpen(eUI::UI_HunBingMainUI));
}

TEST_F(HunBingBagTest, TheAdvanceSuccessShowsBothNamesAndClosesOnATouch) {
    // The same uuid is loaded twice, first as it is after the advance and then as it was before.
    // The first pointer must keep its own values through the second "updateall"; if both shared
    // one record, the two names below would be equal.
    InventoryData::get().onRecvSoulwpList("updateall", {bagWeapon("w", 14001, 1, 6)});
    const bag::SoulWpPtr after = InventoryData::get().GetHunbingDataWithUUID("w");
    InventoryData::get().onRecvSoulwpList("updateall", {bagWeapon("w", 14001, 1, 5)});
    const bag::SoulWpPtr before = InventoryData::get().GetHunbingDataWithUUID("w");
    EXPECT_EQ(HunBingJingjieOkUI::displayName(*before), "破军魂兵+5 ");
    // Advance 6 reaches the next display stage, where the number starts again at 0, while advance
    // 5 still shows +5. The trailing blank belongs to the name here.
    EXPECT_EQ(HunBingJingjieOkUI::displayName(*after), "破军魂兵+0 ");
    EXPECT_EQ(HunBingJingjieOkUI::skillText(*after, 6), "") << "no passive skill at that level";
    client_->open(eUI::UI_HunBingJinejieOkUI, HunBingJingjieOkUI::Args{.after = after, .before = before});
    ASSERT_TRUE(client_->isOpen(eUI::UI_HunBingJinejieOkUI));
    EXPECT_EQ(client_->text("//Label_newName"), "破军魂兵+0 ");
    EXPECT_EQ(client_->text("//Label_newSkill"), "");
    // No step runs between opening and this tap, so the touch lands while the reveal is still
    // going on.
    client_->tap("//Panel_bg");
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_HunBingJinejieOkUI)) << "a touch closes it, also during the reveal";
}

}  // namespace
