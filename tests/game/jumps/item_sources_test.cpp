// Item sources: the rows built from `getway`, `getWay` and `dropReward`, the item-source window that lists
// them and leads to their features, and the plain item info window.

#include "game/jumps/JumpsFixture.h"

#include "app/global/EVT.h"
#include "app/public/CleanUpPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/CommonWindowIds.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/common/dropinfo/DropinfoDropInfoUI.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "support/ChapterReplies.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TouchInput.h"

namespace jumps {
namespace {

using testsupport::receiveChapters;
using testsupport::receiveCheckpoints;

using TransitionManager::GetWayItem;
using TransitionManager::getWayList;

constexpr std::int64_t kHero = 21001;
// Its sp_target is 21001, which ties the fragment to the hero above. Hero and fragment cases rely
// on that link.
constexpr std::int64_t kHeroFragment = 40001;
constexpr std::int64_t kPotion = 40100;
// Soul coins are a balance, not a bag item. This row stands for them wherever a name or sources
// are needed.
constexpr std::int64_t kSoulCoinItem = 90052;
constexpr std::int64_t kGuildItem = 40300;
constexpr std::int64_t kNoSourceItem = 40301;

// Builds a small world of chapters, drops and get-ways in which some checkpoints are reached and
// others are not, so rows come out both open and locked.
class ItemSourcesTest : public JumpsTest {
  protected:
    void SetUp() override {
        JumpsTest::SetUp();
        // Row 5001 is never listed itself: it is replaced by one row for each checkpoint that
        // drops the item. Types 1, 2, 3 and 4 take their texts from rows 101, 201, 401 and 301.
        // The limit names the function that gates a row, and 0 means no gate.
        table("getWay", R"({
            "101": {"defineid": 101, "name": "主线副本", "desc": "%s·%s掉落", "icon": 103, "limit": 0, "uiid": 1},
            "201": {"defineid": 201, "name": "精英副本", "desc": "%s·%s掉落", "icon": 104, "limit": 27, "uiid": 2},
            "301": {"defineid": 301, "name": "神界记忆", "desc": "%s·%s掉落", "icon": 105, "limit": 17, "uiid": 3},
            "401": {"defineid": 401, "name": "日常副本", "desc": "%s掉落", "icon": 106, "limit": 16, "uiid": 4},
            "801": {"defineid": 801, "name": "商城购买%s", "desc": "购买%s道具", "icon": 129, "limit": 0, "uiid": 8},
            "1201": {"defineid": 1201, "name": "禁地修炼", "desc": "修炼获得%s", "icon": 117, "limit": 20, "uiid": 12},
            "2001": {"defineid": 2001, "name": "公会商店", "desc": "珍品概率贩售", "icon": 132, "limit": 24, "uiid": 20},
            "5001": {"defineid": 5001, "name": "副本掉落", "desc": "", "icon": 103, "limit": 0, "uiid": 50},
            "6101": {"defineid": 6101, "name": "充值", "desc": "进行钻石充值", "icon": 140, "limit": 0, "uiid": 83}})");
        table("dup_chapter", R"({
            "11001": {"defineid": 11001, "DefineID": 11001, "Type": 1, "Name": "初入江湖"},
            "12001": {"defineid": 12001, "DefineID": 12001, "Type": 2, "Name": "精英·初入江湖"},
            "13001": {"defineid": 13001, "DefineID": 13001, "Type": 3, "Name": "日常"},
            "14001": {"defineid": 14001, "DefineID": 14001, "Type": 4, "Name": "剑客列传"}})");
        // 103 belongs to the same chapter as 101 and 102 but is left out of the checkpoint reply
        // below, so it exists and is not reached.
        table("dup_check_point", R"({
            "101": {"defineid": 101, "DefineID": 101, "Type": 1, "EnterChapter": 11001, "Name": "林间小道"},
            "102": {"defineid": 102, "DefineID": 102, "Type": 1, "EnterChapter": 11001, "Name": "密林深处"},
            "103": {"defineid": 103, "DefineID": 103, "Type": 1, "EnterChapter": 11001, "Name": "林中首领"},
            "7204": {"defineid": 7204, "DefineID": 7204, "Type": 2, "EnterChapter": 12001, "Name": "精英·首领"},
            "30001": {"defineid": 30001, "DefineID": 30001, "Type": 3, "EnterChapter": 13001, "Name": "银币副本"},
            "14310": {"defineid": 14310, "DefineID": 14310, "Type": 4, "EnterChapter": 14001, "Name": "剑客初试"}})");
        table("partnerbase", R"({
            "21001": {"defineid": 21001, "name": "青云剑客", "color": 4, "getway": [[5001], [801, 40100], [1201]]}})");
        table("commoditys", R"({
            "40001": {"defineid": 40001, "name": "青云剑客碎片", "pos": "partnersp", "color": 4, "sp_target": 21001,
                      "sp_partid": 1, "getway": [[5001], [1201], [801, 40100]]},
            "40100": {"defineid": 40100, "name": "体力药水", "pos": "nomalcom", "color": 2,
                      "getway": [[5001], [6101], [2001]]},
            "40300": {"defineid": 40300, "name": "公会令", "pos": "nomalcom", "color": 3, "getway": [[2001]]},
            "40301": {"defineid": 40301, "name": "无名石", "pos": "nomalcom", "color": 1, "getway": []},
            "40571": {"defineid": 40571, "name": "活动币", "pos": "nomalcom", "color": 3, "describe": "活动用"},
            "40600": {"defineid": 40600, "name": "宝石", "pos": "wingbaoshi", "color": 5, "describe": "镶嵌用"},
            "90052": {"defineid": 90052, "name": "银两", "pos": "goods", "color": 3, "getway": [[6101], [801, 40100]]}})");
        // The drops are listed out of order, 14310 before 103 before 101, so a list that is not
        // sorted would be noticed. Heroes stand under key 1, bag items under key 4.
        table("dropReward", R"({
            "1": {"21001": [{"chapter": 14001, "point": 14310, "type": 4}, {"chapter": 11001, "point": 103, "type": 1},
                            {"chapter": 11001, "point": 101, "type": 1}]},
            "4": {"40001": [{"chapter": 12001, "point": 7204, "type": 2}, {"chapter": 11001, "point": 102, "type": 1}],
                  "40100": [{"chapter": 13001, "point": 30001, "type": 3}]}})");
        // Only chapters of types 1 and 3 arrive. The elite checkpoint 7204 and the story
        // checkpoint 14310 therefore stay locked throughout.
        receiveChapters(1, {11001});
        receiveCheckpoints(1, 11001, {{101, 3}, {102, 0}});
        receiveChapters(3, {13001});
        receiveCheckpoints(3, 13001, {{30001, 0}});
        setLevel(kGateLevel);
    }

    // Reduces rows to their checkpoint ids so order can be compared in one line. A row that is not
    // a checkpoint has no point and counts as 0.
    static std::vector<std::int64_t> points(const TransitionManager::GetWayList& rows) {
        std::vector<std::int64_t> found;
        for (const GetWayItem& row : rows) {
            found.push_back(row.point.value_or(0));
        }
        return found;
    }

    // A widget of a row of the window's source table.
    engine::Node* rowWidget(std::size_t index, std::string_view name) {
        auto window = client->window(eUI::UI_DropinfoAcquire);
        if (!window) {
            // Marks the case as failed without ending it and returns null, so a caller has to
            // check the pointer before using it further.
            ADD_FAILURE() << "the item-source window is not open";
            return nullptr;
        }
        // The window puts its table into this panel when it is built, so the table is reached as
        // the panel's first child and not by a name.
        engine::Node* tailor = engine::ui::findByName(window->frameNode.get(), "//Panel_Tailor");
        auto* table = tailor != nullptr && !tailor->getChildren().empty()
                          ? dynamic_cast<engine::ui::TableView*>(tailor->getChildren().front().get())
                          : nullptr;
        engine::ui::TableViewCell* cell = table != nullptr ? table->cellAtIndex(index) : nullptr;
        if (cell == nullptr) {
            ADD_FAILURE() << "no row " << index;
            return nullptr;
        }
        // An empty name asks for the row itself, which is how a case touches a row beside its
        // button.
        return name.empty() ? cell : engine::ui::findByName(cell, std::string("//") + std::string(name));
    }

    // Looks at the node's own flag only, not at its parents. A path that finds nothing counts as
    // not visible.
    bool visible(std::string_view path) {
        engine::Node* node = client->find(path);
        return node != nullptr && node->isVisible();
    }
};

