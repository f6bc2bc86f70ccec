/*
 * Gives the world-boss and demon-invasion tests their shared start: server-time days, ready-made
 * replies and counters raised by three redraw events. SetUp builds on the recharge fixture and
 * registers the listeners under this, and TearDown takes them away before the base is torn down. A
 * test pins the time with setClock, builds a reply with info and plays the request and reply
 * through openBoss, then reads the counters.
 */
#pragma once

// The recharge promotions' client fixture (main scene, server zone UTC+8, device clock in UTC, level 60)
// with the world boss's module loaded, a named role, and the redraws of the world-boss window counted.

#include "game/recharge/RechargeFixture.h"

#include "app/public/WorldBossPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/shouzuruqing/WorldBossActor.h"
#include "app/ui/shouzuruqing/WorldBossEvents.h"

#include "engine/base/Clock.h"

#include <cstdint>
#include <initializer_list>

namespace worldbosstest {

// 2026-12-30 00:00:00 in UTC+8, a Wednesday.
inline constexpr std::int64_t kWednesday = rechargetest::kNow - 13 * 3600;
// The days are midnights of a fixed UTC+8 offset, so adding whole multiples of 86400 lands on
// midnight again. kNow itself is 13:00 on the Wednesday.
inline constexpr std::int64_t kFriday = kWednesday + 2 * 86400;
inline constexpr std::int64_t kTuesday = kWednesday - 86400;
inline constexpr const char* kMe = "勇者甲";
// The fixture's role id.
inline constexpr const char* kMyId = "role-me";

// Takes one of the midnights above and returns seconds: at(kWednesday, 13) equals kNow.
inline std::int64_t at(std::int64_t day, int hour, int minute = 0, int second = 0) {
    return day + hour * 3600 + minute * 60 + second;
}

class WorldBossTest : public rechargetest::RechargeTest {
  protected:
    void SetUp() override {
        RechargeTest::SetUp();
        PlayerData::get().name = kMe;
        for (const WindowId probe : std::initializer_list<WindowId>{eUI::UI_SELECT_CAMP, eUI::UI_AttrTips,
                                                                    eUI::UI_CommonBuyTimesUI}) {
            probeWindow(probe);
        }
        EventManager::registEvent(EVT::UPDATE_WORLD_BOSS_UI,
                                  EventHandler([this](const EventArgs&) { ++redraws_; }), this);
        EventManager::registEvent(EVT::UPDATE_WORLD_BOSS_RANKUI,
                                  EventHandler([this](const EventArgs&) { ++rankRedraws_; }), this);
        EventManager::registEvent(EVT::UPDATE_WORLD_BOSS_OVER_LAYER,
                                  EventHandler([this](const EventArgs&) { ++overRedraws_; }), this);
    }
    void TearDown() override {
        // The handlers capture this, so one left registered would count into a fixture that no
        // longer exists.
        EventManager::removeObjectAllFunc(EVT::UPDATE_WORLD_BOSS_UI, this);
        EventManager::removeObjectAllFunc(EVT::UPDATE_WORLD_BOSS_RANKUI, this);
        EventManager::removeObjectAllFunc(EVT::UPDATE_WORLD_BOSS_OVER_LAYER, this);
        RechargeTest::TearDown();
    }

    static void setClock(std::int64_t time) { engine::Clock::setFixed(static_cast<double>(time)); }
    WorldBossActor& boss() { return g_getWorldBossActor(); }

    // Values are matched to the packet's fields by position, so the order here must follow the
    // packet. Both amounts are sent as decimal strings.
    static pkt::The_MBossInfo bossRecord(std::uint32_t level = 3, std::uint32_t canAttackAt = 0,
                                         const std::string& lastBlow = "") {
        return {7, "600000", "1000000", level, canAttackAt, lastBlow};
    }
    // The record's default is the boss at level 3 with no last blow. honour is the one value of
    // myinfoex a test can choose; the rest stay 0.
    static pkt::SC_MBossGetInfoRet info(std::uint8_t used, std::uint8_t camp, std::uint8_t bought,
                                        std::uint32_t honour = 0, pkt::The_MBossInfo record = bossRecord()) {
        pkt::SC_MBossGetInfoRet reply;
        reply.err = 0;
        reply.upinfo = {record};
        reply.myinfo = {{used, camp, bought}};
        reply.myinfoex = {{0, honour, 0, 0, 0, 0}};
        return reply;
    }
    // The entry road: the open request and its reply.
    void openBoss(const pkt::SC_MBossGetInfoRet& reply) {
        boss().openUI();
        push(PktType::SC_MBossGetInfoRet, reply);
        clearCover();
    }

    // GoogleTest builds a new fixture object for each test, so the counters start from 0 without a
    // reset.
    int redraws_ = 0;
    int rankRedraws_ = 0;
    int overRedraws_ = 0;
};

}  // namespace worldbosstest
