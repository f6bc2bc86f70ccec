// The feature jump table: every entry, its open check and its closed tip, the index forms, the store and
// checkpoint entries, and the get-way jumps.

#include "game/jumps/JumpsFixture.h"

#include "app/global/EVT.h"
#include "app/public/ChapterPacket.h"
#include "app/public/ChatPacket.h"
#include "app/public/DupPacket.h"
#include "app/public/EncCenterPacket.h"
#include "app/public/HallOfFamePacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/JinDiPacket.h"
#include "app/public/LayerTowerPacket.h"
#include "app/public/SeaShipChestPacket.h"
#include "app/public/ShenHePacket.h"
#include "app/public/ShopPacket.h"
#include "app/public/SoulWeaponForgingPacket.h"
#include "app/public/VelkarPacket.h"
#include "app/public/WorldBossPacket.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/TextTable.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/bag/BagWindowIds.h"
#include "app/ui/bag/ComposeWindows.h"
#include "app/ui/bag/InventoryUI.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/midas/MidasWindowIds.h"
#include "app/ui/sevenDay/SevenDayUI.h"
#include "app/ui/shenHe/ShenHeWindowIds.h"
#include "app/ui/shenjiang_shop/ShopMgr.h"
#include "app/ui/shenjiangge/Shenjiangge.h"
#include "app/ui/treasure/Treasure.h"

