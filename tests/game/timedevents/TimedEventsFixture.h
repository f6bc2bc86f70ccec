#pragma once

// The recharge fixture's client (main scene, fixed clock, level 60, probes for the reward popup, the
// not-enough window and the message box) with the small timed events' modules loaded and the entry to the
// main scene sent, so their timers run. Replies are pushed as the server would send them.

#include "game/recharge/RechargeFixture.h"

#include "app/global/EVT.h"
#include "app/public/CommonPacketRuins.h"

#include <vector>

namespace timedevents {

using rechargetest::kNow;
inline constexpr std::int64_t kDay = 86400;

// A mine map from 36 letters (spaces ignored): R rock, . floor, M monster, m beaten monster, S silver box, G
// gold box, E entry, e used entry, L glaze entry, X glaze exit.
inline std::vector<pkt::SC_Gezi> mineMap(const std::string& letters) {
    std::vector<pkt::SC_Gezi> cells;
    for (char letter : letters) {
        switch (letter) {
            case 'R':
                cells.push_back({1, 1, 0});
                break;
            case '.':
                cells.push_back({1, 1, 1});
                break;
            case 'E':
                cells.push_back({2, 1, 0});
                break;
            case 'e':
                cells.push_back({2, 1, 1});
                break;
            case 'S':
                cells.push_back({3, 1, 0});
                break;
            case 'G':
                cells.push_back({4, 1, 0});
                break;
            case 'M':
                cells.push_back({5, 2, 0});
                break;
            case 'm':
                cells.push_back({5, 2, 1});
                break;
            case 'L':
                cells.push_back({6, 1, 0});
                break;
            case 'X':
                cells.push_back({7, 1, 0});
                break;
            default:
                break;
        }
    }
    return cells;
}

class TimedEventsTest : public rechargetest::RechargeTest {
  protected:
    void SetUp() override {
        RechargeTest::SetUp();
        EventManager::sendEvent(EVT::ENTER_MAIN);
        client_->step();
    }

    static pkt::SC_SMMine mineState(const std::string& letters, std::uint32_t digs = 5,
                                    std::uint32_t attacks = 5);
};

inline pkt::SC_SMMine TimedEventsTest::mineState(const std::string& letters, std::uint32_t digs,
                                                 std::uint32_t attacks) {
    pkt::SC_SMMine state;
    state.DiggLastNum = digs;
    state.AttackLastNum = attacks;
    state.CurrLayer = 3;
    state.MapData = mineMap(letters);
    state.LiuliState = 0;
    return state;
}

}  // namespace timedevents
