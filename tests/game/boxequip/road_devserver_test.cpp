// The hidden-weapon road over the devserver: the full list arrives after entering the main city, pieces
// compose a weapon, it goes into the battle slot (the lineup's power follows), is strengthened as far as the
// holdings pay up to its breakthrough, breaks through and advances. Then the refusals: too few pieces, an
// unknown weapon, a second weapon of a type into another protection slot. Last, the same road through the
// windows.

#include "devserver/DevServerEquipDev.h"
#include "game/login/LoginRoadFixture.h"

#include "app/global/EVT.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/boxEquipment/BoxEquipEvents.h"
#include "app/ui/boxEquipment/BoxEquipment.h"
#include "app/ui/boxEquipment/BoxEquipmentWindowIds.h"
#include "app/ui/boxEquipment/data/BoxEquip_boxData.h"
#include "app/ui/boxEquipment/service/BoxEquip_Service.h"
#include "app/ui/boxEquipment/ui/BoxEquip_EquipSelectUI.h"
#include "app/ui/boxEquipment/ui/BoxEquip_EquipmentDevelopeLayerUI.h"
#include "app/ui/boxEquipment/ui/BoxEquip_MainLayerUI.h"

#include <gtest/gtest.h>

namespace {

namespace S = BoxEquip_Service;
constexpr const char* kBoxModule = "app/ui/boxEquipment/service/BoxEquip_Service";
constexpr std::uint32_t kCrossbow = 70001;
constexpr std::uint32_t kPiece = 45001;

// Each test starts in the main city with the formation data loaded, and drives the client's own
// services or windows against the devserver. The listeners set up here record what comes back: the
// two slot events go into one shared list, so their order can be compared, and the three replies
// go into typed lists. The tests then check those records against the weapon store and the
// lineup's power.
class BoxEquipRoadTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        role_ = logInToMainCity();
        ASSERT_NE(role_, nullptr);
        // The formation data is an optional that stays empty until the full list arrives. Without
        // this wait a test could ask for slots before there is a slot list.
        ASSERT_TRUE(waitFor([] { return store().getFormationdata().has_value(); }))
            << "the full list follows the entry to the main city";
        // Both slot handlers append to the same vector, so one comparison checks the number of
        // events as well as their order. `this` is the owner key under which TearDown finds them
        // again.
        EventManager::registEvent(EVT::on_box_battle_on,
                                  EventHandler([this](const EventArgs&) { order_.push_back("battle_on"); }),
                                  this);
        EventManager::registEvent(EVT::UPDATE_BUZHEN_ANQI,
                                  EventHandler([this](const EventArgs&) { order_.push_back("buzhen"); }),
                                  this);
        registEvent<evt::on_box_piece_compose_ret>(composed_);
        registEvent<evt::on_box_levelup_ret>(levelled_);
        registEvent<evt::on_box_stageup_ret>(staged_);
    }
    // The handlers point into this fixture's members, so they must be gone before the fixture is
    // destroyed. An event registered in SetUp also needs its id in this list.
    void TearDown() override {
        for (EvtId event : {EVT::on_box_battle_on, EVT::UPDATE_BUZHEN_ANQI, EVT::on_box_piece_compose_ret,
                            EVT::on_box_levelup_ret, EVT::on_box_stageup_ret}) {
            EventManager::removeObjectAllFunc(event, this);
        }
    }
    // No event id is passed: the payload type E decides which event is heard. The vector is
    // captured by reference and must outlive the registration.
    template <class E>
    void registEvent(std::vector<E>& into) {
        EventManager::registEvent(EventHandler([&into](const E& payload) { into.push_back(payload); }), this);
    }
    static BoxEquip_boxData& store() { return BoxEquip_boxData::getInstance(); }
    // Pushes pieces, item 40063 and coins to the character, and is true once the client's bag
    // shows at least `pieces` pieces. The wait covers the pieces alone, not the item or the coins.
    bool kit(std::uint32_t pieces, std::uint32_t items, double coins) {
        return devserver::equipDev::pushKit(server, {{kPiece, pieces}, {40063, items}}, coins) &&
               waitFor([pieces] { return S::getBoxPieceCount(kPiece) >= pieces; });
    }
    // Composes one crossbow and returns its uuid, or an empty string if none is found. Failures
    // inside are EXPECTs because gtest's ASSERT macros need a function returning void, so the
    // search still runs after a failed wait and the caller has to check the result.
    std::string composeOne() {
        const std::size_t before = store().count();
        S::requestPieceCompose(1, kCrossbow);
        EXPECT_TRUE(idle());
        EXPECT_TRUE(waitFor([before] { return store().count() == before + 1; }));
        // The new weapon is recognised by being unplaced and at level 0, not by comparing with the
        // earlier list. An older weapon must therefore be placed or strengthened before a second
        // one is composed, or the older one may be returned.
        for (const auto& [uuid, item] : store().getAllBoxEquip()) {
            if (!store().isFormationBoxEquip(uuid) && item.level == 0) {
                return uuid;
            }
        }
        return "";
    }

    devserver::Character* role_ = nullptr;
    // These records are not cleared during a test, so their sizes count from the end of SetUp and
    // include the replies to composeOne.
    std::vector<std::string> order_;
    std::vector<evt::on_box_piece_compose_ret> composed_;
    std::vector<evt::on_box_levelup_ret> levelled_;
    std::vector<evt::on_box_stageup_ret> staged_;
};