namespace jumps {
namespace {

using TransitionManager::jump_;
using TransitionManager::jumpToUI;

// The expected text for a function that is still closed: text row 110771 filled with the gate
// level and the function's name. It relies on function names being "功能" plus the id, so
// closedTip(27) fills in "功能27". Entries that word their refusal differently can't be checked with
// it.
std::string closedTip(std::int64_t functionId) {
    return gamedata::getConsStr(110771, {kGateLevel, "功能" + std::to_string(functionId)});
}

// Starts a test exactly at the gate level, so gated functions are open until the test lowers the
// level to kGateLevel - 1. The guid is set because jump 12 sends the player's own id as its
// target, which the request test compares with "player-1".
class JumpTableTest : public JumpsTest {
  protected:
    void SetUp() override {
        JumpsTest::SetUp();
        setLevel(kGateLevel);
        PlayerData::get().guid = "player-1";
    }
};

// Pins the set of jump indexes from both sides: the full list must match, and the gaps in it must
// stay without an entry. Adding or removing a jump means changing the ranges and the total here.
TEST_F(JumpTableTest, HoldsTheNinetyEntriesAndNoOthers) {
    std::vector<std::int64_t> expected;
    // Both ends are included, so range(32, 41) adds ten indexes.
    const auto range = [&](std::int64_t first, std::int64_t last) {
        for (std::int64_t index = first; index <= last; ++index) {
            expected.push_back(index);
        }
    };
    // The pieces are added in ascending order because the vectors are compared position by
    // position with jumpIndexes().
    range(1, 30);
    range(32, 41);
    range(45, 56);
    range(71, 86);
    expected.push_back(88);
    range(90, 105);
    for (std::int64_t index : {130, 356, 1450, 4100, 6000}) {
        expected.push_back(index);
    }
    // Checks the expected list itself before it is used: 30 + 10 + 12 + 16 + 1 + 16 + 5 = 90. A
    // slip in a range shows up here and not as a puzzling mismatch below.
    EXPECT_EQ(expected.size(), 90u);
    EXPECT_EQ(TransitionManager::jumpIndexes(), expected);
    const std::map<std::int64_t, std::string_view> keys{
        {1, "zxfb"},   {8, "store"}, {17, "shenjiangStore"}, {18, "juexingStore"}, {50, "fb"},
        {102, "chat"}, {130, "dhc"}, {356, "yyhl"},          {6000, "changeSex"}};
    for (const auto& [index, key] : keys) {
        EXPECT_EQ(TransitionManager::jumpKey(index), key) << "jump " << index;
    }
    // These indexes lie just outside the ranges, where an off-by-one would show, along with zero
    // and a negative number. EXPECT_FALSE on the optional result of jump_ means there is no answer
    // at all; an answer of false would fail here.
    for (std::int64_t missing : {31, 42, 44, 57, 70, 87, 89, 0, -1}) {
        EXPECT_FALSE(TransitionManager::jumpKey(missing)) << "jump " << missing;
        EXPECT_FALSE(jump_(missing));
    }
    EXPECT_TRUE(takeOpened().empty());
}

// One row of the window table: jumping to index must open exactly this window. The gate is the id
// of the function that must be open, and it is also what closedTip puts into the expected refusal.
struct WindowEntry {
    std::int64_t index;
    WindowId window;
    std::int64_t gate;  // 0: no check
};

// Runs each row twice: once at the gate level, where the window must open, and once at a lower
// level. Rows without a gate must still open at level 1, while gated rows must show the closed tip
// and open nothing.
TEST_F(JumpTableTest, WindowEntriesOpenTheirWindowWhenTheirFunctionIsOpen) {
    // Several jumps may share a window and still differ in their check: 10 and 130 both open
    // UI_ArenaUI, but 130 has no gate. Jumps 3 and 100 share both the window and function 17.
    const WindowEntry entries[] = {
        {1, eUI::UI_CHAPTER, 0},
        {2, eUI::UI_ELITE_CHAPTER, 27},
        {3, eUI::UI_STORY_CHAPTER, 17},
        {4, eUI::UI_VIP_CHAPTER, 0},
        {9, eUI::UI_Friend, 0},
        {10, eUI::UI_ArenaUI, 8},
        {13, eUI::UI_TREASURECOMPOSE, 10},
        {15, eUI::UI_VIPUI, 0},
        {16, eUI::UI_Knight, 0},
        {25, eUI::UI_XingMingUI, 9},
        {27, eUI::UI_CROSS_SERVER_ENTRY, 43},
        {35, eUI::UI_TimeDiscountUI, 0},
        {47, eUI::UI_ShenYu, 25},
        {48, eUI::UI_MIRROR_FROM, 50},
        {51, eUI::UI_Main, 0},
        {53, eUI::UI_ShenYouMainUI, 74},
        {54, eUI::UI_AncientRuinsMainUI, 77},
        {56, eUI::UI_FirstRechargeMainUI, 0},
        {72, eUI::UI_KuangDongMainUI, 100},
        {74, eUI::UI_ITEMS_COMPOSEMAIN, 0},
        {75, eUI::UI_WingStoreUI, 102},
        {77, eUI::UI_PEAKARENA_MAINUI, 0},
        {79, eUI::UI_SHENHE_ALTAR_UI, 105},
        {82, eUI::UI_SHENHE_BAGUI, 105},
        {83, eUI::UI_CHARGE, 0},
        {84, eUI::UI_FirstTitleMainUI, 0},
        {85, eUI::UI_SevenDayUI, 0},
        {98, eUI::BoxEquip_MainLayerUI, 0},
        {100, eUI::UI_STORY_CHAPTER, 17},
        {101, eUI::UI_GROUPDUP_MAINUI, 106},
        {130, eUI::UI_ArenaUI, 0},
        {1450, eUI::UI_Train_Map, 0},
        {4100, eUI::UI_DRAGON_ENTRY, 62},
        {6000, eUI::UI_ChangeRoleSexUI, 0},
    };
    // The windows are registered before the first jump, since the checks below read what was
    // recorded for them.
    for (const WindowEntry& entry : entries) {
        recordWindow(entry.window);
    }
    for (const WindowEntry& entry : entries) {
        SCOPED_TRACE("jump " + std::to_string(entry.index));
        // The previous round left the level at 1 or just below the gate, so it has to be raised
        // again before the open case.
        setLevel(kGateLevel);
        // The result is an optional, so this demands an empty one: a window entry returns no
        // answer, neither true nor false.
        EXPECT_FALSE(jump_(entry.index)) << "only the private shops answer";
        EXPECT_EQ(takeOpenedIds(), std::vector<WindowId>{entry.window});
        if (entry.gate == 0) {
            setLevel(1);
            jump_(entry.index);
            EXPECT_EQ(takeOpenedIds(), std::vector<WindowId>{entry.window}) << "no check, even at level 1";
            continue;
        }
        // One level short is the tightest closed case; a check that compared with the wrong bound
        // would let the jump through here.
        setLevel(kGateLevel - 1);
        jump_(entry.index);
        EXPECT_EQ(takeTips(), std::vector<std::string>{closedTip(entry.gate)});
        EXPECT_TRUE(takeOpened().empty()) << "a closed function opens nothing";
    }
}

// Covers the entries that hand data on. Part of it travels in the window's opening arguments and
// part in an event sent afterwards, typically to pick a page, so the test looks at both records.
TEST_F(JumpTableTest, WindowArgumentsAndFollowUpEvents) {
    recordWindows({eUI::UI_HEROSTORESTORE, eUI::UI_EQUIPMENTSTORE, eUI::UI_TREASURESTORE, eUI::UI_INVENTORY,
                   eUI::UI_RecoverMain, eUI::UI_DayTask, eUI::UI_DressMain, eUI::UI_TREASURECOMPOSE,
                   eUI::UI_ITEMS_COMPOSEMAIN, eUI::UI_SevenDayUI, eUI::UI_Designation, eUI::UI_ActivityMain,
                   eUI::UI_EquipmentDevelopUI, eUI::UI_TREASUREDEVELOPE});
    watch({EVT::HEROSTORE_UPDATE_PAGE, EVT::EQUIPSTORE_UPDATE_PAGE, EVT::INVENTORYUI_UPDATE_PAGE,
           EVT::HUISHOU_UPDATE_MAINPAGE, EVT::DAYTASK_UPDATE_PAGE, EVT::DRESS_UPDATE_PAGE,
           EVT::UPDATE_DESIGNATION_CELL, EVT::ACTIVITY_OPENACT, EVT::EQUIPMENTDEV_UPDATE_PAGE,
           EVT::TREASUREDEV_UPDATE_PAGE});

    // A jump that opens a window with two item tabs. An empty page means that no event may follow,
    // as with jump 7, which also uses fabao for both of its tabs.
    struct Tabs {
        std::int64_t index;
        WindowId window;
        std::int64_t first;
        std::int64_t second;
        std::optional<EvtId> page;
    };
    for (const Tabs& tabs :
         {Tabs{5, eUI::UI_HEROSTORESTORE, ItemShowType::partner, ItemShowType::partnersp,
               EVT::HEROSTORE_UPDATE_PAGE},
          Tabs{6, eUI::UI_EQUIPMENTSTORE, ItemShowType::equipment, ItemShowType::equipmentsp,
               EVT::EQUIPSTORE_UPDATE_PAGE},
          Tabs{7, eUI::UI_TREASURESTORE, ItemShowType::fabao, ItemShowType::fabao, std::nullopt},
          Tabs{24, eUI::UI_INVENTORY, ItemShowType::nomalcom, ItemShowType::jxcom,
               EVT::INVENTORYUI_UPDATE_PAGE}}) {
        SCOPED_TRACE("jump " + std::to_string(tabs.index));
        // The event list keeps growing across jumps, so it is emptied before each one; the size
        // check and events[0] then speak of this jump alone.
        events.clear();
        jump_(tabs.index);
        const std::vector<Opened> opened = takeOpened();
        // An ASSERT and not an EXPECT, because opened[0] is read straight after and would be out
        // of range on an empty list.
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].id, tabs.window);
        // The bag takes its tabs in its argument struct, the stores in theirs.
        const bool bag = tabs.window == eUI::UI_INVENTORY;
        const auto first = bag ? opened[0].args.get<InventoryUI::Args>(0).tabs.at(0)
                               : opened[0].args.get<StoreTabs>(0).first;
        const auto second = bag ? opened[0].args.get<InventoryUI::Args>(0).tabs.at(1)
                                : opened[0].args.get<StoreTabs>(0).second;
        EXPECT_EQ(first.name, "tab1");
        EXPECT_EQ(first.itemtype, tabs.first);
        EXPECT_EQ(second.name, "tab2");
        EXPECT_EQ(second.itemtype, tabs.second);
        ASSERT_EQ(events.size(), tabs.page ? 1u : 0u);
        if (tabs.page) {
            EXPECT_EQ(events[0].id, *tabs.page);
            EXPECT_EQ(events[0].args.get<int>(0), 1);
        }
    }

