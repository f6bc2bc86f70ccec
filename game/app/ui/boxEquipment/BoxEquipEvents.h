#pragma once

// The hidden weapons' notices: the store of weapons changed, or a development request was answered.

#include "app/global/EventPayload.h"
#include "app/public/AQPacket.h"

#include <cstdint>
#include <optional>
#include <string>

HG_EVENT(on_new_box_equip, (pkt::AQItem, item));
HG_EVENT(on_update_box_equip, (pkt::AQItem, item));
// `error` is "" on success, else the tip with the error code.
HG_EVENT(on_box_piece_compose_ret, (bool, success), (std::string, error), (int, count),
         (std::int64_t, target));
HG_EVENT(on_box_levelup_ret, (bool, success), (std::string, error), (std::string, uuid),
         (std::int64_t, level));
HG_EVENT(on_box_stageup_ret, (bool, success), (std::string, error), (std::string, uuid), (int, stage));
HG_EVENT(on_box_equip_or_battle_error, (std::string, error));
// The weapons in the slot before and after a put-on or take-off; an empty slot has none.
HG_EVENT(on_box_battle_on, (int, slot), (std::optional<pkt::AQItem>, previous),
         (std::optional<pkt::AQItem>, current));
