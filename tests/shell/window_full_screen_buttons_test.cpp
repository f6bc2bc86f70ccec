// A level-60 character in the window, by mouse clicks against the local server: the buttons that lay in the
// start bar's strip of windows that have the whole screen (the explore board's rolls, the match draw, the
// championship arena's row, the lucky draw, the money tree's worship, the constellation's light, the daily
// dungeon's challenge, the trials chapter's close) each do what they say, the bar hidden while their window
// is in front.

#include "WindowSession.h"
#include "support/TempStore.h"

#include "devserver/DevServer.h"

#include "app/global/EventManager.h"
#include "app/public/BagPacket.h"
#include "app/public/MammonPacket.h"
#include "app/public/MysteryPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/enum/ActivityEnums.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawActivityDataPool.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawActivityWindowIds.h"
#include "app/ui/XingMing/XMData.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/crossserver/CrossserverWindowIds.h"
#include "app/ui/mystery/MysteryWindowIds.h"
#include "app/ui/mystery/explore/ExploreDataPool.h"
#include "app/ui/mystery/explore/ExploreMsg.h"
#include "app/ui/mystery/match/MatchDataPool.h"
#include "app/ui/mystery/match/MatchMsg.h"
#include "app/ui/train/TrainMapUI.h"
#include "app/ui/train/TrainWindowIds.h"

#include "engine/ui/LayoutLoader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fullscreenbuttons {
namespace {

constexpr std::uint32_t kLevel = 60;
constexpr std::uint32_t kDrawItem = 49161;

class WindowFullScreenButtonsTest : public WindowSession {
  protected:
    WindowFullScreenButtonsTest() : WindowSession(freshStoreOptions("hg_window_full_screen_buttons")) {}
    ~WindowFullScreenButtonsTest() override { endOnOwnStore(); }

    devserver::RoleState& role() { return *server.roleState(*server.latestSession(devserver::Side::Game)); }

    // The window opened over the main city, as its entry opens it, once nothing is awaited.
    ::testing::AssertionResult front(WindowId id) {
        client.open(id);
        if (!client.runUntil([&] { return client.isShown(id) && !client.isShown(eUI::UI_WAITINGLAYER); },
                             10)) {
            return ::testing::AssertionFailure() << eUIToString(toInt(id)) << " does not show: " << screen();
        }
        client.runFor(0.5);
        if (client.isShown(eUI::UI_STARTBAR)) {
            return ::testing::AssertionFailure() << "the start bar stays over " << eUIToString(toInt(id));
        }
        return ::testing::AssertionSuccess();
    }

    // A click on the window's button, then what it says it does, within a few seconds.
    ::testing::AssertionResult press(WindowId id, const std::string& name, const std::function<bool()>& done,
                                     const std::string& what) {
        if (!clickOn(id, name)) {
            return ::testing::AssertionFailure()
                   << name << " of " << eUIToString(toInt(id)) << " is not shown";
        }
        if (!client.runUntil(done, 10)) {
            return ::testing::AssertionFailure() << name << " of " << eUIToString(toInt(id)) << ": not "
                                                 << what << "; the screen shows " << screen();
        }
        client.runFor(0.3);
        return ::testing::AssertionSuccess();
    }

