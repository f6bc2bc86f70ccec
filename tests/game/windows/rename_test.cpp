/*
 * Checks the rename box from its price to the packet it sends. The fixture enters the main scene
 * and feeds the box its coupon and rename counts through SceneServices hooks. A rename runs in a
 * fixed order: typing sends a sensitive-word check, the answer arrives as an event and fills the
 * field, and the OK button then sends the name or refuses it.
 */
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/CommonPacketNightFair.h"
#include "app/public/RenamePacket.h"
#include "app/scene/SceneServices.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginEvents.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBoxChangeName.h"
#include "app/ui/common/shop/ShopGoldNotEnoughUI.h"
#include "game/windows/ProbeWindow.h"
#include "support/TestClient.h"

namespace {

constexpr WindowId kRename = eUI::UI_RoleChangeNameUI;

// The lambdas read coupons_ and renames_ when they are called, so a case can change the values
// until the box asks for them. They are installed after the main scene is entered, because
// entering installs hooks too. barrage_ collects the flag of each barrage event in order.
class RenameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client_.connectGameServer();
        client_.enterMainScene();
        auto& services = SceneServices::get();
        services.couponsHeld = [this] { return coupons_; };
        services.renamesMade = [this] { return renames_; };
        EventManager::registEvent(EVT::BRRRAGE_CONTROL, EventHandler([this](const EventArgs& args) {
                                      barrage_.push_back(args.get<bool>(0));
                                  }));
    }

    // The server's sensitive-word answer for the rename box.
    void answer(const std::string& checked) {
        // The answer carries the window id of the box it is meant for.
        EventManager::sendEvent(evt::SENSITTIVEWORD{checked, kRename});
    }

    TestClient client_;
    std::int64_t coupons_ = 5000;
    std::optional<std::int64_t> renames_;
    std::vector<bool> barrage_;
};

TEST_F(RenameTest, TheCostGrowsWithEveryRenameUpTo1500) {
    // The price doubles from 200 and is capped: a third rename would make it 1600, so 1500 is
    // charged from there on. An unknown count costs the same as none.
    const struct {
        std::optional<std::int64_t> made;
        std::int64_t cost;
    } cases[] = {{std::nullopt, 200}, {0, 200}, {1, 400}, {2, 800}, {3, 1500}, {9, 1500}};
    for (const auto& c : cases) {
        EXPECT_EQ(CommonUIMsBoxChangeName::renameCost(c.made), c.cost) << c.made.value_or(-1) << " renames";
    }
    renames_ = 2;
    client_.open(kRename);
    EXPECT_EQ(client_.text("//Text_spent"), "800");
}

TEST_F(RenameTest, TheRenameCarriesTheNameTheSensitiveWordCheckReturned) {
    client_.open(kRename);
    ASSERT_TRUE(client_.type("//TextField_1", " 坏名字 "));
    const auto check = client_.lastSent<pkt::CS_SensittiveWord>(PktType::CS_SensittiveWord);
    ASSERT_TRUE(check.has_value());
    EXPECT_EQ(check->msg, " 坏名字 ");

    // The answer differs from the typed name, so the packet shows which of the two was used. The
    // field keeps the blanks; trimming happens on the way to the packet.
    answer(" 好名字 ");
    EXPECT_EQ(client_.text("//TextField_1"), " 好名字 ");
    ASSERT_TRUE(client_.tap("//Button_ok"));
    const auto rename = client_.lastSent<pkt::C2S_ChangeName>(PktType::C2S_ChangeName);
    ASSERT_TRUE(rename.has_value());
    EXPECT_EQ(rename->Name, "好名字") << "the checked name, trimmed, not the raw typed one";
    EXPECT_EQ(rename->ChangeType, 1u);
    EXPECT_TRUE(client_.isShown(eUI::UI_WAITINGLAYER)) << "the request awaits S2C_ChangeName";
    EXPECT_TRUE(client_.isOpen(kRename)) << "the reply handler closes the box";
}

TEST_F(RenameTest, ANameOfBlanksIsRefused) {
    client_.open(kRename);
    ASSERT_TRUE(client_.type("//TextField_1", " \t "));
    // Blanks come back from the check unchanged. Trimming leaves nothing, so a tip opens and no
    // packet goes out.
    answer(" \t ");
    ASSERT_TRUE(client_.tap("//Button_ok"));
    EXPECT_EQ(client_.sentCount(PktType::C2S_ChangeName), 0u);
    ASSERT_TRUE(client_.isOpen(eUI::UI_CommonUIShowTips));
    EXPECT_EQ(client_.text("//Text_1"), "请输入角色名");
}

TEST_F(RenameTest, TooFewCouponsOpenTheCurrencyWindowAndCloseTheBox) {
    // Has a probe window open in place of the shop one, so that the arguments it was opened with
    // can be read.
    probeRow(eUI::UI_ShopGoldNotEnough);
    // After one rename the price is 400, so 399 is one coupon short.
    coupons_ = 399;
    renames_ = 1;
    client_.open(kRename);
    ASSERT_TRUE(client_.tap("//Button_ok"));
    EXPECT_FALSE(client_.isOpen(kRename));
    ASSERT_TRUE(client_.isOpen(eUI::UI_ShopGoldNotEnough));
    const auto asked =
        client_.window<ProbeUI>(eUI::UI_ShopGoldNotEnough)->initArgs.get<ShopGoldNotEnoughUI::Args>(0);
    EXPECT_EQ(asked.title, "钻石不足，请充值");
    EXPECT_EQ(barrage_, (std::vector<bool>{true}));
    EXPECT_EQ(client_.sentCount(PktType::C2S_ChangeName), 0u);
}

TEST_F(RenameTest, CloseTurnsTheBarrageBackOn) {
    client_.open(kRename);
    ASSERT_TRUE(client_.tap("//Button_close"));
    EXPECT_FALSE(client_.isOpen(kRename));
    // Exactly one event with true is expected; a second one would fail too.
    EXPECT_EQ(barrage_, (std::vector<bool>{true}));
}

}  // namespace
