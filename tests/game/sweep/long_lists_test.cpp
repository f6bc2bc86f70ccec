// Server lists longer than a window shows: the window builds its first rows, says once that it left the rest
// out, and still reads the whole list for what it must find in it (the player's own place, the order).

#include "support/TestClient.h"

#include "app/ModuleRegistry.h"
#include "app/public/FriendListPacket.h"
#include "app/public/FriendPacket.h"
#include "app/public/LegionBossFightPacket.h"
#include "app/public/LegionPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/TreasurePacket.h"
#include "app/public/legionBossPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/legion/LegionWindowIds.h"
#include "app/ui/treasure/TreasureWindowIds.h"

#include "engine/base/Crash.h"
#include "engine/base/Log.h"
#include "engine/base/Node.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Three times the 1000 rows the cut lines name as shown. The cases place what they look for past
// row 1000, so a window that read only its visible part would fail them.
constexpr std::size_t kListed = 3000;

// One case of the test. `send` pushes the packet, `window` must then be open, `list` is the path
// its list view is found by, and `check` runs last on that view. The packets are built inside
// `send`, not with the table, because the table is initialised before any client exists.
struct LongList {
    const char* name;
    std::function<void(TestClient&)> send;
    WindowId window;
    const char* list;
    // The log line that names the cut.
    const char* cut;
    // What the window must still show from the whole list.
    std::function<void(TestClient&, engine::ui::ListView&)> check;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure;
// without it the struct would be shown as raw bytes.
void PrintTo(const LongList& list, std::ostream* out) {
    *out << list.name;
}

// Gives a placeholder instead of failing when the row is absent, or when the label is absent or no
// Text. A comparison then reports "(no Label_name)" beside the expected text, and the remaining
// checks still run.
std::string rowText(engine::ui::ListView& list, std::size_t row, std::string_view label) {
    engine::Node* item = list.getItem(row);
    auto* text = item == nullptr ? nullptr : dynamic_cast<engine::ui::Text*>(item->findDescendant(label));
    return text == nullptr ? "(no " + std::string(label) + ")" : text->getString();
}

const LongList kLongLists[] = {
    {"LegionBossRanking",
     [](TestClient& client) {
         // Names count from 1, so the entry at index i is "p" followed by its place, i + 1.
         std::vector<pkt::LegionBossRankData> ranks(kListed);
         for (std::size_t i = 0; i < ranks.size(); ++i) {
             ranks[i].name = "p" + std::to_string(i + 1);
             ranks[i].playerid = ranks[i].name;
         }
         // Index 2499 is place 2500, well past the 1000 rows built. The guid is read while the
         // case runs, after SetUp has entered the main scene, so it is the one the client holds by
         // then.
         ranks[2499].playerid = PlayerData::get().guid;
         ranks[2499].hurt = 4321;
         client.push(PktType::SC_LegionBossSort, pkt::SC_LegionBossSort{ranks});
     },
     eUI::UI_LegionBoss_RankUI, "//ListView_rank",
     "legion boss ranking: 3000 rows listed, the first 1000 shown",
     [](TestClient& client, engine::ui::ListView& list) {
         EXPECT_EQ(rowText(list, 0, "Label_name"), "p1");
         // Place and damage come from the whole list: 2499 + 1 = 2500, and 4321 is set on that one
         // entry.
         EXPECT_EQ(client.text("//Label_myRank"), "2500") << "the own place lies past the rows shown";
         EXPECT_EQ(client.text("//Label_myHurt"), "4321");
     }},
    {"SuggestedFriends",
     [](TestClient& client) {
         std::vector<pkt::SuggistOne> players(kListed);
         for (std::size_t i = 0; i < players.size(); ++i) {
             players[i].name = "s" + std::to_string(i);
             players[i].playerid = players[i].name;
             players[i].offlinetime = 1;
         }
         // The largest value marks a player who is online, against 1 for the other 2999. Names
         // count from 0 here, so this last entry is s2999.
         players.back().offlinetime = std::numeric_limits<std::uint32_t>::max();
         client.push(PktType::SC_SuggistRequest, pkt::SC_SuggistRequest{players});
     },
     eUI::UI_SuggistFriend, "//ListView_suggest", "suggested friends: 3000 rows listed, the first 1000 shown",
     [](TestClient&, engine::ui::ListView& list) {
         // The sort has to come before the cut. Were the first 1000 taken as listed, s2999 at
         // index 2999 would be dropped before it could move to the front.
         EXPECT_EQ(rowText(list, 0, "Text_name"), "s2999")
             << "the one online player, last listed, comes first";
     }},
    {"TreasureRobOpponents",
     [](TestClient& client) {
         pkt::S2C_FabaoMulctRequestList reply{};
         reply.mulctlist.resize(kListed);
         for (std::size_t i = 0; i < reply.mulctlist.size(); ++i) {
             reply.mulctlist[i].mtype = 2;
             reply.mulctlist[i].mname = "r" + std::to_string(i + 1);
         }
         client.push(PktType::S2C_FabaoMulctRequestList, reply);
     },
     eUI::UI_TREASUREROB, "//ListView_list", "treasure rob opponents: 3000 rows listed, the first 1000 shown",
     [](TestClient&, engine::ui::ListView& list) {
         EXPECT_EQ(rowText(list, 0, "Label_name"), "r1");
         // Row 999 is the last one built. With row 0 it shows that both ends of the visible part
         // keep the order of the packet.
         EXPECT_EQ(rowText(list, 999, "Label_name"), "r1000");
     }},
    {"LegionWarGuildRanking",
     [](TestClient& client) {
         pkt::SC_FactionPvp_GetFactionSort reply{};
         reply.info.resize(kListed);
         for (std::size_t i = 0; i < reply.info.size(); ++i) {
             reply.info[i].facname = "g" + std::to_string(i + 1);
         }
         // The own rank and score travel in fields of their own, beside the list. No guild in the
         // list is marked as the player's, so the labels checked below have to come from these
         // two.
         reply.rank = 200;
         reply.score = 4321;
         client.push(PktType::SC_FactionPvp_GetFactionSort, reply);
     },
     eUI::UI_LegionBattleRank, "//Panel_tab1//ListView_tab1",
     "legion war ListView_tab1: 3000 rows listed, the first 1000 shown",
     [](TestClient& client, engine::ui::ListView& list) {
         EXPECT_EQ(rowText(list, 0, "Text_name"), "g1");
         // The text for an empty list must stay hidden, since the list has rows.
         EXPECT_FALSE(client.find("//Text_empty")->isVisible());
         EXPECT_EQ(client.text("//Text_myRank"), "200");
         EXPECT_EQ(client.text("//Text_myScore"), "4321");
     }},
};

class LongListTest : public ::testing::TestWithParam<LongList> {
  protected:
    // The modules are loaded first, each inside a guarded call, then the client connects and
    // enters the main scene. The last step runs one frame there, so the test starts from a scene
    // that has already been through a frame.
    void SetUp() override {
        for (const std::string& path : ModuleRegistry::paths()) {
            engine::guardedCall("module " + path, [&] { ModuleRegistry::require(path); });
        }
        client_.connectGameServer();
        client_.enterMainScene();
        client_.step();
    }

