#pragma once

// The scripted first battle of a new character belongs to the battle subsystem; until it is built this is
// the least the login road needs of it: the flag `setFirstBattle` sets after a successful role creation,
// and a battle that ends at once and hands control back to the main scene (EVT.BATTLE_OVER on the next
// frame). The battle subsystem replaces the scene services installed here when it loads.
namespace FirstBattle {

void setFirstBattle(bool flag);
bool isFirstBattle();
// Installs the scene services `isFirstBattle`, `prepareFirstBattle` and `endFirstBattle`.
void install();

}  // namespace FirstBattle
