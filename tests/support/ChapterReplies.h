/*
 * Builds the two replies as message structs and hands them straight to ChapterDataPool's init
 * calls, so a test fills the pool without a connection or encoded frames.
 */
#pragma once

// The dungeon pool as its replies leave it: a chapter list, and one chapter's checkpoints with their stars.

#include "app/public/DupPacket.h"
#include "app/ui/FubenModule/FubenModule.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace testsupport {

// The one type goes on the message and on its chapters alike; an empty id list still reaches the
// pool, as an empty container.
inline void receiveChapters(std::uint8_t type, const std::vector<std::uint32_t>& ids) {
    pkt::S2C_GetChapters msg;
    msg.Type = type;
    for (const std::uint32_t id : ids) {
        pkt::S2C_ChapterInfo chapter;
        chapter.DefineID = id;
        chapter.Type = type;
        msg.Container.push_back(chapter);
    }
    ChapterDataPool::get().initChaptersFromServer(msg);
}

// Pairs are checkpoint id, then stars: {101, 3} becomes a record with DefineID 101 and Star 3.
inline void receiveCheckpoints(std::uint8_t type, std::uint32_t chapterId,
                               const std::vector<std::pair<std::uint32_t, std::uint8_t>>& starsById) {
    pkt::S2C_GetCheckPoints msg;
    msg.Type = type;
    msg.ChapterID = chapterId;
    for (const auto& [id, stars] : starsById) {
        pkt::S2C_GetCheckPointInfo record;
        record.DefineID = id;
        record.Type = type;
        record.Star = stars;
        msg.Container.push_back(record);
    }
    ChapterDataPool::get().initCheckPointsFromServer(msg);
}

}  // namespace testsupport
