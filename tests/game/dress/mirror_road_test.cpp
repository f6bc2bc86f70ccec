// Conversion through its windows over the devserver: a hero picked in the hub's picker becomes another
// definition of its colour after the fee check (and later with a mirror talisman), and a wing becomes its
// pair; short balances and a refused wing conversion send nothing or change nothing.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerWing.h"

#include "app/public/BagPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/MirrorConvertPacket.h"
#include "app/public/MirrorPacket.h"
#include "app/public/PlayerPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/XingMing/XMData.h"
#include "app/ui/mirror/MirrorConfirmUI.h"
#include "app/ui/mirror/MirrorConfirmWingUI.h"
#include "app/ui/mirror/MirrorFromKnightUI.h"
#include "app/ui/mirror/MirrorManager.h"
#include "app/ui/mirror/MirrorSelectFromKnightUI.h"
#include "app/ui/mirror/MirrorSelectFromKnightWingUI.h"
#include "app/ui/mirror/MirrorToKnightUI.h"
#include "app/ui/mirror/MirrorToKnightWingUI.h"
#include "app/ui/mirror/MirrorWindowIds.h"
#include "app/ui/wing/WingMsg.h"

#include "support/DataFolder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace {

// Both tests run a real client against a devserver whose role state can be edited directly. Each
// one logs in, opens the hub window, picks a source and goes on through the target window to the
// confirmation, which either shows a tip or sends the request. Results are read from three places:
// the client's InventoryData, the open windows, and the frames the server received. The source and
// target travel between the windows in the static MirrorManager, so that state has to be cleared
// between tests.
constexpr std::uint32_t kTalisman = 40511;
// The wing fee asks for this item besides coupons. Coupons are checked first, so a lack of it only
// shows once the coupons suffice.
constexpr std::uint32_t kRedEquipmentEssence = 40048;

// wallet, giveMoney and giveItem change the server's balances and push the matching packet, so
// that the client's own fee check and the server's check see the same figures. sentToServer and
// tipShown read records that grow through the whole test and are not reset between steps.
class MirrorRoadTest : public LoginRoadFixture {
  protected:
    // The rows are added here, before a test logs in or opens a window, so the windows find them
    // from the start.
    void SetUp() override {
        LoginRoadFixture::SetUp();
        recordTextTips();
        // merge reads and writes inside this folder, so it has to exist before the first merge;
        // the member keeps it alive until the fixture goes.
        data_ = std::make_unique<DataFolder>(client.tempDir() / "mirror-data");
        // A second orange hero of camp 1 and one of camp 2, and the pair of the sample wing.
        merge("partnerbase", "21001", 21006, {{"name", "青云剑仙"}});
        // Faction 2 keeps this hero out of the camp 1 list, which is why the target window offers
        // a single candidate there.
        merge("partnerbase", "21001", 21007, {{"name", "白衣剑客"}, {"faction", 2}});
        // Star type 2 makes the pairing mutual: 80001 goes up to 81001, and 81001 goes back down
        // to 80001.
        merge("wings", "80001", 81001, {{"wingsname", "青羽·镜"}, {"star_type", 2}});
    }
    // MirrorManager is static and would carry the selected hero or wing into the next test.
    void TearDown() override {
        MirrorManager::clear();
        LoginRoadFixture::TearDown();
    }
    // A copy of row `from` under a new id with some columns changed.
    void merge(const std::string& table, const std::string& from, std::int64_t id,
               const nlohmann::json& changes) {
        // The whole table is loaded, extended by one row and written back, so existing rows stay.
        // `from` must name an existing row: a missing key gives a null row, and the copy would
        // then hold only the id and the changed columns.
        const std::filesystem::path path = data_->path() / (table + ".json");
        nlohmann::json rows = nlohmann::json::parse(std::ifstream(path));
        nlohmann::json row = rows[from];
        // The id column has to match the key the row is stored under. It is set before the changes
        // are applied, so a "defineid" among the changes would win.
        row["defineid"] = id;
        row.update(changes);
        rows[std::to_string(id)] = row;
        data_->table(table, rows.dump());
    }
    // Both lookups are dereferenced, so this may only be called after a login. It returns a
    // reference, and writes through it change the server's state at once.
    devserver::RoleState& wallet() { return *server.roleState(*server.latestSession(devserver::Side::Game)); }
    // The packet carries the change, not the new total, so the same amount is added on both sides.
    // The client applies it later; callers wait for its balance before they convert.
    void giveMoney(std::uint32_t type, double amount) {
        wallet().money[type] += amount;
        server.push(packetId(PktType::S2C_PlayerMoneyModify), pkt::SC_PlayerMoneyModify{type, amount});
    }
    // Unlike the money packet, this one carries the new total held. The wait matters because the
    // confirmation windows look at the client's bag, not at the server's.
    void giveItem(std::uint32_t id, std::uint32_t count) {
        wallet().items[id] += count;
        server.push(packetId(PktType::S2C_InventoryList),
                    pkt::SC_InventoryList{"updateone", {{id, wallet().items[id], 0}}});
        ASSERT_TRUE(waitFor(
            [id, count] { return InventoryData::get().GetItemCount(ItemShowType::nomalcom, id) >= count; }));
    }
    // Counts frames that have arrived at the server, so a positive count may need a wait after the
    // client's action. It covers the whole test: the second hero conversion is expected as 2, not
    // 1.
    std::size_t sentToServer(PacketId type) {
        return static_cast<std::size_t>(
            std::count_if(server.received().begin(), server.received().end(),
                          [type](const devserver::Received& r) { return r.frame.typeId == packetId(type); }));
    }
    // A tip may be caught by the recorder or stand in the text node of an open window, so both are
    // searched. Recorded tips stay in the list, so a text that was already shown once would match
    // again at once.
    bool tipShown(const std::string& text) {
        return waitFor([this, text] {
            return std::find(tips.begin(), tips.end(), text) != tips.end() || client.text("//Text_1") == text;
        });
    }
    // A timeout is only a non-fatal failure here, and the pointer may then be null; callers assert
    // on it before use.
    template <class T>
    std::shared_ptr<T> opened(WindowId id) {
        EXPECT_TRUE(waitFor([this, id] { return client.isShown(id); })) << static_cast<int>(id);
        return client.window<T>(id);
    }
    devserver::Character* logIn() { return logInToMainCity(); }

