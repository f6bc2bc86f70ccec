// The soul-tool windows: the main window's slots and lists, the info window's title and panels, the chooser's
// order, picks and wear request, and the strengthening window's preview, overflow question, materials and
// replies.

#include "game/hunqi/HunqiFixture.h"

#include "app/public/BagPacket.h"
#include "app/public/LineupPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonYesOrNoUI.h"
#include "app/ui/hunqi/HQBaseInfo.h"
#include "app/ui/hunqi/HQChooseUI.h"
#include "app/ui/hunqi/HQDataPool.h"
#include "app/ui/hunqi/HQDevelopUI.h"
#include "app/ui/hunqi/HQMainUI.h"
#include "app/ui/hunqi/HunqiWindowIds.h"
#include "app/ui/recuperation/Recuperation.h"
#include "app/ui/wujiangchengzhang/GrowthEvents.h"

namespace {

using namespace hunqitest;

// Adds helpers for opening windows, comparing tool lists by uuid and feeding a choice to the
// strengthening window without going through the chooser.
class HunqiWindowsTest : public HunqiTest {
  protected:
    // T has to be the class that belongs to id. The result may be null, so a test asserts it
    // before relying on the window.
    template <class T>
    std::shared_ptr<T> open(WindowId id, auto args) {
        client_->open(id, std::move(args));
        return client_->window<T>(id);
    }
    // An empty slot becomes an empty string instead of being skipped, so the positions in the
    // result match those in the list.
    std::vector<std::string> uuidsOf(const std::vector<bag::SoulToolPtr>& list) {
        std::vector<std::string> uuids;
        for (const bag::SoulToolPtr& tool : list) {
            uuids.push_back(tool ? tool->data.uuid : "");
        }
        return uuids;
    }
    // Sends the event directly, with no chooser open. Each uuid must already be in the inventory,
    // because the lookup result is passed on unchecked. An empty list is a valid choice of
    // nothing.
    void choose(const std::vector<std::string>& uuids) {
        std::vector<bag::SoulToolPtr> chosen;
        for (const std::string& uuid : uuids) {
            chosen.push_back(InventoryData::get().GetSoulToolWithUUID(uuid));
        }
        EventManager::sendEvent(evt::HQ_SOULTOOL_CHOOSE{chosen});
    }
};

// Slot 5 belongs to the hqy kind, whose slots are 4 to 6, so the chooser offers the spare hqy
// tool. Its tag 1 does not tie it to the first of those slots. Slots are counted from 1, which
// makes the requested type soultool1 + 4.
TEST_F(HunqiWindowsTest, AHeroWithoutToolsShowsNineEmptySlotsThatOpenTheChooser) {
    own({tool("spare", kYuJia)});
    auto main = open<HQMainUI>(eUI::UI_HQmainUI, LineupOpen::Position{1});
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->baseLines(), 0u);
    EXPECT_EQ(main->setLines(), 0u);
    main->touchSlot(5);
    auto chooser = client_->window<HQChooseUI>(eUI::UI_HQChooseUI);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->mode(), HQChooseUI::kWearMode);
    ASSERT_EQ(chooser->list().size(), 1u) << "the hqy tool of tag 1";
    chooser->choose(0);
    const auto sent = client_->lastSent<pkt::C2S_FormationOperatePacket>(PktType::C2S_FormationOperatePacket);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->operate, "up");
    EXPECT_EQ(sent->partnerpos, 1u);
    EXPECT_EQ(sent->mtype, static_cast<std::uint32_t>(FormationPosType::soultool1 + 4));
    EXPECT_EQ(sent->uuid, "spare");
    // No reply has been pushed at this point: the chooser closes on sending the request, not on
    // the server's answer.
    EXPECT_FALSE(client_->isOpen(eUI::UI_HQChooseUI));
}

