// The attribute choice's purchases on the server's replies: a slot counts as bought when the reply shows the
// bonus, a refused purchase leaves it to buy again.

#include "game/towerdialogs/TowerDialogFixture.h"

#include "app/public/LayerTowerPacket.h"
#include "app/public/PacketEnum.h"
#include "app/ui/Shen_JZDnew/ShenJZDnewWindowIds.h"
#include "app/ui/Shen_JZDnew/SjzdSelectShuxingUI.h"

#include <string>
#include <vector>

namespace {

using towerdialogs::TowerDialogFixture;

class TowerAttributeChoiceTest : public TowerDialogFixture {
  protected:
    // A run on layer 1 with 5 stars that holds the bonuses; the window open on the offer (costs by slot).
    std::shared_ptr<SJZDSelcectShuxing> openOn(std::vector<pkt::SjzdAttr> held,
                                               const std::vector<std::uint32_t>& costs) {
        pkt::SC_Sjzd_BattleEnd record;
        record.score = 5;
        record.curlayer = 1;
        tower().setBattleInfo(record);
        pkt::SC_Sjzd_GetLayerDetailInfo detail;
        detail.score = 5;
        detail.attrlist = std::move(held);
        tower().LFTinitData(detail);
        client.open(eUI::UI_SJZDNEW_SELECTSHUXING, SJZDSelcectShuxing::Args{.layer = 1});
        pkt::SC_Sjzd_GetChoosePropInfo offer;
        for (std::size_t i = 0; i < costs.size(); ++i) {
            offer.attrlist.push_back({static_cast<std::uint32_t>(i + 1), costs[i]});
        }
        client.push(PktType::SC_Sjzd_GetChoosePropInfo, offer);
        client.step();
        return client.window<SJZDSelcectShuxing>(eUI::UI_SJZDNEW_SELECTSHUXING);
    }
    void answer(std::vector<pkt::SjzdAttr> bonuses, std::uint16_t score) {
        client.push(PktType::SC_Sjzd_ChooseProp, pkt::SC_Sjzd_ChooseProp{std::move(bonuses), score, false});
        client.step();
    }
    bool checked(int slot) {
        engine::Node* check = client.find("//Panel_slot" + std::to_string(slot) + "//Image_check");
        return check != nullptr && check->isVisible();
    }
};

TEST_F(TowerAttributeChoiceTest, AFreeBonusThatMergesIntoOneHeldCountsAsBoughtAndIsNotSentAgain) {
    // Slot 1 is the attack bonus (5%) for no stars; the run holds 5% attack already.
    const auto window = openOn({{"atk", 5}}, {0, 3, 4});
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(client.tap("//Panel_slot1"));
    EXPECT_EQ(client.sentCount(PktType::CS_Sjzd_ChooseProp), 1u);
    answer({{"atk", 10}}, 5);
    EXPECT_TRUE(checked(1)) << "the attack bonus grew: granted";
    EXPECT_EQ(window->bought(), (std::vector<int>{1}));
    EXPECT_EQ(window->remaining(), (std::vector<int>{2, 3}));
    client.tap("//Panel_slot1");
    client.step();
    EXPECT_EQ(client.sentCount(PktType::CS_Sjzd_ChooseProp), 1u) << "a bought option is not sent again";

    // The reply to the next purchase shows the bonuses and stars as they were: refused.
    ASSERT_TRUE(client.tap("//Panel_slot2"));
    EXPECT_EQ(client.sentCount(PktType::CS_Sjzd_ChooseProp), 2u);
    answer({{"atk", 10}}, 5);
    EXPECT_FALSE(checked(2));
    EXPECT_EQ(window->remaining(), (std::vector<int>{2, 3}));
    EXPECT_FALSE(window->pending().has_value());
    // Granted after all: a new bonus and three stars fewer.
    ASSERT_TRUE(client.tap("//Panel_slot2"));
    answer({{"atk", 10}, {"def", 5}}, 2);
    EXPECT_TRUE(checked(2));
    EXPECT_EQ(window->bought(), (std::vector<int>{1, 2}));
    EXPECT_EQ(client.text("//Label_stars"), "2");
}

}  // namespace
