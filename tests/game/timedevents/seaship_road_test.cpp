// A player over the devserver lays out a set of sea-ship chests, opens three of them (the second a
// multiplier card that triples the third), gives the set up and finds no opening item left for another.

#include "game/login/LoginRoadFixture.h"

#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/SeaShip/SeaShipDataPool.h"
#include "app/ui/SeaShip/SeaShipMsg.h"
#include "app/ui/SeaShip/SeaShipUI.h"

namespace {

using SeaShipRoadTest = LoginRoadFixture;

// The server's answers arrive in their own time here, so the test waits on window state after each
// touch. The same button lays a set out when there is none and gives it up when there is one, and
// boxState() tells which of the two the next press will do.
TEST_F(SeaShipRoadTest, ASetLaidOutOpenedAndGivenUp) {
    ASSERT_NE(logInToMainCity(), nullptr);
    // Enough to pay for the three chests, which cost 0, 21 and 42.
    PlayerData::get().MoneyBag[RewardType::unbind] = 100000;
    SendMsg_GetBoxQueryInfo();
    client.open(eUI::UI_SeaShipUI);
    ASSERT_TRUE(idle());
    auto window = client.window<SeaShipUI>(eUI::UI_SeaShipUI);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->boxState());

    ASSERT_TRUE(client.tap("//Button_OpenOrGiveUp"));
    ASSERT_TRUE(waitFor([&] { return window->boxState(); })) << "laid out for the one opening item";
    EXPECT_EQ(window->currentCost(), 0);
    for (int chest = 1; chest <= 3; ++chest) {
        ASSERT_TRUE(idle());
        ASSERT_TRUE(client.tap("//itemPanel/item" + std::to_string(chest))) << chest;
        // The value is the number of the next chest, so opening chest 1 makes it 2.
        ASSERT_TRUE(waitFor([&] { return window->openBoxTimes() == chest + 1; })) << chest;
        ASSERT_TRUE(waitFor([&] { return client.isOpen(eUI::UI_CommonAwardTips); })) << chest;
        // Closed each time, so that the next wait sees a popup of its own and not this one.
        client.close(eUI::UI_CommonAwardTips);
        if (chest == 2) {
            EXPECT_EQ(window->currentRate(), 3) << "the fixture's second entry is the triple card";
            EXPECT_EQ(window->rateLabel(5), "x3");
        }
    }
    // The price of a fourth chest, with three opened.
    EXPECT_EQ(window->currentCost(), 86);
    EXPECT_EQ(client.text("//itemPanel/reward3/Text_num"), "6") << "2 tripled";
    EXPECT_EQ(window->currentRate(), 0) << "used by the third";

    ASSERT_TRUE(idle());
    ASSERT_TRUE(client.tap("//Button_OpenOrGiveUp"));
    ASSERT_TRUE(waitFor([&] { return !window->boxState(); })) << "given up";
    ASSERT_TRUE(idle());
    // The one opening item went into the first set, so this press brings a tip and no new set.
    ASSERT_TRUE(client.tap("//Button_OpenOrGiveUp"));
    ASSERT_TRUE(waitFor([&] { return client.isOpen(eUI::UI_CommonUIShowTips); }));
    EXPECT_FALSE(window->boxState()) << "no opening item left";
}

}  // namespace