    // A jump that opens its window and then sends one event with a page number. Jumps 45, 32 and
    // 99 open the same dress window and differ just in the page: 1, 2 and 5.
    struct Paged {
        std::int64_t index;
        WindowId window;
        EvtId event;
        int page;
    };
    for (const Paged& paged : {Paged{23, eUI::UI_RecoverMain, EVT::HUISHOU_UPDATE_MAINPAGE, 1},
                               Paged{76, eUI::UI_DayTask, EVT::DAYTASK_UPDATE_PAGE, 1},
                               Paged{45, eUI::UI_DressMain, EVT::DRESS_UPDATE_PAGE, 1},
                               Paged{32, eUI::UI_DressMain, EVT::DRESS_UPDATE_PAGE, 2},
                               Paged{99, eUI::UI_DressMain, EVT::DRESS_UPDATE_PAGE, 5}}) {
        SCOPED_TRACE("jump " + std::to_string(paged.index));
        events.clear();
        jump_(paged.index);
        EXPECT_EQ(takeOpenedIds(), std::vector<WindowId>{paged.window});
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].id, paged.event);
        EXPECT_EQ(events[0].args.get<int>(0), paged.page);
    }

    // The three windows are collected in one go, so opened[0] to opened[2] follow the order of
    // these calls.
    jump_(13);
    jump_(74);
    jump_(85);
    const std::vector<Opened> opened = takeOpened();
    ASSERT_EQ(opened.size(), 3u);
    const auto* compose = opened[0].args.single<treasures::ComposeArgs>();
    ASSERT_NE(compose, nullptr) << "treasure compose opens with its own arguments";
    EXPECT_TRUE(compose->reselect) << "on the first composable treasure";
    EXPECT_EQ(opened[1].args.get<ItemsComposeMain::Args>(0).page, 2) << "item compose on its second page";
    EXPECT_TRUE(opened[2].args.get<SevenDayUI::Args>(0).firstWeek) << "days 1 to 7";

    events.clear();
    // Jump 26 splits its arguments: the first goes to the window as the section, the second to the
    // event. With 3 and 9 the window gets 3 and the event 9.
    jump_(26, 3, 9);
    jump_(26);
    std::vector<Opened> titles = takeOpened();
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0].args.get<int>(0), 3);
    EXPECT_EQ(titles[1].args.get<int>(0), 1) << "the section defaults to 1";
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].args.get<int>(0), 9);
    // Without arguments the event is still sent, but empty; no default is filled in for it as
    // there is for the section.
    EXPECT_FALSE(events[1].args.has(0));

    events.clear();
    // Seven jumps open seven windows but leave six events: the bare jump 29 sends none, while jump
    // 29 with an id passes 900123 on. The other five name their activity themselves, and the list
    // below keeps the order of the calls.
    jump_(29);
    jump_(29, 900123);
    for (std::int64_t index : {86, 90, 91, 92, 93}) {
        jump_(index);
    }
    EXPECT_EQ(takeOpened().size(), 7u);
    std::vector<std::int64_t> acts;
    for (const SentEvent& event : events) {
        acts.push_back(event.args.get<std::int64_t>(0));
    }
    EXPECT_EQ(acts,
              (std::vector<std::int64_t>{900123, toInt(ActivityType::KaiFuJJ), toInt(ActivityType::Mammon),
                                         toInt(ActivityType::AdvancedSign), toInt(ActivityType::TeQuanTouZi),
                                         toInt(ActivityType::Promotion)}))
        << "the plain activity jump names no activity";

    events.clear();
    // The development jumps give the uuid to the window and the page to the event, so "equip-7"
    // and 4 arrive in two different places.
    jump_(33, std::string("equip-7"), 4);
    jump_(34, std::string("treasure-2"), 5);
    const std::vector<Opened> grown = takeOpened();
    ASSERT_EQ(grown.size(), 2u);
    EXPECT_EQ(grown[0].id, eUI::UI_EquipmentDevelopUI);
    EXPECT_EQ(grown[0].args.get<std::string>(0), "equip-7");
    EXPECT_EQ(grown[1].id, eUI::UI_TREASUREDEVELOPE);
    EXPECT_EQ(grown[1].args.get<std::string>(0), "treasure-2");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].id, EVT::EQUIPMENTDEV_UPDATE_PAGE);
    EXPECT_EQ(events[0].args.get<int>(0), 4);
    EXPECT_EQ(events[1].id, EVT::TREASUREDEV_UPDATE_PAGE);
    EXPECT_EQ(events[1].args.get<int>(0), 5);
}

