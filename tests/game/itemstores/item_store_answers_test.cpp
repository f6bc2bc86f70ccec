// The devserver's item-store answers on the wire: the inventory updates go first and the reply after them,
// and a request the role cannot cover is refused with a tip and no reply.

#include "devserver/WireClient.h"

#include "app/public/BagPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/LoginPacket.h"
#include "app/public/PacketEnum.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint16_t kStacks = packetId(PktType::S2C_InventoryList);
constexpr std::uint16_t kHeroes = packetId(PktType::S2C_InventoryPartnerList);
constexpr std::uint16_t kTip = packetId(PktType::SC_PlayerChatRespone);
constexpr std::uint16_t kComposeReply = packetId(PktType::SC_InventoryItemSPCompose);
constexpr std::uint16_t kGemReply = packetId(PktType::SC_WingGemCompound);

// Speaks to the devserver through a bare wire client, without windows, so a test sees the packet
// ids in the order they arrive. Server and account are set up anew for each test.
class ItemStoreAnswersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        ASSERT_TRUE(enterFixtureAccount(server, game));
    }
    // Clears the log, sends one request, waits for the packet named by until and then lets the
    // connection settle, so that packets following it are recorded too. The returned ids are the
    // whole answer to this request, and comparing them exactly also proves that no other packet
    // came.
    template <class Request>
    std::vector<std::uint16_t> ask(PacketId request, const Request& msg, std::uint16_t until) {
        game.clear();
        game.send(packetId(request), msg);
        EXPECT_TRUE(game.waitFor(until)) << "no answer to " << packetId(request);
        game.settle();
        return game.ids();
    }
    // The stacks the last inventory update listed, by id.
    std::map<std::uint32_t, std::uint32_t> lastStacks() {
        std::map<std::uint32_t, std::uint32_t> counts;
        if (const auto list = game.last<pkt::SC_InventoryList>(kStacks)) {
            for (const pkt::InventoryItem& item : list->items) {
                counts[item.defineid] = item.count;
            }
        }
        return counts;
    }
    // Waits for the stack update here, so that it is not taken for part of the answer to the next
    // request.
    void give(const std::map<std::uint32_t, std::uint32_t>& items) {
        ASSERT_TRUE(server.pushItems(items));
        ASSERT_TRUE(game.waitFor(kStacks));
    }

    devserver::DevServer server;
    // Built from server, so it must stay declared after it: members are constructed in this order
    // and destroyed in reverse.
    WireClient game{server};
};

TEST_F(ItemStoreAnswersTest, AFragmentComposeSpendsTheStackThenAddsTheHeroThenReplies) {
    const auto refused =
        ask(PktType::CS_InventoryItemSPCompose, pkt::CS_InventoryItemSPCompose{21001, 1}, kTip);
    EXPECT_EQ(refused, (std::vector<std::uint16_t>{kTip})) << "5 of 80 fragments: a tip and no reply";
    // 155 on top of the 5 held make 160, exactly two heroes at 80 each.
    give({{49501, 155}});
    const auto ids =
        ask(PktType::CS_InventoryItemSPCompose, pkt::CS_InventoryItemSPCompose{21001, 2}, kComposeReply);
    // Two heroes bring two hero updates, both between the stack update and the reply.
    EXPECT_EQ(ids, (std::vector<std::uint16_t>{kStacks, kHeroes, kHeroes, kComposeReply}));
    // A stack that is used up is listed with count 0, not left out.
    EXPECT_EQ(lastStacks(), (std::map<std::uint32_t, std::uint32_t>{{49501, 0}}));
    const auto reply = game.last<pkt::SC_InventoryItemSPCompose>(kComposeReply);
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->defineid, 21001u);
    EXPECT_EQ(reply->count, 2);
}

TEST_F(ItemStoreAnswersTest, WingGemComposesOfThreeAndTheBatch) {
    give({{42001, 7}, {42101, 1}, {42002, 1}});
    struct Refused {
        const char* what;
        std::vector<pkt::WingGemCompound> info;
    };
    for (const Refused& c : {Refused{"two gems", {{42001, 2}}}, Refused{"four gems", {{42001, 4}}},
                             Refused{"levels differ", {{42001, 2}, {42002, 1}}},
                             Refused{"more than owned", {{42001, 2}, {42101, 2}}}}) {
        // A refused request takes nothing, and the compose after this loop relies on that: it
        // still starts from 7, 1 and 1.
        EXPECT_EQ(ask(PktType::CS_WingGemCompound, pkt::CS_WingGemCompound{c.info, 0, ""}, kTip),
                  (std::vector<std::uint16_t>{kTip}))
            << c.what;
    }
    const auto mixed =
        ask(PktType::CS_WingGemCompound, pkt::CS_WingGemCompound{{{42001, 2}, {42101, 1}}, 0, ""}, kGemReply);
    EXPECT_EQ(mixed, (std::vector<std::uint16_t>{kStacks, kGemReply}));
    // 7 less 2 leaves 5, 1 less 1 leaves 0, and the one new gem raises 42002 from 1 to 2.
    EXPECT_EQ(lastStacks(), (std::map<std::uint32_t, std::uint32_t>{{42001, 5}, {42101, 0}, {42002, 2}}))
        << "a mixed compose makes the first gem's kind one level up";
    EXPECT_EQ(game.last<pkt::SC_WingGemCompound>(kGemReply)->defineid, 42002u);

    EXPECT_EQ(ask(PktType::CS_WingGemCompoundMore, pkt::CS_WingGemCompoundMore{{{42001, 4}}}, kTip),
              (std::vector<std::uint16_t>{kTip}))
        << "the batch uses whole threes";
    const auto batch =
        ask(PktType::CS_WingGemCompoundMore, pkt::CS_WingGemCompoundMore{{{42001, 3}}}, kGemReply);
    EXPECT_EQ(batch, (std::vector<std::uint16_t>{kStacks, kGemReply}));
    // 5 less 3 leaves 2, and one new gem raises 42002 from 2 to 3. The untouched 42101 is absent,
    // so the update names only the stacks that changed.
    EXPECT_EQ(lastStacks(), (std::map<std::uint32_t, std::uint32_t>{{42001, 2}, {42002, 3}}));
}

}  // namespace