// The main window stays open throughout, so the second half shows that it follows a lineup change
// by itself. The two bonus rows share one line, which is why setLines() is 1 while setRows() has
// two entries.
TEST_F(HunqiWindowsTest, TheSetListEmptiesWhenOneToolOfTheSetComesOff) {
    own({tool("y1", kYuJia), tool("y2", kYuDing), tool("y3", kYuWu)},
        {{1, {{4, "y1"}, {5, "y2"}, {6, "y3"}}}});
    auto main = open<HQMainUI>(eUI::UI_HQmainUI, LineupOpen::Position{1});
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->slots()[3], "y1");
    EXPECT_EQ(main->setRows(), (std::vector<std::string>{"防御:50.0%", "暴击:20.0%"})) << "by display weight";
    EXPECT_EQ(main->setLines(), 1u);
    EXPECT_EQ(main->baseRows(), (std::vector<std::string>{"生命:3000", "防御:300"}))
        << "magic defence left out, defence named once";

    // An empty uuid in a one-slot update takes the tool off. Only slot 5 changes; the two tools
    // left in slots 4 and 6 no longer complete the set.
    client_->push(
        PktType::S2C_PlayerFormationOneChange,
        pkt::FormationOneUpdatePacket{1, static_cast<std::uint32_t>(FormationPosType::soultool1 + 4), ""});
    EXPECT_EQ(main->slots()[4], "");
    EXPECT_TRUE(main->setRows().empty());
    EXPECT_EQ(main->setLines(), 0u);
}

// Level 0 leaves the suffix off the title, although the first panel still prints +0. Defence grows
// by 60 per level from 300, so level 3 shows 480. Unlike the main window's rows, physical and
// magic defence are both listed here.
TEST_F(HunqiWindowsTest, TheInfoWindowTitlesByLevelAndNamesEveryKey) {
    for (const auto& [level, title] : {std::pair{0u, "御魂·乙"}, {3u, "御魂·乙+3"}}) {
        own({tool("t", kYuYi, level, 0, {{"atk", 10}, {"atk", 5}})}, {{1, {{5, "t"}}}});
        auto info = open<HQBaseInfo>(eUI::UI_HQBaseInfo, HQBaseInfo::Args{"t", "soultool5", "hqy", 1});
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->title(), title);
        ASSERT_EQ(info->panels().size(), 3u);
        const std::string defence = std::to_string(300 + 60 * level);
        EXPECT_EQ(info->panels()[0], (std::vector<std::string>{"强化等级:+" + std::to_string(level),
                                                               "物防:+" + defence, "法防:+" + defence}))
            << "every key under its own name";
        EXPECT_EQ(info->panels()[1], (std::vector<std::string>{"攻击:+15"})) << "equal keys added";
        EXPECT_TRUE(info->panels()[2].empty());
        // The window is closed before the next round so that the following open builds its title
        // and panels from the newly pushed record.
        client_->close(eUI::UI_HQBaseInfo);
    }
    // The tool is still the level 3 one pushed by the last round. Taking it off names the slot by
    // the same type as wearing does, here soultool1 + 4 for soultool5.
    auto info = open<HQBaseInfo>(eUI::UI_HQBaseInfo, HQBaseInfo::Args{"t", "soultool5", "hqy", 1});
    info->takeOff();
    const auto sent = client_->lastSent<pkt::C2S_FormationOperatePacket>(PktType::C2S_FormationOperatePacket);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->operate, "down");
    EXPECT_EQ(sent->mtype, static_cast<std::uint32_t>(FormationPosType::soultool1 + 4));
    EXPECT_FALSE(client_->isOpen(eUI::UI_HQBaseInfo));
}

