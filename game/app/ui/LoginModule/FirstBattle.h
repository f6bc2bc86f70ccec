#pragma once

// The scripted first battle of a new character: the record of the character's sex (a battle reply in its
// JSON form, shipped with the tables as "battleInfoMan" and "battleInfoWoman") played by the battle
// window with no fight type and talk group 10000. The flag itself is the battle driver's
// (`BattleManager::setFirstBattle`), which also moves the story talk between the third and the top layer.

#include "app/public/CommonPacketCore.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace FirstBattle {

inline constexpr std::int64_t kTalkGroup = 10000;
inline constexpr std::string_view kManRecord = "battleInfoMan";
inline constexpr std::string_view kWomanRecord = "battleInfoWoman";

// The record of a job (1 male, 0 female); nothing, logged, for another job or a missing or broken record.
std::optional<pkt::SC_BattleReply> loadRecord(int job);
// Puts the record in the battle pool for playback: no checkpoint, no fight type, talk group 10000. False,
// logged, when there is nothing to play.
bool prepareFirstBattle(int job);
// Installs the scene services `isFirstBattle`, `prepareFirstBattle` and `endFirstBattle`.
void install();

}  // namespace FirstBattle
