// The layered tower over the devserver: the all-layer record, entering a layer with an attempt, refusals
// answered with the layer as it is, buying an attempt and giving up; and a second account on the same run.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerTower.h"

#include "app/ui/Shen_JZDnew/Shen_JZDMsg.h"
#include "app/ui/Shen_JZDnew/Shen_JZDProtocol.h"

#include "engine/base/Clock.h"

#include <gtest/gtest.h>

namespace {

// Logs a client in to a development server held by the fixture, sends the tower's requests and
// compares what the client's Shen_JZDProtocol stores with the server's own TowerRole. The server's
// record is set up directly before the first request, and idle() is awaited before any reply is
// read. The second test repeats the login with another account to show that neither side mixes the
// two runs.
constexpr std::int64_t kNow = 1798606800;

class TowerRoadTest : public LoginRoadFixture {
  protected:
    // Both sides see the same fixed moment, so no result depends on the day or hour of the run.
    void SetUp() override { engine::Clock::setFixed(static_cast<double>(kNow)); }
    static Shen_JZDProtocol& tower() { return Shen_JZDProtocol::get(); }
    std::size_t detailStages() {
        // 99 stands for no detail record at all, which keeps it apart from a record with zero
        // stages, the answer to a refused entry.
        return tower().getNowLeiFengTa() ? tower().getNowLeiFengTa()->info.size() : 99;
    }
};

TEST_F(TowerRoadTest, ARunStartsOnAnOpenLayerWithAnAttemptAndEndsWithTheGiveUp) {
    const devserver::Character* role = logInToMainCity();
    ASSERT_NE(role, nullptr);
    // A reference into the server's state: values set here are what the next reply carries, and
    // later reads show what a request changed.
    devserver::TowerRole& held = devserver::tower::roleOf(server, role->guid);
    held.freetimes = 1;
    held.maxstar = 12;

    Msg_getAllInfo();
    ASSERT_TRUE(idle());
    ASSERT_TRUE(tower().getSJZDData().has_value());
    EXPECT_EQ(tower().getSJZDData()->info.size(), 10u);
    EXPECT_EQ(tower().curLevel, 1) << "no run";
    EXPECT_EQ(tower().freetimes, 1u);
    EXPECT_EQ(tower().MaxStarxing, 12u);

    Msg_JoinLevel(2);
    ASSERT_TRUE(idle()) << "a refused entry is answered too";
    EXPECT_EQ(detailStages(), 0u) << "layer 2 is closed until layer 1 is cleared";
    EXPECT_EQ(held.curlayer, 0u);

    Msg_JoinLevel(1);
    ASSERT_TRUE(idle());
    EXPECT_EQ(detailStages(), 1u) << "stage 1 to fight next";
    EXPECT_EQ(tower().curLevel, 1);

    // The layer being played and the free attempts are read from the all-layer record, so it is
    // requested again after the entry.
    Msg_getAllInfo();
    ASSERT_TRUE(idle());
    EXPECT_EQ(tower().getSJZDData()->curlayer, 1u);
    EXPECT_EQ(tower().freetimes, 0u) << "the entry took the attempt";

    // The entry left 0 free attempts. Buying one raises both the free count and the count of
    // attempts bought to 1.
    Msg_GouMaiCishu();
    ASSERT_TRUE(idle());
    EXPECT_EQ(tower().freetimes, 1u);
    EXPECT_EQ(tower().unfreetimes, 1u);

    // Both requests go out before any wait. The second is answered after the give-up has been
    // handled, so its reply already shows no run.
    Msg_GiveUp();
    Msg_getAllInfo();
    ASSERT_TRUE(idle());
    EXPECT_EQ(tower().getSJZDData()->curlayer, 0u);
    EXPECT_EQ(tower().curLevel, 1);
}

TEST_F(TowerRoadTest, TheSecondAccountSeesItsOwnTowerNotTheFirsts) {
    devserver::Account* other = server.accounts().byName("white001");
    ASSERT_NE(other, nullptr);
    server.accounts().createRole(*other, 1, "后来者", 1, static_cast<std::uint32_t>(kNow));

    const devserver::Character* first = logInToMainCity();
    ASSERT_NE(first, nullptr);
    // Kept as a copy, so that the first role can still be looked up on the server once the client
    // plays the second.
    const std::string guid = first->guid;
    devserver::tower::roleOf(server, guid).freetimes = 2;
    devserver::tower::roleOf(server, guid).maxstar = 27;
    Msg_getAllInfo();
    ASSERT_TRUE(idle());
    Msg_JoinLevel(1);
    ASSERT_TRUE(idle());
    ASSERT_EQ(detailStages(), 1u);

    client.enterLoginScene();
    const devserver::Character* second = logInToMainCity("white001", "135790");
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second->guid, guid);

    // Checked before any request of the second account, so whatever was found here could only be
    // left over from the first.
    EXPECT_FALSE(tower().getSJZDData().has_value()) << "nothing of the first account before a reply";
    EXPECT_FALSE(tower().getNowLeiFengTa().has_value());
    EXPECT_EQ(tower().MaxStarxing, 0u);
    Msg_getAllInfo();
    ASSERT_TRUE(idle());
    ASSERT_TRUE(tower().getSJZDData().has_value());
    EXPECT_EQ(tower().getSJZDData()->curlayer, 0u) << "the first account's run is not the second's";
    EXPECT_EQ(tower().MaxStarxing, 0u);
    // The server still holds the first run: the switch cleared the client's copy, not the run
    // itself.
    EXPECT_EQ(devserver::tower::roleOf(server, guid).curlayer, 1u);
}

}  // namespace
