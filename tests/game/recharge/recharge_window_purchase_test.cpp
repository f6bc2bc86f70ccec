// A desktop-edition player over the devserver presses the buy button of the 6-yuan goods in the recharge
// window: the order is made and handed to the payment stand-in, and the screen says that it is not paid.

#include "game/login/LoginRoadFixture.h"

#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/shenjiang_shop/chargeMsg.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchInput.h"

#include <cstddef>
#include <string>

namespace {

using RechargeWindowPurchaseTest = LoginRoadFixture;

TEST_F(RechargeWindowPurchaseTest, ADesktopPurchaseSaysOnScreenThatItIsNotPaid) {
    ASSERT_NE(logInToMainCity(), nullptr);
    recordTextTips();
    client.open(eUI::UI_CHARGE);
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_CHARGE); }));
    ASSERT_TRUE(idle());
    // The diamond goods' cells; the 6-yuan one by its price.
    engine::Node* buy = nullptr;
    ASSERT_TRUE(waitFor([&] {
        auto* list = dynamic_cast<engine::ui::ListView*>(client.find("//ListView_goods"));
        for (std::size_t k = 0; list != nullptr && buy == nullptr && k < list->getItems().size(); ++k) {
            engine::Node* cell = list->getItems()[k].get();
            const auto* price =
                dynamic_cast<engine::ui::Text*>(engine::ui::findByName(cell, "//Label_price"));
            if (price != nullptr && price->getString() == "6") {
                buy = engine::ui::findByName(cell, "//Button_buy");
            }
        }
        return buy != nullptr;
    })) << "the list shows the 6-yuan goods";
    const std::size_t paidBefore = SdkMgr::desktopPayments().size();
    tips.clear();
    ASSERT_TRUE(engine::ui::tap(*buy));
    ASSERT_TRUE(waitFor([&] { return SdkMgr::desktopPayments().size() == paidBefore + 1; }))
        << "the order answer reaches the desktop payment";
    const SdkMgr::PayOrder& order = SdkMgr::desktopPayments().back();
    EXPECT_EQ(order.worth_money, 6);
    EXPECT_TRUE(waitFor([&] { return tipShown(SdkMgr::desktopPaymentTip(order)); }))
        << "the press has its word on screen";
    EXPECT_NE(SdkMgr::desktopPaymentTip(order).find("6元"), std::string::npos);
}

}  // namespace
