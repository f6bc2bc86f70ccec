#pragma once

// The team dungeon's notices. GROUPDUP_UPDATE_MAINUI, GROUPDUP_UPDATE_ROOMUI and GROUPDUP_INVITATION_TIPS
// carry nothing: the windows read the pool.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"

namespace GroupDupMatchKind {
inline constexpr int kSeek = 1;
inline constexpr int kCancel = 2;
}  // namespace GroupDupMatchKind

// The reply to a seek (kind 1) or to a cancelled seek (kind 2) succeeded or failed.
HG_EVT(GROUPDUP_MATCH_SUCCESS, 30144);
HG_EVENT(GROUPDUP_MATCH_SUCCESS, (int, kind));
HG_EVT(GROUPDUP_MATCH_FAILED, 30143);
HG_EVENT(GROUPDUP_MATCH_FAILED, (int, kind));

HG_EVT(GROUPDUP_UPDATE_MAINUI, 30145);
HG_EVT(GROUPDUP_UPDATE_ROOMUI, 30146);