    TestClient client_;
};

TEST_P(LongListTest, TheWindowBuildsTheRowsItShowsAndReadsTheWholeList) {
    const LongList& list = GetParam();
    // The capture must exist before the packet is sent, or a cut logged while the message is
    // handled would be missed.
    engine::LogCapture log;
    list.send(client_);
    // One frame passes before the window is looked at.
    client_.step();
    ASSERT_TRUE(client_.isShown(list.window));
    // The cast gives null both for a path that finds nothing and for a node of another type, so
    // the assertion below covers the two.
    auto* rows = dynamic_cast<engine::ui::ListView*>(client_.find(list.list));
    ASSERT_NE(rows, nullptr);
    // Equality, not an upper limit: with 3000 entries sent, the view must be filled right up to
    // its maximum.
    EXPECT_EQ(rows->getItemCount(), engine::ui::ListView::kMaxItems);
    EXPECT_TRUE(log.containsError(list.cut));
    list.check(client_, *rows);
}

// The case name becomes the end of the test's name, as in
// Windows/LongListTest.TheWindowBuildsTheRowsItShowsAndReadsTheWholeList/SuggestedFriends.
// GoogleTest requires such names to be unique and free of spaces and punctuation, which a new case
// must respect.
INSTANTIATE_TEST_SUITE_P(Windows, LongListTest, ::testing::ValuesIn(kLongLists),
                         [](const ::testing::TestParamInfo<LongList>& param) { return param.param.name; });

}  // namespace