TEST_F(ItemSourcesTest, AWholeHeroListsItsOwnCheckpointsThenItsFragmentsEachSorted) {
    const TransitionManager::GetWayList rows = getWayList(kHero, std::nullopt, ItemShowType::partner);
    // Three checkpoints drop the hero, two drop its fragment, and the get-ways 801 and 1201 add
    // one row each. 5001 adds none of its own.
    ASSERT_EQ(rows.size(), 7u);
    // Each group is sorted by itself: 14310 stands before 102 because the hero's own drops come
    // before those of the fragment.
    EXPECT_EQ(points(rows), (std::vector<std::int64_t>{101, 103, 14310, 102, 7204, 0, 0}));
    EXPECT_EQ(rows[0].title, "主线副本");
    EXPECT_EQ(rows[0].desc, "初入江湖·林间小道掉落");
    EXPECT_EQ(rows[0].icon, "icon/basic/103.png");
    // The first number is the get-way of the item, 5001, and not row 101 that supplied the texts.
    // Chapter and checkpoint follow.
    EXPECT_EQ(rows[0].args, (std::vector<std::int64_t>{5001, 11001, 101}));
    EXPECT_EQ(rows[0].chapter, 11001);
    EXPECT_EQ(rows[2].title, "神界记忆") << "a story-chapter drop takes row 301";
    EXPECT_EQ(rows[2].desc, "剑客列传·剑客初试掉落");
    EXPECT_EQ(rows[4].title, "精英副本");
    // In the order of the rows: 101 and 102 are reached, while 103, 14310 and 7204 are not.
    const std::vector<bool> open{true, false, false, true, false};
    for (std::size_t i = 0; i < open.size(); ++i) {
        EXPECT_EQ(rows[i].isOpen, open[i]) << "checkpoint " << *rows[i].point << " reached up to 102";
    }
    // The title takes the name of the item in the entry's second number, 40100, while the
    // description takes the word for the kind of thing being sought.
    EXPECT_EQ(rows[5].title, "商城购买体力药水");
    EXPECT_EQ(rows[5].desc, "购买英雄道具");
    EXPECT_EQ(rows[5].args, (std::vector<std::int64_t>{801, kPotion}));
    EXPECT_EQ(rows[6].desc, "修炼获得青云剑客");
    EXPECT_TRUE(rows[6].isOpen);
    // Row 1201 has limit 20, and one level below the gate is enough to lock it. The list is built
    // anew because a row keeps the state it was built with.
    setLevel(kGateLevel - 1);
    EXPECT_FALSE(getWayList(kHero, std::nullopt, ItemShowType::partner)[6].isOpen) << "function 20 is closed";
}