// Collects the entries that refuse with a text of their own instead of the one from closedTip,
// first for a low level, then for a missing guild, a closed feature and a missing reward.
TEST_F(JumpTableTest, EntriesWithTheirOwnClosedTips) {
    recordWindows({eUI::UI_DressMain, eUI::UI_KuangDongMainUI});
    setLevel(kGateLevel - 1);
    // A closed private shop answers false, which differs from the empty answer of the other
    // entries; the comparison with false would fail on an empty optional.
    EXPECT_EQ(jump_(18), false) << "the awakening shop is closed";
    EXPECT_EQ(client->sentCount(PktType::C2S_OpenShop), 0u);
    jump_(32);
    jump_(99);
    jump_(45);
    jump_(97);
    jump_(102);
    // One tip for each of the six jumps, in call order: 18, 32, 99, 45, 97, 102. Jumps 32 and 99
    // share a text, though 45 opens the same window with another. The two literal texts have level
    // 30 written into them, so they need a look if kGateLevel changes.
    EXPECT_EQ(takeTips(), (std::vector<std::string>{
                              gamedata::getConsStr(110198, {kGateLevel}),
                              gamedata::getConsStr(110243, {kGateLevel}),
                              gamedata::getConsStr(110243, {kGateLevel}),
                              "30级开放战魄传承，请努力提升等级再来吧！",
                              "30级开放世界BOSS，请努力提升等级再来吧！",
                              gamedata::getConsStr(110401, {kGateLevel}),
                          }));
    EXPECT_TRUE(takeOpened().empty());
    // A refused jump must not reach the server either; none of the six may have sent a packet.
    EXPECT_TRUE(client->sentIds().empty());

    // The level is still one below the gate here, so the chat request can only get through because
    // of gmcommand. It is then reset to 0 and the level raised, so that the second request shows
    // the ordinary way in.
    PlayerData::get().gmcommand = 1;
    jump_(102);
    EXPECT_EQ(client->sentCount(PktType::CS_OpenChat), 1u) << "developer rights skip the level test";
    PlayerData::get().gmcommand = 0;
    setLevel(kGateLevel);
    jump_(102);
    EXPECT_EQ(client->sentCount(PktType::CS_OpenChat), 2u);

    // Without a guild the guild entry only tells; the guild shop says nothing at all.
    joinGuild(false);
    // The level is at the gate by now, so the missing guild is the one thing in the way. Two
    // refusals leave a single tip, the one from jump 71.
    jump_(71);
    jump_(20);
    EXPECT_EQ(takeTips(), std::vector<std::string>{gamedata::getConsStr(151068)});
    EXPECT_EQ(client->sentCount(PktType::CS_OpenMarket), 0u);

    // The level would allow jump 72, yet the feature's own state refuses it with a different text.
    // Both conditions have to hold for the window to open.
    KuangDongDataPoll::get().isOpen(false);
    jump_(72);
    EXPECT_EQ(takeTips(), std::vector<std::string>{"未开启"});
    // No reward status has been read in this test, so jump 96 shows a tip. The request test calls
    // parseEncStatus() first and gets a packet from the same jump.
    jump_(96);
    EXPECT_EQ(takeTips(), std::vector<std::string>{"没有可领取的奖励"});
    EXPECT_TRUE(takeOpened().empty());
}

// These jumps share one packet, CS_OpenMarket, and are told apart by its shoptype alone, so both
// the count and the content are checked.
TEST_F(JumpTableTest, ShopEntriesAskForTheirCurrencyShop) {
    struct ShopEntry {
        std::int64_t index;
        ShopType shop;
        std::int64_t gate;
    };
    const ShopEntry shops[] = {
        {19, Enum_Shop::moshen, 0},     {21, Enum_Shop::shengwang, 0},   {22, Enum_Shop::chuangguan, 0},
        {28, Enum_Shop::zhengba, 43},   {30, Enum_Shop::tuiguang, 0},    {49, Enum_Shop::longwang, 0},
        {55, Enum_Shop::anqi, 77},      {73, Enum_Shop::promotion, 101}, {81, Enum_Shop::douhun, 105},
        {103, Enum_Shop::hunbing, 112}, {105, Enum_Shop::lhShop, 0},     {20, Enum_Shop::juntuan, 0}};
    // Jump 20 asks for the guild shop and stays silent without a guild, so the player has to be a
    // member before the loop.
    joinGuild(true);
    // Packets are counted over the whole test and not drained, so the expected total is carried
    // along. The ASSERT below evaluates its arguments once, so ++sent raises it by one per row.
    std::size_t sent = 0;
    for (const ShopEntry& entry : shops) {
        SCOPED_TRACE("jump " + std::to_string(entry.index));
        setLevel(kGateLevel);
        jump_(entry.index);
        ASSERT_EQ(client->sentCount(PktType::CS_OpenMarket), ++sent);
        EXPECT_EQ(client->lastSent<pkt::CS_OpenMarket>(PktType::CS_OpenMarket)->shoptype, toInt(entry.shop));
        if (entry.gate != 0) {
            // A closed shop must leave the total unchanged and show the closed tip, so the next
            // row's ++sent still fits.
            setLevel(kGateLevel - 1);
            jump_(entry.index);
            EXPECT_EQ(client->sentCount(PktType::CS_OpenMarket), sent);
            EXPECT_EQ(takeTips(), std::vector<std::string>{closedTip(entry.gate)});
        }
    }
}

