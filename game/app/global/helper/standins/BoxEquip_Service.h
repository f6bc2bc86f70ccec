#pragma once

// Stand-in for the display part of the hidden-weapon service (`BoxEquip_Service`) that the hidden-weapon
// windows will own: the shown level and the weapon's animation. Its names, icons and qualities are in
// FeatureServices.h.

#include "engine/armature/Armature.h"

#include <cstdint>
#include <string>

namespace BoxEquip_Service {

// The level shown for a hidden weapon: level minus floor(level / 11).
std::int64_t boxEquipLevelToShowLevel(std::int64_t level);
// The weapon row's `armature_name` from the effect folder, playing the movement in a loop; null (logged) for
// a weapon without a row.
engine::Armature::Ptr createBoxEquipArmatureByDefineid(std::int64_t defineid,
                                                       const std::string& movement = "Animation1");

// The piece compose of the quick compose dialog: the weapon a piece makes (its `sp_target`), the pieces held,
// and the pieces one weapon needs (the weapon's `composeuse` count; 0 without a row).
std::int64_t getBoxPieceComposeTargetDefineid(std::int64_t piece);
std::int64_t getBoxPieceCount(std::int64_t piece);
std::int64_t getBoxPieceCountNeedForCompose(std::int64_t piece);

}  // namespace BoxEquip_Service

// The hidden-weapon bag's size.
inline constexpr std::int64_t AQ_BAG_MAX_SIZE = 200;