TEST_F(ItemSourcesTest, AHeroFragmentListsOnlyItsOwnCheckpointsAndNamesTheHero) {
    const TransitionManager::GetWayList rows =
        getWayList(kHeroFragment, std::nullopt, ItemShowType::partnersp);
    ASSERT_EQ(rows.size(), 4u);
    // The hero's own checkpoints 101, 103 and 14310 are absent: the link to the hero works from
    // hero to fragment, not back.
    EXPECT_EQ(points(rows), (std::vector<std::int64_t>{102, 7204, 0, 0}));
    EXPECT_EQ(rows[2].desc, "修炼获得青云剑客") << "a hero fragment is named by the hero it makes";
    // The fragment lists 1201 before 801, the hero the other way round, and the rows follow the
    // item's own order in both cases.
    EXPECT_EQ(rows[3].desc, "购买英雄道具");
    EXPECT_EQ(getWayList(kHeroFragment, RewardType::commodity).size(), 4u)
        << "the kind derived from the reward type";
}

TEST_F(ItemSourcesTest, ADailyDropFillsOnlyTheCheckpointName) {
    const TransitionManager::GetWayList rows = getWayList(kPotion, RewardType::commodity);
    // One daily checkpoint for 5001, then the rows for 6101 and 2001.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].title, "日常副本");
    // The text of row 401 has a single placeholder, unlike the chapter and checkpoint pair of the
    // others, so the chapter name must not be put in first.
    EXPECT_EQ(rows[0].desc, "银币副本掉落");
    EXPECT_EQ(rows[0].args, (std::vector<std::int64_t>{5001, 13001, 30001}));
    EXPECT_TRUE(rows[0].isOpen);
    EXPECT_EQ(rows[1].title, "充值");
    EXPECT_EQ(rows[1].desc, "进行钻石充值");
}

