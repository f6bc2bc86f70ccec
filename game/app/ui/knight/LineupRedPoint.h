#pragma once

// The lineup's red point on its entrance (`UI_Knight`) and the checks behind it, which other windows use for
// their own marks: an unlocked position is empty, a battle hero could wear a free item in an empty slot or a
// better free item than its own, or a battle hero can take its next awakening step.

#include "app/public/bagsystem/ItemRecords.h"

#include <cstdint>
#include <string>

// Recomputes the red point and lights or clears it.
void isFormationShowRedPoint();
// An unlocked position (FormationLockLevel against the player's level) has no hero.
bool isHaveNewPosOpen();
// A battle hero has a free item for an empty slot or a better free item for a worn one.
bool isHaveNewEquipment();
// A free item of the slot kind exists.
bool checkOneEquiPos(int slot);
// A free item of the slot kind has a higher colour than the worn one; false when the worn uuid is not in the
// kind's list.
bool checkOneEquiPosNew(int slot, const std::string& wornUuid);
// Some battle hero with awakening open can take an awakening step.
bool checkJueXing();
// False for no hero.
bool checkOnePartnerJueXing(const bag::HeroRecord* hero);
// The hero meets the level gate, the pills and the copies of its next awakening level.
bool checkOneJXCanLevelUp(const bag::HeroRecord& hero);
// A battle hero with awakening open still lacks that awakening item for its next level.
bool isFormationJxEquip(std::int64_t itemId);
