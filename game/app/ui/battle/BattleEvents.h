#pragma once

// The events of a battle's playback, which the battle window (and the mode panels) draw.

#include "app/global/EventPayload.h"
#include "app/public/CommonPacketCore.h"
#include "app/scene/SceneEvents.h"

#include "engine/base/Geometry.h"
#include "engine/base/Node.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace evt {
// Reward type -> how many dropped.
using DropCounts = std::map<std::int64_t, std::int64_t>;
}  // namespace evt

// A figure's node for the hero layer, at its battle position (a position off the field logs and stays put).
HG_EVENT(ADD_HERO_TO_BATTLE, (engine::Node::Ptr, node), (int, position));
// An effect node for one of the window's layers (`eHostType`, the effect layer when none), placed at the
// point when one is given.
HG_EVENT(ADD_EFFECT_TO_BATTLE, (engine::Node::Ptr, node), (std::optional<engine::Vec2>, position),
         (std::optional<int>, host));
// Runs the call after the delay on the window, so that it dies with the battle.
HG_EVENT(BATTLE_DELAY_PERFORM, (double, seconds), (std::function<void()>, call));
HG_EVENT(BATTLE_UPDATE_ROUND, (int, round));
// Highlights the fighters at the positions.
HG_EVENT(BATTLE_MASK_HERO, (std::set<int>, positions));
// The combined-skill curtain with the figures' ids; `then` runs when it is down.
HG_EVENT(BATTLE_HEJI_BAOMU, (int, skillId), (std::vector<int>, figureIds), (std::function<void()>, then));
HG_EVENT(BATTLE_LIANJI_TIME, (int, count));
HG_EVENT(BATTLE_TOTAL_HURT, (double, amount));
// The damage dealt so far in this battle.
HG_EVENT(BATTLE_UPDATE_HURT, (double, damage));
// The hit points the player's side lost so far.
HG_EVENT(BATTLE_UPDATE_LEFT_HP, (double, lostHp));
HG_EVENT(BATTLE_POS_DIE, (int, position));
// A dropped reward flies from the point to its counter.
HG_EVENT(SHOW_DROP_CARD, (engine::Vec2, from), (pkt::OneReward, reward));
HG_EVENT(DRIECT_INC_DROP, (evt::DropCounts, drops));
HG_EVENT(SPEEDMOVEB, (double, timeScale));
// The barrage switch of the battle window: 1 shows its button, 0 hides it.
HG_EVENT(BATTLE_BARRAGE, (int, shown));
// The guild contribution the damage so far earns, shown under the guild boss's damage.
HG_NAMED_EVENT(update_drop_extral, "update_drop_extral", (double, contribution));