TEST_F(ItemSourcesTest, TheGuildShopIsOpenExactlyForAGuildMember) {
    setLevel(100);
    joinGuild(false);
    // The guild shop row has a limit of 24, but membership decides alone, which the high level
    // here and the low one below show from both sides. at(0) throws if the list is empty instead
    // of reading past it.
    EXPECT_FALSE(getWayList(kGuildItem, RewardType::commodity).at(0).isOpen) << "level 100 without a guild";
    setLevel(1);
    joinGuild(true);
    EXPECT_TRUE(getWayList(kGuildItem, RewardType::commodity).at(0).isOpen) << "level 1 in a guild";
}

TEST_F(ItemSourcesTest, MissingRowsGiveNoRows) {
    EXPECT_TRUE(getWayList(99999, RewardType::commodity).empty()) << "an item without a row";
    EXPECT_TRUE(getWayList(kNoSourceItem, RewardType::commodity).empty());
    EXPECT_TRUE(getWayList(kHero, std::nullopt, std::nullopt).empty()) << "neither kind nor reward type";
    // Replaces the table in the middle of the case, which works because table() also drops the
    // loader's kept copy. 5001 is a valid get-way here, but dropReward has no entry for 40302.
    table("commoditys",
          R"({"40302": {"defineid": 40302, "pos": "nomalcom", "getway": [[5001], [7777], [], [6101]]}})");
    const TransitionManager::GetWayList rows = getWayList(40302, RewardType::commodity);
    ASSERT_EQ(rows.size(), 1u) << "no drop list, an unknown get-way and an empty entry are left out";
    EXPECT_EQ(rows[0].title, "充值");
}

TEST_F(ItemSourcesTest, SoulCoinsShowTheirStandingItemTheBalanceAndItsSources) {
    PlayerData::get().MoneyBag[RewardType::bind] = 1234;
    // Only the reward type is given. The window derives both the item, 90052, and its kind from
    // it.
    client->open(eUI::UI_DropinfoAcquire, DropinfoAcquireUI::Args{.rewardType = RewardType::bind});
    auto window = client->window<DropinfoAcquireUI>(eUI::UI_DropinfoAcquire);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->defineid(), kSoulCoinItem);
    EXPECT_EQ(window->showType(), ItemShowType::goods);
    // The held amount is the coin balance. The bag holds no item 90052, so a bag count would have
    // read 0.
    EXPECT_EQ(client->text("//Label_have_value"), "1234");
    EXPECT_EQ(client->text("//Label_item_name"), "银两");
    ASSERT_EQ(window->sources().size(), 2u);
    EXPECT_EQ(window->sources()[0].title, "充值");
    EXPECT_FALSE(visible("//Label_not_open_tip"));
}