// Checks the entries that ask the server for data. Where a window is named, it opens along with
// the request, without waiting for a reply.
TEST_F(JumpTableTest, RequestEntriesSendTheirRequest) {
    recordWindows({eUI::UI_SHENHE_CHALLENGEUI, eUI::UI_SHENHE_SHOPUI, eUI::UI_VELKARIS_SHOPUI,
                   eUI::UI_SHENJIANGGEMANAGEUI, eUI::UI_SeaShipUI, eUI::UI_MidasShortcutUI,
                   eUI::UI_LegionMainUI, eUI::UI_LegionSearchUI});
    // What one jump must send, the window it opens if there is one, and its gate, with 0 for none.
    // The packet ids have to differ between rows, as the loop expects a total of exactly one for
    // each.
    struct Request {
        std::int64_t index;
        PacketId sent;
        std::optional<WindowId> window;
        std::int64_t gate;
    };
    const Request requests[] = {
        {11, PktType::CS_MonsterUpRequestList, std::nullopt, 21},
        {12, PktType::CS_OpenJdxl, std::nullopt, 20},
        {14, PktType::CS_Sjzd_GetAllLayerInfo, std::nullopt, 14},
        {46, PktType::C2S_GetHallOfFameData, std::nullopt, 34},
        {78, PktType::CS_Master_challengeMain, eUI::UI_SHENHE_CHALLENGEUI, 105},
        {80, PktType::CS_MasterShopOpenMain, eUI::UI_SHENHE_SHOPUI, 105},
        {104, PktType::CS_SoulWpForgingOpenUI, eUI::UI_SHENJIANGGEMANAGEUI, 111},
        {95, PktType::CS_VelkarShop, eUI::UI_VELKARIS_SHOPUI, 0},
        {356, PktType::CS_SeaShipQueryInfo, eUI::UI_SeaShipUI, 0},
        {97, PktType::CS_MBossGetInfo, std::nullopt, 0},
    };
    for (const Request& request : requests) {
        SCOPED_TRACE("jump " + std::to_string(request.index));
        setLevel(kGateLevel);
        jump_(request.index);
        EXPECT_EQ(client->sentCount(request.sent), 1u);
        EXPECT_EQ(takeOpenedIds(),
                  request.window ? std::vector<WindowId>{*request.window} : std::vector<WindowId>{});
        if (request.gate != 0) {
            setLevel(kGateLevel - 1);
            jump_(request.index);
            // Still one, the packet from the open case: the closed jump sent nothing more.
            EXPECT_EQ(client->sentCount(request.sent), 1u);
            EXPECT_EQ(takeTips(), std::vector<std::string>{closedTip(request.gate)});
            EXPECT_TRUE(takeOpened().empty());
        }
    }
    setLevel(kGateLevel);
    // Jumps once more because the loop above has already drained the windows, and here their
    // arguments matter.
    jump_(104);
    const std::vector<Opened> pavilion = takeOpened();
    ASSERT_EQ(pavilion.size(), 1u);
    const auto* forging = pavilion[0].args.single<shenjiangge::ManageArgs>();
    ASSERT_NE(forging, nullptr) << "the pavilion opens with its own arguments";
    EXPECT_EQ(forging->page, 1) << "on the forging page";
    // This packet dates from jump 12 in the loop. Its target must be the guid set in SetUp.
    EXPECT_EQ(client->lastSent<pkt::CS_OpenJdxl>(PktType::CS_OpenJdxl)->targetid, "player-1")
        << "the player's own training lands";

    // Without this status jump 96 would show its no-reward tip instead of asking for the list.
    EncCenterData::parseEncStatus();
    jump_(96);
    EXPECT_EQ(client->sentCount(PktType::CS_EncCenterList), 1u);
    jump_(52);
    EXPECT_EQ(takeOpenedIds(), std::vector<WindowId>{eUI::UI_MidasShortcutUI});

    // The guild hall for a member, the guild search for anyone else; the guild entry wants function 99 too.
    joinGuild(true);
    // Jumps 41 and 71 lead a member to the same guild hall. After leaving, just 41 is tried, since
    // it is the one that falls back to the search; 71 shows a tip instead.
    jump_(41);
    jump_(71);
    joinGuild(false);
    jump_(41);
    EXPECT_EQ(takeOpenedIds(),
              (std::vector<WindowId>{eUI::UI_LegionMainUI, eUI::UI_LegionMainUI, eUI::UI_LegionSearchUI}));
}

