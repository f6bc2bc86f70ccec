#pragma once

// Titles and badges (their stores, messages and the titles windows): this header is what the rest of the
// client may use of them.

#include "app/global/EVT.h"
#include "app/global/EventPayload.h"
#include "app/public/TitlePacket.h"
#include "app/public/config/AvatarTables.h"
#include "app/public/config/TitleTables.h"
#include "app/ui/GameUI/WindowId.h"

#include <cstdint>
#include <optional>

// A title row as the store keeps it: the table's columns (`Icon` already the image path) and what the
// server told about it. The placeholder row of the exclusive section has `USE` set and no id.
struct DesignationRow : gamedata::TitleRow {
    std::optional<int> State;
    double UseEndTime = 0;
    double LifeEndTime = 0;
    bool USE = false;
};

// The worn badge's row, or none after every badge came off.
HG_EVENT(CAHNGE_HUI_ZHANG_EVENT, (std::optional<gamedata::BadgeRow>, row));

namespace designation {

// The title of the id as the store keeps it; nothing for an id without a row.
std::optional<DesignationRow> titleRow(std::int64_t titleId);
// 0 when no title is worn.
std::int64_t wornTitleId();
// Lit while function 44 is open and a title waits for activation.
void showRedPoint();

// `UI_DesignationInfo`.
struct InfoArgs {
    std::int64_t titleId = 0;
    // Opened for viewing only: no button shows.
    bool viewOnly = false;
};

// Badge operations of `C2S_BadgeOperate`: wear and take off.
inline constexpr std::uint32_t kBadgeUse = 3;
inline constexpr std::uint32_t kBadgeDrop = 4;
// The first worn badge, or nothing.
std::optional<std::int64_t> wornBadge();
// Null (silently) for an id without a row.
const gamedata::BadgeRow* badgeRow(std::int64_t badgeId);
// The owned record, or nothing when not owned.
std::optional<pkt::OneBadge> ownedBadge(std::int64_t badgeId);
// Sends `C2S_BadgeOperate` and waits for `S2C_BadgeOperate`.
void sendBadgeOperate(std::uint32_t operation, std::uint32_t badgeId);

}  // namespace designation

HG_WINDOW_ARGS(UI_DesignationInfo, designation::InfoArgs);