    // Back to the main city with the bar over it.
    void home() {
        ASSERT_TRUE(playUntil(
            [&] {
                return client.isShown(eUI::UI_Main) && client.isShown(eUI::UI_STARTBAR) &&
                       !client.isShown(eUI::UI_WAITINGLAYER) &&
                       client.order().front() != eUI::UI_CommonAwardTips;
            },
            [&] {
                if (!client.isShown(eUI::UI_STARTBAR)) {
                    leaveFrontWindow();
                } else {
                    clickTab(1);
                }
            },
            60));
    }
};

TEST_F(WindowFullScreenButtonsTest, TheButtonsOnceUnderTheStartBarDoWhatTheySay) {
    ASSERT_NO_FATAL_FAILURE(logInRaised(kLevel));

    // The explore board: one roll, then ten. The gold they cost, held on both sides.
    role().money[static_cast<std::uint32_t>(RewardType::unbind)] = 100000;
    PlayerData::get().MoneyBag[RewardType::unbind] = 100000;
    ExploreDataPool& explore = ExploreDataPool::get();
    ExploreMsg::sendOpenExploreEvent();
    ASSERT_TRUE(client.runUntil([&] { return explore.getInfoData().has_value(); }, 10));
    ASSERT_TRUE(front(eUI::UI_MysteryExplore));
    const std::int32_t rolls = explore.getInfoData()->times;
    EXPECT_TRUE(press(
        eUI::UI_MysteryExplore, "Button_oneBtn",
        [&] { return explore.getInfoData()->times == rolls + 1 && !explore.isWalking(); }, "one roll"));
    client.close(eUI::UI_CommonAwardTips);
    EXPECT_TRUE(press(
        eUI::UI_MysteryExplore, "Button_tenBtn",
        [&] { return explore.getInfoData()->times >= rolls + 2 && !explore.isWalking(); }, "ten rolls"));
    ASSERT_NO_FATAL_FAILURE(home());

    // The match draw: one, then ten.
    MatchDataPool& match = MatchDataPool::get();
    MatchMsg::sendOpenMatchEvent();
    ASSERT_TRUE(client.runUntil([&] { return match.getInfoData().has_value(); }, 10));
    ASSERT_TRUE(front(eUI::UI_MysteryMatch));
    const auto drawsBefore = server.countReceived(packetId(PktType::CS_HSDB_Random));
    EXPECT_TRUE(press(
        eUI::UI_MysteryMatch, "Button_oneBtn",
        [&] { return server.countReceived(packetId(PktType::CS_HSDB_Random)) == drawsBefore + 1; },
        "one draw"));
    client.runFor(5);
    client.close(eUI::UI_CommonAwardTips);
    EXPECT_TRUE(press(
        eUI::UI_MysteryMatch, "Button_tenBtn", [&] { return client.isShown(eUI::UI_MatchTen); },
        "ten draws"));
    ASSERT_NO_FATAL_FAILURE(home());

    // The championship arena's row: the lineup, the rewards, the help, and back.
    ASSERT_TRUE(front(eUI::UI_CROSS_SERVER_ARENA));
    for (const auto& [name, window] :
         {std::pair<const char*, WindowId>{"Button_buzhen", eUI::UI_BuZhen},
          std::pair<const char*, WindowId>{"Button_reward", eUI::UI_CROSS_SERVER_ARENA_WIN_REWARD},
          std::pair<const char*, WindowId>{"Button_help", eUI::UI_HELP}}) {
        // A copy: lambdas take no structured binding in every compiler the project builds with.
        const WindowId opens = window;
        EXPECT_TRUE(press(
            eUI::UI_CROSS_SERVER_ARENA, name, [&] { return client.isShown(opens); }, "opened"));
        client.close(opens);
        client.step();
    }
    EXPECT_TRUE(press(
        eUI::UI_CROSS_SERVER_ARENA, "Button_back", [&] { return !client.isOpen(eUI::UI_CROSS_SERVER_ARENA); },
        "closed"));
    ASSERT_NO_FATAL_FAILURE(home());

    // The lucky draw: one, then five, each spending its draw items.
    role().items[kDrawItem] = 6;
    server.push(packetId(PktType::S2C_InventoryList),
                pkt::SC_InventoryList{"updateone", {{kDrawItem, 6, 0}}});
    ASSERT_TRUE(client.runUntil(
        [] { return InventoryData::get().GetItemCount(ItemShowType::nomalcom, kDrawItem) == 6; }, 10));
    LuckyDrawActivityDataPool::get().sendGetLuckyDrawDataListEvent();
    LuckyDrawActivityDataPool::get().setOpen(true);
    ASSERT_TRUE(client.runUntil([&] { return client.isOpen(eUI::UI_LuckyDrawActivityMain); }, 10));
    ASSERT_TRUE(front(eUI::UI_LuckyDrawActivityMain));
    for (const auto& [name, remaining] : {std::pair{"Button_get1", 5}, std::pair{"Button_get5", 0}}) {
        const int left = remaining;
        EXPECT_TRUE(press(
            eUI::UI_LuckyDrawActivityMain, name,
            [&] { return InventoryData::get().GetItemCount(ItemShowType::nomalcom, kDrawItem) == left; },
            "drawn"));
        // The prize shown, a tap leaves it for the draw window.
        ASSERT_TRUE(client.runUntil([&] { return client.isShown(eUI::UI_LuckyDrawActivityAction); }, 10));
        client.runFor(3);
        ASSERT_TRUE(clickOn(eUI::UI_LuckyDrawActivityAction, "Panel_back"));
        ASSERT_TRUE(client.runUntil([&] { return client.isShown(eUI::UI_LuckyDrawActivityMain); }, 10));
        client.runFor(0.5);
    }
    ASSERT_NO_FATAL_FAILURE(home());

    // The money tree's page of the events window: the worship is sent and its reward shown.
    ASSERT_TRUE(front(eUI::UI_ActivityMain));
    EventManager::sendEvent(evt::ACTIVITY_OPENACT{toInt(ActivityType::Mammon)});
    client.runFor(1);
    const auto worships = server.countReceived(packetId(PktType::C2S_MammonWorship));
    EXPECT_TRUE(press(
        eUI::UI_ActivityMain, "Button_go",
        [&] {
            return server.countReceived(packetId(PktType::C2S_MammonWorship)) == worships + 1 &&
                   client.isShown(eUI::UI_CommonAwardTips);
        },
        "worshipped"));
    client.close(eUI::UI_CommonAwardTips);
    ASSERT_NO_FATAL_FAILURE(home());

    // The constellation: the light button lights the next star with the stones the server holds.
    role().items[static_cast<std::uint32_t>(ITEM_ID_SGZ)] = 1000;
    server.push(packetId(PktType::S2C_InventoryList),
                pkt::SC_InventoryList{"updateone", {{static_cast<std::uint32_t>(ITEM_ID_SGZ), 1000, 0}}});
    ASSERT_TRUE(client.runUntil(
        [] { return InventoryData::get().GetItemCount(ItemShowType::nomalcom, ITEM_ID_SGZ) == 1000; }, 10));
    ASSERT_TRUE(front(eUI::UI_XingMingUI));
    const std::int64_t stars = XMData::getMainHeroSGZLevel();
    EXPECT_TRUE(press(
        eUI::UI_XingMingUI, "Button_light", [&] { return XMData::getMainHeroSGZLevel() == stars + 1; },
        "a star lit"));
    ASSERT_NO_FATAL_FAILURE(home());

    // The daily dungeon: the challenge opens the day's difficulties.
    ASSERT_TRUE(front(eUI::UI_VIP_CHAPTER));
    EXPECT_TRUE(press(
        eUI::UI_VIP_CHAPTER, "Button_compose", [&] { return client.isShown(eUI::UI_VIP_GROUP); },
        "the difficulties shown"));
    client.close(eUI::UI_VIP_GROUP);
    ASSERT_NO_FATAL_FAILURE(home());

    // The trials: a chapter opened from the map is left by its close button, back on the map.
    ASSERT_TRUE(front(eUI::UI_Train_Map));
    const auto map = client.window<TrainMapUI>(eUI::UI_Train_Map);
    ASSERT_TRUE(client.runUntil([&] { return map->iconCount() > 0; }, 10));
    engine::Node* first = engine::ui::findByName(map->icon(1), "//Image_bg");
    ASSERT_NE(first, nullptr);
    clickNode(*first);
    ASSERT_TRUE(client.runUntil(
        [&] { return client.isShown(eUI::UI_Train_Chapter) && !client.isShown(eUI::UI_WAITINGLAYER); }, 10))
        << screen();
    client.runFor(0.5);
    EXPECT_FALSE(client.isShown(eUI::UI_STARTBAR));
    EXPECT_TRUE(press(
        eUI::UI_Train_Chapter, "Button_close",
        [&] { return !client.isOpen(eUI::UI_Train_Chapter) && client.isShown(eUI::UI_Train_Map); },
        "back on the map"));
    ASSERT_NO_FATAL_FAILURE(home());
}

}  // namespace
}  // namespace fullscreenbuttons
