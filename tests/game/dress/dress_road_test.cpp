// Outfits over the devserver: the stored account logs in, is given an orange outfit and wears, strengthens,
// breaks through and reverts it from the outfit hub's pages; and wears a timed outfit that runs out after
// the outfit watch's half-day life, while a pushed reward show opens the reward popup.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerDress.h"
#include "devserver/DevServerWing.h"

#include "app/public/BagPacket.h"
#include "app/public/ConstellationPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/OutfitPacket.h"
#include "app/public/PlayerPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/XingMing/XMData.h"
#include "app/ui/dress/DressData.h"
#include "app/ui/dress/DressEvents.h"
#include "app/ui/dress/DressHuanYuanUI.h"
#include "app/ui/dress/DressMsg.h"
#include "app/ui/dress/DressUI.h"
#include "app/ui/dress/DressWindowIds.h"
#include "app/ui/knight/FormationTable.h"
#include "app/ui/knight/KnightMsg.h"
#include "app/ui/mirror/MirrorEvents.h"
#include "app/ui/mirror/MirrorManager.h"
#include "app/ui/wing/WingMsg.h"

#include "engine/base/Clock.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kOrangeOutfit = 1;
constexpr std::uint32_t kEssence = 40063;

// The helpers change the role held by the server and push the matching packet, so that both sides
// agree before a window sends a request. Results come back over the connection, so tests poll for
// them with waitFor instead of reading them straight after a call.
class DressRoadTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        LoginRoadFixture::SetUp();
        // Recording starts before any step of a test, so tipShown can still find a tip that came
        // and went while the test was waiting for something else.
        recordTextTips();
    }
    // This needs a logged-in game session, as both lookups are dereferenced at once. It returns
    // the server's live state, so writing through the reference changes what later requests are
    // checked against.
    devserver::RoleState& wallet() { return *server.roleState(*server.latestSession(devserver::Side::Game)); }
    void giveMoney(std::uint32_t type, double amount) {
        wallet().money[type] += amount;
        // The packet carries the amount added, not the new balance. That differs from giveItem,
        // which sends the new total: 40 more of an item the role holds 10 of goes out as 50.
        server.push(packetId(PktType::S2C_PlayerMoneyModify), pkt::SC_PlayerMoneyModify{type, amount});
    }
    void giveItem(std::uint32_t id, std::uint32_t count) {
        wallet().items[id] += count;
        server.push(packetId(PktType::S2C_InventoryList),
                    pkt::SC_InventoryList{"updateone", {{id, wallet().items[id], 0}}});
    }
    // Ownership is read from the formation data that the packet fills, not from the outfit model,
    // whose lists change only at a rebuild. A true result therefore does not mean that the model
    // counts the outfit as owned yet.
    bool owns(std::uint32_t id) {
        return waitFor([id] { return FormationTable::get().getDressHave(id) != nullptr; });
    }
    // This counts the frames that arrived at the server, not what the client meant to send.
    // Nothing here resets the list, so expected values are totals for the test so far.
    std::size_t sentToServer(PacketId type) {
        return static_cast<std::size_t>(
            std::count_if(server.received().begin(), server.received().end(),
                          [type](const devserver::Received& r) { return r.frame.typeId == packetId(type); }));
    }
    // A floating tip already up takes the new text without showing again.
    bool tipShown(const std::string& text) {
        // Both places are needed: the recorded list for a tip that was newly shown, the label for
        // one whose text was merely replaced. A match anywhere in the list counts, including one
        // from an earlier step.
        return waitFor([this, text] {
            return std::find(tips.begin(), tips.end(), text) != tips.end() || client.text("//Text_1") == text;
        });
    }
    // The hub is opened only if it is not up yet; the event then switches it to the page. The card
    // has to be selected again on each page because list 1 has the own look in front and shifts
    // the outfit's position. The result may be null, so callers check it.
    std::shared_ptr<DressUI> openPage(int page) {
        if (!client.isOpen(eUI::UI_DressMain)) {
            client.open(eUI::UI_DressMain);
        }
        EventManager::sendEvent(evt::DRESS_UPDATE_PAGE{page});
        auto window = client.window<DressUI>(eUI::UI_Dress);
        if (window) {
            const auto index = DressData::get().getIndexByDressID(kOrangeOutfit, page);
            EXPECT_TRUE(index) << "page " << page;
            // If the outfit is missing, the expectation above has already recorded the failure,
            // and the fallback picks the first card so that the test can go on.
            window->selectCard(index.value_or(1));
        }
        return window;
    }
    // The record is looked up again on each call, so a polling condition sees the state after the
    // reply. The outfit has to be listed in the model, since the lookup gives null for an unknown
    // id.
    const dress::DressRecord& orange() { return *DressData::get().getDataByDressID(kOrangeOutfit); }
};