// All three replacement rows are hqz with tag 1, so the tools land on one tab and colour decides
// between the two of level 3. The table written is the fixture's own copy, so other tests keep the
// sample values.
TEST_F(HunqiWindowsTest, TheChooserSortsByLevelThenColourThenDefinition) {
    data_->table("hunqimentbase", R"({
        "90001": {"defineid": 90001, "name": "a", "icon": "1", "pos": "hqz", "biaoqian": 1, "quality_color": 5, "unit": 1},
        "90002": {"defineid": 90002, "name": "b", "icon": "2", "pos": "hqz", "biaoqian": 1, "quality_color": 4, "unit": 1},
        "90003": {"defineid": 90003, "name": "c", "icon": "3", "pos": "hqz", "biaoqian": 1, "quality_color": 6, "unit": 1}})");
    own({tool("level3-colour6", 90003, 3), tool("level0", 90001, 0), tool("level3-colour4", 90002, 3)});
    auto chooser = open<HQChooseUI>(eUI::UI_HQChooseUI, HQChooseUI::Args{.mode = 2,
                                                                         .posType = "hqz",
                                                                         .partnerpos = 1,
                                                                         .chooselist = {},
                                                                         .formationPos = "soultool1",
                                                                         .onPicked = {}});
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->tabNames(), (std::array<std::string, HQChooseUI::kTags>{"a", "", "", "", ""}))
        << "the first row of a tag names it; a tag no row uses stays unnamed";
    EXPECT_EQ(uuidsOf(chooser->list()),
              (std::vector<std::string>{"level0", "level3-colour4", "level3-colour6"}));
    // This sort reverses the whole order, colours within a level included. The level 0 tool
    // therefore moves to cell 2, and its cell prints +0 where the info window's title would leave
    // it out.
    chooser->sortBy(2);
    EXPECT_EQ(uuidsOf(chooser->list()),
              (std::vector<std::string>{"level3-colour6", "level3-colour4", "level0"}));
    EXPECT_EQ(chooser->cellLines(2).front(), "a+0");
}

// The list shows one tag at a time while the picks are kept for all of them: other-tag is never a
// cell here, yet it counts towards the limit and is part of the answer.
TEST_F(HunqiWindowsTest, DecompositionPicksCountAcrossTagsUpToFive) {
    std::vector<pkt::InventorySoulTool> tools;
    for (int i = 0; i < 6; ++i) {
        // The levels rise with the index and the list sorts by level, so cell i holds the tool
        // named z followed by i. The taps below rely on that.
        tools.push_back(tool("z" + std::to_string(i), kZhanJia, static_cast<std::uint32_t>(i)));
    }
    tools.push_back(tool("other-tag", kZhanYi));
    own(tools);
    std::vector<bag::SoulToolPtr> picked;
    for (const char* uuid : {"z0", "z1", "other-tag"}) {
        picked.push_back(InventoryData::get().GetSoulToolWithUUID(uuid));
    }
    std::vector<std::vector<std::string>> answers;
    // In this mode the answer comes back through onPicked. The callback stores into a local by
    // reference, so answers has to outlive the chooser; it is declared first for that reason.
    auto chooser = open<HQChooseUI>(eUI::UI_HQChooseUI,
                                    HQChooseUI::Args{.mode = 1,
                                                     .posType = "hqz",
                                                     .partnerpos = 0,
                                                     .chooselist = picked,
                                                     .formationPos = "",
                                                     .onPicked = [&](std::vector<bag::SoulToolPtr> chosen) {
                                                         std::vector<std::string> uuids;
                                                         for (const bag::SoulToolPtr& tool : chosen) {
                                                             uuids.push_back(tool->data.uuid);
                                                         }
                                                         answers.push_back(std::move(uuids));
                                                     }});
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(uuidsOf(chooser->list()), (std::vector<std::string>{"z0", "z1", "z2", "z3", "z4", "z5"}));
    EXPECT_TRUE(chooser->isPicked("z0"));
    EXPECT_EQ(client_->text("//Text_count"), "3/5");
    chooser->tapCell(2);
    chooser->tapCell(3);
    EXPECT_EQ(chooser->picks().size(), 5u);
    // A sixth pick is refused with a tip and changes nothing. Tapping a picked cell is still
    // allowed at the limit and frees a place.
    chooser->tapCell(4);
    EXPECT_EQ(tips_, (std::vector<std::string>{"英雄，每次最多可分解五个魂器"}));
    EXPECT_EQ(chooser->picks().size(), 5u);
    chooser->tapCell(0);
    EXPECT_FALSE(chooser->isPicked("z0"));
    EXPECT_EQ(client_->text("//Text_count"), "4/5");
    chooser->confirm();
    ASSERT_EQ(answers.size(), 1u);
    // The answer keeps the order of picking: the picks handed in first, without z0, then the
    // tapped ones.
    EXPECT_EQ(answers[0], (std::vector<std::string>{"z1", "other-tag", "z2", "z3"}));
    EXPECT_FALSE(client_->isOpen(eUI::UI_HQChooseUI));
}

