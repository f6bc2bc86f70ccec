#pragma once

// What the chapter, checkpoint and sweep windows show alike, brought in with using-declarations inside each
// window's own anonymous namespace.

#include "app/global/GlobaVar.h"
#include "app/public/config/DungeonTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/FubenModule/ChapterTables.h"
#include "app/ui/FubenModule/CleanupExDataPool.h"

#include "engine/actions/Actions.h"
#include "engine/base/Geometry.h"
#include "engine/base/Node.h"

#include <cstdint>

namespace fuben {

inline constexpr engine::Color4B kBlack{0, 0, 0, 255};
inline constexpr std::int64_t kTextCount = 110229;
inline constexpr std::int64_t kTextMaxLevel = 110241;
inline constexpr std::int64_t kTextNothing = 110390;

// The story windows' top bar, music and the drop figure sizes.
inline constexpr int kTopBarStyle = 6;
inline constexpr int kMainMusic = 101;
inline constexpr float kStoryFigureScale = 0.4F;
inline constexpr float kInfoFigureScale = 0.6F;

// The chapter strips' bar of earlier chapters.
inline constexpr float kPreviousStart = 700;
inline constexpr float kBarFontSize = 20;

// The story figure breathes around its resting size.
inline void breathe(engine::Node& figure) {
    figure.stopAllActions();
    figure.setScale(kStoryFigureScale);
    figure.runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(2, 0.42F), engine::ScaleTo::create(2, 0.38F))));
}

inline const gamedata::DupCheckPointRow* checkpointRow(std::int64_t id) {
    return gamedata::loader().row<gamedata::DupCheckPointRow>(id);
}

inline std::int64_t playerLevel() {
    return PlayerData::get().getLevel();
}

inline CleanupExDataPool& cleanupPool() {
    return CleanupExDataPool::get();
}

// A foe's quality; one outside 1 to 8 draws as white.
inline std::int64_t foeQuality(const FoeInvasionRow& row) {
    return row.Color >= 1 && row.Color <= GlobaVar::kQualityCount ? row.Color : 1;
}

}  // namespace fuben