// Each step follows the same order: open the page, act, wait until the model shows the new state,
// then wait for the connection to become idle. Without that order a late reply could be taken for
// the answer to the next step.
TEST_F(DressRoadTest, WearStrengthenBreakThroughAndRevertAnOutfit) {
    ASSERT_TRUE(logInToMainCity());
    ASSERT_TRUE(devserver::dress::giveOutfit(server, kOrangeOutfit));
    ASSERT_TRUE(owns(kOrangeOutfit));

    auto window = openPage(1);
    ASSERT_TRUE(window);
    window->wear();
    ASSERT_TRUE(waitFor([] { return DressData::get().getCurDressID() == kOrangeOutfit; }));
    EXPECT_TRUE(tipShown("战魄传承成功"));
    ASSERT_TRUE(idle());

    giveMoney(RewardType::bind, 100000);
    giveItem(kEssence, 40);
    // The window runs its checks on the client's own figures, so the money and the items have to
    // have arrived there before the strengthening is tried.
    ASSERT_TRUE(waitFor([] {
        return PlayerData::get().getBind() >= 100000 &&
               InventoryData::get().GetItemCount(ItemShowType::nomalcom, kEssence) >= 40;
    }));
    window = openPage(2);
    ASSERT_TRUE(window);
    window->strengthen();
    ASSERT_TRUE(waitFor([this] { return orange().strengthenLevel() == 2; }));
    // Level 1 was the current entry before the reply and has moved to the previous one, the same
    // shift the model shows for a pushed reply.
    EXPECT_EQ(orange().preQHLevelCfg.level, 1);
    ASSERT_TRUE(idle());

    window = openPage(5);
    ASSERT_TRUE(window);
    window->breakthrough();
    ASSERT_TRUE(waitFor([this] { return orange().breakthroughLevel() == 1; }));
    ASSERT_TRUE(idle());

    giveMoney(RewardType::unbind, 500);
    ASSERT_TRUE(waitFor([] { return PlayerData::get().getUnbind() >= 500; }));
    window = openPage(3);
    ASSERT_TRUE(window);
    window->revertPreview();
    // The dialog is opened by the server's answer to the preview, not by the call above, so the
    // test has to wait for it.
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_DressHuanYuan); }));
    auto dialog = client.window<DressHuanYuanUI>(eUI::UI_DressHuanYuan);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->args().dressid, kOrangeOutfit);
    EXPECT_EQ(dialog->rowCount(), dialog->args().rewards.size());
    EXPECT_EQ(orange().strengthenLevel(), 2) << "the preview changes nothing";
    // Preview and confirmation use the same packet type and differ in the operation they ask for.
    // That is why the count at the end of the test is 2 for a single revert.
    dialog->confirm();
    ASSERT_TRUE(
        waitFor([this] { return orange().strengthenLevel() == 1 && orange().breakthroughLevel() == 0; }));
    EXPECT_FALSE(client.isOpen(eUI::UI_DressHuanYuan)) << "closed by the revert's success";
    EXPECT_TRUE(client.isOpen(eUI::UI_CommonAwardTips));
    EXPECT_EQ(sentToServer(PktType::CS_FormationHyDress), 2u);
}

TEST_F(DressRoadTest, ATimedOutfitRunsOutAfterTheWatchsLife) {
    ASSERT_TRUE(logInToMainCity());
    // The clock is frozen at its present reading, which keeps the start close to the time the
    // login ran under. The end and the later jumps are all worked out from this one value.
    const double start = engine::Clock::now();
    engine::Clock::setFixed(start);
    const auto end = static_cast<std::uint32_t>(start + 13 * 3600);
    ASSERT_TRUE(devserver::dress::giveOutfit(server, kOrangeOutfit, 2, end));
    ASSERT_TRUE(owns(kOrangeOutfit));
    // The new outfit has reached the formation data but not the model's lists, so a rebuild is
    // needed before it counts as owned.
    DressData::get().refreshData();
    DressMsg::SendC2S_FormationUpDressPacket(kOrangeOutfit);
    ASSERT_TRUE(waitFor([] { return DressData::get().getCurDressID() == kOrangeOutfit; }));
    ASSERT_TRUE(idle());
    ASSERT_TRUE(DressData::get().isWatching());

    // Twelve hours and a bit: the watch's first life is over, the outfit still runs.
    engine::Clock::advance(DressData::kWatchSeconds + 10);
    // The condition can never hold, so this simply keeps client and server running for 2.5
    // seconds, and the result is ignored on purpose. It gives the watch time to send a wrong
    // report, which the next line rules out.
    waitFor([] { return false; }, 2.5);
    EXPECT_EQ(sentToServer(PktType::CS_FormationDressFailure), 0u);
    EXPECT_TRUE(DressData::get().isWatching());

    pkt::SC_RewardShow shown;
    shown.list = {{4, kEssence, 3}};
    // The reward popup is pushed while the outfit is still running, so opening it has to work
    // alongside the active watch.
    server.push(packetId(PktType::SC_RewardShow), shown);
    EXPECT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_CommonAwardTips); }));

    engine::Clock::setFixed(end + 2.0);
    // Waiting for the formation data to read 0 covers the whole round trip: the client reports the
    // end, the server takes the outfit off, and the client takes over the answer.
    ASSERT_TRUE(waitFor([] { return FormationTable::get().dress().useone == 0; }));
    EXPECT_EQ(sentToServer(PktType::CS_FormationDressFailure), 1u);
    EXPECT_TRUE(tipShown("时效传承已过期"));
    EXPECT_EQ(DressData::get().getCurDressID(), 0);
    // The clock is shared by the whole process, so it goes back to system time here; otherwise
    // later tests would start with time standing still.
    engine::Clock::useSystemClock();
}