TEST_F(ItemSourcesTest, OnlyHeroAndEquipmentFragmentsOfferTheSweep) {
    struct Case {
        std::int64_t id;
        std::int64_t showType;
        bool sweep;
    };
    for (const Case& item :
         {Case{kHeroFragment, ItemShowType::partnersp, true}, Case{kHero, ItemShowType::partner, false},
          Case{kPotion, ItemShowType::nomalcom, false}}) {
        SCOPED_TRACE(item.id);
        client->open(eUI::UI_DropinfoAcquire,
                     DropinfoAcquireUI::Args{.defineid = item.id, .showType = item.showType});
        EXPECT_EQ(visible("//Button_cleanup"), item.sweep);
        // The window has two close buttons for its two layouts: Button_close1 goes with the sweep
        // button, Button_close stands without it.
        EXPECT_EQ(visible("//Button_close1"), item.sweep);
        EXPECT_EQ(visible("//Button_close"), !item.sweep);
        client->close(eUI::UI_DropinfoAcquire);
        client->step();
    }

    client->open(eUI::UI_DropinfoAcquire,
                 DropinfoAcquireUI::Args{.defineid = kHeroFragment, .showType = ItemShowType::partnersp});
    auto window = client->window<DropinfoAcquireUI>(eUI::UI_DropinfoAcquire);
    ASSERT_TRUE(window);
    ASSERT_EQ(points(window->sources()), (std::vector<std::int64_t>{102, 7204, 0, 0}));
    // Both states are needed for the request below to mean something: one checkpoint row that may
    // be swept and one that may not.
    ASSERT_TRUE(window->sources()[0].isOpen);
    ASSERT_FALSE(window->sources()[1].isOpen) << "its elite chapter never arrived";
    ASSERT_TRUE(client->tap("//Button_cleanup"));
    // The sweep starts after the closing animation, so nothing may be sent in the frame of the
    // tap.
    EXPECT_EQ(client->sentCount(PktType::C2S_GetCheckPointLeftCount), 0u) << "not before the window closed";
    client->runFor(0.3);
    EXPECT_FALSE(client->isOpen(eUI::UI_DropinfoAcquire));
    const auto asked = client->lastSent<pkt::C2S_GetCheckPointLeftCount>(PktType::C2S_GetCheckPointLeftCount);
    ASSERT_TRUE(asked) << "the sweep asks for the sweeps left";
    // 7204 is locked, and the rows for 1201 and 801 name no checkpoint, which leaves 102 alone.
    ASSERT_EQ(asked->List.size(), 1u) << "only the open checkpoint rows";
    EXPECT_EQ(asked->List[0].Type, 1u);
    EXPECT_EQ(asked->List[0].DefineID, 102u);
    // The sweep finds its target in this shared pool. The reward type is filled in as well,
    // although the window was opened with a kind only.
    const CleanupExItem& item = CleanupExDataPool::get().getCleanupInfo().data;
    EXPECT_EQ(item.definid, kHeroFragment);
    EXPECT_EQ(item.showType, ItemShowType::partnersp);
    EXPECT_EQ(item.rewardType, RewardType::commodity);
}

TEST_F(ItemSourcesTest, AWindowWithoutKindOrRewardTypeIsAProgrammingError) {
    // An id alone does not say which table to look in, so opening throws, and no half-built window
    // may stay behind.
    EXPECT_THROW(client->open(eUI::UI_DropinfoAcquire, DropinfoAcquireUI::Args{.defineid = kPotion}),
                 engine::ScriptError);
    EXPECT_FALSE(client->isOpen(eUI::UI_DropinfoAcquire));
    client->open(eUI::UI_DropinfoAcquire,
                 DropinfoAcquireUI::Args{.defineid = kNoSourceItem, .rewardType = RewardType::commodity});
    EXPECT_TRUE(visible("//Label_not_open_tip")) << "no sources: the empty hint";
    engine::Node* tailor = client->find("//Panel_Tailor");
    ASSERT_TRUE(tailor != nullptr && !tailor->getChildren().empty());
    // The table is created even with no sources and is merely hidden, so code that reaches for the
    // panel's first child still finds it.
    EXPECT_FALSE(tailor->getChildren().front()->isVisible()) << "and no list";
}

