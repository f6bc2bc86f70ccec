// Wings over the devserver: the stored account logs in, wears an orange wing on its main hero, strengthens
// it once and ten times up to twice its level, is refused past that, and refines it with stones; the record
// follows the server's wing list before each answer and the lineup's power follows the record.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerWing.h"

#include "app/global/EventManager.h"
#include "app/public/FormationPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/PlayerPacket.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/knight/FormationTable.h"
#include "app/ui/wing/WingEvents.h"
#include "app/ui/wing/WingMsg.h"

namespace {

constexpr std::uint32_t kSampleWing = 80001;
constexpr std::uint32_t kStrengthenItem = 40007;

class WingRoadTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        LoginRoadFixture::SetUp();
        EventManager::registEvent(EventHandler([this](const evt::WINGQIANGHUA_OK& e) {
                                      // The list update came first: the inventory already holds the answered
                                      // level.
                                      const bag::WingPtr held =
                                          InventoryData::get().GetWingDataWithUUID(e.reply.uuid);
                                      ASSERT_TRUE(held);
                                      EXPECT_EQ(held->data.level, e.reply.level);
                                      strengthened.push_back(e.reply);
                                  }),
                                  this);
        EventManager::registEvent(
            EventHandler([this](const evt::WINGREFINE_OK& e) { refined.push_back(e.reply); }), this);
    }
    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::WINGQIANGHUA_OK, this);
        EventManager::removeObjectAllFunc(EVT::WINGREFINE_OK, this);
        LoginRoadFixture::TearDown();
    }
    devserver::RoleState& wallet() { return *server.roleState(*server.latestSession(devserver::Side::Game)); }
    void giveItem(std::uint32_t id, std::uint32_t count) {
        wallet().items[id] += count;
        server.push(packetId(PktType::S2C_InventoryList),
                    pkt::SC_InventoryList{"updateone", {{id, wallet().items[id], 0}}});
    }
    // Gives, and wears on the main hero, a new sample wing; its uuid.
    std::string wornWing() {
        pkt::InventoryWing given{};
        given.defineid = kSampleWing;
        given.exdata = {{0, 0}};
        EXPECT_TRUE(devserver::wing::giveWing(server, given));
        EXPECT_TRUE(waitFor([] { return InventoryData::get().wings().size() == 1; }));
        const std::string uuid = InventoryData::get().wings().begin()->first;
        server.push(packetId(PktType::S2C_PlayerFormationOneChange),
                    pkt::FormationOneUpdatePacket{1, FormationPosType::wing, uuid});
        EXPECT_TRUE(waitFor([&] { return FormationTable::get().uuidAt(1, FormationPosType::wing) == uuid; }));
        return uuid;
    }
    std::uint32_t level(const std::string& uuid) {
        return InventoryData::get().GetWingDataWithUUID(uuid)->data.level;
    }

    std::vector<pkt::SC_WingQianghuaRet> strengthened;
    std::vector<pkt::SC_WingJinglianRet> refined;
};

TEST_F(WingRoadTest, AWornWingIsStrengthenedUpToTwiceThePlayersLevelAndThePowerFollows) {
    devserver::Character* role = logInToMainCity({"app/ui/bag/Init", "app/ui/knight/Init", WingMsg::kModule});
    ASSERT_NE(role, nullptr);
    // The server caps strengthening at twice the role's level: 2 here.
    role->level = 1;
    wallet().money[RewardType::bind] += 5000;
    server.push(packetId(PktType::S2C_PlayerMoneyModify),
                pkt::SC_PlayerMoneyModify{static_cast<std::uint32_t>(RewardType::bind), 5000});
    giveItem(kStrengthenItem, 10);
    const std::string uuid = wornWing();
    const std::int64_t before = FormationRuntimeMgr::get().getZDL();

    WingMsg::SendCS_WingQianghua(uuid);
    ASSERT_TRUE(waitFor([&] { return strengthened.size() == 1; }));
    EXPECT_EQ(strengthened[0].err, 0);
    EXPECT_EQ(level(uuid), 1u);
    EXPECT_GT(FormationRuntimeMgr::get().getZDL(), before) << "the worn wing went to the runtime again";
    const std::int64_t afterOne = FormationRuntimeMgr::get().getZDL();

    // Ten at once stops at level 2, twice the player's level; then the server refuses.
    WingMsg::SendCS_WingQianghua_Ten(uuid);
    ASSERT_TRUE(waitFor([&] { return strengthened.size() == 2; }));
    EXPECT_EQ(level(uuid), 2u);
    EXPECT_GT(FormationRuntimeMgr::get().getZDL(), afterOne);
    WingMsg::SendCS_WingQianghua(uuid);
    ASSERT_TRUE(waitFor([&] { return strengthened.size() == 3; }));
    EXPECT_EQ(strengthened[2].err, 1);
    EXPECT_EQ(level(uuid), 2u);
    EXPECT_EQ(InventoryData::get().GetItemCount(ItemShowType::nomalcom, kStrengthenItem), 8);
    EXPECT_DOUBLE_EQ(PlayerData::get().getBind(), wallet().money[RewardType::bind]);
}

TEST_F(WingRoadTest, RefineStonesRaiseTheRefineLevelAndAreSpent) {
    devserver::Character* role = logInToMainCity({"app/ui/bag/Init", "app/ui/knight/Init", WingMsg::kModule});
    ASSERT_NE(role, nullptr);
    giveItem(ITEM_ID_WINGJLS1, 4);
    giveItem(ITEM_ID_WINGJLS2, 5);
    const std::string uuid = wornWing();
    ASSERT_TRUE(waitFor(
        [] { return InventoryData::get().GetItemCount(ItemShowType::nomalcom, ITEM_ID_WINGJLS2) == 5; }));

    // Level 1 of an orange wing needs 10: 4 x 1 + 3 x 3 = 13 leaves 3 toward level 2.
    WingMsg::SendCS_WingRefine(uuid, {4, 3, 0, 0});
    ASSERT_TRUE(waitFor([&] { return refined.size() == 1; }));
    EXPECT_EQ(refined[0].jllevel, 1u);
    EXPECT_EQ(refined[0].jlexp, 3u);
    const bag::WingPtr record = InventoryData::get().GetWingDataWithUUID(uuid);
    EXPECT_EQ(record->data.jllevel, 1u);
    EXPECT_EQ(record->data.jlexp, 3u);
    EXPECT_EQ(InventoryData::get().GetItemCount(ItemShowType::nomalcom, ITEM_ID_WINGJLS1), 0);
    EXPECT_EQ(InventoryData::get().GetItemCount(ItemShowType::nomalcom, ITEM_ID_WINGJLS2), 2);
}

}  // namespace
