// A player over the devserver opens the race, reads its chat log, backs a horse, uses an item once the race
// runs, hears a line with a path-like token, and sees the race end.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerHorse.h"

#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/chat/ChatMsg.h"
#include "app/ui/horse/HorseDataPool.h"
#include "app/ui/horse/HorseMsg.h"
#include "app/ui/horse/HorseWindowIds.h"

#include "engine/ui/ListView.h"

namespace {

using HorseRoadTest = LoginRoadFixture;

// The devserver's replies arrive later than the call that causes them, so each step waits on the
// pool or a window before the next one relies on it. The horse tapped as lane 3 is the one the
// pool knows as 103.
TEST_F(HorseRoadTest, ABetAnItemAndTheEnd) {
    ASSERT_NE(logInToMainCity(), nullptr);
    HorseDataPool& pool = HorseDataPool::get();
    ASSERT_TRUE(waitFor([&] { return pool.getTeamList().size() == 4; })) << "fetched on the way in";
    EXPECT_EQ(pool.horseType, 0);
    // The client compares the held coupons with the bet before sending it. The amount window
    // starts at 10, so 1000 is enough.
    PlayerData::get().MoneyBag[RewardType::unbind] = 1000;
    PlayerData::get().MoneyBag[RewardType::bind] = 100000;
    client.open(eUI::UI_HORSE_MIANUI);
    sendOpenHorseChat();
    ASSERT_TRUE(idle());
    auto* chat = dynamic_cast<engine::ui::ListView*>(client.find("//ListView_chat"));
    ASSERT_NE(chat, nullptr);
    ASSERT_TRUE(waitFor([&] { return chat->getItemCount() == 2; })) << "the broadcast and a player's line";

    ASSERT_TRUE(client.tap("//horseItem_3"));
    ASSERT_TRUE(idle());
    ASSERT_TRUE(client.tap("//Button_pourInto"));
    ASSERT_TRUE(idle());
    ASSERT_TRUE(client.tap("//Button_ok"));
    ASSERT_TRUE(waitFor([&] { return pool.isBuy; }));
    ASSERT_TRUE(waitFor([&] { return !client.isOpen(eUI::UI_HORSE_POURGOLD_UI); }));
    // The bet reply alone sets isBuy; the horse's own BuyFlag comes with the race record fetched
    // after it, hence a second wait.
    ASSERT_TRUE(waitFor(
        [&] { return pool.getHorseDataByID(103) && pool.getHorseDataByID(103)->first->BuyFlag == 1; }));

    ASSERT_TRUE(devserver::horse::startRace(server));
    ASSERT_TRUE(waitFor([&] { return pool.horseType == 1; }));
    // Item 4 is sent directly, without the item window and its price check.
    sendHorseCheer(103, 4);
    ASSERT_TRUE(waitFor([&] { return pool.getHorseDataByID(103)->first->Distance == 2; }))
        << "the carrot's 2";

    ASSERT_TRUE(devserver::horse::pushChat(server, "路人", "[../x]"));
    // Two lines came with the log, so the pushed one makes three.
    ASSERT_TRUE(waitFor([&] { return chat->getItemCount() == 3; }));

    ASSERT_TRUE(devserver::horse::endIn(server, 1));
    // The client closes the window when its own countdown runs out.
    ASSERT_TRUE(waitFor([&] { return !client.isOpen(eUI::UI_HORSE_MIANUI); }, 5));
}

}  // namespace
