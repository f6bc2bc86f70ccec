#pragma once

#include "engine/armature/Armature.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The hidden-weapon service: the requests and the handlers of the eight hidden-weapon messages, which keep
// BoxEquip_boxData and the formation runtime current and fire the hidden-weapon events; and the display
// lookups that other windows show a hidden weapon with.
namespace BoxEquip_Service {

std::size_t getAllBoxEquipCount();
bool isBoxEquipOnBattle(const std::string& uuid);
bool isBoxEquipOnEquip(const std::string& uuid);

// A weapon row's icon path, name and quality colour ("unknow name" and 0 without a row).
std::string getBoxIconFullPathByDefineid(std::int64_t id);
std::string getBoxEquipNameByDefineid(std::int64_t id);
std::int64_t getBoxEquipQualityByDefineid(std::int64_t id);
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

// Each awaits its reply behind the waiting layer.
void requestPieceCompose(std::uint8_t count, std::uint32_t target);
void requestBoxLevelUp(const std::string& uuid, std::uint8_t count);
void requestBoxStageUp(const std::string& uuid);
// Slot 1 to 7 places the weapon, 0 takes it off.
void requestUseBox(const std::string& uuid, std::uint8_t slot);

// The module load: registers the handlers; the store is kept for a reconnect and cleared for another
// account.
void onModuleLoad();

}  // namespace BoxEquip_Service

// The hidden-weapon bag's size.
inline constexpr std::int64_t AQ_BAG_MAX_SIZE = 200;
