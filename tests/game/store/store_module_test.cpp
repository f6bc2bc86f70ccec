/*
 * Checks what the shop state keeps and loses when the main scene is left, and what two hooks of
 * the scene flow do to the store. The first test fills the state through pushed packets and an
 * order, runs the exit and reads the same state back. The second calls the recruit-flag hook and
 * one named entry step directly, with no window open.
 */
#include "game/store/StoreFixture.h"

#include "app/global/EVT.h"
#include "app/public/HeroStorePacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/scene/SceneServices.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MainModule/MainModule.h"

#include <algorithm>

namespace {

class StoreModuleTest : public StoreTest {};

TEST_F(StoreModuleTest, LeavingTheMainSceneClearsTheStoreButKeepsTheGoodsListAndTheLastPool) {
    const std::vector<std::string> plan = MainSceneExit::plan();
    EXPECT_NE(std::find(plan.begin(), plan.end(),
                        std::to_string(static_cast<int>(MainSceneExit::Step::ShopPool)) + " ShopMgr"),
              plan.end());

    pkt::SC_ChargeQueryGoods list;
    list.goodslist = {goods("p6", 6, 17)};
    push(PktType::SC_ChargeQueryGoods, list);
    pkt::SC_XBBaseInfo pools;
    pools.xblist.resize(3);
    push(PktType::SC_XBBaseInfo, pools);
    shop().zhaojiangtype = PoolType::LiangPin;
    // No answer to this order is pushed, so it is still waiting when the scene exits.
    requestOrderSerial(goods("p6"));

    MainSceneExit::run(client_.scene());
    EXPECT_FALSE(shop().zhaojiangdata);
    EXPECT_NE(shop().getChargeDataById(17), nullptr);
    EXPECT_EQ(shop().zhaojiangtype, PoolType::LiangPin);
    EXPECT_FALSE(chargeMsg::pendingGoods()) << "the order's answer went with the scene";
}

TEST_F(StoreModuleTest, TheReconnectBoxClearsTheRecruitFlagAndEnteringTheMainScreenLightsTheShopMarks) {
    StoreUI::setIsZhaoJiang(true);
    SceneServices::get().clearRecruiting();
    EXPECT_FALSE(StoreUI::isZhaoJiang());

    events_.listen(EVT::UI_RED_POINT_OPEN);
    const auto& steps = EnterMainCall::steps();
    // The step is looked up by name and run alone, so no other entry step can light a mark.
    const auto step = std::find_if(steps.begin(), steps.end(), [](const EnterMainCall::Step& one) {
        return one.name == "ShopMgr.showRedPoint";
    });
    ASSERT_NE(step, steps.end());
    step->run();
    bool ordinaryShop = false;
    for (const auto& open : events_.payloads<evt::UI_RED_POINT_OPEN>()) {
        // The key is a variant, so events holding another kind of key are skipped. One match among
        // the events is enough.
        if (const auto* key = std::get_if<RedPoint::Key>(&open.key)) {
            ordinaryShop = ordinaryShop || *key == RedPoint::key(eUI::UI_SHENJINAG, 10000);
        }
    }
    EXPECT_TRUE(ordinaryShop) << "the ordinary private shop's mark is lit on entering";
}

}  // namespace
