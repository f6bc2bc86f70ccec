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

// The test client, with the guide progress of a returning player at hand.
class GameStartClient : public TestClient {
  public:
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
