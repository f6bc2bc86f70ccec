#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The hidden-weapon service: the requests and the handlers of the eight hidden-weapon messages, which keep
// BoxEquip_boxData and the formation runtime current and fire the hidden-weapon events. The display
// lookups of the same service (names, icons, qualities) are declared with the helper library.
namespace BoxEquip_Service {

std::size_t getAllBoxEquipCount();
bool isBoxEquipOnBattle(const std::string& uuid);
bool isBoxEquipOnEquip(const std::string& uuid);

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