// The private shops are the entries with a real answer: true when the request was sent, false when
// the shop is closed. Level 1 shows that jump 17 has no level check.
TEST_F(JumpTableTest, PrivateShopsAnswerWhetherTheyAsked) {
    setLevel(1);
    EXPECT_EQ(jump_(17), true) << "the private shop is always asked for";
    EXPECT_EQ(client->lastSent<pkt::CS_OpenShop>(PktType::C2S_OpenShop)->shoptype, PrivateShopType::Normal);
    setLevel(kGateLevel);
    EXPECT_EQ(jump_(18), true);
    EXPECT_EQ(client->lastSent<pkt::CS_OpenShop>(PktType::C2S_OpenShop)->shoptype, PrivateShopType::JueXing);
    // Guards the two checks above: if both types had the same value, they could not tell jump 17
    // from jump 18.
    EXPECT_NE(PrivateShopType::Normal, PrivateShopType::JueXing);
}

TEST_F(JumpTableTest, IndexesAsNumericTextWorkAndOtherTextDoesNothing) {
    // Text counts as an index when it reads as a whole number; blanks around it and a zero
    // fraction as in "17.0" are accepted.
    EXPECT_EQ(jump_(std::string("17")), true);
    EXPECT_EQ(jump_(" 17 "), true);
    EXPECT_EQ(jump_("17.0"), true);
    EXPECT_EQ(client->sentCount(PktType::C2S_OpenShop), 3u);
    // Trailing letters, a real fraction and hexadecimal are refused. "0x11" would be 17 if it were
    // read as hexadecimal, so the unchanged count of 3 below shows that it is not.
    for (const char* text : {"abc", "", "17abc", "1.5", "0x11"}) {
        EXPECT_EQ(jump_(text), std::nullopt) << text;
    }
    EXPECT_EQ(client->sentCount(PktType::C2S_OpenShop), 3u);
    EXPECT_TRUE(takeOpened().empty());
}

// A jump's arguments as the development jumps take them.
HG_ARGS(ProbeJump, (std::optional<std::string>, uuid), (std::optional<std::int64_t>, page));

// Tests takes() on its own, without the game fixture. It wraps a function that wants a struct into
// a table entry that reads loose arguments, and the function must not run when they don't fit.
TEST(JumpArguments, AnEntryReadsItsArgumentsAsItsStructOrDoesNothing) {
    engine::LogCapture log;
    // Declared before the entry because the lambda keeps a reference to it and writes to it on
    // each call.
    std::vector<std::string> runs;
    const TransitionManager::JumpEntry entry =
        TransitionManager::takes<ProbeJump>([&runs](const ProbeJump& args) -> std::optional<bool> {
            // Writes the arguments down as "uuid page", with "-" and 0 for missing ones, so that
            // an absent value can be seen in the result.
            runs.push_back(args.uuid.value_or("-") + " " + std::to_string(args.page.value_or(0)));
            // An empty optional compares as less than any number, so a missing page gives false
            // here: "w3" without a page answers false, while page 3 answers true.
            return args.page > 1;
        });
    // A null run means that the function must not be called at all. Missing arguments stay empty
    // and extra ones are ignored, but a number in place of the uuid or text in place of the page
    // refuses the whole call.
    struct Case {
        EventArgs args;
        std::optional<bool> answer;
        const char* run;
    };
    // clang-format off
    const Case cases[] = {
        {EventArgs::of(std::string("w1"), 3), true, "w1 3"},
        {EventArgs::of(std::string("w2"), 1), false, "w2 1"},
        {EventArgs::of(std::string("w3")), false, "w3 0"},
        {EventArgs(), false, "- 0"},
        {EventArgs::of(std::string("w4"), 2, std::string("extra")), true, "w4 2"},
        {EventArgs::of(std::int64_t{5}, 3), std::nullopt, nullptr},
        {EventArgs::of(std::string("w5"), std::string("page")), std::nullopt, nullptr},
    };
    // clang-format on
    for (const Case& item : cases) {
        runs.clear();
        EXPECT_EQ(entry(item.args), item.answer);
        EXPECT_EQ(runs, item.run ? std::vector<std::string>{item.run} : std::vector<std::string>{});
    }
    EXPECT_TRUE(log.contains("ProbeJump")) << "arguments that do not read as the struct are logged";
}

// An item id given to jump 8 is turned into a position in the store's item list, and the event
// carries that position, not the id.
TEST_F(JumpTableTest, StoreJumpSelectsTheItemTabAtTheItemsFirstEntry) {
    recordWindow(eUI::UI_STORE);
    watch({EVT::SHOP_CHOISEPAGE});
    // Positions count from 1. Item 40183 is listed second and fourth to show that the first match
    // wins.
    ShopMgr::get().storedata.item = {
        {.defineid = 40100}, {.defineid = 40183}, {.defineid = 40002}, {.defineid = 40183}};
    jump_(8);
    jump_(8, ITEM_ID_SZJH);
    jump_(8, 40002);
    jump_(8, 99999);
    EXPECT_EQ(takeOpenedIds(), std::vector<WindowId>(4, eUI::UI_STORE));
    const std::vector<SentEvent> pages = eventsOf(EVT::SHOP_CHOISEPAGE);
    ASSERT_EQ(pages.size(), 4u);
    // Without an item the event holds nothing but the tab, so neither the animation flag nor a
    // position is sent.
    EXPECT_EQ(pages[0].args.size(), 1u);
    EXPECT_EQ(pages[0].args.get<int>(0), 1) << "without an item the store opens on its first tab";
    // The second entry for ITEM_ID_SZJH, the third for 40002, and 1 as the fallback for 99999,
    // which is not in the list.
    const std::vector<std::int64_t> positions{2, 3, 1};
    // Starts at 1 because the first event came from the jump without an item, hence positions[i -
    // 1].
    for (std::size_t i = 1; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i].args.get<int>(0), 2);
        EXPECT_FALSE(pages[i].args.get<bool>(1)) << "no cell animation";
        EXPECT_EQ(pages[i].args.get<std::int64_t>(2), positions[i - 1]) << "item jump " << i;
    }
}