// A hero and a wing converted over the devserver, and a god blessing raised.
TEST_F(DressRoadTest, ConvertAHeroAndAWingAndRaiseABlessing) {
    devserver::Character* role = logInToMainCity();
    ASSERT_NE(role, nullptr);
    // The level is changed only in the server's record and nothing is pushed, so the client does
    // not learn of it from this line.
    role->level = 90;
    std::size_t heroDone = 0;
    std::vector<std::uint32_t> wingDone;
    // One handler is registered by event id and gets untyped arguments, the other takes its event
    // from the parameter type. Both write into locals and share this owner, so both are removed at
    // the end of the test.
    EventManager::registEvent(EVT::MIRROR_SUCCESS,
                              EventHandler([&heroDone](const EventArgs&) { ++heroDone; }), this);
    EventManager::registEvent(EventHandler([&wingDone](const evt::MIRROR_WING_SUCCESS& e) {
                                  wingDone.push_back(e.reply.defineid);
                              }),
                              this);

    // The server's hero ids are built from the role's guid and a suffix, so the id can be put
    // together here without searching the inventory.
    const std::string hero = role->guid + "-partner-1";
    ASSERT_TRUE(waitFor([&hero] { return InventoryData::get().GetHeroDataWithUUID(hero) != nullptr; }));
    MirrorManager::send_CS_MirrorCost(hero);
    ASSERT_TRUE(idle());
    MirrorManager::reqMirror(hero, 21002, 0);
    ASSERT_TRUE(waitFor([&heroDone] { return heroDone == 1; }));
    EXPECT_EQ(InventoryData::get().GetHeroDataWithUUID(hero)->data.defineid, 21002u);
    ASSERT_TRUE(idle());

    pkt::InventoryWing given{};
    given.defineid = 80001;
    given.exdata = {{0, 0}};
    ASSERT_TRUE(devserver::wing::giveWing(server, given));
    ASSERT_TRUE(waitFor([] { return InventoryData::get().wings().size() == 1; }));
    // The wing was handed over without an id of its own being set here, so the id is read back
    // from the client's map, whose only key it is.
    const std::string wing = InventoryData::get().wings().begin()->first;
    MirrorManager::send_WingSuiPianNum(wing);
    ASSERT_TRUE(idle());
    MirrorManager::send_CS_WingMirrorCopy(wing, 80001, 0);
    EXPECT_TRUE(tipShown("礼券不足")) << "no coupons yet";
    ASSERT_TRUE(idle());
    // The check comes after the connection is idle, so a success reply to the refused attempt
    // would have been seen by now.
    EXPECT_TRUE(wingDone.empty());
    giveMoney(RewardType::unbind, 1000);
    giveItem(40048, 10);
    ASSERT_TRUE(waitFor([] { return PlayerData::get().getUnbind() >= 1000; }));
    MirrorManager::send_CS_WingMirrorCopy(wing, 80001, 0);
    ASSERT_TRUE(waitFor([&wingDone] { return wingDone.size() == 1; }));
    // The wing is converted into the kind it already is, so its defineid looks the same before and
    // after. Only the event shows that the conversion went through.
    EXPECT_EQ(wingDone[0], 80001u) << "the sample table has one wing, its own pair here";
    EXPECT_EQ(InventoryData::get().GetWingDataWithUUID(wing)->data.defineid, 80001u);
    ASSERT_TRUE(idle());

    KnightMsg::SendC2S_GodLevelUpPacket(50000);
    ASSERT_TRUE(waitFor([] {
        const auto& gods = FormationTable::get().godspeed();
        return std::any_of(gods.begin(), gods.end(),
                           [](const GodOwned& g) { return g.defineid == 50000 && g.level == 1; });
    }));
    EventManager::removeObjectAllFunc(EVT::MIRROR_SUCCESS, this);
    EventManager::removeObjectAllFunc(EVT::MIRROR_WING_SUCCESS, this);
}

}  // namespace
