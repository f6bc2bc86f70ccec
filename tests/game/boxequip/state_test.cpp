// The hidden-weapon state queries: the owned list's order, the recycling lists, slot availability, piece
// order and the recycling removals.

#include "game/boxequip/BoxEquipFixture.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"

namespace {

using namespace boxequiptest;
namespace S = BoxEquip_Service;

// Keeps the order of the items, so comparing the result with a list checks the sorting and not
// just the contents.
std::vector<std::string> uuidsOf(const std::vector<pkt::AQItem>& items) {
    std::vector<std::string> uuids;
    for (const pkt::AQItem& item : items) {
        uuids.push_back(item.uuid);
    }
    return uuids;
}

TEST_F(BoxEquipTest, TheOwnedListPutsTheBattleSlotFirstThenProtectionThenQualityStageLevel) {
    // The weapons are given out of order so that each sorting rule has to act. The orange one
    // beats the other spares on quality although it is at level 0. Among the crossbows, stage 2 at
    // level 0 comes before stage 0 at level 9, which comes before level 1.
    own({weapon("plain-low", kCrossbow, 1), weapon("plain-staged", kCrossbow, 0, 2),
         weapon("plain-levelled", kCrossbow, 9), weapon("orange", kChain), weapon("protecting", kCrossbow),
         weapon("fighting", kCrossbow)},
        {"", "", "protecting", "", "", "", "fighting"});
    EXPECT_EQ(uuidsOf(S::createNewBoxDataListForBoxPageList()),
              (std::vector<std::string>{"fighting", "protecting", "orange", "plain-staged", "plain-levelled",
                                        "plain-low"}));
}

TEST_F(BoxEquipTest, RecyclingListsLeavePlacedWeaponsOutAndRebirthNeedsGrowth) {
    own({weapon("placed", kCrossbow, 5), weapon("fresh", kChain), weapon("grown", kCrossbow, 3),
         weapon("staged", kCrossbow, 0, 1), weapon("fresh-low", kCrossbow)},
        {"", "", "", "placed"});
    // The order is the reverse of the owned list's, so the least valuable come first: level 0,
    // then level 3, then stage 1, and last the weapon of higher quality. The placed one is missing
    // despite its level.
    EXPECT_EQ(uuidsOf(S::getBoxEquipRecoverDataList()),
              (std::vector<std::string>{"fresh-low", "grown", "staged", "fresh"}))
        << "lowest quality, then stage, then level first";
    // A level or a stage above zero is enough for rebirth: "grown" has level 3 and "staged" has
    // stage 1, while the two fresh weapons have neither.
    EXPECT_EQ(uuidsOf(S::getBoxEquipRebornDataList()), (std::vector<std::string>{"grown", "staged"}));

    int deletes = 0;
    EventManager::registEvent(EVT::on_delete_box_equip, EventHandler([&](const EventArgs&) { ++deletes; }),
                              this);
    // The first removal succeeds and raises the delete event. The second finds no such uuid, so it
    // returns false, logs an error and raises nothing, which keeps the count at 1.
    EXPECT_TRUE(S::recoverTheBoxEquipByUUID("fresh"));
    EXPECT_FALSE(S::rebornTheBoxEquipByUUID("fresh")) << "gone already";
    EventManager::removeObjectAllFunc(EVT::on_delete_box_equip, this);
    EXPECT_EQ(deletes, 1);
    EXPECT_TRUE(client_->log().containsError("移除一个不存在的匣兵器"));
}

TEST_F(BoxEquipTest, SlotAvailabilityIgnoresATypeAlreadyProtecting) {
    EXPECT_FALSE(BoxEquip_boxData::getInstance().isCanUpByPos(7))
        << "no slot list before the first full list";
    own({weapon("a", kCrossbow), weapon("b", kCrossbow)}, {"", "", "a"});
    // The reference is to the single shared store, so it also shows the state seeded by the second
    // `own` below.
    const BoxEquip_boxData& store = BoxEquip_boxData::getInstance();
    EXPECT_FALSE(store.isCanUpByPos(1)) << "the only spare one is of the type protecting in slot 3";
    // The battle slot is exempt from the type rule: b may fight although a crossbow already
    // protects in slot 3. That one free slot is enough for the overall check below to be true.
    EXPECT_TRUE(store.isCanUpByPos(7));
    EXPECT_FALSE(store.isCanUpByPos(3)) << "taken";
    EXPECT_FALSE(store.checkHaveSameUpEquip("b"));
    EXPECT_TRUE(S::isThereAnyBoxEquipCanEquipOn());
    // Counts owned weapons of the type, placed or not.
    EXPECT_EQ(S::getCountByBoxDefineid(kCrossbow), 2u);
    EXPECT_EQ(store.getOneCfgByPos(2), nullptr);
    ASSERT_NE(store.getOneCfgByPos(3), nullptr);
    EXPECT_EQ(store.getOneCfgByPos(3)->defineid, kCrossbow);

    // With both weapons placed there is no spare left, so even the empty slots have nothing to
    // offer.
    own({weapon("a", kCrossbow), weapon("b", kCrossbow)}, {"", "", "a", "", "", "", "b"});
    EXPECT_FALSE(S::isThereAnyBoxEquipCanEquipOn());
    EXPECT_FALSE(store.isCanUpByPos(1));
}

TEST_F(BoxEquipTest, ComposablePiecesComeFirst) {
    data_->table("commoditys", R"({
        "45001": {"defineid": 45001, "name": "a", "pos": "aq", "sp_target": 70001},
        "45002": {"defineid": 45002, "name": "b", "pos": "aq", "sp_target": 70002},
        "45003": {"defineid": 45003, "name": "c", "pos": "aq", "sp_target": 70001}})");
    // The first type is one short of the 50 it needs, so it goes last despite having the lowest
    // id. The other two just reach their prices of 75 and 50, so holding exactly the price is
    // enough.
    hold({{45001, 49}, {45002, 75}, {45003, 50}}, 0);
    EXPECT_EQ(S::createNewBoxPieceListForBoxPageList(), (std::vector<std::int64_t>{45002, 45003, 45001}));
    EXPECT_TRUE(S::isAnyBoxPieceCanComposeInPlayerBag());
    EXPECT_EQ(S::getBoxPieceCountNeedForCompose(45002), 75);
    // `hold` sets the counts anew and does not add to them. Now each type is exactly one piece
    // short of its price.
    hold({{45001, 49}, {45002, 74}, {45003, 49}}, 0);
    EXPECT_FALSE(S::isAnyBoxPieceCanComposeInPlayerBag());
}

// The corrections need neither a client nor seeded state, so this is a plain test. A type without
// a row gives an empty optional, not a row of neutral values, and the caller has to handle that.
TEST(BoxEquipCorrections, OnlyTheListedTypesAreCorrected) {
    const auto row = BoxEquip_SpecialCfgMgr::getBoxEquipSpecialCfgForKnightUIByDefineID(72001);
    ASSERT_TRUE(row.has_value());
    EXPECT_DOUBLE_EQ(row->offsetposX, -30);
    EXPECT_DOUBLE_EQ(row->offsetposY, -50);
    EXPECT_DOUBLE_EQ(row->scale, 0.9);
    EXPECT_FALSE(BoxEquip_SpecialCfgMgr::getBoxEquipSpecialCfgForKnightUIByDefineID(70004).has_value());
    EXPECT_FALSE(BoxEquip_SpecialCfgMgr::getBoxEquipSpecialCfgForGotShowUI(70001).has_value());
}

}  // namespace