    std::unique_ptr<DataFolder> data_;
};

TEST_F(MirrorRoadTest, AHeroConvertsThroughTheHubPickerTargetAndConfirmation) {
    ASSERT_NE(logIn(), nullptr);
    // Only the client's copy of the level changes. At 40 the wing panel is still hidden, and other
    // camps stay shut because the tip below names level 90.
    PlayerData::get().level = 40;
    client.open(eUI::UI_MIRROR_FROM);
    auto hub = opened<MirrorFromKnightUI>(eUI::UI_MIRROR_FROM);
    ASSERT_TRUE(hub);
    EXPECT_FALSE(hub->wingPanelShown()) << "wings open later";
    ASSERT_TRUE(client.tap("//Panel_hero"));
    auto picker = opened<MirrorSelectFromKnightUI>(eUI::UI_MIRROR_FROM_SELECT);
    ASSERT_TRUE(picker);
    ASSERT_EQ(picker->cellCount(), 1u) << "the main hero stands in the lineup and has no camp";
    // The uuid survives a conversion while the definition changes, so the hero is followed by uuid
    // from here on.
    const std::string hero = picker->cellUuid(0);
    picker->choose(0);

    auto target = opened<MirrorToKnightUI>(eUI::UI_MIRROR_TO);
    ASSERT_TRUE(target);
    EXPECT_FALSE(client.isOpen(eUI::UI_MIRROR_FROM_SELECT));
    // The target window asks for the fee figure once when it opens. Waiting for idle afterwards
    // lets the reply arrive before the fee is read.
    EXPECT_TRUE(waitFor([this] { return sentToServer(PktType::CS_MirrorCost) == 1; }));
    ASSERT_TRUE(idle());
    EXPECT_EQ(target->shownCamp(), 1);
    ASSERT_EQ(target->shownCandidates().size(), 1u);
    EXPECT_EQ(target->shownCandidates()[0]->defineid, 21006);
    EXPECT_FALSE(target->convertShown());
    EXPECT_FALSE(target->previewShown());

    // An orange source sees no other camp before its open level.
    target->touchCamp(2);
    EXPECT_TRUE(tipShown("90级后可以复制其他阵营的英雄"));
    EXPECT_EQ(target->shownCamp(), 1);

    // Convert button and fee appear only with a chosen candidate. One orange card without
    // deification costs 1 x 200 = 200 coupons, and red essence is not part of an orange hero's
    // fee.
    target->touchCandidate(0);
    EXPECT_TRUE(target->convertShown());
    EXPECT_EQ(target->couponText().getString(), "200");
    EXPECT_EQ(target->couponText().getTextColor(), (engine::Color4B{255, 0, 0, 255})) << "no coupons held";
    EXPECT_FALSE(target->redEssenceShown());

    target->convert();
    auto confirm = opened<MirrorConfirmUI>(eUI::UI_MIRROR_CONFIRM);
    ASSERT_TRUE(confirm);
    // With empty balances the confirmation closes itself with a tip, and the request count stays
    // at zero.
    confirm->confirm();
    EXPECT_TRUE(tipShown("礼券不足"));
    EXPECT_FALSE(client.isOpen(eUI::UI_MIRROR_CONFIRM));
    EXPECT_EQ(sentToServer(PktType::CS_Mirror), 0u);

    // The fee takes the same amount of both currencies, so 200 of each is just enough.
    giveMoney(RewardType::unbind, 200);
    giveMoney(RewardType::jh, 200);
    ASSERT_TRUE(
        waitFor([] { return PlayerData::get().getUnbind() >= 200 && PlayerData::get().getJH() >= 200; }));
    // The refusal left the target window open with its candidate still chosen, so converting again
    // needs no new pick.
    target->convert();
    confirm = opened<MirrorConfirmUI>(eUI::UI_MIRROR_CONFIRM);
    ASSERT_TRUE(confirm);
    confirm->confirm();
    ASSERT_TRUE(
        waitFor([&hero] { return InventoryData::get().GetHeroDataWithUUID(hero)->data.defineid == 21006; }));
    EXPECT_TRUE(waitFor([this] { return sentToServer(PktType::CS_Mirror) == 1; }));
    EXPECT_TRUE(hub->heroResultShown());
    // The success window closes by itself, so it has to be checked before the wait that follows.
    EXPECT_TRUE(client.isOpen(eUI::UI_MIRROR_SUCCESS));
    // The flash closes itself and the target window.
    EXPECT_TRUE(waitFor(
        [this] { return !client.isOpen(eUI::UI_MIRROR_TO) && !client.isOpen(eUI::UI_MIRROR_SUCCESS); }));
    EXPECT_TRUE(client.isOpen(eUI::UI_MIRROR_FROM));
    ASSERT_TRUE(idle());

    // Again from the result panel, now with a talisman: Yes spends it whatever the balances.
    giveItem(kTalisman, 1);
    // The result panel opens the same picker as the empty source panel did. The source is now
    // 21006, which leaves 21001 as the only other orange hero of camp 1.
    ASSERT_TRUE(client.tap("//Panel_hero_result"));
    picker = opened<MirrorSelectFromKnightUI>(eUI::UI_MIRROR_FROM_SELECT);
    ASSERT_TRUE(picker);
    picker->choose(0);
    target = opened<MirrorToKnightUI>(eUI::UI_MIRROR_TO);
    ASSERT_TRUE(target);
    ASSERT_TRUE(idle());
    ASSERT_EQ(target->shownCandidates().size(), 1u);
    EXPECT_EQ(target->shownCandidates()[0]->defineid, 21001) << "never the source's own definition";
    target->touchCandidate(0);
    target->convert();
    confirm = opened<MirrorConfirmUI>(eUI::UI_MIRROR_CONFIRM);
    ASSERT_TRUE(confirm);
    confirm->confirm();
    // With a talisman in the bag, confirming asks a yes or no question first instead of going
    // straight to the fee check.
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_CommonUIMsgBox); }));
    ASSERT_TRUE(client.tap("//Button_yes"));
    ASSERT_TRUE(
        waitFor([&hero] { return InventoryData::get().GetHeroDataWithUUID(hero)->data.defineid == 21001; }));
    EXPECT_FALSE(client.isOpen(eUI::UI_MIRROR_CONFIRM));
    EXPECT_EQ(sentToServer(PktType::CS_Mirror), 2u);
    EXPECT_EQ(wallet().items[kTalisman], 0u) << "usetype 1 spent the talisman";
}