// Starts one level below the top, where 4560 experience is missing, so that a small feed, an
// overflowing one and the final level are all within one step.
class HunqiDevelopTest : public HunqiWindowsTest {
  protected:
    // A colour-4 tool at level 14 worn in slot 1, seven unworn materials of rising level.
    std::shared_ptr<HQDevelopUI> openAt14() {
        std::vector<pkt::InventorySoulTool> tools{tool("cur", kZhanJia, 14), tool("next", kZhanYi, 2)};
        for (int i = 0; i < 7; ++i) {
            tools.push_back(tool("m" + std::to_string(i), kZhanJia, static_cast<std::uint32_t>(i)));
        }
        // This tool alone feeds more than the missing 4560, which makes it the overflowing
        // material.
        tools.push_back(tool("big", kZhanDing, 7));
        own(tools, {{1, {{1, "cur"}, {2, "next"}}}});
        // Set directly and far above any cost, so the client's own coin check does not stop a
        // press.
        PlayerData::get().MoneyBag[RewardType::bind] = 1e12;
        return open<HQDevelopUI>(eUI::UI_HQDevelopUI, HQDevelopUI::Args{"cur", 1});
    }
};

// The preview is capped: however much is fed, the level reached is 15 and the gain reads +1. The
// request leaves only after the question is confirmed, hence the check that nothing was sent
// before the tap.
TEST_F(HunqiDevelopTest, AnOverflowingFeedAsksFirstAndThePreviewShowsTheTopLevel) {
    auto window = openAt14();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->autoMode());
    EXPECT_DOUBLE_EQ(window->neededExp(), 4560);
    EXPECT_EQ(window->expText(), "0/4560");
    choose({"big"});
    EXPECT_FALSE(window->autoMode());
    EXPECT_GT(window->addedExp(), 4560);
    EXPECT_EQ(window->reachedLevel(), 15);
    EXPECT_EQ(client_->text("//Text_gained"), "+1");
    window->pressStrengthen();
    ASSERT_TRUE(client_->isShown(eUI::UI_CommonYesOrNo)) << "有经验溢出，是否确定强化？";
    EXPECT_EQ(client_->sentCount(PktType::CS_SoulToolQiangHua), 0u);
    ASSERT_TRUE(client_->tap("//Button_2"));
    const auto sent = client_->lastSent<pkt::CS_SoulToolQiangHua>(PktType::CS_SoulToolQiangHua);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->uuid, "cur");
    EXPECT_EQ(sent->useitemuuidlist, (std::vector<std::string>{"big"}));
}

// Five is the number of material slots, which is why m5, m6 and big stay out. A second fill starts
// over instead of adding to the first. Removing leaves a hole, so the indexes of the other
// materials stay valid.
TEST_F(HunqiDevelopTest, AutoFillTakesTheFiveLowestAndRemovingKeepsTheOtherSlots) {
    auto window = openAt14();
    ASSERT_NE(window, nullptr);
    window->autoFill();
    EXPECT_EQ(uuidsOf({window->materials().begin(), window->materials().end()}),
              (std::vector<std::string>{"m0", "m1", "m2", "m3", "m4"}))
        << "lowest level first; the tool worn in slot 2 is no candidate";
    window->autoFill();
    EXPECT_EQ(window->materials()[4]->data.uuid, "m4") << "the same five again";
    window->removeMaterial(2);
    EXPECT_EQ(window->materials()[2], nullptr);
    EXPECT_NE(window->materials()[3], nullptr);
    EXPECT_FALSE(window->autoMode());
    // Slot 2 is already empty, so these four are the rest. Automatic mode returns only once the
    // last material is gone.
    for (std::size_t slot : {0u, 1u, 3u, 4u}) {
        window->removeMaterial(slot);
    }
    EXPECT_TRUE(window->autoMode());
}