// Sets up jump 50, which leads to a single checkpoint. A checkpoint already in the pool opens at
// once; otherwise its chapter is requested and the jump finishes when the reply is in.
class CheckpointJumpTest : public JumpTableTest {
  protected:
    void SetUp() override {
        JumpTableTest::SetUp();
        recordWindows({eUI::UI_CHECKPOINT_INFO, eUI::UI_STORY_CHECKPOINTINFO});
        // The jump relies on these rows: Type picks the window, 1 for the normal and 4 for the
        // story one, and EnterChapter is the chapter to request. Checkpoint 14310 has both values
        // different from the others, so a mix-up would show.
        table("dup_check_point", R"({
            "101": {"defineid": 101, "DefineID": 101, "Type": 1, "EnterChapter": 11001, "Name": "林间小道"},
            "102": {"defineid": 102, "DefineID": 102, "Type": 1, "EnterChapter": 11001, "Name": "密林深处"},
            "14310": {"defineid": 14310, "DefineID": 14310, "Type": 4, "EnterChapter": 14001, "Name": "剑客初试"}})");
    }

    // Builds a server reply for one chapter. The type is written to the message and to each
    // record, and the ids decide which checkpoints count as loaded.
    static pkt::S2C_GetCheckPoints chapterList(std::uint8_t type, std::uint32_t chapter,
                                               std::vector<std::uint32_t> checkpoints) {
        pkt::S2C_GetCheckPoints msg;
        msg.Type = type;
        msg.ChapterID = chapter;
        for (const std::uint32_t id : checkpoints) {
            pkt::S2C_GetCheckPointInfo record;
            record.DefineID = id;
            record.Type = type;
            msg.Container.push_back(record);
        }
        return msg;
    }

    // The reply as the dungeon messages store it; the jump looks at the pool on the frame after.
    void reply(const pkt::S2C_GetCheckPoints& msg) {
        // The pool has to be filled before step(), as that frame is when the waiting jump looks
        // for its checkpoint.
        client->push(PktType::S2C_GetCheckPoints, msg);
        ChapterDataPool::get().initCheckPointsFromServer(msg);
        client->step();
    }

    bool waitingShown() { return client->isShown(eUI::UI_WAITINGLAYER); }
};

TEST_F(CheckpointJumpTest, ALoadedCheckpointOpensAtOnceByItsDungeonType) {
    ChapterDataPool::get().initCheckPointsFromServer(chapterList(1, 11001, {101, 102}));
    ChapterDataPool::get().initCheckPointsFromServer(chapterList(4, 14001, {14310}));
    // The first argument is the chapter, the second the checkpoint. Chapter 0 here and the wrong
    // chapter 11001 in the next call must make no difference.
    jump_(50, 0, 102);
    jump_(50, 11001, 14310);
    const std::vector<Opened> opened = takeOpened();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].id, eUI::UI_CHECKPOINT_INFO);
    EXPECT_EQ(opened[0].args.get<pkt::S2C_GetCheckPointInfo>(0).DefineID, 102u);
    EXPECT_EQ(opened[1].id, eUI::UI_STORY_CHECKPOINTINFO)
        << "only the checkpoint id counts, not the chapter given";
    EXPECT_EQ(client->sentCount(PktType::C2S_GetCheckPoints), 0u);
    EXPECT_FALSE(waitingShown());
}

TEST_F(CheckpointJumpTest, AnUnloadedChapterIsAskedForBehindTheWaitingLayer) {
    jump_(50, 11001, 14310);
    const auto request = client->lastSent<pkt::C2S_GetCheckPoints>(PktType::C2S_GetCheckPoints);
    ASSERT_TRUE(request);
    // Type 4 and chapter 14001 come from the row of checkpoint 14310, not from the 11001 passed to
    // the jump.
    EXPECT_EQ(request->Type, 4);
    EXPECT_EQ(request->ChapterID, 14001u);
    EXPECT_TRUE(waitingShown());
    EXPECT_TRUE(takeOpened().empty());

    reply(chapterList(4, 14001, {14310}));
    EXPECT_FALSE(waitingShown());
    EXPECT_EQ(takeOpenedIds(), std::vector<WindowId>{eUI::UI_STORY_CHECKPOINTINFO});

    // The wait was for one reply only.
    reply(chapterList(4, 14001, {14310}));
    EXPECT_TRUE(takeOpened().empty());
}