TEST_F(MirrorRoadTest, AWingConvertsIntoItsPairAndARefusalKeepsTheWindow) {
    devserver::Character* role = logIn();
    ASSERT_NE(role, nullptr);
    // The level is set on both sides because they use it separately: the client's decides whether
    // the wing panel shows, the server's whether the conversion is accepted.
    role->level = 90;
    PlayerData::get().level = 90;
    pkt::InventoryWing given{};
    given.defineid = 80001;
    given.level = 3;
    given.exdata = {{0, 0}};
    ASSERT_TRUE(devserver::wing::giveWing(server, given));
    ASSERT_TRUE(waitFor([] { return InventoryData::get().wings().size() == 1; }));

    client.open(eUI::UI_MIRROR_FROM);
    auto hub = opened<MirrorFromKnightUI>(eUI::UI_MIRROR_FROM);
    ASSERT_TRUE(hub);
    ASSERT_TRUE(hub->wingPanelShown());
    ASSERT_TRUE(client.tap("//Panel_wing"));
    auto picker = opened<MirrorSelectFromKnightWingUI>(eUI::UI_MIRROR_SELECT_WING);
    ASSERT_TRUE(picker);
    ASSERT_EQ(picker->cellCount(), 1u);
    const std::string wing = picker->cellWing(0).data.uuid;
    picker->choose(0);
    // A wing has exactly one possible target, so choosing the source already fixes it and no
    // candidate list follows.
    EXPECT_EQ(MirrorManager::getWingDefineId(), 81001) << "star type 1 pairs 1,000 above";

    auto window = opened<MirrorToKnightWingUI>(eUI::UI_MIRROR_TO_WING);
    ASSERT_TRUE(window);
    ASSERT_TRUE(idle());
    // The fee depends on the fragment figure asked for here, so its reply must be in before
    // convert is pressed.
    EXPECT_EQ(sentToServer(PktType::CS_WingSuiPianNum), 1u);
    EXPECT_EQ(window->shownTab(), 1);
    EXPECT_TRUE(window->tabShown(1));
    EXPECT_FALSE(window->tabShown(2)) << "refine needs breakthrough 5";
    EXPECT_TRUE(window->tabShown(5)) << "inlay from colour 2";
    // Guards the index into the second list below; list 0 describes the source and list 1 its
    // pair.
    ASSERT_FALSE(window->shownRows()[1].empty());
    EXPECT_EQ(window->shownRows()[0][0], (MirrorToKnightWingUI::Row{"等级:", "3"}));
    EXPECT_EQ(window->shownRows()[1][0], (MirrorToKnightWingUI::Row{"等级:", "3"})) << "the source's level";

    // Fragment figure 3 x 2 = 6: 530 coupons and 5 red equipment essence.
    window->convert();
    // Neither coupons nor essence is held yet; the tip names the coupons because they are checked
    // first.
    auto confirm = opened<MirrorConfirmWingUI>(eUI::UI_MIRROR_CONFIRM_WING);
    ASSERT_TRUE(confirm);
    confirm->confirm();
    EXPECT_TRUE(tipShown("礼券不足"));
    // 1,000 coupons cover the 530, so the next attempt gets as far as the essence check.
    giveMoney(RewardType::unbind, 1000);
    ASSERT_TRUE(waitFor([] { return PlayerData::get().getUnbind() >= 1000; }));
    window->convert();
    confirm = opened<MirrorConfirmWingUI>(eUI::UI_MIRROR_CONFIRM_WING);
    ASSERT_TRUE(confirm);
    confirm->confirm();
    EXPECT_TRUE(tipShown("红色装备精华不足"));
    // Both refusals came from the client's own checks, so no copy request has reached the server.
    EXPECT_EQ(sentToServer(PktType::CS_WingMirrorCopy), 0u);

    giveItem(kRedEquipmentEssence, 10);
    window->convert();
    confirm = opened<MirrorConfirmWingUI>(eUI::UI_MIRROR_CONFIRM_WING);
    ASSERT_TRUE(confirm);
    confirm->confirm();
    ASSERT_TRUE(
        waitFor([&wing] { return InventoryData::get().GetWingDataWithUUID(wing)->data.defineid == 81001; }));
    EXPECT_TRUE(waitFor([&hub] { return hub->wingResultShown(); }));
    EXPECT_TRUE(waitFor([this] { return !client.isOpen(eUI::UI_MIRROR_TO_WING); }));
    ASSERT_TRUE(idle());

    // Refused by the server (the player's level): the code's text shows and the window stays.
    role->level = 50;
    // The client still believes in level 90, so its windows open and the request goes out; only
    // the server knows the lower level and refuses.
    ASSERT_TRUE(client.tap("//Panel_wing_result"));
    picker = opened<MirrorSelectFromKnightWingUI>(eUI::UI_MIRROR_SELECT_WING);
    ASSERT_TRUE(picker);
    picker->choose(0);
    EXPECT_EQ(MirrorManager::getWingDefineId(), 80001) << "any other star type pairs 1,000 below";
    window = opened<MirrorToKnightWingUI>(eUI::UI_MIRROR_TO_WING);
    ASSERT_TRUE(window);
    ASSERT_TRUE(idle());
    window->convert();
    confirm = opened<MirrorConfirmWingUI>(eUI::UI_MIRROR_CONFIRM_WING);
    ASSERT_TRUE(confirm);
    confirm->confirm();
    EXPECT_TRUE(tipShown("Vashtor等级不足"));
    // The reply has to be fully handled before the next two checks, otherwise a late close or
    // rewrite would go unnoticed.
    ASSERT_TRUE(idle());
    EXPECT_TRUE(client.isOpen(eUI::UI_MIRROR_TO_WING));
    EXPECT_EQ(InventoryData::get().GetWingDataWithUUID(wing)->data.defineid, 81001u);
}

}  // namespace
