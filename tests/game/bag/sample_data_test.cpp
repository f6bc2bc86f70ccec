// The shipped sample tables carry every row a full lineup recomputation reads.

#include "BagFixture.h"
#include "engine/base/SourceRoot.h"

namespace bagtest {
namespace {

// Points the loader at the data folder of the source tree. The base set-up runs first, so this
// folder is the one in force when the test body starts.
class SampleDataTest : public BagTest {
  protected:
    void SetUp() override {
        BagTest::SetUp();
        gamedata::loader().setDataFolder(std::string(HG_SOURCE_ROOT) + "/data");
    }
};

// Fills each battle position with a partner, equipment and two treasures, adds a hidden weapon,
// and then asks for one full recomputation.
TEST_F(SampleDataTest, FullLineupRecomputesWithoutAMissingRow) {
    const std::vector<std::uint32_t> kinds = {20001, 21001, 21002, 21003, 21004, 21001};
    std::vector<pkt::InventoryPartner> heroes;
    std::vector<pkt::InventoryEquipment> pieces;
    std::vector<pkt::InventoryFabao> treasures;
    LineupStore store;
    store.sgz = 3;
    for (int p = 1; p <= kBattlePositions; ++p) {
        const std::string tag = std::to_string(p);
        // Positions count from 1 and kinds from 0, so kinds must hold at least kBattlePositions
        // entries. Position 6 repeats kind 21001 under its own uuid, "h6".
        pkt::InventoryPartner h = hero("h" + tag, kinds[static_cast<std::size_t>(p - 1)], 30);
        h.tplevel = 1;
        h.jjlist = {{2, 10}};
        heroes.push_back(h);
        store.positions[static_cast<std::size_t>(p)][FormationPosType::partner] = h.uuid;
        for (int slot = FormationPosType::weapon; slot <= FormationPosType::gridle; ++slot) {
            // The slot picks the row: the weapon slot gives 10001, the next slot 10002, and so on
            // up to the gridle. The uuid joins position and slot, so no two pieces share one.
            pkt::InventoryEquipment piece =
                equipment("e" + tag + std::to_string(slot),
                          static_cast<std::uint32_t>(10001 + slot - FormationPosType::weapon), 25);
            piece.jllevel = 3;
            piece.jewel.upgradelevel = 1;
            pieces.push_back(piece);
            store.positions[static_cast<std::size_t>(p)][slot] = piece.uuid;
        }
        for (int slot = FormationPosType::atkfabao; slot <= FormationPosType::deffabao; ++slot) {
            pkt::InventoryFabao treasure;
            treasure.uuid = "t" + tag + std::to_string(slot);
            treasure.defineid = static_cast<std::uint32_t>(15001 + slot - FormationPosType::atkfabao);
            treasure.level = 25;
            treasure.jllevel = 2;
            treasures.push_back(treasure);
            store.positions[static_cast<std::size_t>(p)][slot] = treasure.uuid;
        }
    }
    store.godspeed->push_back({50000, 2});
    InventoryData::get().onRecvPartnerList("updateall", heroes);
    InventoryData::get().onRecvEquipmentList("updateall", pieces);
    InventoryData::get().onRecvFabaoList("updateall", treasures);
    FormationRuntimeMgr::get().transfromclient(store);
    pkt::SC_AQList hiddenWeapons;
    // One owned item stands at both ends of the seven-entry use list.
    hiddenWeapons.items = {{"q", 70001, 3, 1}};
    hiddenWeapons.uselist = {"q", "", "", "", "", "", "q"};
    FormationRuntimeMgr::get().syncAQ(hiddenWeapons);
    // Drops what the set-up and the lists logged, so an error found below comes from the
    // recomputation.
    log_.clear();
    FormationRuntimeMgr::get().getruntime();
    // Without this check, a recomputation that did nothing would log no error and pass.
    EXPECT_GT(FormationRuntimeMgr::get().getZDL(), 0);
    for (const auto& line : log_.lines()) {
        EXPECT_NE(line.level, engine::log::Level::Error) << line.text;
    }
}

}  // namespace
}  // namespace bagtest