// A reply for the right chapter can still lack the checkpoint. Here 101 is wanted and just 102
// arrives, so no window opens and the waiting layer stays up.
TEST_F(CheckpointJumpTest, AReplyWithoutTheCheckpointLeavesTheWaitingLayerToItsTimeOut) {
    jump_(50, 11001, 101);
    reply(chapterList(1, 11001, {102}));
    EXPECT_TRUE(takeOpened().empty());
    EXPECT_TRUE(waitingShown());

    // Neither an unknown id nor a missing one leads to a request, so the count stays at the one
    // packet sent for checkpoint 101.
    jump_(50, 11001, 999);
    jump_(50);
    EXPECT_EQ(client->sentCount(PktType::C2S_GetCheckPoints), 1u)
        << "a checkpoint without a row asks nothing";
}

TEST_F(JumpTableTest, GrowthJumpsActOnTheMainHeroWhateverTheCaller) {
    recordWindow(eUI::UI_ChengZhangMain);
    watch({EVT::OPEN_WJCZ_CHILD_UI});
    // At this point there is neither a hero list nor a main hero id, and the jump must end
    // quietly.
    jump_(36);
    EXPECT_TRUE(takeOpened().empty()) << "nothing before the main hero is known";

    std::vector<pkt::InventoryPartner> heroes(2);
    heroes[0].uuid = "main-1";
    heroes[0].defineid = 20001;
    heroes[0].level = 10;
    heroes[1].uuid = "other-2";
    heroes[1].defineid = 21001;
    heroes[1].level = 5;
    InventoryData::get().onRecvPartnerList("updateall", heroes);
    // The formation holds just the uuid; the hero itself comes from the list received above, so
    // both are needed before the jumps can work.
    FormationTable::get().setMainPartnerUID("main-1");

    // The tabs don't follow the order of the indexes: 37 leads to tab 3 and 39 to tab 2. A
    // std::map runs through its keys in ascending order, so both loops meet the events in the same
    // order.
    const std::map<std::int64_t, int> tabs{{36, 1}, {37, 3}, {38, 4}, {39, 2}, {40, 5}};
    for (const auto& [index, tab] : tabs) {
        // Passes the other hero's uuid on purpose; the events below must still carry "main-1".
        jump_(index, std::string("other-2"));
    }
    EXPECT_EQ(takeOpenedIds(), std::vector<WindowId>(5, eUI::UI_ChengZhangMain));
    const std::vector<SentEvent> sent = eventsOf(EVT::OPEN_WJCZ_CHILD_UI);
    ASSERT_EQ(sent.size(), 5u);
    std::size_t i = 0;
    for (const auto& [index, tab] : tabs) {
        EXPECT_EQ(sent[i].args.get<bag::HeroPtr>(0)->data.uuid, "main-1") << "jump " << index;
        EXPECT_EQ(sent[i].args.get<int>(1), tab) << "jump " << index;
        ++i;
    }
}

// A get-way row names a jump by its uiid, so row 1701 leads to jump 17 and row 801 to jump 8. The
// row id and the jump index are separate numbers.
TEST_F(JumpTableTest, GetWayJumpsRunTheJumpTheirRowNames) {
    table("getWay", R"({
        "1701": {"defineid": 1701, "name": "神将商店", "uiid": 17},
        "801": {"defineid": 801, "name": "商城购买%s", "uiid": 8},
        "5001": {"defineid": 5001, "name": "副本掉落", "uiid": 50},
        "4242": {"defineid": 4242, "name": "无处可去", "uiid": 31}})");
    recordWindow(eUI::UI_STORE);
    watch({EVT::SHOP_CHOISEPAGE});
    ShopMgr::get().storedata.item = {{.defineid = 40100}, {.defineid = 40183}};

    EXPECT_EQ(jumpToUI(1701), true);
    // In the list form the first value is the row id and the rest go to the jump as arguments; a
    // list with one value acts like the plain id.
    EXPECT_EQ(jumpToUI(std::vector<std::int64_t>{1701}), true);
    EXPECT_EQ(client->sentCount(PktType::C2S_OpenShop), 2u);
    jumpToUI(std::vector<std::int64_t>{801, ITEM_ID_SZJH});
    ASSERT_EQ(eventsOf(EVT::SHOP_CHOISEPAGE).size(), 1u);
    // ITEM_ID_SZJH is second in the store list set above, so position 2 shows that the item id got
    // through to jump 8.
    EXPECT_EQ(eventsOf(EVT::SHOP_CHOISEPAGE)[0].args.get<std::int64_t>(2), 2)
        << "the row's further value reaches the jump";

    // Three ways to get no answer: a row that doesn't exist, a row whose uiid 31 has no jump
    // entry, and an empty list without even a row id.
    EXPECT_EQ(jumpToUI(9999), std::nullopt);
    EXPECT_EQ(jumpToUI(4242), std::nullopt) << "a row naming a jump without an entry";
    EXPECT_EQ(jumpToUI(std::vector<std::int64_t>{}), std::nullopt);
    EXPECT_EQ(takeOpenedIds(), std::vector<WindowId>{eUI::UI_STORE});

    // The item model's jump hooks reach the table.
    recordWindow(eUI::UI_TREASURECOMPOSE);
    // featureJump takes a jump index and jumpToUI a row id: 13 opens the compose window directly,
    // while 1701 goes through its row to jump 17 and adds the third shop request.
    BagServices::get().featureJump(13);
    BagServices::get().jumpToUI(1701, EventArgs());
    EXPECT_EQ(takeOpenedIds(), std::vector<WindowId>{eUI::UI_TREASURECOMPOSE});
    EXPECT_EQ(client->sentCount(PktType::C2S_OpenShop), 3u);
}

}  // namespace
}  // namespace jumps