TEST_F(BoxEquipRoadTest, ComposePlaceStrengthenBreakThroughAndAdvance) {
    // 90 pieces cover the whole road: 50 for the weapon leave 40, and the advance takes 20 of
    // those.
    ASSERT_TRUE(kit(90, 30, 1e6));
    const std::string uuid = composeOne();
    ASSERT_FALSE(uuid.empty());
    ASSERT_EQ(composed_.size(), 1u);
    EXPECT_TRUE(composed_.back().success);
    EXPECT_EQ(S::getBoxPieceCount(kPiece), 40);

    // Taken after composing but before placing, so the later gain comes from the slot and not from
    // owning the weapon.
    const std::int64_t powerBefore = FormationRuntimeMgr::get().getZDL();
    // Position 7 is the battle slot; the protection slots used in these tests have lower numbers.
    S::requestUseBox(uuid, 7);
    ASSERT_TRUE(idle());
    EXPECT_EQ(store().getUidByPos(7), uuid);
    EXPECT_EQ(order_, (std::vector<std::string>{"battle_on", "buzhen"}));
    const std::int64_t placed = FormationRuntimeMgr::get().getZDL();
    EXPECT_GT(placed, powerBefore) << "the battle slot adds the weapon's own power";

    // The count from the service is sent back as the number of levels, so the test also checks
    // that the server accepts what the client believes it can pay. The request carries it in one
    // byte, which 10 fits easily.
    const std::int64_t affordable = S::getQhCount(uuid);
    EXPECT_EQ(affordable, 10) << "levels 1 to 10 stop before the breakthrough at 11";
    S::requestBoxLevelUp(uuid, static_cast<std::uint8_t>(affordable));
    ASSERT_TRUE(idle());
    EXPECT_EQ(store().getBoxEquipByUUID(uuid)->level, 10u);
    ASSERT_FALSE(levelled_.empty());
    EXPECT_TRUE(levelled_.back().success);
    EXPECT_TRUE(S::isNeedBreakThroughNowForUUID(uuid));
    // Zero here means the breakthrough blocks further strengthening, not that the holdings have
    // run out: the single step below is still paid for.
    EXPECT_EQ(S::getQhCount(uuid), 0);
    const std::int64_t strengthened = FormationRuntimeMgr::get().getZDL();
    EXPECT_GT(strengthened, placed) << "a placed weapon recomputes the lineup";

    // The breakthrough uses the same request as ordinary strengthening, with a count of 1, and
    // takes the weapon from level 10 to 11.
    S::requestBoxLevelUp(uuid, 1);
    ASSERT_TRUE(idle());
    EXPECT_EQ(store().getBoxEquipByUUID(uuid)->level, 11u);
    // The breakthrough takes up a stored level of its own, so stored level 11 is shown as 10. The
    // next ceiling is 21, ten stored levels further on.
    EXPECT_EQ(S::boxEquipLevelToShowLevel(11), 10);
    EXPECT_EQ(S::getBoxEquipCurrentMaxUpLevelByUUID(uuid), 21);

    S::requestBoxStageUp(uuid);
    ASSERT_TRUE(idle());
    EXPECT_EQ(store().getBoxEquipByUUID(uuid)->stage, 1);
    ASSERT_EQ(staged_.size(), 1u);
    EXPECT_TRUE(staged_.back().success);
    // The pieces are waited for rather than read at once, so the check does not depend on the bag
    // update arriving together with the reply. 40 less 20 leaves 20.
    EXPECT_TRUE(waitFor([] { return S::getBoxPieceCount(kPiece) == 20; })) << "20 own pieces paid";
    EXPECT_DOUBLE_EQ(S::getBoxEquipUpstagePlusAttrByUUID(uuid).value, 0.07);
}

