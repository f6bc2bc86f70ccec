#pragma once

// The lineup's red point on its entrance (`UI_Knight`) and the checks behind it, which other windows use for
// their own marks: an unlocked position is empty, a battle hero could wear a free item in an empty slot or a
// better free item than its own, or a battle hero can take its next awakening step. The checks others use
// are declared with the lineup's public header.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/knight/Knight.h"

#include <cstdint>
#include <string>

// An unlocked position (FormationLockLevel against the player's level) has no hero.
bool isHaveNewPosOpen();
// A battle hero has a free item for an empty slot or a better free item for a worn one.
bool isHaveNewEquipment();
// A free item of the slot kind exists.
bool checkOneEquiPos(int slot);
// Some battle hero with awakening open can take an awakening step.
bool checkJueXing();
// False for no hero.
bool checkOnePartnerJueXing(const bag::HeroRecord* hero);
// The hero meets the level gate, the pills and the copies of its next awakening level.
bool checkOneJXCanLevelUp(const bag::HeroRecord& hero);
