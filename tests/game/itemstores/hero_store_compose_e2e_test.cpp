// A fragment compose in the hero store over the devserver: the stored account is given hero fragments, opens
// the hero store through jump 5, composes a hero from the full stack on the fragment tab and finds the hero
// in its bag, the stack spent and the fragment row gone; a compose the server refuses changes nothing.

#include "game/login/LoginRoadFixture.h"

#include "app/public/BagPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/HeroStoreUI.h"
#include "app/ui/bag/InventoryMsg.h"
#include "app/ui/common/transition/NoGoodsUI.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/knight/FormationStore.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/TouchInput.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The sample hero fragment: orange, 80 make hero 21001; the character holds 5.
constexpr std::uint32_t kFragment = 49501;
constexpr std::uint32_t kHero = 21001;

// Signs in through the login window and plays both ends: the client's windows are tapped while the
// devserver answers. Replies come later than the request, so checks on server results wait for a
// state with waitFor before they compare values.
class HeroStoreComposeRoadTest : public LoginRoadFixture {
  protected:
    void login() {
        storeAccount("hero001", "246810");
        openLogin();
        ASSERT_TRUE(accountQueried());
        ASSERT_TRUE(client.tap("//Button_login"));
        ASSERT_TRUE(inMainScene());
        // Being in the main scene is not enough: the tests read heroes and tap windows, so the
        // lineup must have arrived and the waiting layer must be gone.
        ASSERT_TRUE(waitFor([] { return getMainPartner() != nullptr; })) << "the burst's lineup";
        ASSERT_TRUE(waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); }))
            << "the burst's replies";
    }
    std::int64_t fragments() { return InventoryData::get().GetItemCount(ItemShowType::partnersp, kFragment); }
    // Counts by definition id, because heroes of one kind are separate records told apart by uuid.
    // The tests compare with an earlier count, so heroes of the kind already owned do not matter.
    std::size_t heroesOfKind() {
        std::size_t count = 0;
        for (const auto& [uuid, hero] : InventoryData::get().heroes()) {
            count += hero->data.defineid == kHero ? 1 : 0;
        }
        return count;
    }
    std::shared_ptr<HeroStoreUI> store() { return client.window<HeroStoreUI>(eUI::UI_HEROSTORESTORE); }
};

TEST_F(HeroStoreComposeRoadTest, AFullStackComposesAHeroFromTheFragmentTab) {
    login();
    ASSERT_EQ(fragments(), 5);
    const std::size_t before = heroesOfKind();
    // The push adds to the stack: 5 held and 75 given make the 80 that one hero needs.
    ASSERT_TRUE(server.pushItems({{kFragment, 75}}));
    ASSERT_TRUE(waitFor([this] { return fragments() == 80; }));

    TransitionManager::jump_(5);
    ASSERT_TRUE(store());
    EXPECT_EQ(store()->pageIndex(), 1) << "the jump's page event selects the heroes";
    EXPECT_EQ(std::get<HeroStoreRules::HeroEntry>(store()->heroRows().front()).mark,
              HeroStoreRules::LineupMark::main);
    ASSERT_TRUE(client.tap("//Button_tab2"));
    client.runFor(0.5);
    ASSERT_EQ(store()->fragments().size(), 1u);
    // The window can hold several nodes of this name, hidden ones among them, so the visible one
    // is picked before the tap.
    const auto buttons = engine::ui::findAllByName(store()->frameNode.get(), "Button_compose");
    const auto shown = std::find_if(buttons.begin(), buttons.end(),
                                    [](const engine::Node* node) { return node->isVisibleInTree(); });
    ASSERT_NE(shown, buttons.end()) << "80 of 80 fragments: the compose button";
    ASSERT_TRUE(engine::ui::tap(**shown));

    // The server sends the spent stack before the hero, so once the hero is in the bag the
    // fragment count needs no wait of its own.
    ASSERT_TRUE(waitFor([&] { return heroesOfKind() == before + 1; })) << "the server's new hero";
    EXPECT_EQ(fragments(), 0) << "the stack was spent before the reply";
    ASSERT_TRUE(waitFor([this] { return store()->fragments().empty(); })) << "the compose rebuilt the list";
    EXPECT_TRUE(client.isOpen(eUI::UI_ZhaoJiangResult)) << "the new hero is shown";
    ASSERT_TRUE(client.isOpen(eUI::UI_NoGoods));
    EXPECT_EQ(client.window<NoGoodsUI>(eUI::UI_NoGoods)->pageType(), 1) << "no hero fragments left";
}

TEST_F(HeroStoreComposeRoadTest, ARefusedComposeChangesNothing) {
    login();
    const std::size_t before = heroesOfKind();
    // The request is sent directly, since 5 of 80 fragments give no compose button to tap.
    sendMsg_ItemSPCompose(kHero, 1);
    ASSERT_TRUE(waitFor([this] { return tipShown("碎片不足，无法合成"); })) << "the server's refusal";
    // The extra time lets a late inventory update arrive and be caught by the checks below.
    client.runFor(0.2);
    EXPECT_EQ(fragments(), 5);
    EXPECT_EQ(heroesOfKind(), before);
    // One received request shows that the refusal came from the server, not from a check in the
    // client.
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_InventoryItemSPCompose)), 1);
}

}  // namespace