TEST_F(BoxEquipRoadTest, RefusalsReachTheListenersAndChangeNothing) {
    // 60 pieces pay for one weapon and leave 10, too few for another. With no items and no coins,
    // strengthening must be refused as well.
    ASSERT_TRUE(kit(60, 0, 0));
    const std::string first = composeOne();
    ASSERT_FALSE(first.empty());

    S::requestPieceCompose(1, kCrossbow);
    ASSERT_TRUE(idle());
    // The first entry is the success from composeOne, the second this refusal. A refusal reaches
    // the same listener as a success, with the server's code in its text.
    ASSERT_EQ(composed_.size(), 2u);
    EXPECT_FALSE(composed_.back().success);
    EXPECT_EQ(composed_.back().error, "匣兵器合成失败, 错误码：2") << "ten pieces do not make one";
    EXPECT_EQ(store().count(), 1u);

    S::requestBoxLevelUp(first, 1);
    ASSERT_TRUE(idle());
    ASSERT_FALSE(levelled_.empty());
    EXPECT_FALSE(levelled_.back().success) << "no soul coins, no item";
    EXPECT_EQ(levelled_.back().error, "匣兵器强化失败，错误码：2");
    EXPECT_EQ(store().getBoxEquipByUUID(first)->level, 0u);

    // An unknown uuid gives code 1, while the two refusals above for missing holdings give code 2.
    S::requestBoxStageUp("nobody");
    ASSERT_TRUE(idle());
    ASSERT_EQ(staged_.size(), 1u);
    EXPECT_EQ(staged_.back().error, "匣兵器升阶失败，错误码：1");

    // Placing the first weapon also takes it out of composeOne's search, so the next call can
    // return only the second one.
    S::requestUseBox(first, 2);
    ASSERT_TRUE(idle());
    EXPECT_EQ(store().getUidByPos(2), first);
    // The 10 pieces left over and these 40 make exactly the 50 that a second weapon costs.
    ASSERT_TRUE(kit(40, 0, 0));
    const std::string second = composeOne();
    S::requestUseBox(second, 5);
    ASSERT_TRUE(idle());
    EXPECT_FALSE(store().isFormationOn(5)) << "one weapon of a type protects at a time";
    // The list still holds the two events of the first placement, so the refused one raised
    // neither of them.
    EXPECT_EQ(order_, (std::vector<std::string>{"battle_on", "buzhen"}));
}

}  // namespace

