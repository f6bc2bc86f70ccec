#pragma once

// The recharge promotions' client fixture (main scene, fixed clock, level 60, reward popup, not-enough window
// and message box as probes) with the mystery realm's modules loaded and the countdown timers armed by an
// entry to the main scene. Replies are pushed as the server would send them.

#include "game/recharge/RechargeFixture.h"

#include "app/global/EVT.h"
#include "app/public/MysteryWellPacket.h"
#include "app/public/PubCardPacket.h"
#include "app/ui/GameUI/eUI.h"

namespace mysterytest {

using rechargetest::kNow;

class MysteryTest : public rechargetest::RechargeTest {
  protected:
    void SetUp() override {
        RechargeTest::SetUp();
        probeWindow(eUI::UI_DropinfoAcquire);
        EventManager::sendEvent(EVT::ENTER_MAIN);
        client_->step();
    }

    static pkt::SC_GetPubInfo pubInfo(std::int32_t play, std::int32_t claim) {
        pkt::SC_GetPubInfo info;
        info.EndDate = play;
        info.EncendTime = claim;
        return info;
    }
    static pkt::SC_YHZJ_OpenDlg wellInfo(std::int32_t play, std::int32_t claim) {
        pkt::SC_YHZJ_OpenDlg info;
        info.endtime = play;
        info.encendtime = claim;
        for (std::uint8_t id = 1; id <= 6; ++id) {
            info.CrystalList.push_back({id, static_cast<std::uint8_t>(id == 1 ? 1 : 0), 0, 1, 0});
        }
        return info;
    }
};

}  // namespace mysterytest