TEST_F(HunqiDevelopTest, ARefusedStrengthenDropsTheMaterialsAndTheNextPressAsksForSome) {
    auto window = openAt14();
    ASSERT_NE(window, nullptr);
    choose({"m0"});
    // Result 1 is a refusal. The window handles the reply even though this test sent no request
    // before it.
    client_->push(PktType::SC_SoulToolQiangHua, pkt::SC_SoulToolQiangHua{1});
    EXPECT_EQ(tips_, (std::vector<std::string>{"强化失败！"}));
    EXPECT_TRUE(window->autoMode()) << "the slots are empty";
    tips_.clear();
    choose({});
    window->pressStrengthen();
    EXPECT_TRUE(client_->isShown(eUI::UI_CommonYesOrNo))
        << "with nothing chosen the press strengthens automatically";
}

// m0 is a fresh colour-4 tool and feeds 20, well below the missing 4560, so the press sends the
// request without asking first.
TEST_F(HunqiDevelopTest, AnUpdateWithoutALevelShowsTheFedTotalAndAnotherToolOnlyItsStripLevel) {
    auto window = openAt14();
    ASSERT_NE(window, nullptr);
    choose({"m0"});
    window->pressStrengthen();
    ASSERT_EQ(client_->sentCount(PktType::CS_SoulToolQiangHua), 1u);
    client_->push(PktType::SC_InventorySoulToolList,
                  pkt::SC_InventorySoulToolList{"qianghua", {tool("cur", kZhanJia, 14, 20)}});
    EXPECT_EQ(window->resultLines(), (std::vector<std::string>{"强化成功！魂器经验增加20"}));
    EXPECT_FALSE(window->buttonsEnabled()) << "while the line plays";
    // The buttons come back only after the result line has played, so the client has to be run
    // forward before they are checked.
    client_->runFor(3);
    EXPECT_TRUE(window->buttonsEnabled());
    EXPECT_EQ(window->expText(), "20/4560");

    // The pushed level differs from the one owned before, 5 against 2, so it would give a level-up
    // line if the window took it for its own tool.
    client_->push(PktType::SC_InventorySoulToolList,
                  pkt::SC_InventorySoulToolList{"qianghua", {tool("next", kZhanYi, 5)}});
    EXPECT_EQ(window->resultLines(), (std::vector<std::string>{"强化成功！魂器经验增加20"}))
        << "not the current tool";
    EXPECT_EQ(window->current(), "cur");
}

// Materials are chosen but never sent: the pushed update alone drives the result lines. The gain
// is the difference between the two levels, one step of 10 attack from 14 to 15.
TEST_F(HunqiDevelopTest, ALevelUpListsTheNewLevelAndEachGain) {
    auto window = openAt14();
    ASSERT_NE(window, nullptr);
    choose({"big"});
    client_->push(PktType::SC_InventorySoulToolList,
                  pkt::SC_InventorySoulToolList{"qianghua", {tool("cur", kZhanJia, 15)}});
    EXPECT_EQ(window->resultLines(), (std::vector<std::string>{"魂器等级提升至15级", "攻击 + 10"}))
        << "the keys of the base values only";
    // The rolling texts have to finish before the final level and experience can be read.
    client_->runFor(3);
    EXPECT_EQ(window->levelText(), "15级");
    // The record holds 0 experience at level 15, so the bar shows the size of the last step as
    // both numbers instead of 0.
    EXPECT_EQ(window->expText(), "4560/4560") << "at the top the bar is full";
    EXPECT_FALSE(client_->log().containsError("")) << "the rolls format cleanly";
    EXPECT_TRUE(window->autoMode());
    // The tips are compared as a whole list, so earlier ones are cleared to leave just the answer
    // to this press.
    tips_.clear();
    window->pressStrengthen();
    EXPECT_EQ(tips_, (std::vector<std::string>{"魂器已经强化到顶级"}));
}

}  // namespace