TEST_F(ItemSourcesTest, AnOpenRowClosesThePopUpsJumpsAndTellsTheWindowsThatGiveWay) {
    recordWindow(eUI::UI_CHARGE);
    watch({EVT::NOGOODS_NITIFY_JUMPTO});
    client->open(eUI::UI_DropinfoAcquire,
                 DropinfoAcquireUI::Args{.defineid = kPotion, .showType = ItemShowType::nomalcom});
    ASSERT_TRUE(client->isShown(eUI::UI_DropinfoAcquire));
    // Row 0 is the daily checkpoint, row 1 the get-way 6101, which leads to the charge window and
    // has no gate.
    engine::Node* go = rowWidget(1, "Button_go");
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(go->isVisible());
    EXPECT_FALSE(rowWidget(1, "Image_lock")->isVisible());
    ASSERT_TRUE(engine::ui::tap(*go));
    // The button jumps within the tap itself, with no frame in between. Touching the row beside
    // the button is what waits a frame.
    EXPECT_EQ(takeOpenedIds(), std::vector<WindowId>{eUI::UI_CHARGE});
    EXPECT_EQ(eventsOf(EVT::NOGOODS_NITIFY_JUMPTO).size(), 1u);
    EXPECT_FALSE(client->isOpen(eUI::UI_DropinfoAcquire))
        << "the item-source window is a pop-up the jump closes";
}

TEST_F(ItemSourcesTest, TouchingAnOpenRowFollowsItOneFrameLaterAndALockedRowDoesNothing) {
    recordWindow(eUI::UI_CHARGE);
    watch({EVT::NOGOODS_NITIFY_JUMPTO});
    // Without a guild, the third source of the potion, the guild shop, is locked whatever the
    // level.
    joinGuild(false);
    client->open(eUI::UI_DropinfoAcquire,
                 DropinfoAcquireUI::Args{.defineid = kPotion, .showType = ItemShowType::nomalcom});
    engine::Node* locked = rowWidget(2, "");
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(rowWidget(2, "Image_lock")->isVisible());
    EXPECT_FALSE(rowWidget(2, "Button_go")->isVisible());
    engine::ui::tap(*locked);
    // A frame is run before looking, because a touched row acts one frame later. Checking at once
    // would pass even if the locked row did jump.
    client->step();
    EXPECT_TRUE(takeOpened().empty());

    engine::ui::tap(*rowWidget(1, ""));
    EXPECT_TRUE(takeOpened().empty()) << "not in the same frame";
    // The jump waits for this frame and then behaves as the button does: the same window opens and
    // the same single event goes out.
    client->step();
    EXPECT_EQ(takeOpenedIds(), std::vector<WindowId>{eUI::UI_CHARGE});
    EXPECT_EQ(eventsOf(EVT::NOGOODS_NITIFY_JUMPTO).size(), 1u);
}

TEST_F(ItemSourcesTest, ThePlainInfoWindowShowsACountOnlyForOrdinaryItems) {
    // Nine of 40571 are held, so its missing count below is a choice made for that item and not
    // the result of an empty bag.
    giveItems({{static_cast<std::uint32_t>(kPotion), 3}, {40571, 9}});
    struct Case {
        std::int64_t id;
        bool count;
        bool ordinary;
    };
    // The potion and 40571 are both nomalcom and share the ordinary title. 40600 is a wingbaoshi,
    // so it takes the other title and shows no count.
    for (const Case& item :
         {Case{kPotion, true, true}, Case{40571, false, true}, Case{40600, false, false}}) {
        SCOPED_TRACE(item.id);
        client->open(eUI::UI_DropinfoDropInfo, DropinfoDropInfoUI::Args{.defineid = item.id});
        auto window = client->window<DropinfoDropInfoUI>(eUI::UI_DropinfoDropInfo);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->showsCount(), item.count);
        EXPECT_EQ(visible("//Panel_count"), item.count);
        EXPECT_EQ(visible("//Label_com_Title"), item.ordinary);
        EXPECT_EQ(visible("//Label_goods_Title"), !item.ordinary);
        if (item.count) {
            EXPECT_EQ(client->text("//Label_name_count_value"), "3");
        }
        ASSERT_TRUE(client->tap("//Panel_Root"));
        // The window closes with an animation, and the loop opens the same window id again, so the
        // time must run out first.
        client->runFor(0.3);
        EXPECT_FALSE(client->isOpen(eUI::UI_DropinfoDropInfo)) << "a tap anywhere closes it";
    }
}

}  // namespace
}  // namespace jumps
