// The festival against the devserver: the main city's festival button opens the window on the festival of
// the fixture, a login row is claimed, an exchange goes through while its costs are held and is refused
// once they are not (by the window, and by the server when asked anyway), and the explanation opens.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServer.h"

#include "app/public/PacketEnum.h"
#include "app/public/enum/ActivityEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/activity/ActivityMsg.h"
#include "app/ui/festivalActivity/FestivalActivityDataPool.h"
#include "app/ui/festivalActivity/FestivalActivityExchangeUI.h"
#include "app/ui/festivalActivity/FestivalActivityMainUI.h"
#include "app/ui/festivalActivity/FestivalActivityWindowIds.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include <cstdint>
#include <string>

namespace {

class FestivalRoadTest : public LoginRoadFixture {
  protected:
    devserver::RoleState& wallet() { return *server.roleState(*server.latestSession(devserver::Side::Game)); }
};

TEST_F(FestivalRoadTest, TheButtonOpensTheFestivalAClaimAndAnExchangeGoThroughAndAShortOneIsRefused) {
    ASSERT_NE(logInToMainCity(), nullptr);
    ASSERT_TRUE(idle());
    FestivalActivityDataPool& pool = FestivalActivityDataPool::get();
    pool.sendGetFestivalDataListEvent();
    ASSERT_TRUE(waitFor([&] { return pool.getCurInfo() != nullptr; })) << "the fixture's festival";
    ASSERT_TRUE(waitFor([&] { return visible("//Button_festival"); })) << "top button 10";
    // The sample main layout lays the panel of extra buttons over top button 10; set it aside for the tap.
    client.find("//Panel_MoreBtn")->setVisible(false);
    client.close(eUI::UI_WAITINGLAYER);
    client.step();
    ASSERT_TRUE(client.tap("//Button_festival"));
    ASSERT_TRUE(waitFor([&] { return client.isOpen(eUI::UI_FestivalActivityMain); }));
    auto window = client.window<FestivalActivityMainUI>(eUI::UI_FestivalActivityMain);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->bindMisses().empty());
    EXPECT_EQ(window->shownTabs(), 2);
    EXPECT_TRUE(window->exchangeShown());
    EXPECT_TRUE(window->explainShown());
    ASSERT_TRUE(window->shownTask(0));
    ASSERT_TRUE(window->shownTask(0)->get) << "the claimable login row first";

    ASSERT_TRUE(idle());
    window->pressRow(0);
    ASSERT_TRUE(waitFor([&] { return client.isOpen(eUI::UI_CommonAwardTips); })) << "the claim's rewards";
    const auto* claimed = [&]() -> const festival::Row* {
        for (const festival::Row& row : *pool.getCurPage()) {
            if (row.item.id == 801 && row.item.avtlistitem.no == 1) {
                return &row;
            }
        }
        return nullptr;
    }();
    ASSERT_NE(claimed, nullptr);
    EXPECT_EQ(claimed->item.avtlistitem.show, static_cast<std::uint32_t>(toInt(EncTabShowType::Already)));
    EXPECT_EQ(wallet().items[40100], 5U) << "the login row's two 40100 are given to the three held";
    client.close(eUI::UI_CommonAwardTips);

    // Each exchange costs two of the 40100 the role holds.
    client.open(eUI::UI_FestivalActivityExchange);
    client.step();
    auto exchange = client.window<FestivalActivityExchangeUI>(eUI::UI_FestivalActivityExchange);
    ASSERT_TRUE(exchange);
    ASSERT_EQ(exchange->ownedLabels().size(), 1U);
    EXPECT_NE(exchange->ownedLabels()[0].find("数量:5"), std::string::npos) << exchange->ownedLabels()[0];
    struct Exchange {
        std::uint32_t held;
        std::uint32_t left;
    };
    for (const Exchange step : {Exchange{3, 4}, Exchange{1, 3}}) {
        ASSERT_TRUE(exchange->shownRow(0));
        EXPECT_TRUE(exchange->shownRow(0)->enabled);
        ASSERT_TRUE(idle());
        exchange->pressRow(0);
        ASSERT_TRUE(waitFor([&] { return client.isOpen(eUI::UI_CommonAwardTips); }));
        EXPECT_EQ(wallet().items[40100], step.held) << "the server took the cost";
        const std::string owned = "数量:" + std::to_string(step.held);
        ASSERT_TRUE(waitFor([&] { return exchange->ownedLabels()[0].find(owned) != std::string::npos; }))
            << exchange->ownedLabels()[0];
        EXPECT_EQ(pool.getCurInfo()->exchangeList.front().item.avtlistitem.left, step.left);
        client.close(eUI::UI_CommonAwardTips);
    }

    // One 40100 left: the window refuses, and so does the server when asked anyway.
    ASSERT_TRUE(exchange->shownRow(0));
    EXPECT_FALSE(exchange->shownRow(0)->enabled);
    const std::size_t claims = client.sentCount(PktType::CS_ActivityGetEnc);
    exchange->pressRow(0);
    EXPECT_EQ(client.sentCount(PktType::CS_ActivityGetEnc), claims);
    ActivityMsg::sendGetRewardEvent(802, 1, 0, 1, 2);
    client.runFor(2);
    EXPECT_EQ(wallet().items[40100], 1U);
    EXPECT_EQ(pool.getCurInfo()->exchangeList.front().item.avtlistitem.left, 3U) << "no answer, no change";
    EXPECT_FALSE(client.isOpen(eUI::UI_CommonAwardTips));
    client.close(eUI::UI_WAITINGLAYER);
    client.close(eUI::UI_FestivalActivityExchange);
    client.step();

    client.open(eUI::UI_FestivalActivityExplain);
    client.step();
    EXPECT_TRUE(client.isOpen(eUI::UI_FestivalActivityExplain));
    EXPECT_EQ(client.text("//Text_explain"), GlobalFun::getConsStr(167001));
}

}  // namespace
