#pragma once

#include "support/TestClient.h"

#include "app/AppEntry.h"
#include "app/ResLoadMgr.h"
#include "app/public/CommonPacketActivity.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/GuideTable.h"
#include "app/scene/HookReport.h"

#include <cstdint>
#include <vector>

// A test client that starts the way the game starts, through the game's own start-up: the core modules and
// their hooks, the app's listeners and the login phase (`AppEntry::install`), then the whole module list,
// which the game loads behind the login screen, at once (`ResLoadMgr::loadAll`). What a test must not share
// with the game (the clock, the store, the transport, the configuration) stays the test client's.
// tests/game/core/start_parity_test.cpp shows it ends up with the game's modules, handlers and hooks.
// The suites whose cases pass on it use it; the others stay on the plain test client, which loads only the
// window layer and the guide, because their cases still lean on a client the game never is: a login scene
// without its login windows, pools reset after the modules loaded, modules that load when a case says so.
class GameStartClient : public TestClient {
  public:
    GameStartClient() {
        AppEntry::install();
        ResLoadMgr::loadAll();
        HookReport::logNeutralHooks();
    }

    // The guide progress of a returning player who is past every guide, as the game server sends it at
    // login: every step of the guide table finished. Needs the game connection.
    void finishGuides() {
        pkt::SC_InitGuideData progress;
        for (const gamedata::GuideRow* row : gamedata::loader().table<gamedata::GuideRow>().sequence()) {
            for (const gamedata::GuideStep& step : row->progress) {
                const gamedata::GuideBit bit = gamedata::guideProgressBit(step.pos);
                const auto word = static_cast<std::size_t>(bit.word - 1);
                if (progress.list.size() <= word) {
                    progress.list.resize(word + 1, 0);
                }
                progress.list[word] |= std::uint32_t{1} << bit.bit;
            }
        }
        push(PktType::SC_InitGuideData, progress);
    }
};