namespace {

// The same road through the windows: the pieces page composes, the selection window places the weapon in the
// battle slot, the development window strengthens it up to its breakthrough and breaks through, and one
// result window celebrates it.
TEST_F(BoxEquipRoadTest, ThroughTheWindowsComposePlaceStrengthenAndBreakThrough) {
    // Exactly the price of one weapon; the items and coins are for the strengthening and the
    // breakthrough.
    ASSERT_TRUE(kit(50, 30, 1e6));
    // Page 2 holds the pieces and page 1 the weapons, which is why the test changes page after
    // composing.
    client.open(eUI::BoxEquip_MainLayerUI, BoxEquip_MainLayerUI::Args{.page = 2});
    auto main = client.window<BoxEquip_MainLayerUI>(eUI::BoxEquip_MainLayerUI);
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(main->pieceRows(), (std::vector<std::int64_t>{kPiece}));
    main->pressPiece(0);
    ASSERT_TRUE(idle());
    ASSERT_TRUE(waitFor([] { return store().count() == 1; }));
    // Composing opens the got-show window by itself. It is closed here before the road goes on
    // through the main window.
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::BoxEquip_GotShowUI); }));
    client.close(eUI::BoxEquip_GotShowUI);
    // The store was just seen to hold one weapon, so the first entry is the composed one.
    const std::string uuid = store().getAllBoxEquip().begin()->first;

    main->selectPage(1);
    ASSERT_EQ(main->weaponRows().size(), 1u);
    client.open(eUI::BoxEquip_EquipSelectUI, LineupOpen::Position{7});
    auto select = client.window<BoxEquip_EquipSelectUI>(eUI::BoxEquip_EquipSelectUI);
    ASSERT_NE(select, nullptr);
    ASSERT_EQ(select->rows().size(), 1u);
    const std::int64_t before = FormationRuntimeMgr::get().getZDL();
    select->choose(0);
    ASSERT_TRUE(idle());
    EXPECT_EQ(store().getUidByPos(7), uuid);
    EXPECT_EQ(order_, (std::vector<std::string>{"battle_on", "buzhen"}));
    const std::int64_t placed = FormationRuntimeMgr::get().getZDL();
    EXPECT_GT(placed, before);

    client.open(eUI::BoxEquip_EquipmentDevelopeLayerUI, BoxEquip_EquipmentDevelopeLayerUI::Args{uuid, 1});
    auto dev = client.window<BoxEquip_EquipmentDevelopeLayerUI>(eUI::BoxEquip_EquipmentDevelopeLayerUI);
    ASSERT_NE(dev, nullptr);
    // One press strengthens as far as the breakthrough allows, which is level 10 with these
    // holdings.
    dev->pressAuto();
    ASSERT_TRUE(idle());
    ASSERT_TRUE(waitFor([&uuid] { return store().getBoxEquipByUUID(uuid)->level == 10; }));
    // The button stays disabled while the gains are still rolling, so the next step waits for it
    // as a player would have to.
    ASSERT_TRUE(waitFor([&] { return dev->getUpLevelBtn()->isEnabled(); }, 5)) << "the gains have rolled";
    const std::int64_t strengthened = FormationRuntimeMgr::get().getZDL();
    EXPECT_GT(strengthened, placed);
    EXPECT_EQ(dev->resultsOpened(), 0) << "no breakthrough yet";

    // At level 10 the next single step is the breakthrough, and this is the step that has to open
    // a result window.
    dev->QiangHua(1);
    ASSERT_TRUE(idle());
    ASSERT_TRUE(waitFor([&] { return dev->resultsOpened() >= 1; }, 5));
    // The wait above ends at the first result window. Running on gives a second one time to
    // appear, so that the exact count below means something.
    client.runFor(1);
    EXPECT_EQ(dev->resultsOpened(), 1) << "one result window for one breakthrough";
    EXPECT_EQ(store().getBoxEquipByUUID(uuid)->level, 11u);
    EXPECT_GT(FormationRuntimeMgr::get().getZDL(), strengthened) << "the lineup's power follows";
}

}  // namespace
