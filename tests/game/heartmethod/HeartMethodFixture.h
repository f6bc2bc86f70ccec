/*
 * Drives a heart-method client by pushing server replies into it, after which tests read the pool,
 * the raised events, the labels and the sent requests. The clock is fixed at kNow before the
 * client connects, so tests write end times as kNow plus a number of seconds. A pushed message is
 * followed by one client step, and levelReply and holdItems go through the same path, so their
 * effects can be checked on the next line. The client is rebuilt for each test, while the pool,
 * the formation table and the event manager are reached through static calls; handlers registered
 * under the fixture are therefore removed by the code that added them.
 */
#pragma once

// A client in the main scene with the heart-method messages loaded, a lineup of two heroes and probes in
// place of the windows the heart method opens but does not own.

#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/CoreHooks.h"
#include "app/global/EventManager.h"
#include "app/public/BagPacket.h"
#include "app/public/CommonPacketNightFair.h"
#include "app/public/HeartMethodPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/knight/FormationTable.h"
#include "app/ui/xinfaSystem/XinfaDataPool.h"
#include "app/ui/xinfaSystem/XinfaEvents.h"
#include "app/ui/xinfaSystem/XinfaMsg.h"

#include "engine/base/Clock.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace heartmethodtest {

inline constexpr std::int64_t kNow = 1'700'000'000;

class HeartMethodTest : public ::testing::Test {
  public:
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        engine::Clock::setFixed(static_cast<double>(kNow));
        client_->connectGameServer();
        client_->enterMainScene();
        InventoryData::get().initData();
        PlayerData::reload();
        CoreHooks::get().isGuideLoaded = [] { return true; };
        for (const WindowId probe : std::initializer_list<WindowId>{
                 eUI::UI_CommonUIShowTips, eUI::UI_CommonUIMsgBox, eUI::UI_CHARGE, eUI::UI_Knight}) {
            probeWindow(probe);
        }
        // Tests rely on these positions: a level reply for hero-a is looked up at position 2, and
        // one for hero-b at position 3.
        stand("hero-a", 2);
        stand("hero-b", 3);
        client_->step();
    }
    void TearDown() override { client_.reset(); }

    static void stand(const std::string& uuid, int position) {
        FormationTable::get().applyOneChange(position, FormationPosType::partner, uuid);
    }

    static pkt::HearSystype row(std::uint16_t stock, std::uint8_t useing, std::uint8_t slot) {
        return pkt::HearSystype{stock, useing, slot};
    }
    // Called without arguments, this gives a reply with an empty privilege list, which the pool
    // takes as clearing both privileges. Pass an entry when a privilege has to survive the reply.
    static pkt::SC_HeartSystemMainRet mainRecord(std::vector<pkt::HeartsystemOnetype> buytype = {},
                                                 std::uint32_t attrendtime = 0) {
        pkt::SC_HeartSystemMainRet record;
        record.defineid = "hero-a";
        record.uplevel = 10;
        record.breachlevel = 0;
        record.attrendtime = attrendtime;
        record.threeattr = {row(1, 1, 1)};
        record.buytype = std::move(buytype);
        return record;
    }
    void push(PacketId type, const auto& msg) {
        client_->push(type, msg);
        client_->step();
    }
    void levelReply(std::uint8_t leveltype, const std::string& hero, std::uint32_t level, std::uint8_t code) {
        pkt::SC_HeartSystemUpRet reply;
        reply.leveltype = leveltype;
        reply.defineid = hero;
        reply.level = level;
        reply.errorcode = code;
        reply.typeid_ = {row(1, 1, 1)};
        push(PktType::SC_HeartSystemUpRet, reply);
    }
    // Privilege tick codes raised while time passes.
    std::vector<int> codesOver(double seconds) {
        std::vector<int> codes;
        EventManager::registEvent(
            EventHandler([&codes](const evt::XINFA_UPDATE_TIME& tick) { codes.push_back(tick.code); }), this);
        client_->runFor(seconds);
        // The handler holds a reference to the local vector, so it has to go before the function
        // returns. The removal is by event and owner, so a test's own tick handler registered
        // under the fixture would go with it.
        EventManager::removeObjectAllFunc(EVT::XINFA_UPDATE_TIME, this);
        return codes;
    }

    void holdItems(std::uint32_t defineid, std::uint32_t count) {
        pkt::SC_InventoryList patch;
        patch.operate = "updateone";
        patch.items = {{defineid, count, 0}};
        push(PktType::S2C_InventoryList, patch);
    }
    std::string takeTip() {
        const auto window = client_->window<ProbeWindowUI>(eUI::UI_CommonUIShowTips);
        if (!window) {
            return "";
        }
        // The text is copied out first, because the arguments belong to the window that the next
        // line closes.
        const std::string text = window->opened.get<CommonUIShowTips::Args>(0).text;
        client_->close(eUI::UI_CommonUIShowTips);
        client_->step();
        return text;
    }
    std::string text(std::string_view path) {
        auto* label = dynamic_cast<engine::ui::Text*>(client_->find(path));
        // The marker tells a label that is absent, or a node of another type, from a label that is
        // present but empty.
        return label == nullptr ? "<missing>" : label->getString();
    }
    bool shown(std::string_view path) {
        engine::Node* node = client_->find(path);
        return node != nullptr && node->isVisible();
    }

    XinfaDataPool& pool() { return XinfaDataPool::get(); }
    TestClient& client() { return *client_; }

  private:
    std::unique_ptr<TestClient> client_;
};

}  // namespace heartmethodtest
